/*
 * Checks how a folder of embedded database files is opened when it is whole, when one file is
 * damaged, and when journals were left behind. The fixture builds a real folder through the
 * program's own opening and adds one patient, and the tests then change files on disk and open the
 * folder again. Damage visible at opening must be refused with the file named and the folder
 * unchanged; damage deeper inside is reported by the statement that reaches it. These tests run on
 * the SQLite backend and are skipped on the other.
 */
#include "platform/hospitaldb/HospitalDatabases.h"
#include "support/TestDatabase.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QMap>

using namespace cardio;
using cardio::db::DatabaseError;

namespace {

// Every file of a folder with the checksum of its content.
QMap<QString, QByteArray> checksums(const QString& folder)
{
    // Keyed by file name, so comparing two maps shows a changed file as well as one added or
    // removed. A file that cannot be opened for reading gets no entry.
    QMap<QString, QByteArray> sums;
    for (const QFileInfo& info : QDir(folder).entryInfoList(QDir::Files)) {
        QFile file(info.absoluteFilePath());
        if (file.open(QIODevice::ReadOnly))
            sums.insert(info.fileName(), QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256));
    }
    return sums;
}

// An embedded folder made by the program, with one patient of its own.
class EmbeddedFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (test::testBackend() != db::Backend::SQLite)
            GTEST_SKIP() << "embedded files only";
        options.folder = dir.path();
        // The connection is local, so it is closed when SetUp returns and the tests can alter the
        // files without it holding them.
        auto connection = hospitaldb::openProgramDatabase(options);
        connection->execute(QStringLiteral("INSERT INTO Patient_Data..tbMaster (HospNum, LastName) VALUES (?, ?)"),
                            {QStringLiteral("P-KEEP"), QStringLiteral("KEEPME")});
    }
    QString file(const QString& name) const { return dir.filePath(name); }

    // Removed with its files when the fixture object is destroyed; each test therefore starts from
    // a new folder.
    QTemporaryDir dir;
    db::ConnectionOptions options;
};

struct Damage {
    const char* name;
    const char* file;
    // Receives the full path of the file and damages it in place, after the fixture has closed its
    // connection.
    void (*apply)(const QString& path);
    const char* shown;   // what the message says of the file
};

void PrintTo(const Damage& d, std::ostream* os) { *os << d.name; }

void removeFile(const QString& path) { QFile::remove(path); }
void emptyFile(const QString& path) { QFile(path).resize(0); }
// Half the size leaves the header whole, but the file is shorter than the page count stored there.
void truncateFile(const QString& path) { QFile(path).resize(QFileInfo(path).size() / 2); }
// Leaves the content intact, so the refusal must come from the missing write permission alone.
void readOnlyFile(const QString& path) { QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup); }
void garbageHeader(const QString& path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // Overwrites the 100 bytes of the SQLite file header, its identifying text included, without
    // changing the file's length.
    file.write(QByteArray(100, 'x'));
}
// The first page past its header: the root of the file's list of tables, which SQLite reads
// before any statement; the header stays whole.
void garbageSchema(const QString& path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.seek(100));
    file.write(QByteArray(1000, 'x'));
}

class DamagedFolderTest : public EmbeddedFolderTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedFolderTest, IsRefusedByNameAndLeftAsItWas)
{
    GetParam().apply(file(QString::fromLatin1(GetParam().file)));
    // Taken after the damage, so the comparison at the end covers what the refused opening did,
    // not the damage itself. A missing file must not be created anew, and an empty one must not be
    // filled.
    const auto before = checksums(dir.path());
    try {
        hospitaldb::openProgramDatabase(options);
        // Leaves the test at once if no exception came, so the checks in the handler cannot be
        // passed over silently.
        FAIL() << "the damaged folder opened";
    } catch (const DatabaseError& e) {
        EXPECT_TRUE(e.message().contains(QString::fromLatin1(GetParam().file))) << e.what();
        EXPECT_TRUE(e.message().contains(QString::fromLatin1(GetParam().shown))) << e.what();
        // A sound file named instead would be restored from a backup for nothing.
        for (const QString& sound : QDir(dir.path()).entryList({QStringLiteral("*.db")}, QDir::Files))
            if (sound != QLatin1String(GetParam().file))
                EXPECT_FALSE(e.message().contains(QLatin1Char('/') + sound)) << e.what();
    }
    EXPECT_EQ(checksums(dir.path()), before);
}

// The cases damage the main file as well as attached ones, since the message has to name the right
// file in both situations. The function at the end turns the name of a case into the test's name,
// which must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, DamagedFolderTest, ::testing::Values(
    Damage{"missing", "cardio.db", removeFile, "missing"},
    Damage{"empty", "cardio.db", emptyFile, "empty"},
    Damage{"truncated", "cardio.db", truncateFile, "damaged"},
    Damage{"garbageHeader", "cardio.db", garbageHeader, "damaged"},
    Damage{"garbageSchema", "cardio.db", garbageSchema, "damaged"},
    Damage{"garbageSchemaOfAnotherFile", "billing.db", garbageSchema, "damaged"},
    Damage{"readOnly", "billing.db", readOnlyFile, "read-only"},
    Damage{"oneFileMissing", "patient_data.db", removeFile, "missing"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EmbeddedFolderTest, WholeFolderOpensWithItsRowsAndNoDemoDataAgain)
{
    auto connection = hospitaldb::openProgramDatabase(options);
    EXPECT_EQ(connection->scalar(QStringLiteral("SELECT LastName FROM Patient_Data..tbMaster WHERE HospNum = 'P-KEEP'")).toString(),
              QStringLiteral("KEEPME"));
    // Still one row after the second opening: the setup rows were not inserted again.
    EXPECT_EQ(connection->scalar(QStringLiteral("SELECT COUNT(*) FROM Cardio..tbHospitalInfo")).toInt(), 1);
    // The rollback journal keeps a save across several files atomic.
    EXPECT_EQ(connection->scalar(QStringLiteral("PRAGMA journal_mode")).toString(), QStringLiteral("delete"));
}

// Damage past the header, which only reading the pages finds: the opening stays cheap and
// succeeds, and the first statement that meets the damage names the file.
TEST_F(EmbeddedFolderTest, DamageInsideAFileIsNamedWhenAStatementMeetsIt)
{
    qint64 page = 0, pageSize = 0;
    {
        auto connection = db::Connection::open(options);
        // The page where the table's tree starts. Overwriting it makes any read of the table fail,
        // while the file's header and its list of tables remain valid.
        page = connection->scalar(QStringLiteral("SELECT rootpage FROM patient_data.sqlite_master WHERE name = 'tbMaster'")).toLongLong();
        pageSize = connection->scalar(QStringLiteral("PRAGMA patient_data.page_size")).toLongLong();
    }
    QFile patients(file(QStringLiteral("patient_data.db")));
    ASSERT_TRUE(patients.open(QIODevice::ReadWrite));
    // SQLite counts pages from 1, so page 5 of 4096 bytes starts at byte 16384.
    ASSERT_TRUE(patients.seek((page - 1) * pageSize));
    patients.write(QByteArray(int(pageSize), 'x'));
    // Writes out the buffered bytes before the database is opened; otherwise the connection could
    // still read the old page.
    patients.close();

    auto connection = hospitaldb::openProgramDatabase(options);
    try {
        connection->scalar(QStringLiteral("SELECT LastName FROM Patient_Data..tbMaster WHERE HospNum = 'P-KEEP'"));
        FAIL() << "a damaged page was read";
    } catch (const DatabaseError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("patient_data.db is damaged"))) << e.what();
    }
    // Asks for a check of the files on the open connection: it must list the one damaged file and
    // none of the sound ones.
    const QStringList damaged = connection->damagedFiles();
    ASSERT_EQ(damaged.size(), 1) << damaged.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(damaged[0].contains(QStringLiteral("patient_data.db"))) << damaged[0].toStdString();
}

TEST_F(EmbeddedFolderTest, StaleMasterJournalsGoWhenNoOneHoldsTheFolder)
{
    // Another workstation reading at the time keeps them.
    auto busy = db::Connection::open(options);
    // BEGIN alone takes no lock in SQLite; the SELECT that follows takes a shared one, and the
    // open transaction keeps it until the ROLLBACK.
    busy->execute(QStringLiteral("BEGIN"));
    busy->scalar(QStringLiteral("SELECT COUNT(*) FROM Patient_Data..tbMaster"));
    // Names in the form SQLite gives the journal that ties together a commit across several files:
    // the database's name, "-mj" and hexadecimal digits.
    const QStringList stale = {QStringLiteral("cardio.db-mj1A2B3C4D"), QStringLiteral("cardio.db-mj00FF00FF")};
    for (const QString& name : stale) {
        QFile journal(file(name));
        ASSERT_TRUE(journal.open(QIODevice::WriteOnly));
        // The length is given because the content ends in a zero byte: ten characters of the name
        // and the terminator make 11.
        journal.write("billing.db\0", 11);
    }
    // The connection is dropped at once; opening it is what triggers the cleanup, which must hold
    // back while the other reader has its lock.
    db::Connection::open(options);
    for (const QString& name : stale)
        EXPECT_TRUE(QFile::exists(file(name))) << name.toStdString();

    busy->execute(QStringLiteral("ROLLBACK"));
    // The same opening again, now with no lock held. The first connection is still open, so it is
    // its transaction, not its presence, that kept the journals.
    db::Connection::open(options);
    for (const QString& name : stale)
        EXPECT_FALSE(QFile::exists(file(name))) << name.toStdString();
}

} // namespace
