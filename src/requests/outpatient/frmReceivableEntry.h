#pragma once
#include "requests/frmRequest.h"

// Receivable entry: late charges (exams, doctors' fees, other revenue, packages and stock
// items) to the account of a patient already billed, under a "C...V" charge slip. It is the
// request window with the receivable differences stated here; the billed-patient search
// opens it.
class frmReceivableEntry : public frmRequest {
    Q_OBJECT
public:
    static frmReceivableEntry& instance();
    explicit frmReceivableEntry(QWidget* parent = nullptr);

    // Set by the opener before the window is shown.
    void setIdnumber(const QString& value) { m_patIdNum = value; }
    void setCashOrNum(const QString& value) { m_cashOrNum = value; }
    void setCashPrice(double value) { m_cashPrice = value; }

    void Initialize_TableInput() override;
    bool Is_SeniorCitizen(const QString& hospNum);
    bool Save_Data() { return Save_request(); }

    QCheckBox* chkPortable;
    QLabel* fmSenior;

protected:
    void loadPatient() override;
    void afterLoad() override;
    void lookup() override;
    void pricePickedExam(int row, const HSExamRow& exam) override;
    void priceOtherRevenueLine(int row, const OtherRevenueRow& item) override;
    // Enter in Quantity or Amt/Item goes on to the Amount.
    int columnAfterPriceEnter(int col) const override;
    // A STAT/BEDSIDE line costs a quarter more.
    QHash<QString, double> typeSurcharges() const override;
    bool refusesDuplicateExams() const override { return false; }
    // A billed account takes no mark-up fee.
    bool offersMarkupFee() const override { return false; }
    bool takesDoctorOnExamLine() const override { return true; }
    bool refusesRestrictedItems() const override { return false; }
    void examNotFound() override;
    // Only the site TERSI has a supervisor validate, at the buttons; no right is tested.
    bool validatesInSave() const override { return false; }
    bool allowedToCharge() override;
    QString lineType() const override { return QStringLiteral("STATION"); }
    cardio::requests::SavedCharge saveLines(cardio::requests::ChargeRequest& request) override;
    cardio::requests::SlipWindowValues slipValues() const override;
    bool returnsToPatientList() const override { return false; }

private:
    // Portable lines cost 500 more.
    QString portablePrice(double rate) const;
};
