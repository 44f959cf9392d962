#pragma once
#include "results/carotid/CarotidForm.h"

namespace cardio::results {

// The transcranial Doppler result: depth, mean velocity and pulsatility index of eleven
// cerebral arteries on each side (the basilar artery with one value), the middle segment's
// six values and five texts, with supervisor verification.
class frmTranscranial : public carotid::CarotidForm {
    Q_OBJECT
public:
    explicit frmTranscranial(QWidget* parent = nullptr);
    static const ResultFormProfile& declaration();
    // The stored number of a grid cell (row 1 to 11, column 1 to 6; each measure's right
    // column, then its left); 0 for the basilar row's left cells, which hold nothing.
    static int cellNumber(int row, int column);

protected:
    // A saved result marks the basilar row's left cells, which hold no value.
    void examLoaded(const ResultRecord& record) override;
};

} // namespace cardio::results
