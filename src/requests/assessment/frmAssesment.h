#pragma once
#include "patients/RequestEntryWindows.h"
#include "platform/database/SaveOnce.h"
#include "requests/assessment/AssessmentPricing.h"
#include "requests/assessment/AssessmentSave.h"

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QTimer;
class ctlGrid;
class MarkupPanel;

// Cash assessment entry: the charges a patient pays in cash before the exams, entered as
// priced lines for a found patient and saved under the assessment number, with the slip
// printed on request. One shared instance; the walk-in registration hands it a new patient.
class frmAssesment : public QDialog, public cardio::patients::AssessmentWindow {
    Q_OBJECT
public:
    static frmAssesment& instance();
    explicit frmAssesment(QWidget* parent = nullptr);

    void setHospitalNumber(const QString& value) override { m_hospitalNumber = value; }
    void setSearchNow(bool value) override { m_searchNow = value; }
    QString HospitalNumber() const { return m_hospitalNumber; }
    bool SearchNow() const { return m_searchNow; }
    // The number held for the assessment being entered (shown at entry, replaced by the save).
    QString heldNumber() const { return m_heldNumber; }

    // Loads the window afresh and shows it modally.
    void showModal();
    void Form_Load();
    void AssignBatchNo();
    void Initialize_TableInput();
    void LoadRevenueCodes();
    bool CheckRevenueCode(const QString& code);
    bool isDuplicateItem(const QString& code, const QString& deptCode) const;
    void Search_Exam(const QString& code);
    void Search_OtherRevenue(const QString& code);
    void Search_Doctor(const QString& code);
    bool Search_Drug(const QString& code, const QString& location);
    bool SaveAssessment();
    void Print_AssessmentSlip();
    void cmdFind_Click();

    QRadioButton *optWalkin, *optReg, *optConfined;
    QLineEdit *txtPatName, *txtFirstName, *txtMiddleName, *txtHospNum, *txtIdnumber, *txtSex, *txtAge, *txtBdate, *txtRoomID;
    QLineEdit *txtAddress, *txtTelNum, *txtDoctorID, *txtDoctor, *txtAssesNo, *txtGross;
    QCheckBox *chkSenior, *chkStat, *chkHolidaySundayAfter5pm, *chkMarkupfee;
    QPushButton *cmdDoctor, *cmdFind, *qelRemarks, *btnRemarks, *btnClose, *cmdSave, *cmdSavePrint, *cmdClear, *cmdCancel;
    QPushButton* ToolbarButton1;
    QLabel *lblRemarks, *lblHoliday;
    QList<QLabel*> lblCaption;
    QGroupBox* fmeExams;
    QWidget* RemarksBox;
    MarkupPanel* pctMarkup;
    QPlainTextEdit* CommentRemarks;
    QTableWidget* grdMarkup;
    ctlGrid* grdInput;
    QTimer *Timer1, *Timer2;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool filterEvent(QObject* watched, QEvent* event);

private:
    // The lines grid asks for room to show its columns side by side, as far as the smallest
    // screen allows, so that the window opens wide enough for them.
    void showAllColumns();
    cardio::requests::AssessmentKind kind() const;
    bool noPatient();
    void patientNameEntered();
    void patientNameChanged();
    void doctorIdEntered();
    void cmdDoctor_Click();
    void openRemarks(bool fromButton);
    void btnRemarks_Click();
    void cmdClear_Click();
    void gridKey(int& keyCode);
    void gridLookup();
    void gridCellEntered();
    void computeTotal();
    // What the window adds to its lines' facts: the surcharge boxes ticked, the fee picked.
    cardio::requests::LinePricing linePricing() const;
    // Writes every line's amount as its facts and the window's surcharges and fee derive it,
    // and the total; every edit that changes what prices a line ends here.
    void priceLines();
    void priceExamLine(int row, const HSExamRow& exam);
    void ApplyHolidayRate();
    void Get_Markup();
    void chkSurcharge_Click(bool stat);
    void Timer1_Timer();
    void Timer2_Timer();
    void chkMarkupfee_Click();
    void grdMarkup_Click(int row);
    void closeMarkupPanel();
    void saveCommand(bool print);
    QString supervisorInitials(const QString& employeeId);
    std::vector<cardio::requests::AssessmentLine> gridLines() const;

    QString m_hospitalNumber, m_heldNumber;
    using SaveOnce = cardio::db::SaveOnce<cardio::requests::SavedAssessment>;
    SaveOnce m_saveOnce;
    bool m_searchNow = false;
    bool m_revenueValid = false;
    int m_greeting = 0;
};

namespace cardio::requests {
// Plugs the assessment window into the walk-in registration's hand-over (once, at start-up).
void plugInAssessmentWindow();
} // namespace cardio::requests
