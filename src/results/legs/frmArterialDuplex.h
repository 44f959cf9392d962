#pragma once
#include "results/framework/ResultForm.h"

class QDateTimeEdit;

namespace cardio::results::legs {

// The lower-extremity arterial duplex scan: five findings for fifteen arterial segments of
// each leg on two flex grids, the exam's header values, the date performed and a conclusion.
class frmArterialDuplex : public ResultForm {
    Q_OBJECT
public:
    explicit frmArterialDuplex(QWidget* parent = nullptr);
    static const ResultFormProfile& declaration();

    QDateTimeEdit* txtDatePerformed = nullptr;

protected:
    void examValues(ResultRecord& record) override;
    void examLoaded(const ResultRecord& record) override;
    void loaded() override;
};

} // namespace cardio::results::legs
