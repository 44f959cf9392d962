// What cardio-admin tells of the hospital databases: a check on a server, and an upgrade's lines.
#include "platform/hospitaldb/HospitalDatabases.h"
#include "support/TestDatabase.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace cardio;

namespace {

// What a command of cardio-admin wrote and how it ended.
struct Answer {
    int code = -1;
    QString out;
    QString err;
};

// Runs cardio-admin with the settings file of the test, `input` on its standard input (not a
// terminal), its standard output and error read apart.
class AdminCommandTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const db::ConnectionOptions& options = m_database.options();
        const Answer saved = options.backend == db::Backend::PostgreSQL
            ? admin({QStringLiteral("server"), options.host, QString::number(options.port), options.database, options.user},
                    options.password + QLatin1Char('\n'))
            : admin({QStringLiteral("embedded"), options.folder});
        ASSERT_EQ(saved.code, 0) << saved.err.toStdString();
    }
    Answer admin(const QStringList& arguments, const QString& input = {})
    {
        QProcess process;
        process.start(QStringLiteral(CARDIO_ADMIN), QStringList{QStringLiteral("--settings"), m_settings.filePath(QStringLiteral("cardio.ini"))} + arguments);
        process.write(input.toUtf8());
        process.closeWriteChannel();
        process.waitForFinished(300'000);
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, QString::fromUtf8(process.readAllStandardOutput()),
                QString::fromUtf8(process.readAllStandardError())};
    }
    test::ScratchDatabase m_database{test::ScratchDatabase::Contents::Schema};

private:
    QTemporaryDir m_settings;
};

// A check reads the pages of an embedded folder's files; on a server it reads nothing, and so
// says so instead of calling the databases whole.
TEST_F(AdminCommandTest, ACheckSaysWhatItRead)
{
    const Answer check = admin({QStringLiteral("check")});
    if (m_database.options().backend == db::Backend::SQLite) {
        EXPECT_EQ(check.code, 0) << check.err.toStdString();
        EXPECT_EQ(check.out.toStdString(), "The hospital databases are whole.\n");
        return;
    }
    EXPECT_NE(check.code, 0);
    EXPECT_FALSE((check.out + check.err).contains(QLatin1String("whole"))) << (check.out + check.err).toStdString();
    EXPECT_TRUE(check.err.contains(QLatin1String("embedded folder"))) << check.err.toStdString();
    EXPECT_TRUE(check.err.contains(QStringLiteral("%1:%2").arg(m_database.options().host).arg(m_database.options().port))) << check.err.toStdString();
}

// An upgrade that lays 20,000 results out again prints the program's own lines only, the
// server's notices none, and the count of what is laid out again as one line, once it is done.
TEST_F(AdminCommandTest, AnUpgradePrintsItsOwnLinesAndItsCountOnce)
{
    {
        const auto connection = db::Connection::open(m_database.options());
        // Remarks moves to the end: the table is out of the order it is read by.
        connection->execute(QStringLiteral("ALTER TABLE Cardio..tbhrtResults DROP COLUMN Remarks"));
        connection->execute(QStringLiteral("ALTER TABLE Cardio..tbhrtResults ADD COLUMN Remarks TEXT"));
        connection->execute(QStringLiteral("INSERT INTO Cardio..tbhrtResults (Requestnum, Result1) WITH RECURSIVE n(i) AS "
                                           "(SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20000) "
                                           "SELECT 'R' || CAST(i AS VARCHAR(10)), 'NORMAL' FROM n"));
        connection->execute(QStringLiteral("UPDATE Cardio..tbSchemaVersion SET SchemaVersion = 'an earlier release'"));
    }
    const Answer init = admin({QStringLiteral("init")});
    ASSERT_EQ(init.code, 0) << init.out.toStdString() << init.err.toStdString();
    EXPECT_EQ(init.out.toStdString(), "The hospital databases are ready.\n");
    const QStringList lines = init.err.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const QStringList counts = lines.filter(QLatin1String("laid out again"));
    ASSERT_EQ(counts.size(), 1) << init.err.toStdString();
    const auto count = QRegularExpression(QStringLiteral(R"(^(\d+) of (\d+) )")).match(counts[0]);
    ASSERT_TRUE(count.hasMatch()) << counts[0].toStdString();
    EXPECT_EQ(count.captured(1), count.captured(2));
    QStringList own{QStringLiteral("The database is being upgraded to this version of the program."), counts[0]};
    if (m_database.options().backend == db::Backend::PostgreSQL)
        own << QStringLiteral("The results table's keys, indexes, views and rights are made again.");
    own << QStringLiteral("The upgrade is being written to the disk.");
    EXPECT_EQ(lines.join(QLatin1Char('\n')).toStdString(), own.join(QLatin1Char('\n')).toStdString());
    const auto upgraded = db::Connection::open(m_database.options());
    EXPECT_TRUE(hospitaldb::isSchemaCurrent(*upgraded));
    EXPECT_EQ(upgraded->scalar(QStringLiteral("SELECT COUNT(*) FROM Cardio..tbhrtResults WHERE Result1 = 'NORMAL'")).toInt(), 20000);
}

} // namespace
