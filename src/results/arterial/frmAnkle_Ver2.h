#pragma once
#include "results/framework/ResultForm.h"

class QPushButton;
namespace cardio::results::arterial {
class AnklePanel;
}

// The default ankle-brachial index result form: the study's numbers, the indications and
// symptoms, the interpretation, and the "ABI Results" panel: a body diagram with the cuff
// pressures, the indices of each side and of the whole, and the legend of grades.
class frmAnkle_Ver2 : public cardio::results::ResultForm {
    Q_OBJECT
public:
    explicit frmAnkle_Ver2(QWidget* parent = nullptr);
    static const cardio::results::ResultFormProfile& declaration();
    // The record clsAnkle: the 43 values of tbHrt_ExamAnkle, saved through sp_HrtExamAnkle.
    static const cardio::results::RecordDeclaration& ankleRecord();

    cardio::results::arterial::AnklePanel* picEval;
    QPushButton* cmdEvaluation1;
};
