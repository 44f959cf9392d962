/*
 * Puts a read-only line with a user's code and name at the top of a form and fills it. For an
 * opened result, showOpened() passes the form's state and request number to showUser() and then
 * sets the window's caption.
 */
#include "results/arterial/UserLine.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/suite/clsCurrentUser.h"
#include "results/framework/ResultData.h"
#include "results/framework/ResultForm.h"
#include "shared/Connections.h"
#include "shared/Globals.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

namespace cardio::results::arterial {

namespace {

QLineEdit* readOnlyBox(const QString& name)
{
    auto* box = new QLineEdit;
    box->setObjectName(name);
    box->setReadOnly(true);
    return box;
}

} // namespace

UserLine addUserLine(QDialog* form)
{
    UserLine line{readOnlyBox(QStringLiteral("txtUserID")), readOnlyBox(QStringLiteral("txtUserName"))};
    auto* row = new QHBoxLayout;
    row->addWidget(line.id);
    row->addWidget(line.name, 1);
    // The cast relies on the form already having a QVBoxLayout, so the line can be added only once
    // that layout is built.
    static_cast<QVBoxLayout*>(form->layout())->insertLayout(0, row);
    return line;
}

void showUser(const UserLine& line, bool saved, const QString& request)
{
    // Filled in first as the fallback: a new result, or a saved one without a log row, keeps these
    // values.
    line.id->setText(gblCurrentUser->EmployeeCode());
    line.name->setText(ui::shownText(gblCurrentUser->EmployeeName()));
    if (!saved)
        return;
    db::Connection& c = sharedConnection();
    db::RecordSet log = data::logRow(c, request);
    if (log.isEmpty())
        return;
    line.id->setText(log.text(QStringLiteral("UserID")));
    line.name->setText(data::staffName(c, line.id->text()));
}

void showOpened(ResultForm& form, const UserLine& line)
{
    showUser(line, form.ShowRecord(), form.PatRequestNum());
    if (!form.ShowRecord() && !form.txtExamName->text().isEmpty())
        form.setWindowTitle(form.txtExamName->text());
}

} // namespace cardio::results::arterial
