#pragma once
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

// The generic search-as-you-type pick list: its opener gives the caption, the list query
// (description first, code second) and the first search text, and reads the chosen code.
// One shared instance, shown modally.
class frmSearch : public QDialog {
    Q_OBJECT
public:
    static frmSearch& instance();

    void setSearchCaption(const QString& value) { m_searchCaption = value; }
    void setQuery(const QString& value) { m_query = value; }
    void setCriteria(const QString& value) { m_criteria = value; }
    QString ResultCode() const { return m_resultCode; }
    bool Valid() const { return m_valid; }

    int exec() override;

    QLabel* lblHospital = nullptr;
    QLineEdit* txtSearchStr = nullptr;
    QTableWidget* grdDispWindow = nullptr;
    QPushButton* cmdSelect = nullptr;
    QPushButton* cmdCancel = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool filterEvent(QObject* watched, QEvent* event);

private:
    frmSearch();
    void loadList();
    void chooseRow(int row);
    int topVisibleRow() const;

    QString m_searchCaption;
    QString m_query;
    QString m_criteria;
    QString m_resultCode;
    bool m_valid = false;
    bool m_armed = false;
    bool m_loading = false;
};
