#pragma once
#include "results/framework/ResultForm.h"

class QCheckBox;

// The treadmill exam form: the resting values, the exercise results and the reasons for ending
// the test, the interpretation's check boxes and remarks, and one of two protocols, Bruce or
// modified Bruce, never both.
class frmTreadmillExam : public cardio::results::ResultForm {
    Q_OBJECT
public:
    explicit frmTreadmillExam(QWidget* parent = nullptr);
    static const cardio::results::ResultFormProfile& declaration();

    QCheckBox* chkProtocol(int index) const;

protected:
    void examValues(cardio::results::ResultRecord& record) override;
    void examLoaded(const cardio::results::ResultRecord& record) override;

private:
    // Both protocols ticked: Bruce is cleared, with a message.
    void chkProtocol_Click();
};
