/*
 * Declares how three kinds of exam row are read and saved: table, columns, stored procedure and
 * arguments. Each function lists its columns once and sameOrder derives the arguments from that
 * list, so moving a column also moves what the procedure receives in that position. A declaration
 * is built on the first call, and later calls return the same object.
 */
#include "results/renal/RenalRecords.h"

namespace cardio::results::renal {

namespace {

// A declaration whose columns are also its procedure's arguments, in the same order.
RecordDeclaration sameOrder(const QString& table, const QString& procedure, const QList<RecordColumn>& columns)
{
    RecordDeclaration d;
    d.table = table;
    d.procedure = procedure;
    d.columns = columns;
    for (const RecordColumn& column : columns) {
        // Nothing here sets d.key, so the comparison uses the key name RecordDeclaration starts
        // with. The key and ResultDate get argument kinds of their own; other columns are passed
        // as values under their own names.
        if (column.name == d.key)
            d.arguments << RecordArgument::key();
        else if (column.name == QLatin1String("ResultDate"))
            d.arguments << RecordArgument::resultDate();
        else
            d.arguments << RecordArgument::value(column.name);
    }
    return d;
}

QList<RecordColumn> named(std::initializer_list<const char*> names)
{
    QList<RecordColumn> columns;
    for (const char* name : names)
        columns << RecordColumn{QString::fromLatin1(name)};
    return columns;
}

} // namespace

const RecordDeclaration& renalDuplexRecord()
{
    static const RecordDeclaration d = [] {
        QList<RecordColumn> columns = named({"RequestNum"}) + cellColumns(QStringLiteral("Cell"), 1, 64);
        columns << RecordColumn{QStringLiteral("ResultDate"), ColumnRead::Moment};
        columns << named({"FileNum", "Indication", "Summary", "Abdominal", "Artery", "RenalRight", "RenalLeft", "PSV", "Comments",
                          "Interpretation", "Technologist"});
        RecordDeclaration r = sameOrder(QStringLiteral("Cardio..tbHrt_RenalArtery"), QStringLiteral("Cardio..sp_HrtRenalArtery"), columns);
        // The mode has no column, so it is added once the arguments are derived. It must come
        // before the request number: 77 columns give 78 arguments.
        r.arguments.prepend(RecordArgument::mode());
        return r;
    }();
    return d;
}

const RecordDeclaration& renalDopplerRecord()
{
    static const RecordDeclaration d = [] {
        QList<RecordColumn> columns = named({"RequestNum"});
        // Twelve values per prefix, the same count as the four rows by three columns each side has
        // in frmRenal's grids.
        for (const char* prefix : {"ParenchymaR", "ParenchymaL", "RenalR", "RenalL"})
            columns << cellColumns(QString::fromLatin1(prefix), 1, 12);
        columns << named({"Impression", "Interpretation"}) << RecordColumn{QStringLiteral("ResultDate"), ColumnRead::Moment}
                << named({"FileNum", "ReasonForExam", "Creatininde", "Systole", "Diastole", "RightKidney", "LeftKidney"});
        return sameOrder(QStringLiteral("Cardio..tbHrt_ExamRenalDoppler"), QStringLiteral("Cardio..sp_HrtExamRenalDoppler"), columns);
    }();
    return d;
}

const RecordDeclaration& abdominalAortaRecord()
{
    static const RecordDeclaration d = [] {
        QList<RecordColumn> columns = named({"RequestNum", "FileNum"});
        // Ten values per measure, one for each row of the aorta grid. The total is 2 + 50 + 2 + 1
        // + 4 + 21 = 80 columns.
        for (const char* prefix : {"BMode", "Color", "PSV", "EDV", "Wave"})
            columns << cellColumns(QString::fromLatin1(prefix), 1, 10);
        columns << named({"Remarks", "Interpretation"}) << RecordColumn{QStringLiteral("ResultDate"), ColumnRead::Day}
                << named({"StudyNum", "ReasonForReferral", "History", "PhysicalExam"}) << cellColumns(QStringLiteral("Duplex"), 1, 21);
        return sameOrder(QStringLiteral("Cardio..tbHrt_ExamAbdominalAorta"), QStringLiteral("Cardio..sp_HrtExamAbdominalAorta"), columns);
    }();
    return d;
}

} // namespace cardio::results::renal
