/*
 * Shows the discharge notices and clears a patient for discharge, in two modal dialogs that load
 * their data in Form_Load() before they appear. The first lets the user pick an admission and
 * accepts it only when no request is pending; the caller then reads m_valid and m_idNum. The
 * second shows one admission's notice and records the clearing. While either dialog is open the
 * main window's notice timers are stopped, and done() starts them again however the dialog ends.
 */
#include "app/DischargeWindows.h"
#include "app/MdiMainMenu.h"
#include "platform/agent/Character.h"
#include "platform/database/Connection.h"
#include "platform/suite/clsCurrentUser.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/SessionWindow.h"
#include "shared/Globals.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

using cardio::ui::Icon;
using cardio::ui::Prompts;
using cardio::ui::connectGuarded;

namespace {

// The two small icons of the list: "open" (not cleared) and "clear" (cleared).
QIcon noticeIcon(bool cleared)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // Green marks a cleared notice, orange one still open.
    p.setBrush(cleared ? QColor(0x2E, 0x7D, 0x32) : QColor(0xE6, 0x51, 0x00));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(1, 1, 14, 14));
    // The disc was drawn without an outline; the white pen set here draws the sign on top of it.
    p.setPen(QPen(Qt::white, 2));
    // Two strokes meeting at (7, 11) make a tick; the other branch draws a bar with a dot below
    // it, an exclamation mark.
    if (cleared) {
        p.drawLine(QPointF(4, 8), QPointF(7, 11));
        p.drawLine(QPointF(7, 11), QPointF(12, 5));
    } else {
        p.drawLine(QPointF(8, 4), QPointF(8, 9));
        p.drawPoint(QPointF(8, 12));
    }
    return QIcon(pixmap);
}

// Dates in the general date-and-time form; null is empty.
QString generalDate(const cardio::db::RecordSet& row, const QString& column)
{
    const QDateTime value = row.dateTime(column);
    // A null or unreadable date is invalid and gives an empty string; others follow the default
    // locale's short format.
    return value.isValid() ? QLocale().toString(value, QLocale::ShortFormat) : QString();
}

// Silences or resumes the main window's notice poll and merlin's repeat.
void switchNoticeTimers(bool on)
{
    // Without a main window there are no timers to switch, and the dialogs work all the same.
    MdiMainMenu* main = MdiMainMenu::current();
    if (!main)
        return;
    // Each stop in a Form_Load() relies on the start in that dialog's done(); a new way out that
    // went round done() would leave the notices silent.
    if (on) {
        main->tmrMerlin->start();
        main->tmrNotice->start();
    } else {
        main->tmrMerlin->stop();
        main->tmrNotice->stop();
    }
}

// Null when there is no main window, so callers test the result before using it.
cardio::agent::Character* merlin()
{
    MdiMainMenu* main = MdiMainMenu::current();
    return main ? main->Agent1 : nullptr;
}

} // namespace

frmDischargeNotice& frmDischargeNotice::instance()
{
    // What the caller reads after the window closed stays readable until the next opening.
    return cardio::ui::sessionWindow<frmDischargeNotice>(
        [] { return new frmDischargeNotice; },
        [](frmDischargeNotice& fresh, const frmDischargeNotice& closed) {
            // A further member that callers read after closing has to be copied here as well, or
            // it is lost when the window is made anew.
            fresh.m_idNum = closed.m_idNum;
            fresh.m_valid = closed.m_valid;
        });
}

frmDischargeNotice::frmDischargeNotice()
{
    setObjectName(QStringLiteral("frmDischargeNotice"));
    setWindowTitle(QStringLiteral("Discharge Notice"));
    lvwRequest = new QTreeWidget(this);
    lvwRequest->setObjectName(QStringLiteral("lvwRequest"));
    lvwRequest->setRootIsDecorated(false);
    lvwRequest->setColumnCount(5);
    // The order is shared with Form_Load(), which fills the cells, and with select(), which takes
    // the admission number from column 2.
    lvwRequest->setHeaderLabels({QStringLiteral("Patient"), QStringLiteral("Room"), QStringLiteral("Adm. #"),
                                 QStringLiteral("Discharge Nurse"), QStringLiteral("Notice Time")});
    lvwRequest->setColumnWidth(0, cardio::ui::twips(3000));
    lvwRequest->setColumnWidth(4, cardio::ui::twips(2100));

    auto* legend = new QHBoxLayout();
    legend->addWidget(new QLabel(QStringLiteral("Legend:"), this));
    // The legend draws its icons with the function that marks the rows, so the two cannot drift
    // apart.
    for (bool cleared : {true, false}) {
        auto* icon = new QLabel(this);
        icon->setPixmap(noticeIcon(cleared).pixmap(16, 16));
        legend->addWidget(icon);
        legend->addWidget(new QLabel(cleared ? QStringLiteral("Cleared") : QStringLiteral("Not Cleared"), this));
    }
    legend->addStretch(1);

    cmdSelect = cardio::ui::newButton(this, "cmdSelect", QStringLiteral("&Select"));
    cmdClose = cardio::ui::newButton(this, "cmdClose", QStringLiteral("&Close"));
    legend->addWidget(cmdSelect);
    legend->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lvwRequest, 1);
    layout->addLayout(legend);
    resize(760, 400);

    connectGuarded(cmdSelect, &QPushButton::clicked, this, [this] { select(); });
    connectGuarded(lvwRequest, &QTreeWidget::itemDoubleClicked, this, [this] { select(); });
    // Closing withdraws an earlier pick, so the caller finds neither a number nor a valid choice.
    connectGuarded(cmdClose, &QPushButton::clicked, this, [this] {
        m_idNum.clear();
        m_valid = false;
        reject();
    });
}

// Loads before the dialog is shown, so the user doesn't see the list of the last opening.
int frmDischargeNotice::exec()
{
    Form_Load();
    return QDialog::exec();
}

void frmDischargeNotice::Form_Load()
{
    if (cardio::agent::Character* character = merlin()) {
        character->StopAll();
        character->Hide();
    }
    switchNoticeTimers(false);
    // Drops the choice that instance() may have carried over from the closed window; from here on
    // m_valid is true only after a successful select().
    m_idNum.clear();
    m_valid = false;
    lvwRequest->clear();
    // Lives to the end of the function and so covers both the query and the filling of the list.
    cardio::ui::BusyCursor busy;
    cardio::db::RecordSet rows = gblConnection->callProcedure(QStringLiteral("Cardio..spCardio_LoadDischargeNotice"), {});
    for (; !rows.eof(); rows.moveNext()) {
        // Constructing the item with the tree as its parent appends it and gives the tree
        // ownership.
        auto* line = new QTreeWidgetItem(lvwRequest, {rows.text(QStringLiteral("PatientName")), rows.text(QStringLiteral("RoomID")),
                                                      rows.text(QStringLiteral("IDNum")), rows.text(QStringLiteral("DischargeNurse")),
                                                      generalDate(rows, QStringLiteral("NoticeDate"))});
        // A notice without a ClearDate gets the "not cleared" icon.
        line->setIcon(0, noticeIcon(!rows.value(QStringLiteral("ClearDate")).isNull()));
    }
}

// Tells whether the admission still has pending requests: no row at all, or a Total of 0, means
// none, and a Total of 1 or more holds the clearing back.
bool frmDischargeNotice::CheckPending(const QString& admissionNumber)
{
    cardio::db::RecordSet rows = gblConnection->callProcedure(QStringLiteral("LABORATORY..Lab_CheckWithPending"),
                                                              {admissionNumber.trimmed(), QStringLiteral("HS")});
    return !rows.isEmpty() && rows.value(QStringLiteral("Total")).toInt() > 0;
}

void frmDischargeNotice::select()
{
    QTreeWidgetItem* line = lvwRequest->currentItem();
    // An item can be current without being selected, so both are tested before a row counts as
    // chosen.
    if (!line || !line->isSelected())
        return;
    // Set before the check, so after a refusal or an error it holds the picked number while
    // m_valid is still false. Callers have to go by m_valid.
    m_idNum = line->text(2);
    bool pending = false;
    try {
        pending = CheckPending(m_idNum);
    } catch (const std::exception& e) {
        // A failed check is not taken as "nothing pending": the message is shown and the list
        // stays open for another try.
        Prompts::show(QString::fromUtf8(e.what()), QString(), Icon::Critical);
        return;
    }
    if (pending) {
        Prompts::show(QStringLiteral("Sorry, but you cannot clear patient with pending requests.\nPlease process the request/s first."),
                      QStringLiteral("With Pending"), Icon::Information);
        return;
    }
    // Set before accept(), which ends the dialog and lets the caller go on.
    m_valid = true;
    accept();
}

// accept(), reject(), the Escape key and the title bar's close button all end here, which makes it
// the one place to resume the timers.
void frmDischargeNotice::done(int result)
{
    switchNoticeTimers(true);
    QDialog::done(result);
}

frmClearPatient::frmClearPatient(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmClearPatient"));
    setWindowTitle(QStringLiteral("Clear Patient"));
    auto* heading = new QLabel(QStringLiteral("Clear Patient for Discharge"), this);
    QFont big = heading->font();
    big.setBold(true);
    big.setPointSize(big.pointSize() + 4);
    heading->setFont(big);

    // Makes a named field that can be read and copied but not typed in; txtClearRemarks, made
    // separately below, is the one field for typing.
    auto box = [this](const char* name) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QString::fromLatin1(name));
        edit->setReadOnly(true);
        return edit;
    };
    txtLastName = box("txtLastName");
    txtFirstName = box("txtFirstName");
    txtMiddleName = box("txtMiddleName");
    txtHospNum = box("txtHospNum");
    txtIDNum = box("txtIDNum");
    txtAdmDate = box("txtAdmDate");
    txtRoomID = box("txtRoomID");
    txtDoctor = box("txtDoctor");
    txtNoticeDate = box("txtNoticeDate");
    txtOrderedDate = box("txtOrderedDate");
    txtDischargeNurse = box("txtDischargeNurse");
    txtRemarks = box("txtRemarks");
    txtClearedBy = box("txtClearedBy");
    txtClearDate = box("txtClearDate");
    txtClearRemarks = new QTextEdit(this);
    txtClearRemarks->setObjectName(QStringLiteral("txtClearRemarks"));
    // The remarks are saved and loaded as plain text, so pasted formatting is kept out.
    txtClearRemarks->setAcceptRichText(false);

    auto group = [this](const QString& title, const std::vector<std::pair<QString, QWidget*>>& rows) {
        auto* frame = new QGroupBox(title, this);
        auto* form = new QFormLayout(frame);
        // The fields were created as children of the dialog; adding them to the form moves them
        // under the group box.
        for (const auto& [label, field] : rows)
            form->addRow(label, field);
        return frame;
    };
    auto* names = new QHBoxLayout();
    names->addWidget(txtLastName);
    names->addWidget(txtFirstName);
    names->addWidget(txtMiddleName);
    auto* patient = new QGroupBox(QStringLiteral("Patient's Name"), this);
    patient->setLayout(names);

    cmdSave = cardio::ui::newButton(this, "cmdSave", QStringLiteral("&Save"));
    cmdIgnore = cardio::ui::newButton(this, "cmdIgnore", QStringLiteral("&Ignore"));
    auto* buttons = new QHBoxLayout();
    buttons->addStretch(1);
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdIgnore);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(patient);
    layout->addWidget(group(QStringLiteral("Hospital Information"),
                            {{QStringLiteral("Hospital No."), txtHospNum}, {QStringLiteral("Admission No."), txtIDNum},
                             {QStringLiteral("Admission Date"), txtAdmDate}, {QStringLiteral("Room No."), txtRoomID},
                             {QStringLiteral("Attending Doctor"), txtDoctor}}));
    layout->addWidget(group(QStringLiteral("Notice Information"),
                            {{QStringLiteral("Notice Date"), txtNoticeDate}, {QStringLiteral("Order Date"), txtOrderedDate},
                             {QStringLiteral("Discharge Nurse"), txtDischargeNurse}, {QStringLiteral("Remarks"), txtRemarks}}));
    layout->addWidget(group(QStringLiteral("Clearing Information"),
                            {{QStringLiteral("Cleared by:"), txtClearedBy}, {QStringLiteral("Cleared Date:"), txtClearDate},
                             {QStringLiteral("Remarks"), txtClearRemarks}}));
    layout->addLayout(buttons);

    connectGuarded(cmdSave, &QPushButton::clicked, this, [this] { save(); });
    connectGuarded(cmdIgnore, &QPushButton::clicked, this, [this] { reject(); });
}

// m_idNum has to be set before this call, because Form_Load() looks the notice up by it.
int frmClearPatient::exec()
{
    Form_Load();
    return QDialog::exec();
}

void frmClearPatient::Form_Load()
{
    cardio::db::RecordSet row = gblConnection->callProcedure(QStringLiteral("Cardio..spCardio_LoadDischargeNoticePatient"), {m_idNum});
    if (!row.isEmpty()) {
        // Pairs each field with the column it shows as it stands; dates are left out because they
        // go through generalDate().
        const std::pair<QLineEdit*, const char*> texts[] = {
            {txtLastName, "LastName"}, {txtFirstName, "FirstName"}, {txtMiddleName, "MiddleName"}, {txtHospNum, "HospNum"},
            {txtIDNum, "IDNum"}, {txtRoomID, "RoomID"}, {txtDoctor, "Doctor"}, {txtDischargeNurse, "DischargeNurse"},
            {txtRemarks, "Remarks"}};
        for (const auto& [box, column] : texts)
            box->setText(row.text(QString::fromLatin1(column)));
        txtAdmDate->setText(generalDate(row, QStringLiteral("AdmDate")));
        txtNoticeDate->setText(generalDate(row, QStringLiteral("NoticeDate")));
        txtOrderedDate->setText(generalDate(row, QStringLiteral("OrderedDate")));
        // A notice that carries no user yet shows who would clear it now, as code and name: code
        // 12 gives "(12) " followed by the name. Otherwise the stored user is shown.
        if (row.value(QStringLiteral("UserID")).isNull())
            txtClearedBy->setText(QLatin1Char('(') + gblCurrentUser->EmployeeCode() + QStringLiteral(") ") + gblCurrentUser->EmployeeName());
        else
            txtClearedBy->setText(row.text(QStringLiteral("UserID")));
        const bool cleared = !row.value(QStringLiteral("ClearDate")).isNull();
        // A notice already cleared is only displayed: the remarks are locked, saving is off, and
        // the button that would ignore the notice reads "Close" instead.
        if (cleared) {
            txtClearDate->setText(generalDate(row, QStringLiteral("ClearDate")));
            txtClearRemarks->setPlainText(row.text(QStringLiteral("ClearRemarks")));
            txtClearRemarks->setReadOnly(true);
            cmdSave->setEnabled(false);
            cmdIgnore->setText(QStringLiteral("&Close"));
        } else {
            // Fills the date field with a status text; save() does not read this field.
            txtClearDate->setText(QStringLiteral("For clearing"));
        }
    } else {
        // Nothing to clear without the notice.
        cmdSave->setEnabled(false);
    }
    if (cardio::agent::Character* character = merlin())
        character->Hide();
    // Keeps the notice poll quiet while the dialog is up; done() undoes it.
    switchNoticeTimers(false);
}

void frmClearPatient::save()
{
    try {
        // Confined to the try block, so it is gone before either message box appears.
        cardio::ui::BusyCursor busy;
        // Sends the admission number as loaded into the field, with the current user's code.
        // Apostrophes in the remarks become backquotes, so "patient's" is sent as "patient`s".
        gblConnection->callProcedure(QStringLiteral("Cardio..spCardio_ClearPatientForDischarge"),
                                     {txtIDNum->text(), gblCurrentUser->EmployeeCode(),
                                      txtClearRemarks->toPlainText().replace(QLatin1Char('\''), QLatin1Char('`'))});
    } catch (const std::exception& e) {
        // The dialog stays open with the typed remarks, so the user can press Save again.
        Prompts::show(QString::fromUtf8(e.what()), QString(), Icon::Critical);
        return;
    }
    Prompts::show(QStringLiteral("Patient has been cleared for discharge."), QString(), Icon::Information);
    // Reached only after the procedure returned without an exception, so an accepted result tells
    // the caller that the clearing went through.
    accept();
}

void frmClearPatient::done(int result)
{
    // Runs for both Save and Ignore, before the base class hides the dialog and exec() returns.
    switchNoticeTimers(true);
    QDialog::done(result);
}
