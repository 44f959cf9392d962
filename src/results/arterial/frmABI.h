#pragma once
#include "results/framework/ResultForm.h"

class QLineEdit;

// One site's ankle-brachial index result: the pressures and indices of both sides on one
// grid, the reason, remarks and interpretation.
class frmABI : public cardio::results::ResultForm {
    Q_OBJECT
public:
    explicit frmABI(QWidget* parent = nullptr);
    static const cardio::results::ResultFormProfile& declaration();

    QLineEdit* txtCS;

protected:
    void loaded() override;
};
