#include "controls/TextGrid.h"
#include "controls/CellDelegate.h"

#include "platform/ui/FormBehaviour.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

namespace {

// The flex grid's alignment codes: left, centre and right, each top, centre and bottom;
// 9 (general) and any other code: left and centred in height.
Qt::Alignment alignmentOf(int code)
{
    static const Qt::Alignment horizontal[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    static const Qt::Alignment vertical[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
    if (code < 0 || code > 8)
        return Qt::AlignLeft | Qt::AlignVCenter;
    return horizontal[code / 3] | vertical[code % 3];
}

// The in-place editor of a cell takes no more characters than the cell's limit.
class LimitedCells : public CellDelegate {
public:
    explicit LimitedCells(TextGrid* grid) : CellDelegate(grid), m_grid(grid) {}
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QWidget* editor = CellDelegate::createEditor(parent, option, index);
        if (auto* line = qobject_cast<QLineEdit*>(editor); line && m_grid->maxLength(index.row(), index.column()) > 0)
            line->setMaxLength(m_grid->maxLength(index.row(), index.column()));
        return editor;
    }

private:
    TextGrid* m_grid;
};

// The grid's table. Where the grid walks typable cells, Tab and Shift+Tab (and the Enter that
// moves on as Tab) go to the next cell in reading order that takes typing, past the captions
// and the locked cells, and wrap at the grid's ends; elsewhere they move as the table's own.
class CellTable : public QTableWidget {
public:
    using QTableWidget::QTableWidget;
    std::function<bool(int row, int col)> walked;

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override
    {
        if (!walked || (action != MoveNext && action != MovePrevious) || rowCount() == 0 || columnCount() == 0)
            return QTableWidget::moveCursor(action, modifiers);
        const int cells = rowCount() * columnCount();
        const int step = action == MoveNext ? 1 : -1;
        const QModelIndex current = currentIndex();
        int at = current.isValid() ? current.row() * columnCount() + current.column() : -step;
        for (int tried = 0; tried < cells; ++tried) {
            at = (at + step + cells) % cells;
            const int row = at / columnCount(), col = at % columnCount();
            if (!isRowHidden(row) && !isColumnHidden(col) && walked(row, col))
                return model()->index(row, col);
        }
        return current;
    }
};

// Each time the table is shown it starts at its origin, its caption rows and columns in view; only
// a table that holds its window's focus (its editor open there) then scrolls as far as its current
// cell needs. A cell made current while the table was hidden, or typed down to before the table
// was hidden, would otherwise take the names out of view.
class OpensAtOrigin : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            if (auto* table = qobject_cast<QTableWidget*>(watched)) {
                table->horizontalScrollBar()->setValue(0);
                table->verticalScrollBar()->setValue(0);
                const QWidget* focus = table->window()->focusWidget();
                if (table->currentIndex().isValid() && focus && (focus == table || table->isAncestorOf(focus)))
                    table->scrollTo(table->currentIndex());
            }
        return false;
    }
};

// A strip of widgets over or under spans of the table's columns: each widget stands at the part of
// its span that the table shows, following the table's scroll and column widths. A caption wider
// than its span wraps, and the strip is as high as its highest widget over its whole span.
class ColumnStrip : public QWidget {
public:
    struct Spanned {
        QWidget* widget;
        int first, count;
    };

    ColumnStrip(QWidget* grid, QTableWidget* table) : QWidget(grid), m_table(table)
    {
        connect(table->horizontalScrollBar(), &QScrollBar::valueChanged, this, &ColumnStrip::place);
        connect(table->horizontalHeader(), &QHeaderView::sectionResized, this, [this] {
            keepRoom();
            place();
        });
        table->installEventFilter(this);
        table->viewport()->installEventFilter(this);
    }

    // The strip takes the widgets, in their order, and drops those it held. Where the spans may
    // scroll, it asks only for room for each widget to show whole over the part of its span shown.
    void setWidgets(const QList<Spanned>& widgets, bool spansScroll = false)
    {
        m_spansScroll = spansScroll;
        for (const Spanned& held : std::as_const(m_widgets))
            delete held.widget;
        m_widgets = widgets;
        for (const Spanned& given : widgets)
            given.widget->setParent(this);
        keepRoom();
        place();
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Resize || event->type() == QEvent::Move || event->type() == QEvent::Show)
            place();
        return false;
    }

protected:
    void resizeEvent(QResizeEvent*) override { place(); }

private:
    // Room for the table to show every spanned column beside the columns before them; or, where
    // the spans may scroll, enough of each span for its widget to show whole over its own columns
    // (a caption wrapped at its spaces), the rest of it scrolling into view under the widget.
    void keepRoom()
    {
        int needed = 0;
        for (const Spanned& span : std::as_const(m_widgets)) {
            int before = 0;
            for (int col = 0; col < span.first && col < m_table->columnCount(); ++col)
                before += m_table->isColumnHidden(col) ? 0 : m_table->columnWidth(col);
            needed = std::max(needed, before + (m_spansScroll ? std::min(spanWidth(span), leastWidth(*span.widget)) : spanWidth(span)));
        }
        setMinimumWidth(needed + 2 * m_table->frameWidth() + m_table->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_table));
    }

    // The narrowest a widget shows whole: a wrapping caption as wide as its longest word.
    static int leastWidth(const QWidget& widget)
    {
        const auto* label = qobject_cast<const QLabel*>(&widget);
        if (!label)
            return widget.minimumSizeHint().width();
        int widest = 0;
        for (const QString& word : label->text().split(QLatin1Char(' '), Qt::SkipEmptyParts))
            widest = std::max(widest, label->fontMetrics().horizontalAdvance(word));
        return widest + 2 * label->margin() + 2 * label->frameWidth() + 4;   // and the few pixels a label keeps free
    }

    int spanWidth(const Spanned& span) const
    {
        int width = 0;
        for (int col = span.first; col < span.first + span.count && col < m_table->columnCount(); ++col)
            width += m_table->isColumnHidden(col) ? 0 : m_table->columnWidth(col);
        return width;
    }

    // As high as the widget that needs the most height over its whole span, scrolled or not.
    int keepHeight()
    {
        int height = fontMetrics().height();
        for (const Spanned& span : std::as_const(m_widgets))
            if (const int width = spanWidth(span); width > 0)
                height = std::max(height, span.widget->hasHeightForWidth() ? span.widget->heightForWidth(width)
                                                                           : span.widget->sizeHint().height());
        if (height != minimumHeight() || height != maximumHeight())
            setFixedHeight(height);
        return height;
    }

    void place()
    {
        const int height = keepHeight();
        const QWidget* viewport = m_table->viewport();
        const int left = viewport->mapTo(parentWidget(), QPoint(0, 0)).x() - x();
        for (const Spanned& span : std::as_const(m_widgets)) {
            const int start = left + m_table->columnViewportPosition(span.first);
            const int from = std::max(start, left), to = std::min(start + spanWidth(span), left + viewport->width());
            span.widget->setVisible(to > from);
            span.widget->setGeometry(from, 0, std::max(to - from, 0), height);
        }
    }

    QTableWidget* m_table;
    QList<Spanned> m_widgets;
    bool m_spansScroll = false;
};

} // namespace

TextGrid::TextGrid(QWidget* parent)
    : QWidget(parent), m_table(new CellTable(this)), m_rest(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Fixed))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);   // a strip of span captions stands right over its columns
    layout->addWidget(m_table);
    layout->addItem(m_rest);
    m_table->horizontalHeader()->hide();
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setMinimumSectionSize(0);
    m_table->horizontalHeader()->setMinimumSectionSize(0);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setItemDelegate(new LimitedCells(this));
    m_table->installEventFilter(new OpensAtOrigin(this));
}

int TextGrid::Rows() const { return m_table->rowCount(); }
int TextGrid::Cols() const { return m_table->columnCount(); }
void TextGrid::setRows(int rows) { setSize(rows, Cols()); }
void TextGrid::setCols(int cols) { setSize(Rows(), cols); }

void TextGrid::setSize(int rows, int cols)
{
    if (rows == Rows() && cols == Cols())
        return;
    m_table->setRowCount(qMax(0, rows));
    m_table->setColumnCount(qMax(0, cols));
    resized();
    refreshCells();
    keepRoomForNames();
}

void TextGrid::setColWidth(int col, int twips)
{
    m_table->setColumnWidth(col, cardio::ui::twips(twips));
    keepCaptionsWhole(col);
    keepRoomForNames();
}

// A caption column is never narrower than its longest caption; one set to no width stays hidden.
void TextGrid::keepCaptionsWhole(int col)
{
    if (col >= m_fixedCols || m_table->columnWidth(col) == 0)
        return;
    const QAbstractItemView* view = m_table;
    const int needed = view->sizeHintForColumn(col);
    if (needed > m_table->columnWidth(col))
        m_table->setColumnWidth(col, needed);
}

void TextGrid::setSpanCaptions(const QList<SpanCaption>& captions, bool spansScroll)
{
    if (!m_spanStrip) {
        m_spanStrip = new ColumnStrip(this, m_table);
        static_cast<QVBoxLayout*>(layout())->insertWidget(0, m_spanStrip);
    }
    QList<ColumnStrip::Spanned> labels;
    for (const SpanCaption& caption : captions) {
        auto* label = new QLabel(caption.text);
        label->setObjectName(caption.name);
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
        labels << ColumnStrip::Spanned{label, caption.first, caption.count};
    }
    static_cast<ColumnStrip*>(m_spanStrip)->setWidgets(labels, spansScroll);
    m_spanCaptions = captions;
}

void TextGrid::setColumnFooters(const QList<QPair<int, QWidget*>>& widgets)
{
    if (!m_footerStrip) {
        m_footerStrip = new ColumnStrip(this, m_table);
        static_cast<QVBoxLayout*>(layout())->insertWidget(layout()->indexOf(m_table) + 1, m_footerStrip);
    }
    QList<ColumnStrip::Spanned> footers;
    for (const auto& [col, widget] : widgets)
        footers << ColumnStrip::Spanned{widget, col, 1};
    static_cast<ColumnStrip*>(m_footerStrip)->setWidgets(footers);
}

void TextGrid::setRowHeight(int row, int twips)
{
    m_table->setRowHeight(row, cardio::ui::twips(twips));
    keepRoomForNames();
}

void TextGrid::setShownWhole(bool whole)
{
    m_shownWhole = whole;
    m_table->setHorizontalScrollBarPolicy(whole ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    m_table->setVerticalScrollBarPolicy(whole ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    // The room a grid shown whole does not fill stays below it and its strips.
    m_rest->changeSize(0, 0, QSizePolicy::Minimum, whole ? QSizePolicy::Expanding : QSizePolicy::Fixed);
    layout()->invalidate();
    keepRoomForNames();
}

// The table is never narrower or lower than its caption columns and rows with the first value
// column and row beside them (and the scroll bar that the rest needs), so that it opens on its
// first value cell with the names in view; a grid shown whole is as large as all its cells, so
// that what stands under it stands right under its last row.
void TextGrid::keepRoomForNames()
{
    const int lastCol = m_shownWhole ? Cols() - 1 : m_fixedCols, lastRow = m_shownWhole ? Rows() - 1 : m_fixedRows;
    int width = 0, height = 0;
    for (int col = 0; col <= lastCol && col < Cols(); ++col)
        width += m_table->isColumnHidden(col) ? 0 : m_table->columnWidth(col);
    for (int row = 0; row <= lastRow && row < Rows(); ++row)
        height += m_table->isRowHidden(row) ? 0 : m_table->rowHeight(row);
    const int frame = 2 * m_table->frameWidth();
    const int bar = m_table->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_table);
    const QSize room(width + frame + (Rows() > lastRow + 1 ? bar : 0), height + frame + (Cols() > lastCol + 1 ? bar : 0));
    m_table->setMinimumSize(room);
    m_table->setMaximumSize(m_shownWhole ? room : QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
}

void TextGrid::setColAlignment(int col, int code)
{
    m_alignment.insert(col, code);
    refreshCells();
}

QString TextGrid::TextMatrix(int row, int col) const
{
    const QTableWidgetItem* item = m_table->item(row, col);
    return item ? item->text() : QString();
}

void TextGrid::setTextMatrix(int row, int col, const QString& text)
{
    QTableWidgetItem* item = m_table->item(row, col);
    if (!item)
        return;
    item->setText(text);
    if (col < m_fixedCols && QFontMetrics(item->font()).horizontalAdvance(text) + 10 >= m_table->columnWidth(col)) {
        keepCaptionsWhole(col);
        keepRoomForNames();
    }
}

void TextGrid::setMaxLength(int row, int col, int length)
{
    if (length > 0)
        m_maxLengths.insert({row, col}, length);
    else
        m_maxLengths.remove({row, col});
}

void TextGrid::setFixed(int rows, int cols)
{
    m_fixedRows = rows;
    m_fixedCols = cols;
    refreshCells();
    keepRoomForNames();
}

bool TextGrid::isTypable(int, int) const { return false; }

void TextGrid::walkTypableCells()
{
    static_cast<CellTable*>(m_table)->walked = [this](int row, int col) { return isTypable(row, col); };
}

// Every cell has an item, so that a written text stays where it was written; flags, looks
// and alignment follow the cell's place and the subclass's rules.
void TextGrid::refreshCells()
{
    QFont captionFont = font();
    captionFont.setBold(true);
    for (int row = 0; row < Rows(); ++row) {
        for (int col = 0; col < Cols(); ++col) {
            QTableWidgetItem* item = m_table->item(row, col);
            if (!item) {
                item = new QTableWidgetItem;
                m_table->setItem(row, col, item);
            }
            Qt::ItemFlags flags = Qt::ItemIsEnabled;
            if (!isFixed(row, col))
                flags |= Qt::ItemIsSelectable;
            if (isTypable(row, col))
                flags |= Qt::ItemIsEditable;
            item->setFlags(flags);
            item->setBackground(isFixed(row, col) ? palette().button() : QBrush());
            item->setFont(isFixed(row, col) ? captionFont : font());
            if (m_alignment.contains(col))
                item->setTextAlignment(alignmentOf(m_alignment.value(col)));
        }
    }
}
