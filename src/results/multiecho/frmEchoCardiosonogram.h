#pragma once
#include "results/multiecho/TwoPageEchoForm.h"

namespace cardio::results {

// The two-page adult echo result: the reader's code chooses the page of cmdNext (the
// measurement page, or the M-mode and wall-motion page), enables the Doppler page (cmdNext2),
// the procedure the save writes with and the report printed.
class frmEchoCardiosonogram : public multiecho::TwoPageEchoForm {
    Q_OBJECT
public:
    explicit frmEchoCardiosonogram(QWidget* parent = nullptr);
    static const ResultFormProfile& declaration();

    void openPage(const QString& button) override;

    QPushButton* cmdNext2;

protected:
    const RecordDeclaration& examDeclaration() const override;
    bool stageReport() override;
    void printResult() override;
    void loaded() override;

private:
    void applyDopplerRule();
};

} // namespace cardio::results
