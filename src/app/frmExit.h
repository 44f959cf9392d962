#pragma once
#include <QDialog>

// "No form available!": the result window of a list row that has no result window of its
// own. It declares none of a result window's opening properties.
class frmExit : public QDialog {
    Q_OBJECT
public:
    explicit frmExit(QWidget* parent = nullptr);
};
