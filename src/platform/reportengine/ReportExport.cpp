#include "platform/reportengine/ReportExport.h"
#include "platform/reportengine/ReportDocument.h"
#include "platform/reportengine/ReportError.h"
#include "platform/text/RichTextCodec.h"
#include "platform/ui/WholeFile.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QDateTime>
#include <QPageSize>
#include <QPdfWriter>
#include <QHash>
#include <QScopeGuard>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <thread>

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <xlsxwriter.h>

namespace cardio::report {

namespace {

bool isBold(const QTextBlock& block)
{
    const auto it = block.begin();
    return !it.atEnd() && it.fragment().charFormat().fontWeight() >= QFont::Bold;
}

QString cleaned(QString text)
{
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    text.remove(QChar::ObjectReplacementCharacter);
    text.replace(QChar::Nbsp, QLatin1Char(' '));
    return text;
}

// The number or date a cell of a report shows when its whole text is one rendered value.
QVariantList cellValue(const GridCell& cell, const ReportDocument& report)
{
    QVariantList found;
    int count = 0;
    for (const QTextBlock& block : cell.blocks)
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QVariantList value = typedCellValue(report.typedValueAt(it.fragment().position()));
            if (value.isEmpty())
                continue;
            ++count;
            if (it.fragment().text().trimmed() == cell.text)
                found = value;
        }
    return count == 1 ? found : QVariantList();
}

// Takes each row of a document's grid as it is made; false ends the walk there.
using RowTaken = std::function<bool(GridRow&& row)>;
bool addFrame(QTextFrame* frame, const RowTaken& take, const ReportDocument* report);

// The left of the text of a column's first cell that starts in it; -1 when none does.
double columnTextLeft(QTextTable* table, int column)
{
    QAbstractTextDocumentLayout* layout = table->document()->documentLayout();
    for (int r = 0; r < table->rows(); ++r) {
        const QTextTableCell cell = table->cellAt(r, column);
        if (cell.column() == column)
            return layout->blockBoundingRect(cell.firstCursorPosition().block()).left();
    }
    return -1;
}

// Where each column of a laid-out table ends, from the table's left: the next column's text
// less the cell padding and spacing between them, and the table's own right for the last.
QList<double> columnEdges(QTextTable* table)
{
    const QTextTableFormat format = table->format();
    const QRectF frame = table->document()->documentLayout()->frameBoundingRect(table);
    const double gap = 2 * format.cellPadding() + format.cellSpacing() + 2 * format.border();
    QList<double> edges;
    for (int c = 1; c < table->columns(); ++c) {
        const double left = columnTextLeft(table, c);
        edges << (left < 0 ? frame.width() * c / table->columns() : left - frame.left() - gap / 2);
    }
    edges << frame.width();
    return edges;
}

// A rendered report measures its columns where it laid them out.
bool addTable(QTextTable* table, const RowTaken& take, const ReportDocument* report)
{
    const QList<double> edges = columnEdges(report ? report->laidOut(table) : table);
    for (int r = 0; r < table->rows(); ++r) {
        GridRow row;
        row.inTable = true;
        row.header = r < table->format().headerRowCount();
        row.columnEdges = edges;
        row.cellPadding = table->format().cellPadding();
        for (int c = 0; c < table->columns(); ++c) {
            const QTextTableCell cell = table->cellAt(r, c);
            GridCell out;
            if (cell.row() == r && cell.column() == c) {
                QTextCursor cursor = cell.firstCursorPosition();
                cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
                out.text = cleaned(cursor.selectedText()).trimmed();
                out.bold = isBold(cell.firstCursorPosition().block());
                for (auto it = cell.begin(); !it.atEnd(); ++it)
                    if (!it.currentFrame())
                        out.blocks << it.currentBlock();
            }
            row.cells << out;
        }
        if (!take(std::move(row)))
            return false;
    }
    return true;
}

bool addFrame(QTextFrame* frame, const RowTaken& take, const ReportDocument* report)
{
    for (auto it = frame->begin(); !it.atEnd(); ++it) {
        if (QTextFrame* child = it.currentFrame()) {
            auto* table = qobject_cast<QTextTable*>(child);
            if (!(table ? addTable(table, take, report) : addFrame(child, take, report)))
                return false;
            continue;
        }
        const QTextBlock block = it.currentBlock();
        GridRow row;
        row.cells << GridCell{cleaned(block.text()).trimmed(), isBold(block), {}, {block}};
        if (!take(std::move(row)))
            return false;
    }
    return true;
}

// The rows of a frame's grid, counted without making them.
int gridRowCount(QTextFrame* frame)
{
    int count = 0;
    for (auto it = frame->begin(); !it.atEnd(); ++it) {
        if (QTextFrame* child = it.currentFrame()) {
            auto* table = qobject_cast<QTextTable*>(child);
            count += table ? table->rows() : gridRowCount(child);
        } else {
            ++count;
        }
    }
    return count;
}

// Hands each row of a document's grid, as documentGrid() makes it, with its index and the
// count of rows; false from `take` ends the walk there, and the walk then is false.
bool forEachGridRow(const QTextDocument& document, const std::function<bool(const GridRow& row, int index, int count)>& take)
{
    const auto* report = dynamic_cast<const ReportDocument*>(&document);
    const int count = gridRowCount(document.rootFrame());
    int index = 0;
    return addFrame(document.rootFrame(), [&](GridRow&& row) {
        // Only a rendered report knows its numbers and dates.
        if (report)
            for (GridCell& cell : row.cells)
                cell.value = cellValue(cell, *report);
        return take(row, index++, count);
    }, report);
}

QByteArray rtfAlignment(Qt::Alignment alignment)
{
    if (alignment & Qt::AlignHCenter)
        return "\\qc";
    if (alignment & Qt::AlignRight)
        return "\\qr";
    if (alignment & Qt::AlignJustify)
        return "\\qj";
    return "\\ql";
}

// The runs of a paragraph as they are rendered: bold, italic, underline and size each.
QByteArray rtfRuns(const QTextBlock& block)
{
    QByteArray out;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        const QFont font = fragment.charFormat().font();
        // A size given in pixels is at the document's 96 pixels an inch.
        const double points = font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * 72.0 / 96.0;
        out += "{\\fs" + QByteArray::number(qRound(points * 2));
        if (font.bold())
            out += "\\b";
        if (font.italic())
            out += "\\i";
        if (font.underline())
            out += "\\ul";
        out += ' ' + controls::rtfEscaped(fragment.text().remove(QChar::ObjectReplacementCharacter)).toLatin1() + '}';
    }
    return out;
}

// The paragraphs of a cell; within a table each but the last ends with \par, the last
// with \cell.
QByteArray rtfParagraphs(const GridCell& cell, bool inTable)
{
    QByteArray out;
    for (qsizetype i = 0; i < cell.blocks.size(); ++i) {
        const QTextBlock& block = cell.blocks[i];
        out += "\\pard" + QByteArray(inTable ? "\\intbl" : "") + rtfAlignment(block.blockFormat().alignment()) + "\\plain\\f0 ";
        out += rtfRuns(block);
        out += inTable && i + 1 == cell.blocks.size() ? "\\cell\n" : "\\par\n";
    }
    if (inTable && cell.blocks.isEmpty())
        out += "\\pard\\intbl\\plain\\f0\\cell\n";
    return out;
}

} // namespace

QVariantList typedCellValue(const QString& kind)
{
    if (kind.isEmpty())
        return {};
    const QStringList parts = kind.split(QLatin1Char('|'));
    const QVariant value = parts.value(0) == QLatin1String("d") ? QVariant(QDateTime::fromString(parts.value(2), Qt::ISODate))
                                                                : QVariant(parts.value(2).toDouble());
    return {value, parts.value(1)};
}

QList<GridRow> documentGrid(const QTextDocument& document)
{
    QList<GridRow> rows;
    forEachGridRow(document, [&rows](const GridRow& row, int, int) {
        rows << row;
        return true;
    });
    return rows;
}

namespace {

// A file of an export written whole (ui::writeWhole), its failure told as the exports tell theirs.
void writtenWhole(const QString& path, const ui::FileContent& content)
{
    try {
        ui::writeWhole(path, ui::temporaryNameBeside(path), content);
    } catch (const ui::FileNotWritten& e) {
        throw ReportError(QString::fromUtf8(e.what()));
    }
}

// The end of an export (the file made and written whole), which takes a while at once and may
// wait on a folder that stops answering, is done apart from the thread that wrote its rows, which
// goes on being told meanwhile. A stop asked then gives the end up at once and leaves the file
// under the chosen name as it was. False when stopped.
bool writtenApart(const QString& path, const QString& temporaryPath, ui::FileContent content, int rows, const PartWritten& afterEachPart)
{
    try {
        return ui::writeWholeApart(path, temporaryPath, std::move(content), [&] { return !afterEachPart || afterEachPart(rows, rows); });
    } catch (const ui::FileNotWritten& e) {
        throw ReportError(QString::fromUtf8(e.what()));
    }
}

} // namespace

void exportPdf(const ReportDocument& document, const QString& path)
{
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&pdf);
        writer.setPageLayout(document.pageLayout());
        writer.setResolution(300);
        document.printPages(writer);
    }
    writtenWhole(path, [bytes = pdf.data()](const QString& file) { ui::writeBytes(file, bytes); });
}

namespace {

// The workbook's formats, one per combination of bold, wrapping and number format.
class SheetFormats {
public:
    explicit SheetFormats(lxw_workbook* book) : m_book(book) {}
    lxw_format* get(bool bold, bool wrap, const QString& numberFormat)
    {
        if (!bold && !wrap && numberFormat.isEmpty())
            return nullptr;
        const QString key = QStringLiteral("%1%2%3").arg(int(bold)).arg(int(wrap)).arg(numberFormat);
        lxw_format*& format = m_formats[key];
        if (!format) {
            format = workbook_add_format(m_book);
            if (bold)
                format_set_bold(format);
            if (wrap)
                format_set_text_wrap(format);
            if (!numberFormat.isEmpty())
                format_set_num_format(format, numberFormat.toUtf8().constData());
        }
        return format;
    }

private:
    lxw_workbook* m_book;
    QHash<QString, lxw_format*> m_formats;
};

// A cell as what it shows: a number or a date in the report's format, otherwise text.
void writeCell(lxw_worksheet* sheet, int r, int c, const GridCell& cell, SheetFormats& formats)
{
    const bool wrap = cell.text.contains(QLatin1Char('\n'));
    const QVariant value = cell.value.value(0);
    const QString numberFormat = cell.value.value(1).toString();
    lxw_format* format = formats.get(cell.bold, wrap, numberFormat == QLatin1String("General") ? QString() : numberFormat);
    if (value.typeId() == QMetaType::QDateTime) {
        const QDateTime when = value.toDateTime();
        lxw_datetime datetime{when.date().year(), when.date().month(), when.date().day(),
                              when.time().hour(), when.time().minute(), when.time().second() + when.time().msec() / 1000.0};
        worksheet_write_datetime(sheet, lxw_row_t(r), lxw_col_t(c), &datetime, format);
    } else if (value.isValid()) {
        worksheet_write_number(sheet, lxw_row_t(r), lxw_col_t(c), value.toDouble(), format);
    } else {
        worksheet_write_string(sheet, lxw_row_t(r), lxw_col_t(c), cell.text.toUtf8().constData(), format);
    }
}

// A file in memory that a library writes by name, the workbook packed there before it is written
// to the user's folder: a disk that fails then fails our own write, which says why, and the
// library, which would print its own error lines on the program's standard error, never sees it.
class MemoryFile {
public:
    MemoryFile() : m_fd(::memfd_create("workbook", MFD_CLOEXEC))
    {
        if (m_fd < 0)
            throw std::runtime_error(std::strerror(errno));
    }
    ~MemoryFile()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;
    QString path() const { return QStringLiteral("/proc/self/fd/%1").arg(m_fd); }
    // What was written into it, copied to the file at `path`, or throws saying why it could not be.
    void copyTo(const QString& path) const
    {
        struct stat written {};
        if (::fstat(m_fd, &written) != 0)
            throw std::runtime_error(std::strerror(errno));
        if (written.st_size == 0) {
            ui::writeBytes(path, {});
            return;
        }
        void* bytes = ::mmap(nullptr, size_t(written.st_size), PROT_READ, MAP_SHARED, m_fd, 0);
        if (bytes == MAP_FAILED)
            throw std::runtime_error(std::strerror(errno));
        const auto unmapped = qScopeGuard([&] { ::munmap(bytes, size_t(written.st_size)); });
        ui::writeBytes(path, QByteArray::fromRawData(static_cast<const char*>(bytes), qsizetype(written.st_size)));
    }

private:
    int m_fd;
};

// A workbook being written; freed unless it was closed, which writes its file and frees it.
class Workbook {
public:
    explicit Workbook(const QString& path) : m_book(workbook_new(path.toLocal8Bit().constData())) {}
    ~Workbook()
    {
        if (m_book)
            lxw_workbook_free(m_book);
    }
    Workbook(const Workbook&) = delete;
    Workbook& operator=(const Workbook&) = delete;
    lxw_workbook* get() const { return m_book; }
    // Packs the workbook into its file, or throws saying why.
    void close()
    {
        errno = 0;
        const lxw_error error = workbook_close(std::exchange(m_book, nullptr));
        // The library names the step that failed; the system says why it did.
        if (error != LXW_NO_ERROR)
            throw std::runtime_error(errno != 0 ? std::strerror(errno) : lxw_strerror(error));
    }

private:
    lxw_workbook* m_book;
};

// A row of the grid written into the sheet; a table's columns are widened to their text.
void writeRow(lxw_worksheet* sheet, int r, const GridRow& row, SheetFormats& formats, QList<int>& widths)
{
    for (int c = 0; c < row.cells.size(); ++c) {
        const GridCell& cell = row.cells[c];
        if (cell.text.isEmpty())
            continue;
        writeCell(sheet, r, c, cell, formats);
        // Paragraphs run across the sheet; only table columns are sized to their text.
        if (row.inTable) {
            while (widths.size() <= c)
                widths << 8;
            widths[c] = std::max(widths[c], int(std::min<qsizetype>(cell.text.size() + 2, 60)));
        }
    }
}

// The rows of a sheet on their way from the thread that reads the document to the one that
// builds the workbook. The workbook's many small cells are made, packed and freed on that
// thread, in its own memory: gathering them afterwards holds no window.
class SheetRows {
public:
    // Rows are handed over a few hundred at a time: the building thread then wakes seldom.
    void add(int index, const GridRow& row)
    {
        m_adding.append({index, row});
        if (m_adding.size() >= 256)
            handOver();
    }

    // The rows added so far, to the building thread.
    void handOver()
    {
        const std::lock_guard lock(m_mutex);
        m_rows.append(std::move(m_adding));
        m_adding.clear();
        m_changed.notify_one();
    }

    // Waits until every row added is in the sheet and the workbook is packed into its file, or
    // throws saying why it could not be (abandoned before, it never will be).
    void pack()
    {
        std::unique_lock lock(m_mutex);
        if (m_state == Building)
            m_state = Packing;
        m_changed.notify_one();
        m_changed.wait(lock, [this] { return m_state == Packed || m_state == Abandoned; });
        if (m_state == Abandoned)
            throw std::runtime_error("the export was stopped");
        if (m_failure)
            std::rethrow_exception(m_failure);
    }

    // No more rows: the workbook is freed unwritten, unless it is already being packed.
    void abandon()
    {
        const std::lock_guard lock(m_mutex);
        if (m_state == Building) {
            m_state = Abandoned;
            m_changed.notify_one();
        }
    }

    // The building thread's work: each row into the sheet as it comes, until packed or abandoned.
    void build(Workbook& book, lxw_worksheet* sheet)
    {
        SheetFormats formats(book.get());
        QList<int> widths;
        for (;;) {
            QList<std::pair<int, GridRow>> rows;
            State state;
            {
                std::unique_lock lock(m_mutex);
                m_changed.wait(lock, [this] { return !m_rows.isEmpty() || m_state != Building; });
                rows.swap(m_rows);
                state = m_state;
            }
            if (state == Abandoned)
                return;
            for (const auto& [index, row] : rows)
                writeRow(sheet, index, row, formats, widths);
            if (rows.isEmpty() && state == Packing)
                break;
        }
        for (int c = 0; c < widths.size(); ++c)
            worksheet_set_column(sheet, lxw_col_t(c), lxw_col_t(c), widths[c], nullptr);
        std::exception_ptr failure;
        try {
            book.close();
        } catch (...) {
            failure = std::current_exception();
        }
        const std::lock_guard lock(m_mutex);
        m_failure = failure;
        m_state = Packed;
        m_changed.notify_all();
    }

private:
    enum State { Building, Packing, Packed, Abandoned };
    std::mutex m_mutex;
    std::condition_variable m_changed;
    QList<std::pair<int, GridRow>> m_adding;   // rows added and not yet handed over; the adding thread's
    QList<std::pair<int, GridRow>> m_rows;
    State m_state = Building;
    std::exception_ptr m_failure;   // why the workbook was not packed; read once Packed
};

} // namespace

bool exportSpreadsheet(const QTextDocument& document, const QString& path, const PartWritten& afterEachPart)
{
    // The workbook is packed into memory only at its end, then written under the temporary name.
    const auto packed = std::make_shared<MemoryFile>();
    auto book = std::make_unique<Workbook>(packed->path());
    if (!book->get())
        throw ReportError(QStringLiteral("Cannot write %1").arg(path));
    lxw_worksheet* sheet = workbook_add_worksheet(book->get(), "Report");
    const auto sheetRows = std::make_shared<SheetRows>();
    std::thread([sheetRows, book = std::move(book), sheet] { sheetRows->build(*book, sheet); }).detach();
    // Stopped, or failed before the workbook is packed, it is freed on its own thread.
    const auto abandoned = qScopeGuard([&sheetRows] { sheetRows->abandon(); });
    int rows = 0;
    const bool whole = forEachGridRow(document, [&](const GridRow& row, int r, int count) {
        sheetRows->add(r, row);
        rows = count;
        return !afterEachPart || afterEachPart(r + 1, count);
    });
    if (!whole)
        return false;
    sheetRows->handOver();
    const auto content = [sheetRows, packed](const QString& file) {
        sheetRows->pack();
        packed->copyTo(file);
    };
    return writtenApart(path, ui::temporaryNameBeside(path), content, rows, afterEachPart);
}

bool exportRichText(const QTextDocument& document, const QString& path, const PartWritten& afterEachPart)
{
    QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl{\\f0\\fswiss DejaVu Sans;}}\\f0\\fs20\n";
    int rows = 0;
    const bool whole = forEachGridRow(document, [&](const GridRow& row, int r, int count) {
        rows = count;
        if (!row.inTable) {
            rtf += rtfParagraphs(row.cells.first(), false);
        } else {
            // Header rows repeat on each page; columns are as wide as laid out (15 twips a pixel).
            rtf += "\\trowd\\trgaph" + QByteArray::number(qRound(row.cellPadding * 15));
            if (row.header)
                rtf += "\\trhdr";
            for (const double edge : row.columnEdges)
                rtf += "\\cellx" + QByteArray::number(qRound(edge * 15));
            rtf += '\n';
            for (const GridCell& cell : row.cells)
                rtf += rtfParagraphs(cell, true);
            rtf += "\\row\n";
        }
        return !afterEachPart || afterEachPart(r + 1, count);
    });
    if (!whole)
        return false;
    rtf += "}\n";
    return writtenApart(path, ui::temporaryNameBeside(path), [rtf](const QString& file) { ui::writeBytes(file, rtf); }, rows, afterEachPart);
}

} // namespace cardio::report
