#pragma once
#include "results/framework/ResultForm.h"

class QLineEdit;

namespace cardio::results {

// One site's ankle-brachial index result: the pressures and indices of both sides on one
// grid, the reason, remarks and interpretation.
class frmABI : public ResultForm {
    Q_OBJECT
public:
    explicit frmABI(QWidget* parent = nullptr);
    static const ResultFormProfile& declaration();

    QLineEdit* txtCS;

protected:
    void loaded() override;
};

} // namespace cardio::results
