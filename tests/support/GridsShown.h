#pragma once
#include "controls/ctlFlexGrid.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTextEdit>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>
#include <functional>
#include <gtest/gtest.h>

namespace cardio::test {

// Every grid the window shows stands with its names in view (at its origin, unless its window's
// focus is in it), and an entry box stands open only over its own grid's current cell: none stale
// or left over the names.
inline void expectGridsShowTheirNames(QWidget* window)
{
    for (TextGrid* grid : window->findChildren<TextGrid*>()) {
        if (!grid->isVisible())
            continue;
        SCOPED_TRACE(grid->objectName().toStdString());
        auto* table = grid->findChild<QTableWidget*>();
        auto* flex = qobject_cast<ctlFlexGrid*>(grid);
        const bool inUse = flex && !flex->entry()->isHidden() && window->focusWidget() == flex->entry();
        if (!inUse) {
            EXPECT_EQ(table->horizontalScrollBar()->value(), 0) << "the row names are scrolled out of view";
            EXPECT_EQ(table->verticalScrollBar()->value(), 0) << "the column names are scrolled out of view";
        }
        if (!flex || flex->entry()->isHidden())
            continue;
        // An open box stands over its grid's current cell, with that cell's text.
        EXPECT_EQ(flex->entry()->geometry(), table->visualItemRect(table->item(flex->Row(), flex->Col())))
            << "the box stands elsewhere than over its cell";
        EXPECT_EQ(flex->entry()->text().toStdString(), flex->TextMatrix(flex->Row(), flex->Col()).toStdString());
    }
}

// Clicks into the first text box of the window (or page) that stands outside its grids, as a user
// who goes on to type there does: the focus leaves the grids.
inline void clickIntoPage(QWidget* page)
{
    for (QWidget* box : page->findChildren<QWidget*>()) {
        const bool text = qobject_cast<QLineEdit*>(box) || qobject_cast<QTextEdit*>(box);
        bool inGrid = false;
        for (QWidget* up = box->parentWidget(); up && up != page; up = up->parentWidget())
            inGrid = inGrid || qobject_cast<TextGrid*>(up);
        if (text && !inGrid && box->isVisible() && box->isEnabled()) {
            QTest::mouseClick(qobject_cast<QTextEdit*>(box) ? static_cast<QTextEdit*>(box)->viewport() : box, Qt::LeftButton);
            return;
        }
    }
}

// Each page of `pages` shown and its grids typed down (`typeDown`), then each page shown again
// after a click elsewhere: every grid shows its names each time.
inline void expectEachPageShownTwiceShowsItsNames(QWidget* window, QTabWidget* pages, const std::function<void()>& typeDown)
{
    for (const bool again : {false, true})
        for (int page = 0; page < pages->count(); ++page) {
            SCOPED_TRACE(testing::Message() << (again ? "shown again: " : "shown: ") << pages->tabText(page).toStdString());
            if (again)
                clickIntoPage(window);   // the user works elsewhere meanwhile
            pages->setCurrentIndex(page);
            QApplication::processEvents();
            expectGridsShowTheirNames(window);
            if (!again)
                typeDown();
        }
}

} // namespace cardio::test
