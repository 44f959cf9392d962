#pragma once
#include "results/carotid/CarotidForm.h"

class QLineEdit;

namespace cardio::results {

// The carotid and vertebral duplex result: PSV and ED of six vessel rows on each side, the
// mean CCA intima-media thickness of each side, a text for each of four vessels on each
// side, an impression, and the requesting physician.
class frmCarotid : public carotid::CarotidForm {
    Q_OBJECT
public:
    explicit frmCarotid(QWidget* parent = nullptr);
    static const ResultFormProfile& declaration();

    QLineEdit* txtRequesting;

protected:
    // A saved result names its requesting physician from the stored code.
    void examLoaded(const ResultRecord& record) override;
};

} // namespace cardio::results
