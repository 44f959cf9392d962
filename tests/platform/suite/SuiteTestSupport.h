#pragma once
#include "platform/suite/frmSuitePickList.h"
#include "support/ModalDriver.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

namespace cardio::test {

// Picks the first line the filter leaves in the next pick list, by Enter in the filter box.
inline void pickWithFilter(const QString& filter)
{
    onNext<frmSuitePickList>([filter](frmSuitePickList* list) {
        list->txtFilter->setText(filter);
        QTest::keyClick(list->txtFilter, Qt::Key_Return);
    });
}

// Closes the next pick list with Esc.
inline void cancelNextList()
{
    onNext<frmSuitePickList>([](frmSuitePickList* list) { QTest::keyClick(list->txtFilter, Qt::Key_Escape); });
}

// Counts (and closes) every modal window that opens while it lives.
class ModalWatch {
public:
    ModalWatch()
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                ++m_opened;
                modal->close();
            }
        });
        m_timer.start();
    }
    int opened() const { return m_opened; }

private:
    QTimer m_timer;
    int m_opened = 0;
};

// Counts every pick list that opens while it lives and closes each one without a choice;
// other modal windows are left alone.
class PickListWatch {
public:
    PickListWatch()
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (auto* list = qobject_cast<frmSuitePickList*>(QApplication::activeModalWidget()); list && list->isVisible()) {
                ++m_opened;
                list->reject();
            }
        });
        m_timer.start();
    }
    int opened() const { return m_opened; }

private:
    QTimer m_timer;
    int m_opened = 0;
};

} // namespace cardio::test
