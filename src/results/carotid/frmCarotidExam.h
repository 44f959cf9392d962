#pragma once
#include "results/carotid/CarotidGridForm.h"

class QPushButton;

namespace cardio::results {

// The carotid duplex result on a velocity grid, with a reason, other findings and an
// impression, each text with its coded interpretations.
class frmCarotidExam : public carotid::CarotidGridForm {
    Q_OBJECT
public:
    explicit frmCarotidExam(QWidget* parent = nullptr);
    static const ResultFormProfile& declaration();

    QPushButton* cmdCoded;
    // Appends a coded interpretation to the other findings.
    void cmdCoded_Click();
};

} // namespace cardio::results
