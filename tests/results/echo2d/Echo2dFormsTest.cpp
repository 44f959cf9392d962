#include "../../controls/Typing.h"
#include "../framework/ResultTestSupport.h"
#include "../../support/FailingProcedure.h"
#include "controls/ctlFlexGrid.h"
#include "results/echo2d/Echo2dForms.h"
#include "results/echo2d/FlexEchoForm.h"
#include "results/framework/ResultDispatch.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>

using namespace cardio;
using namespace cardio::results;
using cardio::results::echo2d::FlexEchoForm;
using cardio::test::ProcedureSpy;

namespace {

// One value of a layout: the control that takes it (a box, a Doppler cell, the conclusion, the
// check list or the result date), the procedure argument that carries it, what is typed and
// what is stored.
struct Slot {
    enum class Kind { Box, Cell, Memo, Checks, ResultDate };
    Kind kind;
    QString control;
    int row = 0, column = 0;
    int argument = 0;
    QString typed;
    QString stored;
};

// A layout: its window, procedure and argument count, its two tables and where an argument
// lands in them (argument n at position n - 1 of the layout row up to lastLayoutArgument, at
// position n - normalsShift of the normal values' row after it).
struct LayoutCase {
    QString form;
    QString procedure;
    int arguments;
    QString layoutTable;
    int lastLayoutArgument;
    QString normalsTable;
    int normalsShift;
    QList<Slot> values;
};

void PrintTo(const LayoutCase& c, std::ostream* out) { *out << c.form.toStdString(); }

Slot box(const QString& control, int argument, const QString& typed = {}, const QString& stored = {})
{
    const QString value = typed.isEmpty() ? QStringLiteral("v%1").arg(argument) : typed;
    return {Slot::Kind::Box, control, 0, 0, argument, value, stored.isEmpty() ? value : stored};
}

QList<Slot> array(const QString& name, int from, int to, int firstArgument)
{
    QList<Slot> values;
    for (int i = from; i <= to; ++i)
        values << box(QStringLiteral("%1(%2)").arg(name).arg(i), firstArgument + i - from);
    return values;
}

// The Doppler cells of rows from..to, columns 1..columns, row by row from an argument.
QList<Slot> cells(int from, int to, int columns, int firstArgument)
{
    QList<Slot> values;
    int argument = firstArgument;
    for (int r = from; r <= to; ++r)
        for (int c = 1; c <= columns; ++c, ++argument)
            values << Slot{Slot::Kind::Cell, QStringLiteral("flxDoppler"), r, c, argument, QStringLiteral("d%1").arg(argument),
                          QStringLiteral("d%1").arg(argument)};
    return values;
}

const QString kNoChecks = QStringLiteral("0|0|0|0|0|0|0|0|0|0|0|0|0|0|");

// Layout 9: the argument table of its procedure, in the order the layout's Part gives it.
LayoutCase layout9()
{
    QList<Slot> values = array("Result", 0, 21, 2) + cells(1, 4, 7, 24);
    values[22].typed = values[22].stored = QStringLiteral("d'24");   // a cell keeps its apostrophe
    values << box("PAPressure", 52) << box("QPQS", 53)
          << Slot{Slot::Kind::Checks, "chkDoppler", 0, 0, 54, {}, kNoChecks}
          << Slot{Slot::Kind::ResultDate, "txtResultDate", 0, 0, 55, {}, {}}
          << box("txtHeight", 56, "5'4", "5`4") << box("txtWeight", 57, "60'5", "60'5") << box("txtMedical", 58, "pt's echo", "pt`s echo")
          << Slot{Slot::Kind::Memo, "rtfConclusion", 0, 0, 59, "Normal 'study'", "Normal `study`"};
    values << array("txtResult", 0, 25, 60) << cells(5, 8, 7, 86) << array("txtResult", 26, 27, 114) << cells(9, 9, 7, 116);
    return {"frm2DEchoVer9", "Cardio..spHrt_2DEchoVer9", 122, "Cardio..tbHrt_2DEchoVer9", 59, "Cardio..tbhrtResults2", 47, values};
}

QList<LayoutCase> layoutCases() { return {layout9()}; }

class Echo2dTest : public test::ResultTest {
protected:
    void SetUp() override
    {
        ResultTest::SetUp();
        echo2d::registerEcho2dForms();
        gblVerifiedBy = QStringLiteral("LEFTOVER");
    }
    void TearDown() override
    {
        gblVerifiedBy.clear();
        ResultTest::TearDown();
    }

    std::unique_ptr<FlexEchoForm> open(const QString& name, bool showRecord, const QString& request = QStringLiteral("R1"))
    {
        ResultFormOpening opening;
        opening.ShowRecord = showRecord;
        opening.PatHospNum = QStringLiteral("H1");
        opening.PatIdNum = QStringLiteral("A1");
        opening.PatRequestNum = request;
        std::unique_ptr<QDialog> window = ResultForms::create(name, opening, nullptr);
        auto* form = qobject_cast<FlexEchoForm*>(window.get());
        if (!form)
            return nullptr;
        window.release();
        std::unique_ptr<FlexEchoForm> owned(form);
        test::showActive(owned.get());
        return owned;
    }

    static ctlFlexGrid* grid(QWidget* form, const QString& name) { return form->findChild<ctlFlexGrid*>(name); }

    // Types a value into its control key by key; a cell through the grid's entry box.
    static void enter(FlexEchoForm* form, const Slot& slot)
    {
        switch (slot.kind) {
        case Slot::Kind::Box: {
            auto* line = form->findChild<QLineEdit*>(slot.control);
            ASSERT_TRUE(line) << slot.control.toStdString();
            line->clear();
            QTest::keyClicks(line, slot.typed);
            break;
        }
        case Slot::Kind::Cell: {
            ctlFlexGrid* cells = grid(form, slot.control);
            ASSERT_TRUE(cells);
            cells->setRow(slot.row);
            cells->setCol(slot.column);
            QTest::keyClicks(cells->entry(), slot.typed);
            break;
        }
        case Slot::Kind::Memo: QTest::keyClicks(form->findChild<QTextEdit*>(slot.control), slot.typed); break;
        case Slot::Kind::Checks:
        case Slot::Kind::ResultDate: break;
        }
    }

    static QString shown(FlexEchoForm* form, const Slot& slot)
    {
        switch (slot.kind) {
        case Slot::Kind::Box: return form->findChild<QLineEdit*>(slot.control)->text();
        case Slot::Kind::Cell: return grid(form, slot.control)->TextMatrix(slot.row, slot.column);
        case Slot::Kind::Memo: return form->findChild<QTextEdit*>(slot.control)->toPlainText();
        case Slot::Kind::Checks: {
            QString list;
            for (int i = 0; i < 14; ++i)
                list += (form->findChild<QCheckBox*>(QStringLiteral("chkDoppler(%1)").arg(i))->isChecked() ? "1" : "0") + QString("|");
            return list;
        }
        case Slot::Kind::ResultDate: return {};
        }
        return {};
    }

    QDate daysAgo(int days) const { return QDate::currentDate().addDays(-days); }
};

class LayoutTest : public Echo2dTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(LayoutTest, EveryValueIsSavedAtItsArgumentAndPositionReopenedIdenticalAndReported)
{
    const LayoutCase& layout = GetParam();
    auto entry = open(layout.form, false);
    ASSERT_TRUE(entry) << layout.form.toStdString() << " opens the fallback window";
    for (const Slot& slot : layout.values)
        enter(entry.get(), slot);
    entry->txtResultDate->setDate(daysAgo(3));
    entry->txtDatePerformed->setDate(daysAgo(4));
    ProcedureSpy procedure(layout.procedure);
    ProcedureSpy log(QStringLiteral("Cardio..sp_hrtaddlogbook"));
    QTest::mouseClick(entry->findChild<QPushButton*>(QStringLiteral("cmdSave")), Qt::LeftButton);
    ASSERT_TRUE(prompts.wasAsked(QStringLiteral("Data Successfully Saved."))) << prompts.texts().join('|').toStdString();
    EXPECT_FALSE(entry->isVisible()) << "the save closes the form";

    ASSERT_EQ(procedure.calls.size(), 1);
    const QVariantList args = procedure.calls.first();
    ASSERT_EQ(args.size(), layout.arguments);
    EXPECT_EQ(args[0].toString(), "R1");
    QSet<int> carried{1};
    for (const Slot& slot : layout.values) {
        carried << slot.argument;
        if (slot.kind == Slot::Kind::ResultDate)
            EXPECT_EQ(db::parseDateTime(args[slot.argument - 1]).date(), daysAgo(3));
        else
            EXPECT_EQ(args[slot.argument - 1].toString(), slot.stored) << "argument " << slot.argument;
    }
    EXPECT_EQ(carried.size(), layout.arguments) << "every argument is some control's";

    ASSERT_EQ(log.calls.size(), 1);
    const QVariantList logArgs = log.calls.first();
    ASSERT_EQ(logArgs.size(), 19);
    EXPECT_EQ(logArgs[0].toString(), "0");
    EXPECT_EQ(logArgs[10].toString(), "X") << "the exam's own form type";
    EXPECT_EQ(logArgs[15].toString(), "") << "a verifier left by another form is not this form's";
    EXPECT_EQ(db::parseDateTime(logArgs[18]).date(), daysAgo(4));
    EXPECT_EQ(text("SELECT requeststatus FROM Cardio..tbHrtMaster WHERE RequestNum = 'R1'"), "W");

    // Argument n stands at its position of the table that keeps it.
    const db::RecordSet row = connection()->openRecordset(QStringLiteral("SELECT * FROM %1 WHERE RequestNum = 'R1'").arg(layout.layoutTable));
    const db::RecordSet normals = connection()->openRecordset(QStringLiteral("SELECT * FROM %1 WHERE RequestNum = 'R1'").arg(layout.normalsTable));
    ASSERT_FALSE(row.isEmpty());
    ASSERT_FALSE(normals.isEmpty());
    for (const Slot& slot : layout.values) {
        if (slot.kind == Slot::Kind::ResultDate)
            continue;
        const bool inLayout = slot.argument <= layout.lastLayoutArgument;
        const QString held = inLayout ? row.text(slot.argument - 1) : normals.text(slot.argument - layout.normalsShift);
        EXPECT_EQ(held, slot.stored) << "argument " << slot.argument;
    }

    auto reopened = open(layout.form, true);
    for (const Slot& slot : layout.values)
        if (slot.kind != Slot::Kind::ResultDate)
            EXPECT_EQ(shown(reopened.get(), slot), slot.stored) << slot.control.toStdString() << " " << slot.row << "," << slot.column;
    EXPECT_EQ(reopened->txtResultDate->date(), daysAgo(3));
    EXPECT_EQ(reopened->txtDatePerformed->date(), daysAgo(4));

    test::ViewerRecorder viewers;
    QTest::mouseClick(reopened->findChild<QPushButton*>(QStringLiteral("cmdPrintSave")), Qt::LeftButton);
    ASSERT_EQ(viewers.shown().size(), 1);
    EXPECT_EQ(viewers.shown().first().caption, "2D Echo Exam");
    const QString report = viewers.shown().first().rows.join(QLatin1Char('\n'));
    for (const Slot& slot : layout.values)
        if (slot.kind != Slot::Kind::ResultDate && slot.kind != Slot::Kind::Checks)
            EXPECT_TRUE(report.contains(slot.stored)) << slot.stored.toStdString() << "\n" << report.toStdString();
    EXPECT_EQ(procedure.calls.size(), 2) << "print saves first";
    EXPECT_EQ(log.calls.last()[0].toString(), "1");
}

INSTANTIATE_TEST_SUITE_P(Layouts, LayoutTest, ::testing::ValuesIn(layoutCases()),
                         [](const auto& info) { return info.param.form.toStdString(); });

} // namespace
