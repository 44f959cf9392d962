#pragma once
#include "results/framework/ResultForm.h"

class QCheckBox;

namespace cardio::results {

// The treadmill exam form: the resting values, the exercise results and the reasons for ending
// the test, the interpretation's check boxes and remarks, and one of two protocols, Bruce or
// modified Bruce, never both.
class frmTreadmillExam : public ResultForm {
    Q_OBJECT
public:
    explicit frmTreadmillExam(QWidget* parent = nullptr);
    static const ResultFormProfile& declaration();

    QCheckBox* chkProtocol(int index) const { return m_protocol.value(index); }

protected:
    void examValues(ResultRecord& record) override;
    void examLoaded(const ResultRecord& record) override;

private:
    // Both protocols ticked: Bruce is cleared, with a message.
    void chkProtocol_Click();

    QList<QCheckBox*> m_protocol;   // Bruce, modified Bruce
};

} // namespace cardio::results
