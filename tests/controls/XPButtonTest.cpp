/*
 * Checks a button's colour and outline arithmetic, its drawn pixels, its events and the rules
 * between its properties. The arithmetic tests come first because the drawing tests compute their
 * expected pixels with the same ShiftColor, so an error there shows up in both groups. Drawing is
 * checked by grabbing the widget into an image and sampling single points. The event fixture
 * writes several signals into one list, which makes their order across signals testable. The
 * property tests run as sequences in which each step relies on the state left by the one before,
 * so their lines cannot be reordered freely.
 */
#include "controls/XPButton.h"
#include "Typing.h"

#include <QApplication>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

using X = XPButton;

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};
// GoogleTest finds this operator through the namespace of Rgb and prints colours as (r, g, b) in
// failures; without it a mismatch would be shown as raw bytes.
std::ostream& operator<<(std::ostream& out, const Rgb& c) { return out << "(" << c.r << ", " << c.g << ", " << c.b << ")"; }
// Colour numbers hold red in the lowest byte: 0x123456 gives red 0x56 = 86, green 0x34 = 52 and
// blue 0x12 = 18. This is the reverse of QRgb, so the two kinds of number must not be mixed.
Rgb of(quint32 c) { return {int(c & 0xFF), int(c >> 8 & 0xFF), int(c >> 16 & 0xFF)}; }
quint32 rgb(Rgb c) { return X::rgb(c.r, c.g, c.b); }
// Goes through qRed, qGreen and qBlue because QRgb keeps red in the higher byte; alpha is dropped,
// so only the visible colour is compared.
Rgb pixel(const QImage& image, int x, int y)
{
    const QRgb p = image.pixel(x, y);
    return {qRed(p), qGreen(p), qBlue(p)};
}

// ---------------------------------------------------------------- pure functions

TEST(XPButtonArithmetic, ShiftColorLightensAndDarkensOnItsOwnScales)
{
    struct Case {
        Rgb colour;
        int offset;
        bool scaleBlue;
        Rgb expected;
    };
    // Red moves by the plain offset and is held at 255: 212 + 48 = 260 becomes 255. With
    // scaleBlue, blue moves in proportion to its own value, so an offset of 48 takes 200 to 251
    // but leaves 0 at 0. The integers are exact, including the extra one that green shows in 150 -
    // 24 = 127; the drawing tests depend on the same rounding.
    const Case cases[] = {
        {.colour = {100, 150, 200}, .offset = -24, .scaleBlue = true, .expected = {76, 127, 176}},
        {.colour = {212, 208, 200}, .offset = 48, .scaleBlue = true, .expected = {255, 255, 251}},
        {.colour = {255, 255, 255}, .offset = -104, .scaleBlue = true, .expected = {151, 152, 118}},
        {.colour = {0, 0, 0}, .offset = 48, .scaleBlue = true, .expected = {48, 48, 0}},
        {.colour = {148, 199, 251}, .offset = 0, .scaleBlue = true, .expected = {148, 200, 252}},
        {.colour = {148, 199, 251}, .offset = -25, .scaleBlue = true, .expected = {123, 175, 220}},
        {.colour = {200, 200, 200}, .offset = -40, .scaleBlue = false, .expected = {160, 161, 161}},
        {.colour = {200, 200, 200}, .offset = 40, .scaleBlue = false, .expected = {240, 241, 241}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(of(X::ShiftColor(rgb(c.colour), c.offset, c.scaleBlue)), c.expected) << c.colour << " " << c.offset;
}

TEST(XPButtonArithmetic, ColorRampRunsLinearlyFromStartToEnd)
{
    std::vector<Rgb> ramp;
    for (quint32 c : X::BuildColorRamp(5, X::rgb(255, 255, 255), X::rgb(128, 128, 128)))
        ramp.push_back(of(c));
    // Both ends belong to the ramp, so five colours mean four steps of (255 - 128) / 4 = 31.75.
    // Red runs 255, 223.25, 191.5, 159.75, 128 and loses its fraction.
    EXPECT_EQ(ramp, (std::vector<Rgb>{{255, 255, 255}, {223, 224, 224}, {191, 192, 192}, {159, 160, 160}, {128, 129, 129}}));
    // A ramp of one holds just the start colour, as there is no step to divide by, and a ramp of
    // none is empty.
    EXPECT_EQ(X::BuildColorRamp(1, X::rgb(1, 2, 3), X::rgb(9, 9, 9)), std::vector<quint32>{X::rgb(1, 2, 3)});
    EXPECT_TRUE(X::BuildColorRamp(0, 0, 0).empty());
    // In both results the product of the pair is the first argument: 80 x 1 = 80 and 300 x 2 =
    // 600.
    EXPECT_EQ(X::gradientBands(80, 1024), std::make_pair(80, 1));
    EXPECT_EQ(X::gradientBands(600, 1024), std::make_pair(300, 2));
}

TEST(XPButtonArithmetic, SystemColoursTranslateAndPlainColoursStay)
{
    // The expected colour is read from the running application's palette, so the test does not
    // depend on a particular theme.
    const QColor face = QApplication::palette().color(QPalette::Button);
    EXPECT_EQ(of(X::TranslateColor(X::kButtonFace)), (Rgb{face.red(), face.green(), face.blue()}));
    EXPECT_EQ(X::TranslateColor(0x123456), 0x123456u);
}

TEST(XPButtonArithmetic, AccessKeyIsTheCharacterAfterTheLastSingleAmpersand)
{
    struct Case {
        const char* caption;
        const char* previous;
        const char* key;
    };
    // A doubled ampersand is literal text and names no key. A caption with no single ampersand
    // keeps the previous key, as "No key" keeps Q, whereas a single ampersand at the very end
    // clears it, as "Save&" turns S into nothing.
    const Case cases[] = {
        {"&Save", "", "S"},  {"Sa&ve", "X", "v"}, {"Fish && Chips", "X", "X"}, {"A && &Bee", "", "B"},
        {"Save&", "S", ""},  {"&A&B", "", "B"},   {"No key", "Q", "Q"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(X::accessKeyOf(c.caption, c.previous), QString::fromLatin1(c.key)) << c.caption;
}

TEST(XPButtonGeometry, SlantedOutlinesRunAt45DegreesAndKeepAMinimumWidth)
{
    // At 45 degrees the slant goes as far sideways as down, here 21 across and 21 down for a
    // height of 20. The upright part of the face therefore lies between 21 and 100 - 21 = 79.
    const X::Outline both = X::slantedOutline(X::shpSlantedBoth, 100, 20);
    EXPECT_EQ(both.points, (std::vector<QPoint>{{0, 0}, {21, 21}, {101, 21}, {80, 0}}));
    EXPECT_EQ(both.faceLeft, 21);
    EXPECT_EQ(both.faceRight, 79);
    EXPECT_EQ(both.width, 100);
    // A width of 24 would leave only 3 beside the slant of 21, so the outline grows to 21 + 8 =
    // 29. With a slant on one side only, the face reaches the full width.
    const X::Outline narrow = X::slantedOutline(X::shpSlantedLeft, 24, 20);
    EXPECT_EQ(narrow.width, 29);
    EXPECT_EQ(narrow.faceLeft, 21);
    EXPECT_EQ(narrow.faceRight, 29);
    // The top edge of a right slant ends at width minus height, 60 - 30 = 30.
    const X::Outline right = X::slantedOutline(X::shpSlantedRight, 60, 30);
    EXPECT_EQ(right.points[3], QPoint(30, 0));
    EXPECT_EQ(right.faceLeft, 0);

    // The points come in rings of five, each starting at the bottom left and going up, right, down
    // and back. The first ring is inset by 2 and the third, from index 10, lies on the edge. Each
    // ring ends one pixel left of its start, at 1 instead of 2 and at -1 instead of 0.
    const auto p = X::borderPoints(X::shpRectangular, 75, 23, 0, 75);
    EXPECT_EQ((std::vector<QPoint>{p[0], p[1], p[2], p[3], p[4]}), (std::vector<QPoint>{{2, 20}, {2, 2}, {72, 2}, {72, 20}, {1, 20}}));
    EXPECT_EQ((std::vector<QPoint>{p[10], p[11], p[12], p[13], p[14]}),
              (std::vector<QPoint>{{0, 22}, {0, 0}, {74, 0}, {74, 22}, {-1, 22}}));
    // The smaller of the two ratios decides: 100 / 200 = 0.5 and 40 / 100 = 0.4, so the picture
    // becomes 200 x 0.4 = 80 by 100 x 0.4 = 40.
    EXPECT_EQ(X::FitPicture(100, 40, 200, 100), QSize(80, 40));
}

// ---------------------------------------------------------------- drawing

class XPButtonDrawing : public ::testing::Test {
protected:
    void SetUp() override
    {
        button.resize(75, 23);
        button.setBackColor(X::rgb(100, 150, 200));
    }
    QImage shot() { return button.grab().toImage(); }
    // The base colour equals the fixture's back colour (100, 150, 200) shifted by 48: red 100 + 48
    // = 148, green 199, and blue 200 to 251 as in the ShiftColor table. Changing the back colour
    // in SetUp means changing this base too.
    Rgb face(int offset) { return of(X::ShiftColor(X::rgb(148, 199, 251), offset, true)); }
    // Delivers the enter event straight to the button, so the real pointer plays no part. No leave
    // event follows, and the button stays hovered for the rest of the test.
    void hover()
    {
        QEnterEvent enter(QPointF(10, 10), QPointF(10, 10), QPointF(10, 10));
        QApplication::sendEvent(&button, &enter);
    }
    // No release is sent, so the button is still held down when the next image is taken.
    void press()
    {
        QMouseEvent down(QEvent::MouseButtonPress, QPointF(10, 10), QPointF(10, 10), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&button, &down);
    }
    X button;
};

// Outer line dark blue on the edge, middle and inner rings in shades of the face, the face
// shaded 25 steps from top to bottom, the cut corners filled in.
TEST_F(XPButtonDrawing, RectangleInEachStateDrawsItsBorderColours)
{
    const Rgb outer{0, 60, 115};
    QImage image = shot();
    EXPECT_EQ(pixel(image, 30, 0), outer);
    EXPECT_EQ(pixel(image, 74, 10), outer);
    EXPECT_EQ(pixel(image, 1, 1), outer) << "corner pixel";
    EXPECT_EQ(pixel(image, 30, 1), face(16)) << "middle ring, top";
    EXPECT_EQ(pixel(image, 30, 2), face(10)) << "inner ring, top";
    EXPECT_EQ(pixel(image, 2, 10), face(-10)) << "inner ring, left";
    EXPECT_EQ(pixel(image, 30, 21), face(-48)) << "middle ring, bottom";
    EXPECT_EQ(pixel(image, 30, 10), face(-11)) << "face row 10: 25 / 23 x 10 rounded";

    button.setDisplayAsDefault(true);
    image = shot();
    EXPECT_EQ(pixel(image, 30, 2), of(X::ShiftColor(0xEF826B, 80, true))) << "default";
    EXPECT_EQ(pixel(image, 30, 0), outer);
    // The default look is asked for again with the focus rectangle off, which shows that a fresh
    // request has no effect either. It also leaves the button plain for the hover checks below.
    button.setShowFocusRect(false);
    button.setDisplayAsDefault(true);
    EXPECT_EQ(pixel(shot(), 30, 2), face(10)) << "no default look without the focus rectangle";

    hover();
    image = shot();
    // 0x96E7 is red 231, green 150, blue 0. The plain shift lifts blue by 80 while the scaled one
    // leaves it at 0, so blue is what tells the top side from the right side in these two checks.
    EXPECT_EQ(pixel(image, 30, 2), of(X::ShiftColor(0x96E7, 80, false))) << "hover";
    EXPECT_EQ(pixel(image, 72, 10), of(X::ShiftColor(0x96E7, 80, true))) << "hover, right side scaled";

    // The button is still hovered here, so these checks also show that the pressed colours win
    // over the hover colours.
    press();
    image = shot();
    // The pressed face is shifted by -32 first and then shaded by its row. Blue scales with its
    // current value, so the two shifts in turn do not equal a single shift by -43.
    const quint32 down = X::ShiftColor(X::rgb(148, 199, 251), -32, true);
    EXPECT_EQ(pixel(image, 30, 2), face(-24)) << "pressed";
    EXPECT_EQ(pixel(image, 30, 10), of(X::ShiftColor(down, -11, true))) << "pressed face";

    // A new button is needed because the fixture's one is hovered and pressed by now.
    X disabled;
    disabled.resize(75, 23);
    disabled.setBackColor(X::rgb(100, 150, 200));
    disabled.setEnabled(false);
    image = disabled.grab().toImage();
    const Rgb dim = face(-84);
    EXPECT_EQ(pixel(image, 30, 0), dim) << "disabled outer line";
    EXPECT_EQ(pixel(image, 1, 1), dim);
    // The same colour at row 2 and at row 20 shows that a disabled face has neither rings nor the
    // shading from top to bottom.
    EXPECT_EQ(pixel(image, 30, 2), face(-24)) << "no rings, flat face";
    EXPECT_EQ(pixel(image, 30, 20), face(-24));
}

TEST_F(XPButtonDrawing, EachShapeHasItsOutline)
{
    struct Case {
        int shape;
        QList<QPoint> inside;
        QList<QPoint> outside;
    };
    // The points are chosen for a 60 x 30 button, where a slant covers about 30 columns. On the
    // left slant the edge passes near x = 28 at row 28, so (5, 28) lies outside; on the right
    // slant it passes near x = 32 at row 2, so (58, 2) does.
    const Case cases[] = {
        {X::shpRectangular, {{1, 1}, {58, 28}, {30, 29}}, {{0, 0}, {59, 0}, {59, 29}}},
        {X::shpSlantedLeft, {{59, 15}, {29, 2}}, {{5, 28}, {0, 29}}},
        {X::shpSlantedRight, {{2, 15}, {30, 29}}, {{58, 2}}},
        {X::shpSlantedBoth, {{30, 15}}, {{5, 28}, {58, 2}}},
        {X::shpRound, {{30, 15}}, {{0, 0}, {59, 29}}},
        {X::shpRoundPicture, {{30, 15}}, {{0, 0}}},
        {X::shpRoundFlat, {{30, 15}}, {{1, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shape);
        X shaped;
        shaped.resize(60, 30);
        shaped.setButtonShape(c.shape);
        for (const QPoint& p : c.inside)
            EXPECT_TRUE(shaped.mask().contains(p)) << p.x() << "," << p.y();
        for (const QPoint& p : c.outside)
            EXPECT_FALSE(shaped.mask().contains(p)) << p.x() << "," << p.y();
    }
    X round;
    round.resize(60, 30);
    round.setButtonShape(X::shpRound);
    QImage image = round.grab().toImage();
    // The rims are tested against limits and on red alone, so they only have to be clearly light
    // or dark and not match an exact colour.
    EXPECT_GT(pixel(image, 30, 0).r, 240) << "light rim above";
    EXPECT_LT(pixel(image, 30, 29).r, 140) << "dark rim below";
    X flat;
    flat.resize(60, 30);
    flat.setButtonShape(X::shpRoundFlat);
    QEnterEvent enter(QPointF(30, 15), QPointF(30, 15), QPointF(30, 15));
    QApplication::sendEvent(&flat, &enter);
    image = flat.grab().toImage();
    EXPECT_EQ(pixel(image, 30, 0), (Rgb{0, 0, 0})) << "black ring while hovered";
    EXPECT_EQ(pixel(image, 30, 1), of(X::TranslateColor(flat.HoverBorderColor()))) << "hover frame inside the ring";

    X narrow;
    // The size is set before the shape, so it is the change of shape that has to widen the button
    // from 24 to 29.
    narrow.resize(24, 20);
    narrow.setButtonShape(X::shpSlantedLeft);
    EXPECT_EQ(narrow.width(), 29);
    EXPECT_EQ(narrow.faceLeft(), 21);
    // The minimum width belongs to the slanted shapes: a rectangular button of the same size keeps
    // its 24 pixels.
    X kept;
    kept.resize(24, 20);
    EXPECT_EQ(kept.width(), 24);
}

TEST_F(XPButtonDrawing, GradientRunsInItsDirection)
{
    // Black is darker than the back colour in every channel, so comparing red at two points is
    // enough to tell which way the gradient runs.
    button.setGradientColor(X::rgb(0, 0, 0));
    button.setGradientMode(X::grdLeftToRight);
    QImage image = shot();
    EXPECT_GT(pixel(image, 3, 12).r, pixel(image, 70, 12).r) << "face colour at the left, end colour at the right";
    EXPECT_EQ(pixel(image, 3, 12).g, pixel(image, 3, 18).g) << "no vertical shading";
    button.setGradientMode(X::grdRightToLeft);
    image = shot();
    EXPECT_LT(pixel(image, 3, 12).r, pixel(image, 70, 12).r);
    button.setGradientMode(X::grdTopToBottom);
    image = shot();
    EXPECT_GT(pixel(image, 30, 4).r, pixel(image, 30, 19).r);
}

// A 32 x 32 bitmap on magenta drawn at 16 x 16: the face shows through the key colour and its
// near shades; disabled, the black strokes turn grey.
TEST_F(XPButtonDrawing, PictureIsKeyedOnItsTopLeftPixelAndGreyedWhenDisabled)
{
    QImage picture(32, 32, QImage::Format_RGB32);
    picture.fill(qRgb(255, 0, 255));
    // The painter is a temporary that ends with this statement, so it has let go of the picture
    // before setPixel changes it.
    QPainter(&picture).fillRect(8, 8, 16, 16, Qt::black);
    // This near shade sits in the bottom left corner of the source; at half size row 31 lands on
    // row 15, where it is sampled below.
    picture.setPixel(0, 31, qRgb(253, 2, 254));
    button.resize(75, 30);
    button.setPicture(picture);
    button.setPictureAlign(X::picLeftEdge);
    const QRect box = button.pictureRect();
    EXPECT_EQ(box.left(), 4);
    // QRect::right() is left + width - 1, so a difference of 16 means a rectangle 17 columns wide.
    EXPECT_EQ(box.right() - box.left(), 16);
    QImage image = shot();
    // The face is shaded from row to row, so each transparent picture pixel is compared with the
    // bare face at x = 40 in its own row.
    const Rgb faceRow = pixel(image, 40, box.top());
    EXPECT_EQ(pixel(image, box.left(), box.top()), faceRow) << "the key colour is transparent";
    EXPECT_EQ(pixel(image, box.left(), box.top() + 15), pixel(image, 40, box.top() + 15)) << "a near shade too";
    // The black square covers 8 to 23 in the source and so about 4 to 11 when drawn at half size;
    // offset 8 lies well inside it.
    EXPECT_EQ(pixel(image, box.left() + 8, box.top() + 8), (Rgb{0, 0, 0}));
    button.setEnabled(false);
    image = shot();
    EXPECT_EQ(pixel(image, box.left() + 8, box.top() + 8), (Rgb{128, 128, 128}));
    EXPECT_EQ(pixel(image, box.left(), box.top()), pixel(image, 40, box.top()));
}

TEST_F(XPButtonDrawing, CaptionBreaksAtDoubleBarsAndKeepsInsideTheFace)
{
    button.resize(120, 60);
    button.setCaption(QStringLiteral("First"));
    const QRect one = button.captionRect();
    button.setCaption(QStringLiteral("First||Second"));
    const QRect two = button.captionRect();
    EXPECT_GE(two.height(), 2 * button.fontMetrics().height() - 1) << "two lines";
    EXPECT_GT(two.height(), one.height());
    button.setCaptionStyle(X::cseEngraved);
    // The engraved style needs two more columns than the plain one for the same text.
    EXPECT_EQ(button.captionRect().width(), two.width() + 2);
    button.setCaption(QStringLiteral("A caption much too long for the face of this button"));
    // However long the text is, the caption stays within the face: on a 120 x 60 button no higher
    // than row 4, no lower than row 55 and no further right than column 116.
    EXPECT_GE(button.captionRect().top(), 4);
    EXPECT_LE(button.captionRect().bottom(), 60 - 5);
    EXPECT_LE(button.captionRect().right(), 120 - 4);
    button.setButtonShape(X::shpRoundPicture);
    // The long caption is still set when this image is taken. That it equals the image with an
    // empty caption proves that this shape draws no text.
    const QImage withoutCaption = shot();
    button.setCaption(QString());
    EXPECT_EQ(shot(), withoutCaption) << "shape 5 shows no caption";
}

// The focused button shows the default look (its border in GotFocusBorderColor); the focus
// leaving takes it away, and without ShowFocusRect there is none.
TEST(XPButtonFocus, TheFocusedButtonShowsTheDefaultBorder)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* first = new X;
    auto* second = new X;
    for (X* button : {first, second}) {
        // The fixed size keeps the layout from stretching the buttons, so that (30, 2) stays on
        // the inner ring. Adding them to the layout hands them to the window, which deletes them.
        button->setFixedSize(75, 23);
        button->setBackColor(X::rgb(100, 150, 200));
        layout->addWidget(button);
    }
    // The window has to be active before setFocus, or hasFocus() would stay false.
    cardio::test::showActive(&window);
    const Rgb inner = of(X::ShiftColor(X::rgb(148, 199, 251), 10, true));
    const Rgb focused = of(X::ShiftColor(0xEF826B, 80, true));
    first->setFocus(Qt::TabFocusReason);
    // Stops the test here if the focus was not granted, since the pixel checks after it would then
    // fail for an unrelated reason.
    ASSERT_TRUE(first->hasFocus());
    EXPECT_EQ(pixel(first->grab().toImage(), 30, 2), focused);
    EXPECT_EQ(pixel(second->grab().toImage(), 30, 2), inner);
    second->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(pixel(first->grab().toImage(), 30, 2), inner) << "the focus left";
    EXPECT_EQ(pixel(second->grab().toImage(), 30, 2), focused);
    // The focus rectangle is switched off while the other button has the focus, so the check
    // covers a button that gains the focus with the cue already off.
    first->setShowFocusRect(false);
    first->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(pixel(first->grab().toImage(), 30, 2), inner) << "no focus cue without the focus rectangle";
}

// ---------------------------------------------------------------- events

// What the host hears: the mouse and key events in their order, a click only of the left
// button, the space bar or the access key.
class XPButtonEvents : public ::testing::Test {
protected:
    void SetUp() override
    {
        button.resize(75, 23);
        button.setCaption(QStringLiteral("&Save"));
        cardio::test::showActive(&button);
        button.setFocus();
        // Each connection below copies this lambda, because the local one is gone when SetUp
        // returns. The connections come after showing and focusing, so whatever those raise does
        // not reach the list.
        const auto log = [this](const QString& entry) { heard << entry; };
        QObject::connect(&button, &X::MouseDown, [log](Qt::MouseButton b, Qt::KeyboardModifiers, QPointF) { log(QStringLiteral("MouseDown %1").arg(int(b))); });
        QObject::connect(&button, &X::MouseUp, [log](Qt::MouseButton b, Qt::KeyboardModifiers, QPointF) { log(QStringLiteral("MouseUp %1").arg(int(b))); });
        QObject::connect(&button, &X::KeyDown, [log](int key, Qt::KeyboardModifiers) { log(QStringLiteral("KeyDown %1").arg(key)); });
        QObject::connect(&button, &X::KeyPress, [log](int ascii) { log(QStringLiteral("KeyPress %1").arg(ascii)); });
        QObject::connect(&button, &X::KeyUp, [log](int key, Qt::KeyboardModifiers) { log(QStringLiteral("KeyUp %1").arg(key)); });
        QObject::connect(&button, &X::Click, [log] { log(QStringLiteral("Click")); });
        QObject::connect(&button, &X::DoubleClick, [log](int b) { log(QStringLiteral("DoubleClick %1").arg(b)); });
    }
    X button;
    QStringList heard;
};

TEST_F(XPButtonEvents, EachInputRaisesItsEventsInOrder)
{
    struct Case {
        const char* name;
        std::function<void(X&)> input;
        QStringList heard;
    };
    const QPoint at(10, 10);
    const QString space = QString::number(Qt::Key_Space), shift = QString::number(Qt::Key_Shift);
    // All cases run on the same button, so each must leave it released. After a double-click comes
    // MouseDown 1 for either button while MouseUp keeps the real one, and the second release
    // raises no Click. Space clicks between KeyPress and KeyUp, Shift reports only KeyDown, and an
    // arrow key reports nothing.
    const QList<Case> cases{
        {"left click", [at](X& b) { QTest::mouseClick(&b, Qt::LeftButton, {}, at); }, {"MouseDown 1", "MouseUp 1", "Click"}},
        {"right click", [at](X& b) { QTest::mouseClick(&b, Qt::RightButton, {}, at); }, {"MouseDown 2", "MouseUp 2"}},
        {"left double-click",
         [at](X& b) {
             QTest::mouseClick(&b, Qt::LeftButton, {}, at);
             QTest::mouseDClick(&b, Qt::LeftButton, {}, at);
             QTest::mouseRelease(&b, Qt::LeftButton, {}, at);
         },
         {"MouseDown 1", "MouseUp 1", "Click", "DoubleClick 1", "MouseDown 1", "MouseUp 1"}},
        {"right double-click",
         [at](X& b) {
             QTest::mouseClick(&b, Qt::RightButton, {}, at);
             QTest::mouseDClick(&b, Qt::RightButton, {}, at);
             QTest::mouseRelease(&b, Qt::RightButton, {}, at);
         },
         {"MouseDown 2", "MouseUp 2", "DoubleClick 2", "MouseDown 1", "MouseUp 2"}},
        {"space", [](X& b) { QTest::keyClick(&b, Qt::Key_Space); }, {"KeyDown " + space, "KeyPress 32", "Click", "KeyUp " + space}},
        {"a letter", [](X& b) { QTest::keyClick(&b, Qt::Key_A); }, {"KeyDown " + QString::number(Qt::Key_A), "KeyPress 97", "KeyUp " + QString::number(Qt::Key_A)}},
        {"Shift", [](X& b) { QTest::keyClick(&b, Qt::Key_Shift); }, {"KeyDown " + shift}},
        {"arrow", [](X& b) { QTest::keyClick(&b, Qt::Key_Right); }, {}},
    };
    for (const Case& c : cases) {
        heard.clear();
        c.input(button);
        EXPECT_EQ(heard, c.heard) << c.name << ": " << heard.join(QStringLiteral(", ")).toStdString();
    }
    // The access key clicks as the left button does, also after a right click.
    QTest::mouseClick(&button, Qt::RightButton, {}, at);
    // Drops the entries of the right click, so that the count below is of the access key alone.
    heard.clear();
    QTest::keyClick(&button, Qt::Key_S, Qt::AltModifier);
    // Runs the event loop for 200 ms so that a click arriving after the key event is still
    // counted; a second click in that time would fail the test.
    QTest::qWait(200);
    EXPECT_EQ(heard.count(QStringLiteral("Click")), 1) << heard.join(QStringLiteral(", ")).toStdString();
}

TEST_F(XPButtonEvents, MovesAreReportedWithTheirPosition)
{
    QSignalSpy moves(&button, &X::MouseMove);
    QTest::mouseMove(&button, QPoint(20, 12));
    // last() needs at least one entry, so an empty spy must end the test here.
    ASSERT_FALSE(moves.isEmpty());
    EXPECT_EQ(moves.last().at(2).toPointF(), QPointF(20, 12));
}

// Held down and dragged off the button, it leaves its pressed look and says so; dragged back,
// it is pressed again (the mouse stays grabbed, so the moves alone tell where it is).
TEST_F(XPButtonEvents, AHeldButtonDraggedOutsideLosesItsPressedLook)
{
    // The event goes directly to the button even for points beyond its 75 columns, as it would
    // with the mouse grabbed. A move has no causing button, hence NoButton, while LeftButton among
    // the held buttons marks it as a drag.
    const auto drag = [this](QPoint to) {
        QMouseEvent move(QEvent::MouseMove, to, button.mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&button, &move);
    };
    QSignalSpy left(&button, &X::MouseLeave);
    QSignalSpy entered(&button, &X::MouseEnter);
    const QImage normal = button.grab().toImage();
    QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(10, 10));
    drag(QPoint(12, 10));
    const QImage pressed = button.grab().toImage();
    // If the pressed look did not differ from the normal one, the comparisons that follow would
    // prove nothing.
    ASSERT_NE(pressed, normal);
    // Enter signals may have come before this point, so only the increase is checked.
    const int enteredBefore = int(entered.size());
    drag(QPoint(200, 10));
    EXPECT_EQ(left.size(), 1);
    EXPECT_NE(button.grab().toImage(), pressed) << "no pressed look outside";
    // Returns to the very point where the pressed image was taken, so that the two images can be
    // compared whole.
    drag(QPoint(12, 10));
    EXPECT_EQ(int(entered.size()), enteredBefore + 1);
    EXPECT_EQ(button.grab().toImage(), pressed) << "pressed again over the button";
    drag(QPoint(200, 10));
    heard.clear();
    QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(200, 10));
    EXPECT_FALSE(heard.contains(QStringLiteral("Click"))) << "released outside";
}

// ---------------------------------------------------------------- properties

TEST(XPButtonProperties, RulesBetweenProperties)
{
    X button;
    button.resize(80, 40);
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::red);

    // There is no picture yet, so the request for a custom shape ends in a rectangle; the same
    // request succeeds further down, once a picture is set.
    button.setButtonShape(X::shpCustom);
    EXPECT_EQ(button.ButtonShape(), X::shpRectangular) << "a custom shape needs a bitmap";
    button.setPicture(picture);
    button.setPictureAlign(X::picTopCenter);
    button.setCaptionAlign(X::capLeft);
    EXPECT_EQ(button.CaptionAlign(), X::capCenter) << "refused beside a centred picture";
    button.setPictureAlign(X::picLeftEdge);
    button.setCaptionAlign(X::capLeft);
    EXPECT_EQ(button.CaptionAlign(), X::capLeft);
    // Moving the picture to a centred place also recentres a caption that was on the left, so the
    // rule holds whichever of the two properties is set last.
    button.setPictureAlign(X::picBottomCenter);
    EXPECT_EQ(button.CaptionAlign(), X::capCenter);
    for (int step : {5, -1}) {
        button.setPictureSize(step);
        EXPECT_EQ(button.PictureSize(), X::psSize16);
    }
    button.setCaptionAlign(X::capRight);
    button.setPictureAlign(X::picLeftEdge);
    // With the picture back at the left edge, the caption may leave the centre again. This puts it
    // on the right, so that the recentring by the shape change below can be seen.
    button.setCaptionAlign(X::capRight);
    button.setButtonShape(X::shpCustom);
    EXPECT_EQ(button.ButtonShape(), X::shpCustom);
    EXPECT_EQ(button.PictureSize(), X::psFit);
    EXPECT_EQ(button.CaptionAlign(), X::capCenter) << "every shape centres the caption";
    button.setPictureSize(X::psSize24);
    EXPECT_EQ(button.PictureSize(), X::psFit) << "fixed on a custom button";
    // Removing the picture takes away what the custom shape needs, and the button becomes
    // rectangular without being told to.
    button.setPicture(QImage());
    EXPECT_EQ(button.ButtonShape(), X::shpRectangular);
    button.setButtonShape(9);
    EXPECT_EQ(button.ButtonShape(), X::shpRectangular);
}

TEST(XPButtonProperties, HoverColoursFollowTheirBaseUntilSetApart)
{
    X button;
    button.setBackColor(X::rgb(1, 2, 3));
    EXPECT_EQ(button.HoverBackColor(), X::rgb(1, 2, 3));
    // A hover colour that differs from its base sets its lock, and from then on changes to the
    // back colour leave it alone.
    button.setHoverBackColor(X::rgb(9, 9, 9));
    EXPECT_EQ(button.HoverColorLocks(), X::hlBackColor);
    button.setBackColor(X::rgb(4, 5, 6));
    EXPECT_EQ(button.HoverBackColor(), X::rgb(9, 9, 9));
    button.setHoverForeColor(X::rgb(7, 7, 7));
    EXPECT_EQ(button.HoverColorLocks(), X::hlBoth);
    // Clearing the locks brings the hover colours back to their bases at once: the hover back
    // colour goes from (9, 9, 9) to the current back colour (4, 5, 6).
    button.setHoverColorLocks(X::hlNone);
    EXPECT_EQ(button.HoverBackColor(), X::rgb(4, 5, 6));
    EXPECT_EQ(button.HoverForeColor(), button.ForeColor());

    button.setGradientColor(X::rgb(50, 50, 50));
    button.setGradientMode(X::grdTopToBottom);
    // While a gradient is on, the hover back colour follows the gradient's colour and not the back
    // colour.
    EXPECT_EQ(button.HoverBackColor(), X::rgb(50, 50, 50));
    button.setHoverBackColor(button.BackColor());
    EXPECT_EQ(button.HoverColorLocks(), X::hlNone) << "equal to its base: still follows";
    // The hover colour still follows the gradient and becomes (50, 50, 50), but the lock is judged
    // against the back colour, now (10, 10, 10). As the two differ, the lock is on afterwards
    // although no hover colour was set in this step.
    button.setBackColor(X::rgb(10, 10, 10));
    EXPECT_EQ(button.HoverBackColor(), X::rgb(50, 50, 50));
    EXPECT_EQ(button.HoverColorLocks(), X::hlBackColor) << "the gradient colour differs from the new back colour";
}

TEST(XPButtonProperties, HeldRedrawsDrawOnceAtTheEnd)
{
    X button;
    button.resize(80, 30);
    const int before = button.redrawCount();
    button.DelayDrawing(true);
    button.setCaption(QStringLiteral("&Save"));
    button.setBackColor(X::rgb(200, 10, 10));
    button.setFont(QFont(button.font().family(), 14));
    // Three changes that affect the look leave the count alone while drawing is held; letting go
    // draws once for all of them, and the access key set meanwhile is in force.
    EXPECT_EQ(button.redrawCount(), before);
    button.DelayDrawing(false);
    EXPECT_EQ(button.redrawCount(), before + 1);
    EXPECT_EQ(button.shortcut(), QKeySequence(QStringLiteral("Alt+S")));
}

// The pointer follows its number, a mouse icon becomes the custom pointer, and both are kept
// in the design.
TEST(XPButtonProperties, ThePointerFollowsItsNumberOrTheMouseIcon)
{
    struct Case {
        int pointer;
        Qt::CursorShape shape;
    };
    QWidget host;
    X button(&host);
    // Pointer 0 comes last so that it has to undo the shapes set before it. The button then has no
    // cursor of its own and shows its parent's, which is why it is given a host.
    for (const Case& c : {Case{3, Qt::IBeamCursor}, Case{11, Qt::WaitCursor}, Case{0, Qt::ArrowCursor}}) {
        button.setMousePointer(c.pointer);
        EXPECT_EQ(button.MousePointer(), c.pointer);
        EXPECT_EQ(button.cursor().shape(), c.shape) << c.pointer;
    }
    EXPECT_FALSE(button.testAttribute(Qt::WA_SetCursor)) << "0 is the default pointer";
    QImage icon(16, 16, QImage::Format_ARGB32);
    icon.fill(Qt::red);
    // Setting the icon is enough to move the pointer number to 99; nobody sets the number here.
    button.setMouseIcon(icon);
    EXPECT_EQ(button.MousePointer(), 99);
    EXPECT_EQ(button.cursor().shape(), Qt::BitmapCursor);

    const QVariantMap bag = button.saveProperties();
    EXPECT_EQ(bag.value(QStringLiteral("mPointer")).toInt(), 99);
    X loaded;
    loaded.loadProperties(bag);
    EXPECT_EQ(loaded.MousePointer(), 99);
    EXPECT_EQ(loaded.MouseIcon().size(), QSize(16, 16));
    EXPECT_EQ(loaded.cursor().shape(), Qt::BitmapCursor);
}

// Resetting the colours is a design-time command: at run time nothing changes; while designing
// the system's colours come back and both hover colours follow again. It always reads False.
TEST(XPButtonProperties, ResetDefaultColorsActsOnlyWhileDesigning)
{
    // Each pass starts from a new button with every colour changed, so the two passes differ only
    // in the user mode.
    for (const bool designing : {false, true}) {
        X button;
        button.setUserMode(!designing);
        button.setBackColor(X::rgb(1, 2, 3));
        button.setForeColor(X::rgb(4, 5, 6));
        button.setGradientColor(X::rgb(7, 8, 9));
        button.setGradientMode(X::grdLeftToRight);
        button.setHoverBackColor(X::rgb(9, 9, 9));
        button.setResetDefaultColors(true);
        EXPECT_FALSE(button.ResetDefaultColors());
        EXPECT_EQ(button.BackColor(), designing ? X::kButtonFace : X::rgb(1, 2, 3)) << designing;
        EXPECT_EQ(button.ForeColor(), designing ? X::kButtonText : X::rgb(4, 5, 6)) << designing;
        EXPECT_EQ(button.GradientColor(), designing ? X::kButtonFace : X::rgb(7, 8, 9)) << designing;
        EXPECT_EQ(button.GradientMode(), designing ? X::grdNone : X::grdLeftToRight) << designing;
        EXPECT_EQ(button.HoverColorLocks(), designing ? X::hlNone : X::hlBackColor) << designing;
        EXPECT_EQ(button.HoverBackColor(), designing ? X::kButtonFace : X::rgb(9, 9, 9)) << designing;
    }
}

TEST(XPButtonProperties, DesignKeepsOnlyWhatDiffersFromTheDefaults)
{
    X button;
    QVariantMap bag = button.saveProperties();
    // QVariantMap sorts its keys by character code, so capitals come before small letters in the
    // expected list.
    EXPECT_EQ(QStringList(bag.keys()), (QStringList{"Font", "ImgSize", "cBack", "cGradient"})) << "a new control's gradient colour is black";

    button.setCaption(QStringLiteral("&Left"));
    button.setCaptionAlign(X::capLeft);
    button.setHoverBackColor(X::rgb(1, 1, 1));
    bag = button.saveProperties();
    EXPECT_TRUE(bag.contains(QStringLiteral("cBhover")));
    X loaded;
    loaded.loadProperties(bag);
    EXPECT_EQ(loaded.CaptionAlign(), X::capLeft);
    EXPECT_EQ(loaded.Caption(), "&Left");
    EXPECT_EQ(loaded.HoverBackColor(), X::rgb(1, 1, 1));
    EXPECT_EQ(loaded.shortcut(), QKeySequence(QStringLiteral("Alt+L")));

    // Holds a single key, so everything else must come from the defaults used in loading. The
    // gradient default there is button face, not the black of a new control, which is why a new
    // control has to save cGradient even when nobody has touched it.
    X fromOld;
    fromOld.loadProperties({{QStringLiteral("CBACK"), X::rgb(3, 3, 3)}});
    EXPECT_EQ(fromOld.GradientColor(), X::kButtonFace) << "a design without the key reads button face";
    EXPECT_EQ(fromOld.BackColor(), X::rgb(3, 3, 3)) << "keys match without regard to case";
    // No hover colour was stored, so it follows the back colour that was just loaded.
    EXPECT_EQ(fromOld.HoverBackColor(), X::rgb(3, 3, 3));
    EXPECT_EQ(fromOld.CaptionAlign(), X::capCenter);
}

} // namespace
