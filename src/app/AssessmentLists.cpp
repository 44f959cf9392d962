/*
 * Fills two window-modal lists from stored procedures over the shared gblConnection: assessments
 * that are paid and assessments that are not. In both, open() loads the rows first and shows the
 * window only if there are some. The paid list also writes: process() marks the current row's
 * request as acknowledged. Both windows delete themselves on closing, so they must be created with
 * new, and a caller must not use its pointer once the window has closed, which can happen within
 * open().
 */
#include "app/AssessmentLists.h"
#include "login/RecordGrid.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/database/Connection.h"
#include "records/RowPatient.h"
#include "platform/suite/clsCurrentUser.h"
#include "shared/Globals.h"
#include "platform/ui/Prompts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using cardio::ui::connectGuarded;

frmPaidPatients::frmPaidPatients(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmPaidPatients"));
    setWindowTitle(QStringLiteral("Form1"));
    setAttribute(Qt::WA_DeleteOnClose);
    mfgrdPatient = cardio::ui::newGrid(QStringLiteral("mfgrdPatient"), this);
    cmdChoose = cardio::ui::newButton(this, "cmdChoose", QStringLiteral("&Process"));
    cmdCancel = cardio::ui::newButton(this, "cmdCancel", QStringLiteral("&Close"));
    auto* buttons = new QHBoxLayout();
    buttons->addStretch(1);
    buttons->addWidget(cmdChoose);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(mfgrdPatient, 1);
    layout->addLayout(buttons);
    resize(780, 420);
    connectGuarded(cmdChoose, &QPushButton::clicked, this, [this] { process(); });
    connectGuarded(cmdCancel, &QPushButton::clicked, this, [this] { close(); });
}

void frmPaidPatients::open()
{
    const cardio::db::RecordSet rows = gblConnection->callProcedure(QStringLiteral("Cardio..spCardio_PaidforResult"), {1});
    if (rows.isEmpty()) {
        // The window was never shown, but close() still hands it to deletion because of
        // WA_DeleteOnClose.
        close();
        return;
    }
    // The procedure's column order matters: process() reads the name, hospital number and request
    // number by position, from columns 0, 1 and 5.
    cardio::ui::bindGrid(mfgrdPatient, rows, false);
    cardio::ui::setColumnWidths(mfgrdPatient, {3500, 1500, 500, 3200, 2000, 1000});
    // Makes the first row current, so "&Process" works without a click in the grid.
    mfgrdPatient->setCurrentCell(0, 0);
    QDialog::open();
}

void frmPaidPatients::process()
{
    const int row = mfgrdPatient->currentRow();
    // currentRow() is -1 when no cell is current.
    if (row < 0)
        return;
    // A server brought back from a copy may hold the listed request for another patient. A row
    // another program wrote without a hospital number is taken up by its number while it is
    // still such a row.
    const QString requestNum = cardio::ui::cellText(mfgrdPatient, row, 5).trimmed();
    const QString hospNum = cardio::ui::cellText(mfgrdPatient, row, 1).trimmed();
    const QString shownName =
        hospNum.isEmpty() ? QStringLiteral("a patient without a hospital number") : cardio::ui::cellText(mfgrdPatient, row, 0);
    // The holder check and the update share one transaction, and commit() is reached only if
    // neither throws. After an exception the window stays open, since close() comes last.
    cardio::db::Transaction acknowledging(*gblConnection);
    cardio::records::requireHeldFor(*gblConnection, cardio::records::HeldNumber::Request, requestNum, {hospNum, QString()}, shownName);
    // Null, blank and padded hospital numbers are brought to one form: a stored NULL and an empty
    // cell both compare as ''. The row is changed only while it still carries the hospital number
    // that was listed.
    gblConnection->execute(QStringLiteral("UPDATE Cardio..tbHrtMaster SET AckStatus = '1', AckBy = ? "
                                          "WHERE RequestNum = ? AND COALESCE(TRIM(HospNum), '') = COALESCE(?, '')"),
                           {gblCurrentUser->EmployeeCode(), requestNum, hospNum});
    acknowledging.commit();
    close();
}

frmUnpaid::frmUnpaid(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmUnpaid"));
    setWindowTitle(QStringLiteral("Unpaid Patients"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* hint = new QLabel(QStringLiteral("Double click patient or Click process to choose."), this);
    mfgrdPatient = cardio::ui::newGrid(QStringLiteral("mfgrdPatient"), this);
    auto* legend = new QHBoxLayout();
    legend->addWidget(new QLabel(QStringLiteral("Legend :"), this));
    auto* stat = new QLabel(QStringLiteral("STAT"), this);
    stat->setStyleSheet(QStringLiteral("color: #FF0000; background: #FFFFFF;"));
    auto* printed = new QLabel(QStringLiteral("PRINTED"), this);
    printed->setStyleSheet(QStringLiteral("background: #80FF80;"));
    legend->addWidget(stat);
    legend->addWidget(printed);
    legend->addStretch(1);
    // These buttons stand on the window without an action of their own.
    auto* buttons = new QHBoxLayout();
    buttons->addStretch(1);
    // The first entry spells out std::pair, which gives the braced entries after it their type.
    for (const auto& [name, caption] : {std::pair{"cmdChoose", "&Process"}, {"cmdPrint", "P&rint"}, {"cmdRevoke", "&Cancel"}})
        buttons->addWidget(cardio::ui::newButton(this, name, QString::fromLatin1(caption)));
    cmdCancel = cardio::ui::newButton(this, "cmdCancel", QStringLiteral("&Close"));
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(hint);
    layout->addWidget(mfgrdPatient, 1);
    layout->addLayout(legend);
    layout->addLayout(buttons);
    resize(900, 440);
    connectGuarded(cmdCancel, &QPushButton::clicked, this, [this] { close(); });
}

void frmUnpaid::open()
{
    const cardio::db::RecordSet rows = gblConnection->callProcedure(QStringLiteral("Cardio..Sp_HrtListUnpaid"), {});
    if (rows.isEmpty()) {
        close();
        return;
    }
    // Columns 2 and 4, counted from 0, are picked out by position below, so a change in the
    // procedure's columns has to be followed there.
    cardio::ui::bindGrid(mfgrdPatient, rows, false);
    cardio::ui::setColumnWidths(mfgrdPatient, {1000, 1000, 3500, 3200, 1000, 4000, 1000, 0});
    QFont bold = mfgrdPatient->font();
    bold.setBold(true);
    // The header item and the cells can be null in a QTableWidget, hence the tests before each
    // use.
    if (QTableWidgetItem* header = mfgrdPatient->horizontalHeaderItem(2))
        header->setFont(bold);
    for (int r = 0; r < mfgrdPatient->rowCount(); ++r) {
        if (QTableWidgetItem* name = mfgrdPatient->item(r, 2))
            name->setFont(bold);
        if (QTableWidgetItem* amount = mfgrdPatient->item(r, 4)) {
            bool isNumber = false;
            const double value = amount->text().toDouble(&isNumber);
            // Text that is no number stays as it came. 1250.5 becomes "1250.50", 0.5 becomes
            // ".50", -0.5 becomes "-.50" and 0 becomes ".00".
            if (isNumber) {
                // "####.00": no digit before the point below one.
                QString text = QString::number(value, 'f', 2);
                // The point is part of the test, so "10.00" keeps its digits; for a negative
                // amount the zero stands at position 1, after the sign.
                if (text.startsWith(QLatin1String("0.")))
                    text.remove(0, 1);
                else if (text.startsWith(QLatin1String("-0.")))
                    text.remove(1, 1);
                amount->setText(text);
            }
        }
    }
    QDialog::open();
}
