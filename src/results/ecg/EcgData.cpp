#include "results/ecg/EcgData.h"
#include "platform/suite/clsCurrentUser.h"
#include "shared/Connections.h"
#include "shared/Globals.h"

#include <QTime>

namespace cardio::results::ecg {

namespace {

QStringList results(int from, int to)
{
    QStringList names;
    for (int i = from; i <= to; ++i)
        names << QStringLiteral("Result%1").arg(i);
    return names;
}

// The columns and argument positions every ECG class shares.
EcgDeclaration common(const QString& procedure)
{
    EcgDeclaration d;
    d.procedure = procedure;
    d.read = QStringList{QStringLiteral("RequestNum"), QStringLiteral("FileNum"), QStringLiteral("Remarks"),
                         QStringLiteral("Interpretation"), QStringLiteral("StudyNum")}
             + results(1, 9) + QStringList{QStringLiteral("ResultTime"), QStringLiteral("Resident")};
    d.emptied = {QStringLiteral("ReasonForReferral"), QStringLiteral("History"), QStringLiteral("PhysicalExam")};
    d.arguments = {{QStringLiteral("RequestNum"), 1}, {QStringLiteral("FileNum"), 2}, {QStringLiteral("Interpretation"), 4},
                   {QStringLiteral("StudyNum"), 5}, {QStringLiteral("ResultTime"), 15}, {QStringLiteral("Resident"), 16}};
    for (int i = 1; i <= 9; ++i)
        d.arguments.insert(QStringLiteral("Result%1").arg(i), 5 + i);
    d.members = QStringList{QStringLiteral("Resident"), QStringLiteral("ResultTime")} + results(1, 9)
                + QStringList{QStringLiteral("FileNum"), QStringLiteral("PhysicalExam"), QStringLiteral("History"),
                              QStringLiteral("ReasonForReferral"), QStringLiteral("StudyNum"), QStringLiteral("Interpretation"),
                              QStringLiteral("Remarks"), QStringLiteral("RequestNum")};
    return d;
}

// Apostrophes of the text become backticks; the markup's hex escapes (\'hh) stay.
QString backticks(const QString& text)
{
    QString out = text;
    for (qsizetype i = 0; i < out.size(); ++i)
        if (out[i] == QLatin1Char('\'') && (i == 0 || out[i - 1] != QLatin1Char('\\')))
            out[i] = QLatin1Char('`');
    return out;
}

QVariant dateArgument(const QDateTime& when)
{
    if (!when.isValid())
        return QString();
    return when.time() == QTime(0, 0) ? when.date().toString(Qt::ISODate) : when.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

} // namespace

QString formatResultTime(const QString& typed)
{
    const QString text = typed.trimmed();
    for (const char* pattern : {"h:mm:ss AP", "h:mm AP", "h:mm:ssAP", "h:mmAP", "H:mm:ss", "H:mm"}) {
        const QTime time = QTime::fromString(text.toUpper(), QString::fromLatin1(pattern));
        if (time.isValid())
            return time.toString(QStringLiteral("hh:mm:ss AP"));
    }
    return typed;
}

EcgData::EcgData(EcgDeclaration declaration) : m_declaration(std::move(declaration)) {}

bool EcgData::SearchECG(const QString& strRequestNumber2find)
{
    db::RecordSet row = sharedConnection().openRecordset(QStringLiteral("SELECT * FROM Cardio..tbHrt_ExamECG WHERE RequestNum = ?"),
                                                         {strRequestNumber2find.trimmed()});
    if (row.isEmpty()) {
        for (const QString& member : m_declaration.read + m_declaration.emptied)
            if (member != QLatin1String("RequestNum"))
                m_values.insert(member, QString());
        m_resultDate = QDateTime::currentDateTime();
        if (m_declaration.datePerformedArgument)
            m_datePerformed = QDateTime::currentDateTime();
        return false;
    }
    for (const QString& column : m_declaration.read)
        m_values.insert(column, row.text(column));
    const QDateTime stored = row.dateTime(QStringLiteral("ResultDate"));
    m_resultDate = stored.isValid() ? QDateTime(stored.date(), QTime(0, 0)) : QDateTime::currentDateTime();
    if (m_declaration.datePerformedArgument) {
        const QDateTime performed = row.dateTime(QStringLiteral("DatePerformed"));
        m_datePerformed = performed.isValid() ? performed : QDateTime::currentDateTime();
    }
    return true;
}

QVariantList EcgData::saveArguments() const
{
    QVariantList args(m_declaration.argumentCount, QString());
    for (auto it = m_declaration.arguments.begin(); it != m_declaration.arguments.end(); ++it) {
        QString held = value(it.key());
        if (it.key() == QLatin1String("ResultTime"))
            held = formatResultTime(held);
        else if (it.key() == QLatin1String("Interpretation") && m_declaration.backtickInterpretation)
            held = backticks(held);
        args[it.value() - 1] = held;
    }
    args[2] = dateArgument(m_resultDate);
    args[16] = gblCurrentUser ? gblCurrentUser->Initial() : QString();
    if (m_declaration.datePerformedArgument)
        args[m_declaration.datePerformedArgument - 1] = dateArgument(m_datePerformed);
    return args;
}

void EcgData::SaveECG()
{
    sharedConnection().callProcedure(m_declaration.procedure, saveArguments());
}

} // namespace cardio::results::ecg

using cardio::results::ecg::EcgDeclaration;

const EcgDeclaration& clsECG::declarationOf()
{
    static const EcgDeclaration d = [] {
        EcgDeclaration e = cardio::results::ecg::common(QStringLiteral("Cardio..sp_HrtExamECG"));
        e.emptied << QStringLiteral("DateTime") << QStringLiteral("TimeDone");
        e.members.insert(1, QStringLiteral("DateTime"));
        e.members.insert(2, QStringLiteral("TimeDone"));
        e.backtickInterpretation = true;
        return e;
    }();
    return d;
}
clsECG::clsECG() : EcgData(declarationOf()) {}
clsECG& clsECG::instance()
{
    static clsECG shared;
    return shared;
}

const EcgDeclaration& clsECGVer2::declarationOf()
{
    static const EcgDeclaration d = [] {
        EcgDeclaration e = cardio::results::ecg::common(QStringLiteral("sp_HrtExamECG"));
        e.members.insert(e.members.size() - 1, QStringLiteral("Result10"));
        e.members.insert(e.members.size() - 1, QStringLiteral("Result11"));
        return e;
    }();
    return d;
}
clsECGVer2::clsECGVer2() : EcgData(declarationOf()) {}
clsECGVer2& clsECGVer2::instance()
{
    static clsECGVer2 shared;
    return shared;
}

const EcgDeclaration& clsECGVer1::declarationOf()
{
    static const EcgDeclaration d = [] {
        EcgDeclaration e = cardio::results::ecg::common(QStringLiteral("sp_HrtExamECG"));
        e.members.insert(e.members.size() - 1, QStringLiteral("Result10"));
        e.members.insert(e.members.size() - 1, QStringLiteral("Result11"));
        e.read << QStringLiteral("Result10") << QStringLiteral("Result11");
        e.arguments.insert(QStringLiteral("Result10"), 18);
        e.arguments.insert(QStringLiteral("Result11"), 19);
        e.argumentCount = 19;
        return e;
    }();
    return d;
}
clsECGVer1::clsECGVer1() : EcgData(declarationOf()) {}
clsECGVer1& clsECGVer1::instance()
{
    static clsECGVer1 shared;
    return shared;
}

const EcgDeclaration& clsECGLead::declarationOf()
{
    static const EcgDeclaration d = [] {
        EcgDeclaration e = cardio::results::ecg::common(QStringLiteral("sp_HrtExamECG"));
        e.members << QStringLiteral("Drugs") << QStringLiteral("ClinicalImpression") << QStringLiteral("BP");
        e.read << QStringLiteral("Drugs") << QStringLiteral("ClinicalImpression") << QStringLiteral("BP");
        e.arguments.insert(QStringLiteral("Drugs"), 18);
        e.arguments.insert(QStringLiteral("ClinicalImpression"), 19);
        e.arguments.insert(QStringLiteral("BP"), 20);
        e.argumentCount = 21;
        e.datePerformedArgument = 21;
        return e;
    }();
    return d;
}
clsECGLead::clsECGLead() : EcgData(declarationOf()) {}
clsECGLead& clsECGLead::instance()
{
    static clsECGLead shared;
    return shared;
}
