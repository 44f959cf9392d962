#pragma once
#include "results/monitoring/OlderFrameForm.h"

class QLineEdit;

// The cardiac event recording result, on the older frame: the device worn, its hook-up,
// start and recorder, the indications, medications and interpretation.
class frmCardiac : public cardio::results::monitoring::OlderFrameForm {
    Q_OBJECT
public:
    explicit frmCardiac(QWidget* parent = nullptr);
    static const cardio::results::ResultFormProfile& declaration();
    static const cardio::results::RecordDeclaration& stagingDeclaration();

    QLineEdit* txtHookUpDate;

protected:
    void loaded() override;
};
