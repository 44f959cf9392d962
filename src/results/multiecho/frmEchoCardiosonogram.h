#pragma once
#include "results/multiecho/TwoPageEchoForm.h"

// The two-page adult echo result: the reader's code chooses the page of cmdNext (the
// measurement page, or the M-mode and wall-motion page), enables the Doppler page (cmdNext2),
// the procedure the save writes with and the report printed.
class frmEchoCardiosonogram : public cardio::results::multiecho::TwoPageEchoForm {
    Q_OBJECT
public:
    explicit frmEchoCardiosonogram(QWidget* parent = nullptr);
    static const cardio::results::ResultFormProfile& declaration();

    void openPage(const QString& button) override;

    QPushButton* cmdNext2;

protected:
    const cardio::results::RecordDeclaration& examDeclaration() const override;
    bool stageReport() override;
    void print() override;
    void loaded() override;

private:
    void applyDopplerRule();
};
