#pragma once
#include "results/framework/ResultForm.h"

class QPushButton;
namespace cardio::results::arterial {
class AnklePanel;
}

namespace cardio::results {

// The default ankle-brachial index result form: the study's numbers, the indications and
// symptoms, the interpretation, and the "ABI Results" panel: a body diagram with the cuff
// pressures, the indices of each side and of the whole, and the legend of grades.
class frmAnkle_Ver2 : public ResultForm {
    Q_OBJECT
public:
    explicit frmAnkle_Ver2(QWidget* parent = nullptr);
    static const ResultFormProfile& declaration();
    // The record clsAnkle: the 43 values of tbHrt_ExamAnkle, saved through sp_HrtExamAnkle.
    static const RecordDeclaration& ankleRecord();

    arterial::AnklePanel* picEval;
    QPushButton* cmdEvaluation1;
};

} // namespace cardio::results
