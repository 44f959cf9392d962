#pragma once
#include <QList>
#include <QString>
#include <QTextFormat>

#include <optional>
#include <stop_token>
#include <vector>

class QTextCursor;
class QTextTable;

namespace cardio::report {

// Rows of a table taken out of one document, to make the same table in another:
// their text and formats only, owned apart from the document they came from, so that they
// may be taken on one thread and given on another. The table made of them has the text that
// importing the rows' HTML would give it, at a fraction of the cost.
class CopiedRows {
public:
    // The rows from `first` to before `end`; none when their text holds what does not copy as
    // text and formats (lists, frames, objects, characters that would start a paragraph).
    static std::optional<CopiedRows> take(const QTextTable& table, int first, int end);

    // Puts in the place of a table one of its format with the rows given, in their order, each
    // set of as many columns as the table and freed once the table has it; none when a stop is
    // asked of the token meanwhile (between cells: the document is then left half made).
    static QTextTable* replace(QTextTable& table, std::vector<CopiedRows> rows, const std::stop_token& stop);

    int rows() const { return m_rows; }
    int columns() const { return m_columns; }
    qsizetype cells() const { return qsizetype(m_cells.size()) - 1; }
    qsizetype characters() const { return m_text.size(); }

private:
    // The rows' text, each cell's paragraphs and each paragraph's runs of one format, held in a
    // few lists: a table's rows are many small pieces. A cell runs from its first paragraph to
    // the next cell's, a paragraph from its first fragment to the next paragraph's.
    struct Fragment {
        qint32 start = 0;   // in m_text
        qint32 length = 0;
        qint32 format = 0;
    };
    struct Paragraph {
        qint32 format = 0;       // the block's
        qint32 charFormat = -1;  // the block's own character format, for a cell's second paragraph on
        qint32 firstFragment = 0;
    };
    struct Cell {
        qint32 row = 0;
        qint32 column = 0;
        qint32 span = 1;
        qint32 format = 0;
        qint32 firstParagraph = 0;
    };
    // The formats the rows use, each its own copy, by the index of its format in the source.
    int copyFormat(const QList<QTextFormat>& source, int index);
    // Gives the rows' text to the table's rows from `top` on, through a cursor of its document;
    // false when a stop was asked.
    bool fill(QTextTable& table, int top, QTextCursor& cursor, const std::stop_token& stop) const;

    QList<QTextFormat> m_formats;
    QList<int> m_formatOfSource;   // -1 for a source format not copied yet
    QString m_text;
    std::vector<Fragment> m_fragments;
    std::vector<Paragraph> m_paragraphs;   // and one past the last
    std::vector<Cell> m_cells;             // and one past the last
    int m_rows = 0;
    int m_columns = 0;
};

} // namespace cardio::report
