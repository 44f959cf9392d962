// Enter in every box and every cell of every window of the result-form registry, of the pages
// its forms open and of the other windows they open: no button is pressed, no window opens,
// nothing is written and the window stays open, but where the window's own rules give Enter
// in a box an action of its own.
#include "ResultTestSupport.h"
#include "RegisteredForms.h"
#include "results/framework/ResultForm.h"
#include "results/venous/frmArterialUpperDiagram.h"
#include "results/venous/frmPeripheralVenous.h"
#include "EnterOfTheForms.h"
#include "support/EnterWalk.h"
#include "support/ModalDriver.h"

#include <QDialog>
#include <QHash>
#include <QSet>

using namespace cardio;
using namespace cardio::results;

namespace {

// The boxes whose Enter looks up the doctor whose code is typed into them, as their button
// does: a code not found opens the pick list where the form's look-up does.
const QSet<QString> kLookUpBoxes{QStringLiteral("txtDoctorId"), QStringLiteral("txtReaderId"), QStringLiteral("txtRequestingID"),
                                 QStringLiteral("txtCardioFellowID")};

// Pages this test does not open, with the reason.
const QHash<QString, QString> kNotOpened{
    {"frmEchoCardio cmdNext", "the reader's code chooses the page; the multi-echo tests walk each one"},
    {"frmEchoCardiosonogram cmdNext", "the reader's code chooses the page; the multi-echo tests walk each one"},
};

bool looksUp(const QWidget* box)
{
    return kLookUpBoxes.contains(box->objectName());
}

class RegistryEnterTest : public test::ResultTest {
protected:
    void SetUp() override
    {
        ResultTest::SetUp();
        names = test::registeredResultForms();
    }

    // Enter everywhere in the window, shown and active; what it did that it must not, named.
    QStringList walk(QWidget* window, const QString& where)
    {
        QApplication::setActiveWindow(window);
        QStringList found;
        for (const QString& line : test::enterEverywhere(window, [this] { return value(QStringLiteral("SELECT total_changes()")).toLongLong(); }, looksUp))
            found << where + QStringLiteral(": Enter in ") + line;
        return found;
    }

    std::vector<QString> names;
};

TEST_F(RegistryEnterTest, EnterInEveryBoxAndCellOfEveryWindowPressesNoButton)
{
    QStringList found;
    int windows = 0;
    for (const QString& name : names) {
        ResultFormOpening opening;
        opening.PatHospNum = QStringLiteral("H1");
        opening.PatIdNum = QStringLiteral("A1");
        opening.PatRequestNum = QStringLiteral("R1");
        std::unique_ptr<QDialog> window = ResultForms::create(name, opening, nullptr);
        if (!window)
            continue;
        window->show();
        found << walk(window.get(), name);
        ++windows;
        auto* form = qobject_cast<ResultForm*>(window.get());
        for (const PageDeclaration& declared : form ? form->profile().pages : QList<PageDeclaration>()) {
            if (kNotOpened.contains(name + QLatin1Char(' ') + declared.button))
                continue;
            bool walked = false;
            test::onNextModal([&](QWidget* page) {
                found << walk(page, name + QLatin1Char(' ') + declared.button);
                walked = true;
                static_cast<QDialog*>(page)->reject();
            });
            form->openPage(declared.button);
            EXPECT_TRUE(walked) << qPrintable(name) << " " << qPrintable(declared.button);
        }
    }
    // The other windows a form opens for typed values.
    const std::pair<const char*, std::function<std::unique_ptr<QDialog>()>> others[] = {
        {"frmPeripheralVenous", [] { return std::make_unique<frmPeripheralVenous>(); }},
        {"frmArterialUpperDiagram", [] { return std::make_unique<frmArterialUpperDiagram>(); }},
    };
    for (const auto& [name, make] : others) {
        std::unique_ptr<QDialog> window = make();
        window->show();
        found << walk(window.get(), QString::fromLatin1(name));
    }
    EXPECT_GT(windows, 100) << "the registry's windows were not opened";
    EXPECT_TRUE(found.isEmpty()) << found.size() << " Enter did what no Part names:\n" << found.join(QLatin1Char('\n')).toStdString();
}

// Every box of every registered form, typed into and Entered once, twice and three times (a
// code or zip code typed is one not found), and every typable cell of its result-entry grids:
// the focus does what the form's description says, a box it does not name moving on, and a
// value typed after Enter in a cell lands in a cell that takes it.
TEST_F(RegistryEnterTest, EnterInEveryBoxDoesWhatItsFormSays)
{
    QStringList found;
    QSet<QString> met;
    int windows = 0;
    for (const QString& name : names) {
        ResultFormOpening opening;
        opening.PatHospNum = QStringLiteral("H1");
        opening.PatIdNum = QStringLiteral("A1");
        opening.PatRequestNum = QStringLiteral("R1");
        std::unique_ptr<QDialog> window = ResultForms::create(name, opening, nullptr);
        if (!window)
            continue;
        window->show();
        QApplication::setActiveWindow(window.get());
        for (const QString& line : test::enterThriceAgainstTheTable(window.get(), name, test::kEnterOfTheForms))
            found << name + QStringLiteral(": ") + line;
        for (const test::EnterOfAControl& row : test::kEnterOfTheForms)
            if (QRegularExpression(QStringLiteral("^(%1)$").arg(QString::fromLatin1(row.windows))).match(name).hasMatch())
                met << QString::fromLatin1(row.windows);
        ++windows;
    }
    EXPECT_GT(windows, 100) << "the registry's windows were not opened";
    for (const test::EnterOfAControl& row : test::kEnterOfTheForms)
        EXPECT_TRUE(met.contains(QString::fromLatin1(row.windows))) << row.windows << ": no such form was opened";
    EXPECT_TRUE(found.isEmpty()) << found.size() << " Enter did otherwise than its form says:\n" << found.join(QLatin1Char('\n')).toStdString();
}

} // namespace
