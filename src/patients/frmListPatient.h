#pragma once
#include <QDialog>
#include <QStringList>
#include <QVariant>
#include <vector>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QToolButton;

// The patient search that starts every exam request: finds in-patients, out-patients and
// walk-ins, checks the chosen patient's account and opens request entry for them. Also
// leads to the cash link, the cash-paid in-patients and walk-in registration. One shared
// instance; every activation runs the search, except the return from one of its own
// messages. Closing it leaves it as a fresh load finds it; Cash Link only hides it.
class frmListPatient : public QDialog {
    Q_OBJECT
public:
    static frmListPatient& instance();

    void setCashLink(bool value) { m_cashLink = value; }
    void setCashOrNum(const QString& value) { m_cashOrNum = value; }
    void setCashPrice(double value) { m_cashPrice = value; }
    QString CashOrNum() const { return m_cashOrNum; }
    double CashPrice() const { return m_cashPrice; }
    void setCashInPatient(bool value) { m_cashInPatient = value; }
    void setPatHospNum(const QString& value) { m_patHospNum = value; }
    void setPatIdNum(const QString& value) { m_patIdNum = value; }
    void setPatPatientName(const QString& value) { m_patPatientName = value; }

    // Whether the out-patient registration belongs to a patient of the foundation.
    bool isRavendiPatient(const QString& strAdmNum);
    // Before a request window opens on a receipt picked from the cash-link list, for the patient
    // of hospital number `hospNum`: a server brought back from a copy may hold the receipt for
    // another patient now, and then nothing opens and the sentence names both.
    static void requireReceiptHeldFor(const QString& receipt, const QString& hospNum);

    // Runs the search for the chosen type, key and text.
    void Search();
    // Processes the current row: account checks, then request entry.
    void Process();

    QComboBox* cboPatientType = nullptr;
    QComboBox* cboSearchBy = nullptr;
    QLineEdit* txtTextSearch = nullptr;
    QToolButton* tlbbtnSearch = nullptr;
    QTableWidget* mfgrdPatient = nullptr;
    QPushButton* cmdProcess = nullptr;
    QPushButton* cmdClose = nullptr;
    QPushButton* cmdCashLink = nullptr;
    QPushButton* cmdInPatientCash = nullptr;
    QPushButton* cmdAddCashPatient = nullptr;

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool filterEvent(QObject* watched, QEvent* event);

private:
    frmListPatient();
    QString typeCode() const;
    void bind(const QStringList& columns, const std::vector<QVariantList>& rows);
    void append(const std::vector<QVariantList>& rows);
    void fetchNextPageNearTheEnd();
    QString lastRowKey(const QString& type) const;
    void colourRows(int firstRow);
    void updateCommands();
    void processInPatient(int row);
    void processOutPatient(int row);
    void processWalkIn(int row);
    void cashLinkClicked();
    void inPatientCashClicked();
    void addCashPatientClicked();
    void focusSearchText();
    void clearToLoadState();
    QString cell(int row, int column) const;

    bool m_cashLink = false;
    QString m_cashOrNum;
    double m_cashPrice = 0;
    bool m_cashInPatient = false;
    QString m_patHospNum;
    QString m_patIdNum;
    QString m_patPatientName;
    bool m_hasRows = false;
    // The rows of the current search not listed yet; no procedure when it has none left.
    struct RestOfSearch {
        QString procedure;
        QVariantList args;
        QString lastKey;
    } m_rest;
    bool m_inOwnMessage = false;   // deactivated by a message shown over this window
};
