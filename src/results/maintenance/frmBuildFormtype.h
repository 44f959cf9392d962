#pragma once
#include <QDialog>
#include <QStringList>

class ctlFlexGrid;
class QLineEdit;
class QPushButton;

namespace cardio::results {

// Edits the form type of the exams of the exam master; a confirmed save writes every exam
// changed on screen.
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
    static QString notSavedMessage(const QStringList& missing, bool othersSaved);

    QStringList m_loaded;   // each exam row's form type as read, then as last saved
};

} // namespace cardio::results
