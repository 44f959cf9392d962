#pragma once
#include "results/carotid/CarotidForm.h"

namespace cardio::results {

// One site's carotid duplex result: five measures of five arterial sites on each side in a
// grid around the site names, a case number, comments and an impression.
class frmCarotidVer1 : public carotid::CarotidForm {
    Q_OBJECT
public:
    explicit frmCarotidVer1(QWidget* parent = nullptr);
    static const ResultFormProfile& declaration();
    // The stored number (1 to 50) of a grid cell: the right side's measures in columns 1 to 5,
    // the left side's in columns 7 to 11, sites in rows 2 to 6; 0 for any other cell.
    static int cellNumber(int row, int column);
};

} // namespace cardio::results
