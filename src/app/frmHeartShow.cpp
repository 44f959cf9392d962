/*
 * Shows a frameless splash for half a second: the constructor sizes and centres the window and
 * starts a timer, paintEvent draws the picture, and the timer accepts the dialog without any
 * action by the user.
 */
#include "app/frmHeartShow.h"
#include "platform/ui/FormBehaviour.h"

#include <QPainter>
#include <QPainterPath>
#include <QTimer>

using cardio::ui::twips;

frmHeartShow::frmHeartShow(QWidget* parent) : QDialog(parent, Qt::FramelessWindowHint | Qt::Dialog)
{
    setObjectName(QStringLiteral("frmHeartShow"));
    setFixedSize(twips(6810), twips(3075));
    cardio::ui::centreOnScreen(this);
    QTimer::singleShot(500, this, &QDialog::accept);
}

void frmHeartShow::paintEvent(QPaintEvent*)
{
    // The splash picture: a heart and the department's name, drawn by the program.
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), QColor(0xF4, 0xF6, 0xFA));
    // The box of the heart follows the window's size. At a height of 200 it starts 44 down and is
    // 112 wide and 104 high.
    const QRectF heart(width() * 0.08, height() * 0.22, height() * 0.56, height() * 0.52);
    QPainterPath path;
    const QPointF bottom(heart.center().x(), heart.bottom());
    path.moveTo(bottom);
    // Two curves, left then right, meet at the notch a quarter down the box; control points
    // outside the box make the lobes bulge.
    path.cubicTo(heart.left() - heart.width() * 0.1, heart.top() + heart.height() * 0.55,
                 heart.left() + heart.width() * 0.1, heart.top() - heart.height() * 0.2, heart.center().x(), heart.top() + heart.height() * 0.25);
    path.cubicTo(heart.right() - heart.width() * 0.1, heart.top() - heart.height() * 0.2,
                 heart.right() + heart.width() * 0.1, heart.top() + heart.height() * 0.55, bottom.x(), bottom.y());
    p.fillPath(path, QColor(0xC0, 0x1F, 0x2F));
    QFont font = p.font();
    font.setPointSize(20);
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(0x20, 0x30, 0x50));
    p.drawText(QRectF(heart.right() + 20, 0, width() - heart.right() - 30, height()), Qt::AlignVCenter | Qt::AlignLeft,
               QStringLiteral("Heart Station\nNon-Invasive Cardiology"));
}
