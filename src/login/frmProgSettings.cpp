/*
 * Lists the catalogue of rights and lets the user add one or change the one clicked. search()
 * fills the grid, showCurrent() copies the clicked row into the boxes, and add() or edit() opens
 * them for typing and enables Save. The text in the code box carries the choice between adding and
 * changing: save() changes a right when it reads as a number and adds one otherwise. After a
 * successful save the list is read again.
 */
#include "login/frmProgSettings.h"
#include "platform/hospitaldb/HospitalDatabases.h"
#include "login/RecordGrid.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Prompts.h"
#include "shared/Connections.h"
#include "shared/SaveTold.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using cardio::ui::Icon;
using cardio::ui::Prompts;
using cardio::ui::connectGuarded;

namespace {

// This window's saves, among the program's windows that save.
const cardio::db::SavingWindow kSaves("the rights catalogue");

} // namespace

// Builds the widgets, connects them and ends with a first search, which needs the grid and the
// search box to exist already.
frmProgSettings::frmProgSettings(QWidget* parent) : QDialog(parent), m_saveOnce(kSaves)
{
    setObjectName(QStringLiteral("frmProgSettings"));
    setWindowTitle(QStringLiteral("Add/Edit Program Access Settings"));
    auto* heading = new QLabel(QStringLiteral("Add/Edit Program Access Settings"), this);
    QFont big = heading->font();
    big.setBold(true);
    big.setPointSize(big.pointSize() + 3);
    heading->setFont(big);

    txtSearchText = new QLineEdit(this);
    txtSearchText->setObjectName(QStringLiteral("txtSearchText"));
    cmdSearch = cardio::ui::newButton(this, "cmdSearch", QStringLiteral("..."));
    auto* searchLine = new QHBoxLayout();
    searchLine->addWidget(new QLabel(QStringLiteral(" Search Text : "), this));
    searchLine->addWidget(txtSearchText, 1);
    searchLine->addWidget(cmdSearch);

    grdAccess = cardio::ui::newGrid(QStringLiteral("grdAccess"), this);

    fmeProperties = new QGroupBox(this);
    fmeProperties->setObjectName(QStringLiteral("fmeProperties"));
    txtCode = new QLineEdit(fmeProperties);
    txtCode->setObjectName(QStringLiteral("txtCode"));
    txtDescription = new QLineEdit(fmeProperties);
    txtDescription->setObjectName(QStringLiteral("txtDescription"));
    // The box takes its limit from the database column, so a description cannot be typed longer
    // than the column's length.
    txtDescription->setMaxLength(cardio::hospitaldb::columnLength(QStringLiteral("Cardio..tbHeartUserSettings"), QStringLiteral("Description")));
    chkStatus = new QCheckBox(QStringLiteral("&Active"), fmeProperties);
    chkStatus->setObjectName(QStringLiteral("chkStatus"));
    auto* form = new QFormLayout(fmeProperties);
    form->addRow(QStringLiteral(" Code : "), txtCode);
    form->addRow(QStringLiteral(" Description :"), txtDescription);
    form->addRow(QStringLiteral(" Status : "), chkStatus);
    // The boxes show the clicked right but take no typing until add() or edit() enables them.
    fmeProperties->setEnabled(false);

    cmdAdd = cardio::ui::newButton(this, "cmdAdd", QStringLiteral("A&dd"));
    cmdEdit = cardio::ui::newButton(this, "cmdEdit", QStringLiteral("&Edit"));
    cmdSave = cardio::ui::newButton(this, "cmdSave", QStringLiteral("&Save"));
    cmdSave->setEnabled(false);
    cmdClose = cardio::ui::newButton(this, "cmdClose", QStringLiteral("&Close"));
    auto* buttons = new QHBoxLayout();
    buttons->addStretch(1);
    for (QPushButton* b : {cmdAdd, cmdEdit, cmdSave, cmdClose})
        buttons->addWidget(b);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addLayout(searchLine);
    layout->addWidget(grdAccess, 1);
    layout->addWidget(fmeProperties);
    layout->addLayout(buttons);
    resize(520, 480);

    connectGuarded(cmdSearch, &QPushButton::clicked, this, [this] { search(); });
    connectGuarded(grdAccess, &QTableWidget::cellClicked, this, [this] { showCurrent(); });
    connectGuarded(cmdAdd, &QPushButton::clicked, this, [this] { add(); });
    connectGuarded(cmdEdit, &QPushButton::clicked, this, [this] { edit(); });
    connectGuarded(cmdSave, &QPushButton::clicked, this, [this] { save(); });
    connectGuarded(cmdClose, &QPushButton::clicked, this, [this] { reject(); });

    search();
}

// Removes every blank from the search text, inner ones too, so "lab result" is searched as
// "labresult". The constructor calls this with an empty box, and save() calls it again after
// storing.
void frmProgSettings::search()
{
    cardio::db::RecordSet rows = cardio::userConnection().callProcedure(
        QStringLiteral("Cardio..spHeart_SearchProgramAccess"), {txtSearchText->text().remove(QLatin1Char(' '))});
    // A search that finds nothing leaves the previous list in the grid, without a message.
    if (rows.isEmpty())
        return;
    cardio::ui::bindGrid(grdAccess, rows, true);
    // The first width belongs to the empty selector column that bindGrid adds; the other three are
    // for the code, the description and the status.
    cardio::ui::setColumnWidths(grdAccess, {200, 1000, 2800, 1000});
}

// Copies the current row into the boxes. Grid columns 1 to 3 hold the record set's first three
// columns, since column 0 is the selector. Blanks are removed from the code and status so that
// padded values still compare and convert; the description is kept as stored.
void frmProgSettings::showCurrent()
{
    const int row = grdAccess->currentRow();
    if (row < 0)
        return;
    txtCode->setText(cardio::ui::cellText(grdAccess, row, 1).remove(QLatin1Char(' ')));
    txtDescription->setText(cardio::ui::cellText(grdAccess, row, 2));
    chkStatus->setChecked(cardio::ui::cellText(grdAccess, row, 3).remove(QLatin1Char(' ')) == QLatin1String("A"));
}

void frmProgSettings::add()
{
    txtCode->clear();
    txtDescription->clear();
    chkStatus->setChecked(true);
    fmeProperties->setEnabled(true);
    cmdAdd->setEnabled(false);
    cmdEdit->setEnabled(false);
    cmdSave->setEnabled(true);
    // This text is not a number, and that is how save() knows to add a right rather than write one
    // over.
    txtCode->setText(QStringLiteral("(NEW)"));
    txtDescription->setFocus();
}

// Opens the boxes with what they already show. The code left there by the last clicked row decides
// which right save() writes over.
void frmProgSettings::edit()
{
    fmeProperties->setEnabled(true);
    cmdSave->setEnabled(true);
    cmdEdit->setEnabled(false);
    cmdAdd->setEnabled(false);
    txtDescription->setFocus();
}

void frmProgSettings::save()
{
    const QString code = txtCode->text().remove(QLatin1Char(' '));
    bool isNumber = false;
    // Only the success flag is used: "14" sets it to true and "(NEW)" to false. The code itself
    // goes on as text.
    code.toInt(&isNumber);
    const QString description = txtDescription->text();
    // The same letter that showCurrent() tests: "A" ticks the box, and another value leaves it
    // clear.
    const QString status = chkStatus->isChecked() ? QStringLiteral("A") : QStringLiteral("I");
    cardio::db::Connection& c = cardio::userConnection();
    // A numbered right is written over; "(NEW)" adds one under the next number.
    cardio::SaveNaming<bool> naming{
        QString(),
        isNumber ? cardio::db::replacingContent(QStringLiteral("right"), code, {description, status})
                 : cardio::db::addingContent(QStringLiteral("right"), {}, {{description.trimmed(), description.trimmed(), {status}}}),
        [description](const bool&) { return QStringLiteral("the right ") + description.trimmed(); },
        [](const bool&) { return QStringLiteral("Record Successfully Added"); }};
    naming.again = QStringLiteral("Add it again?");
    const std::optional<bool> saved = cardio::saveAndTell(m_saveOnce, c, naming, [&] {
        // Opened inside the callback, so the transaction covers just the procedure call and the
        // commit, and ends when the callback returns or throws.
        cardio::db::Transaction transaction(c);
        // Code "14" sends "B" with "14" to write that right over; "(NEW)" sends "A" with "0" in
        // place of a number.
        c.callProcedure(QStringLiteral("Cardio..spHeart_SaveProgramSettings"),
                        {isNumber ? QStringLiteral("B") : QStringLiteral("A"), isNumber ? code : QStringLiteral("0"), description, status});
        cardio::db::commitSave(transaction, true);
        return true;
    });
    // Without a result the boxes and buttons stay as they are, so the typed entry is still there
    // for another try.
    if (!saved)
        return;
    // The buttons go back before the list is read again, because the right is already stored even
    // if that reading fails.
    cmdSave->setEnabled(false);
    cmdEdit->setEnabled(true);
    cmdAdd->setEnabled(true);
    // Stored: a list that cannot be read again is told with what was stored.
    cardio::saveTold::afterStored([this] { search(); },
                                  cardio::saveTold::storedThenFailed(QStringLiteral("the right ") + description.trimmed(),
                                                                     QStringLiteral("the list was not read again"),
                                                                     QStringLiteral("Close the window and open it again to see it.")),
                                  QString());
}
