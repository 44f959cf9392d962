#pragma once
#include "results/stress/TreadmillForm.h"

class QCheckBox;
class QLineEdit;

// The treadmill result form, version 2: stage and recovery values of one of five protocols,
// reasons for ending the test, responses, EKG and exercise findings, fitness, interpretation.
class frmTreadMill_Ver2 : public cardio::results::stress::TreadmillForm {
    Q_OBJECT
public:
    explicit frmTreadMill_Ver2(QWidget* parent = nullptr);
    static const cardio::results::ResultFormProfile& declaration();
    static const cardio::results::stress::TreadmillShape& shape();

    QCheckBox* chkEKG(int index) const;

protected:
    void examValues(cardio::results::ResultRecord& record) override;
    void examLoaded(const cardio::results::ResultRecord& record) override;
};
