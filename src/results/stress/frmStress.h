#pragma once
#include "results/framework/ResultForm.h"
#include "results/stress/TreadmillProtocols.h"

#include <memory>

class ctlGridEntry;
class QLineEdit;

namespace cardio::results {

namespace stress {
class MetsBoxes;
}

// The protocol-menu stress test form: the protocol chosen in the pending list's menu, or the
// one its result log keeps, gives the caption, the stage grid and the report; the stage and
// recovery readings, responses, reasons, EKG and exercise findings, fitness, interpretation
// and comments go through the stress test record.
class frmStress : public ResultForm {
    Q_OBJECT
public:
    explicit frmStress(QWidget* parent = nullptr);
    ~frmStress() override;
    static const ResultFormProfile& declaration();

    ctlGridEntry* grdStresstest;
    ctlGridEntry* grdBP;
    QLineEdit* txtPhoneNum;
    // The protocol of this opening; null when neither the menu nor the result log names one.
    const stress::TreadmillProtocol* protocol() const { return m_protocol; }

protected:
    void showEvent(QShowEvent* event) override;
    void examValues(ResultRecord& record) override;
    void examLoaded(const ResultRecord& record) override;
    void loaded() override;
    void printResult() override;

private:
    void chooseProtocol();
    void Setup_StageGrid();

    const stress::TreadmillProtocol* m_protocol = nullptr;
    std::unique_ptr<stress::MetsBoxes> m_mets;
    bool m_prepared = false;
};

} // namespace cardio::results
