// Every statement of the program that writes or reads rows by a number a window holds (a
// request, slip, assessment, receipt, nurse or prepaid request, a result's request), and every
// call of a procedure that does, names the patient or stands in a function that checks the
// number's patient through records/RowPatient; the few that run behind a check made elsewhere
// in the same transaction are listed here with where. A read that does neither is a look-up:
// it only loads a window, which then shows the patient of the rows it found, so neither it nor
// a function that calls it prints, writes or opens a transaction.
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <vector>

namespace {

const QString kSources = QStringLiteral(CARDIO_SOURCE_DIR "/src");
const QString kProcedures = QStringLiteral("platform/hospitaldb/procedures/");

// A write statement keyed by a held number.
const QRegularExpression kWrite(QStringLiteral(R"re(^\s*(UPDATE|DELETE|INSERT)\b)re"), QRegularExpression::CaseInsensitiveOption);
const QRegularExpression kRead(QStringLiteral(R"re(^\s*SELECT\b)re"), QRegularExpression::CaseInsensitiveOption);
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

// What a function does with what it reads: prints, writes or opens a transaction.
const QRegularExpression kActs(QStringLiteral(R"re(\b(OpenReport|OpenReportOnDatabase|ShowReport)\s*\(|\.execute\s*\(|\bTransaction\s+\w+\s*\()re"));

// The writes and reads by a number that run behind the check of a caller, in the same transaction.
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
    {"requests/assessment/AssessmentSave.cpp", "DELETE FROM Billing..tbCashAssessment", "the assessment save's own new rows"},
    {"requests/maintenance/SlipCancellation.cpp", "UPDATE Cardio..tbhrtmaster SET reasoncancellation", "cancelLines, after requestChargeHeld"},
    {"requests/maintenance/SlipCancellation.cpp", "Cardio..spHrt_Cancel_Requests", "cancelLines, after requestChargeHeld"},
    {"app/frmCommunication.cpp", "Cardio..sp_HrtRevokeNursingRequest", "the revoke, after requireRowPatient"},
};

// The reads by a number, without the patient, that a command makes behind a check of its own.
const Behind kReadsBehindACheck[] = {
    {"results/framework/ResultData.cpp", "Cardio..sp_checknursecommunicationfile", "saveResult's nurse rows, after refusalOf"},
    {"results/framework/ResultData.cpp", "Cardio..sp_checknurselogbook", "saveResult's nurse rows, after refusalOf"},
    {"requests/RequestData.cpp", "Cardio..sp_checknursecommunicationfile", "the revoke's nurse rows, after requestChargeHeld"},
    {"requests/RequestData.cpp", "Cardio..sp_checknurselogbook", "the revoke's nurse rows, after requestChargeHeld"},
    {"requests/assessment/AssessmentSave.cpp", "Cardio..sp_checkcashasses", "the assessment's own number, drawn in the same save"},
    {"requests/assessment/AssessmentSave.cpp", "SELECT RevenueID, ItemID FROM Billing..tbCashAssessment", "the assessment's own number, drawn in the same save"},
};

// Look-ups that a function calling them by their name's other meaning seems to act on.
struct LookUp {
    const char* file;      // under src/
    const char* function;  // the function the read stands in
    const char* why;       // why what it reads is shown, not acted on
};
const LookUp kShownLookUps[] = {
    {"patients/frmRefNumSearch.cpp", "exec", "the slip search: a slip's rows fill its grid with their patient's name, and the window that "
                                             "asked loads and shows the slip picked"},
    {"reports/clsHeartViewer.cpp", "ViewHeartResult", "views a request's result where no patient is shown: the report names the "
                                                      "patient of the rows it reads"},
};

bool shownLookUp(const QString& path, const QString& function)
{
    for (const LookUp& l : kShownLookUps)
        if (path == QLatin1String(l.file) && function == QLatin1String(l.function))
            return true;
    return false;
}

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

bool byNumberWithoutPatient(const QString& statement)
{
    return statement.contains(kByNumber) && !statement.contains(kNamesPatient);
}

bool writesByNumber(const QString& statement)
{
    return statement.contains(kWrite) && byNumberWithoutPatient(statement);
}

bool readsByNumber(const QString& statement)
{
    return statement.contains(kRead) && byNumberWithoutPatient(statement);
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

QString placeOf(const Source& s, qsizetype at, const QString& what)
{
    return QStringLiteral("%1:%2: %3").arg(s.path).arg(s.text.left(at).count(QLatin1Char('\n')) + 1).arg(what.left(90));
}

template <size_t N>
bool behindACheck(const Behind (&list)[N], const QString& path, const QString& what)
{
    for (const Behind& b : list)
        if (path == QLatin1String(b.file) && what.startsWith(QLatin1String(b.what)))
            return true;
    return false;
}

// The registered procedures with a statement that `matches`.
QStringList proceduresWith(const std::vector<Source>& all, bool (*matches)(const QString&))
{
    QStringList names;
    for (const Source& s : all) {
        if (!s.path.startsWith(kProcedures))
            continue;
        QStringList functions;
        for (auto it = kStatement.globalMatch(s.text); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            if (matches(statementAt(m)))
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

bool anyWrite(const QString& statement)
{
    return statement.contains(kWrite);
}

// Where in the sources a statement of the kind, or a call of one of `procedures`, stands.
struct Found {
    const Source* source;
    qsizetype at;
    QString what;
};
std::vector<Found> statementsAndCalls(const std::vector<Source>& all, bool (*matches)(const QString&), const QStringList& procedures)
{
    std::vector<Found> found;
    for (const Source& s : all) {
        if (s.path.startsWith(kProcedures))
            continue;
        for (auto it = kStatement.globalMatch(s.text); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            if (const QString statement = statementAt(m); matches(statement))
                found.push_back({&s, m.capturedStart(), statement});
        }
        for (auto it = kCall.globalMatch(s.text); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            if (procedures.contains(m.captured(1).toLower()))
                found.push_back({&s, m.capturedStart(), m.captured(1)});
        }
    }
    return found;
}

// A function body of the sources outside the procedures, with its name.
struct Function {
    QString name;
    QString body;
};

std::vector<Function> functions(const std::vector<Source>& all)
{
    std::vector<Function> found;
    for (const Source& s : all) {
        if (s.path.startsWith(kProcedures))
            continue;
        for (qsizetype brace = s.text.indexOf(QStringLiteral("\n{\n")); brace >= 0; brace = s.text.indexOf(QStringLiteral("\n{\n"), brace + 1))
            found.push_back({functionNameAround(s.text, brace + 1), functionAround(s.text, brace + 1)});
    }
    return found;
}

class Program {
public:
    explicit Program(const std::vector<Source>& all)
        : m_functions(functions(all)), m_acting(proceduresWith(all, anyWrite))
    {
        QHash<QString, int> named;
        for (const Function& f : m_functions)
            ++named[f.name];
        for (const Function& f : m_functions)
            if (named.value(f.name) == 1 && f.body.contains(kChecks))
                m_checking.push_back(callOf(f.name));
    }

    // The function checks the number's patient itself, or calls the one function of its name
    // that does.
    bool checks(const QString& body) const
    {
        return body.contains(kChecks)
            || std::any_of(m_checking.cbegin(), m_checking.cend(), [&](const QRegularExpression& call) { return body.contains(call); });
    }

    // The function prints, writes, calls a procedure that writes or opens a transaction.
    bool acts(const QString& body) const
    {
        if (body.contains(kActs))
            return true;
        for (auto it = kStatement.globalMatch(body); it.hasNext();)
            if (statementAt(it.next()).contains(kWrite))
                return true;
        for (auto it = kCall.globalMatch(body); it.hasNext();)
            if (m_acting.contains(it.next().captured(1).toLower()))
                return true;
        return false;
    }

    // What a read in `body`, of the function `name`, feeds without a check: the function itself
    // or the callers (every function that calls one of that name) that act on it.
    QStringList actsOnRead(const QString& name, const QString& body) const
    {
        QStringList acting;
        if (acts(body))
            acting << name;
        const QRegularExpression call = callOf(name);
        for (const Function& f : m_functions)
            if (f.body != body && f.body.contains(call) && acts(f.body) && !checks(f.body))
                acting << f.name;
        return acting;
    }

private:
    static QRegularExpression callOf(const QString& name)
    {
        return QRegularExpression(QStringLiteral(R"re((?<!\w)%1\s*\(|&\w+::%1\b)re").arg(name));
    }

    std::vector<Function> m_functions;
    QStringList m_acting;
    std::vector<QRegularExpression> m_checking;  // calls of the functions that check

};

TEST(HeldNumberStatements, EveryWriteByAHeldNumberNamesThePatientOrIsChecked)
{
    const std::vector<Source> all = sources();
    ASSERT_GT(all.size(), 100u) << "the sources under " << kSources.toStdString();
    const QStringList procedures = proceduresWith(all, writesByNumber);
    ASSERT_TRUE(procedures.contains(QStringLiteral("cardio..sp_updatecash"))) << "the scan finds the procedures that write by a number";

    QStringList unchecked;
    QStringList behind;
    for (const Found& f : statementsAndCalls(all, writesByNumber, procedures)) {
        if (functionAround(f.source->text, f.at).contains(kChecks))
            continue;
        (behindACheck(kBehindACheck, f.source->path, f.what) ? behind : unchecked) << placeOf(*f.source, f.at, f.what);
    }
    EXPECT_TRUE(unchecked.isEmpty()) << unchecked.join(QLatin1Char('\n')).toStdString();
    // Each entry of the list still names a write, so the list holds no more than it must.
    EXPECT_EQ(behind.size(), qsizetype(std::size(kBehindACheck))) << behind.join(QLatin1Char('\n')).toStdString();
}

TEST(HeldNumberStatements, EveryReadByAHeldNumberNamesThePatientIsCheckedOrOnlyLoadsAWindow)
{
    const std::vector<Source> all = sources();
    ASSERT_GT(all.size(), 100u) << "the sources under " << kSources.toStdString();
    const QStringList procedures = proceduresWith(all, readsByNumber);
    ASSERT_TRUE(procedures.contains(QStringLiteral("cardio..sp_hrtsearchresult"))) << "the scan finds the procedures that read by a number";
    const Program program(all);

    QStringList unchecked;
    QStringList behind;
    QStringList listedLookUps;
    int lookUps = 0;
    const std::vector<Found> reads = statementsAndCalls(all, readsByNumber, procedures);
    ASSERT_GT(reads.size(), 20u) << "the scan finds the reads by a number";
    for (const Found& f : reads) {
        const QString body = functionAround(f.source->text, f.at);
        if (program.checks(body))
            continue;
        const QString function = functionNameAround(f.source->text, f.at);
        const QStringList acting = program.actsOnRead(function, body);
        const QString place = placeOf(*f.source, f.at, f.what);
        if (acting.isEmpty())
            ++lookUps;
        else if (behindACheck(kReadsBehindACheck, f.source->path, f.what))
            behind << place;
        else if (shownLookUp(f.source->path, function))
            listedLookUps << f.source->path + QLatin1Char(':') + function;
        else
            unchecked << place + QStringLiteral(" (feeds ") + acting.join(QStringLiteral(", ")) + QLatin1Char(')');
    }
    EXPECT_TRUE(unchecked.isEmpty()) << unchecked.join(QLatin1Char('\n')).toStdString();
    // Each entry of the lists still names a read the rule alone would refuse.
    EXPECT_EQ(behind.size(), qsizetype(std::size(kReadsBehindACheck))) << behind.join(QLatin1Char('\n')).toStdString();
    listedLookUps.removeDuplicates();
    EXPECT_EQ(listedLookUps.size(), qsizetype(std::size(kShownLookUps))) << listedLookUps.join(QLatin1Char('\n')).toStdString();
    EXPECT_GT(lookUps, 20) << "the look-ups that load a window";
}

} // namespace
