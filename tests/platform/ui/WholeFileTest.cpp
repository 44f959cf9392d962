#include "platform/ui/PagedDocument.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/WholeFile.h"
#include "support/SmallDisk.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <gtest/gtest.h>

#include <atomic>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace cardio;

namespace {

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void put(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QStringList filesIn(const QString& folder) { return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System); }

// The pages of a PDF file.
int pdfPages(const QByteArray& pdf)
{
    return int(QString::fromLatin1(pdf).count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?!s)"))));
}

TEST(WholeFile, AWholeWriteReplacesTheFileAndAFailedOneLeavesItAsItWasWithNoTemporaryFile)
{
    const struct Case {
        const char* name;
        const char* file;
        ui::FileContent content;
        const char* told;   // the failure's sentence after the path; none when written
    } cases[] = {
        {"written", "report.xlsx", [](const QString& path) { ui::writeBytes(path, "new"); }, nullptr},
        {"its content failing", "report.xlsx",
         [](const QString& path) {
             ui::writeBytes(path, "half");
             throw std::runtime_error("Error in ZIP file operation.");
         },
         "Error in ZIP file operation."},
        {"in a folder that does not exist", "missing/report.xlsx", [](const QString& path) { ui::writeBytes(path, "new"); }, "No such file or directory."},
    };
    for (const Case& c : cases) {
        for (const bool apart : {false, true}) {
            const QTemporaryDir folder;
            const QString path = folder.filePath(QString::fromLatin1(c.file));
            const QString old = folder.filePath(QStringLiteral("report.xlsx"));
            put(old, "old");
            QString told;
            try {
                if (apart)
                    EXPECT_TRUE(ui::writeWholeApart(path, ui::temporaryNameBeside(path), c.content, [] { return true; })) << c.name;
                else
                    ui::writeWhole(path, ui::temporaryNameBeside(path), c.content);
            } catch (const ui::FileNotWritten& e) {
                told = QString::fromUtf8(e.what());
            }
            const std::string name = std::string(c.name) + (apart ? " (apart)" : "");
            if (c.told)
                EXPECT_EQ(told, QStringLiteral("The file %1 could not be written: %2").arg(path, QString::fromLatin1(c.told))) << name;
            else
                EXPECT_TRUE(told.isEmpty()) << name << ": " << told.toStdString();
            EXPECT_EQ(contentOf(old), c.told ? QByteArray("old") : QByteArray("new")) << name;
            EXPECT_EQ(filesIn(folder.path()), QStringList{QStringLiteral("report.xlsx")}) << name;
        }
    }
}

// A file written whole keeps the permissions of the one it replaces.
TEST(WholeFile, TheFileWrittenKeepsThePermissionsOfTheOneItReplaces)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("shared.rtf"));
    put(path, "old");
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0664), 0);
    ui::writeWhole(path, ui::temporaryNameBeside(path), [](const QString& file) { ui::writeBytes(file, "new"); });
    struct stat written {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &written), 0);
    EXPECT_EQ(written.st_mode & 07777, 0664u);
}

// A disk that runs full fails the write with one sentence naming the cause, whether it was full
// before or fills up part of the way; the file there stays, and no temporary file is left.
TEST(WholeFile, AFullDiskFailsTheWriteInOneSentenceAndLeavesTheOldFile)
{
    for (const int kilobytesLeft : {0, 16}) {
        for (const bool apart : {false, true}) {
            test::SmallDisk disk(64);
            if (!disk.mounted())
                GTEST_SKIP() << "no file system can be mounted here";
            const QString path = disk.filePath(QStringLiteral("daily.rtf"));
            put(path, "old");
            disk.fill(kilobytesLeft);
            const QByteArray whole(256 * 1024, 'r');
            QString told;
            try {
                const ui::FileContent content = [&whole](const QString& file) { ui::writeBytes(file, whole); };
                if (apart)
                    ui::writeWholeApart(path, ui::temporaryNameBeside(path), content, [] { return true; });
                else
                    ui::writeWhole(path, ui::temporaryNameBeside(path), content);
            } catch (const ui::FileNotWritten& e) {
                told = QString::fromUtf8(e.what());
            }
            const std::string name = std::to_string(kilobytesLeft) + " KB left" + (apart ? " (apart)" : "");
            EXPECT_EQ(told, QStringLiteral("The file %1 could not be written: No space left on device.").arg(path)) << name;
            EXPECT_EQ(contentOf(path), QByteArray("old")) << name;
            EXPECT_EQ(disk.files(), (QStringList{QStringLiteral("daily.rtf"), QStringLiteral("filler")})) << name;
        }
    }
}

// A write to a folder that stops answering (its content waits on a pipe nobody reads) is given
// up at once; the chosen name keeps its file, and the temporary one goes once the write ends.
TEST(WholeFile, AWriteGivenUpReturnsAtOnceAndItsTemporaryFileGoesWhenTheWriteEnds)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("daily.xlsx"));
    const QString stuck = folder.filePath(QStringLiteral("stuck"));
    put(path, "old");
    ASSERT_EQ(::mkfifo(QFile::encodeName(stuck).constData(), 0600), 0);
    const ui::FileContent content = [stuck](const QString& file) {
        ui::writeBytes(file, "new");
        ui::writeBytes(stuck, "the rest");   // waits until someone reads the pipe
    };
    QElapsedTimer waited;
    waited.start();
    QElapsedTimer sinceGivenUp;
    const bool written = ui::writeWholeApart(path, ui::temporaryNameBeside(path), content, [&] {
        if (waited.elapsed() < 100)
            return true;
        sinceGivenUp.start();
        return false;
    });
    const qint64 gaveUpIn = sinceGivenUp.elapsed();
    EXPECT_FALSE(written);
    EXPECT_LE(gaveUpIn, 500) << "the write held its caller after it was given up";
    EXPECT_EQ(contentOf(path), QByteArray("old"));

    // The folder answers again: the write ends, and takes its temporary file with it.
    std::thread reader([stuck] {
        const int fd = ::open(QFile::encodeName(stuck).constData(), O_RDONLY);
        char buffer[64];
        while (::read(fd, buffer, sizeof buffer) > 0) {
        }
        ::close(fd);
    });
    const QStringList left{QStringLiteral("daily.xlsx"), QStringLiteral("stuck")};
    EXPECT_TRUE(QTest::qWaitFor([&] { return filesIn(folder.path()) == left; }, 10000)) << filesIn(folder.path()).join(u' ').toStdString();
    reader.join();
    EXPECT_EQ(contentOf(path), QByteArray("old"));
}

// The program's end leaves no temporary file of a write still under way beside the user's, given
// up by its window or still waited for: its threads stop where they stand once the program ends.
TEST(WholeFile, TheProgramsEndRemovesTheTemporaryFileOfAWriteStillUnderWay)
{
    for (const bool givenUp : {true, false}) {
        const QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("daily.xlsx"));
        const QString stuck = folder.filePath(QStringLiteral("stuck"));
        put(path, "old");
        ASSERT_EQ(::mkfifo(QFile::encodeName(stuck).constData(), 0600), 0);
        const ui::FileContent content = [stuck](const QString& file) {
            ui::writeBytes(file, "new");
            ui::writeBytes(stuck, "the rest");   // waits until someone reads the pipe
            ui::writeBytes(file, "newer");
        };
        const QStringList left{QStringLiteral("daily.xlsx"), QStringLiteral("stuck")};
        const auto temporaryShown = [&] { return filesIn(folder.path()).size() == 3; };
        std::atomic<bool> written = true;
        std::thread window([&] {
            written = ui::writeWholeApart(path, ui::temporaryNameBeside(path), content, [&] { return !givenUp || !temporaryShown(); });
        });
        ASSERT_TRUE(QTest::qWaitFor(temporaryShown, 10000));
        if (givenUp)
            window.join();
        ui::endWritesApart();
        EXPECT_EQ(filesIn(folder.path()), left) << givenUp;

        // The write ends later, and puts nothing back.
        std::thread reader([stuck] {
            const int fd = ::open(QFile::encodeName(stuck).constData(), O_RDONLY);
            char buffer[64];
            while (::read(fd, buffer, sizeof buffer) > 0) {
            }
            ::close(fd);
        });
        reader.join();
        if (!givenUp)
            window.join();
        EXPECT_FALSE(written) << givenUp;
        QTest::qWait(50);
        EXPECT_EQ(filesIn(folder.path()), left) << givenUp;
        EXPECT_EQ(contentOf(path), QByteArray("old")) << givenUp;
    }
}

// Pages numbered 1 on; painting a page can stop the print watching it.
class NumberedPages : public ui::PagedDocument {
public:
    NumberedPages(int pages, int stopAt) : m_pages(pages), m_stopAt(stopAt) {}
    QSizeF paperSize() const override { return {816, 1056}; }
    bool printPages(QPagedPaintDevice& device, int first, int last, const PagePrinted& afterEachPage) const override
    {
        last = last < 0 ? m_pages - 1 : last;
        QPainter painter(&device);
        for (int page = first; page <= last; ++page) {
            if (page > first)
                device.newPage();
            painter.drawText(QPointF(100, 100), QStringLiteral("Page %1").arg(page + 1));
            if (page + 1 == m_stopAt)
                ui::PrintWatch::current()->stop();
            if (afterEachPage && !afterEachPage(page - first + 1, last - first + 1))
                return false;
        }
        return true;
    }

private:
    int m_pages;
    int m_stopAt;
};

// A print to a file printer (a PDF printer with its file name, as "Print to File (PDF)" sets
// it) writes its file whole; stopped, it leaves none, or the one that was there as it was, and
// says so.
TEST(PrintToFile, AStoppedPrintLeavesNoFileOrTheOneThereAndSaysSo)
{
    const struct Case {
        const char* name;
        int stopAt;   // 0: never
        bool oldFile;
    } cases[] = {
        {"printed whole", 0, false},
        {"printed whole over a file", 0, true},
        {"stopped", 3, false},
        {"stopped over a file", 3, true},
    };
    for (const Case& c : cases) {
        const QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("daily.pdf"));
        if (c.oldFile)
            put(path, "old");
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        const NumberedPages document(8, c.stopAt);
        const ui::PrintWatch watch(nullptr, [](int, int) {});
        const ui::PrintEnd end = ui::printOn(document, printer);
        if (c.stopAt) {
            EXPECT_EQ(end.kind, ui::PrintEnd::Kind::Stopped) << c.name;
            EXPECT_EQ(end.left, QStringLiteral("No file was written.")) << c.name;
            EXPECT_EQ(watch.printed(), c.stopAt) << c.name;
            EXPECT_EQ(QFile::exists(path), c.oldFile) << c.name;
            if (c.oldFile)
                EXPECT_EQ(contentOf(path), QByteArray("old")) << c.name;
        } else {
            EXPECT_EQ(end.kind, ui::PrintEnd::Kind::Printed) << c.name;
            const QByteArray pdf = contentOf(path);
            EXPECT_TRUE(pdf.startsWith("%PDF-")) << c.name;
            EXPECT_TRUE(pdf.contains("%%EOF")) << c.name;
            EXPECT_EQ(pdfPages(pdf), 8) << c.name;
        }
        EXPECT_EQ(filesIn(folder.path()), c.oldFile || !c.stopAt ? QStringList{QStringLiteral("daily.pdf")} : QStringList()) << c.name;
    }
}

// A print to a file on a disk full before or filling up part of the way says in one sentence
// that the file was not written, and why.
TEST(PrintToFile, AFullDiskFailsThePrintInOneSentenceAndLeavesTheOldFile)
{
    for (const int kilobytesLeft : {0, 8}) {
        test::SmallDisk disk(64);
        if (!disk.mounted())
            GTEST_SKIP() << "no file system can be mounted here";
        const QString path = disk.filePath(QStringLiteral("daily.pdf"));
        put(path, "old");
        disk.fill(kilobytesLeft);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        const NumberedPages document(200, 0);
        QString told;
        try {
            ui::printOn(document, printer);
        } catch (const ui::FileNotWritten& e) {
            told = QString::fromUtf8(e.what());
        }
        EXPECT_EQ(told, QStringLiteral("The file %1 could not be written: No space left on device.").arg(path)) << kilobytesLeft << " KB left";
        EXPECT_EQ(contentOf(path), QByteArray("old")) << kilobytesLeft << " KB left";
        EXPECT_EQ(disk.files(), (QStringList{QStringLiteral("daily.pdf"), QStringLiteral("filler")})) << kilobytesLeft << " KB left";
    }
}

// The window is told the parts done a few times a second, not at every part (a progress bar
// repainted at every row took longer than the rows), and the last part once the work ends.
TEST(PrintWatch, TellsTheWindowAFewTimesASecondAndTheLastPartWhenTheWorkEnds)
{
    QList<std::pair<int, int>> shown;
    const ui::PrintWatch watch(nullptr, [&](int done, int count) { shown.append({done, count}); });
    QElapsedTimer took;
    took.start();
    const int parts = 400;
    ui::runAnswering([&](const std::function<bool(int, int)>& afterEachPart) {
        for (int part = 1; part <= parts; ++part) {
            QThread::msleep(2);
            afterEachPart(part, parts);
        }
        return true;
    });
    const qint64 seconds = took.elapsed() / 1000 + 1;
    EXPECT_LE(shown.size(), 5 * seconds + 2) << "shown " << shown.size() << " times in " << took.elapsed() << " ms";
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_EQ(shown.first(), std::make_pair(1, parts));
    EXPECT_EQ(shown.last(), std::make_pair(parts, parts));
    EXPECT_EQ(watch.printed(), parts);
}

} // namespace
