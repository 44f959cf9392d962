#pragma once
#include <QByteArray>
#include <QString>

#include <functional>
#include <stdexcept>

namespace cardio::ui {

// A file the program writes for the user (an export, a print to a file) is written under a
// temporary name beside the chosen one, in the same folder, and takes the chosen name only once
// whole: a write that fails or is stopped leaves what stood under that name as it was.

// Why such a file was not written, in the one sentence the user is shown.
class FileNotWritten : public std::runtime_error {
public:
    FileNotWritten(const QString& path, const QString& reason);
};

// Writes a file's content, whole, to the path it is given, or throws (std::exception) saying why.
using FileContent = std::function<void(const QString& path)>;
// Writes the bytes to the file at the path, which must exist (a temporary name taken), whole, or
// throws saying why in the system's words.
void writeBytes(const QString& path, const QByteArray& bytes);

// A name in the folder of `path`, beside it, that no file has yet; found without reading the folder.
QString temporaryNameBeside(const QString& path);

// Writes `content` under `temporaryPath` (from temporaryNameBeside) on the calling thread, then
// gives it the name `path`. Throws FileNotWritten when it could not, leaving no temporary file.
void writeWhole(const QString& path, const QString& temporaryPath, const FileContent& content);

// The same on a thread of its own, for a write that may take a while or wait on a folder that
// stops answering: `keepWaiting` is asked every few milliseconds meanwhile (it lets the windows
// answer), and false from it gives up at once. A write given up goes on apart until it ends,
// when its temporary file is removed; the chosen name keeps what it had. False when given up;
// throws FileNotWritten as writeWhole does.
bool writeWholeApart(const QString& path, const QString& temporaryPath, FileContent content, const std::function<bool()>& keepWaiting);

// For the program's end, whose exit stops the threads of the writes apart where they stand: each
// write still under way is given up and its temporary file removed at once (one already taking
// its name is let finish), so that none is left beside the user's files.
void endWritesApart();

} // namespace cardio::ui
