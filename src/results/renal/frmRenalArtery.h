#pragma once
#include "results/arterial/UserLine.h"
#include "results/framework/ResultForm.h"

class ctlFlexGrid;

namespace cardio::results {

// The renal duplex result: the renal artery segments, the parenchyma and the kidney sizes of
// both sides in three flex grids labelled from the renal label settings, the Doppler study's
// check boxes and velocity, the clinical texts; one save writes the result log and the row.
class frmRenalArtery : public ResultForm {
    Q_OBJECT
public:
    explicit frmRenalArtery(QWidget* parent = nullptr);
    static const ResultFormProfile& declaration();
    // The storage number (1 to 64) of a value cell of a grid; -1 for a label cell.
    static int storageCell(const QString& grid, int row, int column);

    ctlFlexGrid *flxNormal, *flxRenal, *flxSize;
    QLineEdit* txtUserID() const { return m_user.id; }
    QLineEdit* txtUserName() const { return m_user.name; }

protected:
    void loaded() override;

private:
    void showLabels();
    arterial::UserLine m_user;
};

} // namespace cardio::results
