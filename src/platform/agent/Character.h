#pragma once
#include <QString>
#include <QWidget>
#include <deque>

class QTimer;

namespace cardio::agent {

// An announcing character: a small always-on-top window that the program draws itself.
// Its requests (show, hide, move, play, speak, idle) queue behind each other; a request
// that takes time (an animation, a spoken text) holds the queue until it is done.
class Character : public QWidget {
    Q_OBJECT
public:
    enum class Look { Wizard, Ape };

    struct Request {
        enum Kind { Show, Hide, MoveTo, Play, Speak, IdleOn } kind;
        QString text;   // the animation's name or the spoken text
        QPoint position;
        bool operator==(const Request& other) const = default;
    };

    // The characters the program knows by name: "merlin" and "Bonzi". Null for any other.
    static Character* load(const QString& name);

    QString name() const { return m_name; }

    void Show() { queue({Request::Show, {}, {}}); }
    void Hide() { queue({Request::Hide, {}, {}}); }
    void MoveTo(int x, int y) { queue({Request::MoveTo, {}, QPoint(x, y)}); }
    void Play(const QString& animation) { queue({Request::Play, animation, {}}); }
    void Speak(const QString& text) { queue({Request::Speak, text, {}}); }
    void setIdleOn() { queue({Request::IdleOn, {}, {}}); }
    // Ends the request running now; the queue goes on.
    void Stop();
    // Ends the request running now and drops every queued one.
    void StopAll();

    // The request running now (null kind when idle) and those waiting behind it.
    const std::deque<Request>& pending() const { return m_queue; }
    bool busy() const { return !m_queue.empty(); }
    bool shown() const { return m_shown; }
    QString animation() const { return m_animation; }
    QString bubble() const { return m_bubble; }
    bool idleAnimations() const { return m_idle; }

    // How long a request that takes time runs, in milliseconds.
    static int duration(const Request& request);

signals:
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    Character(const QString& name, Look look);
    void queue(const Request& request);
    void startNext();
    void finishCurrent();

    QString m_name;
    Look m_look;
    std::deque<Request> m_queue;   // front: the running request
    bool m_running = false;
    bool m_shown = false;
    bool m_idle = false;
    QString m_animation;
    QString m_bubble;
    int m_frame = 0;
    QTimer* m_step;     // ends the running request
    QTimer* m_motion;   // frames of the running animation
};

} // namespace cardio::agent
