#pragma once
#include <QDialog>

class QDateEdit;
class QLineEdit;
class QPushButton;
class QTableWidget;

// The department's cash assessments of a date range with their payment status: revokes an
// unpaid one, reprints the slip of any that is not revoked, and opens the cash credit memo
// of a paid one. One shared instance, shown without blocking the main window.
class frmListAssessment : public QDialog {
    Q_OBJECT
public:
    static frmListAssessment& instance();
    explicit frmListAssessment(QWidget* parent = nullptr);

    // Shows the window at its place; a first showing lists today's assessments.
    void showList();
    void Form_Load();
    void Refresh();
    void Search();
    void RowClicked();
    void Revoke();
    void Print_AssessmentSlip();
    void CreditMemo();

    QLineEdit* txtAssesNo;
    QDateEdit *txtStartDAte, *txtEndDate;
    QPushButton *cmdSearch, *cmdRefresh, *cmdPrint, *cmdRevoke, *cmdCM, *cmdCancel;
    QTableWidget* mfgrdPatient;

private:
    bool runList(bool keepWhenEmpty, bool setWidths);
    QString column(int col) const;
    QStringList currentRow() const;

    bool m_loaded = false;
};
