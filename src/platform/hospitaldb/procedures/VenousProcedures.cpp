// The venous grid results and the captions of the lower-limb venous grid.
#include "platform/database/Connection.h"
#include "platform/database/NumberedColumns.h"
#include "platform/hospitaldb/procedures/Procedures.h"

using cardio::db::numbered;

namespace cardio::hospitaldb {

namespace {

QString raw(const QVariantList& args, int position)
{
    return position < args.size() && !args[position].isNull() ? args[position].toString() : QString();
}

// The argument lists of one exam procedure, by their length: the columns that the arguments
// after the mode fill, the request number first.
using ArgumentLists = QHash<int, QStringList>;

// Inserts or rewrites the request's row from the arguments after the mode (from the first
// when the procedure takes none); a list of a length the procedure does not take is refused
// before anything is written. A table that holds several lists' shapes records in Layout the
// length of the list that wrote the row, which tells its report the row's shape.
void writeExamRow(db::Connection& c, const QString& procedure, const QString& table, const ArgumentLists& lists,
                  const QVariantList& args, int first = 1)
{
    const auto columns = lists.constFind(int(args.size()));
    if (columns == lists.constEnd()) {
        QStringList counts;
        for (int count : lists.keys())
            counts << QString::number(count);
        counts.sort();
        throw db::DatabaseError(QStringLiteral("%1 takes %2 arguments, not %3").arg(procedure, counts.join(QStringLiteral(" or ")))
                                    .arg(args.size()));
    }
    QVariantList values;
    for (int i = 0; i < columns->size(); ++i) {
        const QString value = raw(args, i + first);
        const bool date = columns->at(i) == QLatin1String("ResultDate") || columns->at(i) == QLatin1String("DatePerformed");
        values << (date ? (value.isEmpty() ? QVariant() : db::canonicalDateTime(value)) : QVariant(value));
    }
    values[0] = values.first().toString().trimmed();
    if (lists.size() == 1) {
        writeKeyedRow(c, table, *columns, values);
        return;
    }
    values << int(args.size());
    writeKeyedRow(c, table, *columns + QStringList{QStringLiteral("Layout")}, values);
}

QStringList request() { return {QStringLiteral("RequestNum")}; }
QStringList names(std::initializer_list<const char*> list)
{
    QStringList out;
    for (const char* name : list)
        out << QString::fromLatin1(name);
    return out;
}

const QStringList& scanColumns()
{
    static const QStringList columns = names({"Serialnum", "Height", "Weight", "BP", "Clinical"});
    return columns;
}

db::RecordSet venousLower(db::Connection& c, const QVariantList& args)
{
    static const ArgumentLists lists{
        {164, request() + numbered(QStringLiteral("Cell"), 1, 144)
                  + names({"ResultDate", "FileNum", "Reason", "Result", "Comments", "Technologist", "INTER1", "INTER2"})
                  + numbered(QStringLiteral("Inter"), 3, 12)}};
    writeExamRow(c, QStringLiteral("sp_HrtVenousLower"), QStringLiteral("Cardio..tbHrt_VenousLower"), lists, args);
    return {};
}

db::RecordSet venousCompression(db::Connection& c, const QVariantList& args)
{
    static const ArgumentLists lists{
        {24, request() + numbered(QStringLiteral("Cell"), 1, 16)
                 + names({"FileNum", "ResultDate", "Reason", "Findings", "Interpretation", "Technologist"})}};
    writeExamRow(c, QStringLiteral("sp_HrtVenousCompression"), QStringLiteral("Cardio..tbHrt_VenousCompression"), lists, args);
    return {};
}

// Two sites' lists: the duplex form's 146 (study number, remarks, conclusion) and the scan
// form's 151 (measurements, conclusion, date performed, technologist).
db::RecordSet examVenousLower(db::Connection& c, const QVariantList& args)
{
    static const QStringList cells = request() + numbered(QStringLiteral("Cell"), 1, 140) + QStringList{QStringLiteral("ResultDate")};
    static const ArgumentLists lists{{146, cells + names({"StudyNum", "Remarks", "Conclusion"})},
                                     {151, cells + scanColumns() + names({"Conclusion", "DatePerformed", "Technician"})}};
    writeExamRow(c, QStringLiteral("spHrtExamVenousLower"), QStringLiteral("Cardio..tbHrt_VenousDuplexLower"), lists, args);
    return {};
}

// Two sites' lists: the duplex form's 104 (98 cells) and the scan form's 47 (36 cells).
db::RecordSet examVenousUpper(db::Connection& c, const QVariantList& args)
{
    static const ArgumentLists lists{
        {104, request() + numbered(QStringLiteral("Cell"), 1, 98) + names({"ResultDate", "StudyNum", "Remarks", "Conclusion"})},
        {47, request() + numbered(QStringLiteral("Cell"), 1, 36) + names({"ResultDate"}) + scanColumns()
                 + names({"Conclusion", "DatePerformed", "Technician"})}};
    writeExamRow(c, QStringLiteral("spHrtExamVenousUpper"), QStringLiteral("Cardio..tbHrt_VenousDuplexUpper"), lists, args);
    return {};
}

db::RecordSet examVenousThrombosis(db::Connection& c, const QVariantList& args)
{
    static const ArgumentLists lists{{52, request() + numbered(QStringLiteral("Cell"), 1, 40) + names({"ResultDate"}) + scanColumns()
                                              + names({"Remarks", "Conclusion", "DatePerformed", "Technician"})}};
    writeExamRow(c, QStringLiteral("spHrtExamVenousThrombosis"), QStringLiteral("Cardio..tbHrt_VenousThrombosis"), lists, args);
    return {};
}

// Two records, no mode: the version-2 record's 167 values and the first version's 65.
db::RecordSet examVenousLowerRecord(db::Connection& c, const QVariantList& args)
{
    QStringList veins;
    for (const char* vein : {"DEIV", "CF", "SFJ", "GSV", "SF", "DF", "Pop", "SPJ", "TPT", "LSV", "Per", "PT", "AT"})
        veins << numbered(QString::fromLatin1(vein), 1, 12);
    QStringList vessels;
    for (const char* vein : {"ComFemoral", "SuperFemoral", "Pop", "Posterior", "Greater", "Lesser"})
        vessels << numbered(QString::fromLatin1(vein), 1, 10);
    static const ArgumentLists lists{
        {167, request() + names({"ResultDate", "FileNum", "TapeNum", "Reason", "Result", "Con"}) + veins
                  + names({"Height", "Weight", "Technologist", "Venous"})},
        {65, request() + names({"FileNum", "History"}) + vessels + names({"Interpretation", "Remarks"})}};
    writeExamRow(c, QStringLiteral("sp_HrtExamVenousLower"), QStringLiteral("Cardio..tbHrt_ExamVenousLower"), lists, args, 0);
    return {};
}

db::RecordSet examCardiography(db::Connection& c, const QVariantList& args)
{
    static const ArgumentLists lists{
        {50, request() + numbered(QStringLiteral("Cell"), 1, 44) + names({"ResultDate", "StudyNum", "Remarks", "Conclusion"})}};
    writeExamRow(c, QStringLiteral("spHrtExamCardiography"), QStringLiteral("Cardio..tbHrt_Cardiography"), lists, args);
    return {};
}

// No mode, two records: the request number, result date, file and tape numbers, history, the 72
// grid values, interpretation, remarks, doctor, reader and the check list (82); or the first
// version's file number, history, ten values of each of six veins, interpretation, remarks (65).
db::RecordSet examVenousUpperRecord(db::Connection& c, const QVariantList& args)
{
    QStringList veins;
    for (const char* vein : {"Interior", "Subclavian", "Axillary", "Brachial", "Cephalic", "Basilic"})
        veins << numbered(QString::fromLatin1(vein), 1, 10);
    static const ArgumentLists lists{{82, request() + names({"ResultDate", "FileNum", "TapeNum", "History"})
                                              + numbered(QStringLiteral("Cell"), 1, 72)
                                              + names({"Interpretation", "Remarks", "Doctor", "Reader", "Arterial"})},
                                     {65, request() + names({"FileNum", "History"}) + veins + names({"Interpretation", "Remarks"})}};
    writeExamRow(c, QStringLiteral("sp_HrtExamVenousUpper"), QStringLiteral("Cardio..tbHrt_ExamVenousUpper"), lists, args, 0);
    return {};
}

// The site's upper-limb record, no mode: the request number, result date, file and tape
// numbers, history, the 96 grid values, interpretation, remarks, doctor, reader and a last
// value that is always empty and not kept (106).
db::RecordSet examVenousUpperSite(db::Connection& c, const QVariantList& args)
{
    if (args.size() != 106)
        throw db::DatabaseError(QStringLiteral("sp_HrtExamVenousUpper_VOKT takes 106 arguments, not %1").arg(args.size()));
    static const ArgumentLists lists{{105, request() + names({"ResultDate", "FileNum", "TapeNum", "History"})
                                               + numbered(QStringLiteral("Cell"), 1, 96)
                                               + names({"Interpretation", "Remarks", "Doctor", "Reader"})}};
    writeExamRow(c, QStringLiteral("sp_HrtExamVenousUpper_VOKT"), QStringLiteral("Cardio..tbHrt_ExamVenousUpper_VOKT"), lists,
                 args.mid(0, 105), 0);
    return {};
}

// No mode, two records: the result form's request number, file and tape numbers, result date,
// physician, reason, the 66 grid entries, comments, conclusion and check list (75); or the
// evaluation record's findings at fourteen sites, Doppler grades, pressures and texts (97).
db::RecordSet examArterialUpper(db::Connection& c, const QVariantList& args)
{
    QStringList findings;
    for (const char* family : {"BMode", "Color", "PSV", "EDV", "Wave"})
        findings << numbered(QString::fromLatin1(family), 1, 14);
    static const ArgumentLists lists{
        {75, request() + names({"FileNum", "TapeNum", "ResultDate", "ReferringPhysician", "ReasonForExam"})
                 + numbered(QStringLiteral("Cell"), 1, 66) + names({"Comments", "Conclusion", "Arterial"})},
        {97, request() + names({"FileNum"}) + findings + numbered(QStringLiteral("DoplerR"), 1, 6) + numbered(QStringLiteral("DoplerL"), 1, 6)
                 + numbered(QStringLiteral("Segment"), 1, 6)
                 + names({"Remarks", "Interpretation", "ResultDate", "ReasonForReferral", "History", "PhysicalExam", "Interpretation2"})}};
    writeExamRow(c, QStringLiteral("sp_HrtExamArterialUpper"), QStringLiteral("Cardio..tbHrt_ExamArterialUpper"), lists, args, 0);
    return {};
}

// (mode, request number, each leg's 105 cells, result date, remarks, file and tape numbers,
// reason, interpretation, requesting physician, medical history).
db::RecordSet venousDuplex(db::Connection& c, const QVariantList& args)
{
    static const ArgumentLists lists{
        {220, request() + numbered(QStringLiteral("RightCell"), 1, 105) + numbered(QStringLiteral("LeftCell"), 1, 105)
                  + names({"ResultDate", "Remarks", "FileNum", "TapeNum", "ReasonForExam", "Interpretation", "RequestDocID", "MedHistory"})}};
    writeExamRow(c, QStringLiteral("sp_HrtVenousDuplex"), QStringLiteral("Cardio..tbHrt_ExamVenousDuplex"), lists, args);
    return {};
}

// (mode, request number, reason, each leg's 55 cells, remarks, file and tape numbers, user,
// reader, result date, interpretation, requesting physician, medical history).
db::RecordSet arterialDuplex(db::Connection& c, const QVariantList& args)
{
    static const ArgumentLists lists{
        {122, request() + names({"ReasonForExam"}) + numbered(QStringLiteral("RightCell"), 1, 55) + numbered(QStringLiteral("LeftCell"), 1, 55)
                  + names({"Remarks", "FileNum", "TapeNum", "UserID", "ReaderID", "ResultDate", "Interpretation", "RequestDocID", "MedHistory"})}};
    writeExamRow(c, QStringLiteral("sp_HrtArterialDuplex"), QStringLiteral("Cardio..tbHrt_ExamArterialDuplex"), lists, args);
    return {};
}

// (mode, twelve segment names, six flow characteristics): the one row of the label table,
// rewritten, or inserted when the table is empty.
db::RecordSet venousLowerNormal(db::Connection& c, const QVariantList& args)
{
    if (args.size() != 19)
        throw db::DatabaseError(QStringLiteral("sp_HrtVenousLower_Normal takes 19 arguments, not %1").arg(args.size()));
    static const QStringList columns = numbered(QStringLiteral("DopplerSignal"), 1, 12) + numbered(QStringLiteral("Char"), 1, 6);
    QVariantList values;
    for (int i = 1; i < 19; ++i)
        values << raw(args, i);
    QStringList assignments;
    for (const QString& column : columns)
        assignments << column + QStringLiteral(" = ?");
    if (c.execute(QStringLiteral("UPDATE Cardio..tbHrt_VenousLower_Normal SET %1").arg(assignments.join(QStringLiteral(", "))), values) == 0)
        c.execute(QStringLiteral("INSERT INTO Cardio..tbHrt_VenousLower_Normal (%1) VALUES (%2)")
                      .arg(columns.join(QStringLiteral(", ")), QStringList(columns.size(), QStringLiteral("?")).join(QStringLiteral(", "))),
                  values);
    return {};
}

} // namespace

void registerVenousProcedures(db::ProcedureRegistry& registry)
{
    registry.add(QStringLiteral("Cardio..sp_HrtVenousLower"), venousLower);
    registry.add(QStringLiteral("Cardio..sp_HrtVenousLower_Normal"), venousLowerNormal);
    registry.add(QStringLiteral("Cardio..sp_HrtVenousCompression"), venousCompression);
    registry.add(QStringLiteral("Cardio..sp_HrtExamVenousLower"), examVenousLowerRecord);
    registry.add(QStringLiteral("Cardio..sp_HrtExamVenousUpper"), examVenousUpperRecord);
    registry.add(QStringLiteral("Cardio..sp_HrtExamVenousUpper_VOKT"), examVenousUpperSite);
    registry.add(QStringLiteral("Cardio..sp_HrtExamArterialUpper"), examArterialUpper);
    registry.add(QStringLiteral("Cardio..sp_HrtVenousDuplex"), venousDuplex);
    registry.add(QStringLiteral("Cardio..sp_HrtArterialDuplex"), arterialDuplex);
    registry.add(QStringLiteral("Cardio..spHrtExamCardiography"), examCardiography);
    registry.add(QStringLiteral("Cardio..spHrtExamVenousLower"), examVenousLower);
    registry.add(QStringLiteral("Cardio..spHrtExamVenousUpper"), examVenousUpper);
    registry.add(QStringLiteral("Cardio..spHrtExamVenousThrombosis"), examVenousThrombosis);
}

} // namespace cardio::hospitaldb
