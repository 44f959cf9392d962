#pragma once
#include "results/neuro/NeuroForm.h"

// The cranial ultrasound result: findings and impression with the file and tape numbers
// and the requesting physician.
class frmCranial : public cardio::results::neuro::NeuroForm {
    Q_OBJECT
public:
    explicit frmCranial(QWidget* parent = nullptr);
    static const cardio::results::ResultFormProfile& declaration();
};
