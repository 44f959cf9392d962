#pragma once
#include <QDialog>

class QPushButton;
class QTableWidget;

// The in-patients who paid first on a cash receipt: choosing one opens request entry on a
// cash basis for that admission, handing on the receipt picked before.
class frmListCashInPatient : public QDialog {
    Q_OBJECT
public:
    static frmListCashInPatient& instance();
    explicit frmListCashInPatient(QWidget* parent = nullptr);

    void setPatOrNum(const QString& value) { m_orNum = value; }
    void setPatAmount(double value) { m_amount = value; }
    QString PatOrNum() const { return m_orNum; }
    double PatAmount() const { return m_amount; }

    // Lists the patients and shows the window; with nothing to list, says so and shows the
    // patient list again instead.
    void showModeless();
    void choose();

    QTableWidget* mfgrdPatient;
    QPushButton* cmdChoose;
    QPushButton* cmdCancel;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool filterEvent(QObject* watched, QEvent* event);

private:
    bool Form_Load();

    QString m_orNum;
    double m_amount = 0;
    int m_admissionColumn = 1;
};
