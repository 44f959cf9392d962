#pragma once
#include <QDialog>
#include <QStringList>

class QLineEdit;
class QPushButton;
class QTableWidget;

// The exams of a charged package: the user picks one and its result form opens for the
// package's one request. Writes nothing.
class frmExamPackages : public QDialog {
    Q_OBJECT
    // The result windows the package's exams open, by name.
    Q_PROPERTY(QStringList TargetForms READ TargetForms)
public:
    explicit frmExamPackages(QWidget* parent = nullptr);
    // Makes the chooser the window that result entry and inquiry open for a package request.
    static void registerForm();

    bool ShowRecord() const { return m_showRecord; }
    void setShowRecord(bool value) { m_showRecord = value; }
    void setPatHospNum(const QString& value) { m_hospNum = value; }
    void setPatIdNum(const QString& value) { m_idNum = value; }
    void setPatRequestNum(const QString& value) { m_requestNum = value; }
    void setPatExamID(const QString& value) { m_examId = value; }
    QStringList TargetForms() const;

    // Loads the patient and the package's exams, then waits for the user.
    int exec() override;
    void Form_Load();
    void cmdSelect_Click();

    QLineEdit *txtLname, *txtFname, *txtMname, *txtBdate, *txtAge, *txtSex;
    QLineEdit *txtHospNum, *txtIdNum, *txtRequestNum, *txtTransDate, *txtRoom, *txtAdmDate;
    QTableWidget* gridPackage;
    QPushButton *cmdSelect, *cmdCancel;

private:
    void Init_PackageGrid();
    void loadPatient();

    bool m_showRecord = false;
    QString m_hospNum, m_idNum, m_requestNum, m_examId;
};
