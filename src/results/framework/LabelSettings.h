#pragma once
#include "controls/ctlFlexGrid.h"

#include <QDialog>
#include <QStringList>
#include <functional>

class QKeyEvent;
class QPushButton;

namespace cardio::db {
class Connection;
}

namespace cardio::results {

// A label column of the settings grid (column 0, 400 twips, stays empty).
struct LabelColumn {
    QString caption;
    int width = 4000;       // twips
    int alignment = -1;     // the flex grid's alignment code; -1 keeps the grid's default
};

// A label's cell in the settings grid.
struct LabelCell {
    int row, column;
};

// What a label settings window is made of: its captions, its grid, where each label sits and
// how the labels are read and written. The reader returns one text per cell, in cell order,
// and the writer takes them in the same order.
struct LabelSettingsDeclaration {
    QString name;           // the window's registered name
    QString caption;
    QString heading;        // the text above the grid (beside the buttons with headingBesideButtons)
    QString headingName = {};   // the heading label's control name, if it has one
    bool headingBesideButtons = false;
    QList<LabelColumn> columns;
    int rows = 0;           // label rows under the caption row
    ctlFlexGrid::EntryRules entry;
    QList<LabelCell> cells;
    std::function<QStringList(db::Connection&)> read;
    std::function<void(db::Connection&, const QStringList&)> write;
};

// The cells of label groups that fill columns from row 1: {column, count} in table order.
QList<LabelCell> labelCellsByColumn(std::initializer_list<std::pair<int, int>> columns);

// A window that edits a form's row labels in a flex grid and saves them together: Save writes
// them, confirms and closes (a failed write keeps the window and its edits), Cancel closes
// without saving once the user agrees; Esc presses Cancel. Each opening loads the labels afresh.
class LabelSettingsWindow : public QDialog {
    Q_OBJECT
public:
    LabelSettingsWindow(const LabelSettingsDeclaration& declaration, QWidget* parent = nullptr);

    void Save_Heart();
    void cmdClose_Click();

    ctlFlexGrid* flxNormal;
    QPushButton *cmdSave, *cmdClose;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void setUpGrid();
    void loadLabels();

    const LabelSettingsDeclaration m_declaration;
};

// Registers the window of a declaration under its name.
void addLabelSettings(LabelSettingsDeclaration declaration);

} // namespace cardio::results
