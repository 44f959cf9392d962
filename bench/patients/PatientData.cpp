#include "PatientData.h"

#include <random>

namespace cardio::bench {

namespace {

constexpr int kBatch = 400;

// Runs one multi-row INSERT per batch of rows.
class BatchInsert {
public:
    BatchInsert(db::Connection& connection, QString head, int columns)
        : m_connection(connection), m_head(std::move(head)), m_columns(columns)
    {
        QStringList marks;
        for (int i = 0; i < columns; ++i)
            marks << QStringLiteral("?");
        m_row = QLatin1Char('(') + marks.join(QStringLiteral(", ")) + QLatin1Char(')');
    }
    void add(const QVariantList& row)
    {
        m_params << row;
        if (++m_rows == kBatch)
            flush();
    }
    void flush()
    {
        if (m_rows == 0)
            return;
        if (m_rows != m_preparedRows) {
            QStringList rows;
            for (int i = 0; i < m_rows; ++i)
                rows << m_row;
            m_sql = m_head + QStringLiteral(" VALUES ") + rows.join(QStringLiteral(", "));
            m_preparedRows = m_rows;
        }
        m_connection.execute(m_sql, m_params);
        m_params.clear();
        m_rows = 0;
    }

private:
    db::Connection& m_connection;
    QString m_head;
    int m_columns;
    QString m_row;
    QString m_sql;
    QVariantList m_params;
    int m_rows = 0;
    int m_preparedRows = -1;
};

const QStringList kFirstSyllables{
    "SAN", "DEL", "REY", "CRU", "GAR", "MEN", "VIL", "RAM", "AQU", "NAV", "TOR", "FLO", "CAS", "BAU", "LIM", "TAN",
    "GON", "LOP", "PER", "DIA", "MOR", "ALV", "JIM", "ROM", "SUA", "ORT", "MAR", "VAS", "CAB", "PAS", "MAL", "DEL",
    "BEL", "QUI", "SAL", "FER", "HER", "AGU", "BUE", "CAM"};
const QStringList kSecondSyllables{
    "TO", "LA", "DO", "RI", "CE", "MA", "NE", "LI", "RO", "SA", "VI", "GU", "PO", "TE", "BA", "NI",
    "CA", "DE", "MI", "LO", "RA", "ZA", "GO", "NO", "SE", "TA", "BE", "CO", "DI", "FA", "HA", "JO",
    "KA", "LU", "MU", "NU", "PA", "QUE", "SI", "YA"};
const QStringList kEndings{"S", "N", "NO", "RES"};
const QStringList kFirstNames{"JUAN", "MARIA", "JOSE", "ANA", "PEDRO", "LUZ", "ANTONIO", "ELENA", "RICARDO", "TERESA",
                              "MIGUEL", "CARMEN", "ROBERTO", "LUISA", "FERNANDO", "ROSA"};

} // namespace

QStringList generatedLastNames()
{
    QStringList names;
    for (const QString& first : kFirstSyllables)
        for (const QString& second : kSecondSyllables)
            for (const QString& ending : kEndings)
                names << first + second + ending;
    names.removeDuplicates();
    return names;
}

bool holdsGeneratedPatients(db::Connection& connection, const PatientDataSizes& sizes)
{
    return connection.scalar(QStringLiteral("SELECT COUNT(*) FROM Patient_Data..tbMaster")).toLongLong() == sizes.patients
        && connection.scalar(QStringLiteral("SELECT COUNT(*) FROM Patient_Data..tbPatient")).toLongLong() == sizes.admissions;
}

void generatePatients(db::Connection& connection, const PatientDataSizes& sizes)
{
    const QStringList lastNames = generatedLastNames();
    std::mt19937 random(42);
    auto pick = [&random](const QStringList& list) { return list[int(random() % uint32_t(list.size()))]; };
    const QDateTime firstAdmission(QDate(2015, 1, 1), QTime(8, 0));

    db::Transaction transaction(connection);
    {
        BatchInsert master(connection,
                           QStringLiteral("INSERT INTO Patient_Data..tbMaster (HospNum, LastName, FirstName, MiddleName, BirthDate, Sex)"), 6);
        for (int p = 0; p < sizes.patients; ++p) {
            const QDate born = QDate(1930, 1, 1).addDays(int(random() % 30000));
            master.add({QStringLiteral("H%1").arg(p, 8, 10, QLatin1Char('0')), pick(lastNames), pick(kFirstNames),
                        pick(kFirstNames).left(1), QDateTime(born, QTime(0, 0)), (p % 2) ? QStringLiteral("M") : QStringLiteral("F")});
        }
        master.flush();
    }
    {
        BatchInsert admissions(connection,
                               QStringLiteral("INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, AdmDate, RoomID, AccountNum, BillingDate)"), 6);
        BatchInsert status(connection, QStringLiteral("INSERT INTO Patient_Data..tbPatient2 (Idnum, OkeyHS)"), 2);
        for (int a = 0; a < sizes.admissions; ++a) {
            const QString id = QStringLiteral("%1").arg(a + 1, 9, 10, QLatin1Char('0'));
            const QDateTime admitted = firstAdmission.addSecs(qint64(a) * 150);
            // Most admissions are billed and closed; the newest stay open.
            const bool open = a >= sizes.admissions - sizes.admissions / 50;
            admissions.add({id, QStringLiteral("H%1").arg(int(random() % uint32_t(sizes.patients)), 8, 10, QLatin1Char('0')),
                            admitted, QStringLiteral("WARD1"), QString(), open ? QVariant() : QVariant(admitted.addDays(4))});
            status.add({id, (a % 10 == 0) ? QStringLiteral("False") : QStringLiteral("True")});
        }
        admissions.flush();
        status.flush();
    }
    transaction.commit();
    connection.execute(QStringLiteral("ANALYZE"));
}

} // namespace cardio::bench
