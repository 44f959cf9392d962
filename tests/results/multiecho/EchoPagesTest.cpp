// The echo pages: Enter walks each page's boxes in its own order, every showing starts at
// the first box, and the wall-motion drawing numbers its segments clockwise.
#include "MultiEchoTestSupport.h"
#include "results/multiecho/AdultPages.h"
#include "results/multiecho/frmEchoCardiosonogram.h"
#include "results/multiecho/frmEchoPedia.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QtMath>

using namespace cardio;
using namespace cardio::results;
using namespace cardio::results::multiecho;

namespace {

// One page to walk: which form and button open it, and the steps to try there. The steps are
// separate pairs and need not follow on from each other, so a list can pick out just the places
// where the order jumps.
struct WalkCase {
    const char* name;
    QString form;     // the form that opens the page
    QString reader;   // empty: none picked
    QString button;
    QList<std::pair<QString, QString>> steps;   // Enter in the first box moves to the second
};

void PrintTo(const WalkCase& c, std::ostream* out) { *out << c.name; }

class EchoPageWalkTest : public test::MultiEchoTest, public ::testing::WithParamInterface<WalkCase> {};

// The form is held by its base type, as the rest of the test needs only the reader box and
// openPage.
TEST_P(EchoPageWalkTest, EnterWalksTheBoxesInOrder)
{
    const WalkCase& c = GetParam();
    std::unique_ptr<results::ResultForm> form;
    // The type given to open is fixed when compiling, so the name in the case can only choose
    // between two written-out calls. A case for a third form needs a branch of its own, or it
    // would open as frmEchoCardiosonogram.
    if (c.form == QLatin1String("frmEchoPedia"))
        form = open<frmEchoPedia>(c.form, false, QStringLiteral("R2"));
    else
        form = open<frmEchoCardiosonogram>(c.form, false, QStringLiteral("R2"));
    ASSERT_TRUE(form);
    // The reader has to be entered before the page opens: with cmdNext, Q75 leads to the
    // measurement page and Q58 to the M-mode page.
    if (!c.reader.isEmpty())
        enterName(form->txtReader, c.reader);
    test::onNextModal([&](QWidget* page) {
        page->activateWindow();
        // Without an active window focusWidget would be null, and the check on the first box would
        // fail whatever the page does.
        QApplication::setActiveWindow(page);
        EXPECT_EQ(QApplication::focusWidget(), test::entryBoxes(page).first());
        // The callback looks at a box after Enter was pressed in it, and matters only for
        // multi-line boxes. There the key does two things, adding the break and moving on.
        test::expectEnterWalk(page, c.steps, [](QWidget* box) {
            // A multi-line box keeps the line break as part of its value.
            if (auto* text = qobject_cast<QPlainTextEdit*>(box))
                EXPECT_EQ(text->toPlainText(), "\n") << box->objectName().toStdString();
        });
        static_cast<QDialog*>(page)->reject();
    });
    form->openPage(c.button);
}

// The steps sit where one group of boxes gives way to the next, such as txtMeasure(27) to
// txtNormal(0), or where a walk changes direction, such as txtPressure(0) to txtAortic(1).
INSTANTIATE_TEST_SUITE_P(
    Pages, EchoPageWalkTest,
    ::testing::Values(
        WalkCase{"Measurement",
                 "frmEchoCardiosonogram",
                 "Q75",
                 "cmdNext",
                 {{"txtMeasure(15)", "txtMeasure(16)"},
                  {"txtMeasure(27)", "txtNormal(0)"},
                  {"txtNormal(2)", "txtSimpson(0)"},
                  {"txtSimpson(11)", "txtAortic(0)"},
                  {"txtAortic(0)", "txtMitral(0)"},
                  {"txtPressure(0)", "txtAortic(1)"},
                  {"txtPressure(6)", "cmdOK"}}},
        WalkCase{"MMode",
                 "frmEchoCardiosonogram",
                 "Q58",
                 "cmdNext",
                 {{"txtMode(9)", "txtMode(10)"},
                  {"txtMode(12)", "txtMode(13)"},
                  {"txtMode(29)", "txtMotion(0)"},
                  {"txtMotion(11)", "txtMotion(12)"},
                  {"txtMotion(17)", "cmdOK"}}},
        WalkCase{"Doppler",
                 "frmEchoCardiosonogram",
                 "Q58",
                 "cmdNext2",
                 {{"txtDoopler(10)", "txtDoopler(11)"}, {"txtDoopler(37)", "txtDoopler(38)"}, {"txtDoopler(41)", "cmdOK"}}},
        WalkCase{"Pediatric",
                 "frmEchoPedia",
                 "",
                 "cmdNext",
                 {{"txtMeasure(19)", "txtNV(0)"},
                  {"txtNV(19)", "txtMeasure(20)"},
                  {"txtNV(39)", "txtMax(0)"},
                  {"txtRegurg(0)", "txtMitral(0)"},
                  {"txtMitral(3)", "txtMax(4)"},
                  {"txtArea(3)", "txtMax(5)"},
                  {"txtMitral(6)", "cmdOK"},
                  {"txtMitral(1)", "txtAortic(7)"}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The clockwise angle from the top of a point around the drawing's centre, 0 to 360.
double clockwise(QPointF at)
{
    // The y axis points down, and atan2 gets x first and the negated y second, which puts 0 at the
    // top and turns clockwise. The point (0, -1) gives 0, (1, 0) gives 90 and (0, 1) gives 180.
    const double degrees = qRadiansToDegrees(std::atan2(at.x(), -at.y()));
    // The left half comes out negative, so (-1, 0) turns from -90 into 270. A point a hair left of
    // the top becomes almost 360, not 0, which the check on each ring's first segment would
    // report.
    return degrees < 0 ? degrees + 360 : degrees;
}

TEST(WallMotionDrawingTest, SegmentsAreNumberedClockwiseRingByRing)
{
    // The rings hold segments 1 to 6 and 7 to 12. Each starts at the top, and every next angle
    // must be larger, so the numbers can't run backwards or pass the top a second time.
    for (int ring : {1, 7}) {
        EXPECT_NEAR(clockwise(WallMotionDrawing::segmentCentre(ring)), 0, 1e-6) << ring;
        for (int k = 1; k < 6; ++k)
            EXPECT_GT(clockwise(WallMotionDrawing::segmentCentre(ring + k)), clockwise(WallMotionDrawing::segmentCentre(ring + k - 1)))
                << ring + k;
    }
    // Distance from the drawing's centre, which is the origin of these coordinates. One segment
    // per ring is compared: 1 lies outside 7, and 7 outside 13.
    const auto radius = [](int segment) { return std::hypot(WallMotionDrawing::segmentCentre(segment).x(), WallMotionDrawing::segmentCentre(segment).y()); };
    EXPECT_GT(radius(1), radius(7));
    EXPECT_GT(radius(7), radius(13));
    // The inner circle's quadrants from the upper left.
    const QList<std::pair<int, QPointF>> quadrants{{13, {-1, -1}}, {14, {1, -1}}, {15, {1, 1}}, {16, {-1, 1}}};
    // The pairs hold only signs, with negative y as up. A product above 0 means that the centre
    // lies on the expected side; a centre on an axis gives 0 and fails.
    for (const auto& [segment, sign] : quadrants) {
        const QPointF at = WallMotionDrawing::segmentCentre(segment);
        EXPECT_GT(at.x() * sign.x(), 0) << segment;
        EXPECT_GT(at.y() * sign.y(), 0) << segment;
    }
}

} // namespace
