/*
 * Routes the tab widget's currentChanged signal through changed(), where a guard can undo a user's
 * change before the pictures are repainted and Click is emitted.
 */
#include "controls/ctlTabStrip.h"

#include <QTabBar>

ctlTabStrip::ctlTabStrip(QWidget* parent) : QTabWidget(parent)
{
    connect(this, &QTabWidget::currentChanged, this, &ctlTabStrip::changed);
}

void ctlTabStrip::setTab(int index)
{
    m_byCode = true;
    setCurrentIndex(index);
    m_byCode = false;
}

void ctlTabStrip::setTabPictures(const QIcon& shown, const QIcon& other)
{
    m_shown = shown;
    m_other = other;
    refreshPictures();
}

// The first page added becomes current on its own: that is no change of tab.
void ctlTabStrip::changed(int index)
{
    const int previous = m_previous;
    // Stored before the guard is asked: if it refuses 2 to 5, the nested call made by
    // setCurrentIndex(2) puts 2 back here and emits no Click.
    m_previous = index;
    if (m_goingBack || previous < 0 || index < 0)
        return refreshPictures();
    if (!m_byCode && m_guard && !m_guard(previous, index)) {
        m_goingBack = true;
        setCurrentIndex(previous);
        m_goingBack = false;
        return;
    }
    refreshPictures();
    emit Click(previous);
}

void ctlTabStrip::refreshPictures()
{
    if (m_shown.isNull() && m_other.isNull())
        return;
    for (int i = 0; i < count(); ++i)
        setTabIcon(i, i == currentIndex() ? m_shown : m_other);
}
