#include "platform/text/RichTextCodec.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFragment>

namespace cardio::controls {

namespace {

void appendText(QString& out, const QString& text)
{
    for (const QChar ch : text) {
        const ushort code = ch.unicode();
        if (ch == QLatin1Char('\\') || ch == QLatin1Char('{') || ch == QLatin1Char('}')) {
            out += QLatin1Char('\\');
            out += ch;
        } else if (ch == QChar::LineSeparator) {
            out += QStringLiteral("\\line ");
        } else if (ch == QLatin1Char('\t')) {
            out += QStringLiteral("\\tab ");
        } else if (code < 0x80) {
            out += ch;
        } else {
            out += QStringLiteral("\\u%1?").arg(static_cast<short>(code));
        }
    }
}

// Character state of one group of the markup.
struct State {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int halfPoints = 0;   // 0: the document's own size
    bool skip = false;    // a destination whose text is not content
};

QTextCharFormat format(const State& state)
{
    QTextCharFormat f;
    f.setFontWeight(state.bold ? QFont::Bold : QFont::Normal);
    f.setFontItalic(state.italic);
    f.setFontUnderline(state.underline);
    if (state.halfPoints > 0)
        f.setFontPointSize(state.halfPoints / 2.0);
    return f;
}

} // namespace

bool isRtf(const QString& stored)
{
    return stored.trimmed().startsWith(QLatin1String("{\\rtf"));
}

QString toRtf(const QTextDocument& document)
{
    QString out = QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\n");
    bool first = true;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (!first)
            out += QStringLiteral("\\par\n");
        first = false;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid())
                continue;
            const QTextCharFormat f = fragment.charFormat();
            out += QLatin1Char('{');
            const qsizetype opened = out.size();
            if (f.fontWeight() >= QFont::Bold)
                out += QStringLiteral("\\b");
            if (f.fontItalic())
                out += QStringLiteral("\\i");
            if (f.fontUnderline())
                out += QStringLiteral("\\ul");
            if (f.fontPointSize() > 0)
                out += QStringLiteral("\\fs%1").arg(qRound(f.fontPointSize() * 2));
            if (out.size() > opened)
                out += QLatin1Char(' ');   // ends the last control word
            appendText(out, fragment.text());
            out += QLatin1Char('}');
        }
    }
    out += QStringLiteral("}");
    return out;
}

void fromRtf(QTextDocument& document, const QString& stored)
{
    document.clear();
    if (!isRtf(stored)) {
        document.setPlainText(stored);
        return;
    }
    QTextCursor cursor(&document);
    QList<State> stack{State()};
    int skipAfterUnicode = 0;
    bool firstInGroup = false;
    const qsizetype n = stored.size();
    auto put = [&](const QString& text) {
        if (stack.last().skip || text.isEmpty())
            return;
        cursor.insertText(text, format(stack.last()));
    };
    for (qsizetype i = 0; i < n; ++i) {
        const QChar ch = stored[i];
        if (ch == QLatin1Char('{')) {
            stack << stack.last();
            firstInGroup = true;
            continue;
        }
        const bool groupStart = firstInGroup;
        firstInGroup = false;
        if (ch == QLatin1Char('}')) {
            if (stack.size() > 1)
                stack.removeLast();
            continue;
        }
        if (ch == QLatin1Char('\r') || ch == QLatin1Char('\n'))
            continue;
        if (ch != QLatin1Char('\\')) {
            if (skipAfterUnicode > 0) {
                --skipAfterUnicode;
                continue;
            }
            put(QString(ch));
            continue;
        }
        if (i + 1 >= n)
            break;
        const QChar next = stored[i + 1];
        if (next == QLatin1Char('\\') || next == QLatin1Char('{') || next == QLatin1Char('}')) {
            put(QString(next));
            ++i;
            continue;
        }
        if (next == QLatin1Char('*')) {
            stack.last().skip = true;
            ++i;
            continue;
        }
        if (next == QLatin1Char('\'')) {
            if (i + 3 < n) {
                bool ok = false;
                const int code = stored.mid(i + 2, 2).toInt(&ok, 16);
                if (ok && skipAfterUnicode == 0)
                    put(QString(QChar::fromLatin1(char(code))));
                else if (skipAfterUnicode > 0)
                    --skipAfterUnicode;
            }
            i += 3;
            continue;
        }
        if (!next.isLetter()) {
            ++i;   // another control symbol: nothing of the subset
            continue;
        }
        qsizetype j = i + 1;
        while (j < n && stored[j].isLetter())
            ++j;
        const QString word = stored.mid(i + 1, j - i - 1);
        qsizetype k = j;
        if (k < n && (stored[k] == QLatin1Char('-') || stored[k].isDigit()))
            ++k;
        while (k < n && stored[k].isDigit())
            ++k;
        const QString digits = stored.mid(j, k - j);
        const bool hasParam = !digits.isEmpty();
        const int param = digits.toInt();
        if (k < n && stored[k] == QLatin1Char(' '))
            ++k;
        i = k - 1;
        State& state = stack.last();
        if (word == QLatin1String("b"))
            state.bold = !hasParam || param != 0;
        else if (word == QLatin1String("i"))
            state.italic = !hasParam || param != 0;
        else if (word == QLatin1String("ul"))
            state.underline = !hasParam || param != 0;
        else if (word == QLatin1String("ulnone"))
            state.underline = false;
        else if (word == QLatin1String("fs"))
            state.halfPoints = hasParam ? param : 0;
        else if (word == QLatin1String("plain")) {
            state.bold = state.italic = state.underline = false;
            state.halfPoints = 0;
        } else if (word == QLatin1String("par")) {
            if (!state.skip)
                cursor.insertBlock(QTextBlockFormat(), format(state));
        } else if (word == QLatin1String("line"))
            put(QString(QChar::LineSeparator));
        else if (word == QLatin1String("tab"))
            put(QStringLiteral("\t"));
        else if (word == QLatin1String("u")) {
            put(QString(QChar(ushort(static_cast<short>(param)))));
            skipAfterUnicode = 1;
        } else if (groupStart
                   && (word == QLatin1String("fonttbl") || word == QLatin1String("colortbl") || word == QLatin1String("stylesheet")
                       || word == QLatin1String("info") || word == QLatin1String("pict") || word == QLatin1String("header")
                       || word == QLatin1String("footer")))
            state.skip = true;
    }
}

QString rtfOf(const QTextEdit* box)
{
    return toRtf(*box->document());
}

void showRtf(QTextEdit* box, const QString& stored)
{
    fromRtf(*box->document(), stored);
}

QString rtfToHtml(const QString& stored)
{
    QTextDocument document;
    fromRtf(document, stored);
    const QString html = document.toHtml();
    const qsizetype bodyTag = html.indexOf(QLatin1String("<body"));
    const qsizetype start = bodyTag < 0 ? -1 : html.indexOf(QLatin1Char('>'), bodyTag);
    const qsizetype end = html.lastIndexOf(QLatin1String("</body>"));
    return start < 0 || end < start ? html : html.mid(start + 1, end - start - 1).trimmed();
}

} // namespace cardio::controls
