#pragma once
#include "results/carotid/CarotidGridForm.h"

namespace cardio::results {

// The carotid duplex result on a velocity grid, with ten findings, a check list of vascular
// history and clinical presentation, and an impression.
class frmCarotidDuplexExam : public carotid::CarotidGridForm {
    Q_OBJECT
public:
    explicit frmCarotidDuplexExam(QWidget* parent = nullptr);
    static const ResultFormProfile& declaration();
};

} // namespace cardio::results
