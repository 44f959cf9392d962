#pragma once
#include "results/monitoring/OlderFrameForm.h"

namespace cardio::results {

// The cardiac event recording result, on the older frame: the device worn, its hook-up,
// start and recorder, the indications, medications and interpretation.
class frmCardiac : public monitoring::OlderFrameForm {
    Q_OBJECT
public:
    explicit frmCardiac(QWidget* parent = nullptr);
    static const ResultFormProfile& declaration();
    static const RecordDeclaration& stagingDeclaration();

protected:
    void loaded() override;
};

} // namespace cardio::results
