#pragma once
#include "results/carotid/CarotidForm.h"

class QLineEdit;
class QPushButton;

// The carotid and vertebral duplex result: PSV and ED of six vessel rows on each side, the
// mean CCA intima-media thickness of each side, a text for each of four vessels on each
// side, an impression, and the requesting physician.
class frmCarotid : public cardio::results::carotid::CarotidForm {
    Q_OBJECT
public:
    explicit frmCarotid(QWidget* parent = nullptr);
    static const cardio::results::ResultFormProfile& declaration();

    QLineEdit* txtRequesting;
    QPushButton* cmdRequesting;
    // The requesting physician from the code in its box (empty: the pick list).
    void cmdRequesting_Click();

protected:
    // A saved result names its requesting physician from the stored code.
    void examLoaded(const cardio::results::ResultRecord& record) override;
};
