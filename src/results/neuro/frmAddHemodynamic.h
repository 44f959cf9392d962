#pragma once
#include "results/framework/ResultForm.h"

namespace cardio::results {

// The hemodynamic laboratory's result: a free-text interpretation with its result date, the
// angiographer and the cardio fellow. Save closes the window, Print / Save saves without a
// message and stays open, Print w/o Saving prints what is stored, Verify records a supervisor.
class frmAddHemodynamic : public ResultForm {
    Q_OBJECT
public:
    explicit frmAddHemodynamic(QWidget* parent = nullptr);
    static const ResultFormProfile& declaration();

    QPushButton* cmdPrintOnly;
    void cmdPrintOnly_Click();

protected:
    void examValues(ResultRecord& record) override;
    void loaded() override;
    // The report takes the request number, the patient's name and the two names shown.
    void printResult() override;
};

} // namespace cardio::results
