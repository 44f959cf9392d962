#pragma once
#include <QDialog>

class QLineEdit;
class QPushButton;
class QTableWidget;
class QToolButton;

// The previous-patient list: the patients of one type whose data match a text; hands back
// the admission number of the chosen row. One shared instance, shown modally.
class frmListPrevPatients : public QDialog {
    Q_OBJECT
public:
    static frmListPrevPatients& instance();

    // Runs the search and fills the list; a search without rows leaves the list as it was.
    void Load_Patient(const QString& strPType, const QString& strOption, const QString& strSearch);

    QString Patient_Type() const { return m_patientType; }
    void setPatient_Type(const QString& value) { m_patientType = value; }
    int POption() const { return m_option; }
    void setPOption(int value) { m_option = value; }
    QString SearchString() const { return m_searchString; }
    void setSearchString(const QString& value) { m_searchString = value; }

    // Empties the list and sets its header row.
    void Init_Table();

    // The admission number chosen; empty text when nothing was chosen.
    QString Idnumber() const { return m_idNumber; }
    // True when the list was closed with "&Cancel": the caller then forgets its patient.
    bool Cancelled() const { return m_cancelled; }

    // Opens the list: resets it, searches once for SearchString, waits for a choice.
    int exec() override;

    QLineEdit* txtTextSearch = nullptr;
    QToolButton* tlbbtnSearch = nullptr;
    QTableWidget* gridList = nullptr;
    QPushButton* cmdSelect = nullptr;
    QPushButton* cmdCancel = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool filterEvent(QObject* watched, QEvent* event);

private:
    frmListPrevPatients();
    void searchTyped();
    void selectCurrent();
    void cancel();

    QString m_patientType;
    int m_option = 1;
    QString m_searchString;
    QString m_idNumber;
    bool m_cancelled = false;
};
