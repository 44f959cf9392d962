#pragma once
#include <QDate>
#include <QDialog>

class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;

// The date forms in which the management reports hand dates over.
namespace cardio::app {
// The date chosen in a report dialog, in the computer's short date form.
QString pickedDate(const QDate& date);
// The same date as two-digit month and day and four-digit year.
QString formattedDate(const QString& picked);
} // namespace cardio::app

// Start and end date of a report. Accept leaves them in gblReportStartDate and
// gblReportEndDate; the cancel button and Esc leave "CANCEL" in gblReportStartDate.
class frmDateEntry : public QDialog {
    Q_OBJECT
public:
    static frmDateEntry& instance();
    int exec() override;

    QDateEdit* dtStart;
    QDateEdit* dtEnd;
    QPushButton* cmdDate[2];   // 0 accept, 1 cancel

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    frmDateEntry();
    void cancel();
};

// Start and end date and one exam ("Statistical Report"); the exam's code goes to
// gblReportExamCode.
class frmReport : public QDialog {
    Q_OBJECT
public:
    static frmReport& instance();
    int exec() override;

    QLineEdit* txtSearch;
    QPushButton* cmdSearch;
    QDateEdit* dtStart;
    QDateEdit* dtEnd;
    QPushButton* cmdOk;
    QPushButton* cmdCancel;

    QString examCode() const { return m_examCode; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    frmReport();
    void searchExam();

    QString m_examCode;
};

// Dates and a section; prints the monthly report by section and stays open for more.
class frmReportSection : public QDialog {
    Q_OBJECT
public:
    explicit frmReportSection(QWidget* parent = nullptr);

    // Fills the section box with the department's sections.
    void Init_Section();

    QComboBox* cboSection;
    QDateEdit* dtStart;
    QDateEdit* dtEnd;
    QPushButton* cmdOk;
    QPushButton* cmdCancel;

private:
    void print();
};
