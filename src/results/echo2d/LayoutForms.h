#pragma once
#include "results/echo2d/FlexEchoForm.h"

namespace cardio::results {

// The 2-D echo result in layout 1: the chamber dimensions and volumes beside their printed
// normal ranges, the Doppler grid of five rows by ten values and the pulmonary and mitral
// lists, the conclusion; the technician box of its own.
class frm2DEchoVer1 : public echo2d::FlexEchoForm {
    Q_OBJECT
public:
    explicit frm2DEchoVer1(QWidget* parent = nullptr);
    static const ResultFormProfile& declaration();
};

// Layout 2: the quantitative grid with eleven function values, the Doppler grid of five valves.
class frm2DEchoVer2 : public echo2d::FlexEchoForm {
    Q_OBJECT
public:
    explicit frm2DEchoVer2(QWidget* parent = nullptr);
    static const ResultFormProfile& declaration();
};

// Layout 3: layout 2 with fourteen function values, kept in layout 2's table.
class frm2DEchoVer3 : public echo2d::FlexEchoForm {
    Q_OBJECT
public:
    explicit frm2DEchoVer3(QWidget* parent = nullptr);
    static const ResultFormProfile& declaration();
};

// The 2-D echo result in layout 4: the quantitative grid of dimensions and function values with
// their typed normal values, the Doppler grid of six rows, the conclusion; a PDF print.
class frm2DEchoVer4 : public echo2d::FlexEchoForm {
    Q_OBJECT
public:
    explicit frm2DEchoVer4(QWidget* parent = nullptr);
    static const ResultFormProfile& declaration();
};

// Layout 5: 28 measurements beside fixed normal values, the conclusion on page 2; a PDF print.
class frm2DEchoVer5 : public echo2d::FlexEchoForm {
    Q_OBJECT
public:
    explicit frm2DEchoVer5(QWidget* parent = nullptr);
    static const ResultFormProfile& declaration();
};

// Layout 6: 40 measurements, the Doppler grid of four valves by eight values, 20 free-text
// boxes, the conclusion; a PDF print.
class frm2DEchoVer6 : public echo2d::FlexEchoForm {
    Q_OBJECT
public:
    explicit frm2DEchoVer6(QWidget* parent = nullptr);
    static const ResultFormProfile& declaration();
};

// Layout 7: 22 measurements, the Doppler grid of four valves by seven values with the check
// list, the conclusion.
class frm2DEchoVer7 : public echo2d::FlexEchoForm {
    Q_OBJECT
public:
    explicit frm2DEchoVer7(QWidget* parent = nullptr);
    static const ResultFormProfile& declaration();
};

} // namespace cardio::results
