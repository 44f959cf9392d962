#pragma once
#include "results/venous/VenousGridForm.h"

namespace cardio::results {

// The lower-limb venous grid: six flow characteristics of twelve segments, right and left,
// captioned from the label table, with the twelve interpretation findings.
class frmVenousLower : public venous::VenousGridForm {
    Q_OBJECT
public:
    explicit frmVenousLower(QWidget* parent = nullptr) : VenousGridForm(declaration(), parent) {}
    static const venous::VenousGridLayout& declaration();
};

// Venous compression: the compressibility of eight veins, right and left, in one row.
class frmVenousCompression : public venous::VenousGridForm {
    Q_OBJECT
public:
    explicit frmVenousCompression(QWidget* parent = nullptr) : VenousGridForm(declaration(), parent) {}
    static const venous::VenousGridLayout& declaration();
};

// Lower-limb venous duplex: seven findings of ten veins, right and left, remarks and conclusion.
class frmVenousDuplexLower : public venous::VenousGridForm {
    Q_OBJECT
public:
    explicit frmVenousDuplexLower(QWidget* parent = nullptr) : VenousGridForm(declaration(), parent) {}
    static const venous::VenousGridLayout& declaration();
};

// Upper-limb venous duplex: seven findings of seven veins, right and left, remarks and conclusion.
class frmVenousDuplexUpper : public venous::VenousGridForm {
    Q_OBJECT
public:
    explicit frmVenousDuplexUpper(QWidget* parent = nullptr) : VenousGridForm(declaration(), parent) {}
    static const venous::VenousGridLayout& declaration();
};

// Lower-limb venous duplex scan: the duplex grid walked down its columns, the patient's
// measurements and the date performed.
class frmVenousDuplexScan : public venous::VenousGridForm {
    Q_OBJECT
public:
    explicit frmVenousDuplexScan(QWidget* parent = nullptr) : VenousGridForm(declaration(), parent) {}
    static const venous::VenousGridLayout& declaration();
};

// Upper-limb venous duplex scan: B-mode and colour flow of nine veins, right and left.
class frmVenous_DuplexUpper : public venous::VenousGridForm {
    Q_OBJECT
public:
    explicit frmVenous_DuplexUpper(QWidget* parent = nullptr) : VenousGridForm(declaration(), parent) {}
    static const venous::VenousGridLayout& declaration();
};

// Venous thrombosis: B-mode and colour flow of ten leg veins, right and left, with remarks.
class frmVenousThrombosis : public venous::VenousGridForm {
    Q_OBJECT
public:
    explicit frmVenousThrombosis(QWidget* parent = nullptr) : VenousGridForm(declaration(), parent) {}
    static const venous::VenousGridLayout& declaration();
};

// Cardiography: a lower-limb venous study, B-mode and colour flow of eleven segments, right and
// left, with a study number, remarks and a conclusion.
class frmCardiography : public venous::VenousGridForm {
    Q_OBJECT
public:
    explicit frmCardiography(QWidget* parent = nullptr) : VenousGridForm(declaration(), parent) {}
    static const venous::VenousGridLayout& declaration();
};

} // namespace cardio::results
