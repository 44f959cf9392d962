#pragma once
#include "results/framework/ResultForm.h"

class QCheckBox;
class QLineEdit;

namespace cardio::results {

// The dobutamine stress test result form: the stage and recovery tables, the reasons for
// ending the test, the criteria of an abnormal test, the responses, the interpretation
// levels and the echo texts, saved with the result log and verified by a supervisor.
class frmDobuStress : public ResultForm {
    Q_OBJECT
public:
    explicit frmDobuStress(QWidget* parent = nullptr);
    static const ResultFormProfile& declaration();
    // The recovery value of a cell (row 1-3, column 1-6 of the recovery table).
    static int recoveryNumber(int row, int column);

    QCheckBox *chkForm1, *chkForm2;
    QLineEdit *txtPhoneNum, *txtOccupation, *txtHeight, *txtWeight, *txtBP, *txtTapeNum;

    // Saves, then shows the templates the two check boxes choose; the form stays open.
    void printSave();

protected:
    void loaded() override;
};

} // namespace cardio::results
