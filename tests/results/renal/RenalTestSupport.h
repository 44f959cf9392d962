#pragma once
#include "../arterial/ArterialTestSupport.h"
#include "controls/ctlGridEntry.h"
#include "results/renal/RenalForms.h"

#include <QTabWidget>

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

    // Brings the tab page that holds the control to the front.
    static void showPageOf(QWidget* form, QWidget* control)
    {
        for (QTabWidget* pages : form->findChildren<QTabWidget*>())
            for (int i = 0; i < pages->count(); ++i)
                if (pages->widget(i)->isAncestorOf(control))
                    pages->setCurrentIndex(i);
    }

    static void put(QWidget* form, const Slot& slot)
    {
        if (slot.kind == Slot::Kind::Cell && !grid(form, slot.control)) {
            ctlGridEntry* cells = entryGrid(form, slot.control);
            ASSERT_TRUE(cells) << slot.control.toStdString();
            cells->setCellText(slot.row, slot.column, slot.typed);
            return;
        }
        if (slot.kind == Slot::Kind::Cell)
            showPageOf(form, grid(form, slot.control));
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
