#pragma once
#include "results/framework/ResultForm.h"

class QCheckBox;
class ctlGridEntry;

namespace cardio::results::legs {

class LegDiagram;

// The lower-extremity arterial result: both legs' segment grids, the details page and the
// evaluation panel with its leg drawing, segmental pressures and Doppler signals; printed on
// one or both of its reports.
class frmArterialLowerNRX : public ResultForm {
    Q_OBJECT
public:
    explicit frmArterialLowerNRX(QWidget* parent = nullptr);
    static const ResultFormProfile& declaration();
    // The values of the evaluation panel, moved beside the declared ones.
    static const QList<Binding>& diagramBindings();

    ctlGridEntry *gdRight = nullptr, *gdLeft = nullptr;
    LegDiagram* picEval = nullptr;
    QPushButton* cmdEvaluation(int index) const;
    QCheckBox *chkForm1 = nullptr, *chkForm2 = nullptr;

    void cmdEvaluation_Click();
    void cmdHide_Click();

protected:
    void examValues(ResultRecord& record) override;
    void examLoaded(const ResultRecord& record) override;
    void print() override;

private:
    void SetupGrids();
    void addEvaluationButton(const QString& page, int index);
    void addReportChoices();
};

} // namespace cardio::results::legs
