// Every statement of the program that writes rows by a number a window holds (a request, slip,
// assessment, receipt, nurse or prepaid request, a result's request), and every call of a
// procedure that does, names the patient or stands in a function that checks the number's
// patient through records/RowPatient; the few that run behind a check made elsewhere in the
// same transaction are listed here with where.
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include <vector>

namespace {

const QString kSources = QStringLiteral(CARDIO_SOURCE_DIR "/src");
const QString kProcedures = QStringLiteral("platform/hospitaldb/procedures/");

// A write statement keyed by a held number.
const QRegularExpression kWrite(QStringLiteral(R"re(^\s*(UPDATE|DELETE|INSERT)\b)re"), QRegularExpression::CaseInsensitiveOption);
const QRegularExpression kByNumber(QStringLiteral(R"re(\bWHERE\b.*\b(\w+\.)?(RequestNum|RefNum|ORNumber|NurseRequestNum)\s*=\s*\?)re"),
                                   QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
const QRegularExpression kNamesPatient(QStringLiteral(R"re(\bHospNum\b)re"), QRegularExpression::CaseInsensitiveOption);
// The checks of records/RowPatient and the result saves' and reversals' checks built on it.
const QRegularExpression kChecks(QStringLiteral(R"re(\b(requireHeldFor|requireRowsOf|requireWalkInShown|ownerChanged|savePageRows|)re"
                                                R"re(requireReceiptHeldFor|paidItemHeld|requestChargeHeld)\s*\()re"));
// A statement as the sources write it: string literals one after another, maybe wrapped.
const QRegularExpression kStatement(QStringLiteral(R"re((?:QStringLiteral\(\s*)?"(?:[^"\\]|\\.)*"(?:\s*\)?\s*\+?\s*(?:QStringLiteral\(\s*)?"(?:[^"\\]|\\.)*")*)re"));
const QRegularExpression kLiteral(QStringLiteral(R"re("((?:[^"\\]|\\.)*)")re"));
const QRegularExpression kRegistered(QStringLiteral(R"re(registry\.add\(QStringLiteral\("([^"]+)"\),\s*(\w+)\))re"));
const QRegularExpression kCall(QStringLiteral(R"re(callProcedure\(\s*QStringLiteral\("([^"]+)"\))re"));

// The writes by a number that run behind the check of a caller, in the same transaction.
struct Behind {
    const char* file;   // under src/
    const char* what;   // the statement's start, or the procedure called
    const char* where;  // the check it runs behind
};
const Behind kBehindACheck[] = {
    {"shared/modFunctions.cpp", "UPDATE Cardio..tbHrtResults SET Result%1", "a result save's command, after its request's check"},
    {"results/numbered/NumberedForm.cpp", "UPDATE Cardio..tbhrtResults SET resultdate", "the result save's verifier rows, after refusalOf"},
    {"results/numbered/NumberedForm.cpp", "UPDATE Cardio..tbHrtLogBook SET FormTypeSel", "the result save's rows beside, after refusalOf"},
    {"results/framework/ResultData.cpp", "UPDATE Cardio..tbHrtMaster SET requeststatus", "saveResult's statuses, after refusalOf"},
    {"results/framework/ResultData.cpp", "UPDATE Cardio..tbHrtLogBook SET SavedDate", "saveResult, after refusalOf"},
    {"results/framework/ResultData.cpp", "UPDATE Cardio..tbHrtResultSaved SET UserID", "saveResult, after refusalOf"},
    {"results/framework/ResultData.cpp", "Cardio..spHrt_UpdateVerifyResultEntry", "saveResult's verifier, after refusalOf"},
    {"requests/RequestData.cpp", "UPDATE Cardio..tbHrtMaster SET requeststatus", "the revoke, after requestChargeHeld"},
    {"requests/RequestData.cpp", "UPDATE Station..tbNurseCommunicationFile SET Printed", "the prints, after requireHeldFor"},
    {"requests/clsPackage.cpp", "UPDATE Inventory..tbInvStockCard SET PackageID", "the charge save's own new rows"},
    {"requests/maintenance/SlipCancellation.cpp", "UPDATE Cardio..tbhrtmaster SET reasoncancellation", "cancelLines, after requestChargeHeld"},
    {"requests/maintenance/SlipCancellation.cpp", "Cardio..spHrt_Cancel_Requests", "cancelLines, after requestChargeHeld"},
    {"app/frmCommunication.cpp", "Cardio..sp_HrtRevokeNursingRequest", "the revoke, after requireRowPatient"},
};

struct Source {
    QString path;   // under src/
    QString text;
};

std::vector<Source> sources()
{
    std::vector<Source> found;
    for (QDirIterator it(kSources, {QStringLiteral("*.cpp")}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        QFile file(it.next());
        if (file.open(QIODevice::ReadOnly))
            found.push_back({file.fileName().mid(kSources.size() + 1), QString::fromUtf8(file.readAll())});
    }
    return found;
}

QString statementAt(const QRegularExpressionMatch& m)
{
    QString text;
    for (auto it = kLiteral.globalMatch(m.captured(0)); it.hasNext();)
        text += it.next().captured(1);
    return text;
}

bool writesByNumber(const QString& statement)
{
    return statement.contains(kWrite) && statement.contains(kByNumber) && !statement.contains(kNamesPatient);
}

// The function around a place: from the brace that opens it to the one that closes it.
QString functionAround(const QString& text, qsizetype at)
{
    const qsizetype start = text.lastIndexOf(QStringLiteral("\n{\n"), at);
    const qsizetype end = text.indexOf(QStringLiteral("\n}\n"), at);
    return text.mid(start, end < 0 ? -1 : end - start);
}

// The name of the function around a place, as its signature above its brace gives it.
QString functionNameAround(const QString& text, qsizetype at)
{
    const qsizetype brace = text.lastIndexOf(QStringLiteral("\n{\n"), at);
    const qsizetype line = text.lastIndexOf(QLatin1Char('\n'), brace - 1);
    static const QRegularExpression name(QStringLiteral(R"re((\w+)\()re"));
    return name.match(text.mid(line, brace - line)).captured(1);
}

bool behindACheck(const QString& path, const QString& what)
{
    for (const Behind& b : kBehindACheck)
        if (path == QLatin1String(b.file) && what.startsWith(QLatin1String(b.what)))
            return true;
    return false;
}

// The registered procedures that write by a held number without the patient.
QStringList writingProcedures(const std::vector<Source>& all)
{
    QStringList names;
    for (const Source& s : all) {
        if (!s.path.startsWith(kProcedures))
            continue;
        QStringList functions;
        for (auto it = kStatement.globalMatch(s.text); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            if (writesByNumber(statementAt(m)))
                functions << functionNameAround(s.text, m.capturedStart());
        }
        for (auto it = kRegistered.globalMatch(s.text); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            if (functions.contains(m.captured(2)))
                names << m.captured(1).toLower();
        }
    }
    return names;
}

TEST(HeldNumberStatements, EveryWriteByAHeldNumberNamesThePatientOrIsChecked)
{
    const std::vector<Source> all = sources();
    ASSERT_GT(all.size(), 100u) << "the sources under " << kSources.toStdString();
    const QStringList procedures = writingProcedures(all);
    ASSERT_TRUE(procedures.contains(QStringLiteral("cardio..sp_updatecash"))) << "the scan finds the procedures that write by a number";

    QStringList unchecked;
    QStringList behind;
    const auto judge = [&](const Source& s, qsizetype at, const QString& what) {
        if (functionAround(s.text, at).contains(kChecks))
            return;
        const QString place = QStringLiteral("%1:%2: %3").arg(s.path).arg(s.text.left(at).count(QLatin1Char('\n')) + 1).arg(what.left(90));
        (behindACheck(s.path, what) ? behind : unchecked) << place;
    };
    for (const Source& s : all) {
        if (s.path.startsWith(kProcedures))
            continue;
        for (auto it = kStatement.globalMatch(s.text); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            if (const QString statement = statementAt(m); writesByNumber(statement))
                judge(s, m.capturedStart(), statement);
        }
        for (auto it = kCall.globalMatch(s.text); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            if (procedures.contains(m.captured(1).toLower()))
                judge(s, m.capturedStart(), m.captured(1));
        }
    }
    EXPECT_TRUE(unchecked.isEmpty()) << unchecked.join(QLatin1Char('\n')).toStdString();
    // Each entry of the list still names a write, so the list holds no more than it must.
    EXPECT_EQ(behind.size(), qsizetype(std::size(kBehindACheck))) << behind.join(QLatin1Char('\n')).toStdString();
}

} // namespace
