#pragma once
#include "results/framework/ResultForm.h"

#include <functional>

class QDateTimeEdit;

namespace cardio::results::legs {

// An arterial duplex scan: five findings per arterial segment of each limb on two flex grids,
// the exam's header values, the date performed and a conclusion with its coded remarks.
class DuplexScanForm : public ResultForm {
    Q_OBJECT
public:
    DuplexScanForm(const ResultFormProfile& profile, QWidget* parent);
    // The scan's grids stored in Cell1 on, the header values, the date performed and the
    // conclusion, written by procedure into table.
    static ResultFormProfile frame(const QString& caption, const QString& table, const QString& procedure, const QList<Binding>& grids);

    QDateTimeEdit* txtDatePerformed = nullptr;

protected:
    void loaded() override;
};

} // namespace cardio::results::legs

namespace cardio::results {

// The lower-extremity scan: fifteen segments per leg, stored row by row.
class frmArterialDuplex : public legs::DuplexScanForm {
    Q_OBJECT
public:
    explicit frmArterialDuplex(QWidget* parent = nullptr) : DuplexScanForm(declaration(), parent) {}
    static const ResultFormProfile& declaration();
};

// The upper-extremity scan: twelve segments of the right arm, eleven of the left, stored
// column by column.
class frmArterial_DuplexUpper : public legs::DuplexScanForm {
    Q_OBJECT
public:
    explicit frmArterial_DuplexUpper(QWidget* parent = nullptr) : DuplexScanForm(declaration(), parent) {}
    static const ResultFormProfile& declaration();
};

// The upper-extremity scan of another layout: fourteen segments of each arm stored column by
// column, the reason, remarks and a conclusion.
class frmArterialDuplexUpper : public ResultForm {
    Q_OBJECT
public:
    explicit frmArterialDuplexUpper(QWidget* parent = nullptr);
    static const ResultFormProfile& declaration();
};

} // namespace cardio::results
