#pragma once
#include "results/echo2d/EchoViewForm.h"

class QTextEdit;

// The saved pediatric 2-D echo result of format A: reason for study, anatomic findings,
// impression and conclusion, with the file and tape numbers and the requesting physician.
class frmPedia2DEcho_A : public cardio::results::echo2d::EchoViewForm {
    Q_OBJECT
public:
    explicit frmPedia2DEcho_A(QWidget* parent = nullptr);
    static const cardio::results::ResultFormProfile& declaration();

    QLineEdit *txtFileNum, *txtTapeNum, *txtWeight, *txtHeight;
    QTextEdit *rtfReason, *rtfFindings, *rtfImpression, *rtfConclusion;

protected:
    void loaded() override;
};
