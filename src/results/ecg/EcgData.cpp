/*
 * Describes how five kinds of ECG result are read and saved, and gives each a single shared
 * object. Four of them start from common(), which supplies one table, its columns and the leading
 * arguments, and then add their own at the end; clsECGQestan has a table and procedure of its own.
 * The EcgData methods run search, argument building and save on the shared connection.
 */
#include "results/ecg/EcgData.h"
#include "shared/Connections.h"

namespace cardio::results::ecg {

namespace {

using A = RecordArgument;

// The row, columns and first seventeen arguments every ECG class shares.
RecordDeclaration common(const QString& procedure, ArgumentFormat interpretation = ArgumentFormat::AsHeld)
{
    // Returned by value, so a class can append to its copy without affecting the others. The
    // arguments are the key, four values, nine results, then time, resident and the user's
    // initials: 1 + 4 + 9 + 3 = 17, and a class's own arguments begin at 18. Remarks,
    // ReasonForReferral, History and PhysicalExam are columns without an argument, so a save does
    // not send them.
    RecordDeclaration d;
    d.table = QStringLiteral("Cardio..tbHrt_ExamECG");
    d.procedure = procedure;
    d.columns = QList<RecordColumn>{{QStringLiteral("RequestNum")},       {QStringLiteral("FileNum")},
                                    {QStringLiteral("Remarks")},          {QStringLiteral("Interpretation")},
                                    {QStringLiteral("ResultDate"), ColumnRead::Day}, {QStringLiteral("StudyNum")}}
                + cellColumns(QStringLiteral("Result"), 1, 9)
                + QList<RecordColumn>{{QStringLiteral("ResultTime")},
                                      {QStringLiteral("Resident")},
                                      {QStringLiteral("ReasonForReferral"), ColumnRead::HeldOnly},
                                      {QStringLiteral("History"), ColumnRead::HeldOnly},
                                      {QStringLiteral("PhysicalExam"), ColumnRead::HeldOnly}};
    d.arguments = QList<RecordArgument>{A::key(), A::value(QStringLiteral("FileNum")), A::resultDate(),
                                        A::value(QStringLiteral("Interpretation"), interpretation), A::value(QStringLiteral("StudyNum"))}
                  + cells(QStringLiteral("Result"), 1, 9)
                  + QList<RecordArgument>{A::value(QStringLiteral("ResultTime"), ArgumentFormat::ResultTime),
                                          A::value(QStringLiteral("Resident")), A::currentUser(UserValue::Initial)};
    return d;
}

} // namespace

bool EcgData::SearchECG(const QString& strRequestNumber2find)
{
    // The result tells whether a row was found for the request number.
    return search(sharedConnection(), strRequestNumber2find);
}

QVariantList EcgData::saveArguments() const
{
    // Builds the argument list without running the procedure and leaves the object unchanged.
    return arguments(sharedConnection());
}

void EcgData::SaveECG()
{
    save(sharedConnection());
}

} // namespace cardio::results::ecg

using cardio::results::ArgumentFormat;
using cardio::results::ColumnRead;
using cardio::results::RecordArgument;
using cardio::results::RecordDeclaration;

const RecordDeclaration& clsECG::declarationOf()
{
    static const RecordDeclaration d = [] {
        // Asks for the interpretation in the Backticks format, where the other users of common()
        // keep AsHeld. The two columns added below have no argument, so the save stays at the
        // seventeen shared ones.
        RecordDeclaration e = cardio::results::ecg::common(QStringLiteral("Cardio..sp_HrtExamECG"), ArgumentFormat::Backticks);
        e.columns << cardio::results::RecordColumn{QStringLiteral("DateTime"), ColumnRead::HeldOnly}
                  << cardio::results::RecordColumn{QStringLiteral("TimeDone"), ColumnRead::HeldOnly};
        return e;
    }();
    return d;
}
clsECG& clsECG::instance()
{
    // Made on the first call and kept until the program ends. All callers get this same object, so
    // a record loaded through one reference is seen through the others.
    static clsECG shared;
    return shared;
}

const RecordDeclaration& clsECGVer2::declarationOf()
{
    // Uses the shared declaration as it stands. The procedure name carries no database prefix
    // here, so finding it depends on the connection's current database, unlike the table name.
    static const RecordDeclaration d = cardio::results::ecg::common(QStringLiteral("sp_HrtExamECG"));
    return d;
}
clsECGVer2& clsECGVer2::instance()
{
    static clsECGVer2 shared;
    return shared;
}

const RecordDeclaration& clsECGVer1::declarationOf()
{
    static const RecordDeclaration d = [] {
        RecordDeclaration e = cardio::results::ecg::common(QStringLiteral("sp_HrtExamECG"));
        // The further results are appended to both lists with the same bounds, which keeps reading
        // and saving matched. They follow the shared arguments, so the first of them is argument
        // 18.
        e.columns << cardio::results::cellColumns(QStringLiteral("Result"), 10, 11);
        e.arguments << cardio::results::cells(QStringLiteral("Result"), 10, 11);
        return e;
    }();
    return d;
}
clsECGVer1& clsECGVer1::instance()
{
    static clsECGVer1 shared;
    return shared;
}

const RecordDeclaration& clsECGLead::declarationOf()
{
    static const RecordDeclaration d = [] {
        RecordDeclaration e = cardio::results::ecg::common(QStringLiteral("sp_HrtExamECG"));
        // Each name becomes a column and an argument together: Drugs is argument 18,
        // ClinicalImpression 19 and BP 20. DatePerformed follows as 21, outside the loop because
        // it is read as a moment and sent in the date format.
        for (const char* column : {"Drugs", "ClinicalImpression", "BP"}) {
            e.columns << cardio::results::RecordColumn{QString::fromLatin1(column)};
            e.arguments << RecordArgument::value(QString::fromLatin1(column));
        }
        e.columns << cardio::results::RecordColumn{QStringLiteral("DatePerformed"), ColumnRead::Moment};
        e.arguments << RecordArgument::value(QStringLiteral("DatePerformed"), ArgumentFormat::Date);
        return e;
    }();
    return d;
}
clsECGLead& clsECGLead::instance()
{
    static clsECGLead shared;
    return shared;
}

const RecordDeclaration& clsECGQestan::declarationOf()
{
    static const RecordDeclaration d = [] {
        RecordDeclaration e;
        e.table = QStringLiteral("Cardio..tbHrt_ExamECG_QESTAN");
        e.procedure = QStringLiteral("Cardio..sp_HrtExam_ECGQESTAN");
        e.arguments << RecordArgument::key();
        // The order of the names is the order of the arguments after the key, so FileNum is 2 and
        // Interpretations, the sixteenth name, is 17.
        for (const char* column : {"FileNum", "TapeNum", "ResultDate", "RateAtrial", "PR", "QRS", "Axis", "Ventricular", "QTA",
                                   "ATSec", "PWave", "QRSComplex", "STSegment", "Twave", "Others", "Interpretations"}) {
            const QString name = QString::fromLatin1(column);
            // ResultDate keeps its place as argument 4 but goes through resultDate() instead of a
            // plain value, and is read as a moment where the others are text.
            const bool date = name == QLatin1String("ResultDate");
            e.columns << cardio::results::RecordColumn{name, date ? ColumnRead::Moment : ColumnRead::Text};
            e.arguments << (date ? RecordArgument::resultDate() : RecordArgument::value(name));
        }
        return e;
    }();
    return d;
}
clsECGQestan& clsECGQestan::instance()
{
    static clsECGQestan shared;
    return shared;
}
