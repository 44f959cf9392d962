#pragma once
#include "results/framework/ResultForm.h"

class QComboBox;
class QLineEdit;

namespace cardio::results {

// The twelve-lead ECG of site GUXT: nine findings and the twelve leads, blood pressure,
// diagnosis, medication and a formatted interpretation.
class frmElectrocardiographic : public ResultForm {
    Q_OBJECT
public:
    explicit frmElectrocardiographic(QWidget* parent = nullptr);
    static const ResultFormProfile& declaration();

    QComboBox* txtCivilStatus;
    QLineEdit* txtCS;

protected:
    void loaded() override;
};

} // namespace cardio::results
