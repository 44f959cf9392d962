#pragma once
#include "results/carotid/CarotidForm.h"

namespace cardio::results {

// The first-version carotid duplex form: B-mode findings and velocities typed into two flex
// grids whose row captions come from the carotid label table, a check list of 72 findings,
// the reason, file number, technologist and comments.
class frmCarotidDuplex : public carotid::CarotidForm {
    Q_OBJECT
public:
    explicit frmCarotidDuplex(QWidget* parent = nullptr);
    static const ResultFormProfile& declaration();

protected:
    void loaded() override;

private:
    void arrangeChecks();
};

} // namespace cardio::results
