#pragma once
#include "results/framework/ResultForm.h"

class QLineEdit;

namespace cardio::results {

// The lower-limb arterial duplex result form: the study's numbers, height, weight and
// diagnosis, a check list of history and symptoms, the 25-segment grid of both legs, the
// comments and the conclusion. The exam row fills a new result's form too.
class frmArterialLower_Ver2 : public ResultForm {
    Q_OBJECT
public:
    explicit frmArterialLower_Ver2(QWidget* parent = nullptr);
    static const ResultFormProfile& declaration();

    QLineEdit* txtPhoneNum;

protected:
    void examLoaded(const ResultRecord& exam) override;
    void loaded() override;
};

} // namespace cardio::results
