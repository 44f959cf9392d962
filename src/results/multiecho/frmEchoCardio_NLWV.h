#pragma once
#include "results/multiecho/TwoPageEchoForm.h"

namespace cardio::results {

// The site's two-page echo result: previous exam, tape number, diagnosis and interpretation on
// the form, 97 measurement, wall-motion and Doppler values on its page; "Next Form..." is
// retyped one letter a tick beside the page's button.
class frmEchoCardio_NLWV : public multiecho::TwoPageEchoForm {
    Q_OBJECT
public:
    explicit frmEchoCardio_NLWV(QWidget* parent = nullptr);
    static const ResultFormProfile& declaration();

    QLineEdit *txtPrevious, *txtTapeNum;

protected:
    // A stored interpretation shows its apostrophes as the backticks a save would store.
    void examLoaded(const ResultRecord& record) override;
};

} // namespace cardio::results
