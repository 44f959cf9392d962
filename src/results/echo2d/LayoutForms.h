#pragma once
#include "results/echo2d/FlexEchoForm.h"

// The 2-D echo result in layout 4: the quantitative grid of dimensions and function values with
// their typed normal values, the Doppler grid of six rows, the conclusion; a PDF print.
class frm2DEchoVer4 : public cardio::results::echo2d::FlexEchoForm {
    Q_OBJECT
public:
    explicit frm2DEchoVer4(QWidget* parent = nullptr);
    static const cardio::results::echo2d::FlexEchoLayout& declaration();
};

// Layout 5: 28 measurements beside fixed normal values, the conclusion on page 2; a PDF print.
class frm2DEchoVer5 : public cardio::results::echo2d::FlexEchoForm {
    Q_OBJECT
public:
    explicit frm2DEchoVer5(QWidget* parent = nullptr);
    static const cardio::results::echo2d::FlexEchoLayout& declaration();
};

// Layout 6: 40 measurements, the Doppler grid of four valves by eight values, 20 free-text
// boxes, the conclusion; a PDF print.
class frm2DEchoVer6 : public cardio::results::echo2d::FlexEchoForm {
    Q_OBJECT
public:
    explicit frm2DEchoVer6(QWidget* parent = nullptr);
    static const cardio::results::echo2d::FlexEchoLayout& declaration();
};

// Layout 7: 22 measurements, the Doppler grid of four valves by seven values with the check
// list, the conclusion.
class frm2DEchoVer7 : public cardio::results::echo2d::FlexEchoForm {
    Q_OBJECT
public:
    explicit frm2DEchoVer7(QWidget* parent = nullptr);
    static const cardio::results::echo2d::FlexEchoLayout& declaration();
};
