#pragma once
#include "results/framework/ResultForm.h"

class QLineEdit;

namespace cardio::results {

// The detailed ECG report of site HOLWE: body measurements, ECG and form numbers, clinical
// diagnosis and information desired, twelve readings with the J point, the spatial
// orientation and the interpretation, saved with the nurse rows of revenue "EL".
class frmECG : public ResultForm {
    Q_OBJECT
public:
    explicit frmECG(QWidget* parent = nullptr);
    static const ResultFormProfile& declaration();

    QLineEdit* txtOccupation;

protected:
    void loaded() override;

private:
    void labelReadings();
};

} // namespace cardio::results
