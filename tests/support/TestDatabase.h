#pragma once
#include "platform/database/Connection.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace cardio::test {

// The backend a test runs on: PostgreSQL in the "pg." registrations (the program's
// "--backend=postgres" argument), the embedded SQLite otherwise.
db::Backend testBackend();
void setTestBackend(db::Backend backend);

// The test server's version as a number, 150004 for 15.4: the suite reads each version's
// catalog as that version writes it.
int serverVersion(db::Connection& connection);

// Options of a fresh, empty hospital database on the test backend. PostgreSQL tests use
// the server that test.sh started (CARDIO_TEST_PGHOST / CARDIO_TEST_PGPORT) and fail when
// it cannot be reached.
class ScratchDatabase {
public:
    enum class Contents { Empty, Schema };
    // Schema: a copy of the hospital schema, built once per schema and cached, since
    // creating it is most of a database test's time.
    explicit ScratchDatabase(Contents contents = Contents::Empty);
    ~ScratchDatabase();
    const db::ConnectionOptions& options() const { return m_options; }
    QString folder() const { return m_dir.path(); }

private:
    void copySchemaFiles(const QString& from);

    QTemporaryDir m_dir;
    db::ConnectionOptions m_options;
    QString m_pgDatabase;
};

// A fresh hospital database per test with the schema and procedures (and the demo data
// when asked), its own settings file and cipher, and a scripted answerer for prompts.
class DatabaseTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    void loadDemoData();
    // The station's list of saves whose outcome is not known starts empty again.
    void forgetStationSaves();

    db::Connection& conn() { return *m_connection; }
    std::shared_ptr<db::Connection> connection() { return m_connection; }
    std::shared_ptr<db::Connection> openAnother();
    const ScratchDatabase& scratch() const { return *m_scratch; }

    // Adds a department user whose password is stored in the suite's enciphered form.
    void addEncipheredUser(const QString& id, const QString& password, const QString& lastName = QStringLiteral("DOE"),
                           const QString& firstName = QStringLiteral("JANE"), const QString& middleName = QStringLiteral("Q"),
                           const QString& department = QStringLiteral("17"));

    std::unique_ptr<ScratchDatabase> m_scratch;
    std::shared_ptr<db::Connection> m_connection;
};

} // namespace cardio::test
