/*
 * Gives the tests of the arterial forms a common fixture and one way to describe a form's value,
 * whatever control takes it. A test builds slots with the small helper functions, has enter() put
 * them into an open form and shown() read them back in the notation they are stored in. The
 * procedure and argument kept in a slot let the test find the same value in a recorded call. The
 * fixture registers the arterial forms before a test opens one, and resets the shared verifier
 * afterwards.
 */
#pragma once
#include "../../controls/Typing.h"
#include "../framework/ResultTestSupport.h"
#include "controls/ctlFlexGrid.h"
#include "results/arterial/ArterialForms.h"
#include "results/framework/ResultForm.h"
#include "shared/Globals.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTest>
#include <QTextEdit>

namespace cardio::test {

// One value of a form: the control that takes it (a box, a memo, a grid cell, a check list),
// the procedure and argument that carry it, what is typed and what is stored.
struct Slot {
    // The kind decides which control type enter() and shown() look up, so a wrong kind finds no
    // control. Checks is a row of numbered boxes stored as one text, Check a single box.
    enum class Kind { Box, Memo, Cell, Checks, Check };
    Kind kind;
    QString control;
    // Used by Cell alone; the helpers leave both at 0 for the other kinds.
    int row = 0, column = 0;
    QString procedure;
    int argument = 0;
    QString typed;
    QString stored;
    int boxes = 0;   // Checks: the number of boxes
};

inline Slot box(const QString& procedure, const QString& control, int argument, const QString& typed = {}, const QString& stored = {})
{
    // Without a typed text the value comes from the argument, "v7" for argument 7, which keeps the
    // boxes of one procedure distinct. An empty text cannot be asked for here, since it selects
    // this default. A separate stored text is for a box whose form changes what was typed.
    const QString value = typed.isEmpty() ? QStringLiteral("v%1").arg(argument) : typed;
    return {Slot::Kind::Box, control, 0, 0, procedure, argument, value, stored.isEmpty() ? value : stored};
}

inline Slot memo(const QString& procedure, const QString& control, int argument, const QString& typed, const QString& stored)
{
    return {Slot::Kind::Memo, control, 0, 0, procedure, argument, typed, stored};
}

inline Slot cell(const QString& procedure, const QString& grid, int row, int column, int argument)
{
    // Row 3, column 2 gives "c3.2", so a value that lands in another cell tells where it came
    // from.
    const QString value = QStringLiteral("c%1.%2").arg(row).arg(column);
    return {Slot::Kind::Cell, grid, row, column, procedure, argument, value, value};
}

inline Slot checks(const QString& procedure, const QString& control, int argument, int boxes, const QString& list)
{
    // The list is both what is set and what is expected back, so it needs a bar after its last
    // part too, as in "1|0|1|" for three boxes.
    return {Slot::Kind::Checks, control, 0, 0, procedure, argument, list, list, boxes};
}

// A check box stored "X" when ticked, empty when clear.
inline Slot check(const QString& procedure, const QString& control, int argument, bool ticked)
{
    const QString value = ticked ? QStringLiteral("X") : QString();
    return {Slot::Kind::Check, control, 0, 0, procedure, argument, value, value};
}

// A logged-in user, the arterial windows, one pending request R1 and a verifier that another
// form left behind.
class ArterialTest : public ResultTest {
protected:
    void SetUp() override
    {
        // The base class sets up first. The leftover verifier is put in last, so that a form which
        // passed it on into its own result would be noticed.
        ResultTest::SetUp();
        results::arterial::registerArterialForms();
        gblVerifiedBy = QStringLiteral("LEFTOVER");
    }
    void TearDown() override
    {
        // The verifier is a global and outlives the test; left filled, it would reach the next
        // one.
        gblVerifiedBy.clear();
        ResultTest::TearDown();
    }

    static std::unique_ptr<results::ResultForm> open(const QString& name, bool showRecord, const QString& request = QStringLiteral("R1"))
    {
        // A form that could not be opened comes back as a null pointer, which the caller has to
        // test before using it.
        auto form = openRegistered<results::ResultForm>(name, showRecord, request);
        if (form)
            showActive(form.get());
        return form;
    }

    static ctlFlexGrid* grid(QWidget* form, const QString& name) { return form->findChild<ctlFlexGrid*>(name); }

    // Types a value into its control key by key; a cell through its grid's entry box.
    static void enter(QWidget* form, const Slot& slot)
    {
        // A missing control fails the test, but the assertion leaves only this function; the
        // calling test runs on.
        switch (slot.kind) {
        case Slot::Kind::Box: {
            auto* line = form->findChild<QLineEdit*>(slot.control);
            ASSERT_TRUE(line) << slot.control.toStdString();
            // Typing adds to what is there, so text the form loaded is removed first.
            line->clear();
            QTest::keyClicks(line, slot.typed);
            break;
        }
        case Slot::Kind::Memo: {
            auto* text = form->findChild<QTextEdit*>(slot.control);
            ASSERT_TRUE(text) << slot.control.toStdString();
            text->clear();
            QTest::keyClicks(text, slot.typed);
            break;
        }
        case Slot::Kind::Cell: {
            ctlFlexGrid* cells = grid(form, slot.control);
            ASSERT_TRUE(cells) << slot.control.toStdString();
            // The entry box works on the current cell, so row and column must be set before the
            // keys are sent.
            cells->setRow(slot.row);
            cells->setCol(slot.column);
            QTest::keyClicks(cells->entry(), slot.typed);
            break;
        }
        case Slot::Kind::Check: {
            auto* box = form->findChild<QCheckBox*>(slot.control);
            ASSERT_TRUE(box) << slot.control.toStdString();
            box->setChecked(slot.typed == QLatin1String("X"));
            break;
        }
        case Slot::Kind::Checks:
            for (int i = 0; i < slot.boxes; ++i) {
                auto* check = form->findChild<QCheckBox*>(QStringLiteral("%1(%2)").arg(slot.control).arg(i));
                ASSERT_TRUE(check) << slot.control.toStdString() << i;
                // A part missing from a short list reads as empty text and clears its box: "0|1|"
                // ticks box 1 and clears box 2.
                check->setChecked(slot.typed.split(QLatin1Char('|')).value(i) == QLatin1String("1"));
            }
            break;
        }
    }

    static QString shown(QWidget* form, const Slot& slot)
    {
        // Controls are used without a test for null, so the slot must name one that the form has.
        switch (slot.kind) {
        case Slot::Kind::Box: return form->findChild<QLineEdit*>(slot.control)->text();
        case Slot::Kind::Memo: return form->findChild<QTextEdit*>(slot.control)->toPlainText();
        case Slot::Kind::Cell: return grid(form, slot.control)->TextMatrix(slot.row, slot.column);
        case Slot::Kind::Check: return form->findChild<QCheckBox*>(slot.control)->isChecked() ? QStringLiteral("X") : QString();
        case Slot::Kind::Checks: {
            QString list;
            // Writes a bar behind each box, the last included, to match the stored notation.
            for (int i = 0; i < slot.boxes; ++i)
                list += (form->findChild<QCheckBox*>(QStringLiteral("%1(%2)").arg(slot.control).arg(i))->isChecked() ? "1" : "0")
                        + QString(QLatin1Char('|'));
            return list;
        }
        }
        return {};
    }

    static QDate daysAgo(int days) { return QDate::currentDate().addDays(-days); }
};

} // namespace cardio::test
