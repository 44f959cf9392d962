#pragma once
#include "results/framework/ResultForm.h"

namespace cardio::results {

// The combined venous and arterial lower-limb result: the header with the case number, the
// findings of both halves kept as page values and typed in their findings dialogs, both
// halves saved with the result log in one transaction and printed on a report each.
class frmVenousArterial : public ResultForm {
    Q_OBJECT
public:
    explicit frmVenousArterial(QWidget* parent = nullptr) : ResultForm(declaration(), parent) {}
    static const ResultFormProfile& declaration();

    // A finding of the store by its name (Result1 ... Impression1); empty until loaded or handed back.
    QString finding(const QString& name) const { return pageValues().value(name); }

    // A close that is neither a save nor the exit button asks to save what changed since the
    // load or the last save.
    void reject() override;

protected:
    void printResult() override;
};

} // namespace cardio::results
