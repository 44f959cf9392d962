#pragma once
#include "results/framework/ResultForm.h"

class QLineEdit;

namespace cardio::results {

// The upper-limb venous duplex result form: the history and symptom check list, six flow
// findings of six arm veins, right and left, the reason for the examination, remarks and a
// conclusion picked from the coded values; saved, verified with the saving user, printed.
class frmAddVenousUpper_Ver2 : public ResultForm {
    Q_OBJECT
public:
    explicit frmAddVenousUpper_Ver2(QWidget* parent = nullptr);
    static const ResultFormProfile& declaration();
};

// The site's upper-limb venous duplex form: six findings of eight arm veins, right and left,
// without the check list, in the site's own row; every save also writes the file number,
// remarks and conclusion into the request's numbered-results row, in the same transaction.
class frmVenousDuplexScanUpper_VOKT : public ResultForm {
    Q_OBJECT
public:
    explicit frmVenousDuplexScanUpper_VOKT(QWidget* parent = nullptr);
    static const ResultFormProfile& declaration();

    QLineEdit *txtHeight, *txtWeight;

protected:
    void saveBeside(cardio::db::Connection& c) override;
};

} // namespace cardio::results
