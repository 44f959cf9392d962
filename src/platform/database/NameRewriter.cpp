/*
 * Translates the database names in the program's SQL into the schema names of the backend in use.
 * A scan splits each statement at its quoted literals, and the pieces between them have their
 * qualified names replaced by way of schemaFor. Procedure names go through the same pattern but
 * end as lower-case registry keys that do not depend on the backend.
 */
#include "platform/database/NameRewriter.h"

#include <QRegularExpression>

namespace cardio::db {

const QStringList& hospitalDatabaseNames()
{
    static const QStringList names = {
        QStringLiteral("CARDIO"), QStringLiteral("BUILD_FILE"), QStringLiteral("PATIENT_DATA"),
        QStringLiteral("BILLING"), QStringLiteral("PASSWORD"), QStringLiteral("STATION"),
        QStringLiteral("CLINICAL_AREA"), QStringLiteral("LABORATORY"), QStringLiteral("RADIOLOGY"),
        QStringLiteral("INVENTORY"), QStringLiteral("REGISTER"),
    };
    return names;
}

bool isHospitalDatabase(const QString& name)
{
    return hospitalDatabaseNames().contains(name, Qt::CaseInsensitive);
}

// The name is not checked against the list here; rewriteSegment does that before it calls.
QString schemaFor(Backend backend, const QString& database)
{
    const QString lower = database.toLower();
    if (backend == Backend::SQLite && lower == QLatin1String("cardio"))
        return QStringLiteral("main");
    return lower;
}

static const QRegularExpression& qualifiedName()
{
    // database, then ".." or ".dbo." (any case), then an identifier
    static const QRegularExpression re(
        QStringLiteral(R"(\b([A-Za-z_]+)(?:\.\.|\.[dD][bB][oO]\.)([A-Za-z_][A-Za-z0-9_]*))"));
    return re;
}

// Copies the text between matches as it stands and replaces each match: "FROM Cardio..tbX" becomes
// "FROM main.tbX" on SQLite and "FROM cardio.tbX" on PostgreSQL. The case of the object's name is
// kept.
static QString rewriteSegment(Backend backend, const QString& segment)
{
    QString out;
    qsizetype last = 0;
    auto it = qualifiedName().globalMatch(segment);
    while (it.hasNext()) {
        const auto match = it.next();
        // Skipping without moving `last` leaves an unknown database's name in the text that is
        // copied later.
        if (!isHospitalDatabase(match.captured(1)))
            continue;
        out += segment.mid(last, match.capturedStart() - last);
        out += schemaFor(backend, match.captured(1)) + QLatin1Char('.') + match.captured(2);
        last = match.capturedEnd();
    }
    out += segment.mid(last);
    return out;
}

QString rewriteNames(Backend backend, const QString& sql)
{
    // Walk the text, rewriting only outside quoted literals.
    QString out;
    qsizetype start = 0;
    qsizetype i = 0;
    while (i < sql.size()) {
        if (sql[i] == QLatin1Char('\'')) {
            out += rewriteSegment(backend, sql.mid(start, i - start));
            qsizetype end = i + 1;
            while (end < sql.size()) {
                if (sql[end] == QLatin1Char('\'')) {
                    // A doubled quote is a quote inside the literal, so 'it''s' is passed over as
                    // one literal.
                    if (end + 1 < sql.size() && sql[end + 1] == QLatin1Char('\'')) {
                        end += 2;
                        continue;
                    }
                    break;
                }
                ++end;
            }
            // For a literal that is never closed, `end` is the text's size; mid() then copies what
            // is left, and the last segment is empty.
            out += sql.mid(i, end - i + 1);
            i = end + 1;
            start = i;
            continue;
        }
        ++i;
    }
    out += rewriteSegment(backend, sql.mid(start));
    return out;
}

QString procedureKey(const QString& name)
{
    QString trimmed = name.trimmed();
    const auto match = qualifiedName().match(trimmed);
    // The pattern must cover the whole name. Any other name, after a leading "dbo." is taken off,
    // is filed under cardio.
    if (match.hasMatch() && match.capturedStart() == 0 && match.capturedEnd() == trimmed.size()
        && isHospitalDatabase(match.captured(1)))
        return match.captured(1).toLower() + QLatin1Char('.') + match.captured(2).toLower();
    if (trimmed.startsWith(QLatin1String("dbo."), Qt::CaseInsensitive))
        trimmed = trimmed.mid(4);
    return QStringLiteral("cardio.") + trimmed.toLower();
}

} // namespace cardio::db
