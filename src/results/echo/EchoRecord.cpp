/*
 * Describes the version-2 echo row once for each argument list: the columns read back are the same
 * for all, while the values sent to the procedure vary. The column names come from list builders
 * whose order counts here and on the pages. A caller picks a list, by site and doctor code or by
 * naming it, and gets a declaration that is built once and shared.
 */
#include "results/echo/EchoRecord.h"

namespace cardio::results::echo {

namespace {

using A = RecordArgument;

QList<RecordArgument> values(const QStringList& columns)
{
    QList<RecordArgument> arguments;
    for (const QString& column : columns)
        arguments << A::value(column);
    return arguments;
}

QStringList names(std::initializer_list<const char*> list)
{
    QStringList out;
    for (const char* name : list)
        out << QString::fromLatin1(name);
    return out;
}

// Carried from the row to the next save: this form shows none of them.
QStringList stressColumns()
{
    return names({"ColorDoppler", "Baseline", "BaselineBP", "CR", "DobuTest", "DobuElec", "Dobustress", "Conclusion", "Protocol",
                  "Duration", "WorkLoad", "BPResponse", "HRResponse", "Reason", "PeakBP", "PeakHR", "ExerElec", "ExerStress"});
}

RecordDeclaration declare(EchoList list)
{
    RecordDeclaration d;
    d.table = QStringLiteral("Cardio..tbhrt_examecho");
    d.procedure = QStringLiteral("Cardio..sp_HrtExamEcho");
    const QStringList header = names({"cfileno", "Height", "Weight", "tapeno", "BSA", "BP", "Previous", "Doctor", "DoctorID", "Reader",
                                      "ReaderID", "Interpretation", "Technologist", "Con", "Dx"});
    d.columns << RecordColumn{QStringLiteral("RequestNum")} << RecordColumn{QStringLiteral("ResultDate"), ColumnRead::Moment};
    for (const QString& column : header + resultNames(1, 81) + dopplerNames() + stressColumns())
        d.columns << RecordColumn{column};
    // These are not read from the row, so the form has to supply them before each save.
    for (const char* column : {"PatientName", "ExamName", "Technician"})
        d.columns << RecordColumn{QString::fromLatin1(column), ColumnRead::HeldOnly};

    const bool xvrd = list == EchoList::Xvrd || list == EchoList::XvrdQ41;
    const QStringList doppler = dopplerNames();
    // The steps below extend and cut this list by position, so its order matters. The Doppler
    // names are split at 62: the 40 valve values and 22 further ones go in here, and Value22 to
    // Value26 follow after results 39 to 41.
    d.arguments << A::key() << A::resultDate() << A::value(QStringLiteral("cfileno"))
                << A::value(QStringLiteral("Height"), xvrd ? ArgumentFormat::Backticks : ArgumentFormat::AsHeld)
                << values(names({"Weight", "tapeno", "BSA", "BP", "Previous"})) << values(resultNames(1, 38))
                << values(doppler.mid(0, 62))
                << values(names({"PatientName", "Doctor", "DoctorID", "Reader", "ReaderID"}))
                << A::value(QStringLiteral("Interpretation"), ArgumentFormat::Backticks)
                << values(names({"ExamName", "Technician"})) << values(stressColumns())
                << values(names({"Technologist", "Con", "Dx"})) << values(resultNames(39, 41)) << values(doppler.mid(62))
                << values(resultNames(42, 46));
    if (xvrd)
        d.arguments << values(resultNames(47, list == EchoList::XvrdQ41 ? 81 : 78));
    // Keeps the arguments up to Con, the 137th, and drops Dx, results 39 to 46 and Value22 to
    // Value26. An argument inserted earlier would push Con out unless the count is raised with it.
    if (list == EchoList::Dobutamine)
        d.arguments = d.arguments.mid(0, 137);
    return d;
}

} // namespace

// Both ends are included: 39 to 41 gives Result39, Result40 and Result41. A start above the end
// gives an empty list.
QStringList resultNames(int from, int to)
{
    QStringList out;
    for (int i = from; i <= to; ++i)
        out << QStringLiteral("Result%1").arg(i);
    return out;
}

// dopplerPage takes the first 40 names by index and declare splits the list after 62, so a name
// added in the middle shifts both.
QStringList dopplerNames()
{
    QStringList out;
    for (const char* valve : {"Mitral", "Tricuspid", "Aortic", "Pulmonic"})
        for (int i = 1; i <= 10; ++i)
            out << QStringLiteral("%1%2").arg(QLatin1String(valve)).arg(i);
    out << names({"MEDT", "IVRT", "MAD", "Medial1", "Medial2", "Medial3", "Medial4", "Medial5", "Lateral1", "Lateral2", "Lateral3",
                  "Lateral4", "Lateral5", "PVs", "PVd", "PVa", "PVad", "CMM", "EVP", "RVAT", "MPAP", "PASP", "Value22", "Value23",
                  "Value24", "Value25", "Value26"});
    return out;
}

const RecordDeclaration& echoRecord(EchoList list)
{
    static const RecordDeclaration site = declare(EchoList::Site);
    static const RecordDeclaration xvrd = declare(EchoList::Xvrd);
    static const RecordDeclaration q41 = declare(EchoList::XvrdQ41);
    static const RecordDeclaration dobutamine = declare(EchoList::Dobutamine);
    switch (list) {
    case EchoList::Site: return site;
    case EchoList::Xvrd: return xvrd;
    case EchoList::XvrdQ41: return q41;
    case EchoList::Dobutamine: return dobutamine;
    }
    // Reached only with a value outside the enumeration.
    return site;
}

// Does not return Dobutamine; a caller that needs that list names it. The doctor code counts only
// at XVRD, where an empty code gives Xvrd.
EchoList echoList(const QString& site, const QString& doctorCode)
{
    if (site != QLatin1String("XVRD"))
        return EchoList::Site;
    return doctorCode == QLatin1String("Q41") ? EchoList::XvrdQ41 : EchoList::Xvrd;
}

} // namespace cardio::results::echo
