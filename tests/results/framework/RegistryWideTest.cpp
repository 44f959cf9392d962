// Every window of the result-form registry, opened as the program opens it, held to the rules
// the framework gives every result form: its bindings find their controls, its boxes are no
// longer than their columns, a save without a request writes nothing, Enter in a header box
// moves on where the form's description does not keep the focus there, Esc asks before a typed result is thrown away, a click on a read-only or disabled
// box keeps the keys typed next from the box left and Tab from it goes on as from the control
// beside it, and the window and its pages fit
// the smallest screen with every box a save can demand in sight, after every tab change. A
// window that cannot keep a rule names it in the one table of exceptions below, with the reason.
#include "EnterOfTheForms.h"
#include "NamesOverGroups.h"
#include "ResultTestSupport.h"
#include "RegisteredForms.h"
#include "app/Startup.h"
#include "platform/hospitaldb/HospitalDatabases.h"
#include "platform/hospitaldb/SchemaApplier.h"
#include "platform/ui/FormBehaviour.h"
#include "results/framework/ResultForm.h"
#include "support/ScriptedPrompts.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QFile>
#include <QHash>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTest>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>

#include <optional>
#include <utility>

using namespace cardio;
using namespace cardio::results;

// A form's name as the test's parameter prints it.
void PrintTo(const QString& name, std::ostream* out)
{
    *out << name.toStdString();
}

namespace {

enum Check : unsigned {
    Protocol = 1,   // the window is a result form of the protocol at all
    Scrolls = 2,    // the window's content scrolls above its command buttons
    Fits = 4,       // the window and its pages fit the smallest screen
};

struct Exception {
    const char* form;
    unsigned checks;
    const char* reason;
};

// The registered windows that are no result form of the protocol, each with its reason.
const Exception kExceptions[] = {
    {"frmExit", Protocol, "the message window for a form type without a window of its own"},
    {"frmExamPackages", Protocol, "the package chooser of request entry: it opens result forms, it holds none"},
    {"frmEntry", Protocol, "the older result entry: a window of its own protocol, with its own tests"},
    {"frmTavoroSelection", Protocol, "a chooser that opens one of two result forms"},
    {"frmCombined", Protocol, "a chooser that opens one of two result forms"},
    {"frmCombined_VOKT", Protocol, "a chooser that opens one of two result forms"},
    {"frmVenousCombine_VOKT", Protocol, "a chooser that opens one of two result forms"},
    {"frmArterialLowerNormal", Protocol, "the maintenance of a form's normal-value captions, no result of a request"},
    {"frmCarotidNormal", Protocol, "the maintenance of a form's normal-value captions, no result of a request"},
    {"frmVenousLowerNormal", Protocol, "the maintenance of a form's normal-value captions, no result of a request"},
    {"frmRenalNormal", Protocol, "the maintenance of a form's normal-value captions, no result of a request"},
    // Forms whose content scrolls: the framework lays out their pages and groups in columns and
    // tries their header above, beside the patient's boxes and beside the pages, but a frame or
    // page of theirs is still larger than the screen leaves it, so the pages scroll up and down
    // between the header and the command buttons until the form is laid out in its own columns.
    // A form that no longer scrolls fails its test, so that its entry goes.
    // Each reason gives the smallest window the framework's arrangements reached before pages
    // ran on in rows below (the screen leaves 1358 x 694): the header above the pages, or in a
    // column beside them.
    {"frm2dDoppler", Scrolls,
     "its page \"2 DIMENSIONAL ECHO\" holds a frame 1020 x 405 px (two blocks of 14 rows with their normal values): "
     "1347 x 727 with the header above, 1432 x 658 beside"},
    {"frmBLV_ARTERIOVENOUS_MAPPING_UPPER_LEFT", Scrolls,
     "its page \"PART1\" holds the arterial table and the two blocks of the venous one side by side, 1403 px wide, and "
     "the four lines of the criteria for a good outcome under them, 405 px high: 1358 x 727 with the header above, "
     "wider than the screen beside"},
    {"frmBLV_ARTERIOVENOUS_MAPPING_UPPER_RIGHT", Scrolls,
     "its page \"PART1\" holds the arterial table and the two blocks of the venous one side by side, 1403 px wide, and "
     "the four lines of the criteria for a good outcome under them, 405 px high: 1358 x 727 with the header above, "
     "wider than the screen beside"},
    {"frmBLV_Echocardiograph", Scrolls,
     "its page \"PART1\" holds a frame 1110 x 625 px (three blocks of measurements): 1213 x 1036 with the header above, "
     "1522 x 819 beside"},
    {"frmBLV_VENOUS_DUPLEX_SCAN_LOWER", Scrolls,
     "its page \"PART1\" stacks the RIGHT and LEFT tables of 13 veins, each 1248 x 243 px: 2546 x 611 with the header "
     "above, 1660 x 658 beside"},
    {"frmDobuStressEcho", Scrolls,
     "its page \"M-Mode\" holds three groups of eleven rows whose result and normal-value boxes are 1095 and 1300 twips "
     "wide, 794 x 358 px: 1074 x 852 with the header above, some 1490 px wide beside"},
    {"frmExerciseStressEcho", Scrolls,
     "its page \"M-Mode\" holds three groups of eleven rows whose result and normal-value boxes are 1095 and 1300 twips "
     "wide, 794 x 358 px, and its page \"Doppler\" five narratives: 1074 x 1050 with the header above, some 1490 px wide "
     "beside"},
    {"frmStress", Scrolls,
     "its pages hold frames of 6 check lines and a 7-line response frame, one to a column: "
     "2590 x 661 with the header above, 1846 x 799 or 2058 x 695 beside"},
    {"frmStressTest", Scrolls,
     "its pages \"Screen 2\" to \"Screen 4\" hold frames of 6 check lines, one to a column: 1991 x 682 with the header "
     "above, 1798 x 574 beside"},
    {"frmStressTestVer1", Scrolls,
     "its pages \"Screen 3\" and \"Screen 4\" hold frames of 6 check lines, one to a column: 1991 x 654 with the header "
     "above, 1798 x 574 beside"},
    {"frmTavoroBruce", Scrolls,
     "its page \"PART 2\" holds the termination reasons in their four columns (710 px) and the fitness frame, under 16 "
     "header rows: 1449 x 711 with the header above, 1339 x 770 or 1449 x 615 beside"},
    {"frmTavoroCarotidDS", Scrolls,
     "its page \"Part2\" holds the findings frame 1032 x 263 px (three groups side by side with their R and L boxes) and a "
     "Doppler frame 540 x 237 px: 1622 x 765 with the header above, 1444 x 770 or 1554 x 604 beside"},
    {"frmTavoroVenousLower", Scrolls,
     "its page \"PART1\" holds a grid of 26 boxes across (13 veins, right and left), 1129 x 283 px, and the 572 x 203 px "
     "findings: 1751 x 645 with the header above, 1541 x 770 or 1651 x 574 beside"},
    {"frmTreadMill_Ver2", Scrolls,
     "its pages \"Screen 2\" and \"Screen 3\" hold frames of 6 check lines, one to a column: 1732 x 651 with the header "
     "above, 2100 x 714 beside"},
};

const Exception* exceptionOf(const QString& form, unsigned check)
{
    for (const Exception& e : kExceptions)
        if (form == QLatin1String(e.form) && (e.checks & check))
            return &e;
    return nullptr;
}

// The registry's whole list, as the program fills it.
bool typedCodec(Codec codec)
{
    return codec == Codec::AsTyped || codec == Codec::Backticks || codec == Codec::TrimBackticks || codec == Codec::PlainBackticks
           || codec == Codec::PlainText || codec == Codec::TypedPlainTrimmed;
}

bool backtickCodec(Codec codec)
{
    return codec == Codec::Backticks || codec == Codec::TrimBackticks || codec == Codec::Markup || codec == Codec::PlainBackticks
           || codec == Codec::TypedPlainTrimmed;
}

// The length of a column in the tables the form's profile stores in, its procedures' other
// tables included (0: none declared).
int storedLength(const ResultFormProfile& profile, const QString& column)
{
    int most = 0;
    QList<RecordDeclaration> records{profile.exam};
    records << profile.companions;
    for (const RecordDeclaration& record : records) {
        QStringList tables{record.table};
        for (const ProcedureTable& written : record.procedureTables)
            if (written.columns.contains(column, Qt::CaseInsensitive))
                tables << written.table;
        for (const QString& table : tables)
            if (const int length = hospitaldb::columnLength(table, column); length > 0 && (most == 0 || length < most))
                most = length;
    }
    return most;
}

QList<QWidget*> arrayBoxes(const QWidget* form, const Binding& b)
{
    QList<QWidget*> boxes;
    for (QWidget* box : form->findChildren<QWidget*>())
        if (box->objectName().startsWith(b.control + QLatin1Char('(')))
            boxes << box;
    return boxes;
}

// The box of typed text a binding's control holds: a line edit, an editable combo's, a text box.
QWidget* typedBox(QWidget* control)
{
    if (auto* combo = qobject_cast<QComboBox*>(control))
        return combo->lineEdit();
    return control;
}

// The client area a window gets on a 1366 x 768 screen: less a 40-pixel task bar and a
// window frame of a 30-pixel title bar and 4-pixel borders.
const QSize kClientArea(1366 - 8, 768 - 40 - 34);

bool insideScrollArea(const QWidget* w, const QWidget* window)
{
    for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
        if (qobject_cast<const QAbstractScrollArea*>(p))
            return true;
    return false;
}

// Whether the whole of a control shows in its window, inside every scroll area that holds it
// as the area stands scrolled.
bool shownWhole(const QWidget* control, const QWidget* window)
{
    const QRect r(control->mapTo(window, QPoint(0, 0)), control->size());
    if (!window->rect().contains(r))
        return false;
    for (const QWidget* p = control->parentWidget(); p && p != window; p = p->parentWidget())
        if (const auto* area = qobject_cast<const QAbstractScrollArea*>(p)) {
            const QWidget* view = area->viewport();
            if (!QRect(view->mapTo(window, QPoint(0, 0)), view->size()).contains(r))
                return false;
        }
    return true;
}

// The boxes a save of the form can demand, among those it shows.
QList<QWidget*> demandedBoxes(QWidget* window)
{
    QList<QWidget*> boxes;
    if (auto* form = qobject_cast<ResultForm*>(window))
        for (QWidget* box : {static_cast<QWidget*>(form->txtReaderId), static_cast<QWidget*>(form->txtResultDate)})
            if (box && box->isVisibleTo(window))
                boxes << box;
    return boxes;
}

// Waits until the window is exposed and at the size it settles at: under a window manager the
// sizes of a window being mapped, framed or grown come back one after the other, and one taken
// in between is none the user sees.
void waitForSettledSize(QWidget* window)
{
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window)) << window->objectName().toStdString() << " never showed";
    QSize last;
    EXPECT_TRUE(QTest::qWaitFor([&] {
        const QSize now = window->size();
        return std::exchange(last, now) == now;
    })) << window->objectName().toStdString() << " kept changing its size";
}

// What does not fit in a window: its size, each push button outside a scroll area that the
// window clips, each box a save can demand that does not show whole, and content that scrolls
// sideways, on each page of each tab control. A window just opened is first brought within the
// screen (a window manager does so); one measured again keeps the size its layout gave it.
enum class Size { BoundedFirst, AsItGrew };
QStringList misfits(QWidget* window, Size size = Size::BoundedFirst)
{
    QStringList found;
    // The sizes of what the window loaded (names that widen their boxes) first.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    waitForSettledSize(window);
    if (size == Size::BoundedFirst) {
        window->resize(window->size().boundedTo(kClientArea));
        waitForSettledSize(window);
    }
    auto checkSize = [&] {
        if (window->width() > kClientArea.width() || window->height() > kClientArea.height())
            found << QStringLiteral("%1 x %2").arg(window->width()).arg(window->height());
    };
    checkSize();
    auto checkButtons = [&] {
        for (QPushButton* b : window->findChildren<QPushButton*>()) {
            if (!b->isVisibleTo(window) || insideScrollArea(b, window))
                continue;
            const QRect r(b->mapTo(window, QPoint(0, 0)), b->size());
            if (!window->rect().contains(r))
                found << QStringLiteral("%1 at %2,%3").arg(b->objectName().isEmpty() ? b->text() : b->objectName()).arg(r.x()).arg(r.y());
        }
    };
    const QList<QWidget*> demanded = demandedBoxes(window);
    auto checkBoxes = [&] {
        for (const QWidget* box : demanded)
            if (!shownWhole(box, window))
                found << QStringLiteral("%1 out of sight").arg(box->objectName());
        for (const QAbstractScrollArea* area : window->findChildren<QAbstractScrollArea*>(QStringLiteral("scrContent")))
            if (area->horizontalScrollBar()->maximum() > 0)
                found << QStringLiteral("content %1 px wider than the window").arg(area->horizontalScrollBar()->maximum());
    };
    checkButtons();
    checkBoxes();
    for (QTabWidget* tabs : window->findChildren<QTabWidget*>()) {
        if (!tabs->isVisibleTo(window))
            continue;
        const int current = tabs->currentIndex();
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            QApplication::processEvents();
            waitForSettledSize(window);
            checkSize();
            checkButtons();
            checkBoxes();
        }
        tabs->setCurrentIndex(current);
    }
    found.removeDuplicates();
    return found;
}

// Measures every dialog a page button opens, then closes it.
class PageWatch : public QObject {
public:
    PageWatch() { qApp->installEventFilter(this); }
    ~PageWatch() override { qApp->removeEventFilter(this); }
    QStringList found;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (event->type() == QEvent::Show && dialog && dialog->isModal()) {
            QTimer::singleShot(0, dialog, [this, dialog] {
                const QString title = dialog->windowTitle();
                for (const QString& misfit : misfits(dialog))
                    found << QStringLiteral("page \"%1\": %2").arg(title, misfit);
                if (title != ui::withoutAccessKey(title))
                    found << QStringLiteral("page title \"%1\"").arg(title);
                dialog->reject();
            });
        }
        return false;
    }
};

// What does not fit of the pages a result form declares, each opened by its button.
QStringList pageMisfits(QDialog* window)
{
    auto* form = qobject_cast<ResultForm*>(window);
    if (!form)
        return {};
    PageWatch watch;
    for (const PageDeclaration& page : form->profile().pages) {
        auto* button = window->findChild<QPushButton*>(page.button);
        if (button && button->isEnabled())
            button->click();
    }
    return watch.found;
}

// A box of text the user can click into, and whether it is read-only; the inner box of a
// date picker, a spin box or a combo box and a grid's cell editor are their controls'.
std::optional<bool> readOnlyBox(const QWidget* w)
{
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (qobject_cast<const QAbstractSpinBox*>(p) || qobject_cast<const QComboBox*>(p) || qobject_cast<const QAbstractItemView*>(p))
            return std::nullopt;
    if (const auto* line = qobject_cast<const QLineEdit*>(w))
        return line->isReadOnly();
    if (const auto* text = qobject_cast<const QTextEdit*>(w))
        return text->isReadOnly();
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(w))
        return plain->isReadOnly();
    return std::nullopt;
}

// A box the keys must not reach through: a read-only box, or a disabled one.
bool keylessBox(const QWidget* w)
{
    const std::optional<bool> readOnly = readOnlyBox(w);
    return readOnly && (*readOnly || !w->isEnabled());
}

// A control that Tab stops at.
bool tabStop(const QWidget* w)
{
    return (w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled() && !w->focusProxy();
}

// The control the box stands beside: the nearest one left of it on its line in its frame that
// Tab stops at (the measurement beside a normal value), or none.
QWidget* controlBeside(const QWidget* box)
{
    const QRect at(box->mapTo(box->window(), QPoint()), box->size());
    QWidget* beside = nullptr;
    for (QWidget* w : box->parentWidget()->findChildren<QWidget*>()) {
        const QRect r(w->mapTo(w->window(), QPoint()), w->size());
        if (w == box || !tabStop(w) || r.right() >= at.left() || r.top() > at.center().y() || r.bottom() < at.center().y())
            continue;
        if (!beside || r.right() > beside->mapTo(box->window(), QPoint(beside->width(), 0)).x())
            beside = w;
    }
    return beside;
}

// The typed box the user left for a click: a typed box of the box's page, else of the window.
QWidget* typedBoxNear(QWidget* box, QWidget* window)
{
    for (QWidget* page : {test::pageOf(box), window})
        for (QWidget* typed : page->findChildren<QWidget*>())
            if (readOnlyBox(typed) == false && typed->isVisible() && typed->isEnabled() && (typed->focusPolicy() & Qt::ClickFocus))
                return typed;
    return nullptr;
}

// Brings the tab pages that hold the widget to the front.
void showPagesOf(QWidget* widget)
{
    for (QWidget* w = widget; w->parentWidget(); w = w->parentWidget())
        if (qobject_cast<QStackedWidget*>(w->parentWidget()))
            if (auto* tabs = qobject_cast<QTabWidget*>(w->parentWidget()->parentWidget()))
                tabs->setCurrentWidget(w);
    QApplication::processEvents();
}

// What the window holds: each binding's stored text (the page values included) and each
// box's shown text.
QStringList heldValues(const ResultForm* form)
{
    ResultRecord record(form->profile().exam);
    storeValues(form->profile().bindings, form, form->pageValues(), record);
    QStringList held = record.heldValues();
    for (const QLineEdit* box : form->findChildren<QLineEdit*>())
        held << box->objectName() + QLatin1Char('=') + box->text();
    for (const QTextEdit* box : form->findChildren<QTextEdit*>())
        held << box->objectName() + QLatin1Char('=') + box->toPlainText();
    return held;
}

// The text of every box of the window.
QHash<QWidget*, QString> boxTexts(const QWidget* window)
{
    QHash<QWidget*, QString> texts;
    for (QLineEdit* box : window->findChildren<QLineEdit*>())
        texts.insert(box, box->text());
    for (QTextEdit* box : window->findChildren<QTextEdit*>())
        texts.insert(box, box->toPlainText());
    for (QPlainTextEdit* box : window->findChildren<QPlainTextEdit*>())
        texts.insert(box, box->toPlainText());
    return texts;
}

QStringList changes(const QStringList& before, const QStringList& after)
{
    QStringList changed;
    for (qsizetype i = 0; i < std::max(before.size(), after.size()); ++i)
        if (before.value(i) != after.value(i))
            changed << before.value(i) + QStringLiteral(" -> ") + after.value(i);
    return changed;
}

} // namespace

// One database for the whole registry: no check writes to it (a save that writes is the fault
// one check looks for), and a fresh database per window would cost more than the window.
class SharedDatabase : public test::ResultTest {
public:
    void TestBody() override {}
    void open()
    {
        SetUp();
        loadDemoNames();
    }
    void close() { TearDown(); }
    using ResultTest::addEncipheredUser;
    using ResultTest::count;
    using ResultTest::openRegistered;
    using ResultTest::run;

    // The longest name the demo's doctors and towns give a box that shows a looked-up name: a
    // doctor's in the longest way a form writes one, or a town with its province.
    QString longestDemoName()
    {
        const QString doctor = text(QStringLiteral(
            "SELECT 'DR. ' || LastName || ', ' || FirstName || ' ' || MiddleName FROM Build_File..tbCoDoctor "
            "ORDER BY LENGTH(LastName) + LENGTH(FirstName) + LENGTH(MiddleName) DESC LIMIT 1"));
        const QString town = text(QStringLiteral(
            "SELECT Town || ', ' || Province FROM Build_File..tbCoAddress ORDER BY LENGTH(Town) + LENGTH(Province) DESC LIMIT 1"));
        return doctor.size() >= town.size() ? doctor : town;
    }

private:
    // The doctors and towns of the demo data, as a first start loads them.
    void loadDemoNames()
    {
        QFile demo(QStringLiteral(":/hospitaldb/schema/demo.sql"));
        ASSERT_TRUE(demo.open(QIODevice::ReadOnly));
        for (const QString& statement : hospitaldb::SchemaApplier::statements(QString::fromUtf8(demo.readAll())))
            if (statement.contains(QLatin1String("Build_File..tbCoDoctor ")) || statement.contains(QLatin1String("Build_File..tbCoAddress ")))
                run(statement);
    }
};

class RegistryWideTest : public ::testing::TestWithParam<QString> {
protected:
    static void SetUpTestSuite()
    {
        database = new SharedDatabase;
        database->open();
    }
    static void TearDownTestSuite()
    {
        database->close();
        delete database;
        database = nullptr;
    }
    void SetUp() override
    {
        if (const Exception* e = exceptionOf(GetParam(), Protocol))
            GTEST_SKIP() << e->reason;
    }

    // The registered window opened for a request (a new result), shown and active.
    std::unique_ptr<ResultForm> open(const QString& request = QStringLiteral("R1"), bool reopened = false)
    {
        std::unique_ptr<ResultForm> form = SharedDatabase::openRegistered<ResultForm>(GetParam(), reopened, request);
        if (form) {
            form->activateWindow();
            QApplication::setActiveWindow(form.get());
        }
        return form;
    }

    static int rows(const QString& table) { return database->count(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)); }

    static void bindingsFindTheirControlsAndBoxesFitTheirColumns(ResultForm* form);
    static void enterInAHeaderBoxDoesWhatTheFormSays(ResultForm* form, const QString& name);
    enum class Road { Cancel, Esc, CloseBox };
    struct Leaving leave(Road road);
    void escAndTheCloseBoxTakeCancelsRoad();
    static void windowAndPagesFitTheScreen(ResultForm* form, const QString& name);
    static void longNamesPickedAfterTheFitKeepTheWindowOnTheScreen(ResultForm* form);
    void saveForARequestWithoutItsRowWritesNothingAndSaysSo();

    static SharedDatabase* database;
};

SharedDatabase* RegistryWideTest::database = nullptr;

void RegistryWideTest::bindingsFindTheirControlsAndBoxesFitTheirColumns(ResultForm* form)
{
    const ResultFormProfile& profile = form->profile();
    EXPECT_EQ(missingControls(profile.bindings, form), QStringList());

    const auto checkBox = [&](QWidget* control, const Binding& b, const QString& column) {
        const QString name = control->objectName();
        if (backtickCodec(b.codec) || b.upperCase)
            EXPECT_TRUE(ui::TypedTextFilter::installed(control)) << name.toStdString() << ": no typing filter";
        const int most = storedLength(profile, column);
        if (!typedCodec(b.codec) || most <= 0)
            return;
        QWidget* box = typedBox(control);
        if (auto* line = qobject_cast<QLineEdit*>(box)) {
            EXPECT_LE(line->maxLength(), most) << name.toStdString() << " stores in " << column.toStdString();
        } else if (auto* memo = qobject_cast<QTextEdit*>(box)) {
            memo->setPlainText(QString(most + 5, QLatin1Char('w')));
            EXPECT_LE(memo->toPlainText().size(), most) << name.toStdString() << " stores in " << column.toStdString();
        }
    };
    for (const Binding& b : profile.bindings) {
        switch (b.kind) {
        case BindingKind::Member:
        case BindingKind::Panel:
        case BindingKind::Fixed: break;
        case BindingKind::Control:
            if (b.codec != Codec::OptionCode && b.codec != Codec::CheckList)
                if (QWidget* control = form->findChild<QWidget*>(b.control))
                    checkBox(control, b, b.column);
            break;
        case BindingKind::ControlArray:
            for (QWidget* box : arrayBoxes(form, b)) {
                const qsizetype open = box->objectName().indexOf(QLatin1Char('('));
                const int i = box->objectName().mid(open + 1).chopped(1).toInt();
                checkBox(box, b, b.column + QString::number(b.first + i));
            }
            break;
        case BindingKind::Grid:
            if (CellGrid* cells = cellGrid(form->findChild<QWidget*>(b.control)))
                for (int r = 0; r < b.rows; ++r)
                    for (int c = 0; c < b.columns; ++c) {
                        const int n = b.cell ? b.cell(r, c) : b.first + r * b.columns + c;
                        if (n < 0)
                            continue;
                        const QString column = b.cellNames.isEmpty() ? b.column + QString::number(n) : b.cellNames.value(n - b.first);
                        if (const int most = storedLength(profile, column); most > 0) {
                            EXPECT_GT(cells->cellMaxLength(r, c), 0) << b.control.toStdString() << " cell " << r << "," << c;
                            EXPECT_LE(cells->cellMaxLength(r, c), most) << b.control.toStdString() << " cell " << r << "," << c;
                        }
                    }
            break;
        }
    }
}

void RegistryWideTest::saveForARequestWithoutItsRowWritesNothingAndSaysSo()
{
    test::ScriptedPrompts prompts;
    auto form = open(QStringLiteral("R404"));
    ASSERT_TRUE(form);
    QList<QString> tables{QStringLiteral("Cardio..tbHrtLogBook"), form->profile().exam.table};
    for (const RecordDeclaration& companion : form->profile().companions)
        tables << companion.table;
    tables.removeAll(QString());
    QList<int> before;
    for (const QString& table : tables)
        before << rows(table);

    // The user's road (a reader named, so that a form that requires one gets as far as its
    // save), then the save that every command runs.
    form->txtReaderId->setText(QStringLiteral("D2"));
    form->cmdSave->click();
    EXPECT_FALSE(form->Save_Heart());

    for (int i = 0; i < tables.size(); ++i)
        EXPECT_EQ(rows(tables[i]), before[i]) << tables[i].toStdString();
    EXPECT_TRUE(prompts.wasAsked(QStringLiteral("There is no request to save a result for."))) << prompts.texts().join(" | ").toStdString();
    EXPECT_FALSE(prompts.wasAsked(form->profile().successText));
}

void RegistryWideTest::enterInAHeaderBoxDoesWhatTheFormSays(ResultForm* form, const QString& name)
{
    // The window active again after the pages the fit check opened and closed.
    QApplication::setActiveWindow(form);
    for (const Binding& b : form->profile().bindings) {
        if (b.place.page != header::Page)
            continue;
        auto* box = form->findChild<QLineEdit*>(b.control);
        if (!box || box->isReadOnly() || !box->isVisible() || !box->isEnabled())
            continue;
        // A known doctor's code, so that a box whose Enter also looks a doctor up finds one.
        box->setText(QStringLiteral("D1"));
        box->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), box) << b.control.toStdString();
        QTest::keyClick(box, Qt::Key_Return);
        const test::EnterOfAControl* rule = test::enterRuleFor(test::kEnterOfTheForms, name, b.control);
        if (!rule || rule->does == test::EnterDoes::MovesOn)
            EXPECT_NE(QApplication::focusWidget(), box) << b.control.toStdString() << " kept the focus";
        else if (rule->does == test::EnterDoes::StaysPut)
            EXPECT_EQ(QApplication::focusWidget(), box) << b.control.toStdString() << " lost the focus where " << rule->rule;
        EXPECT_TRUE(form->isAncestorOf(QApplication::focusWidget())) << b.control.toStdString() << " let the focus leave the form";
        EXPECT_TRUE(form->isVisible()) << b.control.toStdString() << ": Enter closed the form";
    }
}

// What one road out of a changed form does: the questions it asks (each answered No), whether
// the form is still open after them, and whether the typed box still holds what was typed (not
// its text itself: a box that starts at the clock's time differs from one road to the next).
struct Leaving {
    QStringList asked;
    bool open = false;
    bool keptTyping = false;
    bool operator==(const Leaving&) const = default;
};

Leaving RegistryWideTest::leave(Road road)
{
    test::ScriptedPrompts prompts;
    auto form = open();
    if (!form)
        return {};
    // A change: a letter typed into the first box of typed text the form binds.
    QLineEdit* typed = nullptr;
    for (const Binding& b : form->profile().bindings) {
        auto* box = b.kind == BindingKind::Control ? form->findChild<QLineEdit*>(b.control) : nullptr;
        if (box && typedCodec(b.codec) && !box->isReadOnly() && box->isEnabled()) {
            typed = box;
            break;
        }
    }
    QString typedText;
    if (typed) {
        typed->setFocus();
        QTest::keyClicks(typed, QStringLiteral("7"));
        typedText = typed->text();
    }
    prompts.clear();
    prompts.answer(ui::Answer::No);
    switch (road) {
    case Road::Cancel: form->cmdCancel->click(); break;
    case Road::Esc: QTest::keyClick(typed ? static_cast<QWidget*>(typed) : form.get(), Qt::Key_Escape); break;
    case Road::CloseBox: form->close(); break;
    }
    return {prompts.texts(), form->isVisible(), typed && typed->text() == typedText && typedText.contains(QLatin1Char('7'))};
}

// Esc throws nothing typed away without the question Cancel asks: where Cancel asks, Esc takes
// its road (the same question, and No keeps the form open); where Cancel closes at once, Esc
// does nothing. The close box asks whenever Cancel does (a form's own closing rule may ask its
// own question).
void RegistryWideTest::escAndTheCloseBoxTakeCancelsRoad()
{
    const Leaving cancel = leave(Road::Cancel);
    if (cancel.asked.contains(QStringLiteral("Changes will be ignored! Do you wish to exit?")))
        EXPECT_TRUE(cancel.open) << "No to the cancel question closed the form";
    const auto said = [](const Leaving& l) {
        return "asked \"" + l.asked.join(" | ").toStdString() + "\" and left the form " + (l.open ? "open" : "closed")
               + (l.keptTyping ? " holding what was typed" : " without what was typed");
    };
    const Leaving esc = leave(Road::Esc);
    if (cancel.asked.isEmpty())
        EXPECT_TRUE(esc.asked.isEmpty() && esc.open && esc.keptTyping)
            << "Esc " << said(esc) << "; Cancel closes at once";
    else
        EXPECT_TRUE(esc == cancel) << "Esc " << said(esc) << "; Cancel " << said(cancel);
    const Leaving closeBox = leave(Road::CloseBox);
    EXPECT_EQ(closeBox.asked.isEmpty(), cancel.asked.isEmpty()) << "the close box " << said(closeBox) << "; Cancel " << said(cancel);
}

// The window and each page it declares fit a 1366 x 768 screen with every button outside a
// scroll area inside it; a page's title is its caption without the access key.
void RegistryWideTest::windowAndPagesFitTheScreen(ResultForm* form, const QString& name)
{
    const QStringList found = misfits(form) + pageMisfits(form);
    if (exceptionOf(name, Fits))
        EXPECT_FALSE(found.isEmpty()) << "fits now: remove its exception";
    else
        EXPECT_TRUE(found.isEmpty()) << found.join(QStringLiteral("; ")).toStdString();
    const bool scrolls = form->findChild<QScrollArea*>(QStringLiteral("scrContent")) != nullptr;
    if (exceptionOf(name, Scrolls))
        EXPECT_TRUE(scrolls) << "fits without scrolling now: remove its exception";
    else
        EXPECT_FALSE(scrolls) << "its content scrolls: lay it out in its columns";
}

// A long name picked into every box that shows a looked-up name, after the window was fitted,
// leaves the window within the screen with every box a save can demand in sight, after every
// tab change.
void RegistryWideTest::longNamesPickedAfterTheFitKeepTheWindowOnTheScreen(ResultForm* form)
{
    const QString name = database->longestDemoName();
    ASSERT_FALSE(name.isEmpty());
    for (QLineEdit* box : form->findChildren<QLineEdit*>())
        if (ui::widensForText(box))
            box->setText(name);
    EXPECT_EQ(misfits(form, Size::AsItGrew), QStringList()) << "after \"" << name.toStdString() << "\" was picked";
}

// Each registered window is opened once for a pending request and held to every rule in turn
// (the close question last, as it may close the window), then once for a request without a row.
TEST_P(RegistryWideTest, HoldsTheFrameworksRules)
{
    {
        auto form = open();
        ASSERT_TRUE(form) << "not a result form: name it in the exceptions with the reason";
        {
            SCOPED_TRACE("bindings find their controls and boxes fit their columns");
            bindingsFindTheirControlsAndBoxesFitTheirColumns(form.get());
        }
        {
            SCOPED_TRACE("the window and its pages fit the screen");
            windowAndPagesFitTheScreen(form.get(), GetParam());
        }
        {
            SCOPED_TRACE("long names picked after the fit keep the window on the screen");
            longNamesPickedAfterTheFitKeepTheWindowOnTheScreen(form.get());
        }
        {
            SCOPED_TRACE("Enter in a header box does what the form says");
            enterInAHeaderBoxDoesWhatTheFormSays(form.get(), GetParam());
        }
    }
    {
        SCOPED_TRACE("Esc takes Cancel's road and the close box asks as Cancel does");
        escAndTheCloseBoxTakeCancelsRoad();
    }
    SCOPED_TRACE("a save for a request without its row writes nothing and says so");
    saveForARequestWithoutItsRowWritesNothingAndSaysSo();
}

// A signed-in user's, the patient's and the requesting doctor's names stored with a backtick
// for their apostrophe show the apostrophe in every box that only shows them; no shown
// read-only box of a form holds a backtick.
TEST_P(RegistryWideTest, ShowsTheStoredUsersApostrophe)
{
    database->addEncipheredUser(QStringLiteral("OBRIEN"), QStringLiteral("SECRET"), QStringLiteral("O`BRIEN"), QStringLiteral("MARIA"));
    database->run(QStringLiteral("UPDATE Patient_Data..tbMaster SET LastName = 'D`ANGELO', Town = 'SAN JUAN`S' WHERE HospNum = 'H1'"));
    database->run(QStringLiteral("UPDATE Build_File..tbCoDoctor SET LastName = 'DE`LEON' WHERE DoctorID = 'D1'"));
    const std::shared_ptr<clsCurrentUser> clerk = gblCurrentUser;
    gblCurrentUser = std::make_shared<clsCurrentUser>();
    gblCurrentUser->setPasswordDeptCode(QStringLiteral("17"));
    ASSERT_TRUE(gblCurrentUser->logIn(QStringLiteral("OBRIEN"), QStringLiteral("SECRET")));
    {
        auto form = open();
        ASSERT_TRUE(form);
        for (const QLineEdit* box : form->findChildren<QLineEdit*>())
            if (box->isReadOnly() && box->isVisibleTo(form.get()))
                EXPECT_FALSE(box->text().contains(QLatin1Char('`'))) << box->objectName().toStdString() << ": " << box->text().toStdString();
    }
    gblCurrentUser = clerk;
    database->run(QStringLiteral("DELETE FROM Password..tbPasswordMain WHERE EmployeeId = 'OBRIEN'"));
    database->run(QStringLiteral("UPDATE Patient_Data..tbMaster SET LastName = 'SANTOS', Town = 'MANILA' WHERE HospNum = 'H1'"));
    database->run(QStringLiteral("UPDATE Build_File..tbCoDoctor SET LastName = 'CRUZ' WHERE DoctorID = 'D1'"));
}

// Every grid of the window, on every page, opens scrolled to its origin: the names of its rows
// and columns in view, so that no value is typed into a row whose name is off the screen.
TEST_P(RegistryWideTest, EveryGridOpensWithItsNamesInView)
{
    auto form = open();
    ASSERT_TRUE(form);
    QApplication::processEvents();
    const int pages = form->tabResult->count();
    for (int page = 0; page < std::max(pages, 1); ++page) {
        if (pages > 0)
            form->tabResult->setCurrentIndex(page);
        QApplication::processEvents();
        for (const QAbstractItemView* grid : form->findChildren<QAbstractItemView*>()) {
            if (!grid->isVisible())
                continue;
            const QString where = grid->parentWidget()->objectName() + QStringLiteral(" on page ") + QString::number(page);
            EXPECT_EQ(grid->horizontalScrollBar()->value(), 0) << where.toStdString() << ": scrolled past its row names";
            EXPECT_EQ(grid->verticalScrollBar()->value(), 0) << where.toStdString() << ": scrolled past its column names";
            // The cell the grid opens on is in view beside them.
            if (const QRect current = grid->visualRect(grid->currentIndex()); current.isValid() && !current.isEmpty())
                EXPECT_TRUE(grid->viewport()->rect().contains(current)) << where.toStdString() << ": its current cell is out of view";
        }
    }
}

// A click on a read-only box (a normal value, a looked-up name, a computed figure) or on a
// disabled one takes the keys from the box typed into last, and the keys typed next change
// nothing: every box and every value the form saves stays as it was.
TEST_P(RegistryWideTest, AClickOnAReadOnlyOrDisabledBoxTakesTheKeysAwayFromTheLastBox)
{
    test::ScriptedPrompts prompts;
    auto form = open();
    ASSERT_TRUE(form);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    QApplication::processEvents();
    QStringList faults;
    int clicked = 0;
    for (QWidget* box : form->findChildren<QWidget*>()) {
        if (!keylessBox(box) || !box->isVisibleTo(test::pageOf(box)))
            continue;
        showPagesOf(box);
        if (!box->isVisible())
            continue;
        QWidget* last = typedBoxNear(box, form.get());
        if (!last)
            continue;
        QApplication::setActiveWindow(form.get());
        last->setFocus(Qt::MouseFocusReason);
        if (QApplication::focusWidget() != last)
            continue;
        const QStringList before = heldValues(form.get());
        QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
        QTest::keyClicks(static_cast<QWidget*>(nullptr), QStringLiteral("KJJ"));
        ++clicked;
        const QString name = box->objectName() + QStringLiteral(" after ") + last->objectName();
        QWidget* focus = QApplication::focusWidget();
        // A read-only box takes the focus; a disabled one cannot, but the box left loses it.
        if (box->isEnabled() ? focus != box && !box->isAncestorOf(focus) : focus == last || (focus && last->isAncestorOf(focus)))
            faults << name + QStringLiteral(": the focus stayed in ") + (focus ? focus->objectName() : QStringLiteral("nothing"));
        if (const QStringList changed = changes(before, heldValues(form.get())); !changed.isEmpty())
            faults << name + QStringLiteral(": ") + changed.join(QStringLiteral(", "));
        if (!form->isVisible())
            break;
    }
    EXPECT_EQ(faults, QStringList()) << clicked << " read-only and disabled boxes clicked:\n" << faults.join(QLatin1Char('\n')).toStdString();
}

// Tab after a click on a read-only or disabled box that Tab passes by, in a new result and in
// one reopened, goes on as Tab from the control beside the box (the measurement beside a normal
// value), and the keys typed next land in no other box.
TEST_P(RegistryWideTest, TabAfterAClickOnAReadOnlyOrDisabledBoxGoesOnAsFromTheControlBesideIt)
{
    for (const bool reopened : {false, true}) {
        SCOPED_TRACE(reopened ? "reopened" : "a new result");
        test::ScriptedPrompts prompts;
        auto form = open(QStringLiteral("R1"), reopened);
        ASSERT_TRUE(form);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        QApplication::processEvents();
        QStringList faults;
        int clicked = 0;
        for (QWidget* box : form->findChildren<QWidget*>()) {
            if (!keylessBox(box) || tabStop(box) || !box->isVisibleTo(test::pageOf(box)))
                continue;
            showPagesOf(box);
            QWidget* beside = box->isVisible() ? controlBeside(box) : nullptr;
            QWidget* last = beside ? typedBoxNear(box, form.get()) : nullptr;
            if (!last)
                continue;
            // Where Tab from the control beside goes; a box that Tab itself reaches from there is
            // in its place in the walk already.
            QApplication::setActiveWindow(form.get());
            beside->setFocus(Qt::MouseFocusReason);
            QTest::keyClick(beside, Qt::Key_Tab);
            QWidget* next = QApplication::focusWidget();
            if (!next || next == box || next == beside)
                continue;
            last->setFocus(Qt::MouseFocusReason);
            if (QApplication::focusWidget() != last)
                continue;
            QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
            QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Tab);
            ++clicked;
            const QString name = box->objectName() + QStringLiteral(" beside ") + beside->objectName();
            QWidget* focus = QApplication::focusWidget();
            if (focus != next) {
                faults << name + QStringLiteral(": Tab went to ") + (focus ? focus->objectName() : QStringLiteral("nothing")) +
                              QStringLiteral(", not to ") + next->objectName();
                continue;
            }
            // Letters typed where Tab went land in no other box.
            const QHash<QWidget*, QString> texts = boxTexts(form.get());
            QTest::keyClicks(static_cast<QWidget*>(nullptr), QStringLiteral("KJJ"));
            for (const auto& [other, text] : boxTexts(form.get()).asKeyValueRange())
                if (other != next && !next->isAncestorOf(other) && text != texts.value(other) && text.contains(QStringLiteral("KJJ")))
                    faults << name + QStringLiteral(": typed into ") + other->objectName();
            if (!form->isVisible())
                break;
        }
        EXPECT_EQ(faults, QStringList()) << clicked << " read-only and disabled boxes clicked:\n" << faults.join(QLatin1Char('\n')).toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Registry, RegistryWideTest, ::testing::ValuesIn(test::registeredResultForms()),
                         [](const ::testing::TestParamInfo<QString>& info) { return test::testNameOf(info.param); });

// The table of exceptions names registered windows only.
TEST(RegistryWideExceptions, NameRegisteredWindows)
{
    const std::vector<QString> forms = test::registeredResultForms();
    for (const Exception& e : kExceptions)
        EXPECT_NE(std::find(forms.begin(), forms.end(), QString::fromLatin1(e.form)), forms.end()) << e.form;
}
