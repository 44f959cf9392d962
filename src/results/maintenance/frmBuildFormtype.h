#pragma once
#include <QDialog>

class ctlFlexGrid;
class QLineEdit;
class QPushButton;

namespace cardio::results {

// Edits the form type of the exams of the exam master, one exam per confirmed save.
class frmBuildFormtype : public QDialog {
    Q_OBJECT
public:
    explicit frmBuildFormtype(QWidget* parent = nullptr);

    void cmdProcess_Click();

    ctlFlexGrid* mfgrdPatient;   // the caption row, then one row per exam
    QLineEdit* txtEntry;         // the grid's editor of the form-type cells
    QPushButton* cmdProcess;
    QPushButton* cmdClose;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool filterEvent(QObject* watched, QEvent* event);

private:
    void Form_Load();
};

} // namespace cardio::results
