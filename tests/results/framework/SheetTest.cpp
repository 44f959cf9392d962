// The sheet: a page of values declared as captions and boxes in cells. Its boxes are named by
// their fields, Enter walks them as declared (a grid column by column), OK where declared,
// the caption boxes last; values go in and come back only on OK; typing stops at a limit.
#include "results/framework/Sheet.h"
#include "support/ModalDriver.h"

#include <QApplication>
#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace cardio;
using namespace cardio::results;

namespace {

using S = Sheet;

// Two measurement rows, a 2 x 2 grid walked by column, a captioned box in a frame, OK after
// the first row's box, a caption box.
Sheet sampleSheet()
{
    Sheet s(QStringLiteral("frmSample"), true);
    s.measures({{"LV", "(4 - 5)"}, {"RV", nullptr}}, "Measure", 1, S::cell(0, 0));
    s.grid(2, 2, [](int r, int c) { return r == 1 && c == 1 ? QString() : S::field("Valve", 2 * c + r + 1); }, S::cell(2, 1));
    s.captioned(QStringLiteral("PAT:"), QStringLiteral("Pressure1"), S::cell(4, 0));
    s.captionBox(QStringLiteral("txtNote(0)"), QStringLiteral("Note"), S::cell(5, 0), true);
    s.ok(S::cell(6, 2), QStringLiteral("cmdOK"), QStringLiteral("Measure1"));
    s.typingLimit = 3;
    return s;
}

// Opens the sheet over values; the action runs on the page, true when it closed with OK.
bool openSheet(const Sheet& sheet, PageValues& values, const std::function<void(QDialog*)>& action)
{
    const PageDeclaration page = sheet.declare(QStringLiteral("cmdNext"), QStringLiteral(">>"));
    test::onNextModal([&](QWidget* shown) { action(static_cast<QDialog*>(shown)); });
    return page.open(nullptr, page, values);
}

TEST(SheetTest, DeclaresItsBoxesAsPageValuesNamedByField)
{
    const PageDeclaration page = sampleSheet().declare(QStringLiteral("cmdNext"), QStringLiteral(">>"));
    QStringList fields, boxes;
    for (const Binding& b : page.values) {
        EXPECT_EQ(b.kind, BindingKind::Member);
        fields << b.column;
        boxes << b.control;
    }
    EXPECT_EQ(fields, (QStringList{"Measure1", "Measure2", "Valve1", "Valve2", "Valve3", "Pressure1"}));
    EXPECT_EQ(boxes, (QStringList{"txtMeasure(0)", "txtMeasure(1)", "txtValve(0)", "txtValve(1)", "txtValve(2)", "txtPressure(0)"}));
    EXPECT_EQ(Sheet::boxName(QStringLiteral("Doopler12")), "txtDoopler(11)");
}

TEST(SheetTest, PlacesCaptionsNormalsAndBoxesInTheirCells)
{
    PageValues values;
    openSheet(sampleSheet(), values, [](QDialog* page) {
        auto* grid = static_cast<QGridLayout*>(page->layout());
        const auto at = [&](int row, int column) {
            QLayoutItem* item = grid->itemAtPosition(row, column);
            return item ? item->widget() : nullptr;
        };
        EXPECT_EQ(static_cast<QLabel*>(at(0, 0))->text(), "LV");
        EXPECT_EQ(at(0, 1)->objectName(), "txtMeasure(0)");
        EXPECT_EQ(static_cast<QLabel*>(at(0, 2))->text(), "(4 - 5)");
        EXPECT_EQ(at(1, 2), nullptr);   // a row without a normal text
        EXPECT_EQ(at(3, 1)->objectName(), "txtValve(1)");   // the grid runs down its columns
        EXPECT_EQ(at(2, 2)->objectName(), "txtValve(2)");
        EXPECT_EQ(at(3, 2), nullptr);   // a grid cell without a field
        EXPECT_EQ(at(6, 2)->objectName(), "cmdOK");
        page->reject();
    });
}

TEST(SheetTest, EnterWalksTheBoxesAsDeclaredWithOkWhereDeclared)
{
    PageValues values;
    openSheet(sampleSheet(), values, [](QDialog* page) {
        page->activateWindow();
        QApplication::setActiveWindow(page);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), "txtMeasure(0)");
        const QList<std::pair<QString, QString>> steps{{"txtMeasure(0)", "cmdOK"},      {"txtMeasure(1)", "txtValve(0)"},
                                                       {"txtValve(1)", "txtValve(2)"},  {"txtValve(2)", "txtPressure(0)"},
                                                       {"txtPressure(0)", "txtNote(0)"}};
        for (const auto& [from, to] : steps) {
            auto* box = test::child<QWidget>(page, from);
            box->setFocus();
            QTest::keyClick(box, Qt::Key_Return);
            EXPECT_EQ(QApplication::focusWidget()->objectName(), to) << from.toStdString();
        }
        page->reject();
    });
}

TEST(SheetTest, ValuesComeBackOnlyOnOk)
{
    for (const bool ok : {true, false}) {
        PageValues values{{QStringLiteral("Measure1"), QStringLiteral("4")}, {QStringLiteral("Valve3"), QStringLiteral("kept")}};
        const bool accepted = openSheet(sampleSheet(), values, [&](QDialog* page) {
            EXPECT_EQ(test::child<QLineEdit>(page, QStringLiteral("txtMeasure(0)"))->text(), "4");
            EXPECT_EQ(test::child<QLineEdit>(page, QStringLiteral("txtValve(2)"))->text(), "kept");
            test::child<QLineEdit>(page, QStringLiteral("txtPressure(0)"))->setText(QStringLiteral("30"));
            ok ? test::child<QPushButton>(page, QStringLiteral("cmdOK"))->click() : page->reject();
        });
        EXPECT_EQ(accepted, ok);
        EXPECT_EQ(values.value(QStringLiteral("Pressure1")), ok ? "30" : "") << ok;
        EXPECT_EQ(values.value(QStringLiteral("Valve3")), "kept") << ok;
    }
}

TEST(SheetTest, TypingStopsAtTheLimitWhileAGivenTextStaysWhole)
{
    Sheet sheet = sampleSheet();
    sheet.box(QStringLiteral("Wide1"), S::cell(7, 0)).maxLength = 5;
    PageValues values{{QStringLiteral("Measure1"), QStringLiteral("longer")}};
    openSheet(sheet, values, [](QDialog* page) {
        auto* given = test::child<QLineEdit>(page, QStringLiteral("txtMeasure(0)"));
        EXPECT_EQ(given->text(), "longer");
        auto* typed = test::child<QLineEdit>(page, QStringLiteral("txtMeasure(1)"));
        QTest::keyClicks(typed, QStringLiteral("12345"));
        EXPECT_EQ(typed->text(), "123");
        auto* wide = test::child<QLineEdit>(page, QStringLiteral("txtWide(0)"));
        QTest::keyClicks(wide, QStringLiteral("1234567"));
        EXPECT_EQ(wide->text(), "12345");
        page->reject();
    });
}

} // namespace
