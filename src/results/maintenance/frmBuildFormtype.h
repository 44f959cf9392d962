#pragma once
#include <QDialog>

class QLineEdit;
class QPushButton;
class QTableWidget;

namespace cardio::results {

// Edits the form type of the exams of the exam master, one exam per confirmed save.
class frmBuildFormtype : public QDialog {
    Q_OBJECT
public:
    explicit frmBuildFormtype(QWidget* parent = nullptr);

    void cmdProcess_Click();

    QTableWidget* mfgrdPatient;
    QLineEdit* txtEntry;      // the in-place editor of the form-type cell
    QPushButton* cmdProcess;
    QPushButton* cmdClose;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    void enterCell();
    void nextRowFromEditor();
};

} // namespace cardio::results
