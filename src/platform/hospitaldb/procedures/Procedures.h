#pragma once
#include "platform/database/Procedure.h"

// The stored procedures of the hospital's databases, one registration function per area.
namespace cardio::hospitaldb {

void registerLoginProcedures(db::ProcedureRegistry& registry);
void registerLookupProcedures(db::ProcedureRegistry& registry);
void registerPatientProcedures(db::ProcedureRegistry& registry);
void registerRequestProcedures(db::ProcedureRegistry& registry);
void registerMainWindowProcedures(db::ProcedureRegistry& registry);
void registerResultProcedures(db::ProcedureRegistry& registry);
void registerResultEntryProcedures(db::ProcedureRegistry& registry);
void registerChargeProcedures(db::ProcedureRegistry& registry);
void registerEcgProcedures(db::ProcedureRegistry& registry);
void registerStressProcedures(db::ProcedureRegistry& registry);
void registerEchoProcedures(db::ProcedureRegistry& registry);
void registerEcho2dProcedures(db::ProcedureRegistry& registry);
void registerReceivableProcedures(db::ProcedureRegistry& registry);
void registerMaintenanceProcedures(db::ProcedureRegistry& registry);
void registerAssessmentProcedures(db::ProcedureRegistry& registry);
void registerMonitoringProcedures(db::ProcedureRegistry& registry);
void registerArterialProcedures(db::ProcedureRegistry& registry);
void registerVenousProcedures(db::ProcedureRegistry& registry);
void registerCarotidProcedures(db::ProcedureRegistry& registry);
void registerNeuroProcedures(db::ProcedureRegistry& registry);
void registerLegsProcedures(db::ProcedureRegistry& registry);
void registerMultiEchoProcedures(db::ProcedureRegistry& registry);
void registerSiteEchoProcedures(db::ProcedureRegistry& registry);
void registerRenalProcedures(db::ProcedureRegistry& registry);
void registerGeneralEchoProcedures(db::ProcedureRegistry& registry);

// The argument at a position as trimmed text; a missing argument reads as empty.
QString argText(const QVariantList& args, int position);

// Makes the row whose first column (the key) holds values[0] hold the values: rewrites it,
// or inserts it when there is none.
void writeKeyedRow(db::Connection& c, const QString& table, const QStringList& columns, const QVariantList& values);

// A procedure that makes the row of its key hold its other arguments, in the order of its
// columns (the first is the key, trimmed); a leading "0"/"1" mode is passed over when
// modeFirst. Dates arrive as text, an empty one stored as null; the cleared columns are
// emptied by every call.
struct KeyedRowWriter {
    QString name;
    QString table;
    QStringList columns;
    QStringList dateColumns = {};
    QStringList clearedColumns = {};
    bool modeFirst = false;

    db::RecordSet operator()(db::Connection& c, const QVariantList& args) const;
};

// Column names prefix1 ... prefixN.
QStringList numberedColumns(const QString& prefix, int count);

// A settings table of one row: a "0"/"1" mode, then the values of its columns. Whatever the
// mode says, the table keeps one row.
db::RecordSet writeSingleRow(db::Connection& c, const QString& procedure, const QString& table,
                             const QStringList& columns, const QVariantList& args);

// The text just above every text that starts with the prefix, in code-point order: the
// upper bound of a range that an index on the column answers; empty when there is none.
QString prefixEnd(const QString& prefix);

// The same rows with the named date columns as text of the format (null stays null).
db::RecordSet withDateText(const db::RecordSet& rows, const QStringList& dateColumns,
                           const QString& format = QStringLiteral("MM/dd/yyyy"));

} // namespace cardio::hospitaldb
