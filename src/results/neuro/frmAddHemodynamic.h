#pragma once
#include "results/framework/ResultForm.h"

// The hemodynamic laboratory's result: a free-text interpretation with its result date, the
// angiographer and the cardio fellow. Save closes the window, Print / Save saves without a
// message and stays open, Print w/o Saving prints what is stored, Verify records a supervisor.
class frmAddHemodynamic : public cardio::results::ResultForm {
    Q_OBJECT
public:
    explicit frmAddHemodynamic(QWidget* parent = nullptr);
    static const cardio::results::ResultFormProfile& declaration();

    QPushButton* cmdPrintOnly;
    void cmdPrintOnly_Click();

protected:
    void examValues(cardio::results::ResultRecord& record) override;
    void loaded() override;
    // The report takes the request number, the patient's name and the two names shown.
    void print() override;
};
