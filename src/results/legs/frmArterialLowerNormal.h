#pragma once
#include <QDialog>

class ctlFlexGrid;
class QPushButton;

namespace cardio::results::legs {

// "Arterial Lower Settings": the 22 labels of the arterial duplex grid's Doppler-signal rows,
// edited in a flex grid and saved together.
class frmArterialLowerNormal : public QDialog {
    Q_OBJECT
public:
    explicit frmArterialLowerNormal(QWidget* parent = nullptr);

    ctlFlexGrid* flxNormal;
    QPushButton *cmdSave, *cmdClose;

    void Save_Heart();
    void cmdClose_Click();

private:
    void Format_Grids();
    void Fill_Labels();
};

} // namespace cardio::results::legs
