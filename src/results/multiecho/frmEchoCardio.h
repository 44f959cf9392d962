#pragma once
#include "results/multiecho/TwoPageEchoForm.h"

namespace cardio::results {

// The general echo result: study data and interpretation on the form, the values on one of
// two pages chosen by the reader's code (the value page or the measurement page), the row
// written through sp_hrtaddecho and printed on the reader's report.
class frmEchoCardio : public multiecho::TwoPageEchoForm {
    Q_OBJECT
public:
    explicit frmEchoCardio(QWidget* parent = nullptr);
    static const ResultFormProfile& declaration();

    // "&Next Form": the reader's page, or a message when the reader has none.
    void openPage(const QString& button) override;
    void cmdIgnore_Click();

    QLineEdit *txtStudNo, *txtCfileNo, *txtHeight, *txtWeight;
    QTextEdit* txtRemark;
    QPushButton *cmdSavePrint, *cmdExit, *cmdIgnore;

protected:
    // The patient's name is stored as one text, "Last, First Middle".
    void examValues(ResultRecord& record) override;
    // The interpretation shows its stored backticks as apostrophes; a stored study date
    // stands over the result log's date.
    void examLoaded(const ResultRecord& record) override;
    void loaded() override;
    bool stageReport() override;
    void printResult() override;
};

} // namespace cardio::results
