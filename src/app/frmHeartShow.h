#pragma once
#include <QDialog>

// The splash window: borderless, centred, it closes itself after half a second.
class frmHeartShow : public QDialog {
    Q_OBJECT
public:
    explicit frmHeartShow(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
