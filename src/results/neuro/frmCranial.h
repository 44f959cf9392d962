#pragma once
#include "results/neuro/NeuroForm.h"

namespace cardio::results {

// The cranial ultrasound result: findings and impression with the file and tape numbers
// and the requesting physician.
class frmCranial : public neuro::NeuroForm {
    Q_OBJECT
public:
    explicit frmCranial(QWidget* parent = nullptr);
    static const ResultFormProfile& declaration();
};

} // namespace cardio::results
