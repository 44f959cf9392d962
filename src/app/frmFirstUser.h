#pragma once
#include <QDialog>
#include <memory>

class QLineEdit;
class QPushButton;
namespace cardio::db { class Connection; }

// Asked once, on a database without any user of the department: the first user, who
// may also keep user rights. Nothing is written unless the entry is complete.
class frmFirstUser : public QDialog {
    Q_OBJECT
public:
    explicit frmFirstUser(std::shared_ptr<cardio::db::Connection> connection, QWidget* parent = nullptr);

    QLineEdit* txtEmployeeID;
    QLineEdit* txtLastName;
    QLineEdit* txtFirstName;
    QLineEdit* txtMiddleName;
    QLineEdit* txtPassword;
    QLineEdit* txtConfirm;
    QPushButton* cmdSave;
    QPushButton* cmdCancel;

private:
    void save();
    QString problem() const;

    std::shared_ptr<cardio::db::Connection> m_connection;
};
