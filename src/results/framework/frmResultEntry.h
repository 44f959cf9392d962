#pragma once
#include "platform/database/RecordSet.h"
#include "results/framework/ResultDispatch.h"

#include <QDialog>
#include <optional>

class QComboBox;
class QDateEdit;
class QLineEdit;
class QMenu;
class QPushButton;
class QTableWidget;
class QToolButton;
class QAction;

// The pending-result list: the requests of a date range that wait for their result, from
// which Process opens the result form that the site and the request's form type choose.
class frmResultEntry : public QDialog {
    Q_OBJECT
public:
    explicit frmResultEntry(QWidget* parent = nullptr);
    static frmResultEntry& instance();

    void RefreshList();
    void Search();
    // The dispatch for the list's current row.
    void cmdProcess_Click();
    // A click on the list: the pending target becomes the fallback window.
    void mfgrdPatient_Click();
    bool focusFlag() const { return m_focusFlag; }

    QDateEdit* dtStartDate;
    QDateEdit* dtEndDate;
    QPushButton* cmdRefresh;
    QComboBox* cboSearchBy;
    QLineEdit* txtTextSearch;
    QToolButton* tlbbtnSearch;
    QTableWidget* mfgrdPatient;
    QPushButton* cmdProcess;
    QPushButton* cmdClose;
    QMenu* mnuEchoFormat;
    QAction* mnuEchoAdult;
    QAction* mnuEchoPedia;
    QMenu* mnuStressTest;

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    bool showRows(const cardio::db::RecordSet& rows);
    void setWidths(int columns);
    void markRows();

    std::optional<cardio::results::DispatchChoice> m_pending;
    bool m_focusFlag = false;
    bool m_loaded = false;
};
