/*
 * Two dialogs work on the same stored list of coded interpretations: one picks an entry, the other
 * adds, edits and deletes entries. The picker is shared for the whole run; exec() refills its list
 * at each opening, and the Interpretation column of the chosen row becomes the answer. The
 * maintenance window works by code: a grid click reads that entry from the database into the
 * boxes, and Save sends the boxes back under the code in txtCode, where "NEW" stands for an entry
 * not stored yet. A successful save empties the boxes and fills the grid again.
 */
#include "results/framework/frmCodedValues.h"
#include "shared/SaveTold.h"
#include "login/RecordGrid.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/SessionWindow.h"
#include "results/framework/ResultData.h"
#include "shared/Connections.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTextCursor>
#include <QTextEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

using cardio::ui::Answer;
using cardio::ui::connectGuarded;
using cardio::ui::Buttons;
using cardio::ui::Icon;
using cardio::ui::Prompts;

using cardio::ui::newButton;

namespace {

const QString kMessage = QStringLiteral("Message");

} // namespace

// The pick lives in the window object, so the second function copies it from the closed window to
// the one that takes its place. Another member that has to outlast a closing must be copied there
// as well.
frmCodedValues& frmCodedValues::instance()
{
    // The last pick stays the picker's answer from one opening to the next.
    return cardio::ui::sessionWindow<frmCodedValues>(
        [] { return new frmCodedValues; },
        [](frmCodedValues& fresh, const frmCodedValues& closed) { fresh.m_interpretation = closed.m_interpretation; });
}

// Builds the widgets but reads no rows; those come with Init_Grid(), which exec() calls first. The
// picker is therefore meant to be opened through exec().
frmCodedValues::frmCodedValues()
{
    setWindowTitle(QStringLiteral("Normal Values"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Coded Normal Values")));
    ListView1 = new QTreeWidget;
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setRootIsDecorated(false);
    ListView1->setHeaderLabels({QStringLiteral("Code"), QStringLiteral("Description"), QStringLiteral("Interpretation")});
    layout->addWidget(ListView1);
    layout->addWidget(new QLabel(QStringLiteral("Double click the Coded Interpretation or click Select button.")));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    cmdSelect = newButton(QStringLiteral("cmdSelect"), QStringLiteral("&Select"));
    cmdClose = newButton(QStringLiteral("cmdClose"), QStringLiteral("&Close"));
    buttons->addWidget(cmdSelect);
    buttons->addWidget(cmdClose);
    layout->addLayout(buttons);
    connectGuarded(cmdSelect, &QPushButton::clicked, this, [this] { select(); });
    // The item carried by the signal is not needed: the double click has already made its row the
    // current one, and that is what select() reads.
    connectGuarded(ListView1, &QTreeWidget::itemDoubleClicked, this, [this] { select(); });
    connectGuarded(cmdClose, &QPushButton::clicked, this, [this] { reject(); });
}

void frmCodedValues::Init_Grid()
{
    ListView1->setColumnWidth(0, cardio::ui::twips(1000));
    ListView1->setColumnWidth(1, cardio::ui::twips(3500));
    ListView1->setColumnWidth(2, cardio::ui::twips(3500));
    // The window is kept between openings, so without this the rows of the last opening would stay
    // and the new ones would be added below them. Clearing also drops the current row.
    ListView1->clear();
    // The false asks for the table's own order; load_Normalvalues() passes true to get the entries
    // ordered by description.
    cardio::db::RecordSet rows = cardio::results::data::codedValues(cardio::sharedConnection(), false);
    // An item built with the tree as its parent is appended to it and owned by it, so the loop
    // keeps no pointers and clear() deletes the items.
    for (; !rows.eof(); rows.moveNext())
        new QTreeWidgetItem(ListView1, {rows.text(QStringLiteral("Code")), rows.text(QStringLiteral("Description")),
                                        rows.text(QStringLiteral("Interpretation"))});
}

// Reading the list at each opening lets entries changed in frmNormalValues during the run appear
// here.
int frmCodedValues::exec()
{
    Init_Grid();
    return QDialog::exec();
}

void frmCodedValues::select()
{
    // With no current row the earlier pick stays as the answer and the dialog still closes as
    // accepted. Column 2 is the interpretation, counting from 0 in the order of the header labels.
    if (QTreeWidgetItem* item = ListView1->currentItem())
        m_interpretation = item->text(2);
    accept();
}

namespace {

// This window's saves, among the program's windows that save.
const cardio::db::SavingWindow kSaves("the coded interpretations");

} // namespace

// Opens with the boxes disabled, so text can be typed after Add or Edit has enabled them. The last
// step fills the grid, which means that creating the window already reads the database.
frmNormalValues::frmNormalValues(QWidget* parent) : QDialog(parent), m_saveOnce(kSaves)
{
    setWindowTitle(QStringLiteral("Normal Values"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QGridLayout;
    txtCode = new QLineEdit;
    txtCode->setObjectName(QStringLiteral("txtCode"));
    // The code box is not enabled anywhere in this class: its text comes from loadRow() or is the
    // "NEW" that Add puts there.
    txtCode->setEnabled(false);
    txtCode->setReadOnly(true);
    txtDesc = new QLineEdit;
    txtDesc->setObjectName(QStringLiteral("txtDesc"));
    txtDesc->setEnabled(false);
    rtfConclusion = new QTextEdit;
    rtfConclusion->setObjectName(QStringLiteral("rtfConclusion"));
    // Pasted text loses its formatting, in keeping with the save, which takes the plain text of
    // this box.
    rtfConclusion->setAcceptRichText(false);
    rtfConclusion->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    rtfConclusion->setEnabled(false);
    cardio::ui::TypedTextFilter::install(rtfConclusion, false);
    form->addWidget(new QLabel(QStringLiteral("Code")), 0, 0);
    form->addWidget(txtCode, 0, 1);
    form->addWidget(new QLabel(QStringLiteral("Description")), 1, 0);
    form->addWidget(txtDesc, 1, 1);
    form->addWidget(new QLabel(QStringLiteral("Interpretation / Conclusion")), 2, 0);
    form->addWidget(rtfConclusion, 2, 1);
    layout->addLayout(form);
    grdListing = cardio::ui::newGrid(QStringLiteral("grdListing"), this);
    layout->addWidget(grdListing);
    auto* buttons = new QHBoxLayout;
    cmdAdd = newButton(QStringLiteral("cmdAdd"), QStringLiteral("&Add"));
    cmdEdit = newButton(QStringLiteral("cmdEdit"), QStringLiteral("&Edit"));
    cmdSave = newButton(QStringLiteral("cmdSave"), QStringLiteral("&Save"));
    cmdDel = newButton(QStringLiteral("cmdDel"), QStringLiteral("&Delete"));
    cmdUCase = newButton(QStringLiteral("cmdUCase"), QStringLiteral("&Upper Case"));
    cmdLCase = newButton(QStringLiteral("cmdLCase"), QStringLiteral("&Lower Case"));
    cmdExit = newButton(QStringLiteral("cmdExit"), QStringLiteral("C&lose"));
    for (QPushButton* button : {cmdAdd, cmdEdit, cmdSave, cmdDel, cmdUCase, cmdLCase, cmdExit})
        buttons->addWidget(button);
    layout->addLayout(buttons);

    connectGuarded(grdListing, &QTableWidget::cellClicked, this, [this](int row, int) { grdListing_Click(row); });
    connectGuarded(cmdAdd, &QPushButton::clicked, this, [this] { cmdAdd_Click(); });
    connectGuarded(cmdEdit, &QPushButton::clicked, this, [this] { cmdEdit_Click(); });
    connectGuarded(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    connectGuarded(cmdDel, &QPushButton::clicked, this, [this] { cmdDel_Click(); });
    connectGuarded(cmdUCase, &QPushButton::clicked, this, [this] { changeCase(true); });
    connectGuarded(cmdLCase, &QPushButton::clicked, this, [this] { changeCase(false); });
    connectGuarded(cmdExit, &QPushButton::clicked, this, [this] { reject(); });

    txtCode->clear();
    txtDesc->clear();
    load_Normalvalues();
}

void frmNormalValues::load_Normalvalues()
{
    cardio::db::RecordSet rows = cardio::results::data::codedValues(cardio::sharedConnection(), true);
    if (rows.isEmpty())
        return;
    // grdListing_Click() and cmdEdit_Click() take the code from column 0 of these rows, and
    // cmdEdit_Click() tests column 1, so the order of the query's columns matters to them.
    cardio::ui::bindGrid(grdListing, rows, false);
    grdListing->setColumnWidth(1, cardio::ui::twips(3000));
    grdListing->setColumnWidth(2, cardio::ui::twips(4000));
}

// Reads the entry again by its code instead of copying the grid's cells, so the boxes show what is
// stored now. If the entry is gone the user is told and the boxes keep their former text.
bool frmNormalValues::loadRow(const QString& code)
{
    cardio::db::RecordSet row = cardio::results::data::codedValue(cardio::sharedConnection(), code);
    if (row.isEmpty()) {
        Prompts::show(QStringLiteral("No data found."), kMessage);
        return false;
    }
    txtCode->setText(row.text(QStringLiteral("Code")));
    txtDesc->setText(row.text(QStringLiteral("Description")));
    rtfConclusion->setPlainText(row.text(QStringLiteral("Interpretation")));
    return true;
}

void frmNormalValues::grdListing_Click(int row)
{
    loadRow(cardio::ui::cellText(grdListing, row, 0));
}

void frmNormalValues::cmdAdd_Click()
{
    // cmdSave_Click() compares with this exact text to tell an addition from a replacement, and it
    // also goes to the procedure as the code. Change it in both places or in neither.
    txtCode->setText(QStringLiteral("NEW"));
    txtDesc->setEnabled(true);
    rtfConclusion->setEnabled(true);
    txtDesc->setFocus();
}

void frmNormalValues::cmdEdit_Click()
{
    // currentRow() is -1 when no row is chosen. An empty description cell counts as having nothing
    // to edit.
    const int row = grdListing->currentRow();
    if (cardio::ui::cellText(grdListing, row, 1).isEmpty()) {
        Prompts::show(QStringLiteral("Sorry no code to edit."));
        return;
    }
    loadRow(cardio::ui::cellText(grdListing, row, 0));
    txtDesc->setEnabled(true);
    rtfConclusion->setEnabled(true);
    // Both buttons stay off until a save succeeds. Pressing Add in the middle of an edit would put
    // "NEW" over the code, and the edit would be stored as another entry.
    cmdAdd->setEnabled(false);
    cmdEdit->setEnabled(false);
}

void frmNormalValues::cmdSave_Click()
{
    // Checked in this order, and the first empty text ends the save with its own message. The code
    // is empty until Add is pressed or a row is loaded, so the first check also stops a save with
    // nothing opened.
    const QList<QPair<QString, QString>> checks{{txtCode->text(), QStringLiteral("Can't save blank coded interpretation")},
                                                {txtDesc->text(), QStringLiteral("Can't save blank description")},
                                                {rtfConclusion->toPlainText(), QStringLiteral("Can't save blank interpretation")}};
    for (const auto& [text, message] : checks) {
        if (text.isEmpty()) {
            Prompts::show(message, kMessage, Icon::Warning);
            return;
        }
    }
    cardio::db::Connection& c = cardio::sharedConnection();
    // The boxes are read once here, so the content described to the save messages and the
    // arguments of the procedure come from the same texts.
    const QString code = txtCode->text(), description = txtDesc->text(), interpretation = rtfConclusion->toPlainText();
    // "NEW" adds a coded interpretation under the next number; any other code is written over.
    cardio::SaveNaming<bool> naming{
        QStringLiteral("Message Alert!"),
        code == QLatin1String("NEW")
            ? cardio::db::addingContent(QStringLiteral("coded value"), {}, {{description.trimmed(), description.trimmed(), {interpretation}}})
            : cardio::db::replacingContent(QStringLiteral("coded value"), code, {description, interpretation}),
        [description](const bool&) { return QStringLiteral("the coded interpretation ") + description.trimmed(); },
        [](const bool&) { return QStringLiteral("Data Successfully Saved."); }};
    naming.again = QStringLiteral("Save it again?");
    const std::optional<bool> saved = cardio::saveAndTell(m_saveOnce, c, naming, [&] {
        cardio::db::Transaction transaction(c);
        c.callProcedure(QStringLiteral("Cardio..spHrt_SaveNormalValues"), {code, description, interpretation});
        cardio::db::commitSave(transaction, true);
        return true;
    });
    // Without a saved value the window stays as it was, with the typed text still in the boxes,
    // because the clearing and reloading below come after this test.
    if (!saved)
        return;
    txtCode->clear();
    txtDesc->clear();
    rtfConclusion->clear();
    cmdAdd->setEnabled(true);
    cmdEdit->setEnabled(true);
    load_Normalvalues();
}

void frmNormalValues::cmdDel_Click()
{
    if (Prompts::ask(QStringLiteral("Are you sure you want to delete?"), kMessage, Icon::None, Buttons::YesNo, Answer::Yes)
        != Answer::Yes)
        return;
    // The entry is named by txtCode, which a grid click fills through loadRow().
    cardio::results::data::deleteCodedValue(cardio::sharedConnection(), txtCode->text());
    Prompts::show(QStringLiteral("Data Successfully Deleted!"), kMessage);
    accept();
}

void frmNormalValues::changeCase(bool upper)
{
    // textCursor() returns a copy, but edits made through it reach the document itself. Inserting
    // over a selection replaces it, so selecting "Normal" and pressing Upper Case leaves "NORMAL"
    // and the text around it untouched. Line breaks inside the selection survive, since
    // insertText() turns the paragraph separators of selectedText() back into paragraphs.
    QTextCursor cursor = rtfConclusion->textCursor();
    if (!cursor.hasSelection())
        return;
    const QString selected = cursor.selectedText();
    cursor.insertText(upper ? selected.toUpper() : selected.toLower());
}
