#include "platform/reportengine/CopiedRows.h"
#include "platform/reportengine/TablePainter.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

namespace cardio::report {

namespace {

// Text that a cursor would not insert as it stands: it would start a paragraph or a frame,
// or stand for an object of its document.
bool insertsAsItStands(const QString& text)
{
    for (const QChar c : text)
        if (c == u'\n' || c == u'\r' || c == QChar::ParagraphSeparator || c == QChar::ObjectReplacementCharacter
            || c == QChar(0xfdd0) || c == QChar(0xfdd1))   // the beginning and end of a frame
            return false;
    return true;
}

// A format of its own, sharing nothing with the document it came from: a format shares its
// properties until it is changed, and setting one to its own value copies them, in their order
// (two formats of the same properties in another order are different formats).
QTextFormat ownCopy(const QTextFormat& format)
{
    const QMap<int, QVariant> properties = format.properties();
    if (properties.isEmpty())
        return QTextFormat(format.type());
    QTextFormat copy = format;
    copy.setProperty(properties.firstKey(), properties.first());
    return copy;
}

// A cell's format as a cell takes it: its table is the cell's own.
QTextCharFormat cellFormat(QTextFormat format)
{
    format.clearProperty(QTextFormat::ObjectIndex);
    return format.toCharFormat();
}

} // namespace

int CopiedRows::copyFormat(const QList<QTextFormat>& source, int index)
{
    if (m_formatOfSource.isEmpty())
        m_formatOfSource.fill(-1, source.size());
    int& copied = m_formatOfSource[index];
    if (copied < 0) {
        copied = int(m_formats.size());
        m_formats << ownCopy(source[index]);
    }
    return copied;
}

std::optional<CopiedRows> CopiedRows::take(const QTextTable& table, int first, int end)
{
    const QTextDocument& document = *table.document();
    if (!table.childFrames().isEmpty())
        return std::nullopt;
    const QList<QTextFormat> formats = document.allFormats();
    CopiedRows rows;
    rows.m_rows = end - first;
    rows.m_columns = table.columns();
    const auto copyCell = [&](int r, int c, int span, const QTextTableCell& source, const QList<QTextBlock>& blocks) {
        if (source.rowSpan() != 1 || source.column() != c)
            return false;
        Cell cell{r - first, c, span, rows.copyFormat(formats, source.tableCellFormatIndex()), {}};
        for (const QTextBlock& block : blocks) {
            if (block.textList() || block.blockFormat().objectIndex() >= 0)
                return false;
            Paragraph paragraph{rows.copyFormat(formats, block.blockFormatIndex()),
                                cell.paragraphs.isEmpty() ? -1 : rows.copyFormat(formats, block.charFormatIndex()), {}};
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextFragment fragment = it.fragment();
                const QString text = fragment.text();
                if (!insertsAsItStands(text) || fragment.charFormat().objectIndex() >= 0)
                    return false;
                paragraph.fragments << Fragment{text, rows.copyFormat(formats, fragment.charFormatIndex())};
            }
            cell.paragraphs << paragraph;
        }
        rows.m_cells << cell;
        return true;
    };
    if (!forEachCell(table, copyCell, first, end))
        return std::nullopt;
    return rows;
}

QTextTable* CopiedRows::replace(QTextTable& table, const std::vector<const CopiedRows*>& rows, const std::stop_token& stop)
{
    int count = 0;
    for (const CopiedRows* copied : rows)
        count += copied->m_rows;
    QTextDocument& document = *table.document();
    const int begin = table.firstPosition() - 1;   // the table's first mark
    const int end = table.lastPosition() + 1;      // past its last
    const QTextTableFormat format = table.format();
    const int columns = table.columns();
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    // A table made whole takes as long as its rows; one that grows row by row takes the square.
    cursor.setPosition(begin);
    QTextTable* made = cursor.insertTable(count, columns, format);
    const int taken = made->lastPosition() + 1 - begin;
    cursor.setPosition(begin + taken);
    cursor.setPosition(end + taken, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    int top = 0;
    for (const CopiedRows* copied : rows) {
        for (const Cell& cell : copied->m_cells)
            if (cell.span > 1)
                made->mergeCells(top + cell.row, cell.column, 1, cell.span);
        top += copied->m_rows;
    }
    top = 0;
    bool stopped = false;
    for (auto it = rows.cbegin(); it != rows.cend() && !stopped; ++it) {
        stopped = !(*it)->fill(*made, top, cursor, stop);
        top += (*it)->m_rows;
    }
    cursor.endEditBlock();
    return stopped ? nullptr : made;
}

bool CopiedRows::fill(QTextTable& table, int top, QTextCursor& cursor, const std::stop_token& stop) const
{
    for (qsizetype i = 0; i < m_cells.size(); ++i) {
        const Cell& cell = m_cells[i];
        QTextTableCell target = table.cellAt(top + cell.row, cell.column);
        const QTextCharFormat format = cellFormat(m_formats[cell.format]);
        if (cellFormat(target.format()) != format)
            target.setFormat(format);
        cursor.setPosition(target.firstPosition());
        for (const Paragraph& paragraph : cell.paragraphs) {
            const QTextBlockFormat blockFormat = m_formats[paragraph.format].toBlockFormat();
            if (paragraph.charFormat >= 0)
                cursor.insertBlock(blockFormat, m_formats[paragraph.charFormat].toCharFormat());
            else if (cursor.blockFormat() != blockFormat)
                cursor.setBlockFormat(blockFormat);
            for (const Fragment& fragment : paragraph.fragments)
                cursor.insertText(fragment.text, m_formats[fragment.format].toCharFormat());
        }
        if (i % 256 == 255 && stop.stop_requested())
            return false;
    }
    return true;
}

} // namespace cardio::report
