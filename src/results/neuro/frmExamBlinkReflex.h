#pragma once
#include "results/neuro/NeuroForm.h"

namespace cardio::results {

// The blink reflex and facial nerve conduction result: R1 and R2 of each side, latency and
// amplitude of four facial muscles on each side, findings and conclusion. The exam row is read
// at every opening, for a new result too.
class frmExamBlinkReflex : public neuro::NeuroForm {
    Q_OBJECT
public:
    explicit frmExamBlinkReflex(QWidget* parent = nullptr);
    static const ResultFormProfile& declaration();

protected:
    // A new result shows the stored exam values but not the file and tape numbers, the
    // requesting physician's name or the stored result date: a quirk of this form.
    void examLoaded(const ResultRecord& record) override;
};

} // namespace cardio::results
