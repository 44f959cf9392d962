#pragma once
#include "results/framework/ResultForm.h"

class QLineEdit;
class QListWidget;
class QTextEdit;

namespace cardio::results {

// The grid-entry echocardiogram result: three measurement grids, five texts, the impression and
// conclusion (typed or taken from the exam's coded interpretations), the tape and file numbers.
// Saving leaves the form open; a form without a request number saves nothing.
class frm2DEcho_KWN : public ResultForm {
    Q_OBJECT
public:
    explicit frm2DEcho_KWN(QWidget* parent = nullptr);

    QListWidget* lstResults;
    // The chosen entry's coded interpretation replaces the impression and the conclusion.
    void lstResults_Click();

protected:
    void loaded() override;
    void printResult() override;

private:
    void LoadCodedResults();
};

} // namespace cardio::results
