#pragma once
#include "records/RowPatient.h"

#include <QDialog>
#include <QList>
#include <QString>

class QButtonGroup;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTextEdit;

namespace cardio::results {

// The evaluation diagram of the upper-extremity arterial result: a drawing of both arms, the
// Doppler signal of six sites of each arm graded Normal, Abnormal or Absent, the segmental
// pressures at the cuffs and fingers, and an interpretation. It shows the request's stored
// evaluation and OK stores what it holds.
class frmArterialUpperDiagram : public QDialog {
    Q_OBJECT
public:
    explicit frmArterialUpperDiagram(QWidget* parent = nullptr);

    QString RequestNum() const { return m_requestNum; }
    void setRequestNum(const QString& value) { m_requestNum = value; }
    // The patient and exam the form shows, which the request's rows must still name when OK stores.
    void setShownOwner(const records::RowOwner& shown) { m_shown = shown; }

    // Fills the controls from the request's stored evaluation.
    void LoadValues();
    // Copies the controls into the evaluation and stores it; the dialog closes once stored.
    void cmdOK_Click();
    // The button of that index becomes unchosen, leaving its group without a choice.
    void optDop1_DblClick(int index);

    QRadioButton* optDop1(int index) const { return m_options.at(index); }
    QLineEdit* txtSegmentR1(int index) const { return m_segments.at(index); }
    QTextEdit* txtInterpretation2;
    QPushButton* cmdOK;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool filterEvent(QObject* watched, QEvent* event);

private:
    QWidget* buildDiagram();
    void addGroup(QWidget* diagram, int group, int left, int top);
    void clear();

    QString m_requestNum;
    records::RowOwner m_shown;
    QList<QRadioButton*> m_options;
    QList<QButtonGroup*> m_groups;
    QList<QLineEdit*> m_segments;
};

} // namespace cardio::results
