#pragma once
#include <QDialog>

class QPushButton;
class QTableWidget;

namespace cardio::results {

// Lists the exams and opens the label-settings window of the chosen exam's grid form.
class frmBuildHrtForms : public QDialog {
    Q_OBJECT
public:
    explicit frmBuildHrtForms(QWidget* parent = nullptr);

    // The label-settings window of a department form type (trimmed, exact); empty for none.
    static QString labelWindowOf(const QString& formType);
    void cmdProcess_Click();

    QTableWidget* mfgrdPatient;
    QPushButton* cmdProcess;
    QPushButton* cmdClose;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool filterEvent(QObject* watched, QEvent* event);
};

} // namespace cardio::results
