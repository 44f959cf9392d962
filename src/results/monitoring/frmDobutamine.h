#pragma once
#include "results/monitoring/OlderFrameForm.h"

class ctlFlexGrid;

namespace cardio::results {

// The older dobutamine stress echo result, on the older frame: ten stages of seven
// measurements in a stage table whose rows F10 removes, and five texts.
class frmDobutamine : public monitoring::OlderFrameForm {
    Q_OBJECT
public:
    explicit frmDobutamine(QWidget* parent = nullptr);
    static const ResultFormProfile& declaration();
    static const RecordDeclaration& stagingDeclaration();

    ctlFlexGrid* grdTable;
    // F10 on the current row: asks, then removes the row.
    void removeCurrentRow();

protected:
    void examValues(ResultRecord& record) override;
    void examLoaded(const ResultRecord& record) override;
    bool filterEvent(QObject* watched, QEvent* event) override;

private:
    void setupStageGrid();
};

} // namespace cardio::results
