/*
 * Drives a tab strip through real mouse clicks and through setTab, and checks what it shows,
 * reports and asks. The fixture installs a guard that logs each question in asked and answers with
 * allow, so a test steers the strip by setting allow first. A signal spy on Click supplies the
 * previous tab of each change.
 */
#include "controls/ctlTabStrip.h"
#include "controls/Typing.h"

#include <QPixmap>
#include <QSignalSpy>
#include <QTabBar>
#include <gtest/gtest.h>

using namespace cardio::test;

namespace {

QIcon filled(Qt::GlobalColor colour)
{
    QPixmap pixmap(8, 8);
    pixmap.fill(colour);
    return QIcon(pixmap);
}

// Five protocol tabs, the third closed; a guard that answers as told and counts its questions.
class TabStripTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* caption : {"&Neptet", "&Kattus", "&Modified Naughton", "&Bruce", "Modified B&ruce"})
            strip.addTab(new QWidget, QString::fromLatin1(caption));
        strip.setTabEnabled(2, false);
        // The guard reads allow when it is asked, not when it is installed, so each case can
        // change the answer after SetUp has run.
        strip.setChangeGuard([this](int from, int to) {
            asked << qMakePair(from, to);
            return allow;
        });
        showActive(&strip);
    }

    void clickTab(int index)
    {
        QTabBar* bar = strip.findChild<QTabBar*>();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    }

    ctlTabStrip strip;
    QList<QPair<int, int>> asked;
    bool allow = true;
};

TEST_F(TabStripTest, ChangesReportThePreviousTabAndOnlyTheUsersAreGuarded)
{
    struct Case {
        bool byUser, allow;
        int to, shown;
        QList<int> clicks;   // the previous tab each Click reported
        int questions;
    } cases[] = {
        {.byUser = true, .allow = true, .to = 3, .shown = 3, .clicks = {0}, .questions = 1},
        // refused: back to the tab shown, asked once
        {.byUser = true, .allow = false, .to = 3, .shown = 0, .clicks = {}, .questions = 1},
        // a closed tab cannot be chosen
        {.byUser = true, .allow = true, .to = 2, .shown = 0, .clicks = {}, .questions = 0},
        // code changes the tab without asking
        {.byUser = false, .allow = false, .to = 4, .shown = 4, .clicks = {0}, .questions = 0},
        // the tab already shown: no change
        {.byUser = false, .allow = true, .to = 0, .shown = 0, .clicks = {}, .questions = 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "to " << c.to << (c.byUser ? " by the user" : " by code"));
        // Going back to tab 0 comes before the log is cleared and before the spy exists, so this
        // step's own Click is not counted in the case.
        strip.setTab(0);
        asked.clear();
        allow = c.allow;
        QSignalSpy clicks(&strip, &ctlTabStrip::Click);
        c.byUser ? clickTab(c.to) : strip.setTab(c.to);
        EXPECT_EQ(strip.Tab(), c.shown);
        QList<int> reported;
        for (const QList<QVariant>& click : clicks)
            reported << click.at(0).toInt();
        EXPECT_EQ(reported, c.clicks);
        EXPECT_EQ(asked.size(), c.questions);
        // Guards first(), which must not be called on an empty list.
        if (c.questions == 1)
            EXPECT_EQ(asked.first(), qMakePair(0, c.to));
    }
}

TEST_F(TabStripTest, TheShownTabCarriesItsOwnPicture)
{
    // Copies of a QIcon share its cacheKey while separately built icons differ, so the keys tell
    // which of the two pictures a tab carries without comparing pixels.
    const QIcon shown = filled(Qt::red), other = filled(Qt::blue);
    strip.setTabPictures(shown, other);
    for (int tab : {1, 4}) {
        SCOPED_TRACE(tab);
        clickTab(tab);
        for (int i = 0; i < strip.count(); ++i)
            EXPECT_EQ(strip.tabIcon(i).cacheKey(), (i == tab ? shown : other).cacheKey()) << "tab " << i;
    }
}

} // namespace
