#pragma once
#include "results/framework/ResultForm.h"

class ctlFlexGrid;

namespace cardio::results {

// The lower-extremity arterial duplex result with its ankle-brachial index: the Doppler
// signals of 22 labelled segments per leg on a flex grid, the eight index boxes and the 28
// interpretation check boxes.
class frmArterialDuplexLower : public ResultForm {
    Q_OBJECT
public:
    explicit frmArterialDuplexLower(QWidget* parent = nullptr);
    static const ResultFormProfile& declaration();

    ctlFlexGrid* flxNormal = nullptr;

protected:
    void loaded() override;
};

} // namespace cardio::results
