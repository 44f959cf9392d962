#pragma once
#include "results/echo2d/FlexEchoForm.h"

class QCheckBox;

// The 2-D echo result in layout 9: dimensions and parameters with their normal values and
// TAPSE, the whole Doppler grid, the conclusion. Normal values and the lower grid rows are
// kept in the request's tbhrtResults2 row.
class frm2DEchoVer9 : public cardio::results::echo2d::FlexEchoForm {
    Q_OBJECT
public:
    explicit frm2DEchoVer9(QWidget* parent = nullptr);
    static const cardio::results::echo2d::FlexEchoLayout& declaration();
};
