#pragma once
#include "results/echo2d/SiteEchoForm.h"

class QTabWidget;

namespace cardio::results {

// The single-page adult 2-D echo result of one site: 48 measurements on the quantitative and
// Doppler pages, the interpretation, and six header values, in the request's adult echo row.
// The Doppler page cannot be chosen for form type "U".
class frm2DEchoPlain : public echo2d::SiteEchoForm {
    Q_OBJECT
public:
    explicit frm2DEchoPlain(QWidget* parent = nullptr);

    QTabWidget* sstbResults;
    QPushButton* cmdCoded;

protected:
    void loaded() override;
    void examLoaded(const ResultRecord& record) override;
    void printShown() override;
};

} // namespace cardio::results
