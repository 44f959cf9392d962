#pragma once
#include "platform/database/ConnectionOptions.h"
#include "platform/database/RecordSet.h"

#include <QDialog>
#include <memory>

namespace cardio::db { class Connection; }
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

// The dialog of the charge-slip number search. Opening it checks a number that holds a
// digit without showing anything; a name lists the patient's charge slips to choose from.
// Its answer goes to gblSelectedRefNum. One shared instance.
class frmRefNumSearch : public QDialog {
    Q_OBJECT
public:
    static frmRefNumSearch& instance();

    void setmTrans(const QString& value) { m_trans = value; }
    void setmSearchVal(const QString& value) { m_searchVal = value; }
    void setmSectionid(const QString& value) { m_sectionId = value; }
    // Where the dialog's own connection goes while it is open.
    void setConnectionOptions(const cardio::db::ConnectionOptions& value) { m_options = value; }

    // True when the text holds a digit: a charge-slip number to check rather than a name.
    static bool HasNumeric(const QString& strValue);

    int exec() override;
    // The connection of the open dialog; none while it is closed.
    cardio::db::Connection* connection() const { return m_connection.get(); }

    QLineEdit* txtName = nullptr;
    QTableWidget* grdRefnum = nullptr;
    QLabel* lblStatus = nullptr;
    QPushButton* cmdSelect = nullptr;
    QPushButton* cmdCancel = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool filterEvent(QObject* watched, QEvent* event);

private:
    frmRefNumSearch();
    int nameColumn() const;
    void showRow(int row);
    void finish(const QString& answer);

    QString m_trans;
    QString m_searchVal;
    QString m_sectionId;
    cardio::db::ConnectionOptions m_options;
    std::shared_ptr<cardio::db::Connection> m_connection;
};
