#pragma once
#include "results/framework/ResultForm.h"

#include <functional>

class QDateTimeEdit;

namespace cardio::results::legs {

// One limb's grid of an arterial duplex scan: its name, corner caption, tab page, segment
// captions, and the stored cell number of each value cell (row, column from 0).
struct ScanGrid {
    QString name, corner, page;
    QStringList segments;
    std::function<int(int row, int column)> cell;
};

// What one arterial duplex scan form has of its own.
struct ScanShape {
    QString caption, table, procedure, reportFile, reportCaption;
    ReportParameters reportParameters;
    QList<int> columnWidths;   // twips, from column 0
    QStringList findings;      // the value columns' captions
    int captionRowHeight = 0;
    ScanGrid right, left;
};

// An arterial duplex scan: five findings per arterial segment of each limb on two flex grids,
// the exam's header values, the date performed and a conclusion with its coded remarks.
class DuplexScanForm : public ResultForm {
    Q_OBJECT
public:
    DuplexScanForm(const ResultFormProfile& profile, QWidget* parent);
    static ResultFormProfile frame(const ScanShape& shape);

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
