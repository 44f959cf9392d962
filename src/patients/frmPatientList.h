#pragma once
#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

// The patient list of cash assessment: walk-in, in-patient or registered out-patient
// candidates, narrowed as the user types; OK checks that the chosen patient may be assessed
// for cash. One shared instance; its values stay readable after it closes.
class frmPatientList : public QDialog {
    Q_OBJECT
public:
    static frmPatientList& instance();

    QString SearchString() const { return m_searchString; }
    void setSearchString(const QString& value) { m_searchString = value; }
    // Refills the list for the text and list option.
    void PatientList(const QString& strSearch, int intOption);
    QString DrugID() const { return m_drugId; }
    int ListOption() const { return m_listOption; }
    void setListOption(int value) { m_listOption = value; }
    QString HospNumber() const { return m_hospNumber; }
    bool isCancel() const { return m_isCancel; }

    int exec() override;
    void done(int result) override;

    QLineEdit* txtSearch = nullptr;
    QPushButton* cmdSearch = nullptr;
    QTableWidget* flexZIVList = nullptr;
    QCheckBox* chkAuto = nullptr;
    QPushButton* cmdAddWalkIn = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool filterEvent(QObject* watched, QEvent* event);
    void reject() override;

private:
    frmPatientList();
    void accepting();
    void addWalkIn();
    QString cell(int row, int column) const;

    QString m_searchString;
    QString m_drugId;
    int m_listOption = 1;
    QString m_hospNumber;
    bool m_isCancel = true;
    bool m_accepted = false;
    int m_topPresses = 0;
};
