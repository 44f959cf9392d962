#pragma once
#include "results/stress/TreadmillForm.h"

class QLineEdit;
class QRadioButton;

// The treadmill stress test form: stage values of one of five protocols with its own stage
// texts, recovery, reasons for ending the test, blood pressure and heart rate responses,
// criteria for an abnormal test and the interpretation. Print / Save and Print Only hand the
// values on screen to the report procedure and show one report for every protocol.
class frmTreadMillStress : public cardio::results::stress::TreadmillForm {
    Q_OBJECT
public:
    explicit frmTreadMillStress(QWidget* parent = nullptr);
    static const cardio::results::ResultFormProfile& declaration();
    static const cardio::results::stress::TreadmillShape& shape();

    QLineEdit* txtDoctor2;
    QRadioButton* optBP(int index) const;
    QRadioButton* optHr(int index) const;

    void Print_Result() override;

protected:
    void examValues(cardio::results::ResultRecord& record) override;
    void loaded() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static void storedMarks(cardio::results::ResultRecord& record);
    // The report's values: the request, the protocol's name, the patient and the physicians.
    QVariantList reportParameters() const;
};
