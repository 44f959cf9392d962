/*
 * Builds and paints the evaluation panel from coordinate tables in twips. The constructor fixes
 * the size and creates the child widgets, which hold the entered values; the owner reaches them
 * through the accessors and acts on closeRequested, since the panel does not hide itself.
 * paintEvent draws the legs, cuffs and lines beneath these widgets from the same tables, so moving
 * a pressure box moves its cuff too. Side 0 is the patient's right leg, on the left of the panel,
 * and side 1 the left leg.
 */
#include "results/legs/LegDiagram.h"
#include "platform/ui/FormBehaviour.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

namespace cardio::results::legs {

namespace {

using ui::twips;

// A rectangle in twips within the panel.
struct Box {
    // Child widgets take pixels(), while paintEvent uses the raw twips under a scale of 1/15, so
    // the two line up only while twips() converts at 15 to a pixel.
    int left, top, width, height;
    QRect pixels() const { return {twips(left), twips(top), twips(width), twips(height)}; }
};

// The pressure boxes of each side, box 0 to 6: arm, top of thigh, above the knee, below the
// knee, the ankle row's left and right box (the outer box carries the hyperemia pressure),
// toe.
const Box kRightPressures[] = {{2940, 780, 555, 285},  {3060, 2520, 795, 405}, {3180, 3240, 615, 405}, {3240, 4200, 495, 345},
                               {2580, 5460, 555, 285}, {3240, 5460, 555, 285}, {3120, 6300, 555, 285}};
// At the ankle the outer box is number 4 on the right leg but number 5 on the left, as both tables
// run from left to right.
const Box kLeftPressures[] = {{4140, 780, 555, 285},  {3900, 2520, 735, 405}, {3900, 3240, 555, 405}, {3900, 4200, 555, 345},
                              {3900, 5460, 555, 285}, {4560, 5460, 555, 285}, {4020, 6300, 555, 285}};

// The Doppler sites top to bottom: the frames' tops and heights, and the height at which a
// line joins the frame to the drawing (0: none).
struct Site {
    int top, height, line;
};
const Site kSitesAt[LegDiagram::kSites] = {{1320, 435, 0},    {1860, 375, 2040}, {2220, 375, 0},    {2580, 435, 0},   {3000, 375, 0},
                                           {3660, 435, 3900}, {4440, 375, 4680}, {4800, 375, 4980}, {5160, 375, 5340}};
// Indexed by side. The right leg's frames end at 60 + 2415 = 2475, just short of the drawing's
// left border at 2520; the left leg's begin just past its right border at 5190.
constexpr int kFrameLeft[2] = {60, 5220};
constexpr int kFrameWidth = 2415;
constexpr int kButtonLeft[3] = {240, 1080, 1920};

struct Caption {
    const char* text;
    int left, top, width;
};
const Caption kCaptions[] = {
    {"SEGMENTAL PRESSURES", 2460, 420, 2715}, {"Doppler Signals", 180, 900, 1800},   {"Normal   Abnormal   Absent", 120, 1140, 2400},
    {"Doppler Signals", 5520, 840, 1800},     {"Normal   Abnormal   Absent", 5280, 1080, 2400},
    {"Hyperemia Pressure", 420, 5700, 2055},  {"Hyperemia Pressure", 5340, 5700, 1815}, {"Interpretation", 180, 6600, 1500},
    {"R", 2640, 780, 240},                    {"ARM", 3600, 780, 480},              {"L", 4800, 780, 240},
    {"R", 2880, 6300, 240},                   {"L", 4620, 6300, 240},               {"Toe", 3690, 6600, 360},
};

// Each leg's outline, the patient's right leg on the diagram's left, in twips; the left leg
// is its mirror image about the drawing's middle.
const QPoint kOuterEdge[] = {{2950, 1700}, {2980, 3000}, {3150, 4100}, {3200, 5300}, {3150, 5950}, {2900, 6200}};
const QPoint kInnerEdge[] = {{3790, 2350}, {3740, 3000}, {3700, 4100}, {3600, 5300}, {3560, 5950}, {3500, 6200}};
// The sum of the drawing's left and right borders, 7710, so x = 2950 is mirrored to 4760. It must
// change together with the rectangle in paintEvent.
constexpr int kMirror = 2520 + 5190;

QPoint mirrored(const QPoint& p) { return {kMirror - p.x(), p.y()}; }

// The strokes of the head run back against the arrow's direction, which is judged by x alone, so
// the arrow has to be horizontal.
void drawArrow(QPainter& p, QPoint from, QPoint to)
{
    p.drawLine(from, to);
    const int dx = to.x() > from.x() ? -60 : 60;
    p.drawLine(to, to + QPoint(dx, -40));
    p.drawLine(to, to + QPoint(dx, 40));
}

// Adds 45 twips on each side, hence 90 to the width and height. The result stays in twips for the
// scaled painter.
QRect grown(const Box& b) { return {b.left - 45, b.top - 45, b.width + 90, b.height + 90}; }

} // namespace

// Site 2 has its own prefix: (2, 0) gives framDop2(0), while (3, 1) gives frameDop3(1). Lookups by
// name should take the name from here.
QString LegDiagram::frameName(int site, int side)
{
    return QStringLiteral("%1%2(%3)").arg(site == 2 ? QStringLiteral("framDop") : QStringLiteral("frameDop")).arg(site).arg(side);
}

LegDiagram::LegDiagram(QWidget* parent) : QWidget(parent)
{
    setFixedSize(twips(7755), twips(7815));
    setAutoFillBackground(true);
    QPalette grey = palette();
    grey.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(grey);

    auto* title = new QLabel(QStringLiteral("Peripheral Arterial Evaluation(lower extremity)"), this);
    title->setObjectName(QStringLiteral("lblSegmental"));
    title->setStyleSheet(QStringLiteral("background: navy; color: white; font-weight: bold;"));
    title->setGeometry(Box{0, 0, 7755, 315}.pixels());
    // Parented after the title, which spans the full width, so the button lies on top of it and
    // receives the clicks.
    cmdHide = ui::newButton(QStringLiteral("cmdHide"), QStringLiteral("X"));
    cmdHide->setParent(this);
    cmdHide->setGeometry(Box{7440, 0, 315, 315}.pixels());
    cmdOK = ui::newButton(QStringLiteral("cmdOK"), QStringLiteral("OK"));
    cmdOK->setParent(this);
    cmdOK->setGeometry(Box{6900, 7140, 735, 555}.pixels());
    connect(cmdHide, &QPushButton::clicked, this, &LegDiagram::closeRequested);
    connect(cmdOK, &QPushButton::clicked, this, &LegDiagram::closeRequested);

    txtInterpretation2 = new QTextEdit(this);
    txtInterpretation2->setObjectName(QStringLiteral("txtInterpretation2"));
    txtInterpretation2->setAcceptRichText(false);
    txtInterpretation2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtInterpretation2->setGeometry(Box{600, 6900, 6255, 825}.pixels());

    addCaptions();
    addPressureBoxes();
    addDopplerGroups();
}

void LegDiagram::addCaptions()
{
    for (const Caption& c : kCaptions) {
        auto* label = new QLabel(QString::fromLatin1(c.text), this);
        label->setGeometry(Box{c.left, c.top, c.width, 285}.pixels());
    }
}

void LegDiagram::addPressureBoxes()
{
    for (int side = 0; side < 2; ++side) {
        // Index i has to mean the same box in the table, the object name and m_pressures, because
        // pressure() hands it out by that number.
        const Box* boxes = side == 0 ? kRightPressures : kLeftPressures;
        for (int i = 0; i < kPressures; ++i) {
            auto* box = new QLineEdit(this);
            box->setObjectName(QStringLiteral("%1(%2)").arg(side == 0 ? QStringLiteral("txtSegmentR1") : QStringLiteral("txtSegmentL1")).arg(i));
            box->setStyleSheet(QStringLiteral("color: rgb(192, 0, 0);"));
            box->setGeometry(boxes[i].pixels());
            m_pressures[side][i] = box;
        }
    }
}

void LegDiagram::addDopplerGroups()
{
    for (int side = 0; side < 2; ++side) {
        for (int site = 1; site <= kSites; ++site) {
            const Site& at = kSitesAt[site - 1];
            auto* frame = new QGroupBox(this);
            frame->setObjectName(frameName(site, side));
            frame->setGeometry(Box{kFrameLeft[side], at.top, kFrameWidth, at.height}.pixels());
            // The group makes the three options exclusive, and eventFilter needs it to clear them:
            // a button without a group is passed over there.
            auto* group = new QButtonGroup(frame);
            for (int b = 0; b < 3; ++b) {
                auto* button = new QRadioButton(frame);
                // Numbers run through all sites of side 0, then side 1: site 4 of the left leg
                // starts at 27 + 9 = 36, and the last button of site 9 is 53.
                m_buttons[firstButton(site, side) + b] = button;
                button->setObjectName(QStringLiteral("optDop1(%1)").arg(firstButton(site, side) + b));
                button->setGeometry(Box{kButtonLeft[b], (at.height - 195) / 2, 255, 195}.pixels());
                group->addButton(button);
                button->installEventFilter(this);
            }
        }
    }
}

// The first click of the pair has already chosen the option, so a double click on an unchosen one
// also leaves its site with no choice.
bool LegDiagram::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonDblClick) {
        if (auto* button = qobject_cast<QRadioButton*>(watched); button && button->group()) {
            QButtonGroup* group = button->group();
            // Qt keeps the checked button of an exclusive group checked, so exclusivity is lifted
            // while it is cleared.
            group->setExclusive(false);
            button->setChecked(false);
            group->setExclusive(true);
            // Consumes the event. Passed on, it would count as another press, and the release
            // after it would check the button again.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void LegDiagram::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // From here on coordinates are twips, and the pen width of 15 is one pixel.
    p.scale(1.0 / 15, 1.0 / 15);
    p.setPen(QPen(Qt::black, 15));
    p.drawRect(2520, 720, 2670, 5595);
    // Hips, both legs and the crotch between them.
    p.drawLine(kOuterEdge[0], mirrored(kOuterEdge[0]));
    p.drawPolyline(kOuterEdge, int(std::size(kOuterEdge)));
    p.drawPolyline(kInnerEdge, int(std::size(kInnerEdge)));
    p.drawLine(kInnerEdge[0], mirrored(kInnerEdge[0]));
    QPolygon outer, inner;
    for (const QPoint& q : kOuterEdge)
        outer << mirrored(q);
    for (const QPoint& q : kInnerEdge)
        inner << mirrored(q);
    p.drawPolyline(outer);
    p.drawPolyline(inner);
    // The cuffs under the pressure boxes, and the arrows from the ankle cuffs to the
    // hyperemia boxes outside the legs.
    for (int i = 1; i < kPressures; ++i) {
        // Counting from 1 leaves the arm boxes without a cuff.
        p.drawRect(grown(kRightPressures[i]));
        p.drawRect(grown(kLeftPressures[i]));
    }
    // The arrows start above the inner ankle boxes, 5 on the right leg and 4 on the left, and
    // point outward. The right one runs from x = 3240 + 277 = 3517 to 2580 + 300 = 2880, at y =
    // 5460 - 60 = 5400.
    const Box& rightAnkle = kRightPressures[5];
    const Box& leftAnkle = kLeftPressures[4];
    drawArrow(p, {rightAnkle.left + rightAnkle.width / 2, rightAnkle.top - 60}, {kRightPressures[4].left + 300, rightAnkle.top - 60});
    drawArrow(p, {leftAnkle.left + leftAnkle.width / 2, leftAnkle.top - 60}, {kLeftPressures[5].left + 255, leftAnkle.top - 60});
    // The lines that join some Doppler sites to the drawing.
    for (const Site& site : kSitesAt) {
        if (site.line == 0)
            continue;
        // The lines bridge the gap from the frame's inner edge, x = 2475, to 3050, and on the
        // other side from 5220 to 7710 - 3050 = 4660.
        p.drawLine(kFrameLeft[0] + kFrameWidth, site.line, 3050, site.line);
        p.drawLine(kFrameLeft[1], site.line, kMirror - 3050, site.line);
    }
}

} // namespace cardio::results::legs
