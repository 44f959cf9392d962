/*
 * Builds a dialog that edits a form's row labels, shaped by a LabelSettingsDeclaration that
 * supplies the captions, the grid, the cells and the functions that read and write the texts. The
 * constructor lays out the controls, sizes the grid and then fills it from the database. The order
 * of the declared cells links the steps: text k of the reader goes into cell k, and saving
 * collects the texts in that same order. Saving and cancelling each end the dialog only after the
 * write has succeeded or the question was answered with Yes.
 */
#include "results/framework/LabelSettings.h"
#include "platform/database/Connection.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Prompts.h"
#include "records/ResultForms.h"
#include "shared/Connections.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace cardio::results {

using ui::Prompts;

namespace {

constexpr int kNumberColumnWidth = 400;

// Runs the write and says how it went; true once the labels are saved.
bool saved(const std::function<void()>& write)
{
    // Only a DatabaseError becomes a message and false; any other exception passes on to the
    // caller.
    try {
        write();
    } catch (const db::DatabaseError& e) {
        ui::showFailedSave(QStringLiteral("Data Not Successfully Saved."), e, QStringLiteral("Message"));
        return false;
    }
    Prompts::show(QStringLiteral("Data has been successfully saved."), QStringLiteral("Message"));
    return true;
}

bool exitConfirmed()
{
    return Prompts::ask(QStringLiteral("Changes will be ignored! Do you wish to exit?"), QStringLiteral("Warning"), ui::Icon::None,
                        ui::Buttons::YesNo, ui::Answer::Yes)
           == ui::Answer::Yes;
}

} // namespace

QList<LabelCell> labelCellsByColumn(std::initializer_list<std::pair<int, int>> columns)
{
    // Cells come out column by column, rows counted from 1: {{1, 3}, {2, 2}} gives rows 1 to 3 of
    // column 1, then rows 1 and 2 of column 2. A count of 0 adds nothing.
    QList<LabelCell> cells;
    for (const auto& [column, count] : columns)
        for (int row = 1; row <= count; ++row)
            cells << LabelCell{row, column};
    return cells;
}

LabelSettingsWindow::LabelSettingsWindow(const LabelSettingsDeclaration& declaration, QWidget* parent)
    : QDialog(parent), m_declaration(declaration)
{
    setObjectName(declaration.name);
    setWindowTitle(declaration.caption);
    auto* column = new QVBoxLayout(this);
    auto* heading = new QLabel(declaration.heading);
    heading->setObjectName(declaration.headingName);
    flxNormal = new ctlFlexGrid;
    flxNormal->setObjectName(QStringLiteral("flxNormal"));
    cmdSave = ui::newButton(QStringLiteral("cmdSave"), QStringLiteral("&Save"));
    cmdClose = ui::newButton(QStringLiteral("cmdClose"), QStringLiteral("&Cancel"));
    // Made before the heading is placed, since the heading may go into it, but added to the column
    // last so that it sits under the grid.
    auto* bottom = new QHBoxLayout;
    if (declaration.headingBesideButtons)
        bottom->addWidget(heading);
    else
        column->addWidget(heading);
    column->addWidget(flxNormal, 1);
    bottom->addStretch();
    bottom->addWidget(cmdSave);
    bottom->addWidget(cmdClose);
    column->addLayout(bottom);
    ui::connectGuarded(cmdSave, &QPushButton::clicked, this, [this] { Save_Heart(); });
    ui::connectGuarded(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
    // The grid must have its rows and columns before loadLabels writes into them.
    setUpGrid();
    loadLabels();
}

void LabelSettingsWindow::setUpGrid()
{
    const QList<LabelColumn>& columns = m_declaration.columns;
    // One more column for the numbers and one more row for the captions: 2 label columns with 5
    // rows make a grid of 3 by 6.
    flxNormal->setCols(int(columns.size()) + 1);
    flxNormal->setRows(m_declaration.rows + 1);
    flxNormal->setColWidth(0, kNumberColumnWidth);
    for (int c = 1; c <= columns.size(); ++c) {
        const LabelColumn& label = columns[c - 1];
        flxNormal->setColWidth(c, label.width);
        flxNormal->setTextMatrix(0, c, label.caption);
        if (label.alignment >= 0)
            flxNormal->setColAlignment(c, label.alignment);
    }
    flxNormal->setEntryRules(m_declaration.entry);
}

void LabelSettingsWindow::loadLabels()
{
    const QStringList labels = m_declaration.read(sharedConnection());
    // The loop follows the cells, not the texts: a reader that returns fewer texts leaves the
    // remaining cells empty, and surplus texts are ignored.
    for (int k = 0; k < m_declaration.cells.size(); ++k)
        flxNormal->setTextMatrix(m_declaration.cells[k].row, m_declaration.cells[k].column, labels.value(k));
}

void LabelSettingsWindow::Save_Heart()
{
    QStringList labels;
    for (const LabelCell& cell : m_declaration.cells)
        labels << flxNormal->TextMatrix(cell.row, cell.column);
    if (saved([&] { m_declaration.write(sharedConnection(), labels); }))
        accept();
}

void LabelSettingsWindow::cmdClose_Click()
{
    if (exitConfirmed())
        reject();
}

// Esc presses Cancel, with its question, instead of closing the window and its typed labels
// at once (the cell editor keeps its own Esc).
void LabelSettingsWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Cancel)) {
        cmdClose->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void addLabelSettings(LabelSettingsDeclaration declaration)
{
    // Copied first because the next statement moves the declaration into the lambda, and the order
    // in which call arguments are evaluated is not fixed.
    const QString name = declaration.name;
    ResultForms::add(name, [declaration = std::move(declaration)](const ResultFormOpening&, QWidget* owner) -> std::unique_ptr<QDialog> {
        return std::make_unique<LabelSettingsWindow>(declaration, owner);
    });
}

} // namespace cardio::results
