/*
 * Opens the numbered result forms on a test database, types into them as a user would, presses
 * their buttons and compares the database rows, prompts, recorded reports and reopened forms with
 * what the declarations promise. Parameterised tests run over each declaration that
 * numberedSites() lists, and single tests cover site variants, layouts and the echo template
 * panel. Most tests follow one path: open() builds a form for request R1, typeInto() fills it, a
 * ViewerRecorder is set up before the save, and stored() reads the row back under the form's key
 * letter plus the request number. The globals for connection, user and verifier are shared by the
 * open forms.
 */
#include "../framework/ResultTestSupport.h"
#include "PasswordAnswer.h"
#include "platform/suite/SuiteTestSupport.h"
#include "platform/suite/clsCurrentUser.h"
#include "records/ResultForms.h"
#include "records/clsLogBook.h"
#include "results/numbered/NumberedForms.h"
#include "results/maintenance/frmTavoroEchoNormalValuesTemplate.h"
#include "results/numbered/frmTavoroEchoDopplerColor.h"
#include "platform/ui/FormBehaviour.h"
#include "shared/Globals.h"
#include "support/FailingProcedure.h"
#include "support/PrintedCaptions.h"
#include "support/TextFits.h"

#include <QCheckBox>
#include <QScrollArea>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTextEdit>
#include <QGroupBox>
#include <QTabWidget>

#include <set>

using namespace cardio;
using namespace cardio::results;
using namespace cardio::results::numbered;
using cardio::test::ProcedureSpy;
using cardio::test::answerPassword;

namespace {

// Searches the sites in order and returns the first declaration with this name, as a reference
// into the lists that numberedSites() points to, so nothing is copied. An unknown name throws
// instead of returning a dummy, so a mistyped form name stops the test at once.
const NumberedDeclaration& declared(const QString& name)
{
    for (const QList<NumberedDeclaration>* site : numberedSites())
        for (const NumberedDeclaration& form : *site)
            if (form.name == name)
                return form;
    throw std::invalid_argument(name.toStdString());
}

// Lists the names site by site in declaration order, straight from the declarations. It needs no
// registered form, which matters because GoogleTest asks for the parameters before any fixture's
// SetUp has run.
QList<QString> everyForm()
{
    QList<QString> names;
    for (const QList<NumberedDeclaration>* site : numberedSites())
        for (const NumberedDeclaration& form : *site)
            names << form.name;
    return names;
}

// A distinct value for result box i, with an apostrophe and blanks around it; every seventh
// box stays blank.
QString typedBox(int i) { return i % 7 == 6 ? QString() : QStringLiteral(" v%1's ").arg(i + 1, 3, 10, QLatin1Char('0')); }
// What a save should make of typedBox(i): blanks around it trimmed and the apostrophe turned into
// a backtick. For i = 0 the typed " v001's " becomes "v001`s"; for i = 6 (6 % 7 == 6) both are
// empty, so box 7 tests a blank value. The number inside the text makes a value that lands in a
// neighbour's column show up as a mismatch.
QString storedBox(int i) { return i % 7 == 6 ? QString() : QStringLiteral("v%1`s").arg(i + 1, 3, 10, QLatin1Char('0')); }
// The older site form stores its boxes exactly as typed.
QString storedBox(const NumberedDeclaration& d, int i) { return d.site == Site::Mirt ? typedBox(i) : storedBox(i); }
// Alternates the ticks, starting with a ticked box 0, so two adjacent check boxes that swapped
// columns would be noticed.
bool ticked(int j) { return j % 2 == 0; }

// The header values each site keeps in the row: the box, what is typed, the column and what
// it holds.
struct HeaderValue {
    // The stored text differs from the typed one where the save changes it: blood pressure "
    // 120/80 " comes back from Result200 as "120/80", while weight " 60 kg" keeps its leading
    // blank.
    QString box, typed, column, stored;
};
// Starts with the three values that every form keeps and adds those of the form's own kind. The
// same box can go to different columns: txtFileNumber is stored in FileNum on some forms and in
// Result197 on others, so a test must take the column from here and not from the box name.
QList<HeaderValue> headerValues(const NumberedDeclaration& d)
{
    QList<HeaderValue> values{{"txtHeight", "170 cm'", "Height", "170 cm'"},
                              {"txtWeight", " 60 kg", "Weight", " 60 kg"},
                              {"txtBP", " 120/80 ", "Result200", "120/80"}};
    // These two forms are picked by name before the site is looked at, because their mapping
    // differs from the site cases below. Here txtFileNumber goes to Result197 and its apostrophe
    // becomes a backtick ("F-12'" to "F-12`"), while txtFileNum goes to FileNum exactly as typed,
    // trailing blank included.
    if (d.name == QLatin1String("frmBLV_Echocardiograph") || d.name == QLatin1String("frmWKT_ECG"))
        return values << HeaderValue{"txtTapeNum", " T-4 ", "Result199", "T-4"} << HeaderValue{"txtFileNumber", "F-12'", "Result197", "F-12`"}
                      << HeaderValue{"txtFileNum", "E-7 ", "FileNum", "E-7 "};
    if (d.site == Site::Mirt)
        return values << HeaderValue{"txtFileNum", " E-7", "FileNum", " E-7"};
    // Reached by sites other than Mirt and Zepko: their single file number box is txtFileNumber,
    // and it fills the FileNum column unchanged.
    if (d.site != Site::Zepko)
        return values << HeaderValue{"txtFileNumber", "F-12'", "FileNum", "F-12'"};
    // The Zepko forms keep both file boxes and the study values. Heart rate " 72 " is trimmed on
    // its way to Result198, and the apostrophe in the tape number "T'9" survives in Result199,
    // unlike one typed into a result box.
    return values << HeaderValue{"txtFileNum", "E-7", "FileNum", "E-7"} << HeaderValue{"txtHRate", " 72 ", "Result198", "72"}
                  << HeaderValue{"txtTapeNum", "T'9", "Result199", "T'9"} << HeaderValue{"txtFileNumber", "S-3", "Result197", "S-3"}
                  << HeaderValue{"txtPrevStudy", "2019 study", "Result196", "2019 study"};
}

// Fixture for the tests below. The verifier lives in the global gblVerifiedBy, so it is emptied
// before and after each test; a test that sets it, as the Save/Preview test does with "OTHER",
// would otherwise pass it on to the next one.
class NumberedTest : public test::ResultTest {
protected:
    void SetUp() override
    {
        // The base fixture is set up first and, in TearDown, taken down last, so this class's own
        // steps run while the base's set-up is in place. The forms must be registered before
        // open() can find them by name.
        ResultTest::SetUp();
        registerNumberedForms();
        gblVerifiedBy.clear();
    }
    void TearDown() override
    {
        gblVerifiedBy.clear();
        ResultTest::TearDown();
    }

    // Creates the form through the registry by name, as a NumberedForm owned by the caller. Tests
    // pass showRecord false for entering a result and true for showing a saved one; with false, a
    // row already stored under the form's key is still loaded into the boxes.
    std::unique_ptr<NumberedForm> open(const QString& name, bool showRecord, const QString& request = QStringLiteral("R1"))
    {
        return openRegistered<NumberedForm>(name, showRecord, request);
    }

    // Replaces the content by simulated key presses, so the box's own key handling and length
    // limit apply as they do for a user. The box must not be null, and whatever is not a QLineEdit
    // is taken to be a QTextEdit without a check.
    static void typeInto(QWidget* box, const QString& text)
    {
        if (auto* line = qobject_cast<QLineEdit*>(box))
            line->clear();
        else
            static_cast<QTextEdit*>(box)->clear();
        QTest::keyClicks(box, text);
    }

    QString stored(const QString& key, const QString& column)
    {
        // A column name cannot be bound as a parameter, so it is put into the statement text,
        // while the key is bound. COALESCE makes a NULL read as an empty text: a blank box passes
        // whether the save wrote NULL or "", and a test that has to tell the two apart needs its
        // own query.
        return text(QStringLiteral("SELECT COALESCE(%1, '') FROM Cardio..tbhrtResults WHERE Requestnum = ?").arg(column), {key});
    }

};

// ------------------------------------------------------------------- every form

class EveryNumberedForm : public NumberedTest, public ::testing::WithParamInterface<QString> {};

TEST_P(EveryNumberedForm, TypedValuesAreStoredInDeclaredOrderReopenedIdenticalAndReported)
{
    // The whole round trip for one form: type, Print/Save, compare the row, compare the report,
    // close, reopen, compare the screen. Result columns run through the text boxes first and the
    // check boxes after them, so with 10 boxes and 4 checks the boxes fill Result1 to Result10,
    // the checks Result11 to Result14, and Result15 has to stay NULL.
    const NumberedDeclaration& d = declared(GetParam());
    const int boxes = d.boxCount();
    const int checks = d.checkCount();
    auto entry = open(d.name, false);
    ASSERT_TRUE(entry) << "not registered";
    for (int i = 0; i < boxes; ++i) {
        QLineEdit* box = entry->txtResult(i);
        ASSERT_TRUE(box) << "txtResult(" << i << ")";
        typeInto(box, typedBox(i));
    }
    for (int j = 0; j < checks; ++j) {
        QCheckBox* box = entry->chkResult(j);
        ASSERT_TRUE(box) << "chkResult(" << j << ")";
        box->setChecked(ticked(j));
    }
    // Indexes count from 0 and Result numbers from 1, so the index equal to the count is the first
    // one past the end. The accessors answer null there, which the test relies on to prove that no
    // extra box was built.
    EXPECT_FALSE(entry->txtResult(boxes)) << "the boxes end at the highest declared number";
    EXPECT_FALSE(entry->chkResult(checks));
    for (const HeaderValue& value : headerValues(d))
        typeInto(entry->findChild<QLineEdit*>(value.box), value.typed);
    typeInto(entry->findChild<QWidget*>(QStringLiteral("txtRemarks")), QStringLiteral("patient's remark"));
    typeInto(entry->findChild<QWidget*>(QStringLiteral("txtInterpretation")), QStringLiteral(" it's normal "));

    // The recorder has to exist before the click, because the report opens during cmdPrint_Click
    // and is read from viewers afterwards.
    test::ViewerRecorder viewers;
    entry->cmdPrint_Click();
    ASSERT_TRUE(prompts.wasAsked(QStringLiteral("Data Successfully Saved."))) << prompts.texts().join('|').toStdString();
    // The row is keyed by the form's letter followed by the request number, for example "UR1" for
    // a form with the letter U and plain "R1" for a form without one.
    const QString key = d.keyLetter + QStringLiteral("R1");
    for (int i = 0; i < boxes; ++i)
        EXPECT_EQ(stored(key, QStringLiteral("Result%1").arg(i + 1)), storedBox(d, i)) << i;
    // A clear check box is written as "o", not left empty, so both states are compared with a
    // definite text.
    for (int j = 0; j < checks; ++j)
        EXPECT_EQ(stored(key, QStringLiteral("Result%1").arg(boxes + 1 + j)), ticked(j) ? "x" : "o") << j;
    // Asked as IS NULL because stored() would show NULL and an empty text alike. The count of 1
    // also proves that the row exists under this key.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Cardio..tbhrtResults WHERE Requestnum = ? AND Result%1 IS NULL")
                        .arg(boxes + checks + 1),
                    {key}),
              1)
        << "nothing beyond the last check box";
    for (const HeaderValue& value : headerValues(d))
        EXPECT_EQ(stored(key, value.column), value.stored) << value.column.toStdString();
    EXPECT_EQ(stored(key, QStringLiteral("Remarks")), "patient's remark");
    EXPECT_EQ(stored(key, QStringLiteral("Interpretation")), " it's normal ");
    EXPECT_EQ(stored(key, QStringLiteral("Idnum")), "A1");
    EXPECT_EQ(stored(key, QStringLiteral("UserID")), gblCurrentUser->EmployeeCode());

    ASSERT_EQ(viewers.shown().size(), 1);
    EXPECT_EQ(viewers.shown().first().caption, d.reportCaption);
    const QString shown = viewers.shown().first().rows.join(QLatin1Char('\n'));
    // Blank boxes are skipped because every text contains the empty text, so the check would prove
    // nothing. The value is trimmed before the search, which matters for the Mirt forms, whose
    // stored values keep the blanks around them.
    for (int i = 0; i < boxes; ++i)
        if (!storedBox(d, i).isEmpty())
            EXPECT_TRUE(shown.contains(test::printedValue(storedBox(d, i).trimmed()))) << storedBox(d, i).toStdString() << "\n" << shown.toStdString();
    for (const QString& note : {QStringLiteral("patient's remark"), QStringLiteral("it's normal"), QStringLiteral("120/80")})
        EXPECT_TRUE(shown.contains(note)) << note.toStdString();

    // The first form is destroyed before the second is opened, so what the reopened form shows
    // comes from the stored row.
    entry.reset();
    auto reopened = open(d.name, true);
    for (int i = 0; i < boxes; ++i)
        EXPECT_EQ(reopened->txtResult(i)->text(), storedBox(d, i)) << i;
    for (int j = 0; j < checks; ++j)
        EXPECT_EQ(reopened->chkResult(j)->isChecked(), ticked(j)) << j;
    // Compared with the stored text, not the typed one: after reopening, the blood pressure box
    // reads "120/80" without the blanks that were typed around it.
    for (const HeaderValue& value : headerValues(d))
        EXPECT_EQ(reopened->findChild<QLineEdit*>(value.box)->text(), value.stored) << value.box.toStdString();
}

// A declaration numbers its result boxes 1 to T, each once.
TEST_P(EveryNumberedForm, DeclaredBoxesNumberEveryResultColumnOnce)
{
    // Collects the numbers from the tables and from the detail boxes beside check groups, since
    // both kinds share one run of Result columns. Cells of zero or less carry no result box and
    // are passed over. A multiset keeps duplicates: a number used twice counts 2 and a gap counts
    // 0, and either one fails the loop below.
    const NumberedDeclaration& d = declared(GetParam());
    std::multiset<int> numbers;
    for (const BoxTable& table : d.tables)
        for (const BoxRow& row : table.rows)
            for (int cell : row.cells)
                if (cell > 0)
                    numbers.insert(cell);
    for (const CheckGroup& group : d.checks)
        for (const QList<int>& beside : group.details)
            for (int detail : beside)
                if (detail > 0)
                    numbers.insert(detail);
    for (int n = 1; n <= d.boxCount(); ++n)
        EXPECT_EQ(numbers.count(n), 1u) << "Result" << n;
    // Result196 to Result200 are taken by header values (previous study, file number, heart rate,
    // tape number, blood pressure). A form whose boxes and checks together went past 195 would
    // share a column with one of them.
    EXPECT_LE(d.boxCount() + d.checkCount(), 195);
}

// Print / Save leaves its mark in the result log's FormTypeSel: "B" on the site 2-D Doppler
// forms and the EEG form, an empty text on every other form, whatever the row held.
TEST_P(EveryNumberedForm, PrintSaveMarksTheResultLogsFormTypeSel)
{
    const QStringList markedB{QStringLiteral("frmVelmiro_2dDoppler"), QStringLiteral("frm2dDoppler"), QStringLiteral("frmVelmiro_EEG")};
    // The log row is there beforehand with "Z", a value that no form should leave, so a save that
    // did not touch FormTypeSel is caught. The query below turns NULL into the word 'null' for the
    // same reason: the expected empty text must have been written as an empty text.
    run("INSERT INTO Cardio..tbHrtLogBook (RequestNum, HospNum, FormTypeSel) VALUES ('R1', 'H1', 'Z')");
    auto form = open(GetParam(), false);
    ASSERT_TRUE(form);
    test::ViewerRecorder viewers;
    form->cmdPrint_Click();
    ASSERT_TRUE(prompts.wasAsked(QStringLiteral("Data Successfully Saved."))) << prompts.texts().join('|').toStdString();
    EXPECT_EQ(text("SELECT COALESCE(FormTypeSel, 'null') FROM Cardio..tbHrtLogBook WHERE RequestNum = 'R1'"),
              markedB.contains(GetParam()) ? "B" : "");
}

// The form name becomes the last part of the test's name, so a failure tells which form broke.
// GoogleTest accepts only letters, digits and underscores there and wants each name once, which a
// new declaration has to respect.
INSTANTIATE_TEST_SUITE_P(Declarations, EveryNumberedForm, ::testing::ValuesIn(everyForm()),
                         [](const ::testing::TestParamInfo<QString>& info) { return info.param.toStdString(); });

// ------------------------------------------------------------------- the site variants

const QString kBlv = QStringLiteral("frmBLV_ABDOMINAL_AORTA_DUPLEX_SCAN");
// This form has the key letter U and kBlv has none, so for request R1 the two use the rows "UR1"
// and "R1". Several tests below rely on that to have both rows side by side.
const QString kKeyed = QStringLiteral("frmTavoroVenousUpper");

// The second site's boxes take an apostrophe as typed: a result box stores it as a backtick,
// a header value kept in a Result column stores it trimmed as typed.
TEST_F(NumberedTest, TheSecondSitesBoxesTakeAnApostropheAsTyped)
{
    for (const char* name : {"frmTavoroCarotidDS", "frmTavoroRenalArtery"}) {
        SCOPED_TRACE(name);
        auto form = open(QString::fromLatin1(name), false);
        ASSERT_TRUE(form);
        typeInto(form->txtResult(0), QStringLiteral(" a'b "));
        auto* tape = form->findChild<QLineEdit*>(QStringLiteral("txtTapeNum"));
        typeInto(tape, QStringLiteral(" t'4 "));
        // The boxes must still show exactly what was typed; the change happens on the way to the
        // row. So " a'b " stays on screen while Result1 gets "a`b", and " t'4 " in the tape box
        // becomes "t'4" in Result199.
        EXPECT_EQ(form->txtResult(0)->text(), " a'b ");
        EXPECT_EQ(tape->text(), " t'4 ");
        test::ViewerRecorder viewers;
        form->cmdPrint_Click();
        ASSERT_TRUE(prompts.wasAsked(QStringLiteral("Data Successfully Saved.")));
        const QString key = declared(QString::fromLatin1(name)).keyLetter + QStringLiteral("R1");
        EXPECT_EQ(stored(key, QStringLiteral("Result1")), "a`b");
        EXPECT_EQ(stored(key, QStringLiteral("Result199")), "t'4");
        // Both forms run in one test on the same request, so the rows are removed for the second
        // one to start as a new result. The prompts are cleared as well, since the first form's
        // success message would otherwise satisfy the second form's check.
        run("DELETE FROM Cardio..tbhrtResults");
        run("DELETE FROM Cardio..tbHrtLogBook");
        prompts.clear();
    }
}

TEST_F(NumberedTest, AKeyedFormKeepsItsOwnRowWhileTheResultLogKeepsThePlainRequest)
{
    // The plain row is planted first with a value in Result2, the column of txtResult(1). If the
    // keyed form looked up the bare request number, it would show "plain row" instead of an empty
    // box.
    run("INSERT INTO Cardio..tbhrtResults (Requestnum, Result2) VALUES ('R1', 'plain row')");
    test::ViewerRecorder viewers;
    auto form = open(kKeyed, false);
    EXPECT_EQ(form->txtResult(1)->text(), "") << "the row of the plain request number is not the form's";
    typeInto(form->txtResult(1), QStringLiteral("keyed"));
    form->cmdPrint_Click();
    EXPECT_EQ(stored(QStringLiteral("UR1"), QStringLiteral("Result2")), "keyed");
    EXPECT_EQ(stored(QStringLiteral("R1"), QStringLiteral("Result2")), "plain row");
    // The result log is kept by request and not by form, so its row carries the plain R1 although
    // the result row is UR1. When the partner form prints, it must find this log row and not add a
    // second one: one log row, two result rows.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrtLogBook WHERE RequestNum = 'R1'"), 1);

    // Its partner of the chooser keeps the plain row and the same result log row.
    auto partner = open(kBlv, false);
    EXPECT_EQ(partner->txtResult(1)->text(), "plain row");
    partner->cmdPrint_Click();
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrtLogBook"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbhrtResults"), 2);
    ASSERT_EQ(viewers.shown().size(), 2);
    EXPECT_TRUE(viewers.shown().first().rows.join(' ').contains(QStringLiteral("keyed"))) << "the report reads the keyed row";
}

TEST_F(NumberedTest, ANewResultShowsTheRowAlreadyStoredWithTheHeaderValuesOfItsSite)
{
    // One row per form, with the header columns filled for both. On this form chkResult(0) reads
    // Result29, the first column after its 28 text boxes, and on the keyed form chkResult(0) reads
    // Result73, after 72.
    run("INSERT INTO Cardio..tbhrtResults (Requestnum, Height, Weight, FileNum, Result1, Result29, Result196, Result197, Result198, "
        "Result199, Result200) VALUES ('R1', '150', '50', 'F9', 'r1', 'X', 'p', 's', 'h', 't', 'b')");
    run("INSERT INTO Cardio..tbhrtResults (Requestnum, Result62, Result73, Result74, Result196, Result200) "
        "VALUES ('UR1', 'd', 'x', NULL, 'p', 'b')");
    auto blv = open(kBlv, false);
    EXPECT_EQ(blv->txtResult(0)->text(), "r1");
    // The save writes a tick as a lower-case "x", and loading compares the case too, so "X" does
    // not count as ticked. The keyed form's Result74 is NULL and also loads as a clear box.
    EXPECT_FALSE(blv->chkResult(0)->isChecked()) << "a capital X loads as a clear box";
    for (const auto& [box, value] : QList<QPair<QString, QString>>{{"txtHeight", "150"}, {"txtWeight", "50"}, {"txtFileNumber", "F9"}, {"txtBP", "b"}})
        EXPECT_EQ(blv->findChild<QLineEdit*>(box)->text(), value) << box.toStdString();
    EXPECT_FALSE(blv->findChild<QLineEdit*>(QStringLiteral("txtPrevStudy"))) << "the first site keeps no study values";

    auto zepko = open(kKeyed, false);
    EXPECT_EQ(zepko->txtResult(61)->text(), "d");
    EXPECT_TRUE(zepko->chkResult(0)->isChecked());
    EXPECT_FALSE(zepko->chkResult(1)->isChecked());
    EXPECT_EQ(zepko->findChild<QLineEdit*>(QStringLiteral("txtPrevStudy"))->text(), "p");
    EXPECT_EQ(zepko->findChild<QLineEdit*>(QStringLiteral("txtBP"))->text(), "b");
}

TEST_F(NumberedTest, SavePreviewStoresTheRowAloneAndPrintSaveAddsTheResultLogOnce)
{
    // Follows one form through Save/Preview and then two Print/Saves. The first stores the row and
    // shows the report but writes no log, gives no message and leaves the request's status at "X";
    // the others call the log procedure, confirm the save and move the status to "W". Three saves
    // must still end in a single result row.
    auto form = open(kBlv, false);
    typeInto(form->txtResult(3), QStringLiteral("2.1"));
    // Watches the log procedure's calls, so the test can check the arguments themselves and also
    // that Save/Preview made no call at all.
    ProcedureSpy log(QStringLiteral("Cardio..sp_hrtaddlogbook2"));
    {
        test::ViewerRecorder viewers;
        form->cmdSave_Click();
        EXPECT_EQ(viewers.shown().size(), 1);
    }
    EXPECT_EQ(stored(QStringLiteral("R1"), QStringLiteral("Result4")), "2.1");
    EXPECT_TRUE(log.calls.isEmpty());
    EXPECT_TRUE(prompts.texts().isEmpty());
    EXPECT_EQ(text("SELECT requeststatus FROM Cardio..tbHrtMaster WHERE RequestNum = 'R1'"), "X");

    // The global is set on purpose before the form prints without having been verified. The last
    // of the 16 arguments, index 15, must still be empty, or a result would be logged under the
    // verifier of some other form.
    gblVerifiedBy = QStringLiteral("OTHER");   // left by another form's verification
    for (int i = 0; i < 2; ++i) {
        test::ViewerRecorder viewers;
        form->cmdPrint_Click();
    }
    ASSERT_EQ(log.calls.size(), 2);
    EXPECT_EQ(log.calls[0].size(), 16);
    // The first argument tells the two saves apart: "0" while the request has no log row yet, "1"
    // once the first Print/Save has written it.
    EXPECT_EQ(log.calls[0][0].toString(), "0");
    EXPECT_EQ(log.calls[1][0].toString(), "1");
    EXPECT_EQ(log.calls[0][15].toString(), "") << "only a verification of this form passes a verifier";
    EXPECT_EQ(text("SELECT requeststatus FROM Cardio..tbHrtMaster WHERE RequestNum = 'R1'"), "W");
    EXPECT_EQ(prompts.texts().count(QStringLiteral("Data Successfully Saved.")), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbhrtResults"), 1);
}

// Two workstations with one request's numbered form open: the clerk at station A (the
// fixture's user and connection) and the technologist REYES, TINA at station B, on a connection
// of its own. A save at B after A's is refused naming the clerk and when, and writes nothing,
// whether A's save wrote the result log (Print/Save) or not (Save/Preview), on a new result and
// on one that B saved before both opened it.
TEST_F(NumberedTest, ASaveAfterAnotherStationsSaveNamesWhoSavedItAndWhenAndWritesNothing)
{
    addEncipheredUser(QStringLiteral("TECH"), QStringLiteral("SECRET"), QStringLiteral("REYES"), QStringLiteral("TINA"));
    // Both stations live in one process, so a station is a pair of connection and user that is
    // swapped into the globals. Station A keeps copies of the fixture's own pair, which lets the
    // test put them back after working as station B.
    const auto stationA = std::pair{gblConnection, gblCurrentUser};
    auto stationB = std::pair{openAnother(), std::make_shared<clsCurrentUser>()};
    stationB.second->setPasswordDeptCode(QStringLiteral("17"));
    ASSERT_TRUE(stationB.second->logIn(QStringLiteral("TECH"), QStringLiteral("SECRET")));
    // Must be called before each step with the station that performs it, opening a form included.
    // A step left on the wrong station would save under the other user's name and over the other
    // connection.
    const auto at = [](const auto& station) {
        gblConnection = station.first;
        gblCurrentUser = station.second;
    };
    const auto press = [&](NumberedForm& form, bool printSave) {
        test::ViewerRecorder viewers;
        printSave ? form.cmdPrint_Click() : form.cmdSave_Click();
    };
    struct Case {
        const char* name;
        bool savedBefore;     // B saved the result (Print/Save) before both opened it
        bool firstPrintSave;  // A's save: Print/Save, else Save/Preview
        bool secondPrintSave; // B's save
    };
    const Case cases[] = {
        {"a new result, Save/Preview after Save/Preview", false, false, false},
        {"a new result, Print/Save after Save/Preview", false, false, true},
        {"a new result, Save/Preview after Print/Save", false, true, false},
        {"a saved result, Save/Preview after Save/Preview", true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from nothing: log, results and the record of saves are emptied and the
        // request goes back to status 'X'. Without that, a case would find the rows of the one
        // before it and no longer be a new result.
        run("DELETE FROM Cardio..tbHrtLogBook");
        run("DELETE FROM Cardio..tbhrtResults");
        run("DELETE FROM Cardio..tbHrtResultSaved");
        run("UPDATE Cardio..tbHrtMaster SET requeststatus = 'X'");
        // Runs as station B in a block of its own, so the earlier form is gone before both
        // stations open theirs. The value 1.0 from this save differs from the later 2.1 and 3.5,
        // so the final check shows whose save stands in the row.
        if (c.savedBefore) {
            at(stationB);
            auto earlier = open(kBlv, false);
            typeInto(earlier->txtResult(3), QStringLiteral("1.0"));
            press(*earlier, true);
        }
        const int logRows = count("SELECT COUNT(*) FROM Cardio..tbHrtLogBook");
        // Both forms are opened before either one saves. That order makes the conflict: B's form
        // still has the state from before A's save when B presses its button.
        at(stationA);
        auto formA = open(kBlv, c.savedBefore);
        at(stationB);
        auto formB = open(kBlv, c.savedBefore);

        at(stationA);
        typeInto(formA->txtResult(3), QStringLiteral("2.1"));
        // Taken from the database server's clock and not from the test machine's, because the
        // refusal is expected to name the date by the server.
        const QString today = conn().serverNow().toString(QStringLiteral("MM/dd/yyyy"));
        press(*formA, c.firstPrintSave);
        ASSERT_EQ(stored(QStringLiteral("R1"), QStringLiteral("Result4")), "2.1");
        const int logRowsSaved = count("SELECT COUNT(*) FROM Cardio..tbHrtLogBook");

        at(stationB);
        typeInto(formB->txtResult(3), QStringLiteral("3.5"));
        // A's Print/Save leaves its own success message, so the list is emptied here. After B's
        // press it must hold exactly one text, the refusal.
        prompts.clear();
        press(*formB, c.secondPrintSave);
        at(stationA);
        ASSERT_EQ(prompts.texts().size(), 1) << prompts.texts().join(" | ").toStdString();
        const QString told = prompts.texts().first();
        EXPECT_TRUE(told.startsWith(QStringLiteral("CLERK, CARL Q saved this result on ") + today)) << told.toStdString();
        EXPECT_TRUE(told.contains(QStringLiteral("after this window opened it, so your entries were not saved"))) << told.toStdString();
        EXPECT_EQ(stored(QStringLiteral("R1"), QStringLiteral("Result4")), "2.1") << "nothing of B's save written";
        EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrtLogBook"), logRowsSaved);
        // The condition groups as (firstPrintSave or savedBefore) ? 1 : logRows. With Save/Preview
        // on a new result there was no log row and there is none after A's save; with Print/Save
        // on a new result the count goes from 0 to 1; on a result saved before, the one existing
        // row stays the only one.
        EXPECT_EQ(logRowsSaved, c.firstPrintSave || c.savedBefore ? 1 : logRows);
        EXPECT_EQ(formB->txtResult(3)->text(), "3.5") << "the typing stays on B's screen";
        EXPECT_TRUE(formB->isVisible());
    }
    at(stationA);
}

TEST_F(NumberedTest, PasswordVerificationRefusedWritesNothingAndAcceptedRecordsTheVerifierOnce)
{
    addEncipheredUser(QStringLiteral("SUP1"), QStringLiteral("CODE1"), QStringLiteral("DOE"), QStringLiteral("JANE"));
    auto form = open(kKeyed, false);
    // The answer to the password question is arranged before the click that asks it. After a
    // refusal the exact list of prompts is compared, so an additional message would fail the test,
    // and neither table may have gained a row.
    answerPassword(false);
    form->cmdVerify_Click();
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("You are not allowed to verify result.")});
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrtLogBook"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbhrtResults"), 0);

    // Read before the accepted verification, because that appends the verifier to the box: the
    // earlier text followed by " / DOE, JANE".
    const QString technician = form->txtTechnician->text();
    answerPassword(true);
    form->cmdVerify_Click();
    // The verifier goes into the log row of the plain request R1, while the result row with its
    // date is the keyed UR1. One accepted verification writes both and sets the request to "W".
    EXPECT_EQ(text("SELECT COALESCE(VerifiedBy, '') FROM Cardio..tbHrtLogBook WHERE RequestNum = 'R1'"), "SUP1");
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbhrtResults WHERE Requestnum = 'UR1' AND resultdate IS NOT NULL"), 1);
    EXPECT_EQ(text("SELECT requeststatus FROM Cardio..tbHrtMaster WHERE RequestNum = 'R1'"), "W");
    EXPECT_EQ(form->txtTechnician->text(), technician + QStringLiteral(" / DOE, JANE"));

    // The second press needs no password answer: the form already counts as verified and says so.
    prompts.clear();
    form->cmdVerify_Click();
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Result is already verified..")});
}

TEST_F(NumberedTest, AFailingResultStatementLeavesNothingWrittenAndTheFormOpen)
{
    auto form = open(kBlv, false);
    typeInto(form->txtResult(0), QStringLiteral("kept on screen"));
    // A value past its column, as a box without the column's limit would hold it.
    auto* height = form->findChild<QLineEdit*>(QStringLiteral("txtHeight"));
    // Lifts the box's own limit so that 40 digits can be typed where the column takes 20. With the
    // limit in place the text would be cut while typing and the save would have nothing to refuse.
    height->setMaxLength(32767);
    typeInto(height, QString(40, QLatin1Char('9')));
    // Both buttons go through the same checks by way of member pointers. Each press has to give
    // one message and open no report, since a report after a refused save would show data that is
    // not in the database.
    for (const auto& click : {&NumberedForm::cmdPrint_Click, &NumberedForm::cmdSave_Click}) {
        prompts.clear();
        test::ViewerRecorder viewers;
        (form.get()->*click)();
        ASSERT_EQ(prompts.texts().size(), 1);
        EXPECT_TRUE(prompts.texts().first().endsWith(QStringLiteral("is longer than 20 characters and cannot be saved.")))
            << prompts.texts().first().toStdString();
        EXPECT_TRUE(viewers.shown().isEmpty());
    }
    // Verification is tried with an accepted password, so the refusal can come only from the value
    // that is too long. The counts after it cover all three attempts: no log row, no result row,
    // request status still "X" and both nurse log rows still open at 'X'.
    addEncipheredUser(QStringLiteral("SUP1"), QStringLiteral("CODE1"));
    answerPassword(true);
    form->cmdVerify_Click();
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrtLogBook"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbhrtResults"), 0);
    EXPECT_EQ(text("SELECT requeststatus FROM Cardio..tbHrtMaster WHERE RequestNum = 'R1'"), "X");
    EXPECT_EQ(count("SELECT COUNT(*) FROM Station..tbNurseLogBook WHERE RecordStatus = 'X'"), 2);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->verifier(), "") << "a verification that wrote nothing is no verification";
    EXPECT_EQ(form->txtResult(0)->text(), "kept on screen");

    // A failure after the row was written takes the row back with it.
    typeInto(form->findChild<QLineEdit*>(QStringLiteral("txtHeight")), QStringLiteral("170"));
    // The height is valid again, so the save gets past the result row and fails later, at the
    // nurse log procedure. Finding no result row afterwards proves that the steps share one
    // transaction, not that the save stopped early.
    test::FailingProcedure failing(QStringLiteral("Cardio..sp_checknurselogbook"), 1);
    test::ViewerRecorder viewers;
    form->cmdPrint_Click();
    EXPECT_TRUE(viewers.shown().isEmpty());
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbhrtResults"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrtLogBook"), 0);
}

TEST_F(NumberedTest, ANewResultStartsWithoutReaderListsEveryTechnicianAndCancelClosesWithoutAsking)
{
    // Sixty names are enough to show a list that is cut short, and the exact count also rules out
    // an extra blank entry, although the box starts with no technician chosen.
    for (int i = 0; i < 60; ++i)
        run("INSERT INTO Cardio..tbHrt_Build_Technicians (TechnicianID, FirstName, LastName) VALUES (?, ?, 'TECH')",
            {QStringLiteral("T%1").arg(i), QStringLiteral("N%1").arg(i)});
    run("INSERT INTO Cardio..tbHrtLogBook (RequestNum, HospNum, IdNum, CardioId, Technologist) VALUES ('R9', 'H1', 'A1', 'D2', 'N1')");
    // Loads another request's log row, with its reader, into the shared log book object. The
    // assertion below makes sure that a reader is really there; without it, empty reader boxes on
    // the new form would prove nothing.
    ASSERT_TRUE(clsLogBook::instance().SearchHeartLogBook(QStringLiteral("R9")));
    ASSERT_FALSE(clsLogBook::instance().ReaderID().isEmpty());
    auto form = open(kBlv, false);
    EXPECT_EQ(form->txtReaderId->text(), "");
    EXPECT_EQ(form->txtReader->text(), "");
    EXPECT_EQ(form->cboTechnician->currentText(), "");
    EXPECT_EQ(form->cboTechnician->count(), 60);

    typeInto(form->txtResult(0), QStringLiteral("never saved"));
    // Clicked with the mouse, so the button's connection is tested along with its handler. Closing
    // with unsaved typing must raise no question and store nothing.
    QTest::mouseClick(form->cmdCancel, Qt::LeftButton);
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(prompts.texts().isEmpty());
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbhrtResults"), 0);
}

TEST_F(NumberedTest, TheExpandButtonTogglesTheCompactAndFullLayoutsKeepingPageAndValues)
{
    auto form = open(QStringLiteral("frmTavoroLowerExtremities"), false);
    ASSERT_TRUE(form->cmdExpand);
    EXPECT_FALSE(open(kKeyed, false)->cmdExpand) << "only the lower-extremity form has the button";
    auto* details = form->findChild<QWidget*>(QStringLiteral("fraDetails"));
    auto* height = form->findChild<QLineEdit*>(QStringLiteral("txtHeight"));
    EXPECT_FALSE(form->compact()) << "opens in the full layout";
    EXPECT_EQ(form->tabResult->currentIndex(), 0);
    // A header value and the second page are set before the first toggle, so the loop can show
    // that switching layouts neither empties the covered boxes nor jumps back to the first page.
    typeInto(height, QStringLiteral("170"));
    form->tabResult->setCurrentIndex(1);
    // The height of what the window shows, whether or not it scrolls within the screen.
    const auto contentHeight = [&] {
        // If the content sits in a scroll area, the window's own height says nothing about it, so
        // the size hint of the scrolled widget is measured. Without a scroll area the form's
        // height is the content's height.
        const auto* scroll = form->findChild<QScrollArea*>(QStringLiteral("scrContent"));
        return scroll ? scroll->widget()->sizeHint().height() : form->height();
    };
    const int fullHeight = contentHeight();

    // Three clicks, to compact, back to full and to compact again: the second proves that the full
    // height returns exactly, the third that the toggle still works afterwards. The loop ends in
    // the compact layout, which the save below needs.
    for (bool compact : {true, false, true}) {
        QTest::mouseClick(form->cmdExpand, Qt::LeftButton);
        EXPECT_EQ(form->compact(), compact);
        EXPECT_EQ(details->isVisible(), !compact);
        // Beside the pages the header's hiding gives no height back; above them it does.
        if (compact)
            EXPECT_LE(contentHeight(), fullHeight);
        else
            EXPECT_EQ(contentHeight(), fullHeight);
        EXPECT_LE(form->height(), ui::kSmallestClientArea.height());
        EXPECT_EQ(form->tabResult->currentIndex(), 1) << "the page stays";
        EXPECT_EQ(height->text(), "170") << "the covered boxes keep their values";
        EXPECT_EQ(form->cmdExpand->text(), QStringLiteral("\u2197")) << "the caption stays";
    }

    // A save in the compact layout still writes the covered header values.
    test::ViewerRecorder viewers;
    form->cmdSave_Click();
    EXPECT_EQ(stored(QStringLiteral("R1"), QStringLiteral("Height")), "170");
    // The compact form is closed before another is opened, so the check is about a fresh opening:
    // the layout is not remembered from one to the next.
    form.reset();
    EXPECT_FALSE(open(QStringLiteral("frmTavoroLowerExtremities"), false)->compact()) << "each opening is full again";
}


// ------------------------------------------------------------------- the study forms

// A check box by its caption in a frame, and the result boxes on its line, left to right.
struct CheckLine {
    QCheckBox* check = nullptr;
    QList<QLineEdit*> boxes;
};
// Finds the check box by its exact caption, blanks included, within the named frame, and reads its
// neighbours from the grid. If the frame or the caption is missing, the result has a null check,
// which the caller must test first. The frame's layout has to be a QGridLayout, as it is cast
// without a check.
CheckLine checkLine(QWidget* form, const QString& frame, const QString& caption)
{
    auto* holder = form->findChild<QWidget*>(QStringLiteral("frame:") + frame);
    if (!holder)
        return {};
    auto* grid = static_cast<QGridLayout*>(holder->layout());
    for (QCheckBox* check : holder->findChildren<QCheckBox*>()) {
        if (check->text() != caption)
            continue;
        int row, column, rows, columns;
        grid->getItemPosition(grid->indexOf(check), &row, &column, &rows, &columns);
        CheckLine line{check, {}};
        // Goes right from the check box, passing over empty cells and labels, and stops at the
        // next check box, because the boxes after that belong to the other caption on the same
        // row.
        for (int c = column + 1; c < grid->columnCount(); ++c)
            if (QLayoutItem* item = grid->itemAtPosition(row, c)) {
                if (qobject_cast<QCheckBox*>(item->widget()))
                    break;
                if (auto* box = qobject_cast<QLineEdit*>(item->widget()))
                    line.boxes << box;
            }
        return line;
    }
    return {};
}

// One expected mapping. The column is the Result number of the check box, and an empty list of box
// columns claims that no text box stands on its line.
struct CheckCase {
    const char* form;
    const char* key;
    const char* frame;
    const char* caption;
    int column;
    QList<int> boxColumns;   // the boxes on the check box's line, left to right
};

// The columns of check boxes and of the boxes beside them, as the forms' field maps give them.
TEST_F(NumberedTest, CheckBoxesAndTheBoxesBesideThemLandInTheirColumns)
{
    const QList<CheckCase> cases{
        {.form = "frmTavoroTCD", .key = "U", .frame = "Interpretation", .caption = "Incomplete TCD", .column = 103, .boxColumns = {}},
        {.form = "frmTavoroTCD", .key = "U", .frame = "Interpretation", .caption = " <50% stenosis", .column = 95, .boxColumns = {}},
        {.form = "frmTavoroBruce",
         .key = "B",
         .frame = "CRITERIA FOR ABNORMAL TESTS",
         .caption = "ST depression of > 1.0 mm",
         .column = 73,
         .boxColumns = {39, 40}},
        {.form = "frmTavoroBruce",
         .key = "B",
         .frame = "CRITERIA FOR ABNORMAL TESTS",
         .caption = "Angina",
         .column = 76,
         .boxColumns = {45, 46}},
        {.form = "frmTavoroBruce",
         .key = "B",
         .frame = "REASONS FOR TERMINATION OF EXERCISE",
         .caption = "Angina",
         .column = 65,
         .boxColumns = {}},
        {.form = "frmTavoroBruce", .key = "B", .frame = "CARDIORESPIRATORY FITNESS", .caption = "HIGH", .column = 79, .boxColumns = {}},
        {.form = "frmTavoroBruce", .key = "B", .frame = "", .caption = "NORMAL STRESS TEST:", .column = 89, .boxColumns = {52, 53}},
        {.form = "frmTavoroBruce", .key = "B", .frame = "", .caption = "ABNORMAL H.R. RESPONSE", .column = 94, .boxColumns = {58, 59}},
        {.form = "frmTavoroBruce",
         .key = "B",
         .frame = "",
         .caption = "Drop in blood pressure of > 10mmHg during progressive exercise (<130mm/Hg)",
         .column = 99,
         .boxColumns = {}},
        {.form = "frmTavoroNaughton",
         .key = "N",
         .frame = "CRITERIA FOR ABNORMAL TESTS",
         .caption = "SBP decrease of 20 mmHg or > from peak/resting",
         .column = 72,
         .boxColumns = {48, 47}},
        {.form = "frmTavoroNaughton",
         .key = "N",
         .frame = "CRITERIA FOR ABNORMAL TESTS",
         .caption = "Angina",
         .column = 73,
         .boxColumns = {50, 49}},
        {.form = "frmTavoroNaughton",
         .key = "N",
         .frame = "CRITERIA FOR ABNORMAL TESTS",
         .caption = "Abnormal",
         .column = 75,
         .boxColumns = {51}},
        {.form = "frmTavoroNaughton",
         .key = "N",
         .frame = "EQUIVOCAL RESPONSES",
         .caption = "Depressed Septal Q-wave in V5 IAE by 0.5mm or more",
         .column = 84,
         .boxColumns = {}},
        {.form = "frmTavoroNaughton", .key = "N", .frame = "CARDIORESPIRATORY FITNESS:", .caption = "Good", .column = 92, .boxColumns = {}},
        {.form = "frmTavoroNaughton",
         .key = "N",
         .frame = "INTERPRETATION",
         .caption = "Functional Capacity at",
         .column = 95,
         .boxColumns = {54}},
    };
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(std::string(c.form) + " " + c.caption);
        run("DELETE FROM Cardio..tbhrtResults");
        auto form = open(QString::fromLatin1(c.form), false);
        const CheckLine line = checkLine(form.get(), QString::fromLatin1(c.frame), QString::fromLatin1(c.caption));
        ASSERT_TRUE(line.check);
        // Comparing the counts before typing catches a missing or an extra box, and it keeps the
        // loops below within both lists.
        ASSERT_EQ(line.boxes.size(), c.boxColumns.size());
        line.check->setChecked(true);
        for (int k = 0; k < line.boxes.size(); ++k)
            typeInto(line.boxes[k], QStringLiteral("beside %1").arg(k));
        test::ViewerRecorder viewers;
        form->cmdSave_Click();
        const QString key = QString::fromLatin1(c.key) + QStringLiteral("R1");
        EXPECT_EQ(stored(key, QStringLiteral("Result%1").arg(c.column)), "x");
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Cardio..tbhrtResults WHERE Requestnum = ? AND Result%1 = 'x'")
                            .arg(c.column),
                        {key}),
                  1);
        // Screen order need not be column order. For "SBP decrease of 20 mmHg or > from
        // peak/resting" the columns are 48 and 47, so the left box's "beside 0" has to be in
        // Result48 and the right box's "beside 1" in Result47.
        for (int k = 0; k < c.boxColumns.size(); ++k)
            EXPECT_EQ(stored(key, QStringLiteral("Result%1").arg(c.boxColumns[k])), QStringLiteral("beside %1").arg(k)) << k;
    }
}

// Boxes that a form keeps but never shows carry on what the row already holds.
TEST_F(NumberedTest, HiddenBoxesAreNeverShownAndKeepTheirStoredValues)
{
    const QList<QPair<QString, QStringList>> cases{{"frmTavoroBruce", {"Result47"}},
                                                   {"frmTavoroNaughton", {"Result20", "Result21", "Interpretation"}},
                                                   {"frm2dDoppler", {"Remarks"}},
                                                   {"frmWKT_ECG", {"Remarks", "FileNum"}},
                                                   {"frmVelmiro_EEG", {"Result5", "Result67"}}};
    for (const auto& [name, columns] : cases) {
        SCOPED_TRACE(name.toStdString());
        const QString key = declared(name).keyLetter + QStringLiteral("R1");
        run("DELETE FROM Cardio..tbhrtResults");
        run("INSERT INTO Cardio..tbhrtResults (Requestnum) VALUES (?)", {key});
        // The placeholder is replaced in both places, so each column gets its own name as its
        // value, such as "kept Result47" in Result47. Two hidden columns that were swapped on
        // saving would then be noticed.
        for (const QString& column : columns)
            run(QStringLiteral("UPDATE Cardio..tbhrtResults SET %1 = 'kept ' || '%1' WHERE Requestnum = ?").arg(column), {key});
        auto form = open(name, false);
        for (const QString& column : columns) {
            // Turns the column into the name of its control: "Result47" loses its six letters, 47
            // - 1 gives txtResult(46), and a named column such as Remarks becomes txtRemarks. The
            // control must exist although it is not shown, because it carries the value from
            // loading to saving.
            const QString control = column.startsWith(QLatin1String("Result"))
                                        ? QStringLiteral("txtResult(%1)").arg(column.mid(6).toInt() - 1)
                                        : QStringLiteral("txt") + column;
            auto* box = form->findChild<QWidget*>(control);
            ASSERT_TRUE(box) << control.toStdString();
            EXPECT_FALSE(box->isVisible()) << control.toStdString();
        }
        test::ViewerRecorder viewers;
        form->cmdPrint_Click();
        for (const QString& column : columns)
            EXPECT_EQ(stored(key, column), QStringLiteral("kept ") + column);
    }
}

// The second site's reader "..." empties both reader boxes and opens the pick list without a
// code: a cancelled pick leaves the reader empty, also after a reader was filled in.
TEST_F(NumberedTest, TheSecondSitesReaderLookupStartsEmpty)
{
    // Runs for a form of the study group and for the keyed vascular form. The reader boxes are
    // filled directly beforehand, so finding them empty after the cancelled pick shows that the
    // button emptied them.
    for (const QString& name : {QStringLiteral("frmTavoroBruce"), kKeyed}) {
        SCOPED_TRACE(name.toStdString());
        auto form = open(name, false);
        form->txtReaderId->setText(QStringLiteral("D2"));
        form->txtReader->setText(QStringLiteral("DR. LIM,ANA T"));
        test::cancelNextList();
        form->cmdReader->click();
        EXPECT_EQ(form->txtReaderId->text(), "");
        EXPECT_EQ(form->txtReader->text(), "");

        // The same form then picks a reader, which shows that the cancelled lookup left the button
        // usable and that both boxes are filled together, D1 with the name belonging to it.
        test::pickWithFilter(QStringLiteral("CRUZ"));
        form->cmdReader->click();
        EXPECT_EQ(form->txtReaderId->text(), "D1");
        EXPECT_EQ(form->txtReader->text(), "DR. CRUZ,JUAN P");
    }
}


// ------------------------------------------------------------------- the echo forms

// The box right of a caption in a frame (the header's details frame for an empty frame name).
QLineEdit* boxRightOf(QWidget* form, const QString& frame, const QString& caption)
{
    // A frame name may stand on several pages.
    for (QWidget* holder : form->findChildren<QWidget*>(frame.isEmpty() ? QStringLiteral("fraDetails") : QStringLiteral("frame:") + frame)) {
        // Each frame that matches is searched until one has the caption with something in the next
        // column. The layout has to be a grid, as the cast is not checked.
        auto* grid = static_cast<QGridLayout*>(holder->layout());
        for (QLabel* label : holder->findChildren<QLabel*>()) {
            // findChildren also returns labels from deeper levels. Those are not items of this
            // grid, indexOf gives -1 for them, and they are passed over because they have no
            // position here.
            if (label->text() != caption || grid->indexOf(label) < 0)
                continue;
            int row, column, rows, columns;
            grid->getItemPosition(grid->indexOf(label), &row, &column, &rows, &columns);
            // Looks one column to the right. An empty cell lets the search go on, while a cell
            // holding something other than a line edit ends it with null, as does a caption that
            // is not found at all; callers assert on the result.
            if (QLayoutItem* item = grid->itemAtPosition(row, column + 1))
                return qobject_cast<QLineEdit*>(item->widget());
        }
    }
    return nullptr;
}

// A vessel of several segments is named once beside its segments, whose own captions stand
// next to the first box of their rows.
TEST_F(NumberedTest, AVesselOfSeveralSegmentsIsNamedOnceBesideItsSegments)
{
    // The table has six boxes in a row, so a vessel's first box follows from its first row: row 3
    // gives 3 * 6 + 1 = 19, row 13 gives 13 * 6 + 1 = 79. Captions are compared exactly, so the
    // runs of blanks inside the vessel names count.
    struct Case {
        QString vessel;
        int firstRow;   // of the table's rows, from 0
        QStringList segments;
        int firstBox;   // Result number of the first segment's first box
    };
    const QList<Case> cases{
        {.vessel = " Superficial       Femoral", .firstRow = 3, .segments = {" Proximal", " Mid", " Distal"}, .firstBox = 19},
        {.vessel = "Popliteal", .firstRow = 6, .segments = {" Proximal", " Distal"}, .firstBox = 37},
        {.vessel = " Posterior         tibial", .firstRow = 9, .segments = {" Proximal", " Mid", " Distal"}, .firstBox = 55},
        {.vessel = " Anterior           tibial", .firstRow = 13, .segments = {" Proximal", " Mid", " Distal"}, .firstBox = 79}};
    auto form = open(QStringLiteral("frmBLV_ARTERIAL_DUPLEX_SCAN_LOWER"), false);
    ASSERT_TRUE(form);
    // The first result box serves as the anchor: its parent's layout is the table's grid and its
    // row is the table's row 0, so the expected rows do not depend on how many headings stand
    // above.
    const QLineEdit* firstBox = form->txtResult(0);
    auto* grid = qobject_cast<QGridLayout*>(firstBox->parentWidget()->layout());
    ASSERT_TRUE(grid);
    int boxRow = 0, boxColumn = 0, rowSpan = 0, columnSpan = 0;
    grid->getItemPosition(grid->indexOf(firstBox), &boxRow, &boxColumn, &rowSpan, &columnSpan);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vessel.toStdString());
        QLabel* name = nullptr;
        for (QLabel* label : firstBox->parentWidget()->findChildren<QLabel*>())
            if (label->text() == c.vessel)
                name = label;
        ASSERT_TRUE(name);
        int row = 0, column = 0;
        grid->getItemPosition(grid->indexOf(name), &row, &column, &rowSpan, &columnSpan);
        EXPECT_EQ(row, boxRow + c.firstRow);
        // The name is one label spanning as many rows as the vessel has segments, which is how it
        // appears once beside them and not on every line.
        EXPECT_EQ(rowSpan, c.segments.size());
        for (int i = 0; i < c.segments.size(); ++i) {
            auto* segment = qobject_cast<QLabel*>(grid->itemAtPosition(row + i, column + 1)->widget());
            ASSERT_TRUE(segment);
            EXPECT_EQ(segment->text(), c.segments[i]);
            auto* box = qobject_cast<QLineEdit*>(grid->itemAtPosition(row + i, boxColumn)->widget());
            ASSERT_TRUE(box);
            // Each segment is one row further and therefore six boxes further. For the superficial
            // femoral artery, starting at Result19, the names are txtResult(18), txtResult(24) and
            // txtResult(30).
            EXPECT_EQ(box->objectName(), QStringLiteral("txtResult(%1)").arg(c.firstBox - 1 + 6 * i));
        }
    }
}

// The heading a box stands under: the nearest of the headings given above it in its column.
QString headingAbove(const QWidget* box, const QStringList& headings)
{
    auto* grid = qobject_cast<QGridLayout*>(box->parentWidget()->layout());
    int row = 0, column = 0, rows = 0, columns = 0;
    grid->getItemPosition(grid->indexOf(box), &row, &column, &rows, &columns);
    // Climbs from the row just above the box to row 0. Labels not in the given list, such as row
    // captions, are passed over, and the first listed heading met is the nearest. A heading that
    // spans several columns is found from each of them, since itemAtPosition answers for every
    // cell an item covers. Without a heading the result is empty.
    for (int above = row - 1; above >= 0; --above)
        if (QLayoutItem* item = grid->itemAtPosition(above, column))
            if (auto* label = qobject_cast<QLabel*>(item->widget()); label && headings.contains(label->text()))
                return label->text();
    return {};
}

// The arteriovenous mapping of either arm: the arteries under "Arterial Segment" and their
// three headings, the subclavian and axillary veins under "AP Diameter (mm)" and the veins
// below them under " AP Diameter with tourniquet", the legend of a good outcome under the
// tables; the print heads its rows alike and prints the legend.
TEST_F(NumberedTest, TheArteriovenousMappingHeadsItsVeinsAsMeasuredAndShowsTheOutcomeCriteria)
{
    const QString diameter = QStringLiteral("AP Diameter (mm)");
    const QString tourniquet = QStringLiteral(" AP Diameter with tourniquet");
    const QStringList headings{QStringLiteral("Arterial Segment"), QStringLiteral("Venous Segment"), diameter,
                               QStringLiteral("Peak Systolic Velocity (cm/sec)"), QStringLiteral("Waveform  Pattern"), tourniquet};
    const QStringList legend{" Criteria for good AVF outcome:", " a) Equal to or greater 2.0 mm arterial diameter",
                             " b) Venous luminal diameter of 2.5 mm or larger for AVF         creation.",
                             " c) Venous luminal diameter of 4.0 mm or larger for graft       (synthetic) creation."};
    // The heading over each box: the arteries' three columns, the veins' two boxes a row.
    const auto headingOf = [&](int box) {
        // Boxes 0 to 32 are the arteries, three in a row, so the remainder picks the heading: box
        // 0 gives headings[2], the diameter, box 1 the velocity and box 2 the waveform. Boxes 33
        // to 36 are two vein rows measured plainly, and 37 to 72 are the rows measured with the
        // tourniquet.
        if (box < 33)
            return headings[2 + box % 3];
        return box < 37 ? diameter : tourniquet;
    };
    for (const QString& name : {QStringLiteral("frmBLV_ARTERIOVENOUS_MAPPING_UPPER_LEFT"), QStringLiteral("frmBLV_ARTERIOVENOUS_MAPPING_UPPER_RIGHT")}) {
        SCOPED_TRACE(name.toStdString());
        auto form = open(name, false);
        ASSERT_TRUE(form);
        for (int box = 0; box < 73; ++box)
            EXPECT_EQ(headingAbove(form->txtResult(box), headings).toStdString(), headingOf(box).toStdString()) << "txtResult(" << box << ")";
        // The row captions stand under their table's heading.
        for (const auto& [caption, heading] : {std::pair{" Subclavian A", "Arterial Segment"}, std::pair{" Subclavian V", "Venous Segment"}}) {
            // Kept in a variable because the search needs its begin and end from the same list;
            // two separate findChildren calls would give iterators of two different lists.
            const QList<QLabel*> labels = form->findChildren<QLabel*>();
            const auto found = std::find_if(labels.cbegin(), labels.cend(), [&](const QLabel* l) { return l->text() == QLatin1String(caption); });
            ASSERT_NE(found, labels.cend()) << caption;
            EXPECT_EQ(headingAbove(*found, headings).toStdString(), heading) << caption;
        }
        QStringList shownTexts;
        // A label may hold several lines, so its text is split and the legend is compared line by
        // line, however the form divides it among labels.
        for (const QLabel* label : form->findChildren<QLabel*>())
            shownTexts << label->text().split(QLatin1Char('\n'));
        for (const QString& line : legend)
            EXPECT_TRUE(shownTexts.contains(line)) << line.toStdString();

        // Each box gets its Result number as its value, m1 to m73, so a printed row can be
        // recognised by its figures: m36 and m37 come from txtResult(35) and txtResult(36).
        for (int box = 0; box < 73; ++box)
            typeInto(form->txtResult(box), QStringLiteral("m%1").arg(box + 1));
        test::ViewerRecorder viewers;
        form->cmdSave_Click();
        ASSERT_EQ(viewers.shown().size(), 1);
        const QStringList printed = viewers.shown().first().rows;
        // Gives the first printed row that contains the text, or -1. Both sides go through
        // test::comparable first, so they are compared in the same form.
        const auto rowOf = [&](const QString& text) {
            for (qsizetype i = 0; i < printed.size(); ++i)
                if (test::comparable(printed[i]).contains(test::comparable(text)))
                    return i;
            return qsizetype(-1);
        };
        const QString joined = printed.join(QLatin1Char('\n'));
        EXPECT_GE(rowOf(QStringLiteral("Arterial Segment | AP Diameter (mm) | Peak Systolic Velocity (cm/sec) | Waveform Pattern")), 0) << joined.toStdString();
        const qsizetype venous = rowOf(QStringLiteral("Venous Segment | AP Diameter (mm)"));
        const qsizetype axillary = rowOf(QStringLiteral(" Axillary V | m36 | m37"));
        const qsizetype underTourniquet = rowOf(tourniquet);
        const qsizetype brachial = rowOf(QStringLiteral(" Brachial V Proximal | m38 | m39"));
        // The first row of the chain is required to be at 0 or later. As each comparison after it
        // asks for a greater index, a missing row, which gives -1, cannot slip through as being in
        // the right order.
        EXPECT_GE(venous, 0) << joined.toStdString();
        EXPECT_LT(venous, rowOf(QStringLiteral(" Subclavian V | m34 | m35")));
        EXPECT_LT(rowOf(QStringLiteral(" Subclavian V")), axillary);
        EXPECT_LT(axillary, underTourniquet) << joined.toStdString();
        EXPECT_LT(underTourniquet, brachial) << joined.toStdString();
        // The tourniquet heading must be printed once, above the first vein it applies to, and not
        // repeated for the rows below it.
        EXPECT_EQ(printed.filter(QStringLiteral("tourniquet")).size(), 1) << joined.toStdString();
        for (const QString& line : legend)
            EXPECT_GE(rowOf(line), 0) << line.toStdString() << "\n" << joined.toStdString();
    }
}

// The carotid form: pages in their order, the Doppler's right half under labels of its own,
// every finding line with its R and L boxes on it under the headings, the conclusion's frame.
TEST_F(NumberedTest, TheCarotidFindingsStandOnTheirLinesWithTheirSides)
{
    auto form = open(QStringLiteral("frmTavoroCarotidDS"), false);
    ASSERT_TRUE(form);
    QStringList pages;
    for (int i = 0; i < form->tabResult->count(); ++i)
        pages << form->tabResult->tabText(i);
    EXPECT_EQ(pages.mid(0, 3), (QStringList{"PART1", "Part2", "PART 3"}));
    // Captions of the Doppler table with the Result number of the box to their right. The object
    // name is one lower, so "IC/CCA Ratio" with Result21 has to be txtResult(20).
    const QList<std::pair<QString, int>> doppler{{"CCA     (prox)", 19}, {"IC/CCA Ratio", 21}, {"Vertebral Artery     (V0)", 33},
                                                 {"(distal)   (V2)", 41}, {"Subclavian", 45}};
    for (const auto& [caption, result] : doppler) {
        QLineEdit* box = boxRightOf(form.get(), QStringLiteral("DOPPLER"), caption);
        ASSERT_TRUE(box) << caption.toStdString();
        EXPECT_EQ(box->objectName(), QStringLiteral("txtResult(%1)").arg(result - 1)) << caption.toStdString();
    }
    // Finding box(es), then R and L, on one line of the frame's grid; the headings above.
    struct Line {
        // All numbers are chkResult indexes, counted from 0. A line can have two findings before
        // its sides: {25, 26} with R at 36 and L at 37 means four check boxes on one grid row.
        QList<int> findings;
        int r, l;
    };
    const QList<Line> lines{{.findings = {0}, .r = 8, .l = 9},        {.findings = {7}, .r = 22, .l = 23},
                            {.findings = {24}, .r = 34, .l = 35},     {.findings = {25, 26}, .r = 36, .l = 37},
                            {.findings = {33}, .r = 48, .l = 49},     {.findings = {50}, .r = 51, .l = 52},
                            {.findings = {56, 57}, .r = 58, .l = 59}, {.findings = {72}, .r = 73, .l = 74}};
    auto* grid = qobject_cast<QGridLayout*>(form->chkResult(0)->parentWidget()->layout());
    ASSERT_TRUE(grid);
    // Gives a widget's row and column in the findings grid, so that lines and sides can be
    // compared as positions and do not depend on pixel sizes.
    auto place = [grid](QWidget* w) {
        int row = 0, column = 0, rows = 0, columns = 0;
        grid->getItemPosition(grid->indexOf(w), &row, &column, &rows, &columns);
        return std::pair{row, column};
    };
    for (const Line& line : lines) {
        SCOPED_TRACE(line.r);
        const int row = place(form->chkResult(line.findings.first())).first;
        // Holds the rightmost finding's column. The R box must be to the right of all findings on
        // the line, so with two of them the second one decides.
        int lastColumn = -1;
        for (int j : line.findings) {
            EXPECT_EQ(place(form->chkResult(j)).first, row) << j;
            lastColumn = std::max(lastColumn, place(form->chkResult(j)).second);
        }
        const auto [rRow, rColumn] = place(form->chkResult(line.r));
        const auto [lRow, lColumn] = place(form->chkResult(line.l));
        EXPECT_EQ(rRow, row);
        EXPECT_EQ(lRow, row);
        EXPECT_GT(rColumn, lastColumn);
        EXPECT_GT(lColumn, rColumn);
        EXPECT_TRUE(form->chkResult(line.r)->text().isEmpty());
        // The side boxes have no caption of their own; what tells R from L is the label in row 0
        // of the same column, so that label is looked up at the box's column.
        const auto* rHeading = qobject_cast<QLabel*>(grid->itemAtPosition(0, rColumn)->widget());
        const auto* lHeading = qobject_cast<QLabel*>(grid->itemAtPosition(0, lColumn)->widget());
        ASSERT_TRUE(rHeading && lHeading);
        EXPECT_EQ(rHeading->text(), "R");
        EXPECT_EQ(lHeading->text(), "L");
    }
    QStringList frames;
    for (const QGroupBox* frame : form->findChildren<QGroupBox*>())
        frames << frame->title();
    EXPECT_TRUE(frames.contains(QStringLiteral("CONCLUSION")));
    EXPECT_FALSE(frames.contains(QStringLiteral("CONCLUSION:")));
}

// The carotid report prints each finding line with its R and L marks beside it.
TEST_F(NumberedTest, TheCarotidReportPrintsEachFindingWithItsSides)
{
    auto form = open(QStringLiteral("frmTavoroCarotidDS"), false);
    // Box 25 is the "<50%" finding and 36 its R side, while 26 and 37 stay clear, which should
    // print as "[x] <50% [o] >50% | [x] | [o]". Box 72 is "Increased CCA IMT" with its R side 73
    // clear and its L side 74 ticked, so the marks differ from side to side and a swap would show.
    for (int j : {25, 36, 72, 74})
        form->chkResult(j)->setChecked(true);
    typeInto(form->txtResult(20), QStringLiteral("0.9"));
    test::ViewerRecorder viewers;
    form->cmdPrint_Click();
    ASSERT_EQ(viewers.shown().size(), 1);
    const QStringList rows = viewers.shown().first().rows;
    // Returns the first row containing the text, or an empty string, which the last check uses to
    // show that no side mark is printed as a row of its own.
    auto rowWith = [&rows](const QString& text) {
        for (const QString& row : rows)
            if (row.contains(text))
                return row;
        return QString();
    };
    EXPECT_EQ(rowWith(QStringLiteral("[x] <50%")), "[x] <50% [o] >50% | [x] | [o]");
    EXPECT_EQ(rowWith(QStringLiteral("Increased CCA IMT")), "[x] Increased CCA IMT | [o] | [x]");
    EXPECT_EQ(rowWith(QStringLiteral("Normal carotid duplex scan")), "[o] Normal carotid duplex scan | [o] | [o]");
    EXPECT_TRUE(rowWith(QStringLiteral("IC/CCA Ratio")).contains(QStringLiteral("IC/CCA Ratio | 0.9"))) << rowWith(QStringLiteral("IC/CCA"))
                                                                                                             .toStdString();
    EXPECT_TRUE(rowWith(QStringLiteral("] R")).isEmpty()) << "no bare side rows";
}

// One caption with the Result number its box must be stored in. An empty frame stands for the
// header's details frame, as boxRightOf takes it.
struct LabelledCase {
    const char* form;
    const char* frame;
    const char* caption;
    int result;
};

// Boxes found by the caption beside them land in the columns the forms' field maps give.
TEST_F(NumberedTest, EchoBoxesByTheirCaptionsLandInTheirColumns)
{
    const QList<LabelledCase> cases{
        {.form = "frmVelmiro_2dDoppler", .frame = "M-MODE / 2D MEASUREMENTS", .caption = "LVEDD", .result = 1},
        {.form = "frmVelmiro_2dDoppler", .frame = "M-MODE / 2D MEASUREMENTS", .caption = "Simpson’s", .result = 14},
        {.form = "frmVelmiro_2dDoppler", .frame = "M-MODE / 2D MEASUREMENTS", .caption = "LA (R-L)", .result = 22},
        {.form = "frmVelmiro_2dDoppler", .frame = "DOPPLER MEASUREMENTS", .caption = "Max. Velocity (m/sec)", .result = 28},
        {.form = "frmVelmiro_2dDoppler", .frame = "DOPPLER MEASUREMENTS", .caption = "Regurgitation Severity", .result = 37},
        {.form = "frmBLV_Echocardiograph", .frame = "", .caption = "BSA:", .result = 1},
        {.form = "frmBLV_Echocardiograph", .frame = "Echocardiography Information:", .caption = " LVEDD", .result = 2},
        {.form = "frmBLV_Echocardiograph", .frame = "Echocardiography Information:", .caption = " IVC diam", .result = 23},
        {.form = "frmBLV_Echocardiograph", .frame = "Echocardiography Information:", .caption = " LAVI", .result = 31},
        {.form = "frmBLV_Echocardiograph", .frame = "Echocardiography Information:", .caption = " RA(R-L)", .result = 32},
        {.form = "frmBLV_Echocardiograph", .frame = "Echocardiography Information:", .caption = " Prox. Asc", .result = 39},
        {.form = "frmBLV_Echocardiograph", .frame = "Echocardiography Information:", .caption = " E/A Ratio", .result = 42},
        {.form = "frmBLV_Echocardiograph", .frame = "Echocardiography Information:", .caption = " Vena Contracta (cm)", .result = 51},
        {.form = "frmBLV_Echocardiograph", .frame = "LV TDI", .caption = " E/e'", .result = 92},
        {.form = "frmBLV_Echocardiograph", .frame = "RV", .caption = " e'", .result = 98},
        {.form = "frm2dDoppler", .frame = "2 Dimensional Echo", .caption = "EF Simpson's", .result = 23},
        {.form = "frm2dDoppler", .frame = "2 Dimensional Echo", .caption = "IVC Collapse", .result = 50},
        {.form = "frm2dDoppler", .frame = "DOPPLER STUDY: HEMODYNAMICS", .caption = "Tricuspid Value", .result = 54},
        {.form = "frm2dDoppler", .frame = "DOPPLER STUDY: HEMODYNAMICS", .caption = "RVAT", .result = 56},
        {.form = "frm2dDoppler", .frame = "DOPPLER STUDY: DIASTOLIC FUNCTION", .caption = "E/E`", .result = 108},
    };
    for (const LabelledCase& c : cases) {
        SCOPED_TRACE(std::string(c.form) + " " + c.caption);
        run("DELETE FROM Cardio..tbhrtResults");
        auto form = open(QString::fromLatin1(c.form), false);
        // Frame and caption are read as UTF-8 because "Simpson’s" has a curly apostrophe; read as
        // Latin-1 it would turn into other characters and the label would not be found.
        QLineEdit* box = boxRightOf(form.get(), QString::fromUtf8(c.frame), QString::fromUtf8(c.caption));
        ASSERT_TRUE(box);
        typeInto(box, QStringLiteral("measured"));
        test::ViewerRecorder viewers;
        form->cmdSave_Click();
        EXPECT_EQ(stored(QStringLiteral("R1"), QStringLiteral("Result%1").arg(c.result)), "measured");
        // The cases repeat some column numbers, for example 1 and 23, since different forms use
        // them for different captions. Collecting them in a set asks for each column once; with
        // the plain list a correct value in Result1 would be counted twice and fail the check for
        // 1.
        std::set<int> columns;
        for (const LabelledCase& other : cases)
            columns.insert(other.result);
        int taken = 0;
        for (int column : columns)
            taken += stored(QStringLiteral("R1"), QStringLiteral("Result%1").arg(column)) == QLatin1String("measured");
        EXPECT_EQ(taken, 1)
            << "no other of the cases' columns took the value";
    }
}

TEST_F(NumberedTest, EachEchoFormOpensOnItsOwnPage)
{
    for (const auto& [name, page] : QList<QPair<QString, QString>>{{"frmVelmiro_2dDoppler", "DOPPLER MEASUREMENTS"},
                                                                   {"frmBLV_Echocardiograph", "Part 2"},
                                                                   {"frmTavoroBruce", "PART 1"},
                                                                   {"frm2dDoppler", "2 DIMENSIONAL ECHO"},
                                                                   {"frmWKT_ECG", "PART1"},
                                                                   {"frmVelmiro_EEG", "EEG"}}) {
        auto form = open(name, true);
        EXPECT_EQ(form->tabResult->tabText(form->tabResult->currentIndex()), page) << name.toStdString();
    }
    // The EEG's echo pages stand off the window: only its own page can be chosen.
    auto eeg = open(QStringLiteral("frmVelmiro_EEG"), true);
    // Goes through all tabs, so a page must be visible exactly when its title is "EEG". This also
    // fails if the EEG page itself were hidden.
    for (int i = 0; i < eeg->tabResult->count(); ++i)
        EXPECT_EQ(eeg->tabResult->isTabVisible(i), eeg->tabResult->tabText(i) == QLatin1String("EEG")) << eeg->tabResult->tabText(i).toStdString();
}

// The older site form keeps a result box as typed, blanks and apostrophes included, and takes
// ten characters at most.
TEST_F(NumberedTest, TheOlderSiteFormStoresTenCharactersAsTyped)
{
    auto form = open(QStringLiteral("frm2dDoppler"), false);
    // Sixteen characters are typed and the box takes the first ten, " 4'5 cm an", counting the
    // leading blank. The row must then hold the same ten characters, with the blank and the
    // apostrophe unchanged.
    typeInto(form->txtResult(0), QStringLiteral(" 4'5 cm and more"));
    EXPECT_EQ(form->txtResult(0)->text(), " 4'5 cm an");
    test::ViewerRecorder viewers;
    form->cmdSave_Click();
    EXPECT_EQ(stored(QStringLiteral("R1"), QStringLiteral("Result1")), " 4'5 cm an");
}


// ------------------------------------------------------------------- colour Doppler echo

const QString kColourDoppler = QStringLiteral("frmTavoroEchoDopplerColor");

// The PAT column (heading and txtResult(121) to txtResult(125)) is hidden while any result box
// reads "PA PRESSURE", whichever box changed last; its values are saved all the same.
TEST_F(NumberedTest, ThePatColumnFollowsEveryBoxAndKeepsItsValues)
{
    auto form = open(kColourDoppler, false);
    // open() returns the base form, so the cast gives access to the members of this form alone. It
    // also proves that the registry built the right class; another class would give null and stop
    // the test.
    auto* echo = qobject_cast<frmTavoroEchoDopplerColor*>(form.get());
    ASSERT_TRUE(echo);
    EXPECT_TRUE(echo->patColumnShown());
    // The PAT value is typed while the column is still shown, since the next line hides it. Box
    // index 125 is column Result126 and the valve name in index 100 is Result101.
    typeInto(form->txtResult(125), QStringLiteral("25"));
    typeInto(form->txtResult(100), QStringLiteral("PA PRESSURE"));
    EXPECT_FALSE(echo->patColumnShown());
    // isHidden tells whether the box itself was hidden, whereas isVisible would also be false for
    // a box on a page that is not in front.
    EXPECT_TRUE(form->txtResult(125)->isHidden());
    typeInto(form->txtResult(126), QStringLiteral("dyspnea"));
    EXPECT_FALSE(echo->patColumnShown()) << "another box's change leaves the valve name as it is";
    test::ViewerRecorder viewers;
    form->cmdSave_Click();
    EXPECT_EQ(stored(QStringLiteral("R1"), QStringLiteral("Result126")), "25");
    EXPECT_EQ(stored(QStringLiteral("R1"), QStringLiteral("Result101")), "PA PRESSURE");

    typeInto(form->txtResult(100), QStringLiteral("PULMONIC"));
    EXPECT_TRUE(echo->patColumnShown());
    EXPECT_FALSE(form->txtResult(125)->isHidden());

    form.reset();
    // PULMONIC was typed after the save and is not stored, so the reopened form reads PA PRESSURE
    // from the row. The column has to be hidden by loading alone, with no key pressed.
    auto reopened = open(kColourDoppler, true);
    EXPECT_FALSE(qobject_cast<frmTavoroEchoDopplerColor*>(reopened.get())->patColumnShown()) << "the saved valve name hides it again";
}

// The reader's default template fills descriptions, normal values and valve names when the
// reader is looked up; the patient's values stay, and no lookup or no default changes nothing.
TEST_F(NumberedTest, TheReadersDefaultTemplateFillsTheDescriptionsAndNormalValues)
{
    // Two templates for reader D2, of which the second is the default; the word 'other' would show
    // that the wrong one was taken. Reader D1 has none, which the CRUZ lookup uses.
    run("INSERT INTO Cardio..tbechoNormalValuesTemplate (TempID, DoctorID, TempName, isEnabled, isDefault, DL1, DR12, DNormal1, FL1, "
        "FNormal12, V5) VALUES (1, 'D2', 'Other', 1, 0, 'other', '', '', '', '', ''), "
        "(2, 'D2', 'Adult', 1, 1, 'LVIDd', 'cm', '3.5-5.6', 'EF', 'f12', 'PA PRESSURE')");
    auto form = open(kColourDoppler, false);
    typeInto(form->txtResult(24), QStringLiteral("5.1"));
    typeInto(form->txtResult(0), QStringLiteral("typed"));

    test::cancelNextList();
    form->cmdReader->click();
    EXPECT_EQ(form->txtResult(0)->text(), "typed") << "a cancelled lookup applies nothing";
    test::pickWithFilter(QStringLiteral("CRUZ"));
    form->cmdReader->click();
    EXPECT_EQ(form->txtResult(0)->text(), "typed") << "a reader without a default template changes nothing";

    test::pickWithFilter(QStringLiteral("LIM"));
    form->cmdReader->click();
    ASSERT_EQ(form->txtReaderId->text(), "D2");
    // The template's columns are spread over the result boxes: DL1 goes to index 0, DR12 to 23,
    // DNormal1 to 36, FL1 to 48, FNormal12 to 95 and V5 to 100. Index 24 is a patient's value and
    // keeps its 5.1, and index 1 stays empty because the template gives nothing for it.
    const QList<QPair<int, QString>> expected{{0, "LVIDd"}, {23, "cm"}, {36, "3.5-5.6"}, {48, "EF"}, {95, "f12"}, {100, "PA PRESSURE"},
                                              {24, "5.1"}, {1, ""}};
    for (const auto& [box, text] : expected)
        EXPECT_EQ(form->txtResult(box)->text(), text) << box;
    // The valve name was put in by the template and not typed, so this shows that the PAT column
    // also follows changes made by code.
    EXPECT_FALSE(qobject_cast<frmTavoroEchoDopplerColor*>(form.get())->patColumnShown());
}

// Reads the list's texts from top to bottom, so the comparisons check the order as well as the
// names.
QStringList listed(const QListWidget* list)
{
    QStringList names;
    for (int i = 0; i < list->count(); ++i)
        names << list->item(i)->text();
    return names;
}

// The panel lists the reader's enabled templates; a pick fills the panel; Load puts the stored
// template (not the panel's edits) into the result boxes and closes; Back closes saving nothing.
TEST_F(NumberedTest, TheTemplatePanelListsTheReadersTemplatesAndLoadsThePickedOne)
{
    // Four templates to tell the filters apart: "Old" is disabled and "Other" belongs to D3, so
    // the panel may list just "Adult" and "Pedia". "Pedia" is not the default, so loading it
    // cannot be mistaken for the default template being applied.
    run("INSERT INTO Cardio..tbechoNormalValuesTemplate (TempID, DoctorID, TempName, isEnabled, isDefault, DL1, V1) VALUES "
        "(1, 'D2', 'Adult', 1, 1, 'LVIDd', 'MITRAL'), (2, 'D2', 'Old', 0, 0, 'old', ''), (3, 'D3', 'Other', 1, 0, 'x', ''), "
        "(4, 'D2', 'Pedia', 1, 0, 'pedia', 'AORTIC')");
    auto form = open(kColourDoppler, false);
    auto* echo = qobject_cast<frmTavoroEchoDopplerColor*>(form.get());
    ASSERT_TRUE(echo);
    EXPECT_TRUE(echo->frmTemplate->isHidden());
    EXPECT_TRUE(echo->cmdLoadTemp->isVisibleTo(form.get())) << "in the form's button row";
    // The reader's code is set directly, without the lookup, so no default template is applied and
    // the result boxes stay empty until Load is pressed.
    form->txtReaderId->setText(QStringLiteral("D2"));
    typeInto(form->txtResult(24), QStringLiteral("5.1"));

    echo->cmdLoadTemp->click();
    EXPECT_FALSE(echo->frmTemplate->isHidden());
    EXPECT_TRUE(form->tabResult->isHidden()) << "the panel lies over the result pages";
    frmTavoroEchoNormalValuesTemplate* panel = echo->templates;
    EXPECT_EQ(listed(panel->lstBox), (QStringList{"Adult", "Pedia"}));
    // Selecting a row by code is not a mouse click, so the click handler is called right after it;
    // that call fills the panel with the selected template.
    panel->lstBox->setCurrentRow(1);
    panel->lstBox_Click();
    EXPECT_EQ(panel->txtTempName->text(), "Pedia");
    EXPECT_EQ(panel->txtDL[0]->text(), "pedia");
    EXPECT_FALSE(panel->chkDefault->isChecked());
    // Changes the panel without saving. Load must still bring "pedia" into the result box, which
    // shows that it takes the stored template and not the text on the panel.
    panel->txtDL[0]->setText(QStringLiteral("edited, not saved"));
    echo->cmdLoad->click();
    EXPECT_TRUE(echo->frmTemplate->isHidden());
    EXPECT_FALSE(form->tabResult->isHidden());
    EXPECT_EQ(form->txtResult(0)->text(), "pedia");
    EXPECT_EQ(form->txtResult(96)->text(), "AORTIC");
    EXPECT_EQ(form->txtResult(24)->text(), "5.1") << "the patient's values stay";

    echo->cmdLoadTemp->click();
    panel->lstBox->setCurrentRow(0);
    panel->lstBox_Click();
    panel->txtDL[0]->setText(QStringLiteral("changed"));
    echo->cmdBack->click();
    EXPECT_TRUE(echo->frmTemplate->isHidden());
    // The template row is read to prove that Back did not write "changed", and the result box
    // still has the value of the earlier Load, so Back applied nothing either.
    EXPECT_EQ(text("SELECT DL1 FROM Cardio..tbechoNormalValuesTemplate WHERE TempID = 1"), "LVIDd");
    EXPECT_EQ(form->txtResult(0)->text(), "pedia");
    EXPECT_TRUE(prompts.texts().isEmpty());
}

// Create draws a number no other template holds (never the row count + 1), enables the new
// template and, with "Use Default", makes it the reader's only default; Modify writes the
// picked template and, with none picked, writes nothing and reports no success.
TEST_F(NumberedTest, TheTemplatePanelCreatesAndModifiesTheReadersTemplates)
{
    // The numbers 2 and 3 are chosen with a gap at the start: two rows exist, so the row count + 1
    // would give 3, which is already taken. The new template has to get 4.
    run("INSERT INTO Cardio..tbechoNormalValuesTemplate (TempID, DoctorID, TempName, isEnabled, isDefault, DL1) VALUES "
        "(2, 'D3', 'Theirs', 1, 0, 'x'), (3, 'D2', 'Adult', 1, 1, 'LVIDd')");
    auto form = open(kColourDoppler, false);
    auto* echo = qobject_cast<frmTavoroEchoDopplerColor*>(form.get());
    frmTavoroEchoNormalValuesTemplate* panel = echo->templates;
    echo->cmdLoadTemp->click();
    echo->cmdNew->click();
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Invalid Doctor")}) << "no reader yet";
    // The panel is closed and opened again after the reader is entered, so that it opens for D2
    // and lists that reader's templates.
    echo->cmdBack->click();

    form->txtReaderId->setText(QStringLiteral("D2"));
    echo->cmdLoadTemp->click();
    prompts.clear();
    echo->cmdNew->click();
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Missing template name!")});
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbechoNormalValuesTemplate"), 2);

    prompts.clear();
    panel->txtTempName->setText(QStringLiteral("Child"));
    panel->txtDL[0]->setText(QStringLiteral("child"));
    panel->chkDefault->setChecked(true);
    echo->cmdNew->click();
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Template Saved.")});
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbechoNormalValuesTemplate WHERE TempID = 4 AND DoctorID = 'D2' "
                    "AND TempName = 'Child' AND isEnabled = 1 AND isDefault = 1 AND DL1 = 'child'"),
              1);
    // "Adult" was the default until now. A count of 1 shows that creating "Child" as the default
    // also took the mark away from it.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbechoNormalValuesTemplate WHERE DoctorID = 'D2' AND isDefault = 1"), 1);
    EXPECT_EQ(listed(panel->lstBox), (QStringList{"Adult", "Child"}));
    // After creating, the panel is empty and no template is picked. The Modify press that follows
    // depends on this: it has text in a box but no template to write it to.
    EXPECT_EQ(panel->txtTempName->text(), "");
    EXPECT_EQ(panel->txtDL[0]->text(), "");

    prompts.clear();
    panel->txtDL[0]->setText(QStringLiteral("nowhere"));
    echo->cmdSaveTemp->click();
    EXPECT_TRUE(prompts.texts().isEmpty()) << "no template picked: nothing saved, no success shown";
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbechoNormalValuesTemplate WHERE DL1 = 'nowhere'"), 0);

    // Row 0 is "Adult", template 3, which is no longer the default. Saving it changes its text and
    // must leave the default mark on template 4.
    panel->lstBox->setCurrentRow(0);
    panel->lstBox_Click();
    panel->txtDL[0]->setText(QStringLiteral("LVIDd 2"));
    echo->cmdSaveTemp->click();
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Template Saved.")});
    EXPECT_EQ(text("SELECT DL1 FROM Cardio..tbechoNormalValuesTemplate WHERE TempID = 3"), "LVIDd 2");
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbechoNormalValuesTemplate WHERE TempID = 4 AND isDefault = 1"), 1)
        << "modifying another template without \"Use Default\" leaves the default";
}


// The clinical diagnosis or indication on the first page of the second site family's forms
// takes the frame's width: a typed indication of the exam shows whole even with the window at
// its smallest.
TEST_F(NumberedTest, TheClinicalIndicationShowsWholeBesideItsWideTableOrInItsTooltipAtTheScreensEdge)
{
    const struct {
        const char* form;
        const char* indication;
    } cases[] = {
        {"frmTavoroVenousLower", "R/O DEEP VEIN THROMBOSIS, LEFT LOWER EXTREMITY"},
        {"frmTavoroVenousUpper", "R/O DEEP VEIN THROMBOSIS, RIGHT UPPER EXTREMITY"},
        {"frmTavoroRenalArtery", "HYPERTENSION, R/O RENAL ARTERY STENOSIS"},
        {"frmTavoroABDAorta", "PULSATILE ABDOMINAL MASS, R/O ANEURYSM"},
        {"frmTavoroCarotidDS", "TIA, R/O CAROTID ARTERY STENOSIS"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        auto form = open(QString::fromLatin1(c.form), false);
        ASSERT_TRUE(form);
        typeInto(form->txtResult(0), QString::fromLatin1(c.indication));
        // Asking for size 0 by 0 makes Qt stop at the form's minimum size, the narrowest window a
        // user can get. The events are then processed so that the layout has settled before the
        // text's width is measured.
        form->resize(0, 0);
        QCoreApplication::processEvents();
        EXPECT_EQ(form->txtResult(0)->text().toStdString(), c.indication);
        test::expectTextShownWithin(form->txtResult(0), ui::kSmallestClientArea.width());
    }
}

} // namespace
