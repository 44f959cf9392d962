// Keys on the pages of every registered result form: whatever control has the focus, Enter
// moves on inside the page (or stays in a box that keeps it) and never closes the page; Esc
// never throws typed values away.
#include "AllResultForms.h"
#include "ResultTestSupport.h"
#include "records/ResultForms.h"
#include "results/framework/LabelSettings.h"
#include "results/framework/ResultForm.h"
#include "results/venous/frmArterialUpperDiagram.h"
#include "results/venous/frmPeripheralVenous.h"
#include "support/ModalDriver.h"

#include <QDialog>
#include <QHash>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QTest>

using namespace cardio;
using namespace cardio::results;

namespace {

// Pages this test does not open, with the reason.
const QHash<QString, QString> kNotOpened{
    {"frmEchoCardio cmdNext", "the reader's code chooses the page; the multi-echo tests walk each one"},
    {"frmEchoCardiosonogram cmdNext", "the reader's code chooses the page; the multi-echo tests walk each one"},
};

class PageEnterTest : public test::ResultTest {
protected:
    void SetUp() override
    {
        ResultTest::SetUp();
        test::registerAllResultForms();
    }
    void onEveryPage(const std::function<void(QWidget* page, const std::string& where)>& check);
};

// Enter in each control that takes the focus (a push button presses, so none is tried).
void enterInEveryControl(QWidget* page, const std::string& where)
{
    for (QWidget* control : page->findChildren<QWidget*>()) {
        if (qobject_cast<QPushButton*>(control) || !(control->focusPolicy() & Qt::TabFocus) || !control->isVisible()
            || !control->isEnabled())
            continue;
        const std::string name = where + ": Enter in " + control->objectName().toStdString();
        control->setFocus();
        QTest::keyClick(control, Qt::Key_Return);
        ASSERT_TRUE(page->isVisible()) << name << " closed the page";
        ASSERT_TRUE(page->focusWidget() && page->isAncestorOf(page->focusWidget())) << name << " left the page";
    }
}

// Runs the check on each page of each registered form, the page shown and active, then closes it.
void PageEnterTest::onEveryPage(const std::function<void(QWidget* page, const std::string& where)>& check)
{
    int pages = 0;
    for (const QString& name : ResultForms::names()) {
        auto form = openRegistered<ResultForm>(name, false, QStringLiteral("R1"));
        if (!form)
            continue;
        for (const PageDeclaration& declared : form->profile().pages) {
            const QString page = name + QLatin1Char(' ') + declared.button;
            if (kNotOpened.contains(page))
                continue;
            const std::string where = page.toStdString();
            bool checked = false;
            test::onNextModal([&](QWidget* page) {
                check(page, where);
                checked = true;
                static_cast<QDialog*>(page)->reject();
            });
            form->openPage(declared.button);
            EXPECT_TRUE(checked) << where;
            ++pages;
        }
    }
    EXPECT_GT(pages, 0) << "no registered form declares a page";
}

TEST_F(PageEnterTest, EnterOnEveryPageOfEveryFormStaysInsideThePage)
{
    onEveryPage(enterInEveryControl);
}

// The text of a box the user can type into: a line or a text box.
QString typedText(QWidget* box)
{
    if (auto* line = qobject_cast<QLineEdit*>(box))
        return line->text();
    return static_cast<QTextEdit*>(box)->toPlainText();
}

// Brings forward the tab pages that hold the control, up to the page.
void showTabOf(QWidget* control, QWidget* page)
{
    for (QWidget* up = control; up && up != page; up = up->parentWidget())
        if (auto* tabs = up->parentWidget() ? qobject_cast<QTabWidget*>(up->parentWidget()->parentWidget()) : nullptr;
            tabs && tabs->indexOf(up) >= 0)
            tabs->setCurrentWidget(up);
}

// Esc after typing into the window's first box leaves the window open with what was typed.
void escKeepsWhatWasTyped(QWidget* window, const std::string& where)
{
    QWidget* box = nullptr;
    for (QWidget* candidate : window->findChildren<QWidget*>()) {
        auto* line = qobject_cast<QLineEdit*>(candidate);
        auto* text = qobject_cast<QTextEdit*>(candidate);
        if (!((line && !line->isReadOnly()) || (text && !text->isReadOnly())) || !candidate->isEnabled())
            continue;
        showTabOf(candidate, window);
        if (candidate->isVisible()) {
            box = candidate;
            break;
        }
    }
    ASSERT_TRUE(box) << where << ": no box to type into";
    box->setFocus();
    QTest::keyClicks(box, QStringLiteral("7"));
    const QString typed = typedText(box);
    ASSERT_TRUE(typed.contains(QLatin1Char('7'))) << where;
    QTest::keyClick(box, Qt::Key_Escape);
    EXPECT_TRUE(window->isVisible()) << where << ": Esc closed the window";
    EXPECT_EQ(typedText(box), typed) << where;
}

// A page closes without OK only by its own buttons or its close box: Esc after typing leaves
// it open with what was typed.
TEST_F(PageEnterTest, EscOnEveryPageOfEveryFormKeepsWhatWasTyped)
{
    onEveryPage(escKeepsWhatWasTyped);
}

// The other windows a result form opens for typed values, whose closing binds nothing to Esc,
// keep what was typed on Esc too.
TEST_F(PageEnterTest, EscInTheOtherWindowsAFormOpensKeepsWhatWasTyped)
{
    const std::pair<const char*, std::function<std::unique_ptr<QDialog>()>> windows[] = {
        {"frmPeripheralVenous", [] { return std::make_unique<frmPeripheralVenous>(); }},
        {"frmArterialUpperDiagram", [] { return std::make_unique<frmArterialUpperDiagram>(); }},
    };
    for (const auto& [name, make] : windows) {
        std::unique_ptr<QDialog> window = make();
        window->show();
        QApplication::setActiveWindow(window.get());
        escKeepsWhatWasTyped(window.get(), name);
    }
}

// The label settings windows ask before Cancel throws the typed captions away: Esc, wherever
// the focus is once the cell editor has let it go, presses Cancel with that question. No keeps
// the window and the caption typed; Yes closes it.
TEST_F(PageEnterTest, EscInTheLabelSettingsWindowsPressesCancelWithItsQuestion)
{
    const QString question = QStringLiteral("Changes will be ignored! Do you wish to exit?");
    for (const char* name : {"frmCarotidNormal", "frmVenousLowerNormal", "frmRenalNormal", "frmArterialLowerNormal"}) {
        std::unique_ptr<QDialog> window = ResultForms::create(QString::fromLatin1(name), {}, nullptr);
        auto* settings = qobject_cast<LabelSettingsWindow*>(window.get());
        ASSERT_TRUE(settings) << name << " is no label settings window";
        settings->show();
        QApplication::setActiveWindow(settings);
        settings->flxNormal->setRow(1);
        settings->flxNormal->setCol(1);
        QTest::keyClicks(settings->flxNormal->entry(), QStringLiteral("Typed"));
        ASSERT_EQ(settings->flxNormal->TextMatrix(1, 1), "Typed") << name;
        for (QWidget* from : std::initializer_list<QWidget*>{settings->flxNormal, settings->cmdSave, settings->cmdClose}) {
            const std::string where = std::string(name) + ": Esc in " + from->objectName().toStdString();
            prompts.clear();
            prompts.answer(ui::Answer::No);
            from->setFocus();
            QTest::keyClick(from, Qt::Key_Escape);
            EXPECT_TRUE(prompts.wasAsked(question)) << where;
            EXPECT_TRUE(settings->isVisible()) << where << " closed the window";
            EXPECT_EQ(settings->flxNormal->TextMatrix(1, 1), "Typed") << where;
        }
        prompts.answer(ui::Answer::Yes);
        settings->cmdSave->setFocus();
        QTest::keyClick(settings->cmdSave, Qt::Key_Escape);
        EXPECT_FALSE(settings->isVisible()) << name << ": Esc answered Yes left the window open";
    }
}

} // namespace
