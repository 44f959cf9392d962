#pragma once
#include "results/framework/ResultForm.h"

class QLineEdit;

// The treadmill stress echo result form: the M-mode and Doppler measurements with the
// protocol's normal values beside them, the 5 x 4 Doppler grid, the baseline and exercise
// texts and the conclusion sentences, saved as one stress echo row.
class frmTreadmillStressEcho : public cardio::results::ResultForm {
    Q_OBJECT
public:
    explicit frmTreadmillStressEcho(QWidget* parent = nullptr);
    static const cardio::results::ResultFormProfile& declaration();
    // The grid cell (row, column, counted from the first value cell) of Doppler value n (1-20):
    // down each valve's column, Mitral first.
    static QPair<int, int> dopplerCell(int n);

    QLineEdit* txtPhoneNum;
    QLineEdit* cmbType;   // the age group, "ADULT"
    // The normal-value boxes of the M-mode measurements, in the protocol's column order.
    QList<QLineEdit*> normalBoxes;

protected:
    void examLoaded(const cardio::results::ResultRecord& record) override;
    void loaded() override;

private:
    void showNormals(const QStringList& values);
};
