#pragma once
#include <QDialog>

class QLabel;
class QPushButton;
class ctlFlexGrid;

// The carotid label settings: the fourteen velocity-row and six B-mode-row captions of the
// carotid duplex form, typed into a grid and kept in the label table.
class frmCarotidNormal : public QDialog {
    Q_OBJECT
public:
    explicit frmCarotidNormal(QWidget* parent = nullptr);

    // Writes the grid's labels, confirms and closes; a failed write keeps the window open.
    // The argument is not used.
    void Save_Heart(bool blnSaveResult);
    void cmdClose_Click();

    ctlFlexGrid* flxNormal;
    QLabel* Label2;
    QPushButton* cmdSave;
    QPushButton* cmdClose;

private:
    void SetupSettingsGrid();
    void LoadCarotidSettings();
};
