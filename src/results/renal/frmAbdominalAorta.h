#pragma once
#include "results/renal/VerifiedDuplex.h"

class QCheckBox;

namespace cardio::results {

// The abdominal aorta duplex scan: B-mode, colour flow, PSV, EDV and waveform of the aorta and
// its branches, the duplex scan of the aorta, the reason, history, examination, impression
// and interpretation; printed on either or both of two layouts.
class frmAbdominalAorta : public renal::VerifiedDuplexForm {
    Q_OBJECT
public:
    explicit frmAbdominalAorta(QWidget* parent = nullptr);
    static const ResultFormProfile& declaration();

    QCheckBox *chkForm1, *chkForm2;

protected:
    void printResult() override;

private:
    void addLayoutChoice();
};

} // namespace cardio::results
