#pragma once
#include <QDialog>

class QPushButton;
class MdiMainMenu;

// The lock: stays until a user logs in again through "&Unlock"; a failed log-in ends the
// program.
class frmStandBy : public QDialog {
    Q_OBJECT
public:
    explicit frmStandBy(MdiMainMenu* main);

    QPushButton* cmdUnlock;

    void reject() override {}

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void unlock();

    MdiMainMenu* m_main;
    bool m_unlocked = false;
};
