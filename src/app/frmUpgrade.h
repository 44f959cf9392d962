#pragma once
#include "platform/hospitaldb/TableRebuild.h"

#include <QDialog>

class QLabel;
class QProgressBar;

// What a start shows while it upgrades the database, or waits for another start's upgrade: the
// step under way and how far it is. It appears with the upgrade's first word, so that a start
// that upgrades nothing shows nothing. The upgrade runs on a thread of its own
// (hospitaldb::upgradeOnItsOwnThread), told to the window on the window's thread.
class frmUpgrade : public QDialog {
public:
    frmUpgrade();
    cardio::hospitaldb::UpgradeProgress progress();
    // The upgrade cannot be left halfway: the window stays until it ends.
    void reject() override;

    QLabel* lblStep;
    QProgressBar* prgDone;

private:
    void tell(const QString& step, int percent);
};
