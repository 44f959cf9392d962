// Every window of the result-form registry with its database failing: each look-up button
// and each code box beside one, clicked or entered, shows the database's own text and leaves
// the form open with what was typed; once the database is back, the form saves. Two ways to
// fail: a table the look-ups read that the database cannot find (both backends), and a stopped
// server (PostgreSQL, through the test relay).
#include "ResultTestSupport.h"
#include "RegisteredForms.h"
#include "app/Startup.h"
#include "results/framework/ResultForm.h"
#include "results/framework/frmEntry.h"
#include "results/framework/LabelSettings.h"
#include "results/venous/frmArterialUpperDiagram.h"
#include "AllResultForms.h"
#include "support/FailingProcedure.h"
#include "support/HiddenTable.h"
#include "support/ModalsClosed.h"
#include "support/Outage.h"
#include "support/ScriptedPrompts.h"
#include "support/TcpProxy.h"

#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <algorithm>
#include <optional>

using namespace cardio;
using namespace cardio::results;

void PrintTo(const QString& name, std::ostream* out)
{
    *out << name.toStdString();
}

namespace {

// The tables the header's look-ups read: the doctors and the addresses.
const QStringList kLookupTables{QStringLiteral("Build_File..tbCoDoctor"), QStringLiteral("Build_File..tbCoAddress")};

// With the database failing, no look-up gets as far as its pick list: every modal window that
// opens is closed and named.
using test::ModalsClosed;

// The layout that holds a widget as its own item, anywhere under a layout.
QLayout* layoutHolding(QLayout* layout, const QWidget* widget)
{
    for (int i = 0; layout && i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item->widget() == widget)
            return layout;
        if (QLayout* found = layoutHolding(item->layout(), widget))
            return found;
    }
    return nullptr;
}

// The editable box that stands before a look-up button in its row: the code it looks up.
QLineEdit* codeBoxOf(const QPushButton* button)
{
    QLayout* row = layoutHolding(button->parentWidget()->layout(), button);
    QLineEdit* code = nullptr;
    for (int i = 0; row && i < row->count() && row->itemAt(i)->widget() != button; ++i)
        if (auto* box = qobject_cast<QLineEdit*>(row->itemAt(i)->widget()); box && !box->isReadOnly())
            code = box;
    return code;
}

// One thing a user does that reaches the database: its name and how it is done (a code box's
// Enter with the code given).
struct Lookup {
    QString name;
    std::function<void(const QString& code)> run;
};

// Every shown look-up button ("...") of a window and Enter in the code box beside each.
QList<Lookup> lookupsOf(QWidget* window)
{
    QList<Lookup> lookups;
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        if (button->text() != QLatin1String("...") || !button->isVisibleTo(window) || !button->isEnabled())
            continue;
        lookups << Lookup{button->objectName(), [button](const QString&) { button->click(); }};
        if (QLineEdit* code = codeBoxOf(button))
            lookups << Lookup{QStringLiteral("Enter in ") + code->objectName(), [code](const QString& text) {
                                  const QString before = code->text();
                                  code->setFocus();
                                  code->setText(text);
                                  QTest::keyClick(code, Qt::Key_Return);
                                  // The code as it was, so that leaving the box checks nothing more.
                                  code->setText(before);
                              }};
    }
    return lookups;
}

// The first box of typed text a form binds outside its header, where the test types what must
// survive.
QLineEdit* firstTypedBox(ResultForm* form)
{
    for (const Binding& b : form->profile().bindings) {
        auto* box = b.kind == BindingKind::Control ? form->findChild<QLineEdit*>(b.control) : nullptr;
        if (box && box->isVisibleTo(form) && !box->isReadOnly() && box->isEnabled() && b.place.page != header::Page
            && !form->findChild<QWidget*>(QStringLiteral("fraDetails"))->isAncestorOf(box))
            return box;
    }
    return nullptr;
}

class SharedDatabase : public test::ResultTest {
public:
    void TestBody() override {}
    void open() { SetUp(); }
    void close() { TearDown(); }
    using ResultTest::addRequest;
    using ResultTest::connection;
    using ResultTest::count;
    using ResultTest::openRegistered;
    using ResultTest::scratch;
};

using test::Outage;

class HiddenLookupTables : public Outage {
public:
    explicit HiddenLookupTables(db::Connection& c) : m_connection(c) {}
    void begin() override
    {
        for (const QString& table : kLookupTables)
            m_hidden.push_back(std::make_unique<test::HiddenTable>(m_connection, table));
    }
    void end() override { m_hidden.clear(); }
    bool isTheFailure(const QString& text) const override
    {
        return std::any_of(kLookupTables.cbegin(), kLookupTables.cend(),
                           [&](const QString& table) { return text.contains(table.section(QLatin1Char('.'), -1), Qt::CaseInsensitive); });
    }

private:
    db::Connection& m_connection;
    std::vector<std::unique_ptr<test::HiddenTable>> m_hidden;
};

// Any text but the save's own generic one.
class StoppedServer : public test::StoppedServer {
public:
    using test::StoppedServer::StoppedServer;
    bool isTheFailure(const QString& text) const override
    {
        return !text.trimmed().isEmpty() && text != QLatin1String("Data Not Successfully Saved.");
    }
};

enum class Failure { MissingTable, StoppedServer };

class RegistryGuardTest : public ::testing::TestWithParam<std::tuple<Failure, QString>> {
protected:
    static void SetUpTestSuite()
    {
        database = new SharedDatabase;
        database->open();
        if (test::testBackend() != db::Backend::PostgreSQL)
            return;
        // The program's connections reach the server through the relay, which the test stops.
        relay = new test::TcpProxy(database->scratch().options().port);
        db::ConnectionOptions options = database->scratch().options();
        options.host = QStringLiteral("127.0.0.1");
        options.port = relay->port();
        relayed = db::Connection::open(options);
    }
    static void TearDownTestSuite()
    {
        relayed.reset();
        database->close();
        delete database;
        database = nullptr;
        delete relay;
        relay = nullptr;
    }

    void SetUp() override
    {
        if (failure() == Failure::StoppedServer && !relay)
            GTEST_SKIP() << "server connections only";
        if (relay)
            useConnection(failure() == Failure::StoppedServer ? relayed : database->connection());
    }
    void TearDown() override
    {
        if (relay)
            useConnection(database->connection());
    }

    Failure failure() const { return std::get<0>(GetParam()); }
    const QString& formName() const { return std::get<1>(GetParam()); }

    std::unique_ptr<Outage> outage()
    {
        if (failure() == Failure::StoppedServer)
            return std::make_unique<StoppedServer>(*relay);
        return std::make_unique<HiddenLookupTables>(*database->connection());
    }

    // A pending request of its own for each test: the save at its end resolves it.
    QString newRequest()
    {
        static int made = 0;
        const QString request = QStringLiteral("G%1").arg(++made);
        database->addRequest(request, QStringLiteral("EX1"), QStringLiteral("NG%1").arg(made));
        return request;
    }

    static void useConnection(const std::shared_ptr<db::Connection>& c)
    {
        gblConnection = c;
        gblCodeSearch->setConnection(c);
        gblPatientMaster->setConnection(c);
        gblAdmission->setConnection(c);
        gblRexolook->setInitConnection(c);
    }

    // Each look-up of the window with the database failing: the failure's text shown as a
    // failure, nothing else asked, no window opened, the form open with what was typed.
    // A look-up that shows nothing must be one that does nothing: with the database back it
    // asks nothing and opens no pick list, even for an empty code.
    void everyLookupShowsTheFailure(QWidget* window, Outage& failing, QLineEdit* typed)
    {
        const QString typedText = typed ? typed->text() : QString();
        const QList<Lookup> lookups = lookupsOf(window);
        QList<Lookup> inert;
        ModalsClosed modals;
        failing.begin();
        for (const Lookup& lookup : lookups) {
            SCOPED_TRACE(lookup.name.toStdString());
            prompts.clear();
            lookup.run(QStringLiteral("D1"));
            EXPECT_TRUE(window->isVisible());
            if (typed)
                EXPECT_EQ(typed->text(), typedText);
            if (prompts.asked().isEmpty()) {
                inert << lookup;
                continue;
            }
            // Leaving a box may check its own code too: every message is the failure's.
            for (const ui::Message& shown : prompts.asked()) {
                EXPECT_TRUE(failing.isTheFailure(shown.text)) << shown.text.toStdString();
                EXPECT_EQ(shown.icon, ui::Icon::Critical) << shown.text.toStdString();
            }
        }
        failing.end();
        EXPECT_EQ(modals.opened, QStringList());
        for (const Lookup& lookup : inert) {
            SCOPED_TRACE(lookup.name.toStdString() + " showed nothing with the database failing");
            prompts.clear();
            lookup.run(QString());
            EXPECT_EQ(prompts.texts(), QStringList());
            EXPECT_EQ(modals.opened, QStringList());
        }
    }

    static SharedDatabase* database;
    static test::TcpProxy* relay;
    static std::shared_ptr<db::Connection> relayed;
    test::ScriptedPrompts prompts;
};

SharedDatabase* RegistryGuardTest::database = nullptr;
test::TcpProxy* RegistryGuardTest::relay = nullptr;
std::shared_ptr<db::Connection> RegistryGuardTest::relayed;

// The forms that cannot save a new result as the test opens it, each with its reason.
const QMap<QString, const char*> kCannotSave{
    {QStringLiteral("frmGenericEcho"), "its procedure is the result format's, chosen by the user before the first save"},
};

TEST_P(RegistryGuardTest, LookupsShowTheFailureAndTheFormSavesOnceTheDatabaseIsBack)
{
    const QString request = newRequest();
    // No window waits for a person: the save's own windows (a report) close as they open.
    ModalsClosed saveWindows;
    std::unique_ptr<ResultForm> form = SharedDatabase::openRegistered<ResultForm>(formName(), false, request);
    if (!form)
        GTEST_SKIP() << "not a result form of the protocol";
    QApplication::setActiveWindow(form.get());
    // What the user typed, and a reader, so that a form that requires one gets to its save.
    QLineEdit* typed = firstTypedBox(form.get());
    if (typed) {
        typed->setFocus();
        QTest::keyClicks(typed, QStringLiteral("7"));
    }
    form->txtReaderId->setText(QStringLiteral("D2"));

    std::unique_ptr<Outage> failing = outage();
    everyLookupShowsTheFailure(form.get(), *failing, typed);

    if (kCannotSave.contains(formName()))
        return;
    prompts.clear();
    form->txtReaderId->setText(QStringLiteral("D2"));
    EXPECT_TRUE(form->Save_Heart()) << prompts.texts().join(" | ").toStdString();
    EXPECT_EQ(database->count(QStringLiteral("SELECT COUNT(*) FROM Cardio..tbHrtLogBook WHERE RequestNum = ?"), {request}), 1);
}

INSTANTIATE_TEST_SUITE_P(Registry, RegistryGuardTest,
                         ::testing::Combine(::testing::Values(Failure::MissingTable, Failure::StoppedServer),
                                            ::testing::ValuesIn(test::registeredResultForms())),
                         [](const auto& info) {
                             const char* failure = std::get<0>(info.param) == Failure::StoppedServer ? "StoppedServer_" : "MissingTable_";
                             return failure + test::testNameOf(std::get<1>(info.param));
                         });

} // namespace

namespace {

// The older result entry, a window of its own protocol: its doctor look-ups ("..." and F1 in a
// doctor box) with the doctors' table missing show the database's text and keep the window
// open with what was typed; with the table back it saves.
class EntryGuardTest : public test::ResultTest {};

TEST_F(EntryGuardTest, DoctorLookupsShowTheFailureAndTheWindowSavesOnceTheDatabaseIsBack)
{
    frmEntry form;
    form.setRequestNumber(QStringLiteral("R1"));
    form.show();
    QTest::keyClicks(form.txtFileNum, QStringLiteral("F9"));
    form.txtRadioID->setText(QStringLiteral("D2"));
    const QList<Lookup> lookups{
        {QStringLiteral("cmdDoctor"), [&](const QString&) { form.cmdDoctor->click(); }},
        {QStringLiteral("cmdRadio"), [&](const QString&) { form.cmdRadio->click(); }},
        {QStringLiteral("F1 in txtDoctorID"), [&](const QString&) { QTest::keyClick(form.txtDoctorID, Qt::Key_F1); }},
        {QStringLiteral("F1 in txtRadio"), [&](const QString&) { QTest::keyClick(form.txtRadio, Qt::Key_F1); }},
    };
    {
        test::HiddenTable doctors(conn(), QStringLiteral("Build_File..tbCoDoctor"));
        for (const Lookup& lookup : lookups) {
            SCOPED_TRACE(lookup.name.toStdString());
            prompts.clear();
            lookup.run({});
            ASSERT_EQ(prompts.asked().size(), 1) << prompts.texts().join(" | ").toStdString();
            EXPECT_TRUE(prompts.asked().first().text.contains(QStringLiteral("tbCoDoctor"), Qt::CaseInsensitive))
                << prompts.asked().first().text.toStdString();
            EXPECT_EQ(prompts.asked().first().icon, ui::Icon::Critical);
            EXPECT_TRUE(form.isVisible());
            EXPECT_EQ(form.txtFileNum->text(), "F9");
        }
    }
    form.cmdVerify->click();
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Cardio..tbHrtLogBook WHERE RequestNum = 'R1'")), 1)
        << prompts.texts().join(" | ").toStdString();
}

} // namespace

namespace {

// Each command that saves, on forms of several families, with the database failing: one
// message, "Data Not Successfully Saved." with the database's own text, as a failure; nothing
// written, no report shown, and the form open with what was typed.
struct SaveCommand {
    const char* form;
    const char* button;
};

void PrintTo(const SaveCommand& command, std::ostream* out)
{
    *out << command.form << " " << command.button;
}

class FailedSaveMessageTest : public test::ResultTest, public ::testing::WithParamInterface<SaveCommand> {};

// The first box of typed text a form binds outside its header, a line or a text box.
QWidget* firstTextBox(ResultForm* form)
{
    for (const Binding& b : form->profile().bindings) {
        QWidget* box = b.kind == BindingKind::Control ? form->findChild<QWidget*>(b.control) : nullptr;
        const bool editable = (qobject_cast<QLineEdit*>(box) && !static_cast<QLineEdit*>(box)->isReadOnly())
                              || (qobject_cast<QTextEdit*>(box) && !static_cast<QTextEdit*>(box)->isReadOnly());
        if (editable && box->isVisibleTo(form) && box->isEnabled() && b.place.page != header::Page
            && !form->findChild<QWidget*>(QStringLiteral("fraDetails"))->isAncestorOf(box))
            return box;
    }
    return nullptr;
}

QString textOf(QWidget* box)
{
    if (auto* line = qobject_cast<QLineEdit*>(box))
        return line->text();
    return static_cast<QTextEdit*>(box)->toPlainText();
}

TEST_P(FailedSaveMessageTest, ShowsTheDatabasesTextWithTheFailureIconAndKeepsTheForm)
{
    test::registerAllResultForms();
    std::unique_ptr<ResultForm> form = openRegistered<ResultForm>(QLatin1String(GetParam().form), false, QStringLiteral("R1"));
    ASSERT_TRUE(form);
    QApplication::setActiveWindow(form.get());
    form->txtReaderId->setText(QStringLiteral("D2"));
    QWidget* typed = firstTextBox(form.get());
    ASSERT_TRUE(typed);
    typed->setFocus();
    QTest::keyClicks(typed, QStringLiteral("7"));
    const QString typedText = textOf(typed);
    auto* command = form->findChild<QPushButton*>(QLatin1String(GetParam().button));
    ASSERT_TRUE(command);
    prompts.clear();
    test::ViewerRecorder viewers;
    {
        test::HiddenTable log(conn(), QStringLiteral("Cardio..tbHrtLogBook"));
        command->click();
    }
    ASSERT_EQ(prompts.asked().size(), 1) << prompts.texts().join(" | ").toStdString();
    const ui::Message& shown = prompts.asked().first();
    EXPECT_TRUE(shown.text.startsWith(QStringLiteral("Data Not Successfully Saved.\n\n"))) << shown.text.toStdString();
    EXPECT_TRUE(shown.text.contains(QStringLiteral("tbHrtLogBook"), Qt::CaseInsensitive)) << shown.text.toStdString();
    EXPECT_EQ(shown.icon, ui::Icon::Critical);
    EXPECT_TRUE(viewers.shown().isEmpty());
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(textOf(typed), typedText);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrtLogBook"), 0);
}

INSTANTIATE_TEST_SUITE_P(Commands, FailedSaveMessageTest,
                         ::testing::Values(SaveCommand{"frmECG_KNTB", "cmdSave"}, SaveCommand{"frmECG_KNTB", "cmdSavePrint"},
                                           SaveCommand{"frmDefaultEntry", "cmdSave"}, SaveCommand{"frmDefaultEntry", "cmdPrint"},
                                           SaveCommand{"frmEchoCardioVer1", "cmdSave"}, SaveCommand{"frmEchoCardioVer1", "cmdSavePrint"},
                                           SaveCommand{"frm2DEchoVer1", "cmdSave"}, SaveCommand{"frm2DEchoVer1", "cmdPrintSave"},
                                           SaveCommand{"frm24HourBP", "cmdSave"}, SaveCommand{"frm24HourBP", "cmdPrint"},
                                           SaveCommand{"frmEEG", "cmdSave"}, SaveCommand{"frmEEG", "cmdPrint"},
                                           SaveCommand{"frmCarotid", "cmdSave"}, SaveCommand{"frmCarotid", "cmdPrint"}),
                         [](const auto& info) { return std::string(info.param.form) + "_" + info.param.button; });

} // namespace

namespace {

// The windows beside the framework's save that write on their own (the label settings, the
// upper-limb diagram, the report preparation of the combined echo forms), with a table they
// write missing or one of their procedures failing: one message, the window's own text and then the database's, as a failure;
// nothing written, no report shown, and the window open with what was typed.
struct WindowSave {
    const char* name;
    std::unique_ptr<QDialog> (*open)();
    void (*type)(QDialog&, const QString&);
    QString (*typed)(QDialog&);
    const char* button;
    QStringList hidden;
    const char* message;
    // A procedure that fails on its n-th call, and tables besides the hidden ones that must
    // stay as they were.
    const char* procedure = nullptr;
    int procedureCall = 0;
    QStringList unwritten = {};
};

void PrintTo(const WindowSave& save, std::ostream* out)
{
    *out << save.name << " " << save.button;
}

std::unique_ptr<QDialog> openWindow(const char* name)
{
    test::registerAllResultForms();
    results::ResultFormOpening opening;
    opening.PatHospNum = QStringLiteral("H1");
    opening.PatIdNum = QStringLiteral("A1");
    opening.PatRequestNum = QStringLiteral("R1");
    std::unique_ptr<QDialog> window = results::ResultForms::create(QLatin1String(name), opening, nullptr);
    if (window)
        window->show();
    return window;
}

template <const char* Name>
std::unique_ptr<QDialog> openNamed()
{
    return openWindow(Name);
}

// The label settings: typed into the first cell of the grid.
void typeLabel(QDialog& window, const QString& text)
{
    auto& settings = static_cast<LabelSettingsWindow&>(window);
    settings.flxNormal->setRow(1);
    settings.flxNormal->setCol(1);
    QTest::keyClicks(settings.flxNormal->entry(), text);
}
QString typedLabel(QDialog& window) { return static_cast<LabelSettingsWindow&>(window).flxNormal->TextMatrix(1, 1); }

// The diagram, opened as its result form opens it for the request.
std::unique_ptr<QDialog> openDiagram()
{
    auto diagram = std::make_unique<frmArterialUpperDiagram>();
    diagram->setRequestNum(QStringLiteral("R1"));
    diagram->setShownOwner({QStringLiteral("H1"), QStringLiteral("A1"), QString()});
    diagram->show();
    return diagram;
}
void typeSegment(QDialog& window, const QString& text) { QTest::keyClicks(static_cast<frmArterialUpperDiagram&>(window).txtSegmentR1(0), text); }
QString typedSegment(QDialog& window) { return static_cast<frmArterialUpperDiagram&>(window).txtSegmentR1(0)->text(); }

// A result form: the reader given, typed into its first box outside the header.
void typeResult(QDialog& window, const QString& text)
{
    auto& form = static_cast<ResultForm&>(window);
    form.txtReaderId->setText(QStringLiteral("D2"));
    QWidget* box = firstTextBox(&form);
    ASSERT_TRUE(box);
    box->setFocus();
    QTest::keyClicks(box, text);
}
QString typedResult(QDialog& window)
{
    QWidget* box = firstTextBox(static_cast<ResultForm*>(&window));
    return box ? textOf(box) : QString();
}

constexpr char kCarotidNormal[] = "frmCarotidNormal";
constexpr char kVenousLowerNormal[] = "frmVenousLowerNormal";
constexpr char kArterialLowerNormal[] = "frmArterialLowerNormal";
constexpr char kRenalNormal[] = "frmRenalNormal";
constexpr char kCombinedEcho[] = "frmAdd2DEchoBroke";
constexpr char kSiteCombinedEcho[] = "frmAdd2DEcho";

// The save of a Print / Save is stored before its report is prepared.
constexpr char kStoredReportNotShown[] = "The save is stored as the result of request R1, but what followed it failed: its report was "
                                         "not shown. Print it again from the List of Results: View Result, then Print. Do not save it again.";

const QStringList kEchoReportTables{QStringLiteral("Cardio..tbHrt_ExamEcho_Adult_Rep"), QStringLiteral("Cardio..tbHrt_ExamEcho_Pedia_Rep")};

class FailedWindowSaveMessageTest : public test::ResultTest, public ::testing::WithParamInterface<WindowSave> {};

TEST_P(FailedWindowSaveMessageTest, ShowsItsOwnTextThenTheDatabasesWithTheFailureIconAndKeepsTheWindow)
{
    const WindowSave& save = GetParam();
    std::unique_ptr<QDialog> window = save.open();
    ASSERT_TRUE(window);
    QApplication::setActiveWindow(window.get());
    save.type(*window, QStringLiteral("7"));
    const QString typedText = save.typed(*window);
    ASSERT_FALSE(typedText.isEmpty());
    auto* command = window->findChild<QPushButton*>(QLatin1String(save.button));
    ASSERT_TRUE(command);
    const QStringList unwritten = save.hidden + save.unwritten;
    QMap<QString, int> before;
    for (const QString& table : unwritten)
        before[table] = count(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table));
    prompts.clear();
    test::ViewerRecorder viewers;
    {
        std::vector<std::unique_ptr<test::HiddenTable>> hidden;
        for (const QString& table : save.hidden)
            hidden.push_back(std::make_unique<test::HiddenTable>(conn(), table));
        std::optional<test::FailingProcedure> failing;
        if (save.procedure)
            failing.emplace(QLatin1String(save.procedure), save.procedureCall);
        command->click();
    }
    ASSERT_EQ(prompts.asked().size(), 1) << prompts.texts().join(" | ").toStdString();
    const ui::Message& shown = prompts.asked().first();
    EXPECT_TRUE(shown.text.startsWith(QLatin1String(save.message) + QStringLiteral("\n\n"))) << shown.text.toStdString();
    QStringList failed;
    for (const QString& table : save.hidden)
        failed << table.section(QLatin1Char('.'), -1);
    if (save.procedure)
        failed << QLatin1String(save.procedure).mid(QLatin1String(save.procedure).lastIndexOf(QLatin1Char('.')) + 1);
    EXPECT_TRUE(std::any_of(failed.cbegin(), failed.cend(), [&](const QString& name) { return shown.text.contains(name, Qt::CaseInsensitive); }))
        << shown.text.toStdString();
    EXPECT_EQ(shown.icon, ui::Icon::Critical);
    EXPECT_TRUE(viewers.shown().isEmpty());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(save.typed(*window), typedText);
    for (const QString& table : unwritten)
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)), before[table]) << table.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Windows, FailedWindowSaveMessageTest,
    ::testing::Values(
        WindowSave{kCarotidNormal, &openNamed<kCarotidNormal>, &typeLabel, &typedLabel, "cmdSave",
                   {QStringLiteral("Cardio..tbHrt_Carotid_Normal")}, "Data Not Successfully Saved."},
        WindowSave{kVenousLowerNormal, &openNamed<kVenousLowerNormal>, &typeLabel, &typedLabel, "cmdSave",
                   {QStringLiteral("Cardio..tbHrt_VenousLower_Normal")}, "Data Not Successfully Saved."},
        WindowSave{kArterialLowerNormal, &openNamed<kArterialLowerNormal>, &typeLabel, &typedLabel, "cmdSave",
                   {QStringLiteral("Cardio..tbHrt_ArterialLower_Normal")}, "Data Not Successfully Saved."},
        WindowSave{kRenalNormal, &openNamed<kRenalNormal>, &typeLabel, &typedLabel, "cmdSave",
                   {QStringLiteral("Cardio..tbHrt_Renal_Normal")}, "Data Not Successfully Saved."},
        WindowSave{"frmArterialUpperDiagram", &openDiagram, &typeSegment, &typedSegment, "cmdOK",
                   {QStringLiteral("Cardio..tbHrt_ExamArterialUpper")}, "Data Not Successfully Saved."},
        WindowSave{kCombinedEcho, &openNamed<kCombinedEcho>, &typeResult, &typedResult, "cmdPrintSave", kEchoReportTables,
                   kStoredReportNotShown},
        // The report rows written, then the additional information fails: neither stays.
        WindowSave{kCombinedEcho, &openNamed<kCombinedEcho>, &typeResult, &typedResult, "cmdPrintSave", {},
                   kStoredReportNotShown, "Cardio..sp_Hrt_UpdateAdditionalInfo_EchoAdult", 2, kEchoReportTables},
        WindowSave{kSiteCombinedEcho, &openNamed<kSiteCombinedEcho>, &typeResult, &typedResult, "cmdPrintSave", kEchoReportTables,
                   kStoredReportNotShown}),
    [](const auto& info) {
        return std::string(info.param.name) + "_" + info.param.button + (info.param.procedure ? "_FailingProcedure" : "");
    });

} // namespace
