#pragma once
#include "results/echo/StressEchoForm.h"

namespace cardio::results {

// The site stress echocardiogram: the clinical texts and the stress narratives on two
// pages, saved on the stress echo row through the site's own procedure, with five of its
// values in the request's numbered-results row.
class frmStressEcho_VOKT : public echo::StressEchoForm {
    Q_OBJECT
public:
    explicit frmStressEcho_VOKT(QWidget* parent = nullptr);
    static const ResultFormProfile& declaration();

    QLineEdit* txtStudy;

protected:
    void saveBeside(db::Connection& c) override;
};

} // namespace cardio::results
