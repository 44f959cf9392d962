#pragma once
#include "results/framework/ResultForm.h"

class QDateTimeEdit;
class QLineEdit;
class QTextEdit;
class ctlFlexGrid;

namespace cardio::results {

// The carotid duplex result of one site: an 11-segment velocity grid of two values a side,
// stored column after column, ten vessel texts, a conclusion and the exam's header values,
// saved as the 64-value shape of the carotid exam row.
class frmCarotid_Duplex : public ResultForm {
    Q_OBJECT
    Q_PROPERTY(QString FormType READ FormType WRITE setFormType)
public:
    explicit frmCarotid_Duplex(QWidget* parent = nullptr);
    static const ResultFormProfile& declaration();
    // The grid's cell (row 1-11, column 1-4) as stored: 11 x (column - 1) + row.
    static int cellNumber(int row, int column) { return 11 * (column - 1) + row; }

    ctlFlexGrid* flxMode;
    QLineEdit* txtEntry;
    QLineEdit* txtCS;
    QDateTimeEdit* txtDatePerformed;
    QTextEdit* txtConclusion;

protected:
    void loaded() override;
};

} // namespace cardio::results
