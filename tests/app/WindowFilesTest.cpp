/*
 * Guards the rule that SQL stays out of the window sources, by reading those sources as text. A
 * regular expression pulls the string literals out of each file, and a set of patterns then
 * decides by its opening words whether a literal is SQL. The first test checks that pair on small
 * snippets with known counts. The second runs it over the frm* files under src and lists each hit
 * by file and line.
 */
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

// The string literals of a source text, each run of adjacent literals joined into one (a
// statement written over several lines), with the line it starts on.
struct Literal {
    // The characters between the quotes as the source spells them: escapes such as \n stay a
    // backslash and a letter.
    QString text;
    int line;
};

QList<Literal> literals(const QString& source)
{
    // Character literals are matched only to be skipped: '"' must not open a string.
    static const QRegularExpression token(QStringLiteral(R"re('(?:[^'\\\n]|\\.)+'|"((?:[^"\\\n]|\\.)*)")re"));
    QList<Literal> found;
    // End of the last string literal, or -1 before the first one, when found is still empty and
    // has no last entry to extend.
    qsizetype previousEnd = -1;
    for (auto it = token.globalMatch(source); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (!m.hasCaptured(1))
            continue;
        // Only white space may lie between two pieces of a run. In "a" "b" the gap is blank and
        // they join; in f("a"), f("b") it holds code, so they stay two.
        const bool adjacent = previousEnd >= 0 && source.mid(previousEnd, m.capturedStart() - previousEnd).trimmed().isEmpty();
        if (adjacent)
            found.last().text += m.captured(1);
        else
            found.append({m.captured(1), int(source.left(m.capturedStart()).count(QLatin1Char('\n'))) + 1});
        previousEnd = m.capturedEnd();
    }
    return found;
}

// Whether a literal is an SQL statement: it begins as one does.
bool isStatement(const QString& text)
{
    // Built once, on the first call. UPDATE needs a single word and then SET, so "UPDATE %1 SET"
    // matches while "UPDATE PRECAUTIONS: " does not.
    static const QList<QRegularExpression> starts = [] {
        QList<QRegularExpression> patterns;
        for (const char* pattern : {R"(^\s*SELECT\b.*\bFROM\b)", R"(^\s*INSERT\s+INTO\b)", R"(^\s*UPDATE\s+\S+\s+SET\b)",
                                    R"(^\s*DELETE\s+FROM\b)", R"(^\s*EXEC(UTE)?\s)", R"(^\s*WITH\s+\w+\s+AS\s*\()"})
            patterns.append(QRegularExpression(QString::fromLatin1(pattern), QRegularExpression::CaseInsensitiveOption
                                                                                 | QRegularExpression::DotMatchesEverythingOption));
        return patterns;
    }();
    return std::any_of(starts.begin(), starts.end(), [&](const QRegularExpression& p) { return p.match(text).hasMatch(); });
}

TEST(WindowFilesTest, TheScanTellsStatementsFromMessagesAndJoinsAdjacentLiterals)
{
    // In the last case, a scan that did not skip '"' would pair that quote with the one opening
    // the SELECT and count 0.
    const struct {
        const char* source;
        int statements;
    } cases[] = {
        {R"x(c.scalar(QStringLiteral("SELECT ItemID FROM Cardio..tbHrtMaster WHERE RequestNum = ?"), {r});)x", 1},
        {R"x(c.openRecordset(QStringLiteral("Select RevenueID " "from Build_File..tbcorevenuecode"));)x", 1},
        {"QStringLiteral(\"SELECT h.FormType \"\n                \"FROM Cardio..tbHrtMaster h\")", 1},
        {R"x(QStringLiteral("UPDATE %1 SET Precautions = ? WHERE IDNum = ?").arg(table))x", 1},
        {R"x(c.execute(QStringLiteral("delete from Build_File..tbcoHSNormalValues"));)x", 1},
        {R"x(q(QStringLiteral("INSERT INTO Cardio..tbX (A) VALUES (?)"), QStringLiteral("EXEC Cardio..sp_x ?")))x", 2},
        {R"x(QStringLiteral("UPDATE PRECAUTIONS: ") + text)x", 0},
        {R"x(Prompts::show(QStringLiteral("Select a patient first."));)x", 0},
        {R"x(c.callProcedure(QStringLiteral("Cardio..sp_hrtgetpatresult"), {cash});)x", 0},
        {R"x(text.split('"'); QStringLiteral("SELECT A FROM B"))x", 1},
    };
    for (const auto& c : cases) {
        const QList<Literal> found = literals(QString::fromLatin1(c.source));
        const auto statements = std::count_if(found.begin(), found.end(), [](const Literal& l) { return isStatement(l.text); });
        EXPECT_EQ(statements, c.statements) << c.source;
    }
}

// Windows hold no SQL: each area's statements live in its data file, the window calls them.
TEST(WindowFilesTest, NoWindowFileHoldsAnSqlStatement)
{
    int scanned = 0;
    QStringList statements;
    for (QDirIterator it(QStringLiteral(CARDIO_SOURCE_DIR "/src"), {QStringLiteral("frm*.cpp"), QStringLiteral("frm*.h")}, QDir::Files,
                         QDirIterator::Subdirectories);
         it.hasNext();) {
        const QString path = it.next();
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        ++scanned;
        // The literal's text is filled in last, so a %1 inside the SQL is not taken for a place
        // marker.
        for (const Literal& literal : literals(QString::fromUtf8(file.readAll())))
            if (isStatement(literal.text))
                statements << QStringLiteral("%1:%2: %3").arg(path.mid(int(qstrlen(CARDIO_SOURCE_DIR)) + 1)).arg(literal.line).arg(literal.text);
    }
    // With no files read the list below would be empty and pass, so at least 101 must have been
    // scanned.
    EXPECT_GT(scanned, 100) << "the window files were not found";
    EXPECT_TRUE(statements.isEmpty()) << statements.join(QLatin1Char('\n')).toStdString();
}

} // namespace
