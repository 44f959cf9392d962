#pragma once
#include "results/renal/VerifiedDuplex.h"

namespace cardio::results {

// The renal artery duplex scan: cortex, medulla, hilar and acceleration time of both kidneys'
// parenchyma and the renal arteries' four segments in two grids, the kidneys' findings, the
// aorta's systole and diastole, the creatinine and the reading.
class frmRenal : public renal::VerifiedDuplexForm {
    Q_OBJECT
public:
    explicit frmRenal(QWidget* parent = nullptr);
    static const ResultFormProfile& declaration();
};

} // namespace cardio::results
