#pragma once
#include "../arterial/ArterialTestSupport.h"
#include "controls/ctlGridEntry.h"
#include "results/renal/RenalForms.h"

namespace cardio::test {

// The renal windows beside the arterial fixture (a logged-in user, pending request R1, a
// verifier left behind by another form); cells of a result-entry grid are set directly.
class RenalTest : public ArterialTest {
protected:
    void SetUp() override
    {
        ArterialTest::SetUp();
        results::renal::registerRenalForms();
    }

    static ctlGridEntry* entryGrid(QWidget* form, const QString& name) { return form->findChild<ctlGridEntry*>(name); }

    static void put(QWidget* form, const Slot& slot)
    {
        if (slot.kind == Slot::Kind::Cell && !grid(form, slot.control)) {
            ctlGridEntry* cells = entryGrid(form, slot.control);
            ASSERT_TRUE(cells) << slot.control.toStdString();
            cells->setCellText(slot.row, slot.column, slot.typed);
            return;
        }
        enter(form, slot);
    }

    static QString read(QWidget* form, const Slot& slot)
    {
        if (slot.kind == Slot::Kind::Cell && !grid(form, slot.control))
            return entryGrid(form, slot.control)->CellText(slot.row, slot.column);
        return shown(form, slot);
    }
};

} // namespace cardio::test
