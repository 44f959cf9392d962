// The layout rows of the flex-grid 2-D echo forms.
#include "platform/database/Connection.h"
#include "platform/database/NumberedColumns.h"
#include "platform/hospitaldb/procedures/Procedures.h"

#include <QHash>

using cardio::db::numbered;

namespace cardio::hospitaldb {

namespace {

// Inserts the request's row of the table or replaces its values.
void insertOrReplace(db::Connection& c, const QString& table, const QStringList& columns, QVariantList values)
{
    const QVariant request = values.first();
    QStringList assignments;
    for (qsizetype i = 1; i < columns.size(); ++i)
        assignments << columns[i] + QStringLiteral(" = ?");
    QVariantList update = values.mid(1);
    update << request;
    if (c.execute(QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?").arg(table, assignments.join(QStringLiteral(", ")), columns.first()), update)
        == 0)
        c.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                      .arg(table, columns.join(QStringLiteral(", ")), QStringList(columns.size(), QStringLiteral("?")).join(QStringLiteral(", "))),
                  values);
}

// The texts of arguments from..to (1-based), the request number trimmed; a date column's
// text as the stored date.
QVariantList texts(const QVariantList& args, int from, int to, const QStringList& columns)
{
    QVariantList values;
    for (int i = from; i <= to; ++i) {
        const QString value = i - 1 < args.size() && !args[i - 1].isNull() ? args[i - 1].toString() : QString();
        const QString& column = columns[values.size()];
        if (column == QLatin1String("ResultDate") || column == QLatin1String("DatePerformed"))
            values << (value.isEmpty() ? QVariant() : db::canonicalDateTime(value));
        else
            values << (column.compare(QLatin1String("RequestNum"), Qt::CaseInsensitive) == 0 ? value.trimmed() : value);
    }
    return values;
}

// The layout row of layouts 7, 8 and 9: the request, the measurements, the Doppler grid's rows 1
// to 4 and the named values, from the procedure's first 59 arguments.
const QStringList& layoutColumns()
{
    static const QStringList columns = QStringList{QStringLiteral("RequestNum")} + numbered(QStringLiteral("Measurement"), 1, 22)
                                       + numbered(QStringLiteral("Cell"), 1, 28)
                                       + QStringList{QStringLiteral("Doppler29"), QStringLiteral("Doppler30"), QStringLiteral("Doppler"),
                                                     QStringLiteral("ResultDate"), QStringLiteral("Height"), QStringLiteral("Weight"),
                                                     QStringLiteral("Medical"), QStringLiteral("Conclusion")};
    return columns;
}

// A layout row whose procedure takes exactly its columns in order, the request first.
void writeLayout(db::Connection& c, const QVariantList& args, int version, const QStringList& columns, int tableVersion = 0)
{
    if (args.size() != columns.size())
        throw db::DatabaseError(
            QStringLiteral("spHrt_2DEchoVer%1 takes %2 arguments, not %3").arg(version).arg(columns.size()).arg(args.size()));
    insertOrReplace(c, QStringLiteral("Cardio..tbHrt_2DEchoVer%1").arg(tableVersion ? tableVersion : version), columns,
                    texts(args, 1, int(columns.size()), columns));
}

QStringList requestAnd(const QStringList& columns) { return QStringList{QStringLiteral("RequestNum")} + columns; }

// Layout 1 (105 arguments): the 93 cells of its three grids, then the named values.
db::RecordSet echoVer1(db::Connection& c, const QVariantList& args)
{
    static const QStringList columns = requestAnd(numbered(QStringLiteral("Cell"), 1, 93)
                                                  + QStringList{"ResultDate", "EchoNum", "DVDNum", "Height", "Weight", "BP", "HR", "BSA",
                                                                "Conclusion", "DatePerformed", "Technician"});
    writeLayout(c, args, 1, columns);
    return {};
}

// Layouts 2 (56 arguments) and 3 (59) keep one row: layout 2 leaves the function rows 12 to
// 14 (Cell26 to Cell28) as they are.
const QStringList kLayout23Named{"ResultDate", "StudyNum", "DVDNum", "Height", "Weight", "PreviousStudy", "Clinical", "Conclusion",
                                 "DatePerformed", "Technician"};

db::RecordSet echoVer2(db::Connection& c, const QVariantList& args)
{
    static const QStringList columns =
        requestAnd(numbered(QStringLiteral("Cell"), 1, 25) + numbered(QStringLiteral("Cell"), 29, 48) + kLayout23Named);
    writeLayout(c, args, 2, columns);
    return {};
}

db::RecordSet echoVer3(db::Connection& c, const QVariantList& args)
{
    static const QStringList columns = requestAnd(numbered(QStringLiteral("Cell"), 1, 48) + kLayout23Named);
    writeLayout(c, args, 3, columns, 2);
    return {};
}

// Layout 4 (98 arguments): the quantitative and the Doppler grid's 92 values, then the named values.
db::RecordSet echoVer4(db::Connection& c, const QVariantList& args)
{
    static const QStringList columns = requestAnd(numbered(QStringLiteral("Cell"), 1, 92)
                                                  + QStringList{"ResultDate", "StudyNum", "ZEYNum", "Conclusion", "Clinical"});
    writeLayout(c, args, 4, columns);
    return {};
}

// Layout 5 (34 arguments): 28 measurements, then the named values.
db::RecordSet echoVer5(db::Connection& c, const QVariantList& args)
{
    static const QStringList columns = requestAnd(numbered(QStringLiteral("Measurement"), 1, 28)
                                                  + QStringList{"ResultDate", "StudyNum", "ZEYNum", "Conclusion", "Reason"});
    writeLayout(c, args, 5, columns);
    return {};
}

// Layout 6 (102 arguments): 40 measurements, 32 Doppler cells, the named values, 20 free texts.
db::RecordSet echoVer6(db::Connection& c, const QVariantList& args)
{
    static const QStringList columns = requestAnd(
        numbered(QStringLiteral("Measurement"), 1, 40) + numbered(QStringLiteral("Cell"), 1, 32)
        + QStringList{"ResultDate", "StudyNum", "Rhythm", "Height", "Weight", "HR", "BSA", "Conclusion", "Clinical"}
        + numbered(QStringLiteral("Add"), 1, 20));
    writeLayout(c, args, 6, columns);
    return {};
}

// Layout 7 (59 arguments): the layout row that layouts 8 and 9 share.
db::RecordSet echoVer7(db::Connection& c, const QVariantList& args)
{
    writeLayout(c, args, 7, layoutColumns());
    return {};
}

// Arguments 1 to 59 into the layout row, the others into the request's row of the normal
// values' table, in its column order from position 13 on.
db::RecordSet writeDopplerLayout(db::Connection& c, const QVariantList& args, int version, const QString& normalsTable,
                                 const QString& normalsKey, const QStringList& normals)
{
    const int count = 59 + int(normals.size());
    if (args.size() != count)
        throw db::DatabaseError(QStringLiteral("spHrt_2DEchoVer%1 takes %2 arguments, not %3").arg(version).arg(count).arg(args.size()));
    const QVariantList row = texts(args, 1, 59, layoutColumns());
    insertOrReplace(c, QStringLiteral("Cardio..tbHrt_2DEchoVer%1").arg(version), layoutColumns(), row);
    insertOrReplace(c, normalsTable, QStringList{normalsKey} + normals, QVariantList{row.first()} + texts(args, 60, count, normals));
    return {};
}

// Layout 8 (120 arguments): the normal values and the grid's rows 5 to 9 as Result1 to Result61
// of the numbered results.
db::RecordSet echoVer8(db::Connection& c, const QVariantList& args)
{
    static const QStringList normals = numbered(QStringLiteral("Result"), 1, 61);
    return writeDopplerLayout(c, args, 8, QStringLiteral("Cardio..tbhrtResults"), QStringLiteral("Requestnum"), normals);
}

// Layout 9 (122 arguments): the normal values, TAPSE and the grid's rows 5 to 9 into tbhrtResults2.
db::RecordSet echoVer9(db::Connection& c, const QVariantList& args)
{
    static const QStringList normals = numbered(QStringLiteral("Normal"), 1, 26) + numbered(QStringLiteral("Cell"), 29, 56)
                                       + QStringList{QStringLiteral("Normal27"), QStringLiteral("Normal28")}
                                       + numbered(QStringLiteral("Cell"), 57, 63);
    return writeDopplerLayout(c, args, 9, QStringLiteral("Cardio..tbhrtResults2"), QStringLiteral("RequestNum"), normals);
}

QList<int> range(int from, int to)
{
    QList<int> positions;
    for (int i = from; i <= to; ++i)
        positions << i;
    return positions;
}

// Stores argument positions[i] (1-based) as columns[i] of the request's row of the table.
db::RecordSet storeArguments(db::Connection& c, const QString& procedure, const QString& table, const QVariantList& args, int count,
                             const QStringList& columns, const QList<int>& positions)
{
    if (args.size() != count)
        throw db::DatabaseError(QStringLiteral("%1 takes %2 arguments, not %3").arg(procedure).arg(count).arg(args.size()));
    QVariantList picked;
    for (int position : positions)
        picked << args[position - 1];
    insertOrReplace(c, table, columns, texts(picked, 1, int(picked.size()), columns));
    return {};
}

// Records in the request's row the length of the argument list that wrote it: its layout.
void markLayout(db::Connection& c, const QString& table, const QVariant& request, qsizetype layout)
{
    c.execute(QStringLiteral("UPDATE %1 SET Layout = ? WHERE RequestNum = ?").arg(table), {int(layout), request.toString().trimmed()});
}

const QStringList kPediaHeader{"ResultDate", "Height", "Weight", "HR", "BP", "CaseNum", "CassetteNum"};
const QStringList kAdultHeader{"ResultDate", "Height", "Weight", "BP", "CaseNum", "CassetteNum", "Diagnosis", "Remarks"};

// The combined echo form's pediatric row (54 arguments): mode, request, Pedia1-43, the header
// values, the page and the echo type; the mode and the page are not stored.
db::RecordSet echoPedia(db::Connection& c, const QVariantList& args)
{
    static const QStringList columns =
        requestAnd(numbered(QStringLiteral("Pedia"), 1, 43) + kPediaHeader + QStringList{QStringLiteral("echotype")});
    return storeArguments(c, QStringLiteral("sp_HrtExamEcho_Pedia"), QStringLiteral("Cardio..tbHrt_ExamEcho_Pedia"), args, 54, columns,
                          range(2, 52) + QList<int>{54});
}

// The adult row (66 arguments): mode, request, Adult1-52, the header values and texts, the
// page, "Adult", the technician and LVOT.
db::RecordSet echoAdultCombined(db::Connection& c, const QVariantList& args)
{
    static const QStringList columns =
        requestAnd(numbered(QStringLiteral("Adult"), 1, 52) + kAdultHeader + QStringList{QStringLiteral("Technician"), QStringLiteral("LVOT")});
    return storeArguments(c, QStringLiteral("sp_HrtExamEcho_AdultNew"), QStringLiteral("Cardio..tbHrt_ExamEcho_Adult"), args, 66, columns,
                          range(2, 62) + QList<int>{65, 66});
}

// The site forms' adult values after the request: n boxes, the header values, the
// interpretation (Diagnosis); the report row also keeps which list wrote it.
const QStringList kSiteAdultHeader{"ResultDate", "Height", "Weight", "BP", "CaseNum", "CassetteNum", "Diagnosis"};

QStringList siteAdultColumns(int boxes) { return requestAnd(numbered(QStringLiteral("Adult"), 1, boxes) + kSiteAdultHeader); }

// The site combined form's adult row (71 arguments, 72 where the site keeps a 59th box): mode,
// request, the n boxes, the header values and interpretation, the page, "Adult", the
// technologist and the date performed.
db::RecordSet echoAdultSite(db::Connection& c, const QVariantList& args)
{
    const int boxes = int(args.size()) - 13;
    const QStringList columns = siteAdultColumns(boxes) + QStringList{QStringLiteral("Technician"), QStringLiteral("DatePerformed")};
    return storeArguments(c, QStringLiteral("sp_HrtExamEcho_AdultNew"), QStringLiteral("Cardio..tbHrt_ExamEcho_Adult"), args,
                          int(args.size()), columns, range(2, boxes + 9) + QList<int>{boxes + 12, boxes + 13});
}

// One name for two forms' adult rows, told apart by the length of the list.
db::RecordSet echoAdult(db::Connection& c, const QVariantList& args)
{
    if (args.size() == 71 || args.size() == 72)
        return echoAdultSite(c, args);
    return echoAdultCombined(c, args);
}

// The single-page form's adult row (57 arguments): mode, request, 48 boxes, the header values
// and the interpretation.
db::RecordSet echoAdultPlain(db::Connection& c, const QVariantList& args)
{
    return storeArguments(c, QStringLiteral("sp_HrtExamEcho_KWN"), QStringLiteral("Cardio..tbHrt_ExamEcho_Adult"), args, 57,
                          siteAdultColumns(48), range(2, 57));
}

// The grid-entry echocardiogram's row (58 arguments): the request, measurements 1 to 49, then
// the impression, conclusion, clinical data, quality of study, M-mode and Doppler data, other
// remarks and the tape number; one row per request.
db::RecordSet echoKwn(db::Connection& c, const QVariantList& args)
{
    static const QStringList columns = requestAnd(numbered(QStringLiteral("Measure"), 1, 49)
                                                  + QStringList{"Impression", "Conclusion", "ClinicalInfo", "Quality", "ModeQ", "DopplerQ",
                                                                "Other", "tapeno"});
    return storeArguments(c, QStringLiteral("sp_HrtSaveEchoResust_KWN"), QStringLiteral("Cardio..tbHrt_ExamEcho_KWN"), args, 58, columns,
                          range(1, 58));
}

// (request, "", 0 after a save or 1 before a print): the combined form's additional
// information; nothing of the request's rows depends on it, so it only checks its list.
db::RecordSet echoAdditionalInfo(db::Connection&, const QVariantList& args)
{
    if (args.size() != 3)
        throw db::DatabaseError(QStringLiteral("sp_Hrt_UpdateAdditionalInfo_EchoAdult takes 3 arguments, not %1").arg(args.size()));
    return {};
}

// The report rows: the screen's values of a page as the print shows them, saved or not.
db::RecordSet echoPediaReport(db::Connection& c, const QVariantList& args)
{
    static const QStringList columns = requestAnd(numbered(QStringLiteral("Pedia"), 1, 43) + kPediaHeader);
    return storeArguments(c, QStringLiteral("sp_HrtExamEcho_Pedia_Rep"), QStringLiteral("Cardio..tbHrt_ExamEcho_Pedia_Rep"), args, 51,
                          columns, range(1, 51));
}

// The adult report row: 62 arguments from the combined form, n + 12 from the site form
// (request, n boxes, header values, interpretation, page, "Adult", technologist, date
// performed); the row records the list's length as its Layout, for the template's sections.
db::RecordSet echoAdultReport(db::Connection& c, const QVariantList& args)
{
    static const QStringList combined = requestAnd(numbered(QStringLiteral("Adult"), 1, 52) + kAdultHeader + QStringList{QStringLiteral("LVOT")});
    if (args.size() == 70 || args.size() == 71) {
        const int boxes = int(args.size()) - 12;
        storeArguments(c, QStringLiteral("sp_HrtExamEcho_Adult_RepNew"), QStringLiteral("Cardio..tbHrt_ExamEcho_Adult_Rep"), args,
                       int(args.size()), siteAdultColumns(boxes) + QStringList{QStringLiteral("Technician"), QStringLiteral("DatePerformed")},
                       range(1, boxes + 8) + QList<int>{boxes + 11, boxes + 12});
    } else {
        storeArguments(c, QStringLiteral("sp_HrtExamEcho_Adult_RepNew"), QStringLiteral("Cardio..tbHrt_ExamEcho_Adult_Rep"), args, 62,
                       combined, range(1, 62));
    }
    markLayout(c, QStringLiteral("Cardio..tbHrt_ExamEcho_Adult_Rep"), args.first(), args.size());
    return {};
}

// The 2-D echo report row (61 arguments), stored as passed: one row per request.
db::RecordSet echoReport(db::Connection& c, const QVariantList& args)
{
    static const QStringList columns =
        QStringList{"RequestNum", "ClinicalInfo", "LVIDed", "LVIDes", "LVvolEd", "LVvolEs", "Fs", "Ef", "Cardiac", "OutPut",
                    "AortaEd", "LaEs", "RVIDed", "IVSTed", "IVSTes", "PLWTed", "PLWTes", "Epss", "AoVMean", "AoVOrifice",
                    "MVMean", "MVOrifice", "Planimetry", "PHT", "RVSystolic", "PADiastolic", "HeartRate", "Studies",
                    "ColorDoppler", "Stress", "ModeEcho", "Contrast", "Trans", "Findings", "FileNum", "TapeNum", "ResultDate",
                    "Height", "Weight", "PatientType", "Ra"}
        + numbered(QStringLiteral("Doppler"), 1, 20);
    return storeArguments(c, QStringLiteral("sp_Hrt2DEcho"), QStringLiteral("Cardio..tbhrt2dEcho"), args, 61, columns, range(1, 61));
}

// The grid-based adult row (48 arguments): the request, 24 measurements at positions 1 to 24,
// the valve grid's rows 1 to 4 at 27 to 42, the result date, study number and conclusion, and
// the PAT row at 43 to 46.
db::RecordSet gridEchoAdult(db::Connection& c, const QVariantList& args)
{
    static const QStringList columns = requestAnd(numbered(QStringLiteral("Field"), 1, 24) + numbered(QStringLiteral("Field"), 27, 42)
                                                  + QStringList{"ResultDate", "StudyNo", "Conclusion"}
                                                  + numbered(QStringLiteral("Field"), 43, 46));
    return storeArguments(c, QStringLiteral("sp_Hrt2DEchoExam"), QStringLiteral("Cardio..tbHrt_2DEcho"), args, 48, columns, range(1, 48));
}

// The default grid form's row (79 arguments): the request, its 69 grid values at positions 1 to
// 69, then the named values.
db::RecordSet gridEchoDoppler(db::Connection& c, const QVariantList& args)
{
    static const QStringList columns = requestAnd(numbered(QStringLiteral("Field"), 1, 69)
                                                  + QStringList{"ResultDate", "CaseNo", "DiscNo", "BP", "Weight", "Height", "BSA",
                                                                "Conclusion", "Result40"});
    return storeArguments(c, QStringLiteral("sp_Hrt2DEchoExam"), QStringLiteral("Cardio..tbHrt_2DEcho"), args, 79, columns, range(1, 79));
}

// The site variant's row (72 arguments): the request, its 56 grid values at positions 1 to 56,
// then the named values.
db::RecordSet gridEchoSite(db::Connection& c, const QVariantList& args)
{
    static const QStringList columns =
        requestAnd(numbered(QStringLiteral("Field"), 1, 56)
                   + QStringList{"ResultDate", "Previous", "Clinical", "Weight", "Height", "Rhythm", "BP", "NSR", "tapeno", "BSA", "AF",
                                 "PAT", "TRJ", "Findings", "Interpretation"});
    return storeArguments(c, QStringLiteral("sp_Hrt2DEchoExam"), QStringLiteral("Cardio..tbHrt_2DEcho"), args, 72, columns, range(1, 72));
}

// The pediatric grid form's row (46 arguments): the request, its 41 grid values at positions 1 to
// 41, then the named values.
db::RecordSet gridEchoPedia(db::Connection& c, const QVariantList& args)
{
    static const QStringList columns =
        requestAnd(numbered(QStringLiteral("Field"), 1, 41) + QStringList{"ResultDate", "Weight", "PA", "Conclusion"});
    return storeArguments(c, QStringLiteral("sp_Hrt2DEchoExam"), QStringLiteral("Cardio..tbHrt_2DEchoPedia"), args, 46, columns,
                          range(1, 46));
}

// One name, one argument list per site's grid form: the list's length says which.
db::RecordSet gridEcho(db::Connection& c, const QVariantList& args)
{
    using Writer = db::RecordSet (*)(db::Connection&, const QVariantList&);
    static const QHash<qsizetype, std::pair<Writer, QString>> shapes{
        {48, {gridEchoAdult, QStringLiteral("Cardio..tbHrt_2DEcho")}},
        {79, {gridEchoDoppler, QStringLiteral("Cardio..tbHrt_2DEcho")}},
        {72, {gridEchoSite, QStringLiteral("Cardio..tbHrt_2DEcho")}},
        {46, {gridEchoPedia, QStringLiteral("Cardio..tbHrt_2DEchoPedia")}}};
    const auto shape = shapes.constFind(args.size());
    if (shape == shapes.cend())
        throw db::DatabaseError(QStringLiteral("sp_Hrt2DEchoExam takes no list of %1 arguments").arg(args.size()));
    shape->first(c, args);
    markLayout(c, shape->second, args.first(), args.size());
    return {};
}

// The pediatric grid row of the site VUQ (72 arguments): the request, 22 measurements at
// positions 1 to 22, their normal values at 23 to 44, the Doppler grid at 47 to 70, the result
// date, study number and conclusion.
db::RecordSet gridEchoPediaVuq(db::Connection& c, const QVariantList& args)
{
    static const QStringList columns = requestAnd(numbered(QStringLiteral("Field"), 1, 44) + numbered(QStringLiteral("Field"), 47, 70)
                                                  + QStringList{"ResultDate", "StudyNo", "Conclusion"});
    storeArguments(c, QStringLiteral("sp_Hrt2DEchoPediaExam"), QStringLiteral("Cardio..tbHrt_2DEchoPedia"), args, 72, columns, range(1, 72));
    markLayout(c, QStringLiteral("Cardio..tbHrt_2DEchoPedia"), args.first(), args.size());
    return {};
}

// The 2-D echo with Doppler grid (89 arguments): the mode (not stored), the request, the named
// values before the grid, the 27 results at positions 18 to 44, the grid at 45 to 84, the
// named values after it.
db::RecordSet echoWithDopplerGrid(db::Connection& c, const QVariantList& args)
{
    static const QStringList columns =
        requestAnd(QStringList{"ResultDate", "TapeNum", "TapeBegin", "TapeEnd", "Height", "Weight", "BP", "HR", "RHY"}
                   + numbered(QStringLiteral("Field"), 18, 84)
                   + QStringList{"Reason", "TestStartEnd", "Quality", "Excellent", "Good", "Fair", "Poor", "Interpretation", "RAce", "Epss", "PA"});
    storeArguments(c, QStringLiteral("spHrtExam2DEcho"), QStringLiteral("Cardio..tbHrt_2DEcho"), args, 89, columns, range(2, 89));
    markLayout(c, QStringLiteral("Cardio..tbHrt_2DEcho"), args[1], args.size());
    return {};
}

} // namespace

// ("0" | "1", request, the form's values): the saved 2-D echo rows that the inquiry opens, one
// row per request in the table's column order.
void registerEchoViewProcedures(db::ProcedureRegistry& registry)
{
    const QString request = QStringLiteral("RequestNum");
    const QStringList date{QStringLiteral("ResultDate")};
    QStringList pediaB{request};
    for (const auto& [prefix, count] : QList<QPair<QString, int>>{{"Patient", 10}, {"Normal", 10}, {"Velocity", 4}, {"Peak", 4},
                                                                   {"Orifice", 4}, {"Regur", 4}, {"Mobility", 4}, {"Subvalvar", 4},
                                                                   {"Thick", 4}, {"Calcifi", 4}})
        pediaB << numbered(prefix, 1, count);
    pediaB << QStringList{"Height", "Weight", "FileNum", "TapeNum", "ResultDate", "Diagnosis", "Reason", "Findings", "RequestDocID",
                          "PA", "PAT", "TRJ", "QP"};
    const QList<KeyedRowWriter> writers{
        {QStringLiteral("Cardio..sp_HrtPedia2DEcho_A"), QStringLiteral("Cardio..tbHrt_ExamPedia2DEcho_A"),
         QStringList{request, "FileNum", "TapeNum", "ResultDate", "Impression", "Reason", "Findings", "Conclusion", "RequestDocID"}, date,
         {}, true},
        {QStringLiteral("Cardio..sp_HrtPedia2DEcho_B"), QStringLiteral("Cardio..tbHrt_ExamPedia2DEcho_B"), pediaB, date, {}, true},
        {QStringLiteral("Cardio..sp_HrtAdult2DEcho"), QStringLiteral("Cardio..tbHrt_ExamAdult2DEcho"),
         QStringList{request} + numbered(QStringLiteral("Dimension"), 1, 16)
             + QStringList{"FileNum", "TapeNum", "ResultDate", "Remarks", "Doppler", "RequestDocID"},
         date, {}, true},
    };
    for (const KeyedRowWriter& writer : writers)
        registry.add(writer.name, writer);
}

void registerEcho2dProcedures(db::ProcedureRegistry& registry)
{
    registerEchoViewProcedures(registry);
    registry.add(QStringLiteral("Cardio..sp_HrtExamEcho_Pedia"), echoPedia);
    registry.add(QStringLiteral("Cardio..sp_HrtExamEcho_AdultNew"), echoAdult);
    registry.add(QStringLiteral("Cardio..sp_HrtExamEcho_Pedia_Rep"), echoPediaReport);
    registry.add(QStringLiteral("Cardio..sp_HrtExamEcho_Adult_RepNew"), echoAdultReport);
    registry.add(QStringLiteral("Cardio..sp_HrtExamEcho_KWN"), echoAdultPlain);
    registry.add(QStringLiteral("Cardio..sp_HrtSaveEchoResust_KWN"), echoKwn);
    registry.add(QStringLiteral("Cardio..sp_Hrt_UpdateAdditionalInfo_EchoAdult"), echoAdditionalInfo);
    registry.add(QStringLiteral("Cardio..spHrt_2DEchoVer1"), echoVer1);
    registry.add(QStringLiteral("Cardio..spHrt_2DEchoVer2"), echoVer2);
    registry.add(QStringLiteral("Cardio..spHrt_2DEchoVer3"), echoVer3);
    registry.add(QStringLiteral("Cardio..spHrt_2DEchoVer4"), echoVer4);
    registry.add(QStringLiteral("Cardio..spHrt_2DEchoVer5"), echoVer5);
    registry.add(QStringLiteral("Cardio..spHrt_2DEchoVer6"), echoVer6);
    registry.add(QStringLiteral("Cardio..spHrt_2DEchoVer7"), echoVer7);
    registry.add(QStringLiteral("Cardio..spHrt_2DEchoVer8"), echoVer8);
    registry.add(QStringLiteral("Cardio..spHrt_2DEchoVer9"), echoVer9);
    registry.add(QStringLiteral("Cardio..sp_Hrt2DEcho"), echoReport);
    registry.add(QStringLiteral("Cardio..sp_Hrt2DEchoExam"), gridEcho);
    registry.add(QStringLiteral("Cardio..sp_Hrt2DEchoPediaExam"), gridEchoPediaVuq);
    registry.add(QStringLiteral("Cardio..spHrtExam2DEcho"), echoWithDopplerGrid);
}

} // namespace cardio::hospitaldb
