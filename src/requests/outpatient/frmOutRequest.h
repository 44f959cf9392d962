#pragma once
#include "patients/RequestEntryWindows.h"
#include "requests/frmRequest.h"

// Out-patient request entry: the exams of a registered out-patient, of a walk-in who paid
// first on an official receipt, or of a ward nurse's request, priced by the out-patient
// rules, saved under one charge slip (none for a paid receipt) and its slip printed. It is
// the in-patient window with the out-patient differences stated here.
class frmOutRequest : public frmRequest, public cardio::patients::OutPatientRequestWindow {
    Q_OBJECT
public:
    static frmOutRequest& instance();
    explicit frmOutRequest(QWidget* parent = nullptr);

    // Set by the opener before the window is shown.
    void setIdnumber(const QString& value) override { m_patIdNum = value; }
    void setCashBasis(bool value) override { m_cashBasis = value; }
    void setCashOrNum(const QString& value) override { m_cashOrNum = value; }
    void setCashPrice(double value) override { m_cashPrice = value; }
    void setNurseCommnunication(bool value) override { m_nurse = value; }
    void setTopTwips(int top) override { m_topTwips = top; }
    void showModal() override { frmRequest::showModal(); }
    void showModeless() override { frmRequest::showModeless(); }

    QString Idnumber() const { return m_patIdNum; }
    QString strAccountNum() const { return m_accountNum; }
    QString strCompanyName() const { return m_company; }
    QString strPatientClass() const { return m_patientClass; }

    void Initialize_TableInput() override;
    bool Save_Data() { return Save_request(); }

    // The out-patient questions; none touches a control, so that a window that never opened
    // (the cash assessment asks) can answer them.
    static bool Check_IfHMO(const QString& registrationNum);
    bool isRavendiPatient(const QString& registrationNum) const;
    bool isERPatient(const QString& registrationNum) const;
    double GetERRate(const QString& examCode, bool hmo) const;
    bool Check_IfInterNationalRate(const QString& registrationNum) const;
    double GetInterNationalRate(const QString& examCode, const QString& roomClass) const;

    QCheckBox* chkPortable;

protected:
    void loadPatient() override;
    void loadCashLines() override;
    void priceNurseLine(int row, const HSExamRow& exam) override;
    void pricePickedExam(int row, const HSExamRow& exam) override;
    void afterLoad() override {}   // out-patients have no admitting diagnosis or precautions here
    bool refusesDuplicateExams() const override { return false; }
    QString lineType() const override { return QStringLiteral("STATION"); }
    double sellingPrice(const DrugInventRow& item) const override;
    MarkupsOffered offeredMarkups() const override { return MarkupsOffered::ActiveOnly; }
    bool holdsSaveForMarkupPick() const override { return true; }
    cardio::requests::SavedCharge saveLines(cardio::requests::ChargeRequest& request) override;
    cardio::requests::SlipWindowValues slipValues() const override;
    int listPatientType() const override { return 1; }   // "Out-Patient"
    bool chargesNeedEarlierValidation() const override { return true; }
    bool takesDoctorOnExamLine() const override { return true; }
    // A failed look-up is told once, by the look-up itself.
    void examNotFound() override { sayItemCodeDoesNotExist(); }
    bool repeatsFailedLookUp() const override { return false; }
    // Lines of a cash-paid request (a receipt number "OR...") were charged when they were paid.
    bool warnsEarlierCharge() const override;
    bool takesWardAmounts() const override { return true; }
    // Other revenue at its RateA, a foundation patient's at RateF.
    void priceOtherRevenueLine(int row, const OtherRevenueRow& item) override;
    // Enter in Quantity or Amt/Item goes on to the Amount.
    int columnAfterPriceEnter(int col) const override;

private:
    void loadOutpatient();
    void loadWalkIn();

    QString m_accountNum, m_patientClass;
};

namespace cardio::requests {
// Plugs the out-patient window into patient lookup's routing.
void plugInOutpatientWindows();
} // namespace cardio::requests
