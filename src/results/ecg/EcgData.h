#pragma once
#include "platform/database/Connection.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace cardio::results::ecg {

// One ECG data class: its text members, which of them the search reads from
// tbHrt_ExamECG (the others it only empties), and where each saved value goes in the
// argument list of sp_HrtExamECG.
struct EcgDeclaration {
    QString procedure;
    QStringList members;                 // text members, in slot order
    QStringList read;                    // columns the search reads (and empties without a row)
    QStringList emptied;                 // members the search only empties
    QHash<QString, int> arguments;       // text member -> position (from 1)
    int argumentCount = 17;              // ResultDate goes at 3, the user's initials at 17
    bool backtickInterpretation = false;
    int datePerformedArgument = 0;       // the lead class's second date
};

// "hh:mm:ss AM/PM" of a typed time; text that is no time of day passes unchanged.
QString formatResultTime(const QString& typed);

// The ECG result row of one request as a data class: one shared instance per class
// keeps its values from one use to the next.
class EcgData {
public:
    const EcgDeclaration& declaration() const { return m_declaration; }

    QString value(const QString& member) const { return m_values.value(member); }
    void setValue(const QString& member, const QString& vData) { m_values.insert(member, vData); }
    QDateTime ResultDate() const { return m_resultDate; }
    void setResultDate(const QDateTime& vData) { m_resultDate = vData; }
    QDateTime DatePerformed() const { return m_datePerformed; }
    void setDatePerformed(const QDateTime& vData) { m_datePerformed = vData; }

    // Fills the members from the request's row (number trimmed); false without a row.
    bool SearchECG(const QString& strRequestNumber2find);
    // Writes the held values as the request's row.
    void SaveECG();
    // The arguments SaveECG sends.
    QVariantList saveArguments() const;

protected:
    explicit EcgData(EcgDeclaration declaration);

private:
    EcgDeclaration m_declaration;
    QHash<QString, QString> m_values;
    QDateTime m_resultDate;
    QDateTime m_datePerformed;
};

} // namespace cardio::results::ecg

// The data class of the first ECG form.
class clsECG : public cardio::results::ecg::EcgData {
public:
    static clsECG& instance();
    static const cardio::results::ecg::EcgDeclaration& declarationOf();

private:
    clsECG();
};

// The data class of the version-2 and site ECG forms.
class clsECGVer2 : public cardio::results::ecg::EcgData {
public:
    static clsECGVer2& instance();
    static const cardio::results::ecg::EcgDeclaration& declarationOf();

private:
    clsECGVer2();
};

// The data class of the version-1 ECG form: results 10 and 11 are stored too.
class clsECGVer1 : public cardio::results::ecg::EcgData {
public:
    static clsECGVer1& instance();
    static const cardio::results::ecg::EcgDeclaration& declarationOf();

private:
    clsECGVer1();
};

// The data class of the lead ECG form: drugs, clinical impression, BP and date performed.
class clsECGLead : public cardio::results::ecg::EcgData {
public:
    static clsECGLead& instance();
    static const cardio::results::ecg::EcgDeclaration& declarationOf();

private:
    clsECGLead();
};
