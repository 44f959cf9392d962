#pragma once
#include "results/carotid/CarotidForm.h"

namespace cardio::results {

// The carotid report: two values of four vessels on each side in a grid, B-mode findings,
// spectral analysis, impression and reason, with supervisor verification.
class frmCerebro : public carotid::CarotidForm {
    Q_OBJECT
public:
    explicit frmCerebro(QWidget* parent = nullptr);
    static const ResultFormProfile& declaration();

protected:
    // The impression comes back from its two stored parts, the second straight after the first.
    void examLoaded(const ResultRecord& record) override;
};

} // namespace cardio::results
