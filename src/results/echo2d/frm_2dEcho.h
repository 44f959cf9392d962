#pragma once
#include "results/framework/ResultForm.h"

class ctlFlexGrid;

namespace cardio::results {

// The adult 2-D echo of one site: 27 measurements and findings, the valve and wall-motion grid,
// EPSS and PA Act, the reason for the study, the test times, the quality boxes and the
// interpretation, kept by position in the request's tbHrt_2DEcho row.
class frm_2dEcho : public ResultForm {
    Q_OBJECT
    Q_PROPERTY(QString FormType READ FormType WRITE setFormType)
public:
    explicit frm_2dEcho(QWidget* parent = nullptr);
    static const ResultFormProfile& declaration();
    // The cell Enter leads to from a cell of the grid: down the valve columns from row 1 and the
    // wall-motion columns from row 2, column after column, the label columns 5 and 9 skipped,
    // from the last cell back to the first; a label column does not move.
    static std::pair<int, int> nextCell(int row, int column);

protected:
    bool filterEvent(QObject* watched, QEvent* event) override;

private:
    ctlFlexGrid* m_grid;
};

} // namespace cardio::results
