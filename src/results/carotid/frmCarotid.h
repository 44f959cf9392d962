#pragma once
#include "results/carotid/CarotidForm.h"

class QLineEdit;

// The carotid and vertebral duplex result: PSV and ED of six vessel rows on each side, the
// mean CCA intima-media thickness of each side, a text for each of four vessels on each
// side, an impression, and the requesting physician.
class frmCarotid : public cardio::results::carotid::CarotidForm {
    Q_OBJECT
public:
    explicit frmCarotid(QWidget* parent = nullptr);
    static const cardio::results::ResultFormProfile& declaration();

    QLineEdit* txtRequesting;

protected:
    // A saved result names its requesting physician from the stored code.
    void examLoaded(const cardio::results::ResultRecord& record) override;
};
