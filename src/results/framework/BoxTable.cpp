#include "results/framework/BoxTable.h"
#include "platform/ui/FormBehaviour.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>

#include <algorithm>

namespace cardio::results {

namespace {

// A column's heading wraps, so that its boxes and not its words set its width; it is never
// narrower than two lines of it need, and its row keeps the height of those lines, so that
// a narrow column never cuts it.
QLabel* columnHeading(const QString& text)
{
    QLabel* label = boldCaption(text);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    if (text.trimmed().isEmpty())
        return label;
    const int twoLines = label->heightForWidth(QWIDGETSIZE_MAX) * 2;
    const int whole = label->fontMetrics().horizontalAdvance(text);
    int width = whole / 2;
    for (const QString& word : text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
        width = std::max(width, label->fontMetrics().horizontalAdvance(word));
    while (width < whole && label->heightForWidth(width) > twoLines)
        width += 4;
    label->setMinimumSize(width, label->heightForWidth(width));
    return label;
}

// The headings over runs of columns, over each block.
void placeGroups(QGridLayout* grid, const BoxTable& table, int top, int blocks, int width, int first)
{
    for (int b = 0; b < blocks; ++b) {
        int column = table.column + b * width + first;
        for (const auto& [caption, span] : table.groups) {
            grid->addWidget(columnHeading(caption), top, column, 1, span);
            column += span;
        }
    }
}

// The corner and the column headings over each block.
void placeHeadings(QGridLayout* grid, const BoxTable& table, int top, int blocks, int width, int first)
{
    for (int b = 0; b < blocks; ++b) {
        const int left = table.column + b * width;
        // A corner without a text takes no place (the header's details pair their captions
        // and boxes by place).
        if (!table.corner.isEmpty()) {
            QLabel* corner = columnHeading(table.corner);
            corner->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
            grid->addWidget(corner, top, left, 1, first);
        }
        for (int c = 0; c < table.headings.size(); ++c)
            grid->addWidget(columnHeading(table.headings[c]), top, left + c + first);
    }
}

// A row's caption; in a group, the group's name beside its rows of the block (again at the
// top of a block), then the row's own caption.
void placeCaption(QGridLayout* grid, const BoxTable& table, int r, int y, int left, int down, int first)
{
    const BoxRow& row = table.rows[r];
    if (row.group.isEmpty()) {
        grid->addWidget(boldCaption(row.caption), y, left, 1, first);
        return;
    }
    if (r % down == 0 || table.rows[r - 1].group != row.group) {
        int span = 1;
        while (r + span < table.rows.size() && (r + span) % down != 0 && table.rows[r + span].group == row.group)
            ++span;
        QLabel* name = boldCaption(row.group);
        name->setWordWrap(true);
        grid->addWidget(name, y, left, span, 1, Qt::AlignVCenter);
    }
    grid->addWidget(boldCaption(row.caption), y, left + 1);
}

// A row without boxes: its heading over the box columns, or its note across the table.
void placeLine(QGridLayout* grid, const BoxRow& row, int y, int left, int width, int first)
{
    if (!row.labels.isEmpty()) {
        grid->addWidget(columnHeading(row.labels.first()), y, left + first, 1, width - first);
        return;
    }
    QLabel* note = boldCaption(row.caption);
    note->setFrameShape(QFrame::Box);
    grid->addWidget(note, y, left, 1, -1);
}

} // namespace

QList<BoxRow> numberedRows(const QStringList& captions, int columns, int first)
{
    QList<BoxRow> rows;
    for (const QString& caption : captions) {
        BoxRow row{caption, {}};
        for (int c = 0; c < columns; ++c)
            row.cells << first++;
        rows << row;
    }
    return rows;
}

BoxRow headingRow(const QString& heading) { return {QString(), {}, {heading}}; }

BoxRow noteRow(const QStringList& lines) { return {lines.join(QLatin1Char('\n')), {}}; }

int highestBox(const QList<BoxTable>& tables, const QList<CheckGroup>& checks)
{
    int highest = 0;
    for (const BoxTable& table : tables)
        for (const BoxRow& row : table.rows)
            for (int cell : row.cells)
                highest = std::max(highest, cell);
    for (const CheckGroup& group : checks)
        for (const QList<int>& beside : group.details)
            for (int detail : beside)
                highest = std::max(highest, detail);
    return highest;
}

int checkCount(const QList<CheckGroup>& checks)
{
    int count = 0;
    for (const CheckGroup& group : checks)
        count += int(group.captions.size());
    return count;
}

QLabel* boldCaption(const QString& text)
{
    auto* label = new QLabel(text);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

void placeTable(QGridLayout* grid, const BoxTable& table, const NumberedBox& box)
{
    int top = table.row >= 0 ? table.row : grid->rowCount();
    // Rows in groups take a second caption column: the group's name, then the row's own.
    const bool grouped = std::any_of(table.rows.cbegin(), table.rows.cend(), [](const BoxRow& row) { return !row.group.isEmpty(); });
    const int first = grouped ? 2 : 1;
    const int blocks = std::max(1, table.columns);
    const int down = std::max(1, int((table.rows.size() + blocks - 1) / blocks));
    int width = first + int(table.headings.size());
    for (const BoxRow& row : table.rows)
        width = std::max(width, first + int(row.cells.size()));
    if (!table.groups.isEmpty())
        placeGroups(grid, table, table.headings.isEmpty() ? top : top++, blocks, width, first);
    placeHeadings(grid, table, top, blocks, width, first);
    for (int r = 0; r < table.rows.size(); ++r) {
        const BoxRow& row = table.rows[r];
        const int y = top + 1 + r % down;
        const int left = table.column + (r / down) * width;
        if (row.cells.isEmpty()) {
            placeLine(grid, row, y, left, width, first);
            continue;
        }
        placeCaption(grid, table, r, y, left, down, first);
        for (int c = 0; c < row.cells.size(); ++c) {
            const bool toEdge = table.lastBoxToEdge && c + 1 == row.cells.size();
            if (row.cells[c] > 0) {
                QLineEdit* cell = box(row.cells[c]);
                // A line of free text across the frame widens with what is typed, so a
                // narrow window that scrolls still shows it whole.
                if (toEdge)
                    ui::showsWholeText(cell);
                grid->addWidget(cell, y, left + c + first, 1, toEdge ? -1 : 1);
            }
            else if (!row.labels.value(c).isEmpty())
                grid->addWidget(new QLabel(row.labels[c]), y, left + c + first, Qt::AlignHCenter);
        }
    }
}

void placeChecks(QGridLayout* grid, const CheckGroup& group, const std::function<QCheckBox*(int)>& check, const NumberedBox& box)
{
    const int top = group.row >= 0 ? group.row : grid->rowCount();
    const int across = std::max(1, group.columns);
    const int down = int((group.captions.size() + across - 1) / across);
    // Each column of check boxes: the box, then a caption and a numbered box per detail.
    int mostDetails = 0;
    for (const QList<int>& beside : group.details)
        mostDetails = std::max(mostDetails, int(beside.size()));
    const int width = 2 + 2 * mostDetails;
    for (int k = 0; k < group.headings.size(); ++k)
        grid->addWidget(boldCaption(group.headings[k]), top - 1, group.column + width * k);
    for (int i = 0; i < group.captions.size(); ++i) {
        QCheckBox* checkBox = check(i);
        checkBox->setVisible(group.visible);
        const int row = top + i % down;
        const int column = group.column + width * (i / down);
        const QList<int> beside = group.details.value(i);
        // A check box without boxes beside it reaches across its column's detail columns,
        // so that a long caption does not widen the boxes' column.
        grid->addWidget(checkBox, row, column, 1, beside.isEmpty() ? width - 1 : 1);
        for (int k = 0; k < beside.size(); ++k) {
            if (beside[k] <= 0)
                continue;
            if (!group.detailCaptions.value(k).isEmpty())
                grid->addWidget(new QLabel(group.detailCaptions[k]), row, column + 1 + 2 * k);
            grid->addWidget(box(beside[k]), row, column + 2 + 2 * k);
            if (k + 1 == beside.size() && !group.detailCaptions.value(k + 1).isEmpty())
                grid->addWidget(new QLabel(group.detailCaptions[k + 1]), row, column + 3 + 2 * k);
        }
    }
}

} // namespace cardio::results
