#pragma once
#include "results/echo2d/FlexEchoForm.h"

namespace cardio::results {

// The 2-D echo result in layout 8: dimensions and parameters with their normal values, the
// Doppler grid with the check list of structural findings, the conclusion. Normal values and
// the grid's rows 5 to 9 are kept in the request's numbered results.
class frm2DEchoVer8 : public echo2d::FlexEchoForm {
    Q_OBJECT
public:
    explicit frm2DEchoVer8(QWidget* parent = nullptr);
    static const ResultFormProfile& declaration();
};

// Layout 9: layout 8 with TAPSE, the check list kept but not shown, and the normal values in
// the request's tbhrtResults2 row.
class frm2DEchoVer9 : public echo2d::FlexEchoForm {
    Q_OBJECT
public:
    explicit frm2DEchoVer9(QWidget* parent = nullptr);
    static const ResultFormProfile& declaration();
};

} // namespace cardio::results
