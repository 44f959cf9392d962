// Every window of the result-form registry, opened as the program opens it, held to the rules
// the framework gives every result form: its bindings find their controls, its boxes are no
// longer than their columns, a save without a request writes nothing, Enter in a header box
// moves on, Esc asks before a typed result is thrown away, and the window and its pages fit
// the smallest screen. A window that cannot keep a
// rule names it in the one table of exceptions below, with the reason.
#include "ResultTestSupport.h"
#include "app/Startup.h"
#include "platform/hospitaldb/HospitalDatabases.h"
#include "platform/ui/FormBehaviour.h"
#include "results/framework/ResultForm.h"
#include "support/ScriptedPrompts.h"

#include <QAbstractScrollArea>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>

using namespace cardio;
using namespace cardio::results;

namespace {

enum Check : unsigned {
    Protocol = 1,   // the window is a result form of the protocol at all
    Fits = 2,       // the window and its pages fit the smallest screen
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
    // Forms whose own layout does not fit yet: the framework lays out their header, pages and
    // groups, but a frame of theirs is taller or wider than the screen by itself and waits for
    // its form to be laid out in its columns. An excepted form that fits fails its test.
    {"frm2DEchoCardiography", Fits, "taller than the screen"},
    {"frm2DEchoCardiographyPedia", Fits, "taller than the screen"},
    {"frm2DEchoPedia_VOKT", Fits, "taller than the screen"},
    {"frm2DEchoPlain", Fits, "taller than the screen"},
    {"frm2DEchoVer1", Fits, "taller than the screen"},
    {"frm2DEchoVer5", Fits, "taller than the screen"},
    {"frm2DEchoVer6", Fits, "taller than the screen"},
    {"frm2DEchoVer7", Fits, "wider and taller than the screen"},
    {"frm2DEchoVer8", Fits, "taller than the screen"},
    {"frm2DEchoVer9", Fits, "taller than the screen"},
    {"frm2dDoppler", Fits, "wider and taller than the screen"},
    {"frm2dEcho", Fits, "taller than the screen"},
    {"frmABPM", Fits, "taller than the screen"},
    {"frmAdd2DEcho", Fits, "taller than the screen"},
    {"frmAdd2DEchoBroke", Fits, "taller than the screen"},
    {"frmAddECG", Fits, "taller than the screen"},
    {"frmAddECGLead", Fits, "taller than the screen"},
    {"frmAddECGVer1", Fits, "taller than the screen"},
    {"frmAddECGVer2", Fits, "taller than the screen"},
    {"frmAnkle", Fits, "taller than the screen"},
    {"frmAnkle_Ver2", Fits, "taller than the screen"},
    {"frmArterialLower", Fits, "a button below the window: cmdInter"},
    {"frmArterialLower_Ver2", Fits, "taller than the screen"},
    {"frmArterialUpper", Fits, "taller than the screen"},
    {"frmBLV_ABDOMINAL_AORTA_DUPLEX_SCAN", Fits, "taller than the screen"},
    {"frmBLV_ABI", Fits, "wider and taller than the screen"},
    {"frmBLV_ARTERIAL_DUPLEX_SCAN_LOWER", Fits, "taller than the screen"},
    {"frmBLV_ARTERIAL_DUPLEX_SCAN_UPPER", Fits, "taller than the screen"},
    {"frmBLV_ARTERIOVENOUS_FISTULA_DUPLEX_SCAN", Fits, "taller than the screen"},
    {"frmBLV_ARTERIOVENOUS_MAPPING_UPPER_LEFT", Fits, "taller than the screen"},
    {"frmBLV_ARTERIOVENOUS_MAPPING_UPPER_RIGHT", Fits, "taller than the screen"},
    {"frmBLV_CAROTID_DUPLEX", Fits, "taller than the screen"},
    {"frmBLV_Echocardiograph", Fits, "taller than the screen"},
    {"frmBLV_HEMODIALYSIS_ACCESS_GRAFT_DUPLEX_SCAN", Fits, "taller than the screen"},
    {"frmBLV_VENOUS_DUPLEX_SCAN_LOWER", Fits, "wider than the screen"},
    {"frmBLV_VENOUS_DUPLEX_SCAN_UPPER", Fits, "wider than the screen"},
    {"frmCardiac", Fits, "taller than the screen"},
    {"frmCarotid", Fits, "taller than the screen"},
    {"frmCarotidDuplex", Fits, "taller than the screen"},
    {"frmCarotidDuplex_VOKT", Fits, "taller than the screen"},
    {"frmCarotidDuplex_Ver2", Fits, "taller than the screen"},
    {"frmDobuStress", Fits, "taller than the screen"},
    {"frmDobuStressEcho", Fits, "taller than the screen"},
    {"frmDobutamineStressEcho", Fits, "taller than the screen"},
    {"frmECG", Fits, "taller than the screen"},
    {"frmECG_QRN", Fits, "taller than the screen"},
    {"frmEEG", Fits, "taller than the screen"},
    {"frmEchoCheck", Fits, "taller than the screen"},
    {"frmEchoPedia", Fits, "a page taller than the screen"},
    {"frmElectroCardiography_VOKT", Fits, "taller than the screen"},
    {"frmElectrocardiographic", Fits, "taller than the screen"},
    {"frmExerciseStressEcho", Fits, "taller than the screen"},
    {"frmRenal", Fits, "taller than the screen"},
    {"frmStress", Fits, "wider and taller than the screen"},
    {"frmStressEcho_VOKT", Fits, "taller than the screen"},
    {"frmStressTest", Fits, "wider and taller than the screen"},
    {"frmStressTestVer1", Fits, "wider and taller than the screen"},
    {"frmTavoroABDAorta", Fits, "taller than the screen"},
    {"frmTavoroABI", Fits, "taller than the screen"},
    {"frmTavoroBruce", Fits, "wider and taller than the screen"},
    {"frmTavoroCarotidDS", Fits, "taller than the screen"},
    {"frmTavoroEchoDopplerColor", Fits, "taller than the screen"},
    {"frmTavoroLowerExtremities", Fits, "taller than the screen"},
    {"frmTavoroNaughton", Fits, "wider and taller than the screen"},
    {"frmTavoroRenalArtery", Fits, "wider and taller than the screen"},
    {"frmTavoroTCD", Fits, "taller than the screen"},
    {"frmTavoroUpperExtremities", Fits, "taller than the screen"},
    {"frmTavoroVenousLower", Fits, "wider and taller than the screen"},
    {"frmTavoroVenousUpper", Fits, "wider and taller than the screen"},
    {"frmTranscranial", Fits, "taller than the screen"},
    {"frmTreadMillStress", Fits, "taller than the screen"},
    {"frmTreadMill_Ver2", Fits, "wider and taller than the screen"},
    {"frmTreadmillExam", Fits, "taller than the screen"},
    {"frmTreadmillStressEcho", Fits, "taller than the screen"},
    {"frmVelmiro_2dDoppler", Fits, "taller than the screen"},
    {"frmVelmiro_EEG", Fits, "taller than the screen"},
    {"frmVenousDuplex", Fits, "taller than the screen"},
    {"frmVenousLower", Fits, "taller than the screen"},
    {"frmWKT_ECG", Fits, "taller than the screen"},
    {"frm_2dEcho", Fits, "taller than the screen"},
};

const Exception* exceptionOf(const QString& form, unsigned check)
{
    for (const Exception& e : kExceptions)
        if (form == QLatin1String(e.form) && (e.checks & check))
            return &e;
    return nullptr;
}

// The registry's whole list, as the program fills it.
std::vector<QString> registeredForms()
{
    static const QStringList names = [] {
        modRedurIzadi::registerResultWindows();
        return results::ResultForms::names();
    }();
    return {names.cbegin(), names.cend()};
}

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

// The length of a column in the tables the form's profile stores in (0: none declared).
int storedLength(const ResultFormProfile& profile, const QString& column)
{
    int most = 0;
    QList<RecordDeclaration> records{profile.exam};
    records << profile.companions;
    for (const RecordDeclaration& record : records)
        if (const int length = hospitaldb::columnLength(record.table, column); length > 0 && (most == 0 || length < most))
            most = length;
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

// What does not fit in a window: its size, and each push button outside a scroll area that
// the window clips, on each page of each tab control.
QStringList misfits(QWidget* window)
{
    QStringList found;
    window->resize(window->size().boundedTo(kClientArea));
    QApplication::processEvents();
    if (window->width() > kClientArea.width() || window->height() > kClientArea.height())
        found << QStringLiteral("%1 x %2").arg(window->width()).arg(window->height());
    auto checkButtons = [&] {
        for (QPushButton* b : window->findChildren<QPushButton*>()) {
            if (!b->isVisibleTo(window) || insideScrollArea(b, window))
                continue;
            const QRect r(b->mapTo(window, QPoint(0, 0)), b->size());
            if (!window->rect().contains(r))
                found << QStringLiteral("%1 at %2,%3").arg(b->objectName().isEmpty() ? b->text() : b->objectName()).arg(r.x()).arg(r.y());
        }
    };
    checkButtons();
    for (QTabWidget* tabs : window->findChildren<QTabWidget*>()) {
        if (!tabs->isVisibleTo(window))
            continue;
        const int current = tabs->currentIndex();
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            QApplication::processEvents();
            checkButtons();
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

} // namespace

class RegistryWideTest : public test::ResultTest, public ::testing::WithParamInterface<QString> {
protected:
    void SetUp() override
    {
        ResultTest::SetUp();
        if (const Exception* e = exceptionOf(GetParam(), Protocol))
            GTEST_SKIP() << e->reason;
    }

    // The registered window opened for a request (a new result), shown and active.
    std::unique_ptr<ResultForm> open(const QString& request = QStringLiteral("R1"))
    {
        std::unique_ptr<ResultForm> form = openRegistered<ResultForm>(GetParam(), false, request);
        if (form) {
            form->activateWindow();
            QApplication::setActiveWindow(form.get());
        }
        return form;
    }

    int rows(const QString& table) { return count(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)); }
};

TEST_P(RegistryWideTest, BindingsFindTheirControlsAndBoxesFitTheirColumns)
{
    auto form = open();
    ASSERT_TRUE(form) << "not a result form: name it in the exceptions with the reason";
    const ResultFormProfile& profile = form->profile();
    EXPECT_EQ(missingControls(profile.bindings, form.get()), QStringList());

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
        case BindingKind::Member: break;
        case BindingKind::Control:
            if (b.codec != Codec::OptionCode && b.codec != Codec::CheckList)
                if (QWidget* control = form->findChild<QWidget*>(b.control))
                    checkBox(control, b, b.column);
            break;
        case BindingKind::ControlArray:
            for (QWidget* box : arrayBoxes(form.get(), b)) {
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

TEST_P(RegistryWideTest, SaveForARequestWithoutItsRowWritesNothingAndSaysSo)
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

TEST_P(RegistryWideTest, EnterInAHeaderBoxMovesToTheNextControl)
{
    auto form = open();
    ASSERT_TRUE(form);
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
        EXPECT_NE(QApplication::focusWidget(), box) << b.control.toStdString() << " kept the focus";
        EXPECT_TRUE(form->isAncestorOf(QApplication::focusWidget())) << b.control.toStdString() << " let the focus leave the form";
        EXPECT_TRUE(form->isVisible()) << b.control.toStdString() << ": Enter closed the form";
    }
}

TEST_P(RegistryWideTest, EscAndTheCloseBoxAskBeforeAChangedFormCloses)
{
    test::ScriptedPrompts prompts;
    auto form = open();
    ASSERT_TRUE(form);
    // A change: a letter typed into the first box of typed text the form binds.
    QLineEdit* typed = nullptr;
    for (const Binding& b : form->profile().bindings) {
        auto* box = b.kind == BindingKind::Control ? form->findChild<QLineEdit*>(b.control) : nullptr;
        if (box && typedCodec(b.codec) && !box->isReadOnly() && box->isEnabled()) {
            typed = box;
            break;
        }
    }
    QWidget* target = typed ? static_cast<QWidget*>(typed) : form.get();
    if (typed) {
        typed->setFocus();
        QTest::keyClicks(typed, QStringLiteral("7"));
    }

    for (const auto& [road, close] : QList<QPair<const char*, std::function<void()>>>{
             {"Esc", [&] { QTest::keyClick(target, Qt::Key_Escape); }}, {"close box", [&] { form->close(); }}}) {
        prompts.clear();
        prompts.answer(ui::Answer::No);
        close();
        ASSERT_FALSE(prompts.asked().isEmpty()) << road << " closed without asking";
        if (prompts.texts().first() == QLatin1String("Changes will be ignored! Do you wish to exit?"))
            EXPECT_TRUE(form->isVisible()) << road << ": No to the question closed the form";
        if (!form->isVisible())
            break;
    }
}

// The window and each page it declares fit a 1366 x 768 screen with every button outside a
// scroll area inside it; a page's title is its caption without the access key.
TEST_P(RegistryWideTest, WindowAndPagesFitTheScreen)
{
    auto form = open();
    ASSERT_TRUE(form) << "not a result form: name it in the exceptions with the reason";
    const QStringList found = misfits(form.get()) + pageMisfits(form.get());
    if (exceptionOf(GetParam(), Fits))
        EXPECT_FALSE(found.isEmpty()) << "fits now: remove its exception";
    else
        EXPECT_TRUE(found.isEmpty()) << found.join(QStringLiteral("; ")).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Registry, RegistryWideTest, ::testing::ValuesIn(registeredForms()),
                         [](const ::testing::TestParamInfo<QString>& info) {
                             QString name = info.param;
                             name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_]")), QStringLiteral("_"));
                             return name.toStdString();
                         });

// The table of exceptions names registered windows only.
TEST(RegistryWideExceptions, NameRegisteredWindows)
{
    const std::vector<QString> forms = registeredForms();
    for (const Exception& e : kExceptions)
        EXPECT_NE(std::find(forms.begin(), forms.end(), QString::fromLatin1(e.form)), forms.end()) << e.form;
}
