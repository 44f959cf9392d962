/*
 * Turns a form's list of declared bindings into widgets and moves values between those widgets and
 * a result record. The Binding factories only fill in descriptions; createControls builds widgets
 * from them, bindControls checks that they exist and limits their typing, and storeValues and
 * loadValues carry the values out and in. Widgets are found again by object name under their
 * owner, so the names made by indexed and optionButton tie these steps together. A binding's codec
 * decides the stored form of a value, and grids are reached through CellGrid whichever grid class
 * stands behind it.
 */
#include "results/framework/Binding.h"
#include "controls/ColumnFlowLayout.h"
#include "controls/PageDialog.h"
#include "controls/ctlFlexGrid.h"
#include "controls/ctlGridEntry.h"
#include "platform/text/RichTextCodec.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Prompts.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>

#include <stdexcept>

namespace cardio::results {

namespace {

// The codecs under which apostrophes are replaced while they are typed. TrimStoredBackticks is not
// among them: its text keeps the apostrophes on screen, and readText replaces them when the value
// is stored.
bool backtickCodec(Codec codec)
{
    return codec == Codec::Backticks || codec == Codec::TrimBackticks || codec == Codec::Markup || codec == Codec::PlainBackticks
           || codec == Codec::TypedPlainTrimmed;
}

// Codecs that store the typed text itself, so that a column's length limits the typing.
bool typedCodec(Codec codec)
{
    // Markup and Rtf are absent because they store formatting along with the text, so counting
    // typed characters would not tell the stored length.
    return codec == Codec::AsTyped || codec == Codec::Backticks || codec == Codec::TrimBackticks || codec == Codec::PlainBackticks
           || codec == Codec::PlainText || codec == Codec::TypedPlainTrimmed || codec == Codec::TrimStoredBackticks
           || codec == Codec::Trimmed;
}

// The smaller of two limits, 0 meaning none.
int tighter(int a, int b) { return a <= 0 ? b : b <= 0 ? a : std::min(a, b); }

// The naming rule for numbered controls: txtResult and 4 give txtResult(4). arrayBoxes takes the
// number back out of this form, so the two must change together.
QString indexed(const QString& name, int i) { return QStringLiteral("%1(%2)").arg(name).arg(i); }

// The name of an option group's button i.
QString optionButton(const Binding& b, int i)
{
    // Explicit names win, then a run of buttons in another array, then the binding's own name.
    // With buttons declared and first at 4, option 2 is button 6. An index past the explicit names
    // gives an empty name.
    if (!b.buttonNames.isEmpty())
        return b.buttonNames.value(i);
    return b.buttons.isEmpty() ? indexed(b.control, i) : indexed(b.buttons, b.first + i);
}

// A rich-text box's markup, through the rich-text codec, with the apostrophes of its text
// turned into backticks.
QString storedMarkup(const QTextEdit* box)
{
    // The work is done on a copy, so the box on screen keeps its apostrophes, its cursor and its
    // undo steps.
    std::unique_ptr<QTextDocument> copy(box->document()->clone());
    QTextCursor found = copy->find(QStringLiteral("'"));
    while (!found.isNull()) {
        // The cursor returned by find has the apostrophe selected, so inserting replaces it. The
        // next search starts behind the backtick, and the loop ends when no apostrophe is left.
        found.insertText(QStringLiteral("`"));
        found = copy->find(QStringLiteral("'"), found);
    }
    return controls::toRtf(*copy);
}

// A shape's column widths; a width below 0 leaves its column as drawn.
void setWidths(TextGrid& grid, const QList<int>& widths)
{
    // A width of 0 is passed on like any other; only negative ones are skipped. Columns past the
    // end of the list are not touched.
    for (int c = 0; c < widths.size(); ++c)
        if (widths[c] >= 0)
            grid.setColWidth(c, widths[c]);
}

// The fixed texts of the shape's columns from row 1, the names over its groups of columns, and
// whether it shows whole.
void setFixedTextsAndView(TextGrid& grid, const FlexShape& shape)
{
    // The keys are grid columns with the caption column counted as 0. The first text of a list
    // goes to row 1, because row 0 holds the captions.
    for (auto it = shape.columnTexts.cbegin(); it != shape.columnTexts.cend(); ++it)
        for (int r = 0; r < it.value().size(); ++r)
            grid.setTextMatrix(r + 1, it.key(), it.value()[r]);
    if (!shape.spanCaptions.isEmpty())
        grid.setSpanCaptions(shape.spanCaptions, shape.spansScroll);
    grid.setShownWhole(shape.shownWhole);
}

// The result-entry grid of a grid binding: its caption row and column hold the cells' places,
// captioned from its shape.
class EntryCells : public ctlGridEntry, public CellGrid {
public:
    // The grid gets one row and one column more than the binding declares, for the captions.
    // Numbers in the shape count that extra row and column, while CellGrid's row 0 and column 0
    // are the first cell behind them.
    EntryCells(int rows, int columns, const FlexShape& shape)
    {
        setRows(rows + 1);
        setCols(columns + 1);
        setWidths(*this, shape.columnWidths);
        if (shape.captionRowHeight > 0)
            setRowHeight(0, shape.captionRowHeight);
        for (int c : shape.lockedColumns)
            LockCol(c);
        for (int r : shape.lockedRows)
            LockRow(r);
        for (int c = 0; c < shape.columnCaptions.size(); ++c)
            setCellText(0, c, shape.columnCaptions[c]);
        for (int r = 0; r < shape.rowCaptions.size(); ++r)
            setCellText(r + 1, 0, shape.rowCaptions[r]);
        setFixedTextsAndView(*this, shape);
        // The second caption line takes the place of the first cell row and is locked. It still
        // counts in cellRows, so cell row 0 of such a grid is captions and the values begin at
        // cell row 1.
        if (!shape.subCaptions.isEmpty()) {
            for (int c = 0; c < shape.subCaptions.size(); ++c)
                setCellText(1, c + 1, shape.subCaptions[c]);
            LockRow(1);
        }
    }
    // Adding 1 steps over the captions: cell 0, 0 is row 1, column 1 of the grid. The accessors
    // below must all use the same offset, or a value would be read from one cell and written to
    // another.
    QString cell(int row, int column) const override { return CellText(row + 1, column + 1); }
    void setCell(int row, int column, const QString& text) override { setCellText(row + 1, column + 1, text); }
    void setCellMaxLength(int row, int column, int length) override { setMaxLength(row + 1, column + 1, length); }
    int cellMaxLength(int row, int column) const override { return maxLength(row + 1, column + 1); }
    int cellRows() const override { return Rows() - 1; }
    // An apostrophe in a cell becomes a backtick (a grid of a backtick codec).
    void keepBackticks()
    {
        // Setting the text raises itemChanged again. The second pass finds no apostrophe and
        // stops, so the test must stay in front of setText.
        connect(table(), &QTableWidget::itemChanged, this, [](QTableWidgetItem* item) {
            if (item->text().contains(QLatin1Char('\'')))
                item->setText(item->text().replace(QLatin1Char('\''), QLatin1Char('`')));
        });
    }
};

// The flex grid of a flex-grid binding: captions in row 0 and column 0, cells typed through
// its entry box.
class FlexCells : public ctlFlexGrid, public CellGrid {
public:
    // Draws its captions much as EntryCells does, but hands locks, walk and last rows over
    // together as entry rules instead of locking row by row.
    FlexCells(int rows, int columns, const FlexShape& shape)
    {
        setRows(rows + 1);
        setCols(columns + 1);
        setWidths(*this, shape.columnWidths);
        if (shape.captionRowHeight > 0)
            setRowHeight(0, shape.captionRowHeight);
        for (int c = 0; c < shape.columnCaptions.size(); ++c)
            setTextMatrix(0, c, shape.columnCaptions[c]);
        for (int r = 0; r < shape.rowCaptions.size(); ++r)
            setTextMatrix(r + 1, 0, shape.rowCaptions[r]);
        setFixedTextsAndView(*this, shape);
        EntryRules rules;
        rules.columns = shape.walkColumns;
        rules.lockedColumns = shape.lockedColumns;
        rules.lockedRows = shape.lockedRows;
        rules.escHides = shape.escHides;
        rules.columnLastRows = shape.lastRows;
        rules.wrap = shape.wrap;
        // Without the row-wise flag the walk keeps the default of EntryRules.
        if (shape.rowWise)
            rules.walk = EntryRules::Walk::RowWise;
        // As the second caption line fills row 1, that row is locked and the walk starts at row 2.
        if (!shape.subCaptions.isEmpty()) {
            for (int c = 0; c < shape.subCaptions.size(); ++c)
                setTextMatrix(1, c + 1, shape.subCaptions[c]);
            rules.lockedRows << 1;
            rules.firstRow = 2;
        }
        setEntryRules(rules);
        if (!shape.entryName.isEmpty())
            entry()->setObjectName(shape.entryName);
    }
    QString cell(int row, int column) const override { return TextMatrix(row + 1, column + 1); }
    void setCell(int row, int column, const QString& text) override { setTextMatrix(row + 1, column + 1, text); }
    void setCellMaxLength(int row, int column, int length) override { setMaxLength(row + 1, column + 1, length); }
    int cellMaxLength(int row, int column) const override { return maxLength(row + 1, column + 1); }
    int cellRows() const override { return Rows() - 1; }
};

// A page of captioned text boxes, one per value of the page being opened, named by its column.
// The values run down columns of at most kPageRows, so that a long page still fits the screen.
class ValuesPage : public PageDialog {
public:
    static constexpr int kPageRows = 22;

    // The boxes are named by column, which is also the key that exchangePage uses for the values.
    ValuesPage(QWidget* parent, const PageDeclaration& page) : PageDialog(parent)
    {
        setWindowTitle(ui::withoutAccessKey(page.caption));
        auto* layout = new QVBoxLayout(this);
        auto* grid = new QGridLayout;
        grid->setVerticalSpacing(3);
        layout->addLayout(grid);
        const int count = int(page.values.size());
        // Both divisions round up. With 50 values, (50 + 21) / 22 gives 3 columns and (50 + 2) / 3
        // gives 17 rows. Rows is 0 only for a page without values, and then the loop that divides
        // by it does not run.
        const int columns = (count + kPageRows - 1) / kPageRows;
        const int rows = columns > 0 ? (count + columns - 1) / columns : 0;
        for (int i = 0; i < count; ++i) {
            const Binding& value = page.values[i];
            auto* box = new QLineEdit;
            box->setObjectName(value.column);
            if (value.maxLength > 0)
                box->setMaxLength(value.maxLength);
            if (value.upperCase)
                ui::TypedTextFilter::install(box, true, false);
            if (page.enterKeeps.contains(value.column))
                ui::declareEnter(box, ui::EnterRule::StaysPut);
            // Values run down first, and each takes a pair of grid columns for caption and box.
            // With 17 rows, value 20 stands in row 3 of the second pair, grid columns 2 and 3.
            grid->addWidget(new QLabel(value.caption), i % rows, 2 * (i / rows));
            grid->addWidget(box, i % rows, 2 * (i / rows) + 1);
        }
        QPushButton* ok = ui::newButton(QStringLiteral("cmdOK"), QStringLiteral("&OK"));
        QPushButton* cancel = ui::newButton(QStringLiteral("cmdCancel"), QStringLiteral("&Cancel"));
        ui::connectGuarded(ok, &QPushButton::clicked, this, [this] { accept(); });
        ui::connectGuarded(cancel, &QPushButton::clicked, this, [this] { reject(); });
        auto* buttons = new QHBoxLayout;
        buttons->addStretch();
        buttons->addWidget(ok);
        buttons->addWidget(cancel);
        layout->addLayout(buttons);
    }
};

// Limits for laying out a group of buttons: up to 6 captions with at most 60 characters in all
// share one row. Seven captions stand in two columns, six in the first and one in the second.
constexpr int kGroupRows = 6;
constexpr int kGroupRowText = 60;

// Makes the widget for one binding without placing it; the widget has no parent until a layout
// takes it. Groups of buttons are named inside their case and returned from there, so the width
// and typing steps at the end do not apply to them.
QWidget* newControl(const Binding& binding)
{
    QWidget* control = nullptr;
    switch (binding.widget) {
    case Widget::Memo:
    case Widget::Rich: {
        auto* box = new QTextEdit;
        // Both kinds use the same widget class. Only the rich one accepts formatted text that is
        // pasted or dropped in.
        box->setAcceptRichText(binding.widget == Widget::Rich);
        control = box;
        break;
    }
    case Widget::Check: control = new QCheckBox(binding.caption); break;
    case Widget::Combo: {
        auto* combo = new QComboBox;
        combo->setEditable(true);
        control = combo;
        break;
    }
    case Widget::DateTime: control = new QDateTimeEdit; break;
    case Widget::Grid: {
        auto* cells = new EntryCells(binding.rows, binding.columns, binding.flex ? *binding.flex : FlexShape());
        // Grid cells are edited inside the table, so the replacement hangs on the table's items.
        if (backtickCodec(binding.codec))
            cells->keepBackticks();
        control = cells;
        break;
    }
    // The shape is read without a fallback here, so a flex-grid binding must carry one, as
    // Binding::flexGrid provides.
    case Widget::FlexGrid: control = new FlexCells(binding.rows, binding.columns, *binding.flex); break;
    case Widget::Options:
    case Widget::Checks: {
        auto* frame = new QGroupBox(binding.caption);
        frame->setObjectName(binding.control);
        // A few short captions stand in one row; more, or longer ones, in columns of kGroupRows.
        auto* grid = new QGridLayout(frame);
        const int count = int(binding.captions.size());
        const int rows = count <= kGroupRows && binding.captions.join(QString()).size() <= kGroupRowText ? 1 : kGroupRows;
        // Only options get a button group, which makes them exclude one another; check boxes stay
        // independent. The frame owns the group, and exclusionChosen asks it later which button is
        // on.
        auto* group = binding.widget == Widget::Options ? new QButtonGroup(frame) : nullptr;
        for (int section = 0; section < binding.sections.size(); ++section)
            grid->addWidget(new QLabel(binding.sections[section].first), 0, section);
        for (int i = 0, section = 0, top = 0; i < count; ++i) {
            QAbstractButton* button = group ? static_cast<QAbstractButton*>(new QRadioButton(binding.captions[i]))
                                            : new QCheckBox(binding.captions[i]);
            // These names are how storing and loading find the buttons again, so they must come
            // from the same helpers that those steps use.
            button->setObjectName(group ? optionButton(binding, i) : indexed(binding.control, i));
            if (group)
                group->addButton(button);
            // Here top is the number of the section's first button. With sections of 3 and 2
            // buttons, button 3 moves top to 3 and goes to row 1 of the second column, under its
            // heading. The last section takes whatever buttons remain.
            if (!binding.sections.isEmpty()) {
                while (section < binding.sections.size() - 1 && i - top >= binding.sections[section].second)
                    top += binding.sections[section++].second;
                grid->addWidget(button, 1 + i - top, section);
            } else if (rows == 1) {
                grid->addWidget(button, 0, i);
            } else {
                grid->addWidget(button, i % rows, i / rows);
            }
        }
        return frame;
    }
    case Widget::Label:
    case Widget::Heading:
    case Widget::CaptionHeading: {
        auto* label = new QLabel(binding.text);
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(binding.widget != Widget::Label);
        control = label;
        break;
    }
    case Widget::Line:
        control = new QLineEdit;
        break;
    }
    control->setObjectName(binding.control);
    if (auto* line = qobject_cast<QLineEdit*>(control))
        line->setReadOnly(binding.readOnly);
    if (binding.width > 0)
        control->setMinimumWidth(ui::twips(binding.width));
    // The filter goes on only where a rule asks for it. fitBox may set it again when the form is
    // bound.
    if (backtickCodec(binding.codec) || binding.upperCase)
        ui::TypedTextFilter::install(control, binding.upperCase, backtickCodec(binding.codec));
    return control;
}

// A placement's column is a caption's grid column and its box's beside it; a span of columns
// stretches the box over the pairs it covers.
void place(QGridLayout* grid, const Placement& at, const QString& caption, QWidget* control, bool captioned)
{
    // A negative row means the next free one. It is read before the caption is added, so that
    // caption and box share a row.
    const int row = at.row < 0 ? grid->rowCount() : at.row;
    if (captioned) {
        // Column 1 with a span of 2 puts the caption in grid column 2 and the box in grid columns
        // 3 to 5.
        grid->addWidget(new QLabel(caption), row, at.column * 2);
        grid->addWidget(control, row, at.column * 2 + 1, at.rowSpan, at.columnSpan * 2 - 1, at.align);
    } else {
        // Without a caption the control also takes the caption's cell, so its right edge still
        // lines up with the captioned boxes.
        grid->addWidget(control, row, at.column * 2, at.rowSpan, at.columnSpan * 2, at.align);
    }
}

// A caption stands from the caption cell over the pairs of cells it spans; a heading over
// captions in the caption cell alone; a heading and a normal value where a box of the same
// place would.
void placeFixed(QGridLayout* grid, const Placement& at, QWidget* text, Widget widget)
{
    const int row = at.row < 0 ? grid->rowCount() : at.row;
    // For column 1 with a span of 1, a caption covers grid columns 2 and 3, a heading over
    // captions covers 2 alone, and the rest stand in 3.
    if (widget == Widget::Label)
        grid->addWidget(text, row, at.column * 2, at.rowSpan, at.columnSpan * 2, at.align);
    else if (widget == Widget::CaptionHeading)
        grid->addWidget(text, row, at.column * 2, at.rowSpan, 1, at.align);
    else
        grid->addWidget(text, row, at.column * 2 + 1, at.rowSpan, at.columnSpan * 2 - 1, at.align);
}

// What a check box stores ticked and clear.
struct CheckMarks {
    QString ticked, clear;
};
// Codecs not named here fall to x and o, which is what Binding::check relies on with CheckXO.
CheckMarks checkMarks(Codec codec)
{
    switch (codec) {
    case Codec::CheckX: return {QStringLiteral("X"), QString()};
    case Codec::CheckY: return {QStringLiteral("Y"), QString()};
    case Codec::CheckBit: return {QStringLiteral("1"), QStringLiteral("0")};
    default: return {QStringLiteral("x"), QStringLiteral("o")};
    }
}

// Works in two steps: the widget gives its text, then the codec shapes it. Formatted text and
// check marks return from the first step, as they are already in stored form. A widget of another
// class counts as empty text.
QString readText(const QWidget* control, Codec codec)
{
    QString value;
    if (auto* box = qobject_cast<const QTextEdit*>(control)) {
        switch (codec) {
        case Codec::Markup: return storedMarkup(box);
        case Codec::Rtf: return controls::rtfOf(box);
        default: value = box->toPlainText(); break;
        }
    } else if (auto* line = qobject_cast<const QLineEdit*>(control)) {
        value = ui::storedText(line);
    } else if (auto* combo = qobject_cast<const QComboBox*>(control)) {
        value = ui::storedText(combo);
    } else if (auto* check = qobject_cast<const QCheckBox*>(control)) {
        // A box in the half-ticked state is stored as clear.
        const bool ticked = check->checkState() == Qt::Checked;
        const CheckMarks marks = checkMarks(codec);
        return ticked ? marks.ticked : marks.clear;
    }
    switch (codec) {
    case Codec::Backticks:
    case Codec::PlainBackticks: return backticks(value);
    // Trimming comes before the replacement of apostrophes, and both affect only the stored value,
    // not the text in the box.
    case Codec::TrimBackticks:
    case Codec::TrimStoredBackticks: return backticks(value.trimmed());
    case Codec::TypedPlainTrimmed:
    case Codec::Trimmed: return value.trimmed();
    case Codec::ResultTime: return formatResultTime(value);
    default: return value;
    }
}

// The counterpart of readText. Backticks are not turned back into apostrophes in a text box, so
// what was stored is what appears there.
void showText(QWidget* control, Codec codec, const QString& value)
{
    if (auto* box = qobject_cast<QTextEdit*>(control)) {
        if (codec == Codec::Rtf || codec == Codec::Markup)
            controls::showRtf(box, value);
        else
            box->setPlainText(value);
    } else if (auto* line = qobject_cast<QLineEdit*>(control)) {
        if (codec == Codec::ResultTime)
            line->setText(formatResultTime(value));
        else
            ui::showStored(line, value);
    } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
        ui::showStored(combo, value);
    } else if (auto* check = qobject_cast<QCheckBox*>(control)) {
        // Only the exact mark of the codec ticks the box. An empty value or the mark of another
        // codec clears it: X does not tick a box whose mark is x.
        check->setChecked(value == checkMarks(codec).ticked);
    }
}

// The list keeps its positions: a box that is not found leaves a null in its place, so entry i is
// still number i. Callers test for null before use.
template <typename Button>
QList<Button*> group(const QWidget* owner, const QString& name, int count)
{
    QList<Button*> buttons;
    for (int i = 0; i < count; ++i)
        buttons << owner->findChild<Button*>(indexed(name, i));
    return buttons;
}

// Has one entry for each code, in the order of the codes, with null for a button that is not
// found. chosenCode and loadValues depend on this to use one index for both lists.
QList<QRadioButton*> optionButtons(const QWidget* owner, const Binding& b)
{
    QList<QRadioButton*> buttons;
    for (int i = 0; i < b.codes.size(); ++i)
        buttons << owner->findChild<QRadioButton*>(optionButton(b, i));
    return buttons;
}

// Whether any button is on among those that exclude this one: its button group, or else the
// radio buttons beside it.
bool exclusionChosen(const QRadioButton* button)
{
    if (const QButtonGroup* group = button->group())
        return group->checkedButton() != nullptr;
    // Radio buttons without a group exclude only those with the same parent, so deeper children
    // are not looked at.
    for (const QRadioButton* other : button->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
        if (other->isChecked())
            return true;
    return false;
}

// The code an option group stores: that of its chosen option. With none chosen it keeps the
// stored code, be it one that no option shows or one whose option gave way to a button of
// another group; only a choice the user withdrew (nothing on where the stored code's option
// stands) is stored empty.
QString chosenCode(const QWidget* owner, const Binding& b, const QString& stored)
{
    // An option that is on decides at once, and the stored code matters only if none is.
    const QList<QRadioButton*> options = optionButtons(owner, b);
    for (int i = 0; i < options.size(); ++i)
        if (options[i] && options[i]->isChecked())
            return b.codes[i];
    const qsizetype shown = b.codes.indexOf(stored);
    // The test for a negative index must come first, since the index is then used on the list.
    // With B stored and its button present, a button chosen elsewhere in the same exclusion keeps
    // B, while no button on at all gives an empty code.
    if (shown < 0 || !options[shown] || exclusionChosen(options[shown]))
        return stored;
    return QString();
}

// The boxes of a control array by number, as many as the window holds.
// The boxes of an array binding by number: its declared numbers only, when it declares them
// (another box of the same name may store elsewhere).
QList<QPair<int, QWidget*>> arrayBoxes(const QWidget* owner, const Binding& b)
{
    // The name is escaped and the pattern anchored at both ends, so that only the name followed by
    // a number in brackets fits. A longer name that merely ends the same way is left out.
    const QRegularExpression pattern(QStringLiteral("^%1\\((\\d+)\\)$").arg(QRegularExpression::escape(b.control)));
    QList<QPair<int, QWidget*>> boxes;
    // The boxes come in the order the window holds them, which need not be that of their numbers.
    // Callers therefore use the number in the pair and not the place in the list.
    for (QWidget* box : owner->findChildren<QWidget*>(pattern)) {
        const int number = pattern.match(box->objectName()).captured(1).toInt();
        if (b.indexes.isEmpty() || b.indexes.contains(number))
            boxes << qMakePair(number, box);
    }
    return boxes;
}

// Without a cell function the numbers run row by row: first 1 and 4 columns give 1 + 2 * 4 + 3 =
// 12 for row 2, column 3. A function's result is used as it is, without adding first. A negative
// number marks a cell that is not stored.
int gridCellNumber(const Binding& b, int row, int column)
{
    return b.cell ? b.cell(row, column) : b.first + row * b.columns + column;
}

// Prefix Field and number 54 give Field54. With declared names the number is taken back to a list
// index by subtracting first, and one outside the list gives an empty name.
QString gridCellColumn(const Binding& b, int number)
{
    return b.cellNames.isEmpty() ? b.column + QString::number(number) : b.cellNames.value(number - b.first);
}

// A box of typed text: the typing filter of its codec and at most `most` characters.
void fitBox(QWidget* box, const Binding& b, int most)
{
    // The binding decides whether apostrophes become backticks, since it decides what is
    // stored; capitals a form asked for itself stay.
    const bool upperCase = b.upperCase || ui::TypedTextFilter::upperCases(box);
    // A filter already in place is set again even when neither rule applies now, which turns off a
    // backtick rule that the binding does not want.
    if (backtickCodec(b.codec) || upperCase || ui::TypedTextFilter::installed(box))
        ui::TypedTextFilter::install(box, upperCase, backtickCodec(b.codec));
    if (!typedCodec(b.codec) || most <= 0)
        return;
    // The limit of a combo box belongs to its line edit. One that cannot be edited has none; box
    // is then null and both casts below pass it by.
    if (auto* combo = qobject_cast<QComboBox*>(box))
        box = combo->lineEdit();
    if (auto* line = qobject_cast<QLineEdit*>(box)) {
        // Takes the smaller value, so a limit the form has already set is never widened.
        line->setMaxLength(std::min(line->maxLength(), most));
    } else if (auto* memo = qobject_cast<QTextEdit*>(box)) {
        // A text box has no limit of its own: text past it is cut where the typing put it.
        QObject::connect(memo, &QTextEdit::textChanged, memo, [memo, most] {
            // Cutting the text raises textChanged again. The second pass finds the length within
            // the limit and returns, which ends the recursion.
            const QString text = memo->toPlainText();
            if (text.size() <= most)
                return;
            // The cursor position is read before setPlainText, which would move the cursor to the
            // start. It is held to the limit so that it stays inside the shortened text.
            const int at = std::min(memo->textCursor().position(), most);
            memo->setPlainText(text.left(most));
            QTextCursor cursor = memo->textCursor();
            cursor.setPosition(at);
            memo->setTextCursor(cursor);
        });
    }
}

} // namespace

// The factories for bindings that hold a value start from this one, directly or through another
// factory, and then change the kind, widget or codec. A default set here reaches all of those.
Binding Binding::box(const QString& control, const QString& caption, const QString& column, Codec codec, Placement place)
{
    Binding b;
    b.control = control;
    b.caption = caption;
    b.column = column;
    b.codec = codec;
    b.place = std::move(place);
    return b;
}

Binding Binding::memo(const QString& control, const QString& caption, const QString& column, Codec codec, Placement place)
{
    Binding b = box(control, caption, column, codec, std::move(place));
    b.widget = Widget::Memo;
    return b;
}

Binding Binding::rich(const QString& control, const QString& caption, const QString& column, Codec codec, Placement place)
{
    Binding b = box(control, caption, column, codec, std::move(place));
    b.widget = Widget::Rich;
    return b;
}

// Starts with the x and o marks. A form that stores other marks replaces the codec on the returned
// binding.
Binding Binding::check(const QString& control, const QString& caption, const QString& column, Placement place)
{
    Binding b = box(control, caption, column, Codec::CheckXO, std::move(place));
    b.widget = Widget::Check;
    return b;
}

// The Date codec sends the value through the record's date functions instead of its text, in both
// directions.
Binding Binding::date(const QString& control, const QString& caption, const QString& column, Placement place)
{
    Binding b = box(control, caption, column, Codec::Date, std::move(place));
    b.widget = Widget::DateTime;
    return b;
}

// The column is only a prefix here. Box i is kept in the prefix followed by first + i: Field,
// first 18 and box 3 give Field21.
Binding Binding::array(const QString& control, const QStringList& captions, const QString& prefix, int first, Placement place)
{
    Binding b = box(control, QString(), prefix, Codec::AsTyped, std::move(place));
    b.kind = BindingKind::ControlArray;
    b.captions = captions;
    b.first = first;
    return b;
}

// For arrays whose numbers have gaps. Indexes and captions run side by side, and the box's own
// number, not its place in the list, gives the column: box 5 with first 10 is kept under number
// 15. The columns value sets how many boxes stand across.
Binding Binding::array(const QString& control, const QList<QPair<int, QString>>& boxes, const QString& prefix, int first,
                       int columns, Placement place)
{
    Binding b = box(control, QString(), prefix, Codec::AsTyped, std::move(place));
    b.kind = BindingKind::ControlArray;
    for (const auto& [index, caption] : boxes) {
        b.indexes << index;
        b.captions << caption;
    }
    b.first = first;
    b.columns = columns;
    return b;
}

// Captions and codes must have the same length and order. The buttons are made from the captions,
// while finding, storing and loading them count the codes.
Binding Binding::options(const QString& control, const QString& caption, const QString& column, const QStringList& captions,
                         const QStringList& codes, Placement place)
{
    Binding b = box(control, caption, column, Codec::OptionCode, std::move(place));
    b.widget = Widget::Options;
    b.captions = captions;
    b.codes = codes;
    return b;
}

// Covers a run of buttons named after another array, beginning at firstButton. The captions are
// blank, one for each code, so that the two lists stay equally long.
Binding Binding::optionRun(const QString& control, const QString& column, const QString& buttons, int firstButton,
                           const QStringList& codes, Placement place)
{
    Binding b = options(control, QString(), column, QStringList(codes.size(), QString()), codes, std::move(place));
    b.buttons = buttons;
    b.first = firstButton;
    return b;
}

// All the boxes share one column, holding a mark for each box in the order of the captions.
// Inserting a caption in the middle would shift the meaning of lists already stored.
Binding Binding::checkList(const QString& control, const QString& caption, const QString& column, const QStringList& captions,
                           Placement place)
{
    Binding b = box(control, caption, column, Codec::CheckList, std::move(place));
    b.widget = Widget::Checks;
    b.captions = captions;
    return b;
}

// Works on its own copy of the binding and returns it with the print lines filled in. A heading
// goes in front of the box whose number it gives and carries -1 in place of a box number. One
// numbered past the last box is not printed.
Binding printedAs(Binding checks, const QString& name, const QList<QPair<int, QString>>& headings)
{
    QList<report::CheckLine> lines;
    for (int box = 0; box < checks.captions.size(); ++box) {
        for (const auto& [before, heading] : headings)
            if (before == box)
                lines << report::CheckLine{-1, heading};
        // A caption prints as the box shows it, without the mark of its access key.
        if (const QString caption = ui::withoutAccessKey(checks.captions[box]).trimmed(); !caption.isEmpty())
            lines << report::CheckLine{box, caption};
    }
    checks.printName = name;
    checks.printLines = lines;
    return checks;
}

// Only bindings given a print name by printedAs take part. The keys are in lower case, so a lookup
// has to use lower case too.
report::CheckLists printedCheckLists(const QList<Binding>& bindings)
{
    report::CheckLists lists;
    for (const Binding& b : bindings)
        if (!b.printName.isEmpty())
            lists.insert(b.printName.toLower(), b.printLines);
    return lists;
}

// The cell function may be empty; the numbers then run row by row from first. The shape is copied
// once into a shared constant object, so copies of the binding refer to the same shape.
Binding Binding::grid(const QString& control, const QString& prefix, int rows, int columns, std::function<int(int, int)> cell,
                      Placement place, const FlexShape& shape)
{
    Binding b = box(control, QString(), prefix, Codec::AsTyped, std::move(place));
    b.kind = BindingKind::Grid;
    b.widget = Widget::Grid;
    b.rows = rows;
    b.columns = columns;
    b.cell = std::move(cell);
    b.flex = std::make_shared<const FlexShape>(shape);
    return b;
}

// Changes only the widget. The kind stays Grid, so storing, loading and length limits treat both
// grid classes alike.
Binding Binding::flexGrid(const QString& control, const QString& prefix, const FlexShape& shape, int rows, int columns,
                          std::function<int(int, int)> cell, Placement place)
{
    Binding b = grid(control, prefix, rows, columns, std::move(cell), std::move(place), shape);
    b.widget = Widget::FlexGrid;
    return b;
}

// A value without a control: it passes between the record and the form's map of members. The
// caption serves boxOf when it names the column to the user.
Binding Binding::member(const QString& caption, const QString& column)
{
    Binding b = box(QString(), caption, column);
    b.kind = BindingKind::Member;
    return b;
}

namespace {

// The one place where fixed texts are described. Their kind keeps them out of storing and loading,
// and the read-only flag takes effect when the widget is a line box.
Binding fixed(Widget widget, const QString& text, Placement place, const QString& control = {})
{
    Binding b;
    b.kind = BindingKind::Fixed;
    b.widget = widget;
    b.text = text;
    b.place = std::move(place);
    b.control = control;
    b.readOnly = true;
    return b;
}

// A fixed text's control: a caption, or a read-only box that Tab passes by. A click takes the
// focus into the box (which ignores the keys), so that what is typed next never lands in the
// box typed into before.
QWidget* newFixed(const Binding& b)
{
    QWidget* control = newControl(b);
    if (auto* box = qobject_cast<QLineEdit*>(control)) {
        box->setText(b.text);
        box->setFocusPolicy(Qt::ClickFocus);
        box->setAlignment(Qt::AlignCenter);
        // Keeps a declared width unless the text needs more room.
        box->setMinimumWidth(std::max(box->minimumWidth(), ui::widthForText(box, b.text)));
    }
    return control;
}

} // namespace

Binding Binding::label(const QString& text, Placement place) { return fixed(Widget::Label, text, std::move(place)); }

Binding Binding::heading(const QString& text, Placement place) { return fixed(Widget::Heading, text, std::move(place)); }

Binding Binding::captionHeading(const QString& text, Placement place)
{
    return fixed(Widget::CaptionHeading, text, std::move(place));
}

// The control name may be left empty. With a name, the box is handed back by createControls, and
// it is not built if the owner already has a control so called.
Binding Binding::fixedBox(const QString& text, Placement place, const QString& control)
{
    return fixed(Widget::Line, text, std::move(place), control);
}

// The panel's control name doubles as a page name: bindings whose page equals it are passed to
// make, which has to build their controls.
Binding Binding::panel(const QString& control, std::function<QWidget*(QWidget*, const QList<Binding>&)> make, Placement place)
{
    Binding b;
    b.kind = BindingKind::Panel;
    b.control = control;
    b.make = std::move(make);
    b.place = std::move(place);
    return b;
}

// Returns a reference to the one opener in use, so a caller can assign another and change how
// pages open from then on. The default shows a ValuesPage.
PageOpener& pageDialog()
{
    static PageOpener open = [](QWidget* parent, const PageDeclaration& page, PageValues& values) {
        return exchangePage(page, values, [&](::PageValues& exchanged) { return PageDialog::open<ValuesPage>(parent, exchanged, page); });
    };
    return open;
}

// The dialog works on a separate map, so a cancelled page leaves the caller's values as they were.
// A value the caller does not have yet starts out empty, and after OK it is added.
bool exchangePage(const PageDeclaration& page, PageValues& values, const std::function<bool(QMap<QString, QString>&)>& open)
{
    ::PageValues exchanged;
    for (const Binding& value : page.values)
        exchanged.insert(value.column, values.value(value.column));
    const bool ok = open(exchanged);
    if (ok)
        for (auto it = exchanged.cbegin(); it != exchanged.cend(); ++it)
            values.insert(it.key(), it.value());
    return ok;
}

// CellGrid is a second base class beside the widget, so reaching it takes a dynamic_cast. The
// result is null both for a null control and for a widget of another class, and one test covers
// both.
CellGrid* cellGrid(QWidget* control)
{
    return dynamic_cast<CellGrid*>(control);
}

// Finds or makes the page and then the frame in it, so bindings that give the same two texts share
// one grid layout. Pages and frames therefore appear in the order in which bindings first name
// them.
QGridLayout* frameGrid(QTabWidget* pages, const QString& page, const QString& frame)
{
    QWidget* tab = nullptr;
    for (int i = 0; i < pages->count() && !tab; ++i)
        if (pages->tabText(i) == page)
            tab = pages->widget(i);
    if (!tab) {
        tab = new QWidget;
        if (auto* flowing = dynamic_cast<FlowingPages*>(pages))
            new ColumnFlowLayout(tab, flowing->pageHeight, flowing->pageWidth);
        else
            new QVBoxLayout(tab);
        pages->addTab(tab, page);
    }
    // The prefix keeps a frame's object name apart from the control names. An empty frame text
    // gives one borderless holder for each page.
    const QString name = QStringLiteral("frame:") + frame;
    // The cast holds because a holder with this prefix gets a grid layout when it is made below.
    if (auto* found = tab->findChild<QWidget*>(name, Qt::FindDirectChildrenOnly))
        return static_cast<QGridLayout*>(found->layout());
    QWidget* holder = frame.isEmpty() ? new QWidget : new QGroupBox(frame);
    holder->setObjectName(name);
    auto* grid = new QGridLayout(holder);
    tab->layout()->addWidget(holder);
    return grid;
}

namespace {

// A panel made with the bindings placed on it, handed back with their controls.
BoundControls buildPanel(const Binding& panel, const QList<Binding>& bindings, QWidget* owner)
{
    // Panels are left out of the placed bindings, so one panel is not built inside another by this
    // route.
    QList<Binding> placed;
    for (const Binding& b : bindings)
        if (b.kind != BindingKind::Panel && b.place.page == panel.control)
            placed << b;
    QWidget* made = panel.make(owner, placed);
    made->setObjectName(panel.control);
    BoundControls built;
    built.add(panel.control, made);
    for (const Binding& b : placed) {
        // An array has no widget under its bare name, so its boxes are handed back one by one
        // under their numbered names.
        if (b.kind == BindingKind::ControlArray) {
            for (const auto& [i, box] : arrayBoxes(made, b))
                built.add(indexed(b.control, i), box);
        } else {
            built.add(b.control, made->findChild<QWidget*>(b.control));
        }
    }
    return built;
}

// An array's boxes under the columns of the grid its placement names, each caption under the
// column left of its box.
BoundControls placeUnderGrid(const Binding& array, const BoundControls& built)
{
    // The grid is looked up among the controls built so far, so its binding must stand before the
    // array's in the list. Otherwise the form stops here with the names of both.
    auto* grid = built.named<TextGrid>(array.place.underGrid);
    if (!grid)
        throw std::logic_error(QStringLiteral("%1 stands under %2, which is not a grid built before it")
                                   .arg(array.control, array.place.underGrid)
                                   .toStdString());
    BoundControls boxes;
    QList<QPair<int, QWidget*>> footers;
    for (int i = 0; i < array.captions.size(); ++i) {
        Binding one = array;
        one.control = indexed(array.control, array.indexes.isEmpty() ? i : array.indexes[i]);
        one.widget = Widget::Line;
        // Grid columns count the caption column as 0. With the placement at column 2, box 0 stands
        // under column 2 and its caption under column 1.
        const int column = array.place.column + i;
        if (!array.captions[i].isEmpty())
            footers << qMakePair(column - 1, static_cast<QWidget*>(new QLabel(array.captions[i])));
        QWidget* box = newControl(one);
        boxes.add(one.control, box);
        footers << qMakePair(column, box);
    }
    grid->setColumnFooters(footers);
    return boxes;
}

} // namespace

// Builds only what the owner lacks and returns what it built by name. The panel names are gathered
// in a first pass, so a binding placed on a panel is recognised even when it comes before the
// panel in the list.
BoundControls createControls(const QList<Binding>& bindings, QWidget* owner, QTabWidget* pages)
{
    BoundControls built;
    QStringList panels;
    for (const Binding& b : bindings)
        if (b.kind == BindingKind::Panel)
            panels << b.control;
    for (const Binding& b : bindings) {
        if (b.kind == BindingKind::Panel) {
            const BoundControls made = buildPanel(b, bindings, owner);
            built.merge(made);
            // A panel without a page is built and handed back but put in no layout here.
            if (!b.place.page.isEmpty())
                place(frameGrid(pages, b.place.page, b.place.frame), b.place, {}, made.of<QWidget>(b), false);
            continue;
        }
        // Three cases are passed over: members have no control, bindings on a panel were built
        // along with it, and a control that the owner already holds is used as it stands.
        if (b.kind == BindingKind::Member || panels.contains(b.place.page)
            || (!b.control.isEmpty() && owner->findChild<QWidget*>(b.control)))
            continue;
        if (b.kind == BindingKind::ControlArray && !b.place.underGrid.isEmpty()) {
            built.merge(placeUnderGrid(b, built));
            continue;
        }
        // A binding without a page gets one of its own, titled with its caption. Such a control is
        // then placed without a caption label, because the tab already shows the text.
        QGridLayout* grid = frameGrid(pages, b.place.page.isEmpty() ? b.caption : b.place.page, b.place.frame);
        if (b.kind == BindingKind::Fixed) {
            QWidget* text = newFixed(b);
            if (!b.control.isEmpty())
                built.add(b.control, text);
            placeFixed(grid, b.place, text, b.widget);
            continue;
        }
        if (b.kind == BindingKind::ControlArray) {
            const int across = std::max(1, b.columns);
            // The starting row is fixed before the loop, since rowCount grows as boxes are added.
            // With 3 boxes across, box 4 stands one row below the top and one column to the right.
            const int top = b.place.row < 0 ? grid->rowCount() : b.place.row;
            for (int i = 0; i < b.captions.size(); ++i) {
                Binding one = b;
                one.control = indexed(b.control, b.indexes.isEmpty() ? i : b.indexes[i]);
                one.caption = b.captions[i];
                // Array boxes are either check boxes or line boxes; any other widget kind becomes
                // a line box.
                one.widget = b.widget == Widget::Check ? Widget::Check : Widget::Line;
                QWidget* box = newControl(one);
                built.add(one.control, box);
                place(grid, {.page = b.place.page, .frame = b.place.frame, .row = top + i / across, .column = b.place.column + i % across},
                      b.captions[i], box, one.widget != Widget::Check);
            }
            continue;
        }
        // Check boxes and groups show their caption themselves, so a label beside them would
        // repeat it.
        const bool captioned = b.widget != Widget::Check && b.widget != Widget::Options && b.widget != Widget::Checks
                               && !b.place.page.isEmpty();
        QWidget* control = newControl(b);
        built.add(b.control, control);
        // A group's buttons are handed back by their numbers, as an array's boxes are.
        if (b.widget == Widget::Options || b.widget == Widget::Checks)
            for (QAbstractButton* button : control->findChildren<QAbstractButton*>())
                built.add(button->objectName(), button);
        place(grid, b.place, b.caption, control, captioned);
    }
    return built;
}

// Gathers the missing names instead of stopping at the first, so that one message can list them
// together. The names are built by the same helpers that create the controls.
QStringList missingControls(const QList<Binding>& bindings, const QWidget* owner)
{
    QStringList missing;
    const auto need = [&](const QString& name) {
        if (!owner->findChild<QWidget*>(name))
            missing << name;
    };
    for (const Binding& b : bindings) {
        switch (b.kind) {
        case BindingKind::Member:
        case BindingKind::Fixed: break;
        case BindingKind::Panel: need(b.control); break;
        case BindingKind::ControlArray:
            if (!b.indexes.isEmpty())
                for (int i : b.indexes)
                    need(indexed(b.control, i));
            else if (!b.captions.isEmpty())
                for (int i = 0; i < b.captions.size(); ++i)
                    need(indexed(b.control, i));
            else if (arrayBoxes(owner, b).isEmpty())
                missing << indexed(b.control, 0);
            break;
        case BindingKind::Grid:
            // A widget with the right name that is not a CellGrid counts as missing, since its
            // cells could not be read.
            if (!cellGrid(owner->findChild<QWidget*>(b.control)))
                missing << b.control;
            break;
        case BindingKind::Control:
            // For groups the buttons are needed, not the frame around them, so buttons drawn by
            // the form itself also satisfy the binding.
            if (b.codec == Codec::OptionCode)
                for (int i = 0; i < b.codes.size(); ++i)
                    need(optionButton(b, i));
            else if (b.codec == Codec::CheckList)
                for (int i = 0; i < b.captions.size(); ++i)
                    need(indexed(b.control, i));
            else
                need(b.control);
            break;
        }
    }
    return missing;
}

// Checks everything before changing anything, and a form lacking a control fails here with the
// names, not later while storing. The lookups further down rely on this check and use the controls
// without testing them again.
void bindControls(const QList<Binding>& bindings, QWidget* owner, const ColumnLength& length)
{
    const QStringList missing = missingControls(bindings, owner);
    if (!missing.isEmpty())
        throw std::logic_error(QStringLiteral("%1 binds controls it lacks: %2")
                                   .arg(owner->objectName(), missing.join(QStringLiteral(", ")))
                                   .toStdString());
    for (const Binding& b : bindings) {
        switch (b.kind) {
        case BindingKind::Member:
        case BindingKind::Panel:
        case BindingKind::Fixed: break;
        case BindingKind::ControlArray:
            for (const auto& [i, box] : arrayBoxes(owner, b))
                fitBox(box, b, tighter(b.maxLength, length(b.column + QString::number(b.first + i))));
            break;
        case BindingKind::Grid: {
            CellGrid* cells = cellGrid(owner->findChild<QWidget*>(b.control));
            for (int r = 0; r < b.rows; ++r)
                for (int c = 0; c < b.columns; ++c)
                    if (const int n = gridCellNumber(b, r, c); n >= 0)
                        cells->setCellMaxLength(r, c, tighter(b.maxLength, length(gridCellColumn(b, n))));
            break;
        }
        case BindingKind::Control:
            // Option groups and check lists have no typed text to limit.
            if (b.codec != Codec::OptionCode && b.codec != Codec::CheckList)
                fitBox(owner->findChild<QWidget*>(b.control), b, tighter(b.maxLength, length(b.column)));
            break;
        }
    }
}

// Leads from a column back to the name the user knows: the caption if there is one, otherwise the
// control's name. The first binding that fits wins, case is ignored, and a column that nothing
// binds gives an empty text.
QString boxOf(const QList<Binding>& bindings, const QString& column)
{
    const auto named = [](const QString& caption, const QString& control) { return caption.isEmpty() ? control : caption; };
    for (const Binding& b : bindings) {
        if (b.kind == BindingKind::Panel || b.kind == BindingKind::Fixed)
            continue;
        if (b.kind == BindingKind::Control || b.kind == BindingKind::Member) {
            if (b.column.compare(column, Qt::CaseInsensitive) == 0)
                return named(b.caption, b.control);
        } else if (b.kind == BindingKind::ControlArray) {
            bool numbered = false;
            // Takes the box number from the column name: Field21 with prefix Field and first 18
            // gives 3. Where the rest of the name is not a number, numbered stays false and the
            // binding is passed over.
            const int i = column.startsWith(b.column, Qt::CaseInsensitive) ? column.mid(b.column.size()).toInt(&numbered) - b.first : -1;
            // With declared numbers the caption is found by the place of the number in the list;
            // without them number and place are the same.
            const qsizetype at = b.indexes.isEmpty() ? i : b.indexes.indexOf(i);
            if (numbered && i >= 0 && (b.indexes.isEmpty() || at >= 0))
                return named(b.captions.value(at), indexed(b.control, i));
        } else {
            for (int r = 0; r < b.rows; ++r)
                for (int c = 0; c < b.columns; ++c)
                    if (const int n = gridCellNumber(b, r, c); n >= 0 && gridCellColumn(b, n).compare(column, Qt::CaseInsensitive) == 0)
                        return QStringLiteral("%1 (row %2, column %3)").arg(b.control).arg(r + 1).arg(c + 1);
        }
    }
    return {};
}

// Writes the bindings into the record in list order. A movedWhen condition is asked of the record
// as filled so far, so it can see values stored by bindings before it. A binding whose condition
// fails leaves its columns as they were.
void storeValues(const QList<Binding>& bindings, const QWidget* owner, const PageValues& members, ResultRecord& record)
{
    for (const Binding& b : bindings) {
        if (b.movedWhen && !b.movedWhen(record))
            continue;
        switch (b.kind) {
        case BindingKind::Member: record.setValue(b.column, members.value(b.column)); break;
        case BindingKind::Panel:
        case BindingKind::Fixed: break;
        case BindingKind::ControlArray:
            for (const auto& [i, box] : arrayBoxes(owner, b))
                record.setValue(b.column + QString::number(b.first + i), readText(box, b.codec));
            break;
        case BindingKind::Grid:
            if (CellGrid* cells = cellGrid(owner->findChild<QWidget*>(b.control)))
                for (int r = 0; r < std::min(b.rows, cells->cellRows()); ++r)
                    for (int c = 0; c < b.columns; ++c)
                        if (const int n = gridCellNumber(b, r, c); n >= 0)
                            record.setValue(gridCellColumn(b, n), cells->cell(r, c));
            break;
        case BindingKind::Control:
            // A control without a column is on the form only for show or for other code, and
            // nothing is stored for it.
            if (b.column.isEmpty()) {
                break;
            } else if (b.codec == Codec::OptionCode) {
                // The record's present code goes in as well, because chosenCode returns it when no
                // option is on and the user has not withdrawn it.
                record.setValue(b.column, chosenCode(owner, b, record.value(b.column)));
            } else if (b.codec == Codec::CheckList) {
                QString list;
                // Each box adds its mark and a bar, so boxes on, off, on give 1|0|1| with a bar at
                // the end. A box that is not found counts as off, which keeps the later marks in
                // their places.
                for (const QCheckBox* box : group<QCheckBox>(owner, b.control, int(b.captions.size())))
                    list += (box && box->isChecked() ? QStringLiteral("1") : QStringLiteral("0")) + QLatin1Char('|');
                record.setValue(b.column, list);
            } else if (b.codec == Codec::Date) {
                if (auto* picker = owner->findChild<const QDateTimeEdit*>(b.control))
                    record.setDateValue(b.column, picker->dateTime());
            } else if (const QWidget* control = owner->findChild<const QWidget*>(b.control)) {
                record.setValue(b.column, readText(control, b.codec));
            }
            break;
        }
    }
}

// The counterpart of storeValues, and the two must handle the same kinds and codecs. Here the
// record is only read, so the order of the bindings does not affect their conditions.
void loadValues(const QList<Binding>& bindings, QWidget* owner, PageValues& members, const ResultRecord& record)
{
    for (const Binding& b : bindings) {
        if (b.movedWhen && !b.movedWhen(record))
            continue;
        switch (b.kind) {
        case BindingKind::Member: members.insert(b.column, record.value(b.column)); break;
        case BindingKind::Panel:
        case BindingKind::Fixed: break;
        case BindingKind::ControlArray:
            for (const auto& [i, box] : arrayBoxes(owner, b))
                showText(box, b.codec, record.value(b.column + QString::number(b.first + i)));
            break;
        case BindingKind::Grid:
            if (CellGrid* cells = cellGrid(owner->findChild<QWidget*>(b.control)))
                for (int r = 0; r < std::min(b.rows, cells->cellRows()); ++r)
                    for (int c = 0; c < b.columns; ++c)
                        if (const int n = gridCellNumber(b, r, c); n >= 0)
                            cells->setCell(r, c, record.value(gridCellColumn(b, n)));
            break;
        case BindingKind::Control:
            if (b.column.isEmpty()) {
                break;
            } else if (b.codec == Codec::OptionCode) {
                const QList<QRadioButton*> options = optionButtons(owner, b);
                const qsizetype chosen = b.codes.indexOf(record.value(b.column));
                // A code that no option carries leaves the buttons as they are. chosenCode then
                // hands the same code back on storing, as long as no option is on.
                if (chosen >= 0 && options[chosen])
                    options[chosen]->setChecked(true);
            } else if (b.codec == Codec::CheckList) {
                // The bar at the end of a stored list gives one extra empty part, which the loop
                // never reaches. A list shorter than the group gives empty marks for the remaining
                // boxes and clears them.
                const QStringList marks = record.value(b.column).split(QLatin1Char('|'));
                const QList<QCheckBox*> boxes = group<QCheckBox>(owner, b.control, int(b.captions.size()));
                for (int i = 0; i < boxes.size(); ++i)
                    if (boxes[i])
                        boxes[i]->setChecked(marks.value(i) == QLatin1String("1"));
            } else if (b.codec == Codec::Date) {
                if (auto* picker = owner->findChild<QDateTimeEdit*>(b.control))
                    picker->setDateTime(record.dateValue(b.column));
            } else if (QWidget* control = owner->findChild<QWidget*>(b.control)) {
                showText(control, b.codec, record.value(b.column));
            }
            break;
        }
    }
}

} // namespace cardio::results
