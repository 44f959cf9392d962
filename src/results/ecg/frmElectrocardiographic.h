#pragma once
#include "results/framework/ResultForm.h"

class QComboBox;
class QLineEdit;

// The twelve-lead ECG of site GUXT: nine findings and the twelve leads, blood pressure,
// diagnosis, medication and a formatted interpretation.
class frmElectrocardiographic : public cardio::results::ResultForm {
    Q_OBJECT
public:
    explicit frmElectrocardiographic(QWidget* parent = nullptr);
    static const cardio::results::ResultFormProfile& declaration();

    QComboBox* txtCivilStatus;
    QLineEdit* txtCS;

protected:
    void loaded() override;
};
