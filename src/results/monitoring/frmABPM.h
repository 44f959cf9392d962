#pragma once
#include "results/monitoring/MonitoringForm.h"

class QLineEdit;
class QPushButton;

namespace cardio::results {

// The ambulatory blood pressure monitoring result of two sites: file and tape numbers,
// medication and remarks, the requesting physician and the cardio fellow of the result log.
class frmABPM : public monitoring::MonitoringForm {
    Q_OBJECT
public:
    explicit frmABPM(QWidget* parent = nullptr);
    static const ResultFormProfile& declaration();

    QLineEdit *txtOccupation, *txtPhoneNum, *txtHeight, *txtWeight, *txtBP;
    QLineEdit *txtRequestingID, *txtRequesting;
    QPushButton* cmdRequesting;

    void cmdRequesting_Click();

protected:
    void loaded() override;
};

} // namespace cardio::results
