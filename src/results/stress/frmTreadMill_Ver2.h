#pragma once
#include "results/stress/TreadmillForm.h"

class QCheckBox;

namespace cardio::results {

// The treadmill result form, version 2: stage and recovery values of one of five protocols,
// reasons for ending the test, responses, EKG and exercise findings, fitness, interpretation.
class frmTreadMill_Ver2 : public stress::TreadmillForm {
    Q_OBJECT
public:
    explicit frmTreadMill_Ver2(QWidget* parent = nullptr);
    static const ResultFormProfile& declaration();
    static const stress::TreadmillShape& shape();

    QCheckBox* chkEKG(int index) const { return m_ekg.value(index); }

protected:
    void examValues(ResultRecord& record) override;
    void examLoaded(const ResultRecord& record) override;

private:
    QList<QCheckBox*> m_ekg;
};

} // namespace cardio::results
