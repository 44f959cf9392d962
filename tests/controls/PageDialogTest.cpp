/*
 * Opens real pages through PageDialog::open and checks which of the caller's values change. The
 * handler for the page has to be registered before open, because open returns only once the page
 * has closed. Inside that handler the test types with real keys and ends the page; after open
 * returns, the test compares its result and the PageValues map. Boxes and values are matched by
 * object name.
 */
#include "controls/PageDialog.h"
#include "controls/Typing.h"
#include "support/ModalDriver.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace cardio::test;

namespace {

// A page of twenty measurement boxes and a remarks box, with OK and Cancel.
class MeasurementPage : public PageDialog {
public:
    explicit MeasurementPage(QWidget* parent) : PageDialog(parent)
    {
        auto* layout = new QVBoxLayout(this);
        for (int i = 1; i <= 20; ++i) {
            auto* box = new QLineEdit(this);
            // The object name is the key into PageValues, so the box Result3 is filled with the
            // value stored under "Result3".
            box->setObjectName(QStringLiteral("Result%1").arg(i));
            layout->addWidget(box);
        }
        auto* remarks = new QPlainTextEdit(this);
        remarks->setObjectName(QStringLiteral("Remarks"));
        layout->addWidget(remarks);
        auto* ok = new QPushButton(QStringLiteral("OK"), this);
        ok->setObjectName(QStringLiteral("cmdOK"));
        auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
        cancel->setObjectName(QStringLiteral("cmdCancel"));
        layout->addWidget(ok);
        layout->addWidget(cancel);
        connect(ok, &QPushButton::clicked, this, &QDialog::accept);
        connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    }
};

// Builds a fresh map on each call, so it serves both as the input of an opening and as the
// untouched baseline to compare with.
PageValues formValues()
{
    PageValues values;
    for (int i = 1; i <= 20; ++i)
        values.insert(QStringLiteral("Result%1").arg(i), QStringLiteral("v%1").arg(i));
    values.insert(QStringLiteral("Remarks"), QStringLiteral("line 1\nline 2"));
    values.insert(QStringLiteral("Hidden"), QStringLiteral("kept"));   // no box on the page
    return values;
}

// Types into two boxes of the page that opens, then closes it as told.
void onNextPage(QPointer<QWidget>* opened, const std::function<void(QWidget*)>& close)
{
    // The handler keeps its own copy of close but only a pointer to the caller's QPointer, which
    // must therefore live until the page has closed.
    onNextModal([opened, close](QWidget* page) {
        *opened = page;
        showActive(page);
        auto* box = child<QLineEdit>(page, QStringLiteral("Result3"));
        EXPECT_EQ(box->text(), QStringLiteral("v3"));   // filled from the form, not from an earlier page
        EXPECT_EQ(child<QPlainTextEdit>(page, QStringLiteral("Remarks"))->toPlainText(), QStringLiteral("line 1\nline 2"));
        box->setFocus();
        // Selecting everything makes the typing replace "v3". Result20 below is only focused, so
        // its "x" is added to the end: "v20" becomes "v20x".
        box->selectAll();
        type(QStringLiteral("O'k 7"));
        child<QLineEdit>(page, QStringLiteral("Result20"))->setFocus();
        type(QStringLiteral("x"));
        close(page);
    });
}

TEST(PageDialog, EachOpeningIsANewPageThatHandsValuesBackOnlyOnOk)
{
    struct Case {
        const char* how;
        std::function<void(QWidget*)> close;
        bool ok;
    } cases[] = {
        {"Cancel", [](QWidget* p) { QTest::mouseClick(child<QPushButton>(p, QStringLiteral("cmdCancel")), Qt::LeftButton); }, false},
        // Esc throws nothing away: the page stays open with what was typed, and OK takes it.
        {"Esc, then OK",
         [](QWidget* p) {
             press(Qt::Key_Escape);
             EXPECT_TRUE(p->isVisible()) << "Esc closed the page";
             QTest::mouseClick(child<QPushButton>(p, QStringLiteral("cmdOK")), Qt::LeftButton);
         },
         true},
        {"close box", [](QWidget* p) { p->close(); }, false},
        {"OK", [](QWidget* p) { QTest::mouseClick(child<QPushButton>(p, QStringLiteral("cmdOK")), Qt::LeftButton); }, true},
    };
    // One parent serves all four openings, so text typed into a cancelled page would show up in
    // the next if a page were reused.
    QWidget form;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        PageValues values = formValues();
        // A QPointer turns null when its object is destroyed, which is how the test sees that the
        // page is gone.
        QPointer<QWidget> opened;
        onNextPage(&opened, c.close);
        EXPECT_EQ(PageDialog::open<MeasurementPage>(&form, values), c.ok);
        EXPECT_TRUE(opened.isNull());   // the page does not outlive its opening
        // After Cancel or the close box the map must equal the baseline; after OK just two entries
        // differ, and "Hidden", which has no box, stays in both cases.
        PageValues expected = formValues();
        if (c.ok) {
            expected[QStringLiteral("Result3")] = QStringLiteral("O'k 7");
            expected[QStringLiteral("Result20")] = QStringLiteral("v20x");
        }
        EXPECT_EQ(values, expected);
    }
}

// A page whose boxes come from what its opening declares: one box per field name.
class DeclaredPage : public PageDialog {
public:
    DeclaredPage(QWidget* parent, const QStringList& fields) : PageDialog(parent)
    {
        auto* layout = new QVBoxLayout(this);
        for (const QString& field : fields) {
            auto* box = new QLineEdit(this);
            box->setObjectName(field);
            layout->addWidget(box);
        }
    }
};

TEST(PageDialog, EachOpeningBuildsThePageItsOpeningDeclares)
{
    const QStringList declarations[] = {{"Height", "Weight"}, {"Result1", "Result2", "Result3"}, {"Remarks"}};
    QWidget form;
    // The map is shared by all openings and grows: at the third it holds six names, yet the page
    // may show only "Remarks".
    PageValues values;
    for (const QStringList& fields : declarations) {
        SCOPED_TRACE(fields.join(QLatin1Char(' ')).toStdString());
        for (const QString& field : fields)
            values.insert(field, QString());
        QStringList shown;
        onNextModal([&shown, last = fields.last()](QWidget* page) {
            // The boxes are listed in the order they were created, so the comparison with fields
            // checks order as well as names.
            for (QLineEdit* box : page->findChildren<QLineEdit*>())
                shown << box->objectName();
            showActive(page);
            child<QLineEdit>(page, last)->setFocus();
            type(QStringLiteral("7"));
            // This page has no buttons, so the handler accepts it directly.
            static_cast<QDialog*>(page)->accept();
        });
        EXPECT_TRUE(PageDialog::open<DeclaredPage>(&form, values, fields));
        EXPECT_EQ(shown, fields) << "no box of an earlier opening's page";
        EXPECT_EQ(values.value(fields.last()), QStringLiteral("7"));
    }
}

} // namespace
