/*
 * Checks that three-part database names in SQL text are turned into the schema names of each
 * backend, and that a procedure name is reduced to one lookup key however it is spelled. Each
 * rewriting case is one statement with its expected text for SQLite and for PostgreSQL. The
 * functions are pure text work here: no connection is opened.
 */
#include "platform/database/NameRewriter.h"

#include <gtest/gtest.h>

using namespace cardio::db;

struct RewriteCase {
    const char* written;
    const char* sqlite;
    const char* postgres;
};

// GoogleTest finds this by argument lookup and shows the statement in its messages instead of the
// raw bytes of the struct.
void PrintTo(const RewriteCase& c, std::ostream* os) { *os << c.written; }

class NameRewriting : public ::testing::TestWithParam<RewriteCase> {};

TEST_P(NameRewriting, RewritesQualifiedNamesForEachBackend)
{
    const RewriteCase& c = GetParam();
    EXPECT_EQ(rewriteNames(Backend::SQLite, QString::fromUtf8(c.written)).toStdString(), c.sqlite);
    EXPECT_EQ(rewriteNames(Backend::PostgreSQL, QString::fromUtf8(c.written)).toStdString(), c.postgres);
}

// The backends differ for Cardio alone, which is main in SQLite and cardio in PostgreSQL. Both
// spellings, with ".." and ".dbo.", are replaced and the database name matches in any case, while
// the table name keeps its own. Text inside quotes stays, even past a doubled quote, and so do an
// alias such as t.col and an unknown database such as Other.
INSTANTIATE_TEST_SUITE_P(Cases, NameRewriting, ::testing::Values(
    RewriteCase{"SELECT * FROM Cardio..tbHrtMaster", "SELECT * FROM main.tbHrtMaster", "SELECT * FROM cardio.tbHrtMaster"},
    RewriteCase{"SELECT * FROM Inventory.dbo.tbInvent", "SELECT * FROM inventory.tbInvent", "SELECT * FROM inventory.tbInvent"},
    RewriteCase{"EXEC Cardio.dbo.Cardio_GetRoomClass", "EXEC main.Cardio_GetRoomClass", "EXEC cardio.Cardio_GetRoomClass"},
    RewriteCase{"SELECT a FROM BUILD_FILE..TBCOHSEXAM x JOIN patient_data..tbMaster m ON 1=1",
                "SELECT a FROM build_file.TBCOHSEXAM x JOIN patient_data.tbMaster m ON 1=1",
                "SELECT a FROM build_file.TBCOHSEXAM x JOIN patient_data.tbMaster m ON 1=1"},
    RewriteCase{"SELECT 'Cardio..tbHrtMaster' FROM Password..tbPasswordMain WHERE x = 'it''s Cardio..x'",
                "SELECT 'Cardio..tbHrtMaster' FROM password.tbPasswordMain WHERE x = 'it''s Cardio..x'",
                "SELECT 'Cardio..tbHrtMaster' FROM password.tbPasswordMain WHERE x = 'it''s Cardio..x'"},
    RewriteCase{"SELECT t.col FROM tbX t WHERE Other..tbY = 1", "SELECT t.col FROM tbX t WHERE Other..tbY = 1",
                "SELECT t.col FROM tbX t WHERE Other..tbY = 1"}));

TEST(ProcedureKey, NamesOneProcedureWhicheverWayItIsWritten)
{
    EXPECT_EQ(procedureKey(QStringLiteral("Cardio..SP_Hrt_UserLogin")), QStringLiteral("cardio.sp_hrt_userlogin"));
    EXPECT_EQ(procedureKey(QStringLiteral("CARDIO.dbo.sp_hrt_userlogin")), QStringLiteral("cardio.sp_hrt_userlogin"));
    // A name without a database counts as one of Cardio, so it shares its key with the qualified
    // spellings above.
    EXPECT_EQ(procedureKey(QStringLiteral("sp_Hrt_UserLogin")), QStringLiteral("cardio.sp_hrt_userlogin"));
    EXPECT_EQ(procedureKey(QStringLiteral("STATION..Nurse_CheckExamStatus")), QStringLiteral("station.nurse_checkexamstatus"));
}
