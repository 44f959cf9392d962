/*
 * Two dialogs edit markups held in the database. The first reads three fixed rows into its boxes
 * when it is built and writes all three back on save. The second pairs a list with a set of
 * fields: a click loads the clicked row into the fields, Add or Edit unlocks them and locks the
 * list, and a confirmed save writes the entry, clears and locks the fields and reloads the list.
 * The code in the grid's second column ties the list to the fields.
 */
#include "app/MarkupWindows.h"
#include "platform/hospitaldb/HospitalDatabases.h"
#include "login/RecordGrid.h"
#include "platform/database/Connection.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Prompts.h"
#include "shared/Connections.h"
#include "shared/Globals.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

using cardio::ui::Answer;
using cardio::ui::Icon;
using cardio::ui::Prompts;
using cardio::ui::connectGuarded;

namespace {

// The position ties an id to its box: "1" is txtStat, "2" txtHoliday and "3" txtStatHoliday. The
// boxes arrays in the constructor and in save() must keep this order, or a percentage lands in
// another row.
const char* const kMarkupIds[] = {"1", "2", "3"};

} // namespace

frmMarkup::frmMarkup(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmMarkup"));
    setWindowTitle(QStringLiteral("Markup Settings"));
    auto box = [this](const char* name) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QString::fromLatin1(name));
        return edit;
    };
    txtStat = box("txtStat");
    txtHoliday = box("txtHoliday");
    txtStatHoliday = box("txtStatHoliday");
    auto* grid = new QGridLayout();
    const std::pair<const char*, QLineEdit*> rows[] = {{"STAT", txtStat},
                                                       {"HOLIDAY/SUNDAY/ AFTER 5PM", txtHoliday},
                                                       {"STAT/HOLIDAY/ SUNDAY/ AFTER 5PM", txtStatHoliday}};
    int r = 0;
    for (const auto& [caption, edit] : rows) {
        grid->addWidget(new QLabel(QString::fromLatin1(caption), this), r, 0);
        grid->addWidget(edit, r, 1);
        grid->addWidget(new QLabel(QStringLiteral("%"), this), r, 2);
        ++r;
    }
    cmdSave = cardio::ui::newButton(this, "cmdSave", QStringLiteral("&Save"));
    cmdClose = cardio::ui::newButton(this, "cmdClose", QStringLiteral("&Close"));
    auto* buttons = new QHBoxLayout();
    buttons->addStretch(1);
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    connectGuarded(cmdSave, &QPushButton::clicked, this, [this] { save(); });
    connectGuarded(cmdClose, &QPushButton::clicked, this, [this] { reject(); });

    // The boxes are filled once, while the dialog is built, so a window kept and shown again would
    // still hold its old values.
    QLineEdit* boxes[] = {txtStat, txtHoliday, txtStatHoliday};
    for (int i = 0; i < 3; ++i) {
        cardio::db::RecordSet row = gblConnection->openRecordset(
            QStringLiteral("SELECT Markup FROM Cardio..tbhrtmarkup WHERE MarkupID = ?"), {QString::fromLatin1(kMarkupIds[i])});
        // A missing row leaves its box blank; save() then finds no such id and hands the procedure
        // a "0" flag for it.
        if (!row.isEmpty())
            boxes[i]->setText(row.text(QStringLiteral("Markup")));
    }
}

// Writes the boxes one by one, each with its own procedure call, whether or not the text was
// changed.
void frmMarkup::save()
{
    QLineEdit* boxes[] = {txtStat, txtHoliday, txtStatHoliday};
    for (int i = 0; i < 3; ++i) {
        const QString id = QString::fromLatin1(kMarkupIds[i]);
        // The flag tells the procedure whether the row is already there. With rows 1 and 2 stored
        // and 3 missing, the calls begin with "1", "1" and "0". The question has to be asked
        // before the write, which may itself create the row.
        const bool exists = !cardio::userConnection()
                                 .openRecordset(QStringLiteral("SELECT MarkupID FROM Cardio..tbhrtmarkup WHERE MarkupID = ?"), {id})
                                 .isEmpty();
        gblConnection->callProcedure(QStringLiteral("CARDIO..sp_HrtMarkup"),
                                     {exists ? QStringLiteral("1") : QStringLiteral("0"), id, boxes[i]->text()});
    }
    // Reached after the third call has returned; an exception in the loop skips both the message
    // and accept(), so the dialog stays open.
    Prompts::show(QStringLiteral("Data has been successfully saved."), QStringLiteral("Message"));
    accept();
}

frmMarkupSettings::frmMarkupSettings(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmMarkupSettings"));
    setWindowTitle(QStringLiteral("Mark up settings"));
    txtSearch = new QLineEdit(this);
    txtSearch->setObjectName(QStringLiteral("txtSearch"));
    cardio::ui::TypedTextFilter::install(txtSearch, true);
    tlbbtnSearch = cardio::ui::newButton(this, "tlbbtnSearch", QStringLiteral("Search"));
    auto* searchLine = new QHBoxLayout();
    searchLine->addWidget(tlbbtnSearch);
    searchLine->addWidget(new QLabel(QStringLiteral("Search"), this));
    searchLine->addWidget(txtSearch, 1);

    grdListing = cardio::ui::newGrid(QStringLiteral("grdListing"), this);
    grdListing->setColumnCount(4);
    // The first column has no caption. The code sits in column 1, which loadCurrent() and edit()
    // read by number, so moving the columns means changing them too.
    grdListing->setHorizontalHeaderLabels({QString(), QStringLiteral("Code"), QStringLiteral("MarkUp"), QStringLiteral("Description")});
    cardio::ui::setColumnWidths(grdListing, {200, 800, 1000, 3000});

    txtCode = new QLineEdit(this);
    txtCode->setObjectName(QStringLiteral("txtCode"));
    // The code is the key that save() passes on, so the user can't type it; loadCurrent() and
    // add() set it.
    txtCode->setReadOnly(true);
    txtDesc = new QLineEdit(this);
    txtDesc->setObjectName(QStringLiteral("txtDesc"));
    cardio::ui::TypedTextFilter::install(txtDesc, true);
    txtMarkup = new QLineEdit(this);
    txtMarkup->setObjectName(QStringLiteral("txtMarkup"));
    // The limits come from the table's own columns, so the boxes follow a change of column width
    // without a change here.
    for (auto [box, column] : {std::pair{txtDesc, "Description"}, std::pair{txtMarkup, "Markup"}})
        box->setMaxLength(cardio::hospitaldb::columnLength(QStringLiteral("Cardio..tbcoMarkupsettings"), QString::fromLatin1(column)));
    chkActive = new QCheckBox(QStringLiteral("Active"), this);
    chkActive->setObjectName(QStringLiteral("chkActive"));
    auto* options = new QButtonGroup(this);
    options->setExclusive(false);   // both may be cleared, as after a save
    auto* optionLine = new QHBoxLayout();
    const char* captions[] = {"*", "+"};
    for (int i = 0; i < 2; ++i) {
        optMarkup[i] = new QRadioButton(QString::fromLatin1(captions[i]), this);
        optMarkup[i]->setObjectName(QStringLiteral("optMarkup%1").arg(i));
        // Radio buttons with the same parent exclude each other by default, and then the checked
        // one can't be cleared by code. save() clears both, so this must be off.
        optMarkup[i]->setAutoExclusive(false);
        optionLine->addWidget(optMarkup[i]);
    }
    // Keeps the pair exclusive by hand: with "*" on, switching "+" on runs this for i = 1 and
    // clears button 0. That clearing emits toggled(false), which is ignored here, so the two
    // handlers don't call each other in a loop.
    for (int i = 0; i < 2; ++i)
        connectGuarded(optMarkup[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                optMarkup[1 - i]->setChecked(false);
        });
    optionLine->addWidget(chkActive);
    optionLine->addStretch(1);
    auto* form = new QFormLayout();
    form->addRow(QStringLiteral("Code"), txtCode);
    form->addRow(QStringLiteral("Description"), txtDesc);
    form->addRow(QStringLiteral("Mark up"), txtMarkup);
    form->addRow(QString(), optionLine);

    cmdSave = cardio::ui::newButton(this, "cmdSave", QStringLiteral("&Save"));
    cmdAdd = cardio::ui::newButton(this, "cmdAdd", QStringLiteral("&Add"));
    cmdEdit = cardio::ui::newButton(this, "cmdEdit", QStringLiteral("&Edit"));
    cmdExit = cardio::ui::newButton(this, "cmdExit", QStringLiteral("&Close"));
    auto* buttons = new QHBoxLayout();
    buttons->addStretch(1);
    for (QPushButton* b : {cmdSave, cmdAdd, cmdEdit, cmdExit})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(searchLine);
    layout->addWidget(grdListing, 1);
    layout->addLayout(form);
    layout->addLayout(buttons);
    resize(560, 520);

    connectGuarded(tlbbtnSearch, &QPushButton::clicked, this, [this] { search(); });
    cardio::ui::declareEnter(txtSearch, cardio::ui::EnterRule::StaysPut);
    connectGuarded(txtSearch, &QLineEdit::returnPressed, this, [this] { search(); });
    // The clicked cell becomes the current one, so loadCurrent() can take the row from the grid
    // and needs no arguments.
    connectGuarded(grdListing, &QTableWidget::cellClicked, this, [this] { loadCurrent(); });
    connectGuarded(cmdAdd, &QPushButton::clicked, this, [this] { add(); });
    connectGuarded(cmdEdit, &QPushButton::clicked, this, [this] { edit(); });
    connectGuarded(cmdSave, &QPushButton::clicked, this, [this] { save(); });
    connectGuarded(cmdExit, &QPushButton::clicked, this, [this] { reject(); });

    // The window opens for browsing: the list is filled and the fields are locked until Add or
    // Edit.
    load_Normalvalues();
    for (QWidget* field : std::initializer_list<QWidget*>{txtDesc, txtMarkup, chkActive, optMarkup[0], optMarkup[1]})
        field->setEnabled(false);
}

void frmMarkupSettings::load_Normalvalues()
{
    const cardio::db::RecordSet rows = gblConnection->openRecordset(
        QStringLiteral("SELECT MarkupID, Markup, Description, Status, Operation FROM Cardio..tbcoMarkupsettings ORDER BY MarkupID"));
    // With no rows the grid is left as it stands and no cell is made current.
    if (rows.isEmpty())
        return;
    cardio::ui::bindGrid(grdListing, rows, true);
    cardio::ui::setColumnWidths(grdListing, {200, 800, 1000, 3000});
    for (int r = 0; r < grdListing->rowCount(); ++r) {
        // item() returns null for a cell that was never filled, hence the test.
        if (QTableWidgetItem* code = grdListing->item(r, 1))
            code->setTextAlignment(Qt::AlignCenter);
    }
    // Gives edit() a current row without a click. Setting the cell in code emits no cellClicked,
    // so the fields are not loaded by this.
    grdListing->setCurrentCell(0, 1);
}

// Reads the entry afresh from the database by the code of the current row, so the fields don't
// depend on the grid's text. When nothing comes back it tells the user, returns false and leaves
// the fields as they were.
bool frmMarkupSettings::loadCurrent()
{
    const QString code = cardio::ui::cellText(grdListing, grdListing->currentRow(), 1);
    cardio::db::RecordSet row = gblConnection->callProcedure(QStringLiteral("Cardio..sp_CardioMarkup"), {code});
    if (row.isEmpty()) {
        Prompts::show(QStringLiteral("No data found."), QStringLiteral("Message"));
        return false;
    }
    txtCode->setText(row.text(QStringLiteral("MarkupID")));
    txtMarkup->setText(row.text(QStringLiteral("Markup")));
    txtDesc->setText(row.text(QStringLiteral("Description")));
    // "A" ticks the box and other values clear it; save() writes the same "A", or "I" when it is
    // not ticked.
    chkActive->setChecked(row.text(QStringLiteral("Status")) == QLatin1String("A"));
    const QString operation = row.text(QStringLiteral("Operation"));
    // Checking one button is enough, since its toggled handler clears the other.
    if (operation == QLatin1String("*"))
        optMarkup[0]->setChecked(true);
    else if (operation == QLatin1String("+"))
        optMarkup[1]->setChecked(true);
    return true;
}

// Switches between browsing and editing. Add, Edit and the list are off while the fields are on,
// because a click in the list would load another row over what was typed.
void frmMarkupSettings::setEditing(bool editing)
{
    for (QWidget* field : std::initializer_list<QWidget*>{txtDesc, txtMarkup, chkActive, optMarkup[0], optMarkup[1]})
        field->setEnabled(editing);
    cmdAdd->setEnabled(!editing);
    cmdEdit->setEnabled(!editing);
    grdListing->setEnabled(!editing);
}

void frmMarkupSettings::add()
{
    // save() passes this word to the procedure where an existing entry would pass its code.
    txtCode->setText(QStringLiteral("NEW"));
    setEditing(true);
    txtDesc->clear();
    // Has to follow setEditing(true), since a disabled widget doesn't take the focus.
    txtMarkup->setFocus();
}

void frmMarkupSettings::edit()
{
    // An empty code means there is no usable current row, as when the list has no entries.
    if (cardio::ui::cellText(grdListing, grdListing->currentRow(), 1).isEmpty()) {
        Prompts::show(QStringLiteral("Sorry no code to edit."), QString());
        return;
    }
    // Loads the current row before the fields open, so Edit works on the first row even when
    // nothing has been clicked.
    loadCurrent();
    setEditing(true);
}

// Asks first and checks second. A blank description ends the save with the fields still open and
// the texts kept, so the user can correct it.
void frmMarkupSettings::save()
{
    if (Prompts::ask(QStringLiteral("Are you sure you want to save this entry?"), QStringLiteral("Message"), Icon::Question,
                     cardio::ui::Buttons::YesNo) == Answer::Yes) {
        if (txtDesc->text().isEmpty()) {
            Prompts::show(QStringLiteral("Can't save blank description"), QStringLiteral("Message"), Icon::Warning);
            return;
        }
        // The operation goes out as "*" when the first button is on and as "+" in every other
        // case.
        gblConnection->callProcedure(QStringLiteral("Cardio..spCardio_SaveMarkupValues"),
                                     {txtCode->text(), txtMarkup->text(), txtDesc->text(),
                                      chkActive->isChecked() ? QStringLiteral("A") : QStringLiteral("I"),
                                      optMarkup[0]->isChecked() ? QStringLiteral("*") : QStringLiteral("+")});
        Prompts::show(QStringLiteral("Data Successfully Saved."), QStringLiteral("Message Alert!"), Icon::Information);
        // Clearing comes after the procedure call, so the entry stays in the fields if the call
        // throws.
        txtCode->clear();
        txtDesc->clear();
        txtMarkup->clear();
        optMarkup[0]->setChecked(false);
        optMarkup[1]->setChecked(false);
        setEditing(false);
    }
    // Runs after a save and also after the answer No; in that case the fields keep their texts and
    // stay open.
    load_Normalvalues();
}

// Replaces the list with the matches and makes the first one current. The list stays narrowed
// until load_Normalvalues() runs again; without a match it is left unchanged and no message
// appears.
void frmMarkupSettings::search()
{
    const cardio::db::RecordSet rows = gblConnection->callProcedure(QStringLiteral("Cardio..spCardio_SearchMarkUp"), {txtSearch->text()});
    if (rows.isEmpty())
        return;
    cardio::ui::bindGrid(grdListing, rows, true);
    cardio::ui::setColumnWidths(grdListing, {200, 800, 1000, 3000});
    grdListing->setCurrentCell(0, 1);
}
