#pragma once
#include "results/framework/ResultForm.h"

class QLineEdit;

namespace cardio::results {

class frmPeripheralVenous;

// The peripheral duplex result of the legs, arterial and venous: this form holds five
// arterial findings at eleven segments of each leg with the texts; its venous page holds the
// venous findings and is saved with it by "Print / Save All".
class frmPeripheralBoth : public ResultForm {
    Q_OBJECT
public:
    explicit frmPeripheralBoth(QWidget* parent = nullptr);
    static const ResultFormProfile& declaration();

    // Opens the venous page with this form's request values.
    void cmdMode_Click();
    // Saves this form and the venous page, then prints both reports.
    void cmdPrintAll_Click();

    QPushButton *cmdPrintAll, *cmdMode;
    QLineEdit* txtRequesting;

protected:
    void examLoaded(const ResultRecord& record) override;

private:
    // The venous page with this form's values.
    void fill(frmPeripheralVenous& page) const;

    ResultSaveOnce m_venousOnce;   // the venous page's saves, kept between its openings
};

} // namespace cardio::results
