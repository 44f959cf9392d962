#pragma once
#include "patients/RequestEntryWindows.h"

#include <QStringList>

namespace cardio::test {

// Stand-ins for the windows of request entry and cash assessment: each records, in order,
// the properties set on it and how it was shown.
struct RecordingInPatientRequest : patients::InPatientRequestWindow {
    QStringList calls;
    void setPatIdNum(const QString& v) override { calls << QStringLiteral("PatIdNum=") + v; }
    // A bool is written as a number, so false reads "CashBasis=0" and true "CashBasis=1".
    void setCashBasis(bool v) override { calls << QStringLiteral("CashBasis=%1").arg(v); }
    void setPatientType(const QString& v) override { calls << QStringLiteral("PatientType=") + v; }
    void setNurseCommnunication(bool v) override { calls << QStringLiteral("NurseCommnunication=%1").arg(v); }
    void setTopTwips(int v) override { calls << QStringLiteral("Top=%1").arg(v); }
    void showModal() override { calls << QStringLiteral("shown modal"); }
};

// Has both ways of being shown, and the last entry tells which one was used.
struct RecordingOutPatientRequest : patients::OutPatientRequestWindow {
    QStringList calls;
    void setIdnumber(const QString& v) override { calls << QStringLiteral("Idnumber=") + v; }
    void setCashBasis(bool v) override { calls << QStringLiteral("CashBasis=%1").arg(v); }
    void setCashOrNum(const QString& v) override { calls << QStringLiteral("CashOrNum=") + v; }
    // Numbers are written in their short form: 350.5 stays "350.5" and a whole 350 has no
    // decimals.
    void setCashPrice(double v) override { calls << QStringLiteral("CashPrice=%1").arg(v); }
    void setNurseCommnunication(bool v) override { calls << QStringLiteral("NurseCommnunication=%1").arg(v); }
    void setTopTwips(int v) override { calls << QStringLiteral("Top=%1").arg(v); }
    void showModal() override { calls << QStringLiteral("shown modal"); }
    void showModeless() override { calls << QStringLiteral("shown modeless"); }
};

struct RecordingCashInPatientList : patients::CashInPatientList {
    QStringList calls;
    void setPatOrNum(const QString& v) override { calls << QStringLiteral("PatOrNum=") + v; }
    void setPatAmount(double v) override { calls << QStringLiteral("PatAmount=%1").arg(v); }
    void showModeless() override { calls << QStringLiteral("shown modeless"); }
};

// Takes no properties, so its list tells only whether and how often it was shown.
struct RecordingCashLinkPicker : patients::CashLinkPicker {
    QStringList calls;
    void showModeless() override { calls << QStringLiteral("shown modeless"); }
};

struct RecordingAssessment : patients::AssessmentWindow {
    QStringList calls;
    void setHospitalNumber(const QString& v) override { calls << QStringLiteral("HospitalNumber=") + v; }
    void setSearchNow(bool v) override { calls << QStringLiteral("SearchNow=%1").arg(v); }
};

// All of them, plugged in for the life of the object.
struct RecordingWindows {
    // The registry hands out references to these members, so they are valid only while this object
    // lives.
    RecordingInPatientRequest inPatient;
    RecordingOutPatientRequest outPatient;
    RecordingCashInPatientList cashInPatients;
    RecordingCashLinkPicker cashLink;
    RecordingAssessment assessment;

    RecordingWindows()
    {
        auto& windows = patients::requestEntryWindows();
        windows.inPatientRequest = [this]() -> patients::InPatientRequestWindow& { return inPatient; };
        windows.outPatientRequest = [this]() -> patients::OutPatientRequestWindow& { return outPatient; };
        windows.cashInPatientList = [this]() -> patients::CashInPatientList& { return cashInPatients; };
        windows.cashLinkPicker = [this]() -> patients::CashLinkPicker& { return cashLink; };
        windows.assessment = [this]() -> patients::AssessmentWindow& { return assessment; };
    }
    // Empties the whole registry instead of restoring what was there before, so only one of these
    // objects should be alive at a time.
    ~RecordingWindows() { patients::requestEntryWindows() = {}; }
    // A copy would have its own lists while the registry still pointed to the original, and
    // destroying either one would unplug both.
    RecordingWindows(const RecordingWindows&) = delete;
    RecordingWindows& operator=(const RecordingWindows&) = delete;
};

} // namespace cardio::test
