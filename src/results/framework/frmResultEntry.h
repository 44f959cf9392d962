#pragma once
#include "platform/database/RecordSet.h"
#include "results/framework/ResultList.h"

class QDateEdit;

// The pending-result list: the requests of a date range that wait for their result, from
// which Process opens the result form that the site and the request's form type choose.
class frmResultEntry : public cardio::results::PatientListWindow {
    Q_OBJECT
public:
    explicit frmResultEntry(QWidget* parent = nullptr);
    static frmResultEntry& instance();

    void RefreshList();
    void Search();
    // The dispatch for the list's current row.
    void cmdProcess_Click() override;
    // A click on the list: the pending target becomes the fallback window.
    void mfgrdPatient_Click();

    QDateEdit* dtStartDate;
    QDateEdit* dtEndDate;
    QPushButton* cmdRefresh;
    QMenu* mnuEchoFormat;
    QAction* mnuEchoAdult;
    QAction* mnuEchoPedia;
    QMenu* mnuStressTest;

protected:
    void Form_Load() override;
    void searchList() override { Search(); }
    void done(int result) override;

private:
    // The rows in the list with the widths of its first columns.
    void showRows(const cardio::db::RecordSet& rows, int widths);
    void markRows();
    // Takes a request whose result was saved off the list, so that no second result is started.
    void dropIfResulted(const QString& requestNum);

    cardio::results::PendingTarget m_pending;
};
