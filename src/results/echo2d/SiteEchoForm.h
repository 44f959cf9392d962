#pragma once
#include "results/framework/ResultForm.h"

class QDateTimeEdit;
class QLineEdit;
class QPushButton;

class QComboBox;
namespace cardio::results::echo2d {

// The frame of the site echo forms that print through a routine of their own: the user line,
// "P&rint / Save" (saves without a message, prints, stays open), "&Print w/o Saving" after a
// question, and the patient's name and address as their reports print them.
class SiteEchoForm : public ResultForm {
    Q_OBJECT
public:
    SiteEchoForm(const ResultFormProfile& profile, QWidget* parent = nullptr);
    // The date performed in the header, saved as DatePerformed: a new result takes the
    // request's date, a saved one the date its result log recorded.
    enum class DatePerformed { None, Shown, Hidden };
    // The frame on a profile whose bindings and hidden header rows are set: "P&rint / Save" (cmdPrintSave) and
    // "&Cancel" in the command row, and after the form's own header rows the civil status (a
    // list and its chosen text) and the phone number, shown only, then the date performed.
    static void frame(ResultFormProfile& profile, DatePerformed date = DatePerformed::None);

    QLineEdit *txtUserID, *txtUserName;
    // Shown only: the patient's civil status (the list and its chosen text) and phone number.
    QComboBox* cmbCivilStatus;
    QLineEdit *txtCivilStatus, *txtPhoneNum;
    QPushButton* cmdPrintOnly;
    QDateTimeEdit* txtDatePerformed = nullptr;

    // Prints the shown values, saved first (without a message) when asked; a failed save
    // prints nothing. The form stays open.
    void PrintEchoReport(bool saveFirst);
    void cmdPrintOnly_Click();
    virtual void cmdPrintSave_Click();

    // "Last,  First Middle" and "Street, District, Town" (empty parts left out but the town).
    QString printedName() const;
    QString printedAddress() const;

protected:
    // Stages and opens the report of what the form shows; false when nothing can be printed.
    virtual void printShown() = 0;
    // The user who saved the result, with that user's own name (none without an account).
    void showSavingUser();
    void examValues(ResultRecord& record) override;
    void loaded() override;

private:
    void showCivilStatusAndPhone();
};

} // namespace cardio::results::echo2d
