#include "platform/reportengine/ReportExport.h"
#include "platform/reportengine/ReportDocument.h"
#include "platform/reportengine/ReportError.h"
#include "platform/ThreadRefused.h"
#include "platform/reportengine/ReportMemory.h"
#include "platform/text/RichTextCodec.h"
#include "platform/ui/WholeFile.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QPageSize>
#include <QPdfWriter>
#include <QHash>
#include <QScopeGuard>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <condition_variable>
#include <cstring>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <system_error>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>
#include <xlsxwriter.h>

namespace cardio::report {

namespace {

// An export sees whether the memory has run out every so many rows, and hands its text to its
// file a megabyte at a time.
constexpr int kRowsBetweenMemoryChecks = 256;
constexpr qsizetype kSpooledAtOnce = 1024 * 1024;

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

// A cell's text, its paragraphs a line each, read off its blocks: a cursor would lay the document
// out up to where it stands, and a report laid out in parts would be laid out whole once more.
QString cellText(const QTextDocument& document, const QTextTableCell& cell)
{
    QStringList paragraphs;
    for (QTextBlock block = document.findBlock(cell.firstPosition()); block.isValid() && block.position() <= cell.lastPosition();
         block = block.next())
        paragraphs << block.text();
    return cleaned(paragraphs.join(QLatin1Char('\n'))).trimmed();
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
                out.text = cellText(*table->document(), cell);
                out.bold = isBold(table->document()->findBlock(cell.firstPosition()));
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

// A file with no name in the system's temporary folder, which an export writes as it goes: the
// memory holds a part of the file at a time (a library writes it by name), and the whole is
// copied under the chosen name at the end. A disk that fails then fails our own write, which
// says why, and the library, which would print its own error lines on the program's standard
// error, never sees it.
class SpoolFile {
public:
    explicit SpoolFile(const QString& exported) : m_exported(exported)
    {
        QByteArray name = QFile::encodeName(QDir::tempPath() + QStringLiteral("/cardio-export-XXXXXX"));
        m_fd = ::mkostemp(name.data(), O_CLOEXEC);
        if (m_fd < 0)
            throw notWritten(std::strerror(errno));
        ::unlink(name.constData());
    }
    ~SpoolFile() { ::close(m_fd); }
    SpoolFile(const SpoolFile&) = delete;
    SpoolFile& operator=(const SpoolFile&) = delete;
    int descriptor() const { return m_fd; }
    QString path() const { return QStringLiteral("/proc/self/fd/%1").arg(m_fd); }
    // Adds the bytes at the file's end, or throws saying why they could not be.
    void append(const QByteArray& bytes) const
    {
        if (!writeAll(m_fd, bytes.constData(), bytes.size()))
            throw notWritten(std::strerror(errno));
    }
    // What was written into it, copied a megabyte at a time to the file at `path`, which must
    // exist (a temporary name taken); throws saying why it could not be.
    void copyTo(const QString& path) const
    {
        // Opened without creating it: a temporary name removed meanwhile (the program ending)
        // stays removed.
        const int out = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_TRUNC | O_CLOEXEC);
        if (out < 0)
            throw std::runtime_error(std::strerror(errno));
        const auto failed = [out](int error) {
            ::close(out);
            return std::runtime_error(std::strerror(error));
        };
        QByteArray part(1024 * 1024, Qt::Uninitialized);
        for (off_t at = 0;;) {
            const ssize_t read = ::pread(m_fd, part.data(), size_t(part.size()), at);
            if (read < 0 && errno == EINTR)
                continue;
            if (read < 0)
                throw failed(errno);
            if (read == 0)
                break;
            if (!writeAll(out, part.constData(), read))
                throw failed(errno);
            at += read;
        }
        if (::close(out) != 0 && errno != EINTR)
            throw std::runtime_error(std::strerror(errno));
    }

private:
    // A disk that fills up takes part of a write and fails the next: its own error is the reason.
    static bool writeAll(int fd, const char* bytes, qsizetype size)
    {
        for (qsizetype written = 0; written < size;) {
            const ssize_t part = ::write(fd, bytes + written, size_t(size - written));
            if (part < 0 && errno == EINTR)
                continue;
            if (part <= 0) {
                errno = part < 0 ? errno : EIO;
                return false;
            }
            written += part;
        }
        return true;
    }
    ReportError notWritten(const char* reason) const
    {
        return ReportError(QString::fromUtf8(ui::FileNotWritten(m_exported, QString::fromLocal8Bit(reason)).what()));
    }

    QString m_exported;
    int m_fd = -1;
};

} // namespace

void exportPdf(const ReportDocument& document, const QString& path)
{
    SpoolFile spool(path);
    {
        QFile pdf;
        if (!pdf.open(spool.descriptor(), QIODevice::WriteOnly, QFileDevice::DontCloseHandle))
            throw ReportError(QString::fromUtf8(ui::FileNotWritten(path, pdf.errorString()).what()));
        QPdfWriter writer(&pdf);
        writer.setPageLayout(document.pageLayout());
        writer.setResolution(300);
        // Each page goes to the spool file as it is painted.
        document.paintPages(writer, 0, -1, {}, Output::Export);
        if (pdf.error() != QFileDevice::NoError)
            throw ReportError(QString::fromUtf8(ui::FileNotWritten(path, pdf.errorString()).what()));
    }
    writtenWhole(path, [&spool](const QString& file) { spool.copyTo(file); });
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

// A workbook being written, each row into the library's temporary files once the next begins;
// freed unless it was closed, which writes its file and frees it.
class Workbook {
public:
    explicit Workbook(const QString& path) : m_temporaryFolder(QFile::encodeName(QDir::tempPath()))
    {
        lxw_workbook_options options{};
        options.constant_memory = LXW_TRUE;
        options.tmpdir = m_temporaryFolder.data();
        m_book = workbook_new_opt(path.toLocal8Bit().constData(), &options);
    }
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
    QByteArray m_temporaryFolder;   // named to the library, for as long as the workbook lives
    lxw_workbook* m_book = nullptr;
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
    // Rows are handed over a few hundred at a time: the building thread then wakes seldom. The
    // rows handed over and not yet in the sheet are a few thousand at most: the adding waits for
    // the sheet there, asking `keepWaiting` meanwhile, and ends when it is false (false then).
    bool add(int index, const GridRow& row, const std::function<bool()>& keepWaiting)
    {
        m_adding.append({index, row});
        return m_adding.size() < kRowsHandedOverAtOnce || handOver(keepWaiting);
    }

    // The rows added so far, to the building thread.
    bool handOver(const std::function<bool()>& keepWaiting)
    {
        std::unique_lock lock(m_mutex);
        while (m_rows.size() >= kRowsWaitingAtMost && m_state == Building) {
            if (m_changed.wait_for(lock, std::chrono::milliseconds(20)) == std::cv_status::no_timeout)
                continue;
            lock.unlock();
            if (!keepWaiting())
                return false;
            lock.lock();
        }
        m_rows.append(std::move(m_adding));
        m_adding.clear();
        m_changed.notify_all();
        return true;
    }

    // Waits until every row added is in the sheet and the workbook is packed into its file, or
    // throws saying why it could not be (abandoned before, it never will be).
    void pack()
    {
        std::unique_lock lock(m_mutex);
        if (m_state == Building)
            m_state = Packing;
        m_changed.notify_all();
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
            m_changed.notify_all();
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
                m_changed.notify_all();   // room for the rows that wait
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
    static constexpr qsizetype kRowsHandedOverAtOnce = 256;
    static constexpr qsizetype kRowsWaitingAtMost = 4096;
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
    // The rows are built on a thread of their own, and the file is written on another.
    weighOutput(Output::Export, outputNeed(0, 2));
    // Each row goes to the library's own temporary files once the next begins; the workbook is
    // packed into the spool file at its end, then copied under the temporary name.
    const auto packed = std::make_shared<SpoolFile>(path);
    auto book = std::make_unique<Workbook>(packed->path());
    if (!book->get())
        throw ReportError(QStringLiteral("Cannot write %1").arg(path));
    // The sheet's temporary file is made in the temporary folder as the sheet is added.
    lxw_worksheet* sheet = workbook_add_worksheet(book->get(), "Report");
    if (!sheet)
        throw ReportError(QString::fromUtf8(ui::FileNotWritten(path, QStringLiteral("the temporary folder %1 takes no file").arg(QDir::tempPath())).what()));
    const auto sheetRows = std::make_shared<SheetRows>();
    try {
        std::thread([sheetRows, book = std::move(book), sheet] { sheetRows->build(*book, sheet); }).detach();
    } catch (const std::system_error& refused) {
        throw ReportError(threads::refusedThread(QStringLiteral("The report was not exported"), refused));
    }
    // Stopped, or failed before the workbook is packed, it is freed on its own thread.
    const auto abandoned = qScopeGuard([&sheetRows] { sheetRows->abandon(); });
    int rows = 0;
    const bool whole = forEachGridRow(document, [&](const GridRow& row, int r, int count) {
        rows = count;
        const auto goesOn = [&] { return !afterEachPart || afterEachPart(r + 1, count); };
        if (r % kRowsBetweenMemoryChecks == 0)
            stopIfOutOfMemory(Output::Export);
        return sheetRows->add(r, row, goesOn) && goesOn();
    });
    if (!whole || !sheetRows->handOver([&] { return !afterEachPart || afterEachPart(rows, rows); }))
        return false;
    const auto content = [sheetRows, packed](const QString& file) {
        sheetRows->pack();
        packed->copyTo(file);
    };
    return writtenApart(path, ui::temporaryNameBeside(path), content, rows, afterEachPart);
}

bool exportRichText(const QTextDocument& document, const QString& path, const PartWritten& afterEachPart)
{
    // The file is written on a thread of its own.
    weighOutput(Output::Export, outputNeed(0, 1));
    // The text goes to the spool file a megabyte at a time, then is copied under the temporary name.
    const auto spool = std::make_shared<SpoolFile>(path);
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
        if (rtf.size() >= kSpooledAtOnce) {
            spool->append(rtf);
            rtf.clear();
        }
        if (r % kRowsBetweenMemoryChecks == 0)
            stopIfOutOfMemory(Output::Export);
        return !afterEachPart || afterEachPart(r + 1, count);
    });
    if (!whole)
        return false;
    rtf += "}\n";
    spool->append(rtf);
    return writtenApart(path, ui::temporaryNameBeside(path), [spool](const QString& file) { spool->copyTo(file); }, rows, afterEachPart);
}

} // namespace cardio::report
