#pragma once
#include "results/framework/ResultForm.h"

class QLineEdit;
class QPushButton;
class QTextEdit;

namespace cardio::results {

// The echo and EMG check result form: four doctors, file and tape numbers and two free
// texts, saved as the echo row.
class frmEchoCheck : public ResultForm {
    Q_OBJECT
public:
    explicit frmEchoCheck(QWidget* parent = nullptr);
    static const ResultFormProfile& declaration();

    QLineEdit *txtRequestingID, *txtRequesting, *txtFileNum, *txtTapeNum, *txtPhoneNum, *txtOccupation;
    QLineEdit *txtWeight, *txtHeight, *txtBP;
    QPushButton* cmdRequesting;
    QTextEdit *rtfResult, *rtfRecommendations;

protected:
    void examLoaded(const ResultRecord& record) override;
    void loaded() override;
};

} // namespace cardio::results
