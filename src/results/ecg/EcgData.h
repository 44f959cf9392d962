#pragma once
#include "results/framework/ResultRecord.h"

#include <QDateTime>

namespace cardio::results::ecg {

// The ECG result row of one request as a data class: a record of its declaration, one
// shared instance per class keeping its values from one use to the next.
class EcgData : public ResultRecord {
public:
    QDateTime ResultDate() const { return dateValue(QStringLiteral("ResultDate")); }
    void setResultDate(const QDateTime& vData) { setDateValue(QStringLiteral("ResultDate"), vData); }
    QDateTime DatePerformed() const { return dateValue(QStringLiteral("DatePerformed")); }
    void setDatePerformed(const QDateTime& vData) { setDateValue(QStringLiteral("DatePerformed"), vData); }

    // Fills the members from the request's row (number trimmed); false without a row.
    bool SearchECG(const QString& strRequestNumber2find);
    // Writes the held values as the request's row.
    void SaveECG();
    // The arguments SaveECG sends.
    QVariantList saveArguments() const;

protected:
    explicit EcgData(const RecordDeclaration& declaration) : ResultRecord(declaration) {}
};

} // namespace cardio::results::ecg

// The data class of the first ECG form: its interpretation's apostrophes go as backticks.
class clsECG : public cardio::results::ecg::EcgData {
public:
    static clsECG& instance();
    static const cardio::results::RecordDeclaration& declarationOf();

private:
    clsECG() : EcgData(declarationOf()) {}
};

// The data class of the version-2 and site ECG forms.
class clsECGVer2 : public cardio::results::ecg::EcgData {
public:
    static clsECGVer2& instance();
    static const cardio::results::RecordDeclaration& declarationOf();

private:
    clsECGVer2() : EcgData(declarationOf()) {}
};

// The data class of the version-1 ECG form: results 10 and 11 are stored too.
class clsECGVer1 : public cardio::results::ecg::EcgData {
public:
    static clsECGVer1& instance();
    static const cardio::results::RecordDeclaration& declarationOf();

private:
    clsECGVer1() : EcgData(declarationOf()) {}
};

// The data class of the lead ECG form: drugs, clinical impression, BP and date performed.
class clsECGLead : public cardio::results::ecg::EcgData {
public:
    static clsECGLead& instance();
    static const cardio::results::RecordDeclaration& declarationOf();

private:
    clsECGLead() : EcgData(declarationOf()) {}
};

// The data class of the TAMBRI and QESTAN ECG measurements: seventeen values of their own row.
class clsECGQestan : public cardio::results::ecg::EcgData {
public:
    static clsECGQestan& instance();
    static const cardio::results::RecordDeclaration& declarationOf();

private:
    clsECGQestan() : EcgData(declarationOf()) {}
};
