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
        rows.m_cells.push_back({r - first, c, span, rows.copyFormat(formats, source.tableCellFormatIndex()), qint32(rows.m_paragraphs.size())});
        bool firstParagraph = true;
        for (const QTextBlock& block : blocks) {
            if (block.textList() || block.blockFormat().objectIndex() >= 0)
                return false;
            rows.m_paragraphs.push_back({rows.copyFormat(formats, block.blockFormatIndex()),
                                         firstParagraph ? -1 : rows.copyFormat(formats, block.charFormatIndex()), qint32(rows.m_fragments.size())});
            firstParagraph = false;
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextFragment fragment = it.fragment();
                const QString text = fragment.text();
                if (!insertsAsItStands(text) || fragment.charFormat().objectIndex() >= 0)
                    return false;
                rows.m_fragments.push_back({qint32(rows.m_text.size()), qint32(text.size()), rows.copyFormat(formats, fragment.charFormatIndex())});
                rows.m_text += text;
            }
        }
        return true;
    };
    if (!forEachCell(table, copyCell, first, end))
        return std::nullopt;
    rows.m_paragraphs.push_back({0, -1, qint32(rows.m_fragments.size())});
    rows.m_cells.push_back({0, 0, 1, 0, qint32(rows.m_paragraphs.size() - 1)});
    rows.m_text.squeeze();
    rows.m_fragments.shrink_to_fit();
    rows.m_paragraphs.shrink_to_fit();
    rows.m_cells.shrink_to_fit();
    rows.m_formatOfSource = {};
    return rows;
}

QTextTable* CopiedRows::replace(QTextTable& table, std::vector<CopiedRows> rows, const std::stop_token& stop)
{
    int count = 0;
    for (const CopiedRows& copied : rows)
        count += copied.m_rows;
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
    for (const CopiedRows& copied : rows) {
        for (size_t i = 0; i + 1 < copied.m_cells.size(); ++i)
            if (const Cell& cell = copied.m_cells[i]; cell.span > 1)
                made->mergeCells(top + cell.row, cell.column, 1, cell.span);
        top += copied.m_rows;
    }
    top = 0;
    bool stopped = false;
    for (auto it = rows.begin(); it != rows.end() && !stopped; ++it) {
        stopped = !it->fill(*made, top, cursor, stop);
        top += it->m_rows;
        *it = CopiedRows();
    }
    cursor.endEditBlock();
    return stopped ? nullptr : made;
}

bool CopiedRows::fill(QTextTable& table, int top, QTextCursor& cursor, const std::stop_token& stop) const
{
    for (size_t i = 0; i + 1 < m_cells.size(); ++i) {
        const Cell& cell = m_cells[i];
        QTextTableCell target = table.cellAt(top + cell.row, cell.column);
        const QTextCharFormat format = cellFormat(m_formats[cell.format]);
        if (cellFormat(target.format()) != format)
            target.setFormat(format);
        cursor.setPosition(target.firstPosition());
        for (qint32 p = cell.firstParagraph; p < m_cells[i + 1].firstParagraph; ++p) {
            const Paragraph& paragraph = m_paragraphs[size_t(p)];
            const QTextBlockFormat blockFormat = m_formats[paragraph.format].toBlockFormat();
            if (paragraph.charFormat >= 0)
                cursor.insertBlock(blockFormat, m_formats[paragraph.charFormat].toCharFormat());
            else if (cursor.blockFormat() != blockFormat)
                cursor.setBlockFormat(blockFormat);
            for (qint32 f = paragraph.firstFragment; f < m_paragraphs[size_t(p) + 1].firstFragment; ++f) {
                const Fragment& fragment = m_fragments[size_t(f)];
                // The document copies what it is given: the text is lent, not copied twice.
                cursor.insertText(QString::fromRawData(m_text.constData() + fragment.start, fragment.length), m_formats[fragment.format].toCharFormat());
            }
        }
        if (i % 256 == 255 && stop.stop_requested())
            return false;
    }
    return true;
}

} // namespace cardio::report
