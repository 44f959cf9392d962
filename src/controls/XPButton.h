#pragma once
#include <QAbstractButton>
#include <QImage>
#include <QVariantMap>
#include <array>
#include <optional>
#include <vector>

// An owner-drawn push button: a caption and an optional picture on a flat, shaded or gradient
// face in one of eight outlines, with hover, pressed, default and disabled looks.
//
// Colours are the stored colour values of the system's designs: 0x00BBGGRR, or with the high
// bit set a system colour whose index is the low byte (0x8000000F button face, 0x80000012
// button text).
class XPButton : public QAbstractButton {
    Q_OBJECT
public:
    enum ShapeStyle { shpRectangular, shpSlantedLeft, shpSlantedRight, shpSlantedBoth, shpRound, shpRoundPicture, shpRoundFlat, shpCustom };
    enum CaptionAlignment { capLeft, capRight, capCenter };
    enum CaptionEffect { cseFlat, cseEngraved, cseEmbossed };
    enum PictureAlignment { picLeftEdge, picLeftOfCaption, picRightEdge, picRightOfCaption, picTopCenter, picBottomCenter };
    enum PictureSizeStep { psSize16, psSize24, psSize32, psFill, psFit };
    enum GradientDirection { grdNone, grdLeftToRight, grdRightToLeft, grdTopToBottom, grdBottomToTop };
    enum HoverLockState { hlNone, hlBackColor, hlForeColor, hlBoth };
    enum StateBits { stDefault = 1, stDown = 2, stOver = 4 };

    static constexpr quint32 kButtonFace = 0x8000000F;
    static constexpr quint32 kButtonText = 0x80000012;

    explicit XPButton(QWidget* parent = nullptr);

    QString Caption() const { return m_caption; }
    void setCaption(const QString& caption);
    int CaptionAlign() const { return m_captionAlign; }
    void setCaptionAlign(int align);
    int CaptionStyle() const { return m_captionStyle; }
    void setCaptionStyle(int style);
    int ButtonShape() const { return m_shape; }
    void setButtonShape(int shape);
    // A picture: a bitmap (keyed on its top-left pixel) or an icon (its own transparency).
    void setPicture(const QImage& picture, bool isIcon = false);
    const QImage& Picture() const { return m_picture; }
    int PictureAlign() const { return m_pictureAlign; }
    void setPictureAlign(int align);
    int PictureSize() const;
    void setPictureSize(int step);
    bool ShowFocusRect() const { return m_showFocusRect; }
    void setShowFocusRect(bool show);
    quint32 ForeColor() const { return m_foreColor; }
    void setForeColor(quint32 colour);
    quint32 BackColor() const { return m_backColor; }
    void setBackColor(quint32 colour);
    quint32 GradientColor() const { return m_gradientColor; }
    void setGradientColor(quint32 colour);
    quint32 GotFocusBorderColor() const { return m_gotFocusBorderColor; }
    void setGotFocusBorderColor(quint32 colour);
    quint32 HoverBorderColor() const { return m_hoverBorderColor; }
    void setHoverBorderColor(quint32 colour);
    int GradientMode() const { return m_gradientMode; }
    void setGradientMode(int mode);
    int HoverColorLocks() const { return m_hoverLocks; }
    void setHoverColorLocks(int locks);
    quint32 HoverForeColor() const { return m_hoverForeColor; }
    void setHoverForeColor(quint32 colour);
    quint32 HoverBackColor() const { return m_hoverBackColor; }
    void setHoverBackColor(quint32 colour);
    // The pointer over the button by the system's pointer numbers (0 the default, 1 arrow,
    // 2 cross, 3 I-beam, 11 hourglass, ... 99 the MouseIcon).
    int MousePointer() const { return m_mousePointer; }
    void setMousePointer(int pointer);
    const QImage& MouseIcon() const { return m_mouseIcon; }
    // A picture given here becomes the pointer (MousePointer 99).
    void setMouseIcon(const QImage& icon);
    // A design-time command: True puts back the system's button colours and lets both hover
    // colours follow again; at run time it does nothing. Reads False.
    bool ResetDefaultColors() const { return false; }
    void setResetDefaultColors(bool reset);
    // The container's ambient UserMode: false while its form is being designed.
    void setUserMode(bool userMode) { m_userMode = userMode; }
    // The container says whether the button is to look like its default button.
    void setDisplayAsDefault(bool asDefault);
    int state() const { return m_state; }
    // Redraws are held back while true; false draws once.
    void DelayDrawing(bool delay);
    void Refresh();
    int redrawCount() const { return m_redraws; }
    QRect captionRect() const { return m_rcCaption; }
    QRect pictureRect() const { return m_rcPicture; }
    int faceLeft() const { return m_faceLeft; }
    int faceRight() const { return m_faceRight; }

    // The design: keys whose value equals its default are left out.
    QVariantMap saveProperties() const;
    void loadProperties(const QVariantMap& bag);

    // ---- the arithmetic the painting rests on
    static quint32 TranslateColor(quint32 colour);
    static quint32 ShiftColor(quint32 colour, int offset, bool scaleBlue);
    static std::vector<quint32> BuildColorRamp(int entries, quint32 from, quint32 to);
    static quint32 rgb(int red, int green, int blue) { return quint32(red) | quint32(green) << 8 | quint32(blue) << 16; }
    static QColor toColor(quint32 colour);
    // The access key after a caption (the character after its last single "&"); the previous
    // key when the caption has none, empty when the "&" ends the caption.
    static QString accessKeyOf(const QString& caption, const QString& previous);
    // Outline of a straight or slanted shape: its polygon, the slant extents and the width the
    // control needs (a slanted or custom button is at least its height + 6 wide).
    struct Outline {
        std::vector<QPoint> points;
        int faceLeft = 0;
        int faceRight = 0;
        int width = 0;
    };
    static Outline slantedOutline(int shape, int width, int height);
    // The 16 points of the border of shapes 0 to 3.
    static std::array<QPoint, 16> borderPoints(int shape, int width, int height, int faceLeft, int faceRight);
    // Colours 1 to 12 of the border (index 0 unused; -1 = side not drawn) for a state index.
    static std::array<qint64, 13> borderColours(int stateIndex, bool enabled, quint32 face, quint32 gotFocus, quint32 hoverBorder);
    static QSize FitPicture(int largestWidth, int largestHeight, int pictureWidth, int pictureHeight);
    // Bands of a gradient over an extent: their count and width.
    static std::pair<int, int> gradientBands(int extent, int screenExtent);

signals:
    void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPointF at);
    void MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPointF at);
    void MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, QPointF at);
    // Arrow keys go to the container and raise no key event; Shift raises no KeyUp.
    void KeyDown(int keyCode, Qt::KeyboardModifiers shift);
    void KeyPress(int keyAscii);
    void KeyUp(int keyCode, Qt::KeyboardModifiers shift);
    // A click of the left button, the space bar or the access key; never of another button.
    void Click();
    void DoubleClick(int button);
    void MouseEnter();
    void MouseLeave();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    // The focused button looks like the default button: the container's DisplayAsDefault.
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void UpdateCache();
    void BuildRegions();
    void CalcLayout();
    void RedrawButton();
    void PaintFace(QImage& buffer);
    int paintBackground(QImage& buffer, quint32 face, quint32 gradientEnd, int& stateIndex);
    int SelectFaceClip(QImage& buffer, QRegion& clip);
    void PaintGradient(QImage& buffer, quint32 from, quint32 to, const QRegion& clip) const;
    void DrawCaptionAndPicture(QImage& buffer, quint32 face, quint32 disabledText);
    void DrawPicture(QImage& buffer, QRect target);
    void DrawBorder(QImage& buffer, int stateIndex);
    void resizeHandling();
    // The mouse came over the button, or left it.
    void hoverStarted();
    void hoverEnded();
    bool pressedLook() const { return (m_state & (stDown | stOver)) == (stDown | stOver); }
    bool hoverLocked(HoverLockState which) const;
    bool hasPicture() const { return !m_picture.isNull(); }

    QString m_caption;
    QString m_accessKey;
    int m_captionAlign = capCenter;
    int m_captionStyle = cseFlat;
    int m_state = 0;
    int m_shape = shpRectangular;
    int m_faceLeft = 0;
    int m_faceRight = 0;
    QRect m_rcCaption;
    QRect m_rcPicture;
    bool m_showFocusRect = true;
    quint32 m_foreColor = kButtonText;
    quint32 m_hoverBackColor = kButtonFace;
    quint32 m_hoverForeColor = kButtonText;
    int m_hoverLocks = hlNone;
    int m_gradientMode = grdNone;
    quint32 m_gradientColor = 0;
    quint32 m_gotFocusBorderColor = 0xEF826B;
    quint32 m_hoverBorderColor = 0x96E7;
    QImage m_picture;
    bool m_pictureIsIcon = false;
    QImage m_preparedPicture;
    int m_pictureAlign = picLeftEdge;
    int m_pictureSize = 0;
    bool m_delayDrawing = false;
    quint32 m_backColor = kButtonFace;
    quint32 m_faceColor = 0;
    quint32 m_downFaceColor = 0;
    quint32 m_hoverFaceColor = 0;
    bool m_hoverTracking = false;
    int m_lastButton = 0;
    QRegion m_outerRegion;    // elliptic shapes: 1 pixel inside the outline
    QRegion m_innerRegion;    // 2 pixels inside
    QImage m_buffer;          // the back buffer every face is drawn in
    QImage m_screen;          // the last redraw as shown
    int m_redraws = 0;
    int m_mousePointer = 0;
    QImage m_mouseIcon;
    bool m_userMode = true;
};
