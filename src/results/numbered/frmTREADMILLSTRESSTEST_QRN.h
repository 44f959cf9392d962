#pragma once
#include "results/numbered/GridEchoForm.h"

class QComboBox;
class QTextEdit;
class ctlFlexGrid;

namespace cardio::results {

// The treadmill stress test of site QRN on the numbered-results row: the stage and recovery
// readings in two flex grids (Result1 to Result48), protocol, history and the 85 % value.
class frmTREADMILLSTRESSTEST_QRN : public numbered::GridEchoForm {
    Q_OBJECT
public:
    explicit frmTREADMILLSTRESSTEST_QRN(QWidget* parent = nullptr);
    static const ResultFormProfile& declaration();

    ctlFlexGrid* grdTreadmillStressTest;
    ctlFlexGrid* grdTreadmillStressTest1;
    QComboBox* drpProtocol;
    QTextEdit* Text1;
};

} // namespace cardio::results
