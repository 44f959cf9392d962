#pragma once
#include "results/stress/TreadmillForm.h"

class QLineEdit;
class QRadioButton;

namespace cardio::results {

// The treadmill stress test form: stage values of one of five protocols with its own stage
// texts, recovery, reasons for ending the test, blood pressure and heart rate responses,
// criteria for an abnormal test and the interpretation. Print / Save and Print Only hand the
// values on screen to the report procedure and show one report for every protocol.
class frmTreadMillStress : public stress::TreadmillForm {
    Q_OBJECT
public:
    explicit frmTreadMillStress(QWidget* parent = nullptr);
    static const ResultFormProfile& declaration();
    static const stress::TreadmillShape& shape();

    QLineEdit* txtDoctor2;
    QRadioButton* optBP(int index) const;
    QRadioButton* optHr(int index) const;

    void Print_Result() override;

protected:
    void examValues(ResultRecord& record) override;
    void loaded() override;
    bool filterEvent(QObject* watched, QEvent* event) override;

private:
    static void storedMarks(ResultRecord& record);
    // The report's values: the request, the protocol's name, the patient and the physicians.
    QVariantList reportParameters() const;
};

} // namespace cardio::results
