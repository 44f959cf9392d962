/*
 * Draws a push button by hand and turns Qt input events into the button's own signals. Setters
 * store values and refresh what is derived from them: UpdateCache the shaded face colours,
 * BuildRegions the mask and clips, CalcLayout the caption and picture boxes. RedrawButton has
 * PaintFace paint the face, picture and caption into m_buffer and finish a copy, m_screen, which
 * paintEvent puts on the widget. Regions must be built before the layout, and both before
 * painting; resizeHandling keeps that order. While m_delayDrawing is set, RedrawButton returns
 * without painting. Event handlers keep hover, press and default state in m_state and
 * m_hoverTracking, from which colours are chosen.
 */
#include "controls/XPButton.h"

#include <QApplication>
#include <QCursor>
#include <QHash>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <cmath>

namespace {

// Rounds to the nearest integer, halves to even.
int roundEven(double value) { return int(std::nearbyint(value)); }

// Colours hold red in the low byte and blue in the third, the reverse of QRgb: 0x96E7 is red 231,
// green 150, blue 0. Go through toColor() before handing one to Qt.
int red(quint32 c) { return int(c & 0xFF); }
int green(quint32 c) { return int(c >> 8 & 0xFF); }
int blue(quint32 c) { return int(c >> 16 & 0xFF); }

// Green and blue enter the arithmetic on the scales of the colour arithmetic: divided by 255
// and 65280, not 256 and 65536.
double greenScaled(quint32 c) { return green(c) * 256.0 / 255.0; }
// A full channel comes out as 256, not 255, and 128 as about 128.5, so a colour can change by one
// when it passes through the shift below even with an offset of 0.
double blueScaled(quint32 c) { return blue(c) * 65536.0 / 65280.0; }

// The pixels of a line from a to b, b itself not drawn.
void drawLine(QImage& image, QPoint a, QPoint b, QRgb colour)
{
    // Integer line stepping: error tracks the distance from the ideal line, dy is kept negative,
    // and a step may move in x, y or both. Equal end points draw nothing.
    int x = a.x(), y = a.y();
    const int dx = std::abs(b.x() - x), dy = -std::abs(b.y() - y);
    const int sx = x < b.x() ? 1 : -1, sy = y < b.y() ? 1 : -1;
    int error = dx + dy;
    while (x != b.x() || y != b.y()) {
        // Points may lie outside the image (borderPoints yields x = -1 for an unslanted left
        // side), so the test is made per pixel and the visible rest of the line is still drawn.
        if (image.rect().contains(x, y))
            image.setPixel(x, y, colour);
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x += sx;
        }
        if (twice <= dx) {
            error += dx;
            y += sy;
        }
    }
}

// The pixels of a region along its edge, one pixel wide.
QRegion frameOf(const QRegion& region)
{
    // A pixel stays in inside only if its left, right, upper and lower neighbours also belong to
    // the region; what is subtracted last leaves those that lack one.
    QRegion inside = region;
    for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)})
        inside &= region.translated(step);
    return region - inside;
}

// A double bar in a caption stands for a line break. It is replaced for measuring and drawing
// only; m_caption keeps the bars.
QString displayedCaption(QString caption) { return caption.replace(QLatin1String("||"), QLatin1String("\n")); }

// Shared by the measuring in CalcLayout and the drawing of the caption. The two must agree, or the
// text would wrap differently from the box computed for it, and the ampersand of an access key
// would be counted as width.
constexpr int kTextFlags = Qt::TextWordWrap | Qt::TextShowMnemonic;

} // namespace

XPButton::XPButton(QWidget* parent) : QAbstractButton(parent)
{
    // paintEvent covers the widget with a finished opaque image, so Qt need not clear the
    // background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    // The cached face colours must exist before the first painting reads them.
    UpdateCache();
    // Qt's clicked is passed on as Click only when m_lastButton is 1, the value of Qt::LeftButton.
    // Keyboard paths therefore set it to 1 themselves, and a double-click sets it to -1 to hold
    // Click back.
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (m_lastButton == 1)
            emit Click();
    });
}

// ---------------------------------------------------------------- colour arithmetic

quint32 XPButton::TranslateColor(quint32 colour)
{
    // The high bit marks a system colour whose number is in the low byte: 0x80000012 is number 18,
    // the palette's button text. Other values are plain colours and pass unchanged, so translating
    // a result again does no harm. Numbers not listed below give the button colour.
    if (!(colour & 0x80000000u))
        return colour;
    const QPalette palette = QApplication::palette();
    QColor system;
    switch (colour & 0xFF) {
    case 5: system = palette.color(QPalette::Base); break;
    case 8: system = palette.color(QPalette::Text); break;
    case 16: system = palette.color(QPalette::Dark); break;
    case 18: system = palette.color(QPalette::ButtonText); break;
    case 20: system = palette.color(QPalette::Light); break;
    default: system = palette.color(QPalette::Button); break;
    }
    return rgb(system.red(), system.green(), system.blue());
}

QColor XPButton::toColor(quint32 colour)
{
    const quint32 c = TranslateColor(colour);
    return QColor(red(c), green(c), blue(c));
}

// Lightens (positive offset) or darkens a plain colour and clamps each channel to 0-255. System
// colours must go through TranslateColor first, since the high byte is ignored here.
quint32 XPButton::ShiftColor(quint32 colour, int offset, bool scaleBlue)
{
    const int r = red(colour) + offset;
    const int g = roundEven(greenScaled(colour) + offset);
    int b;
    if (scaleBlue) {
        const int b0 = roundEven(blueScaled(colour));
        // The blue shift is proportional to the blue already there, and the integer division drops
        // the fraction: blue 255 counts as 256, so an offset of -32 gives 256 - 42 = 214, while
        // red 255 would give 223.
        b = b0 + (offset * b0) / 192;
    } else {
        b = roundEven(blueScaled(colour) + offset);
    }
    return rgb(std::clamp(r, 0, 255), std::clamp(g, 0, 255), std::clamp(b, 0, 255));
}

// Returns exactly entries colours, or none for zero or less. The first is from itself; the others
// add a constant float step per channel and are rounded down. Red from 0 to 255 in three entries
// gives 0, 127, 255.
std::vector<quint32> XPButton::BuildColorRamp(int entries, quint32 from, quint32 to)
{
    std::vector<quint32> ramp;
    if (entries <= 0)
        return ramp;
    ramp.push_back(from);
    float r = float(red(from)), g = float(greenScaled(from)), b = float(blueScaled(from));
    // The divisor is held at 1 or more, so that a single entry does not divide by zero.
    const float dr = (float(red(to)) - r) / float(std::max(entries - 1, 1));
    const float dg = (float(roundEven(greenScaled(to))) - g) / float(std::max(entries - 1, 1));
    const float db = (float(roundEven(blueScaled(to))) - b) / float(std::max(entries - 1, 1));
    for (int k = 1; k < entries; ++k) {
        r = std::clamp(r + dr, 0.0f, 255.0f);
        g = std::clamp(g + dg, 0.0f, 255.0f);
        b = std::clamp(b + db, 0.0f, 255.0f);
        ramp.push_back(rgb(int(std::floor(r)), int(std::floor(g)), int(std::floor(b))));
    }
    return ramp;
}

std::pair<int, int> XPButton::gradientBands(int extent, int screenExtent)
{
    // A button longer than about a quarter of the screen gets bands two pixels thick, which halves
    // the ramp. On a screen of 1080, an extent of 270 gives 270 bands of 1, and 300 gives 150
    // bands of 2.
    if (extent > 0 && screenExtent / extent < 4)
        return {extent / 2, 2};
    return {extent, 1};
}

// ---------------------------------------------------------------- pure geometry

QString XPButton::accessKeyOf(const QString& caption, const QString& previous)
{
    // The last single ampersand decides, and a doubled one is a literal character: "&Save &&
    // E&xit" yields x.
    std::optional<int> last;
    for (int i = 0; i < caption.size(); ++i) {
        if (caption.at(i) != QLatin1Char('&'))
            continue;
        if (i + 1 < caption.size() && caption.at(i + 1) == QLatin1Char('&')) {
            ++i;
            continue;
        }
        last = i;
    }
    // A caption without a marker keeps the previous key, while a marker at the very end clears it.
    if (!last)
        return previous;
    return *last + 1 < caption.size() ? caption.mid(*last + 1, 1) : QString();
}

XPButton::Outline XPButton::slantedOutline(int shape, int width, int height)
{
    Outline outline;
    // The slant works out at height + 1, so a slanted side runs at about 45 degrees.
    const int slant = int(std::lround(4.0f * (float(height + 1) / 4.0f)));
    int w = width;
    // Widens in steps of 5 until at least 5 pixels of straight edge remain: width 23 at height 20
    // has a slant of 21, leaving 2, so it becomes 28, leaving 7. BuildRegions resizes the widget
    // to the result.
    while (w - slant < 5)
        w += 5;
    outline.width = w;
    outline.faceLeft = 0;
    outline.faceRight = w;
    const int right = w - slant;
    // The order is top left, bottom left, bottom right, top right. A left slant moves the bottom
    // left corner inwards, a right slant the top right one.
    outline.points = {QPoint(0, 0), QPoint(0, height + 1), QPoint(w + 1, height + 1), QPoint(w + 1, 0)};
    if (shape == shpSlantedLeft || shape == shpSlantedBoth) {
        outline.points[1].setX(slant);
        outline.faceLeft = slant;
    }
    if (shape == shpSlantedRight || shape == shpSlantedBoth) {
        outline.points[3].setX(right + 1);
        outline.faceRight = right;
    }
    return outline;
}

// Corner points of three nested outlines: 0-4 the inner, 5-9 the middle, 10-14 the outer, with
// 14-15 a separate bottom line. Each outline runs from bottom left over the top to bottom right
// and back. fl and fr are the face edges from slantedOutline; L and S are 1 for a slanted left or
// right side and correct the points for it.
std::array<QPoint, 16> XPButton::borderPoints(int shape, int w, int h, int fl, int fr)
{
    const int L = shape == shpSlantedLeft || shape == shpSlantedBoth ? 1 : 0;
    const int S = shape == shpSlantedRight || shape == shpSlantedBoth ? 1 : 0;
    std::array<QPoint, 16> p;
    p[0] = {fl + 2 - 4 * L, h - 3};
    p[1] = {2 + 2 * L, 2};
    p[2] = {fr - 3 + 3 * S, 2};
    p[3] = {w - 3 - 3 * S, h - 3};
    // The closing point lies one pixel left of the starting one because drawLine leaves out its
    // end. At 75 by 25 without slants the inner line ends at (1, 22), so (2, 22) is still drawn.
    p[4] = {fl + 1 - 4 * L, h - 3};
    p[5] = {p[0].x() + L - 1, p[0].y() + 1};
    p[6] = {p[1].x() - L - 1, p[1].y() - 1};
    p[7] = {p[2].x() + 1 - S, p[2].y() - 1};
    p[8] = {p[3].x() + S + 1, p[3].y() + 1};
    p[9] = {p[4].x() - 1, p[4].y() + 1};
    p[10] = {fl - L, h - 1 + L};
    p[11] = {0, 0};
    p[12] = {fr - 1 + S, 0};
    p[13] = {w - 1, h - 1 + S};
    p[14] = {fl - 1 - 2 * L, h - 1};
    p[15] = {w - 1, h - 1};
    return p;
}

// Entries 1-4 colour the inner outline, 5-8 the middle and 9-12 the outer; entry 0 is unused. The
// signed 64-bit type leaves room for -1, "do not draw", beside the full range of a colour.
std::array<qint64, 13> XPButton::borderColours(int stateIndex, bool enabled, quint32 face, quint32 gotFocus, quint32 hoverBorder)
{
    struct Entry {
        int offset;
        bool scaled;
    };
    // Colours 1 to 8 by state: normal, default, pressed (offset 0 unscaled: the face itself), hover.
    static const Entry table[4][8] = {
        {{-10, true}, {10, true}, {-24, true}, {-32, true}, {-5, true}, {16, true}, {-36, true}, {-48, true}},
        {{80, true}, {80, true}, {80, true}, {48, true}, {48, true}, {90, true}, {48, true}, {0, true}},
        {{-22, true}, {-24, true}, {0, false}, {10, true}, {-32, true}, {-32, true}, {5, true}, {16, true}},
        {{80, false}, {80, false}, {80, true}, {48, false}, {48, false}, {90, false}, {48, false}, {0, false}},
    };
    std::array<qint64, 13> colours{};
    // An enabled button has a fixed outer line whatever its face colour; a disabled one takes a
    // darker shade of its face and has no inner or middle outline.
    const qint64 outer = enabled ? rgb(0, 60, 115) : ShiftColor(face, -84, true);
    for (int i = 1; i <= 8; ++i) {
        if (!enabled) {
            colours[size_t(i)] = -1;
            continue;
        }
        const Entry& e = table[stateIndex][i - 1];
        const quint32 base = stateIndex == 1 ? gotFocus : stateIndex == 3 ? hoverBorder : face;
        // The face is taken directly here, since ShiftColor with an offset of 0 may still alter
        // it: green 128 scales to 128.5 and rounds to 129.
        colours[size_t(i)] = stateIndex == 2 && i == 3 ? face : ShiftColor(base, e.offset, e.scaled);
    }
    for (int i = 9; i <= 12; ++i)
        colours[size_t(i)] = outer;
    return colours;
}

// The smaller of the two factors keeps the proportions and fits both sides: a 48 by 24 picture in
// an 88 by 28 box takes 28/24 and becomes 56 by 28. The picture's sides must not be zero;
// CalcLayout calls this only when there is a picture.
QSize XPButton::FitPicture(int largestWidth, int largestHeight, int pictureWidth, int pictureHeight)
{
    const double fx = double(largestWidth) / pictureWidth;
    const double fy = double(largestHeight) / pictureHeight;
    const double f = fy < fx ? fy : fx;
    return QSize(roundEven(pictureWidth * f), roundEven(pictureHeight * f));
}

// ---------------------------------------------------------------- properties

bool XPButton::hoverLocked(HoverLockState which) const
{
    // A locked hover colour keeps its own value; an unlocked one follows the normal colour. Back
    // colour counts as locked under hlBackColor and hlBoth, fore colour under hlForeColor and
    // hlBoth.
    if (which == hlBackColor)
        return !(m_hoverLocks == hlNone || m_hoverLocks == hlForeColor);
    return !(m_hoverLocks == hlNone || m_hoverLocks == hlBackColor);
}

void XPButton::setCaption(const QString& caption)
{
    // Pass the old key in before replacing it: a new caption without an ampersand leaves the
    // access key in force.
    m_accessKey = accessKeyOf(caption, m_accessKey);
    m_caption = caption;
    // The shortcut is set by hand, because the caption is not given to Qt through setText(), which
    // would derive one.
    setShortcut(m_accessKey.isEmpty() ? QKeySequence() : QKeySequence(QKeyCombination(Qt::ALT, Qt::Key(m_accessKey.toUpper().at(0).unicode()))));
    CalcLayout();
    RedrawButton();
}

void XPButton::setCaptionAlign(int align)
{
    if (align < capLeft || align > capCenter)
        return;
    // With a picture above or below it the caption has to stay centred, so left and right are
    // refused.
    if (align != capCenter && hasPicture() && (m_pictureAlign == picTopCenter || m_pictureAlign == picBottomCenter))
        return;
    m_captionAlign = align;
    CalcLayout();
    RedrawButton();
}

void XPButton::setCaptionStyle(int style)
{
    if (style < cseFlat || style > cseEmbossed)
        return;
    m_captionStyle = style;
    if (!m_caption.isEmpty()) {
        CalcLayout();
        RedrawButton();
    }
}

void XPButton::setButtonShape(int shape)
{
    if (shape < shpRectangular || shape > shpCustom)
        return;
    if (shape == shpCustom) {
        // The custom shape is the picture itself stretched over the button, so it needs a bitmap;
        // without a picture, or with an icon, the request is ignored.
        if (!hasPicture() || m_pictureIsIcon)
            return;
        // The size has to change before m_shape does, because setPictureSize refuses every change
        // once the shape is custom. Drawing is held back so that the half-changed state is not
        // shown.
        if (m_pictureSize != 48) {
            m_delayDrawing = true;
            setPictureSize(psFit);
            m_delayDrawing = false;
        }
    }
    m_shape = shape;
    // Changing the shape discards a left or right caption alignment.
    m_captionAlign = capCenter;
    resizeHandling();
    DelayDrawing(false);
}

void XPButton::setPicture(const QImage& picture, bool isIcon)
{
    m_picture = picture;
    m_pictureIsIcon = isIcon && !picture.isNull();
    if (m_pictureSize == 0)
        m_pictureSize = 16;
    // DrawPicture checks its prepared copy by size alone, so a new picture of the same size would
    // otherwise show the old one.
    m_preparedPicture = QImage();
    if (m_shape != shpCustom) {
        CalcLayout();
        RedrawButton();
        return;
    }
    // A custom button that loses its bitmap, or is given an icon, falls back to the rectangle.
    if (!hasPicture() || m_pictureIsIcon)
        setButtonShape(shpRectangular);
    else
        resizeHandling();
}

void XPButton::setPictureAlign(int align)
{
    if (align < picLeftEdge || align > picBottomCenter)
        return;
    // Store the new place before calling setCaptionAlign, which consults it.
    m_pictureAlign = align;
    if (align == picTopCenter || align == picBottomCenter)
        setCaptionAlign(capCenter);
    CalcLayout();
    RedrawButton();
}

// The inverse of setPictureSize: the field holds pixels, the property a step, so 16 is step 0 and
// 48 is step 4. A stored 0 counts as 16.
int XPButton::PictureSize() const { return (m_pictureSize == 0 ? 16 : m_pictureSize) / 8 - 2; }

void XPButton::setPictureSize(int step)
{
    if (step < psSize16 || step > psFit || m_shape == shpCustom)
        return;
    m_pictureSize = (step + 2) * 8;
    m_preparedPicture = QImage();
    CalcLayout();
    RedrawButton();
}

void XPButton::setShowFocusRect(bool show)
{
    m_showFocusRect = show;
    // The default look is dropped whichever value is set; setDisplayAsDefault can bring it back
    // only while m_showFocusRect is true.
    m_state &= ~stDefault;
    RedrawButton();
}

void XPButton::setForeColor(quint32 colour)
{
    if (colour == m_foreColor)
        return;
    // Must precede setHoverForeColor, which compares its argument with m_foreColor and would take
    // a different colour as a deliberate choice and lock it.
    m_foreColor = colour;
    if (!hoverLocked(hlForeColor))
        setHoverForeColor(colour);
    // Also ends a delay begun with DelayDrawing(true).
    m_delayDrawing = false;
    RedrawButton();
}

void XPButton::setBackColor(quint32 colour)
{
    m_backColor = colour;
    if (!hoverLocked(hlBackColor))
        setHoverBackColor(m_gradientMode != grdNone ? m_gradientColor : colour);
    UpdateCache();
    RedrawButton();
}

void XPButton::setGradientColor(quint32 colour)
{
    // The field is written directly: setHoverBackColor would lock the hover colour whenever the
    // gradient colour differs from m_backColor.
    if (!hoverLocked(hlBackColor) && m_gradientMode > grdNone)
        m_hoverBackColor = colour;
    m_gradientColor = colour;
    UpdateCache();
    if (m_gradientMode != grdNone)
        RedrawButton();
}

void XPButton::setGotFocusBorderColor(quint32 colour)
{
    m_gotFocusBorderColor = colour;
    UpdateCache();
    RedrawButton();
}

void XPButton::setHoverBorderColor(quint32 colour)
{
    m_hoverBorderColor = colour;
    UpdateCache();
    RedrawButton();
}

void XPButton::setGradientMode(int mode)
{
    if (mode < grdNone || mode > grdBottomToTop)
        return;
    m_gradientMode = mode;
    if (!hoverLocked(hlBackColor)) {
        // An unlocked hover colour follows the gradient colour while there is a gradient, and the
        // back colour otherwise.
        m_hoverBackColor = mode == grdNone ? m_backColor : m_gradientColor;
        UpdateCache();
    }
    RedrawButton();
}

// Removing a lock immediately brings the hover colour back to the normal one, so a colour set by
// hand is lost.
void XPButton::setHoverColorLocks(int locks)
{
    m_hoverLocks = locks;
    if (!hoverLocked(hlBackColor))
        m_hoverBackColor = m_gradientMode != grdNone ? m_gradientColor : m_backColor;
    if (!hoverLocked(hlForeColor))
        m_hoverForeColor = m_foreColor;
    UpdateCache();
}

void XPButton::setHoverForeColor(quint32 colour)
{
    if (colour == m_hoverForeColor)
        return;
    m_hoverForeColor = colour;
    // Choosing a hover colour other than the normal one locks it: none becomes hlForeColor,
    // hlBackColor becomes hlBoth. Choosing the normal colour again leaves an existing lock in
    // place.
    if (colour != m_foreColor)
        m_hoverLocks = m_hoverLocks == hlNone ? hlForeColor : m_hoverLocks == hlBackColor ? hlBoth : m_hoverLocks;
}

void XPButton::setHoverBackColor(quint32 colour)
{
    if (colour == m_hoverBackColor)
        return;
    m_hoverBackColor = colour;
    if (colour != m_backColor)
        m_hoverLocks = m_hoverLocks == hlNone ? hlBackColor : m_hoverLocks == hlForeColor ? hlBoth : m_hoverLocks;
    UpdateCache();
}

namespace {

// The cursor of a system pointer number; none for the default and the custom pointer.
std::optional<Qt::CursorShape> pointerShape(int pointer)
{
    static const QHash<int, Qt::CursorShape> shapes{
        {1, Qt::ArrowCursor},     {2, Qt::CrossCursor},    {3, Qt::IBeamCursor},     {4, Qt::ArrowCursor},
        {5, Qt::SizeAllCursor},   {6, Qt::SizeBDiagCursor}, {7, Qt::SizeVerCursor},   {8, Qt::SizeFDiagCursor},
        {9, Qt::SizeHorCursor},   {10, Qt::UpArrowCursor},  {11, Qt::WaitCursor},     {12, Qt::ForbiddenCursor},
        {13, Qt::BusyCursor},     {14, Qt::WhatsThisCursor}, {15, Qt::SizeAllCursor}};
    const auto found = shapes.constFind(pointer);
    return found == shapes.cend() ? std::nullopt : std::optional<Qt::CursorShape>(*found);
}

constexpr int kCustomPointer = 99;

} // namespace

// Number 99 shows m_mouseIcon. Without an icon it has no entry in the table, so it ends like 0 and
// other unknown numbers: the cursor is inherited from the parent.
void XPButton::setMousePointer(int pointer)
{
    m_mousePointer = qint16(pointer);
    if (m_mousePointer == kCustomPointer && !m_mouseIcon.isNull())
        setCursor(QCursor(QPixmap::fromImage(m_mouseIcon)));
    else if (const auto shape = pointerShape(m_mousePointer))
        setCursor(*shape);
    else
        unsetCursor();
}

void XPButton::setMouseIcon(const QImage& icon)
{
    m_mouseIcon = icon;
    // An empty icon is stored but leaves the pointer number and the cursor shown as they are.
    if (!icon.isNull())
        setMousePointer(kCustomPointer);
}

void XPButton::setResetDefaultColors(bool reset)
{
    // Acts only for true and outside user mode; nothing is remembered.
    if (!reset || m_userMode)
        return;
    DelayDrawing(true);
    m_backColor = kButtonFace;
    setForeColor(kButtonText);
    setGradientColor(kButtonFace);
    setGradientMode(grdNone);
    // Comes after the colours and the gradient mode, because releasing the locks copies the hover
    // colours from them.
    setHoverColorLocks(hlNone);
    UpdateCache();
    DelayDrawing(false);
}

void XPButton::setDisplayAsDefault(bool asDefault)
{
    if (asDefault && m_showFocusRect)
        m_state |= stDefault;
    else
        m_state &= ~stDefault;
    RedrawButton();
}

// A plain flag, not a counter: one DelayDrawing(false) ends the delay however often it was begun,
// and repaints at once.
void XPButton::DelayDrawing(bool delay)
{
    m_delayDrawing = delay;
    if (!delay)
        Refresh();
}

void XPButton::Refresh()
{
    m_delayDrawing = false;
    RedrawButton();
}

// ---------------------------------------------------------------- persistence

namespace {

struct Key {
    const char* name;
    // A value equal to this is left out of the bag, so the fallback in loadProperties has to match
    // it. An invalid variant means there is no default to compare with.
    QVariant writeDefault;   // invalid: always stored
};

} // namespace

QVariantMap XPButton::saveProperties() const
{
    // The hover back colour is compared with the current back colour, not a constant: it is left
    // out when the two are equal, and loading then falls back to the back colour read.
    const QList<std::pair<Key, QVariant>> values{
        {{"Caption", QString()}, m_caption},
        {{"CapAlign", int(capCenter)}, m_captionAlign},
        {{"Shape", int(shpRectangular)}, m_shape},
        {{"Font", QVariant()}, font().toString()},
        {{"cFore", kButtonText}, m_foreColor},
        {{"cFHover", kButtonText}, m_hoverForeColor},
        {{"cBhover", m_backColor}, m_hoverBackColor},
        {{"Focus", true}, m_showFocusRect},
        {{"LockHover", int(hlNone)}, m_hoverLocks},
        {{"cGradient", kButtonFace}, m_gradientColor},
        {{"Gradient", int(grdNone)}, m_gradientMode},
        {{"CapStyle", int(cseFlat)}, m_captionStyle},
        {{"ImgAlign", int(picLeftEdge)}, m_pictureAlign},
        {{"Image", QImage()}, m_picture},
        {{"ImgSize", 16}, m_pictureSize},
        {{"Enabled", true}, isEnabled()},
        {{"cBack", QVariant()}, m_backColor},
        {{"mPointer", 0}, m_mousePointer},
        {{"mIcon", QImage()}, m_mouseIcon},
        {{"GotFocusBorderColor", quint32(0xEF826B)}, m_gotFocusBorderColor},
        {{"HoverBorderColor", quint32(0x96E7)}, m_hoverBorderColor},
    };
    QVariantMap bag;
    for (const auto& [key, value] : values)
        if (!key.writeDefault.isValid() || key.writeDefault != value)
            bag.insert(QString::fromLatin1(key.name), value);
    if (m_pictureIsIcon)
        bag.insert(QStringLiteral("ImageIsIcon"), true);
    return bag;
}

void XPButton::loadProperties(const QVariantMap& bag)
{
    // Names are matched without regard to case: the key saved as "cBhover" is the one read as
    // "cBHover".
    QVariantMap keys;
    for (auto it = bag.cbegin(); it != bag.cend(); ++it)
        keys.insert(it.key().toLower(), it.value());
    auto read = [&keys](const char* key, const QVariant& fallback) { return keys.value(QString::fromLatin1(key).toLower(), fallback); };
    DelayDrawing(true);
    const QString caption = read("Caption", QString()).toString();
    // Fields are assigned directly, not through their setters, which would add hover locks or
    // refuse values depending on the order of reading.
    m_captionAlign = read("CapAlign", 2).toInt();
    m_shape = read("Shape", 0).toInt();
    m_gradientMode = read("Gradient", 0).toInt();
    m_gradientColor = read("cGradient", kButtonFace).toUInt();
    m_foreColor = read("cFore", kButtonText).toUInt();
    QFont stored;
    if (stored.fromString(read("Font", font().toString()).toString()))
        QWidget::setFont(stored);
    m_showFocusRect = read("Focus", true).toBool();
    m_picture = read("Image", QImage()).value<QImage>();
    m_pictureIsIcon = read("ImageIsIcon", false).toBool();
    m_pictureSize = read("ImgSize", 16).toInt();
    m_pictureAlign = read("ImgAlign", 0).toInt();
    m_hoverForeColor = read("cFHover", kButtonText).toUInt();
    QWidget::setEnabled(read("Enabled", true).toBool());
    m_backColor = read("cBack", kButtonFace).toUInt();
    // Has to follow the back colour, which is its fallback.
    m_hoverBackColor = read("cBHover", m_backColor).toUInt();
    m_hoverLocks = read("LockHover", 0).toInt();
    m_captionStyle = read("CapStyle", 0).toInt();
    m_gotFocusBorderColor = read("GotFocusBorderColor", quint32(0xEF826B)).toUInt();
    m_hoverBorderColor = read("HoverBorderColor", quint32(0x96E7)).toUInt();
    // The icon comes before the pointer: setMouseIcon switches to number 99 for an icon, and the
    // stored number must have the last word. A stored 99 in turn needs the icon already in place.
    setMouseIcon(read("mIcon", QImage()).value<QImage>());
    setMousePointer(read("mPointer", 0).toInt());
    m_preparedPicture = QImage();
    UpdateCache();
    // Set near the end, since it lays the button out from the fields above.
    setCaption(caption);
    // The flag is cleared directly, because resizeHandling rebuilds the regions and the layout
    // before it draws, which Refresh would not do for a buffer of the right size.
    m_delayDrawing = false;
    resizeHandling();
}

// ---------------------------------------------------------------- cache, outline and layout

void XPButton::UpdateCache()
{
    // The face is 48 lighter than the back colour, and the pressed face 32 darker than that: grey
    // 192 in each channel gives a face of (240, 241, 241) and a pressed face of (208, 210, 202).
    m_faceColor = ShiftColor(TranslateColor(m_backColor), 48, true);
    m_hoverFaceColor = ShiftColor(TranslateColor(m_hoverBackColor), 48, true);
    m_downFaceColor = ShiftColor(m_faceColor, -32, true);
}

void XPButton::resizeHandling()
{
    // At least one pixel each way, because a painter cannot open on an empty image.
    m_buffer = QImage(size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    m_buffer.fill(toColor(m_backColor));
    // While drawing is delayed only the buffer is renewed; BuildRegions relies on this when it
    // resizes the widget.
    if (m_delayDrawing)
        return;
    // The order matters: CalcLayout reads m_faceLeft and m_faceRight, which BuildRegions sets, and
    // painting needs the regions and the boxes.
    BuildRegions();
    CalcLayout();
    RedrawButton();
}

void XPButton::BuildRegions()
{
    const int w = width(), h = height();
    m_faceLeft = 0;
    m_faceRight = w;
    // Shapes that are not round leave both regions empty, which the painting code takes as "no
    // clip".
    m_outerRegion = QRegion();
    m_innerRegion = QRegion();
    if (m_shape >= shpRound && m_shape <= shpRoundFlat) {
        setMask(QRegion(0, 0, w, h, QRegion::Ellipse));
        // The rim of a round button is painted into m_buffer here: black for the flat one, white
        // to grey downwards for the others. Later face painting clipped to m_outerRegion leaves
        // this outermost ring standing.
        if (m_shape == shpRoundFlat) {
            QPainter painter(&m_buffer);
            painter.setClipRegion(frameOf(QRegion(0, 0, w, h, QRegion::Ellipse)));
            painter.fillRect(m_buffer.rect(), Qt::black);
        } else {
            const int mode = m_gradientMode;
            // PaintGradient takes its direction from m_gradientMode, so the mode is changed for
            // the call and put back afterwards.
            m_gradientMode = grdTopToBottom;
            PaintGradient(m_buffer, rgb(255, 255, 255), rgb(128, 128, 128), QRegion());
            m_gradientMode = mode;
        }
        m_outerRegion = QRegion(1, 1, w - 2, h - 2, QRegion::Ellipse);
        m_innerRegion = QRegion(2, 2, w - 4, h - 4, QRegion::Ellipse);
        return;
    }
    QRegion outline;
    if (m_shape == shpRectangular) {
        outline = QRegion(0, 0, w + 1, h + 1);
    } else {
        // shpCustom comes this way too; with neither side slanted it keeps its four square
        // corners.
        const Outline o = slantedOutline(m_shape, w, h);
        if (o.width != w) {
            // A visible widget gets its resize event at once. With the flag set, the nested
            // resizeHandling only renews the buffer and does not enter BuildRegions again.
            m_delayDrawing = true;
            resize(o.width, h);
            m_delayDrawing = false;
        }
        m_faceLeft = o.faceLeft;
        m_faceRight = o.faceRight;
        outline = QRegion(QPolygon(QList<QPoint>(o.points.begin(), o.points.end())), Qt::WindingFill);
    }
    auto cut = [&outline](std::initializer_list<QPoint> triangle) {
        outline -= QRegion(QPolygon(QList<QPoint>(triangle)), Qt::WindingFill);
    };
    // Read again, since the widget may just have been widened.
    const int W = width();
    // Corners are trimmed only on upright sides: on the left for a rectangle or a right slant, on
    // the right for a rectangle or a left slant.
    if (m_shape == shpRectangular || m_shape == shpSlantedRight) {
        cut({{0, 0}, {2, 0}, {0, 2}});
        cut({{0, h}, {3, h}, {0, h - 3}});
    }
    if (m_shape == shpRectangular || m_shape == shpSlantedLeft) {
        cut({{W, 0}, {W - 2, 0}, {W, 2}});
        cut({{W, h}, {W - 3, h}, {W, h - 3}});
    }
    // The mask also keeps mouse events outside the shape from reaching the button.
    setMask(outline);
}

void XPButton::CalcLayout()
{
    const int W = width(), H = height();
    // F and R bound the area for the contents and FW is its width. On a slanted side the area
    // reaches part of the way into the slant: width 100 and height 20 with both sides slanted give
    // face edges 21 and 79, so F = 21 - 7 + 3 = 17 and R = 7 + 79 = 86.
    int F = 0, FW = m_faceRight, R = W;
    if (m_shape == shpSlantedLeft) {
        F = m_faceLeft - m_faceLeft / 3 + 3;
        FW = W - F;
    } else if (m_shape == shpSlantedRight) {
        R = FW = (W - m_faceRight) / 3 + m_faceRight;
    } else if (m_shape == shpSlantedBoth) {
        F = m_faceLeft - m_faceLeft / 3 + 3;
        R = (W - m_faceRight) / 3 + m_faceRight;
        FW = R - F;
    }
    const int PS = m_pictureSize == 0 ? 16 : m_pictureSize;
    int left = 0, right = 0, top = 0, bottom = 0;
    // Pictures up to 32 pixels take room from the caption on their side. Larger ones lie behind it
    // and reserve nothing.
    if (hasPicture() && PS <= 32) {
        switch (m_pictureAlign) {
        case picLeftEdge:
        case picLeftOfCaption: left = PS; break;
        case picRightEdge:
        case picRightOfCaption: right = PS; break;
        case picTopCenter: top = PS; break;
        case picBottomCenter: bottom = PS; break;
        }
    }
    int CW = 0, CH = 0;
    if (!m_caption.isEmpty()) {
        const int allowedWidth = FW - 8 - left - right;
        const int allowedHeight = H - 8 - top - bottom;
        const QRect measured = fontMetrics().boundingRect(QRect(0, 0, allowedWidth, allowedHeight), kTextFlags, displayedCaption(m_caption));
        // Engraved and embossed text is drawn with offset copies, which need two more pixels each
        // way.
        CW = measured.width() + (m_captionStyle != cseFlat ? 2 : 0);
        CH = measured.height() + (m_captionStyle != cseFlat ? 2 : 0);
    }
    // A picture beside a centred caption is centred together with it. With width 100, caption 40
    // and picture 16 left of the caption, X = 16 + 4 + (100 - 60) / 2 = 40 and the picture starts
    // at 40 - 4 - 16 = 20, so the group spans 20 to 80. At the left edge instead, the caption is
    // centred in what remains: X = 16 + 44 / 2 = 38.
    int X = 0;
    if (m_captionAlign == capLeft)
        X = F + 4 + left + (left > 0 ? 4 : 0);
    else if (m_captionAlign == capRight)
        X = R - 4 - CW - right - (right > 0 ? 4 : 0);
    else if (left > 0 && m_pictureAlign == picLeftOfCaption)
        X = F + left + 4 + (FW - (CW + left + 4)) / 2;
    else if (right > 0 && m_pictureAlign == picRightOfCaption)
        X = F + (FW - (CW + right + 4)) / 2;
    else
        X = F + left + (FW - (left + right) - CW) / 2;
    QRect caption = m_caption.isEmpty() ? QRect() : QRect(QPoint(X, 0), QPoint(X + CW, CH));
    QRect picture;
    if (!hasPicture()) {
        caption.translate(0, (H - CH) / 2);
    } else {
        int px = 0, py = 0;
        switch (m_pictureAlign) {
        case picLeftEdge: px = F + 4; break;
        case picLeftOfCaption: px = m_caption.isEmpty() ? F + 4 : caption.left() - 4 - left; break;
        case picRightEdge: px = R - 4 - right; break;
        case picRightOfCaption: px = m_caption.isEmpty() ? R - 4 - right : caption.right() + 4; break;
        case picTopCenter: {
            // D is the height left over, half of it above the pair. With height 60, caption 13 and
            // picture 16, D = 31: the picture runs from 15 to 31 and the caption starts at 33.
            const int D = H - (CH + top);
            py = D / 2;
            caption.translate(0, D / 2 + top + 2);
            break;
        }
        case picBottomCenter: {
            const int D = H - (CH + bottom);
            // With the same numbers the caption runs from 17 to 30 and the picture starts at 13 +
            // 15 + 4 = 32.
            py = CH + D / 2 + 4;
            caption.translate(0, D / 2 + 2);
            break;
        }
        }
        if (m_pictureAlign == picTopCenter || m_pictureAlign == picBottomCenter) {
            px = F + (FW - PS) / 2;
        } else {
            caption.translate(0, (H - CH) / 2);
            py = (H - PS) / 2;
        }
        picture = QRect(QPoint(px, py), QPoint(px + PS, py + PS));
    }
    // Cuts a box to a margin of 4 pixels, 5 at the bottom. It trims the edges without moving the
    // box, so an oversized caption is clipped.
    auto holdInside = [&](QRect box) {
        box.setTop(std::max(box.top(), 4));
        box.setLeft(std::max(box.left(), F + 4));
        box.setRight(std::min(box.right(), R - 4));
        box.setBottom(std::min(box.bottom(), H - 5));
        return box;
    };
    // Boxes are kept as left, top, right, bottom: right and bottom are edges, not last pixels.
    m_rcCaption = m_caption.isEmpty() ? QRect() : holdInside(caption);
    // This replaces the place found above for the larger sizes: 40 fills nearly the whole button,
    // the custom shape all of it, and 48 scales the picture in proportion within a margin of 6
    // pixels on each side.
    if (PS <= 32)
        picture = holdInside(picture);
    else if (PS == 40)
        picture = m_shape == shpRoundFlat ? QRect(QPoint(1, 1), QPoint(W - 1, H - 1)) : QRect(QPoint(3, 3), QPoint(W - 3, H - 3));
    else if (m_shape == shpCustom)
        picture = QRect(QPoint(0, 0), QPoint(W, H));
    else if (hasPicture()) {
        const QSize fit = FitPicture(FW - 12, H - 12, m_picture.width(), m_picture.height());
        const int px = F + (FW - fit.width()) / 2, py = (H - fit.height()) / 2;
        picture = QRect(QPoint(px, py), QPoint(px + fit.width(), py + fit.height()));
    }
    m_rcPicture = picture;
    // The prepared picture was scaled for the old box.
    m_preparedPicture = QImage();
}

// ---------------------------------------------------------------- painting

void XPButton::RedrawButton()
{
    if (m_delayDrawing)
        return;
    // resizeHandling gives the buffer the right size and calls back here, so the next pass goes on
    // to paint.
    if (m_buffer.size() != size().expandedTo(QSize(1, 1))) {
        resizeHandling();   // a button not shown yet has had no resize
        return;
    }
    ++m_redraws;
    PaintFace(m_buffer);
    update();
}

// Fills the clip, or the whole buffer when the clip is empty, with bands of a ramp. Both the
// direction and the order come from m_gradientMode, not from arguments.
void XPButton::PaintGradient(QImage& buffer, quint32 from, quint32 to, const QRegion& clip) const
{
    const bool horizontal = m_gradientMode == grdLeftToRight || m_gradientMode == grdRightToLeft;
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const QSize screenSize = screen ? screen->size() : QSize(1024, 768);
    const auto [bands, step] = horizontal ? gradientBands(width(), screenSize.width()) : gradientBands(height(), screenSize.height());
    const std::vector<quint32> ramp = BuildColorRamp(bands, from, to);
    QPainter painter(&buffer);
    if (!clip.isEmpty())
        painter.setClipRegion(clip);
    for (int i = 0; i < bands; ++i) {
        // Odd modes run through the ramp forwards and even ones backwards, so opposite directions
        // must keep enum values of different parity.
        const int k = m_gradientMode % 2 == 1 ? i : bands - 1 - i;
        const QRect band = horizontal ? QRect(i * step, 0, step, height()) : QRect(0, i * step, width(), step);
        painter.fillRect(band, toColor(ramp[size_t(k)]));
    }
}

// Chooses the part of the buffer the face may cover and paints the rim around it where the state
// calls for one. PaintFace looks only at whether the result is above 1, which permits a coloured
// ring on a round button.
int XPButton::SelectFaceClip(QImage& buffer, QRegion& clip)
{
    clip = QRegion();
    if (m_shape == shpRoundFlat) {
        // At rest the flat round button gets an empty clip: its face covers everything, including
        // the black ring.
        if (!m_hoverTracking)
            return 1;
        QPainter painter(&buffer);
        painter.setClipRegion(frameOf(QRegion(0, 0, width(), height(), QRegion::Ellipse)));
        painter.fillRect(buffer.rect(), Qt::black);
        clip = m_outerRegion;
        return 3;
    }
    if (pressedLook()) {
        const int mode = m_gradientMode;
        // The sunken look: grey to white downwards over the outer region, after which the face is
        // limited to the inner one and leaves a rim. Where both regions are empty, the face covers
        // this gradient completely.
        m_gradientMode = grdTopToBottom;
        PaintGradient(buffer, rgb(128, 128, 128), rgb(255, 255, 255), m_outerRegion);
        m_gradientMode = mode;
        clip = m_innerRegion;
        return 4;
    }
    clip = m_outerRegion;
    return 3;
}

int XPButton::paintBackground(QImage& buffer, quint32 face, quint32 gradientEnd, int& stateIndex)
{
    QRegion clip;
    // Comes before the painter below is opened, because this call paints on the same image and an
    // image takes one active painter at a time.
    const int result = SelectFaceClip(buffer, clip);
    // These numbers are rows of the table in borderColours; DrawBorder may still change them, to 3
    // for hover.
    stateIndex = pressedLook() ? 2 : (m_state & stDefault) ? 1 : 0;
    const quint32 fill = m_hoverTracking && !pressedLook() ? m_hoverFaceColor : face;
    QPainter painter(&buffer);
    if (!clip.isEmpty())
        painter.setClipRegion(clip);
    const int w = width(), h = height();
    if (m_gradientMode != grdNone) {
        // Under the mouse the gradient gives way to a flat hover face only if a hover colour other
        // than the gradient colour was set.
        if (m_hoverTracking && !pressedLook() && m_gradientColor != m_hoverBackColor)
            painter.fillRect(0, 0, w, h, toColor(m_hoverFaceColor));
        else {
            // PaintGradient opens its own painter on this image, so this one has to be closed
            // first.
            painter.end();
            PaintGradient(buffer, face, gradientEnd, clip);
        }
    } else if (isEnabled()) {
        // The plain face darkens downwards by up to 25: at height 50, row 10 is shifted by -5 and
        // row 40 by -20.
        for (int i = 0; i <= h; ++i)
            painter.fillRect(0, i, w, 1, toColor(ShiftColor(fill, -roundEven(25.0f / float(h) * float(i)), true)));
    } else {
        painter.fillRect(0, 0, w, h, toColor(fill));
    }
    return result;
}

void XPButton::PaintFace(QImage& buffer)
{
    const bool enabled = isEnabled();
    const quint32 F = m_faceColor;
    // With a gradient, pressing leaves the face colours alone; only the rim and the shifted
    // contents show it.
    const quint32 face = pressedLook() && m_gradientMode == grdNone ? m_downFaceColor : !enabled ? ShiftColor(F, -24, true) : F;
    const quint32 disabledText = ShiftColor(face, -104, true);
    const quint32 gradientEnd = m_gradientMode != grdNone ? ShiftColor(TranslateColor(m_gradientColor), 48, true) : face;
    int stateIndex = 0;
    int result = paintBackground(buffer, face, gradientEnd, stateIndex);
    DrawCaptionAndPicture(buffer, face, disabledText);
    // Borders and rings go on a copy, so m_buffer keeps the face without them, along with the rim
    // that BuildRegions painted.
    m_screen = buffer.copy();
    // Round and custom shapes do not use the line borders. A round one gets a one-pixel ring when
    // hovered or default; a custom one gets none.
    if (m_shape >= shpRound) {
        const quint32 frame = m_hoverTracking ? m_hoverBorderColor : (m_state & stDefault) ? m_gotFocusBorderColor : 0;
        if (!m_hoverTracking && !(m_state & stDefault))
            result = 1;
        if (result > 1 && m_shape <= shpRoundFlat) {
            const QRegion* region = &m_outerRegion;
            const QRegion window(0, 0, width(), height(), QRegion::Ellipse);
            // Pressed, the flat button has its ring on the very edge, while the other round ones
            // have none and show the sunken rim instead.
            if (pressedLook())
                region = m_shape == shpRoundFlat ? &window : nullptr;
            if (region) {
                QPainter painter(&m_screen);
                painter.setClipRegion(frameOf(*region));
                painter.fillRect(m_screen.rect(), toColor(frame));
            }
        }
        return;
    }
    DrawBorder(m_screen, stateIndex);
}

void XPButton::DrawBorder(QImage& image, int stateIndex)
{
    const bool enabled = isEnabled();
    if (enabled) {
        // Hover takes precedence over the default look, but not while the button is down.
        if ((m_state & stOver) && !(m_state & stDown))
            stateIndex = 3;
        else if (stateIndex == 1 && !m_showFocusRect)
            stateIndex = 0;
    }
    const auto colours = borderColours(stateIndex, enabled, m_faceColor, m_gotFocusBorderColor, m_hoverBorderColor);
    const int w = width(), h = height();
    const auto p = borderPoints(m_shape, w, h, m_faceLeft, m_faceRight);
    auto side = [&](int k, int colour) {
        // A negative colour leaves the side out, as for the inner lines of a disabled button.
        if (colours[size_t(colour)] >= 0)
            drawLine(image, p[size_t(k)], p[size_t(k + 1)], toColor(quint32(colours[size_t(colour)])).rgb());
    };
    // Side k joins points k and k + 1. Points 4, 9 and 14 only close an outline, so 4 and 9 start
    // no side and the colour number slips against k: k + 1, then k, then k - 1.
    for (int k = 0; k <= 3; ++k)
        side(k, k + 1);
    for (int k = 5; k <= 8; ++k)
        side(k, k);
    for (int k = 10; k <= 13; ++k)
        side(k, k - 1);
    const QRgb outer = toColor(quint32(colours[12])).rgb();
    // With a right slant, point 13 lies one row below the image, so the outer bottom side is
    // partly lost; this line draws it in full.
    drawLine(image, p[14], p[15], outer);
    auto corner = [&](int x, int y) {
        if (image.rect().contains(x, y))
            image.setPixel(x, y, outer);
    };
    // Upright sides have trimmed corners, and a pixel set one step inwards joins the outer lines
    // there. A slanted side has no such corner.
    if (m_faceLeft == 0) {
        corner(1, h - 2);
        corner(1, 1);
    }
    if (w == m_faceRight) {
        corner(w - 2, h - 2);
        corner(w - 2, 1);
    }
}

void XPButton::DrawCaptionAndPicture(QImage& buffer, quint32 face, quint32 disabledText)
{
    QRect caption = m_rcCaption, picture = m_rcPicture;
    if (pressedLook()) {
        // The contents follow the press: down and right on rectangular and slanted shapes,
        // straight down on the others.
        const QPoint shift = m_shape <= shpSlantedBoth ? QPoint(1, 1) : QPoint(0, 1);
        caption.translate(shift);
        picture.translate(shift);
    }
    // The picture goes first, so that the caption lies over it.
    DrawPicture(buffer, picture);
    if (m_caption.isEmpty() || m_shape > shpRound)
        return;
    const QString text = displayedCaption(m_caption);
    const int align = m_captionAlign == capLeft ? Qt::AlignLeft : m_captionAlign == capRight ? Qt::AlignRight : Qt::AlignHCenter;
    QPainter painter(&buffer);
    painter.setFont(font());
    auto draw = [&](quint32 colour, QRect box) {
        painter.setPen(toColor(colour));
        // the box's right and bottom are edges
        painter.drawText(QRect(box.topLeft(), QSize(box.width() - 1, box.height() - 1)), align | kTextFlags, text);
    };
    if (isEnabled()) {
        const quint32 textColour = m_hoverTracking && !pressedLook() ? m_hoverForeColor : m_foreColor;
        if (m_captionStyle == cseEngraved || m_captionStyle == cseEmbossed) {
            const int d = m_captionStyle == cseEngraved ? -40 : 40;
            // The two copies land at (-1, 0) and (1, 2) from the box and the text itself at (0,
            // 1). Engraved has the dark copy at the upper left and the light one at the lower
            // right; embossed swaps them.
            caption.translate(-1, 0);
            draw(ShiftColor(face, d, false), caption);
            caption.translate(2, 2);
            draw(ShiftColor(face, -d, false), caption);
            caption.translate(-1, -1);
        }
        draw(textColour, caption);
    } else if (m_gradientMode == grdNone) {
        draw(disabledText, caption);
    } else {
        // On a gradient, disabled text is grey over a white copy one pixel down and to the right.
        draw(rgb(255, 255, 255), caption.translated(1, 1));
        draw(rgb(128, 128, 128), caption);
    }
}

// A bitmap is keyed on its top-left pixel (colours within 3 of it per channel count as it);
// an icon keeps its own transparency. Disabled, the picture's non-white parts turn grey.
void XPButton::DrawPicture(QImage& buffer, QRect target)
{
    if (!hasPicture())
        return;
    if (m_shape >= shpCustom) {
        // This replaces the box passed in, including its shift; a pressed custom button shrinks
        // its picture by a pixel on each side instead.
        target = QRect(QPoint(0, 0), QPoint(width(), height()));
        if (pressedLook())
            target.adjust(1, 1, -1, -1);
    }
    const QSize size(target.width() - 1, target.height() - 1);   // right and bottom are edges
    if (size.isEmpty())
        return;
    if (m_preparedPicture.size() != size) {
        // Fast scaling picks existing pixels and mixes none, so the background keeps the exact
        // colour the key below is compared with.
        QImage scaled = m_picture.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation).convertToFormat(QImage::Format_ARGB32);
        if (!m_pictureIsIcon) {
            // Taken before the loop, which makes this very pixel transparent.
            const QRgb key = scaled.pixel(0, 0);
            for (int y = 0; y < scaled.height(); ++y)
                for (int x = 0; x < scaled.width(); ++x) {
                    const QRgb p = scaled.pixel(x, y);
                    if (std::abs(qRed(p) - qRed(key)) <= 3 && std::abs(qGreen(p) - qGreen(key)) <= 3 && std::abs(qBlue(p) - qBlue(key)) <= 3)
                        scaled.setPixel(x, y, qRgba(0, 0, 0, 0));
                }
        }
        m_preparedPicture = scaled;
    }
    if (isEnabled()) {
        QPainter(&buffer).drawImage(target.topLeft(), m_preparedPicture);
        return;
    }
    QImage scratch(size, QImage::Format_RGB32);
    // Transparent parts end up white here, and white leaves the button's face untouched in the
    // step below.
    scratch.fill(Qt::white);
    QPainter(&scratch).drawImage(0, 0, m_preparedPicture);
    const QRgb grey = qRgb(128, 128, 128);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            const QPoint at = target.topLeft() + QPoint(x, y);
            if (!buffer.rect().contains(at))
                continue;
            const QRgb s = scratch.pixel(x, y), d = buffer.pixel(at);
            // Bit by bit, white in the picture keeps the face and black gives grey 128; colours
            // between mix the two.
            buffer.setPixel(at, (d & s) | (grey & ~s) | 0xFF000000u);
        }
}

// ---------------------------------------------------------------- events

void XPButton::paintEvent(QPaintEvent*)
{
    if (m_screen.isNull())
        return;
    QPainter(this).drawImage(0, 0, m_screen);
}

void XPButton::resizeEvent(QResizeEvent* event)
{
    QAbstractButton::resizeEvent(event);
    resizeHandling();
}

void XPButton::changeEvent(QEvent* event)
{
    QAbstractButton::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        CalcLayout();
        // A font change alters the size of the caption, so it needs a new layout; a change of
        // enabled state alters only colours.
        RedrawButton();
    } else if (event->type() == QEvent::EnabledChange) {
        RedrawButton();
    }
}

// Shared by enterEvent and by moves with a held button. The signal goes out before the repaint, so
// what a handler changes is already in the picture. A drawing delay ends here.
void XPButton::hoverStarted()
{
    m_state |= stOver;
    m_hoverTracking = true;
    emit MouseEnter();
    m_delayDrawing = false;
    RedrawButton();
}

void XPButton::hoverEnded()
{
    m_hoverTracking = false;
    m_state &= ~stOver;
    m_delayDrawing = false;
    emit MouseLeave();
    Refresh();
}

void XPButton::enterEvent(QEnterEvent* event)
{
    hoverStarted();
    QAbstractButton::enterEvent(event);
}

void XPButton::leaveEvent(QEvent* event)
{
    hoverEnded();
    QAbstractButton::leaveEvent(event);
}

void XPButton::mousePressEvent(QMouseEvent* event)
{
    m_lastButton = int(event->button());
    if (event->button() == Qt::LeftButton) {
        // The state is set and painted before the base class runs, so the pressed look is there
        // when its signals go out.
        m_state |= stDown;
        m_delayDrawing = false;
        RedrawButton();
    }
    QAbstractButton::mousePressEvent(event);
    emit MouseDown(event->button(), event->modifiers(), event->position());
}

// The button of the release is taken only after the click, so that the release of a
// double-click, whose second press the control made, reports no click.
void XPButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        m_state &= ~stDown;
        m_delayDrawing = false;
        RedrawButton();
    }
    // Sent before the base class handles the release and emits clicked, so listeners hear MouseUp
    // before Click.
    emit MouseUp(event->button(), event->modifiers(), event->position());
    QAbstractButton::mouseReleaseEvent(event);
    m_lastButton = int(event->button());
}

void XPButton::mouseDoubleClickEvent(QMouseEvent* event)
{
    // m_lastButton still holds the button of the previous release, the first half of the
    // double-click.
    emit DoubleClick(m_lastButton);
    if (m_lastButton == 1) {
        QMouseEvent press(QEvent::MouseButtonPress, event->position(), event->globalPosition(), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        mousePressEvent(&press);
        // Must follow mousePressEvent, which has just set the field to 1; the coming release would
        // otherwise report a second Click.
        m_lastButton = -1;
    } else {
        emit MouseDown(Qt::LeftButton, Qt::NoModifier, event->position());
    }
}

void XPButton::mouseMoveEvent(QMouseEvent* event)
{
    // A held button keeps the mouse grabbed and hears no leave or enter: the moves tell.
    if (m_state & stDown) {
        // Tested against the widget's rectangle, not its mask, so a corner outside a round or
        // slanted shape counts as inside during a drag.
        const bool over = rect().contains(event->position().toPoint());
        if (over && !(m_state & stOver))
            hoverStarted();
        else if (!over && (m_state & stOver))
            hoverEnded();
    }
    QAbstractButton::mouseMoveEvent(event);
    emit MouseMove(event->buttons(), event->modifiers(), event->position());
}

void XPButton::focusInEvent(QFocusEvent* event)
{
    QAbstractButton::focusInEvent(event);
    setDisplayAsDefault(true);
}

void XPButton::focusOutEvent(QFocusEvent* event)
{
    QAbstractButton::focusOutEvent(event);
    setDisplayAsDefault(false);
}

// The access key clicks as the left button does; a button not shown as default is redrawn first.
bool XPButton::event(QEvent* event)
{
    if (event->type() == QEvent::Shortcut) {
        // Without this the Click would be held back if another mouse button had been used last.
        m_lastButton = 1;
        if (!(m_state & stDefault))
            RedrawButton();
    }
    return QAbstractButton::event(event);
}

void XPButton::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        // Returns before KeyDown and before the base class, which would handle the arrows itself.
        event->ignore();   // the container moves the focus
        return;
    case Qt::Key_Space:
        if (!(m_state & stDown) && !event->isAutoRepeat()) {
            // stOver is added for this one repaint and taken back unless the mouse really is over
            // the button. The repeat test keeps a held key from repainting again and again.
            m_state |= stOver | stDown;
            RedrawButton();
            if (!m_hoverTracking)
                m_state &= ~stOver;
        }
        break;
    default:
        break;
    }
    emit KeyDown(event->key(), event->modifiers());
    // KeyPress carries the first character only, and comes after KeyDown; keys without text send
    // none.
    if (!event->text().isEmpty())
        emit KeyPress(event->text().at(0).unicode());
    QAbstractButton::keyPressEvent(event);
}

void XPButton::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat() && (m_state & stDown)) {
        m_state &= ~stDown;
        // Set before the base class sees the release: it then emits clicked, which passes as Click
        // only for button 1.
        m_lastButton = 1;
        RedrawButton();
    }
    QAbstractButton::keyReleaseEvent(event);
    // Arrow keys and Shift send no KeyUp; for the arrows this matches keyPressEvent, which sends
    // no KeyDown.
    static const QList<int> silent{Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_Shift};
    if (!silent.contains(event->key()))
        emit KeyUp(event->key(), event->modifiers());
}
