#pragma once
#include "results/numbered/GridEchoForm.h"

namespace cardio::results {

// The adult echocardiogram of site QRN: ten flex grids (Result1 to Result98, grid by grid,
// column by column, row by row) with their row labels and normal ranges.
class frmECHOCARDIOGRAM_QRN : public numbered::GridEchoForm {
    Q_OBJECT
public:
    explicit frmECHOCARDIOGRAM_QRN(QWidget* parent = nullptr);
    static const ResultFormProfile& declaration();
};

// The pediatric echocardiography of site QRN: four flex grids (Result1 to Result100).
class frmPEDIATRIC_ECHOCARDIOGRAPHY_QRN : public numbered::GridEchoForm {
    Q_OBJECT
public:
    explicit frmPEDIATRIC_ECHOCARDIOGRAPHY_QRN(QWidget* parent = nullptr);
    static const ResultFormProfile& declaration();
};

// The pediatric 2-D echo of site VOKT: 41 boxes Result(0) to Result(40) in Result1 to
// Result41 and a hidden check box in Result42.
class frm2DEchoPedia_VOKT : public numbered::GridEchoForm {
    Q_OBJECT
public:
    explicit frm2DEchoPedia_VOKT(QWidget* parent = nullptr);
    static const ResultFormProfile& declaration();
};

// The echocardiography report of site TBLZ: 55 boxes in Result1 to Result55, a hidden check box
// in Result56.
class frmECG_TBLZ : public numbered::GridEchoForm {
    Q_OBJECT
public:
    explicit frmECG_TBLZ(QWidget* parent = nullptr);
    static const ResultFormProfile& declaration();
};

// The adult echocardiography of site VOKT: 99 boxes in Result1 to Result99, a hidden check box
// in Result100, with body-surface area, previous studies and clinical indications.
class frmElectroCardiography_VOKT : public numbered::GridEchoForm {
    Q_OBJECT
public:
    explicit frmElectroCardiography_VOKT(QWidget* parent = nullptr);
    static const ResultFormProfile& declaration();
};

} // namespace cardio::results

namespace cardio::results::numbered {

// Registers the grid echo windows with the result-form factory by their names.
void registerGridEchoForms();

} // namespace cardio::results::numbered
