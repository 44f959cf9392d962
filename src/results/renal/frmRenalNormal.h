#pragma once
#include <QDialog>

class ctlFlexGrid;
class QPushButton;

namespace cardio::results::renal {

// "Renal Settings": the fifteen labels of the renal duplex grids (sub-column headings, artery
// segments, parenchyma rows, size rows), one group per grid column, edited and saved together.
class frmRenalNormal : public QDialog {
    Q_OBJECT
public:
    explicit frmRenalNormal(QWidget* parent = nullptr);

    ctlFlexGrid* flxNormal;
    QPushButton *cmdSave, *cmdClose;

    void Save_Heart();
    void cmdClose_Click();

private:
    void SetUpGrid();
    void LoadLabels();
};

} // namespace cardio::results::renal
