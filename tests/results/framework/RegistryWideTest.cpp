// Every window of the result-form registry, opened as the program opens it, held to the rules
// the framework gives every result form: its bindings find their controls, its boxes are no
// longer than their columns, a save without a request writes nothing, Enter in a header box
// moves on, and Esc asks before a typed result is thrown away. A window that cannot keep a
// rule names it in the one table of exceptions below, with the reason.
#include "ResultTestSupport.h"
#include "app/Startup.h"
#include "platform/hospitaldb/HospitalDatabases.h"
#include "platform/ui/FormBehaviour.h"
#include "results/framework/ResultForm.h"
#include "support/ScriptedPrompts.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

using namespace cardio;
using namespace cardio::results;

namespace {

enum Check : unsigned {
    Protocol = 1,   // the window is a result form of the protocol at all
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
