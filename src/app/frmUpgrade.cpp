/*
 * Displays an upgrade's reports: the callback from progress() passes each one to tell(), which
 * updates the label and bar and shows the window if it is hidden.
 */
#include "app/frmUpgrade.h"

#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

frmUpgrade::frmUpgrade()
{
    setObjectName(QStringLiteral("frmUpgrade"));
    setWindowTitle(QStringLiteral("Database Upgrade"));
    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel(QStringLiteral("The database is being upgraded for this version of the program. On a large database "
                                              "this takes a while: please wait, and do not start the program again meanwhile."),
                               this);
    heading->setWordWrap(true);
    lblStep = new QLabel(this);
    lblStep->setWordWrap(true);
    prgDone = new QProgressBar(this);
    layout->addWidget(heading);
    layout->addWidget(lblStep);
    layout->addWidget(prgDone);
    resize(460, 150);
}

cardio::hospitaldb::UpgradeProgress frmUpgrade::progress()
{
    // The callback keeps a bare pointer to this window, so the window must outlive each call of
    // it.
    return [this](const QString& step, int percent) { tell(step, percent); };
}

void frmUpgrade::reject() {}

void frmUpgrade::tell(const QString& step, int percent)
{
    lblStep->setText(step);
    // A negative percent means the extent is unknown: the empty range 0 to 0 turns the bar into a
    // busy indicator. A later report of 40 restores 0 to 100 first, then stands at 40.
    if (percent < 0) {
        prgDone->setRange(0, 0);
    } else {
        prgDone->setRange(0, 100);
        prgDone->setValue(percent);
    }
    if (!isVisible())
        show();
}
