#include "platform/ui/FormBehaviour.h"
#include "platform/ui/SessionWindow.h"

#include <QApplication>
#include <QDialog>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

QRect screenArea(const QWidget& window) { return window.screen()->availableGeometry(); }

// The window shown and its frame, title bar and borders included, as it then stands.
QRect shownFrame(QDialog& window)
{
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    QApplication::processEvents();
    return window.frameGeometry();
}

int toTwips(int pixels) { return pixels * 15; }

// A window is placed by its frame: the corner asked for is the frame's, and a frame that would
// stand past an edge of the screen moves back onto it, also when the window grows once shown.
TEST(WindowPlacement, TheFrameStandsWhereItIsPlacedAndWholeOnTheScreen)
{
    const struct {
        const char* name;
        std::function<void(QDialog&)> place;
        std::function<QPoint(const QDialog&, const QRect& frame)> expected;
    } cases[] = {
        {"at the top-left corner", [](QDialog& w) { cardio::ui::placeAt(&w, 0, 0); },
         [](const QDialog& w, const QRect&) { return screenArea(w).topLeft(); }},
        {"below the main window's bar", [](QDialog& w) { cardio::ui::placeAt(&w, 2120, 1180); },
         [](const QDialog&, const QRect&) { return QPoint(cardio::ui::twips(2120), cardio::ui::twips(1180)); }},
        {"past the right and bottom edges",
         [](QDialog& w) { cardio::ui::placeAt(&w, toTwips(screenArea(w).right() - 50), toTwips(screenArea(w).bottom() - 50)); },
         [](const QDialog& w, const QRect& frame) { return screenArea(w).bottomRight() - QPoint(frame.width(), frame.height()) + QPoint(1, 1); }},
        {"centred", [](QDialog& w) { cardio::ui::centreOnScreen(&w); },
         [](const QDialog& w, const QRect& frame) { return screenArea(w).center() - QRect(QPoint(), frame.size()).center(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QDialog window;
        window.resize(400, 300);
        window.winId();   // made before it is placed, as a window shown once before is
        c.place(window);
        const QRect frame = shownFrame(window);
        EXPECT_EQ(frame.topLeft(), c.expected(window, frame));
        EXPECT_TRUE(screenArea(window).contains(frame));

        window.setMinimumWidth(screenArea(window).width() - (frame.width() - window.width()));   // as wide as the screen
        QApplication::processEvents();
        EXPECT_TRUE(screenArea(window).contains(window.frameGeometry())) << "grown to " << window.frameGeometry().width();
    }
}

// A window of the session that grows as it fills (a list widening for its columns) stays whole
// on the screen.
struct Growing : QDialog {
    static Growing& instance() { return cardio::ui::sessionWindow<Growing>([] { return new Growing; }); }
};

TEST(WindowPlacement, ASessionWindowThatGrowsStaysWholeOnTheScreen)
{
    Growing& window = Growing::instance();
    window.resize(300, 200);
    const QRect area = screenArea(window);
    window.move(area.right() - 350, area.top() + 10);
    const QRect before = shownFrame(window);
    ASSERT_TRUE(area.contains(before));
    window.setMinimumWidth(window.width() + 200);
    QApplication::processEvents();
    EXPECT_TRUE(area.contains(window.frameGeometry())) << "a frame " << window.frameGeometry().width() << " px wide at x "
                                                       << window.frameGeometry().x();
    window.close();
}

} // namespace
