#pragma once
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;
class QTreeWidget;

// The discharge notices of the wards; a notice chosen here may be cleared in
// frmClearPatient. While it is open the main window's notice poll and merlin are silent.
class frmDischargeNotice : public QDialog {
    Q_OBJECT
public:
    static frmDischargeNotice& instance();

    // True when the patient still has requests of the department waiting.
    bool CheckPending(const QString& admissionNumber);
    QString IDNum() const { return m_idNum; }
    bool Valid() const { return m_valid; }

    int exec() override;

    QTreeWidget* lvwRequest;
    QPushButton* cmdSelect;
    QPushButton* cmdClose;

protected:
    void done(int result) override;

private:
    frmDischargeNotice();
    void Form_Load();
    void select();

    QString m_idNum;
    bool m_valid = false;
};

// Shows one notice and clears the patient for discharge with the user's remarks.
class frmClearPatient : public QDialog {
    Q_OBJECT
public:
    explicit frmClearPatient(QWidget* parent = nullptr);

    void setIDNum(const QString& number) { m_idNum = number; }
    int exec() override;

    QLineEdit *txtLastName, *txtFirstName, *txtMiddleName;
    QLineEdit *txtHospNum, *txtIDNum, *txtAdmDate, *txtRoomID, *txtDoctor;
    QLineEdit *txtNoticeDate, *txtOrderedDate, *txtDischargeNurse, *txtRemarks;
    QLineEdit *txtClearedBy, *txtClearDate;
    QTextEdit* txtClearRemarks;
    QPushButton* cmdSave;
    QPushButton* cmdIgnore;

protected:
    void done(int result) override;

private:
    void Form_Load();
    void save();

    QString m_idNum;
};
