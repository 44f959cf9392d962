#pragma once
#include "results/framework/ResultList.h"

// Result inquiry: finds a patient with results among the hospital's or the cash patients
// and opens the patient's result list.
class frmResultInquiry : public cardio::results::PatientListWindow {
    Q_OBJECT
public:
    explicit frmResultInquiry(QWidget* parent = nullptr);
    static frmResultInquiry& instance();

    void Search(bool cash);
    void cmdProcess_Click() override;
    bool cashFlag() const { return m_cash; }

    QPushButton* cmdCashPatient;

protected:
    void Form_Load() override;
    void searchList() override { Search(false); }

private:
    bool m_cash = false;
};

// One patient's results: views a saved result in its own form or shows its report.
class frmResultInq : public QDialog {
    Q_OBJECT
public:
    explicit frmResultInq(QWidget* parent = nullptr);
    static frmResultInq& instance();

    void setPatHospNum(const QString& value) { m_hospNum = value; }
    void setCashPatient(const QString& value) { m_cash = value; }
    // Loads the patient's results; closes at once (Rejected) when there are none.
    int exec() override;

    // The view dispatch for the selected row.
    void tlbView_Click();
    void tlbViewResult_Click();
    void ssdbgrdExams_Click();
    void mnuEchoFormat_Click();

    QTableWidget* ssdbgrdExams;
    QLineEdit *txtHospNum, *txtLname, *txtFname, *txtMname, *txtAge, *txtSex;
    QToolButton *tlbView, *tlbNextPatient, *tlbViewResult;
    QMenu* mnuEchoFormat;
    QAction* mnuEchoAdult;
    QAction* mnuEchoPedia;

private:
    // A saved result as the view reads it: its result log row's form type, the patient's age,
    // the site's recorded choices, the admission number and exam it opens with.
    struct SavedResult {
        bool found = false;
        QString requestNum, idNum, examId;
        cardio::results::DispatchRequest request;
    };

    bool Form_Load();
    QString selectedRequest() const;
    // The saved result of a listed request, once the server is found to hold it for the patient
    // the window shows (raises records::HeldForAnother otherwise).
    SavedResult readSavedResult(const QString& requestNum) const;
    // The patient's name as the window shows it.
    QString shownName() const;
    cardio::results::ResultFormOpening viewOpening(const SavedResult& saved) const;

    QString m_hospNum, m_cash;
    QString m_requestNum;
    cardio::results::PendingTarget m_pending;
};
