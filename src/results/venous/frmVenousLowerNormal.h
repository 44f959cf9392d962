#pragma once
#include <QDialog>

class ctlFlexGrid;
class QPushButton;

// The captions of the lower-limb venous grid: the twelve segment names (column 1) and the six
// flow characteristics (column 2), typed through the grid's entry box and saved in the one
// row of the label table.
class frmVenousLowerNormal : public QDialog {
    Q_OBJECT
public:
    explicit frmVenousLowerNormal(QWidget* parent = nullptr);

    // Saves the labels, reports and closes; a failed save keeps the window and its edits.
    void Save_Heart();
    void cmdClose_Click();

    ctlFlexGrid* flxNormal;
    QPushButton *cmdSave, *cmdClose;

private:
    void Setup_Grid();
    void Load_Labels();
};
