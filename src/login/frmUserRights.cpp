/*
 * Runs the dialog that looks up an employee, loads the stored rights into check boxes and saves
 * the marked ones. A search fills the user grid, a pick turns the stored text into marks and
 * records the id in m_picked, and a save turns the marks back into text and empties the form.
 * m_picked ties the marks to one employee: it helps decide whether Save is enabled, and save()
 * compares it with the id box before writing. Right numbers travel inside the text of the list
 * lines, so fillRights() and lineNumber() must agree on the line layout.
 */
#include "login/frmUserRights.h"
#include "shared/SaveTold.h"
#include "login/RecordGrid.h"
#include "platform/ui/FormBehaviour.h"
#include "login/RightsData.h"
#include "login/frmProgSettings.h"
#include "platform/suite/clsCurrentUser.h"
#include "platform/ui/Prompts.h"
#include "shared/Connections.h"
#include "shared/Globals.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using cardio::ui::Icon;
using cardio::ui::Prompts;
using cardio::ui::connectGuarded;

namespace {

// A right's number stands in the last two characters of its line.
QString lineNumber(const QListWidgetItem* item)
{
    // Holds for numbers of one or two characters: " 7" gives "7" and "14" stays "14".
    return item->text().right(2).trimmed();
}

// The employee id that a typed or picked text stands for.
QString employeeId(QString text)
{
    // Inner blanks go too, so "12 34" and "1234" are the same employee wherever ids pass through
    // here.
    return text.remove(QLatin1Char(' '));
}

} // namespace

namespace {

// This window's saves, among the program's windows that save.
const cardio::db::SavingWindow kSaves("the user rights");

} // namespace

frmUserRights::frmUserRights(QWidget* parent) : QDialog(parent), m_saveOnce(kSaves)
{
    setObjectName(QStringLiteral("frmUserRights"));
    setWindowTitle(QStringLiteral("Add/ Edit User Rights "));

    auto* fmeSearch = new QGroupBox(QStringLiteral("1. Search User"), this);
    txtEmployeeID = new QLineEdit(fmeSearch);
    txtEmployeeID->setObjectName(QStringLiteral("txtEmployeeID"));
    txtEmployeeID->installEventFilter(this);
    cmdSearch = cardio::ui::newButton(fmeSearch, "cmdSearch", QStringLiteral("..."));
    txtEmployee = new QLineEdit(fmeSearch);
    txtEmployee->setObjectName(QStringLiteral("txtEmployee"));
    txtEmployee->setReadOnly(true);
    auto* searchLine = new QHBoxLayout(fmeSearch);
    searchLine->addWidget(txtEmployeeID, 1);
    searchLine->addWidget(cmdSearch);
    searchLine->addWidget(txtEmployee, 2);

    fmeUsers = new QGroupBox(this);
    fmeUsers->setObjectName(QStringLiteral("fmeUsers"));
    grdUsers = cardio::ui::newGrid(QStringLiteral("grdUsers"), fmeUsers);
    // Lets filterEvent() turn Enter in the grid into a pick, the same as a double click.
    grdUsers->installEventFilter(this);
    (new QVBoxLayout(fmeUsers))->addWidget(grdUsers);
    fmeUsers->hide();

    fmeRights = new QGroupBox(QStringLiteral("2. Select User Rights"), this);
    fmeRights->setObjectName(QStringLiteral("fmeRights"));
    lstRights = new QListWidget(fmeRights);
    lstRights->setObjectName(QStringLiteral("lstRights"));
    lstRights->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // Each line carries its number behind 120 blanks; with no scroll bar the user sees the
    // description and cannot scroll to the number.
    lstRights->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    chkSelectAll = new QCheckBox(QStringLiteral("Select &All"), fmeRights);
    chkSelectAll->setObjectName(QStringLiteral("chkSelectAll"));
    auto* rightsLayout = new QVBoxLayout(fmeRights);
    rightsLayout->addWidget(lstRights);
    rightsLayout->addWidget(chkSelectAll);
    // Marks belong to an employee, so the group stays locked until pick() has loaded one.
    fmeRights->setEnabled(false);

    cmdSave = cardio::ui::newButton(this, "cmdSave", QStringLiteral("&Save"));
    cmdSave->setEnabled(false);
    cmdClose = cardio::ui::newButton(this, "cmdClose", QStringLiteral("&Close"));
    auto* buttons = new QHBoxLayout();
    buttons->addStretch(1);
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdClose);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fmeSearch);
    layout->addWidget(fmeUsers);
    layout->addWidget(fmeRights, 1);
    layout->addLayout(buttons);
    resize(560, 520);

    connectGuarded(cmdSearch, &QPushButton::clicked, this, [this] { search(); });
    cardio::ui::declareEnter(txtEmployeeID, cardio::ui::EnterRule::StaysPut);
    connectGuarded(txtEmployeeID, &QLineEdit::returnPressed, this, [this] { search(); });
    // textChanged also fires when code sets or clears the box, so Save follows pick() and save()
    // as well as typing.
    connectGuarded(txtEmployeeID, &QLineEdit::textChanged, this, [this] { followEmployeeBox(); });
    connectGuarded(grdUsers, &QTableWidget::cellDoubleClicked, this, [this] { pick(); });
    // clicked is not emitted by setChecked(), so resetting this box from code leaves the marks of
    // the lines alone.
    connectGuarded(chkSelectAll, &QCheckBox::clicked, this, [this](bool checked) {
        for (int i = 0; i < lstRights->count(); ++i)
            lstRights->item(i)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    });
    connectGuarded(cmdSave, &QPushButton::clicked, this, [this] { save(); });
    connectGuarded(cmdClose, &QPushButton::clicked, this, [this] { reject(); });

    fillRights();
}

// Rebuilds the list with every line unmarked. save() relies on this to drop the marks of the
// employee just saved.
void frmUserRights::fillRights()
{
    lstRights->clear();
    for (const cardio::login::RightLine& right : cardio::login::activeRights(cardio::userConnection())) {
        // Right 7 ends its line as " 7" and right 14 as "14"; lineNumber() reads exactly these two
        // characters back.
        auto* item = new QListWidgetItem(right.description + QString(120, QLatin1Char(' ')) + right.itemId.rightJustified(2, QLatin1Char(' ')));
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        item->setCheckState(Qt::Unchecked);
        lstRights->addItem(item);
    }
}

void frmUserRights::search()
{
    fmeUsers->show();
    cardio::db::RecordSet rows = cardio::userConnection().callProcedure(
        QStringLiteral("Cardio..spHeart_SearchHSUsers"),
        {gblCurrentUser->PasswordDeptCode().remove(QLatin1Char(' ')), txtEmployeeID->text()});
    // An empty answer leaves before the grid is touched, so the grid keeps whatever rows it had.
    if (rows.isEmpty())
        return;
    cardio::ui::bindGrid(grdUsers, rows, true);
    // pick() reads the code from column 1 and the name from column 2, so a change in the column
    // order has to be made there too.
    grdUsers->setHorizontalHeaderLabels({QString(), QStringLiteral("Employee Code"), QStringLiteral("Employee Name"), QStringLiteral("Position")});
    cardio::ui::setColumnWidths(grdUsers, {80, 1100, 3000, 2000});
    fmeUsers->setEnabled(true);
    grdUsers->setEnabled(true);
    // Gives pick() a valid row at once: Enter in the grid takes the first match without a
    // selection by hand.
    grdUsers->setCurrentCell(0, 1);
}

void frmUserRights::pick()
{
    const int row = grdUsers->currentRow();
    // currentRow() is -1 while the grid has no current cell.
    if (row < 0)
        return;
    txtEmployeeID->setText(cardio::ui::cellText(grdUsers, row, 1));
    txtEmployee->setText(cardio::ui::cellText(grdUsers, row, 2));
    // Each employee starts from no marks: the marks of an earlier pick must not be saved
    // as this employee's rights.
    for (int i = 0; i < lstRights->count(); ++i)
        lstRights->item(i)->setCheckState(Qt::Unchecked);
    chkSelectAll->setChecked(false);
    const QString rights = cardio::login::employeeRights(cardio::userConnection(), employeeId(txtEmployeeID->text()));
    // The stored text has the form markedRights() builds. "|1|14" splits into "", "1" and "14",
    // and the empty piece before the first bar is skipped below. Fewer than two characters cannot
    // hold a bar and a number.
    if (rights.size() >= 2) {
        for (const QString& piece : rights.split(QLatin1Char('|'))) {
            const QString number = piece.trimmed();
            if (number.isEmpty())
                continue;
            for (int i = 0; i < lstRights->count(); ++i) {
                // Numbers are compared as text. A stored number without a line in the list marks
                // nothing, and so is not part of the text that the next save writes.
                if (lineNumber(lstRights->item(i)) == number) {
                    lstRights->item(i)->setCheckState(Qt::Checked);
                    break;
                }
            }
        }
    }
    // Set only after the rights were read and marked. If the reading throws, the box already shows
    // the new id while m_picked keeps the earlier one, and save() refuses when the two differ.
    m_picked = txtEmployeeID->text();
    fmeUsers->hide();
    fmeRights->setEnabled(true);
    // The call made by textChanged came while m_picked still had its earlier value, so the state
    // of Save is worked out again now.
    followEmployeeBox();
}

// Save can be clicked while an employee has been picked and the employee box is not empty.
void frmUserRights::followEmployeeBox()
{
    cmdSave->setEnabled(!m_picked.isEmpty() && !txtEmployeeID->text().trimmed().isEmpty());
}

// Each number is preceded by its bar: marks on 3 and 12 give "|3|12", and no marks give an empty
// text, which save() writes like any other.
QString frmUserRights::markedRights() const
{
    QString text;
    for (int i = 0; i < lstRights->count(); ++i) {
        if (lstRights->item(i)->checkState() == Qt::Checked)
            text += QLatin1Char('|') + lineNumber(lstRights->item(i));
    }
    return text;
}

void frmUserRights::save()
{
    // Kept as it stands in the box. The comparison and the rights procedure take it without
    // blanks, while the log line carries it unchanged.
    const QString employee = txtEmployeeID->text();
    // The marks are the picked employee's: under another id typed since, they are nobody's.
    if (employeeId(employee) != employeeId(m_picked)) {
        Prompts::show(QStringLiteral("Nothing was saved: the marked rights are those of the employee picked from the list, "
                                     "so pick the employee whose rights these are first."),
                      QStringLiteral("Message"), Icon::Warning);
        return;
    }
    cardio::db::Connection& connection = cardio::userConnection();
    // Read once, so that the text describing the save and the text written by it are the same.
    const QString rights = markedRights();
    // The rights and their log row are one save: a lost answer never writes the row twice.
    const cardio::SaveNaming<bool> naming{
        QStringLiteral("Message"), cardio::db::replacingContent(QStringLiteral("rights"), employee.trimmed(), {rights}),
        [employee](const bool&) { return QStringLiteral("the rights of ") + employee.trimmed(); },
        [](const bool&) { return QStringLiteral("User Rights Updated"); }};
    const std::optional<bool> saved = cardio::saveAndTell(m_saveOnce, connection, naming, [&] {
        cardio::db::Transaction transaction(connection);
        connection.callProcedure(QStringLiteral("Cardio..spHeart_SaveUserRights"),
                                 {employeeId(employee), rights, gblCurrentUser->EmployeeCode()});
        connection.callProcedure(QStringLiteral("Build_File..spBuild_LogUserUpdate"),
                                 {gblCurrentUser->EmployeeCode(), QStringLiteral("User Rights"),
                                  QStringLiteral("SAVE/EDIT USER RIGHTS; EmployeeCode:") + employee});
        cardio::db::commitSave(transaction, true);
        return true;
    });
    // Without a saved result the marks and the employee stay in the window, and the user can try
    // again.
    if (!saved)
        return;
    fillRights();
    chkSelectAll->setChecked(false);
    // Clearing the box below runs followEmployeeBox(), which disables Save. With m_picked empty,
    // typing another id does not enable it; that takes a new pick.
    m_picked.clear();
    txtEmployeeID->clear();
    txtEmployee->clear();
}

// Replaces this window with the rights catalogue. exec() returns when the catalogue is closed, and
// reject() then ends this dialog too, so marks not yet saved are dropped.
void frmUserRights::openCatalogue()
{
    hide();
    // Parented to this dialog's own parent, because the dialog itself is hidden by now.
    frmProgSettings catalogue(parentWidget());
    catalogue.exec();
    reject();
}

// Receives F12 when the focused control leaves the key unhandled. In the employee box
// filterEvent() takes it first.
void frmUserRights::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F12) {
        cardio::ui::guardedCommand([this] { openCatalogue(); });
        return;
    }
    QDialog::keyPressEvent(event);
}

// A failure of the handling shows its text, and the event goes no further.
bool frmUserRights::eventFilter(QObject* watched, QEvent* event)
{
    return cardio::ui::guardedEvent([&] { return filterEvent(watched, event); });
}

// Sees the events of the id box and the grid before they do. Returning true consumes the key: F12
// then does not reach keyPressEvent() and open the catalogue again, and Enter does not reach the
// dialog, where it could press a default button.
bool frmUserRights::filterEvent(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        // The cast is valid because the event type was tested just above.
        auto* key = static_cast<QKeyEvent*>(event);
        if (watched == txtEmployeeID && key->key() == Qt::Key_F12) {
            openCatalogue();
            return true;
        }
        // Key_Return is the main Enter key and Key_Enter the one on the keypad.
        if (watched == grdUsers && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            pick();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
