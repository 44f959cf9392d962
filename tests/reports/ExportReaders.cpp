/*
 * Reads exported files back into plain values: workbooks as rows of cells, rich text as rows of
 * formatted runs, PDFs as text or page images. Workbooks and PDFs go through command line tools
 * run as child processes (unzip, pdftotext, pdftoppm), while rich text is parsed here by a small
 * state machine. For a workbook the cell styles and shared strings are loaded first, because the
 * sheet's cells refer to both by index. A missing tool or a file that cannot be opened ends in a
 * std::runtime_error, not in an empty result.
 */
#include "reports/ExportReaders.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <stdexcept>

namespace cardio::test {

namespace {

// Returns the member's bytes as unzip -p writes them to standard output, with nothing unpacked to
// disk. An absent member gives a non-zero exit code and so throws; ask hasMember first about one
// that may be missing.
QByteArray unzipMember(const QString& archive, const QString& member)
{
    const QString unzip = QStandardPaths::findExecutable(QStringLiteral("unzip"));
    if (unzip.isEmpty())
        throw std::runtime_error("unzip is not installed (scripts/setup.sh installs it)");
    QProcess process;
    process.start(unzip, {QStringLiteral("-p"), archive, member});
    if (!process.waitForFinished(10000) || process.exitCode() != 0)
        throw std::runtime_error(("not a workbook, or no " + member + " in it").toStdString());
    return process.readAllStandardOutput();
}

// Lists the member instead of extracting it, so its absence is an answer and not an exception. A
// missing unzip would also read as false here, but readWorkbook calls styleFormats first, which
// throws for it.
bool hasMember(const QString& archive, const QString& member)
{
    QProcess process;
    process.start(QStandardPaths::findExecutable(QStringLiteral("unzip")), {QStringLiteral("-l"), archive, member});
    return process.waitForFinished(10000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// "C12" -> row 11, column 2
std::pair<int, int> cellPosition(const QString& ref)
{
    static const QRegularExpression re(QStringLiteral("^([A-Z]+)([0-9]+)$"));
    const auto m = re.match(ref);
    if (!m.hasMatch())
        throw std::runtime_error("bad cell reference " + ref.toStdString());
    // Column letters are a base 26 number whose digits run from A = 1 to Z = 26, with no zero.
    // "AB" gives 1 * 26 + 2 = 28, which is column 27 once counted from 0.
    int column = 0;
    for (QChar ch : m.captured(1))
        column = column * 26 + (ch.unicode() - 'A' + 1);
    return {m.captured(2).toInt() - 1, column - 1};
}

// The number format of each cell style (the s attribute of a cell), by xl/styles.xml.
QStringList styleFormats(const QString& path)
{
    // These built-in number formats are used by id without being declared in the file. Declared
    // ones are added below, and an id found in neither place shows as "?".
    QHash<int, QString> codes{{0, QStringLiteral("General")}, {1, QStringLiteral("0")}, {2, QStringLiteral("0.00")},
                              {3, QStringLiteral("#,##0")}, {4, QStringLiteral("#,##0.00")}};
    QStringList styles;
    QXmlStreamReader xml(unzipMember(path, QStringLiteral("xl/styles.xml")));
    // Set only between the start and end of cellXfs. The xf elements of cellStyleXfs must stay out
    // of the list, since a cell's s attribute counts positions within cellXfs alone.
    bool inCellStyles = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("numFmt"))
            codes.insert(xml.attributes().value(QLatin1String("numFmtId")).toInt(), xml.attributes().value(QLatin1String("formatCode")).toString());
        else if (xml.name() == QLatin1String("cellXfs"))
            inCellStyles = xml.isStartElement();
        else if (inCellStyles && xml.isStartElement() && xml.name() == QLatin1String("xf"))
            styles << codes.value(xml.attributes().value(QLatin1String("numFmtId")).toInt(), QStringLiteral("?"));
    }
    return styles;
}

} // namespace

// Cells without a value are not visited, so they appear as default cells where a later cell pads
// past them, and otherwise not at all.
QList<QList<SheetCell>> readWorkbook(const QString& path)
{
    const QStringList styles = styleFormats(path);
    QStringList shared;
    // A workbook written row by row holds its text in its cells, and no shared strings.
    if (hasMember(path, QStringLiteral("xl/sharedStrings.xml"))) {
        QXmlStreamReader xml(unzipMember(path, QStringLiteral("xl/sharedStrings.xml")));
        // One shared string may be split into several formatted runs, each with its own t element.
        // They are joined until the si element ends, so each si adds exactly one entry and the
        // indexes held by the cells stay right.
        QString current;
        bool inItem = false;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == QLatin1String("si")) {
                inItem = true;
                current.clear();
            } else if (xml.isStartElement() && xml.name() == QLatin1String("t") && inItem) {
                current += xml.readElementText();
            } else if (xml.isEndElement() && xml.name() == QLatin1String("si")) {
                shared << current;
                inItem = false;
            }
        }
    }
    QList<QList<SheetCell>> rows;
    QXmlStreamReader xml(unzipMember(path, QStringLiteral("xl/worksheets/sheet1.xml")));
    // Taken from the c element and kept until its v or t child is reached, which carries the value
    // but not the position, type or style.
    QString ref;
    QString type;
    int style = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("c")) {
            ref = xml.attributes().value(QLatin1String("r")).toString();
            type = xml.attributes().value(QLatin1String("t")).toString();
            // A cell without an s attribute reads as 0, the first cell style.
            style = xml.attributes().value(QLatin1String("s")).toInt();
        } else if (xml.isStartElement() && (xml.name() == QLatin1String("v") || (xml.name() == QLatin1String("t") && type == QLatin1String("inlineStr")))) {
            const QString value = xml.readElementText();
            const auto [row, column] = cellPosition(ref);
            // Grows the grid just far enough for this cell: C12 as the first value makes 12 rows,
            // and 3 cells in the last of them.
            while (rows.size() <= row)
                rows << QList<SheetCell>();
            while (rows[row].size() <= column)
                rows[row] << SheetCell();
            // For type s the value is an index into the shared strings, and for inlineStr it is
            // the text itself. Any other type, or none, keeps the value as written and sets the
            // flag to true.
            rows[row][column] = type == QLatin1String("s")           ? SheetCell{shared.value(value.toInt()), false, styles.value(style)}
                                : type == QLatin1String("inlineStr") ? SheetCell{value, false, styles.value(style)}
                                                                     : SheetCell{value, true, styles.value(style)};
        }
    }
    // Malformed XML also makes atEnd() true, so the loop ends as if the sheet were complete.
    // Without this check a truncated sheet would pass as a shorter one.
    if (xml.hasError())
        throw std::runtime_error("sheet1.xml: " + xml.errorString().toStdString());
    return rows;
}

QString RtfCell::text() const
{
    QString all;
    for (const RtfRun& run : runs)
        all += run.text;
    return all;
}

namespace {

// The character formatting in force within one group. The parser keeps one per open group and
// copies it when a group opens.
struct RtfCharacters {
    bool bold = false, italic = false, underline = false;
    // RTF counts font sizes in half points, so 24 is 12 points, the size that applies until \fs
    // sets another.
    int halfPoints = 24;
    bool skip = false;   // inside a destination such as the font table
};

// Reads the markup the exports write: groups, \pard \plain \qX \intbl, \b \i \ul \fsN,
// \par \line \tab \cell \row, \uN with its fallback and \'xx.
class RtfParser {
public:
    explicit RtfParser(const QByteArray& rtf) : m_rtf(rtf) {}

    QList<QList<RtfCell>> parse()
    {
        // control() leaves m_pos on the last byte it consumed, and the loop's increment then moves
        // to the next unread one.
        for (m_pos = 0; m_pos < m_rtf.size(); ++m_pos) {
            const char ch = m_rtf[m_pos];
            if (ch == '{') {
                // The new group starts with its parent's formatting, and dropping the copy at the
                // closing brace restores it: in "{\b x}y" the x is bold and the y is not. The skip
                // flag is inherited the same way, which keeps font names in nested groups out of
                // the text.
                m_stack << m_stack.last();
                if (m_rtf.mid(m_pos, 9) == "{\\fonttbl")
                    m_stack.last().skip = true;
            } else if (ch == '}') {
                m_stack.removeLast();
                if (m_stack.isEmpty())
                    throw std::runtime_error("unbalanced groups");
            } else if (ch == '\\') {
                control();
            } else if (ch != '\n' && ch != '\r') {
                add(QString(QLatin1Char(ch)));
            }
        }
        // One entry, the base state, remains when every group is closed. More means a group was
        // left open.
        if (m_stack.size() != 1)
            throw std::runtime_error("unbalanced groups");
        return m_rows;
    }

private:
    void control()
    {
        const char next = m_pos + 1 < m_rtf.size() ? m_rtf[m_pos + 1] : '\0';
        if (next == '\\' || next == '{' || next == '}') {
            ++m_pos;
            add(QString(QLatin1Char(next)));
            return;
        }
        if (next == '\'') {
            // For \'e9 the two hex digits stand 2 bytes after the backslash, and moving on by 3
            // ends on the last of them. The byte is used directly as the character code, here
            // U+00E9.
            const uchar byte = uchar(m_rtf.mid(m_pos + 2, 2).toInt(nullptr, 16));
            m_pos += 3;
            add(QString(QChar(byte)));   // the exports write only Windows-1252 bytes of Latin-1 letters here
            return;
        }
        // A control word is letters, an optional signed number and at most one space that ends it.
        // "\fs20 Total" gives the word fs with 20, and the text goes on at the T; a second space
        // would be text.
        qsizetype j = m_pos + 1;
        while (j < m_rtf.size() && std::isalpha(static_cast<unsigned char>(m_rtf[j])))
            ++j;
        const QByteArray word = m_rtf.mid(m_pos + 1, j - m_pos - 1);
        qsizetype k = j;
        if (k < m_rtf.size() && (m_rtf[k] == '-' || std::isdigit(static_cast<unsigned char>(m_rtf[k]))))
            ++k;
        while (k < m_rtf.size() && std::isdigit(static_cast<unsigned char>(m_rtf[k])))
            ++k;
        const QByteArray digits = m_rtf.mid(j, k - j);
        const int argument = digits.toInt();
        if (k < m_rtf.size() && m_rtf[k] == ' ')
            ++k;
        m_pos = k - 1;
        // A word without a number counts as 1, so \b switches bold on and \b0 switches it off.
        controlWord(word, digits.isEmpty() ? 1 : argument);
    }

    void controlWord(const QByteArray& word, int argument)
    {
        RtfCharacters& c = m_stack.last();
        if (word == "u") {
            // The number is a signed 16-bit value, so codes above 32767 are written negative:
            // -3913 stands for 61623.
            add(QString(QChar(char16_t(argument < 0 ? argument + 65536 : argument))));
            m_fallback = 1;
        } else if (word == "b") {
            c.bold = argument != 0;
        } else if (word == "i") {
            c.italic = argument != 0;
        } else if (word == "ul") {
            c.underline = argument != 0;
        } else if (word == "fs") {
            c.halfPoints = argument;
        } else if (word == "plain") {
            // Resets the formatting but keeps skip, which belongs to the group and not to its
            // characters.
            c = RtfCharacters{false, false, false, 24, c.skip};
        } else if (word == "pard") {
            m_align = QLatin1Char('l');
            m_inTable = false;
        } else if (word == "ql" || word == "qc" || word == "qr" || word == "qj") {
            m_align = QLatin1Char(word[1]);
        } else if (word == "intbl") {
            m_inTable = true;
        } else if (word == "line") {
            add(QStringLiteral("\n"));
        } else if (word == "tab") {
            add(QStringLiteral("\t"));
        } else if (word == "par" && m_inTable) {
            // Within a table a paragraph end is a line break in the cell, which goes on until
            // \cell.
            add(QStringLiteral("\n"));
        } else if (word == "par" || word == "cell") {
            // Outside a table a paragraph becomes a row of one cell. In a table each \cell adds to
            // the pending row and \row closes it, so two \cell and a \row give one row of two
            // cells.
            m_cell.align = m_align;
            m_cells << m_cell;
            m_cell = RtfCell();
            if (word == "par")
                endRow();
        } else if (word == "row") {
            endRow();
        }
    }

    void endRow()
    {
        m_rows << m_cells;
        m_cells.clear();
    }

    void add(const QString& text)
    {
        const RtfCharacters& c = m_stack.last();
        if (c.skip)
            return;
        if (m_fallback > 0) {
            --m_fallback;
            return;
        }
        // Text arrives one character at a time, so neighbours of the same format are merged. A new
        // run therefore starts only where the format changes or a cell begins.
        RtfRun run{text, c.bold, c.italic, c.underline, c.halfPoints};
        if (!m_cell.runs.isEmpty() && m_cell.runs.last().sameFormat(run))
            m_cell.runs.last().text += text;
        else
            m_cell.runs << run;
    }

    // Held by reference: the bytes must outlive the parser, as the local in readRichText does.
    const QByteArray& m_rtf;
    qsizetype m_pos = 0;
    QList<RtfCharacters> m_stack{RtfCharacters()};
    int m_fallback = 0;
    QChar m_align = QLatin1Char('l');
    bool m_inTable = false;
    RtfCell m_cell;
    QList<RtfCell> m_cells;
    QList<QList<RtfCell>> m_rows;
};

} // namespace

QList<QList<RtfCell>> readRichText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot open " + path.toStdString());
    const QByteArray rtf = file.readAll();
    if (!rtf.startsWith("{\\rtf1"))
        throw std::runtime_error("not an RTF file");
    return RtfParser(rtf).parse();
}

QString readPdfText(const QString& path)
{
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        throw std::runtime_error("pdftotext is not installed (scripts/setup.sh installs poppler-utils)");
    QProcess process;
    // The "-" sends the text to standard output, and -layout keeps the words placed as on the
    // page, so columns stay side by side.
    process.start(pdftotext, {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!process.waitForFinished(10000) || process.exitCode() != 0)
        throw std::runtime_error("pdftotext could not read " + path.toStdString() + ": " + process.readAllStandardError().toStdString());
    return QString::fromUtf8(process.readAllStandardOutput());
}

QList<QImage> readPdfPages(const QString& path, int dpi)
{
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (pdftoppm.isEmpty())
        throw std::runtime_error("pdftoppm is not installed (scripts/setup.sh installs poppler-utils)");
    // Removed with its files when the function returns; by then each page has been loaded into its
    // QImage.
    QTemporaryDir out;
    QProcess process;
    // Grey maps, uncompressed: a compressed image takes far longer to write than to render.
    process.start(pdftoppm, {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-gray"), path, out.filePath(QStringLiteral("page"))});
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        throw std::runtime_error("pdftoppm could not read " + path.toStdString() + ": " + process.readAllStandardError().toStdString());
    // The pages are numbered with as many digits as the last page needs: in name order.
    QList<QImage> pages;
    for (const QString& name : QDir(out.path()).entryList({QStringLiteral("page-*.pgm")}, QDir::Files, QDir::Name))
        pages << QImage(out.filePath(name));
    return pages;
}

} // namespace cardio::test
