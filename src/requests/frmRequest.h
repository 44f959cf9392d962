#pragma once
#include "patients/RequestEntryWindows.h"

#include "platform/database/SaveOnce.h"
#include "requests/ChargeSave.h"
#include "requests/ChargeSlip.h"
#include "requests/MarkupPanel.h"

#include <QDialog>
#include <QHash>
#include <QStringList>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class QTimer;
class QWidget;
class ctlGrid;
class clsCheckAccess;
struct HSExamRow;
struct OtherRevenueRow;
struct DrugInventRow;

// In-patient request entry: the exams and other charges requested for one patient, priced
// line by line by the site's rules, saved as requests and bill lines, its charge slip
// printed. One shared instance; the opener sets the properties and shows it.
class frmRequest : public QDialog, public cardio::patients::InPatientRequestWindow {
    Q_OBJECT
public:
    static frmRequest& instance();
    explicit frmRequest(QWidget* parent = nullptr);
    ~frmRequest() override;

    // Set by the opener before the window is shown.
    void setPatientType(const QString& value) override { m_patientType = value; }
    void setPatIdNum(const QString& value) override { m_patIdNum = value; }
    void setCashBasis(bool value) override { m_cashBasis = value; }
    void setCashOrNum(const QString& value) { m_cashOrNum = value; }
    void setCashPrice(double value) { m_cashPrice = value; }
    void setNurseCommnunication(bool value) override { m_nurse = value; }
    void setTopTwips(int top) override { m_topTwips = top; }
    void showModal() override;
    void showModeless();

    QString PatientType() const { return m_patientType; }
    QString PatIdNum() const { return m_patIdNum; }
    bool CashBasis() const { return m_cashBasis; }
    QString CashOrNum() const { return m_cashOrNum; }
    double CashPrice() const { return m_cashPrice; }
    bool NurseCommnunication() const { return m_nurse; }
    QString ChargeSlip() const { return m_chargeSlip; }
    void setChargeSlip(const QString& value) { m_chargeSlip = value; }

    // Loads the patient, the admission and any nurse or cash lines (the window's opening).
    void Form_Load();
    virtual void Initialize_TableInput();
    void Search_Exam(const QString& code);
    void Search_Doctor(const QString& code);
    void Search_Drug(const QString& code, const QString& locationId);
    void Search_OtherRevenue(const QString& code);
    bool Save_request();
    // A slip that cannot be printed is told with `notPrinted`, where one is given.
    void Print_ChargeSlip(const QString& slipNumber, const QString& notPrinted = {});
    void ApplyHolidayRate();
    void Get_Markup();
    void Get_MarkupSettings();
    void grdMarkup_Click(int row);
    bool isDuplicateItem(const QString& code, const QString& deptId) const;
    QString GetDiagnosis(const QString& admissionNum);
    QString GetPrecaution(const QString& admissionNum);
    // Writes every line's amount as its facts and the window's surcharges and fee derive it,
    // and the total; every edit that changes what prices a line ends here.
    void priceLines();
    void computeTotal();

    bool unsavedLines() const { return m_changed; }
    bool invalidCode() const { return m_invalidCode; }
    // What the window keeps from one opening to the next: the form type of the last
    // department line.
    void keepFormType(const frmRequest& closed) { m_formType = closed.m_formType; }

    // Controls, named as the window names them.
    QLineEdit *txtLname, *txtFname, *txtMname, *txtSex, *txtHeight, *txtWeight, *txtBdate, *txtAge;
    QLineEdit *txtHospNum, *txtIdNum, *txtAdmDate, *txtRoom, *txtDoctorID, *txtDoctor, *txtCompany, *txtDiagnosis;
    QLineEdit *txtOrNo, *txtAmount, *txtGross;
    QLabel *lblOrNum, *lblAmountCash, *lblAmountGross, *lblHoliday, *lblCS, *lblPH, *lblRavendi;
    QPushButton *cmdDoctor, *qelRemarks, *cmdPrecaution, *cmdSave, *cmdSavePrint, *cmdClose;
    QPushButton *ToolbarButton1, *btnRemarks, *btnClose;
    QCheckBox *chkMarkupfee, *chkStat, *chkHolidaySundayAfter5pm;
    MarkupPanel* pctMarkup;
    QWidget* RemarksBox;
    QTableWidget* grdMarkup;
    QPlainTextEdit* CommentRemarks;
    ctlGrid* grdInput;
    QTimer *Timer1, *Timer2, *Timer3;

protected:
    // A window of another kind of patient (the out-patient window) builds on this one and
    // states here what differs.
    frmRequest(QWidget* parent, const QString& name, const QString& caption);
    // Puts a box of the window's own in the row of the mark-up fee box, under the lines.
    void addBesideMarkupFee(QWidget* box);
    void closeEvent(QCloseEvent* event) override;
    virtual void loadPatient();
    virtual void loadCashLines();
    // Prices one line the ward asked for, the exam found by the code search.
    virtual void priceNurseLine(int row, const HSExamRow& exam);
    virtual void pricePickedExam(int row, const HSExamRow& exam);
    virtual void priceOtherRevenueLine(int row, const OtherRevenueRow& item);
    // The lookup of the current cell (Enter in Code or in the reader's code).
    virtual void lookup();
    // Diagnosis, precautions and the log line of an opening.
    virtual void afterLoad();
    virtual bool refusesDuplicateExams() const { return true; }
    // Whether the window offers the mark-up fee where the site allows it.
    virtual bool offersMarkupFee() const { return true; }
    // The in-patient window offers every markup setting, inactive ones too.
    virtual MarkupsOffered offeredMarkups() const { return MarkupsOffered::Every; }
    // Whether Save and Print wait while the markup picker is open, so that no save charges
    // the lines without the fee being chosen; the in-patient window leaves them enabled.
    virtual bool holdsSaveForMarkupPick() const { return false; }
    // Writes the lines of a checked request in one transaction; the slip number or empty.
    virtual cardio::requests::SavedCharge saveLines(cardio::requests::ChargeRequest& request);
    virtual cardio::requests::SlipWindowValues slipValues() const;
    // The entry of the patient list's type box set when the window closes back to it.
    virtual int listPatientType() const { return -1; }
    virtual bool returnsToPatientList() const { return !m_nurse; }
    // Whether a user without right 19 charges only after a supervisor validated earlier in
    // this run (every site but TERSI, which validates at once).
    virtual bool chargesNeedEarlierValidation() const { return false; }
    // "md" or "MD" typed in the Code of a department line picks a doctor's-fee line.
    virtual bool takesDoctorOnExamLine() const { return false; }
    // Exams restricted for admissions that may be charged unrestricted items only are refused.
    virtual bool refusesRestrictedItems() const { return true; }
    // A looked-up exam warns when the patient was charged with it before.
    virtual bool warnsEarlierCharge() const;
    // A department exam that the code search did not find, the search not cancelled.
    virtual void examNotFound();
    // Enter in Code tells a failed look-up once more, as "Invalid Item Code.".
    virtual bool repeatsFailedLookUp() const { return true; }
    // "Item Code does not exist." and the cursor back in Dept.ID.
    void sayItemCodeDoesNotExist();
    // A ward's requested line shows the ward's amount until a rate prices it, and a request
    // without a requesting doctor shows the code "0".
    virtual bool takesWardAmounts() const { return false; }
    // The save asks for a supervisor when the site validates every charge.
    virtual bool validatesInSave() const;
    // The Save buttons' rights test and supervisor validation; false stops the command.
    virtual bool allowedToCharge();
    // The column the cursor goes to after Enter in a line's Quantity or Amt/Item.
    virtual int columnAfterPriceEnter(int col) const;
    // A surcharge a line takes by its Type, in percent.
    virtual QHash<QString, double> typeSurcharges() const { return {}; }
    // What the window adds to its lines' facts: the surcharge boxes ticked, the fee picked.
    cardio::requests::LinePricing linePricing() const;
    // The service type a looked-up line starts with.
    virtual QString lineType() const;
    // The price of a pharmacy or supply item for this kind of patient.
    virtual double sellingPrice(const DrugInventRow& item) const;

    void resetWindow();
    void loadNurseLines();
    void loadNurseLine(int row, const QString& itemId, const QString& exam, const QString& quantity, const QString& revenueId,
                       const QString& requestNum);
    void startHolidayGreeting();
    // The doctor pick list turns the current line into a doctor's-fee line.
    void pickDoctorLine(bool unlockPrices);
    void gridKey(int& keyCode);
    void cellChanged();
    void Timer1_Timer();
    void Timer2_Timer();
    void Timer3_Timer();
    void chkStat_Click();
    void chkHoliday_Click();
    void chkMarkupfee_Click();
    void enableSaveButtons(bool enabled);
    void cmdDoctor_Click();
    void cmdPrecaution_Click();
    void btnRemarks_Click();
    void saveCommand(bool print);
    void cmdClose_Click();
    bool restrictedRefused(QString revenue, const QString& code, const QString& admission);
    QString roomClassAtLoad() const { return m_roomClass; }

    QString m_patientType, m_patIdNum, m_cashOrNum;
    bool m_cashBasis = false, m_nurse = false;
    double m_cashPrice = 0;
    int m_topTwips = 0;
    QString m_chargeSlip;
    QString m_storedAs;   // what the last Save stored, as its sentences name it ("charge slip C1H")
    using SaveOnce = cardio::db::SaveOnce<cardio::requests::SavedCharge>;
    SaveOnce m_saveOnce;
    QString m_roomClass, m_company, m_doctorId, m_formType;
    QStringList m_nurseRequestNums;
    bool m_changed = false, m_invalidCode = false, m_saving = false;
    double m_cashTotal = 0;
    int m_greeting = 0, m_blink = 0;
    bool m_closing = false;
    clsCheckAccess* m_access = nullptr;
};

namespace cardio::requests {
// Plugs the in-patient request window and the cash-paid list into patient lookup's routing
// (once, at start-up).
void plugInRequestWindows();
} // namespace cardio::requests
