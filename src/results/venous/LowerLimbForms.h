#pragma once
#include "results/framework/ResultForm.h"

class QVBoxLayout;

namespace cardio::results::venous {

// The flow grid of the lower-limb venous record: thirteen veins, right and left columns, six
// finding rows. The property number of a row on each side, the captions, and the text a new
// grid starts with in every value cell.
struct LegLayout {
    QStringList rowCaptions;
    QList<int> rightNumbers, leftNumbers;   // by row 1..6: the suffix of the vein's property
    QString prefill;
};

// The version-2 lower-limb venous form and its site variant: the record of 167 values, the
// flow grid, the history and symptom check list, the result and the conclusion.
class LowerLimbForm : public ResultForm {
    Q_OBJECT
public:
    // The vein captions over the grid's column pairs, and the legend's 13 lines: the left
    // column's seven, then the right column's six.
    LowerLimbForm(const ResultFormProfile& profile, const LegLayout& legs, const QStringList& captions, const QStringList& legend,
                  QWidget* parent = nullptr);

    // The family's profile: its caption, report and print caption over the record.
    static ResultFormProfile profile(const LegLayout& legs, const QString& caption);
    // The vein prefixes in record order.
    static const QStringList& veins();
    // The vein captions over the column pairs of the version-2 grid, and their legend.
    static const QStringList& captions();
    static const QStringList& legend();
    // The vein captions over the column pairs of the site variant's grid, and their legend.
    static const QStringList& siteCaptions();
    static const QStringList& siteLegend();

protected:
    // One more down arrow under the note's arrows.
    void addArrow(const QString& name);

private:
    void prefillGrid(const LegLayout& legs);
    void addLegend(const QStringList& lines);

    QVBoxLayout* m_arrows = nullptr;
};

} // namespace cardio::results::venous

namespace cardio::results {

// The version-2 lower-limb venous duplex result form.
class frmAddVenousLower_Ver2 : public venous::LowerLimbForm {
    Q_OBJECT
public:
    explicit frmAddVenousLower_Ver2(QWidget* parent = nullptr);
    static const ResultFormProfile& declaration();
    static const venous::LegLayout& legs();
};

// The site variant: its own vein captions over the same record families, a compressibility
// row first, every value cell of a new result starting as "+", and its own report.
class frmVenousLower_VOKT : public venous::LowerLimbForm {
    Q_OBJECT
public:
    explicit frmVenousLower_VOKT(QWidget* parent = nullptr);
    static const ResultFormProfile& declaration();
    static const venous::LegLayout& legs();
};

// The first-version lower-limb venous duplex result form: five findings of six veins, right
// and left, history, remarks and an interpretation; a supervisor verifies the saved result.
class frmAddVenousLower : public ResultForm {
    Q_OBJECT
public:
    explicit frmAddVenousLower(QWidget* parent = nullptr);
    static const ResultFormProfile& declaration();
    static const QStringList& veins();
};

// The first-version upper-limb venous duplex result form: five findings of six arm veins, right
// and left, history, remarks and an interpretation; a supervisor verifies the saved result.
class frmAddVenousUpper : public ResultForm {
    Q_OBJECT
public:
    explicit frmAddVenousUpper(QWidget* parent = nullptr);
    static const ResultFormProfile& declaration();
    static const QStringList& veins();
};

} // namespace cardio::results
