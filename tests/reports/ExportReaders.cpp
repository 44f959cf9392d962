#include "reports/ExportReaders.h"

#include <QFile>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QXmlStreamReader>
#include <stdexcept>

namespace cardio::test {

namespace {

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

// "C12" -> row 11, column 2
std::pair<int, int> cellPosition(const QString& ref)
{
    static const QRegularExpression re(QStringLiteral("^([A-Z]+)([0-9]+)$"));
    const auto m = re.match(ref);
    if (!m.hasMatch())
        throw std::runtime_error("bad cell reference " + ref.toStdString());
    int column = 0;
    for (QChar ch : m.captured(1))
        column = column * 26 + (ch.unicode() - 'A' + 1);
    return {m.captured(2).toInt() - 1, column - 1};
}

} // namespace

QList<QList<SheetCell>> readWorkbook(const QString& path)
{
    QStringList shared;
    {
        QXmlStreamReader xml(unzipMember(path, QStringLiteral("xl/sharedStrings.xml")));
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
    QString ref;
    QString type;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("c")) {
            ref = xml.attributes().value(QLatin1String("r")).toString();
            type = xml.attributes().value(QLatin1String("t")).toString();
        } else if (xml.isStartElement() && xml.name() == QLatin1String("v")) {
            const QString value = xml.readElementText();
            const auto [row, column] = cellPosition(ref);
            while (rows.size() <= row)
                rows << QList<SheetCell>();
            while (rows[row].size() <= column)
                rows[row] << SheetCell();
            rows[row][column] = type == QLatin1String("s") ? SheetCell{shared.value(value.toInt()), false} : SheetCell{value, true};
        }
    }
    if (xml.hasError())
        throw std::runtime_error("sheet1.xml: " + xml.errorString().toStdString());
    return rows;
}

QList<QStringList> readRichText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot open " + path.toStdString());
    const QByteArray rtf = file.readAll();
    if (!rtf.startsWith("{\\rtf1"))
        throw std::runtime_error("not an RTF file");

    QList<QStringList> rows;
    QStringList cells;
    QString text;
    int depth = 0;
    int skipDepth = -1;   // inside a destination such as the font table
    int skipChars = 0;    // the fallback character after \uN
    for (qsizetype i = 0; i < rtf.size(); ++i) {
        const char ch = rtf[i];
        if (ch == '{') {
            ++depth;
            if (rtf.mid(i, 9) == "{\\fonttbl" && skipDepth < 0)
                skipDepth = depth;
            continue;
        }
        if (ch == '}') {
            if (depth == skipDepth)
                skipDepth = -1;
            if (--depth < 0)
                throw std::runtime_error("unbalanced groups");
            continue;
        }
        if (ch == '\\') {
            const char next = i + 1 < rtf.size() ? rtf[i + 1] : '\0';
            if (next == '\\' || next == '{' || next == '}') {
                if (skipDepth < 0)
                    text += QLatin1Char(next);
                ++i;
                continue;
            }
            qsizetype j = i + 1;
            while (j < rtf.size() && std::isalpha(static_cast<unsigned char>(rtf[j])))
                ++j;
            const QByteArray word = rtf.mid(i + 1, j - i - 1);
            qsizetype k = j;
            if (k < rtf.size() && (rtf[k] == '-' || std::isdigit(static_cast<unsigned char>(rtf[k]))))
                ++k;
            while (k < rtf.size() && std::isdigit(static_cast<unsigned char>(rtf[k])))
                ++k;
            const int argument = rtf.mid(j, k - j).toInt();
            if (k < rtf.size() && rtf[k] == ' ')
                ++k;
            i = k - 1;
            if (skipDepth >= 0)
                continue;
            if (word == "u") {
                text += QChar(char16_t(argument < 0 ? argument + 65536 : argument));
                skipChars = 1;
            } else if (word == "line") {
                text += QLatin1Char('\n');
            } else if (word == "tab") {
                text += QLatin1Char('\t');
            } else if (word == "cell") {
                cells << text;
                text.clear();
            } else if (word == "row") {
                rows << cells;
                cells.clear();
            } else if (word == "par") {
                rows << QStringList{text};
                text.clear();
            }
            continue;
        }
        if (ch == '\n' || ch == '\r' || skipDepth >= 0)
            continue;
        if (skipChars > 0) {
            --skipChars;
            continue;
        }
        text += QLatin1Char(ch);
    }
    if (depth != 0)
        throw std::runtime_error("unbalanced groups");
    return rows;
}

QString readPdfText(const QString& path)
{
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        throw std::runtime_error("pdftotext is not installed (scripts/setup.sh installs poppler-utils)");
    QProcess process;
    process.start(pdftotext, {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!process.waitForFinished(10000) || process.exitCode() != 0)
        throw std::runtime_error("pdftotext could not read " + path.toStdString() + ": " + process.readAllStandardError().toStdString());
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace cardio::test
