#pragma once
#include "platform/hospitaldb/TableRebuild.h"

#include <QDialog>

class QLabel;
class QProgressBar;

// What a start shows while it upgrades the database, or waits for another start's upgrade: the
// step under way and how far it is. It appears with the upgrade's first word, so that a start
// that upgrades nothing shows nothing.
class frmUpgrade : public QDialog {
public:
    frmUpgrade();
    cardio::hospitaldb::UpgradeProgress progress();

    QLabel* lblStep;
    QProgressBar* prgDone;

private:
    void tell(const QString& step, int percent);
};
