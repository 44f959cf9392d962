#pragma once
#include "results/stress/TreadmillForm.h"

class QTextEdit;

namespace cardio::results {

// The first-version treadmill result form: stage values with remarks (stages numbered from
// 0), recovery values and remarks, and a conclusion. It shows saved results only.
class frmTreadMill : public stress::TreadmillForm {
    Q_OBJECT
public:
    explicit frmTreadMill(QWidget* parent = nullptr);
    static const ResultFormProfile& declaration();
    static const stress::TreadmillShape& shape();

    QTextEdit* txtConclusion;
    QPushButton* cmdListInterpretations;
    // Appends a coded interpretation to the conclusions.
    void cmdList_Click();
};

} // namespace cardio::results
