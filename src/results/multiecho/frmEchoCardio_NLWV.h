#pragma once
#include "results/multiecho/TwoPageEchoForm.h"

class QTimer;

// The site's two-page echo result: previous exam, tape number, diagnosis and interpretation on
// the form, 97 measurement, wall-motion and Doppler values on its page; "Next Form..." is
// retyped one letter a tick beside the page's button.
class frmEchoCardio_NLWV : public cardio::results::multiecho::TwoPageEchoForm {
    Q_OBJECT
public:
    explicit frmEchoCardio_NLWV(QWidget* parent = nullptr);
    static const cardio::results::ResultFormProfile& declaration();

    QLineEdit *txtPrevious, *txtTapeNum;
    QTimer* tmrLight;

    // One tick of the page hint (every 50 ms): the label shows the first intLetter letters of
    // "Next Form..." and the count goes up; past the whole text the count starts again at 1 and
    // the label stays as it is: the text grows, stays whole one more tick, and starts again.
    void tmrLight_Timer();

protected:
    // This result keeps no echo format row.
    void saveBeside(cardio::db::Connection&) override {}
    // A stored interpretation shows its apostrophes as the backticks a save would store.
    void examLoaded(const cardio::results::ResultRecord& record) override;

private:
    int intLetter = 0;
};
