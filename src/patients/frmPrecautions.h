#pragma once
#include <QDialog>
#include <array>

class QPlainTextEdit;
class QPushButton;

// Shows and, with a supervisor's confirmation, edits the precautions to be taken for one
// patient (an admission, or an out-patient registration whose number ends in "B").
// One shared instance, shown modally.
class frmPrecautions : public QDialog {
    Q_OBJECT
public:
    static frmPrecautions& instance();

    QString IDNum() const { return m_idNum; }
    void setIDNum(const QString& value) { m_idNum = value; }
    // The stored precautions of the number; empty text when there are none.
    QString GetPrecaution(const QString& number);

    int exec() override;

    QPlainTextEdit* txtPrecautions = nullptr;
    std::array<QPushButton*, 2> cmdBtn{};   // 0 "Close", 1 "Edit" / "Save"

private:
    frmPrecautions();
    void buttonClicked(int index);
    void save();

    QString m_idNum;
};
