// Enter on the pages of every registered result form: whatever control has the focus, Enter
// moves on inside the page (or stays in a box that keeps it) and never closes the page.
#include "AllResultForms.h"
#include "ResultTestSupport.h"
#include "records/ResultForms.h"
#include "results/framework/ResultForm.h"
#include "support/ModalDriver.h"

#include <QDialog>
#include <QHash>
#include <QPushButton>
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

TEST_F(PageEnterTest, EnterOnEveryPageOfEveryFormStaysInsideThePage)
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
            bool walked = false;
            test::onNextModal([&](QWidget* page) {
                enterInEveryControl(page, where);
                walked = true;
                static_cast<QDialog*>(page)->reject();
            });
            form->openPage(declared.button);
            EXPECT_TRUE(walked) << where;
            ++pages;
        }
    }
    EXPECT_GT(pages, 0) << "no registered form declares a page";
}

} // namespace
