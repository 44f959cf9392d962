#pragma once
#include <QString>
#include <QStringList>

namespace cardio::db {

enum class Backend { SQLite, PostgreSQL };

// The hospital databases the program speaks to by name. CARDIO comes first: on SQLite it is
// the main file, so unqualified names reach it; on PostgreSQL it heads the search path.
const QStringList& hospitalDatabaseNames();
bool isHospitalDatabase(const QString& name);

// The schema name that holds a hospital database on a backend ("main" for CARDIO on SQLite).
QString schemaFor(Backend backend, const QString& database);

// Rewrites qualified names as the program writes them (Cardio..tbX, Inventory.dbo.tbX,
// Cardio.dbo.spX) into the backend's schema-qualified form. Text inside quotes is left alone.
QString rewriteNames(Backend backend, const QString& sql);

// The registry key of a procedure name: "cardio.sp_x" for "Cardio..SP_X", "sp_x" or "dbo.sp_x".
QString procedureKey(const QString& name);

} // namespace cardio::db
