#pragma once
#include "results/monitoring/OlderFrameForm.h"

class ctlFlexGrid;

// The older dobutamine stress echo result, on the older frame: ten stages of seven
// measurements in a stage table whose rows F10 removes, and five texts.
class frmDobutamine : public cardio::results::monitoring::OlderFrameForm {
    Q_OBJECT
public:
    explicit frmDobutamine(QWidget* parent = nullptr);
    static const cardio::results::ResultFormProfile& declaration();
    static const cardio::results::RecordDeclaration& stagingDeclaration();

    ctlFlexGrid* grdTable;
    // F10 on the current row: asks, then removes the row.
    void removeCurrentRow();

protected:
    void examValues(cardio::results::ResultRecord& record) override;
    void examLoaded(const cardio::results::ResultRecord& record) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setupStageGrid();
};
