#pragma once
#include "results/framework/ResultForm.h"

class QLineEdit;

// The site stress echocardiogram: the clinical texts and the stress narratives on two
// pages, saved on the stress echo row through the site's own procedure, with five of its
// values in the request's numbered-results row.
class frmStressEcho_VOKT : public cardio::results::ResultForm {
    Q_OBJECT
public:
    explicit frmStressEcho_VOKT(QWidget* parent = nullptr);
    static const cardio::results::ResultFormProfile& declaration();

    QLineEdit *txtPhoneNum, *txtStudy;

protected:
    void saveBeside(cardio::db::Connection& c) override;
    void examLoaded(const cardio::results::ResultRecord& record) override;
    void loaded() override;
};
