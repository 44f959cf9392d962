#pragma once
#include <QString>
#include <functional>

// The windows that patient lookup and walk-in registration hand a patient to. They belong
// to request entry and cash assessment; each plugs itself in here once, at start-up, and
// until it has, the command that opens it stays disabled.
namespace cardio::patients {

// In-patient request entry.
class InPatientRequestWindow {
public:
    virtual ~InPatientRequestWindow() = default;
    virtual void setPatIdNum(const QString& admissionNumber) = 0;
    virtual void setCashBasis(bool cashBasis) = 0;
    virtual void setPatientType(const QString& patientType) = 0;
    virtual void setNurseCommnunication(bool fromNurse) = 0;
    virtual void setTopTwips(int top) = 0;
    virtual void showModal() = 0;
};

// Out-patient and walk-in request entry.
class OutPatientRequestWindow {
public:
    virtual ~OutPatientRequestWindow() = default;
    virtual void setIdnumber(const QString& number) = 0;
    virtual void setCashBasis(bool cashBasis) = 0;
    virtual void setCashOrNum(const QString& receiptNumber) = 0;
    virtual void setCashPrice(double amount) = 0;
    virtual void setNurseCommnunication(bool fromNurse) = 0;
    virtual void setTopTwips(int top) = 0;
    virtual void showModal() = 0;
    virtual void showModeless() = 0;
};

// The list of cash-paid in-patients.
class CashInPatientList {
public:
    virtual ~CashInPatientList() = default;
    virtual void setPatOrNum(const QString& receiptNumber) = 0;
    virtual void setPatAmount(double amount) = 0;
    virtual void showModeless() = 0;
};

// The picker of cash receipts to link to a walk-in.
class CashLinkPicker {
public:
    virtual ~CashLinkPicker() = default;
    virtual void showModeless() = 0;
};

// Cash assessment entry, told of a walk-in just registered.
class AssessmentWindow {
public:
    virtual ~AssessmentWindow() = default;
    virtual void setHospitalNumber(const QString& hospitalNumber) = 0;
    virtual void setSearchNow(bool searchNow) = 0;
};

// Where each window is found: its one shared instance. Empty until its area plugs it in.
struct RequestEntryWindows {
    std::function<InPatientRequestWindow&()> inPatientRequest;
    std::function<OutPatientRequestWindow&()> outPatientRequest;
    std::function<CashInPatientList&()> cashInPatientList;
    std::function<CashLinkPicker&()> cashLinkPicker;
    std::function<AssessmentWindow&()> assessment;
};

RequestEntryWindows& requestEntryWindows();

} // namespace cardio::patients
