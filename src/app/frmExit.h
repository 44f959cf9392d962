#pragma once
#include <QDialog>

// "No form available!": the result window of a list row that has no result window of its
// own. It takes the properties of a result window and ignores them.
class frmExit : public QDialog {
    Q_OBJECT
public:
    explicit frmExit(QWidget* parent = nullptr);

    void setShowRecord(bool) {}
    void setPatHospNum(const QString&) {}
    void setPatIdNum(const QString&) {}
    void setPatRequestNum(const QString&) {}
};
