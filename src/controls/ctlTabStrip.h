#pragma once
#include <QIcon>
#include <QTabWidget>
#include <functional>

// A tabbed control of pages. Tabs are enabled one by one (setTabEnabled); Click reports
// the tab shown before every change, whether the user or code made it; a guard may refuse
// a change the user makes, and the strip then goes back without asking again.
class ctlTabStrip : public QTabWidget {
    Q_OBJECT
public:
    // Asked before a change the user makes; false keeps the tab shown.
    using ChangeGuard = std::function<bool(int from, int to)>;

    explicit ctlTabStrip(QWidget* parent = nullptr);

    // The index of the tab shown; setting it changes the tab without asking the guard.
    int Tab() const { return currentIndex(); }
    void setTab(int index);
    void setChangeGuard(ChangeGuard guard) { m_guard = std::move(guard); }
    // The picture of the tab shown and the picture of every other tab, kept on each change.
    void setTabPictures(const QIcon& shown, const QIcon& other);

signals:
    void Click(int previousTab);

private:
    void changed(int index);
    void refreshPictures();

    ChangeGuard m_guard;
    QIcon m_shown, m_other;
    int m_previous = -1;
    bool m_byCode = false, m_goingBack = false;
};
