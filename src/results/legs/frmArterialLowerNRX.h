#pragma once
#include "results/framework/ResultForm.h"

class QCheckBox;
class ctlGridEntry;
namespace cardio::results::legs {
class LegDiagram;
}

namespace cardio::results {


// The lower-extremity arterial result: both legs' segment grids, the details page and the
// evaluation panel with its leg drawing, segmental pressures and Doppler signals; printed on
// one or both of its reports.
class frmArterialLowerNRX : public ResultForm {
    Q_OBJECT
public:
    explicit frmArterialLowerNRX(QWidget* parent = nullptr);
    static const ResultFormProfile& declaration();

    ctlGridEntry *gdRight = nullptr, *gdLeft = nullptr;
    legs::LegDiagram* picEval = nullptr;
    QPushButton* cmdEvaluation(int index) const { return m_evaluation[index]; }
    QCheckBox *chkForm1 = nullptr, *chkForm2 = nullptr;

    void cmdEvaluation_Click();
    void cmdHide_Click();

protected:
    void printResult() override;

private:
    void addEvaluationButton(const QString& page, int index);
    void addReportChoices();

    QPushButton* m_evaluation[2] = {};
};

} // namespace cardio::results
