/*
 * Works through a queue of requests for a small self-drawn figure window. The loop in startNext()
 * carries out instant requests at once and returns at the first one that takes time, which stays
 * at the front of m_queue while m_step counts down. finishCurrent() then removes it and calls
 * startNext() again, so the queue moves on from one timeout to the next. Meanwhile m_motion
 * advances m_frame, and paintEvent() draws whatever m_running, m_animation, m_bubble and m_frame
 * say at that moment.
 */
#include "platform/agent/Character.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <cmath>

namespace cardio::agent {

namespace {
constexpr int kWidth = 260;
constexpr int kBubbleHeight = 96;
constexpr int kFigureHeight = 130;
} // namespace

// The names match with their case: "Merlin" gives null. The window has no parent, so the caller
// owns what it gets.
Character* Character::load(const QString& name)
{
    if (name == QLatin1String("merlin"))
        return new Character(name, Look::Wizard);
    if (name == QLatin1String("Bonzi"))
        return new Character(name, Look::Ape);
    return nullptr;
}

Character::Character(const QString& name, Look look)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus),
      m_name(name), m_look(look), m_step(new QTimer(this)), m_motion(new QTimer(this))
{
    setObjectName(name);
    setAttribute(Qt::WA_TranslucentBackground);
    // The window appears without taking the keyboard focus from the one the user is typing in.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedSize(kWidth, kBubbleHeight + kFigureHeight);
    m_step->setSingleShot(true);
    connect(m_step, &QTimer::timeout, this, &Character::finishCurrent);
    m_motion->setInterval(80);
    connect(m_motion, &QTimer::timeout, this, [this] {
        ++m_frame;
        update();
    });
}

// In milliseconds: a text of 28 characters comes to 1960 and is raised to 2000, one of 30 gets
// 2100. The instant kinds give 0.
int Character::duration(const Request& request)
{
    switch (request.kind) {
    case Request::Play:
        return 1200;
    case Request::Speak:
        // About the time it takes to read the text, at least two seconds.
        return std::max(2000, int(request.text.size()) * 70);
    default:
        return 0;
    }
}

void Character::queue(const Request& request)
{
    m_queue.push_back(request);
    // While a request runs, its end will reach the new one; starting here would begin the front
    // request a second time.
    if (!m_running)
        startNext();
}

void Character::startNext()
{
    while (!m_queue.empty()) {
        const Request request = m_queue.front();
        switch (request.kind) {
        case Request::Show:
            m_shown = true;
            show();
            raise();
            break;
        case Request::Hide:
            m_shown = false;
            hide();
            break;
        case Request::MoveTo:
            // The position is where the figure stands; the bubble is drawn above it.
            move(request.position.x(), request.position.y() - kBubbleHeight);
            break;
        case Request::IdleOn:
            m_idle = true;
            break;
        case Request::Play:
            // The return below leaves the request at the front, where finishCurrent() expects to
            // find and remove it.
            m_running = true;
            m_animation = request.text;
            m_frame = 0;
            m_motion->start();
            m_step->start(duration(request));
            update();
            return;
        case Request::Speak:
            m_running = true;
            m_bubble = request.text;
            m_frame = 0;
            m_motion->start();
            m_step->start(duration(request));
            update();
            return;
        }
        // Only instant requests get this far.
        m_queue.pop_front();
    }
    m_motion->stop();
    update();
}

void Character::finishCurrent()
{
    // Stop() comes here before the time is up, and a timeout left over would call this again.
    m_step->stop();
    if (m_running && !m_queue.empty())
        m_queue.pop_front();
    m_running = false;
    m_animation.clear();
    m_bubble.clear();
    startNext();
}

void Character::Stop()
{
    // With nothing running the queue is already empty, since startNext() drains it up to the next
    // timed request.
    if (m_running)
        finishCurrent();
}

// Visibility, position and the idle setting stay as they are.
void Character::StopAll()
{
    m_step->stop();
    m_motion->stop();
    m_queue.clear();
    m_running = false;
    m_animation.clear();
    m_bubble.clear();
    update();
}

void Character::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
    emit doubleClicked();
}

void Character::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (!m_bubble.isEmpty()) {
        const QRectF box(4, 4, kWidth - 8, kBubbleHeight - 22);
        QPainterPath bubble;
        bubble.addRoundedRect(box, 10, 10);
        // The tail starts one pixel inside the box (y 77, the box ending at 78), so the two shapes
        // overlap and simplified() can merge them into one outline.
        QPolygonF tail;
        tail << QPointF(kWidth / 2.0 - 12, box.bottom() - 1) << QPointF(kWidth / 2.0, kBubbleHeight - 4)
             << QPointF(kWidth / 2.0 + 8, box.bottom() - 1);
        bubble.addPolygon(tail);
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(QColor(0xFF, 0xFF, 0xE1));
        p.drawPath(bubble.simplified());
        p.drawText(box.adjusted(8, 6, -8, -6), Qt::AlignCenter | Qt::TextWordWrap, m_bubble);
    }
    // A gentle bob while an animation or a speech runs.
    const double bob = m_running ? 4.0 * std::sin(m_frame * 0.6) : 0.0;
    // At rest the centre is at y 167.5 (96 + 71.5), and the bob moves it by up to 4 pixels either
    // way.
    const QPointF centre(kWidth / 2.0, kBubbleHeight + kFigureHeight * 0.55 + bob);
    p.setPen(QPen(QColor(0x30, 0x30, 0x30), 1.5));
    if (m_look == Look::Wizard) {
        p.setBrush(QColor(0x3A, 0x4F, 0xA8));   // robe
        p.drawEllipse(QRectF(centre.x() - 34, centre.y() + 4, 68, 50));
        p.setBrush(QColor(0xF1, 0xD3, 0xB5));   // face
        p.drawEllipse(centre, 20, 20);
        p.setBrush(Qt::white);                  // beard
        QPolygonF beard;
        beard << QPointF(centre.x() - 18, centre.y() + 6) << QPointF(centre.x() + 18, centre.y() + 6)
              << QPointF(centre.x(), centre.y() + 42);
        p.drawPolygon(beard);
        p.setBrush(QColor(0x2A, 0x3A, 0x90));   // hat, tipped while waving
        // m_animation is empty during a speech, so the hat then stays straight.
        const double tip = m_animation.isEmpty() ? 0 : 10 * std::sin(m_frame * 0.8);
        QPolygonF hat;
        hat << QPointF(centre.x() - 30, centre.y() - 12) << QPointF(centre.x() + 30, centre.y() - 12)
            << QPointF(centre.x() + tip, centre.y() - 70);
        p.drawPolygon(hat);
        p.setPen(QPen(QColor(0xFF, 0xD7, 0x00), 2));
        p.drawPoint(QPointF(centre.x() - 6, centre.y() - 34));
        p.drawPoint(QPointF(centre.x() + 8, centre.y() - 46));
    } else {
        p.setBrush(QColor(0x7B, 0x3F, 0xA0));   // body and head
        p.drawEllipse(QRectF(centre.x() - 36, centre.y() + 6, 72, 48));
        p.drawEllipse(QPointF(centre.x() - 30, centre.y() - 14), 10, 12);   // ears
        p.drawEllipse(QPointF(centre.x() + 30, centre.y() - 14), 10, 12);
        // Drawn after the ears, the head covers their inner halves.
        p.drawEllipse(QPointF(centre.x(), centre.y() - 12), 30, 30);
        p.setBrush(QColor(0xE8, 0xC8, 0xA8));   // face
        p.drawEllipse(QPointF(centre.x(), centre.y() - 6), 20, 18);
        p.setBrush(Qt::black);
        p.drawEllipse(QPointF(centre.x() - 7, centre.y() - 12), 3, 3);
        p.drawEllipse(QPointF(centre.x() + 7, centre.y() - 12), 3, 3);
        p.setBrush(Qt::NoBrush);
        // Qt counts angles in sixteenths of a degree, counter-clockwise from three o'clock: 200 to
        // 340 degrees is the lower curve, a smile.
        p.drawArc(QRectF(centre.x() - 8, centre.y() - 6, 16, 10), 200 * 16, 140 * 16);
        if (!m_animation.isEmpty()) {   // a waving arm
            // Since y grows downwards, -1.0 radian points up and to the right; the arm swings
            // between -1.6 and -0.4.
            const double angle = 0.6 * std::sin(m_frame * 0.9);
            const QPointF shoulder(centre.x() + 30, centre.y() + 14);
            p.setPen(QPen(QColor(0x7B, 0x3F, 0xA0), 8, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(shoulder, shoulder + QPointF(26 * std::cos(-1.0 + angle), 26 * std::sin(-1.0 + angle)));
        }
    }
}

} // namespace cardio::agent
