#pragma once
#include "results/framework/ResultForm.h"

namespace cardio::results {

// One site's non-invasive vascular result of the arm arteries: velocity and waveform of five
// arteries of each arm on two grids, the file number, the interpretation and comments, and
// the requesting physician's and reader's names kept with the exam row.
class frmNonInvasiveVascular_VOKT : public ResultForm {
    Q_OBJECT
public:
    explicit frmNonInvasiveVascular_VOKT(QWidget* parent = nullptr);
    static const ResultFormProfile& declaration();
};

} // namespace cardio::results
