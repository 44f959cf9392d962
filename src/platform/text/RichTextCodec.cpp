#include "platform/text/RichTextCodec.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFragment>
#include <optional>

namespace cardio::controls {

namespace {

// Windows-1252 bytes 0x80-0x9F; the bytes above 0x9F are Latin-1, the gaps stay undefined.
constexpr char16_t cp1252High[32] = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD,
    0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0xFFFD,
};

char16_t fromCp1252(uchar byte)
{
    return byte >= 0x80 && byte < 0xA0 ? cp1252High[byte - 0x80] : char16_t(byte);
}

// The Windows-1252 byte of a character; 0 when the code page has none.
uchar toCp1252(char16_t ch)
{
    if (ch >= 0xA0 && ch <= 0xFF)
        return uchar(ch);
    for (int i = 0; i < 32; ++i)
        if (cp1252High[i] == ch && ch != 0xFFFD)
            return uchar(0x80 + i);
    return 0;
}

// Control symbols and words that stand for one character.
const QHash<QString, QString>& namedCharacters()
{
    static const QHash<QString, QString> names{
        {QStringLiteral("~"), QString(QChar(0x00A0))},        {QStringLiteral("_"), QString(QChar(0x2011))},
        {QStringLiteral("-"), QString()},                     {QStringLiteral("emdash"), QString(QChar(0x2014))},
        {QStringLiteral("endash"), QString(QChar(0x2013))},   {QStringLiteral("emspace"), QString(QChar(0x2003))},
        {QStringLiteral("enspace"), QString(QChar(0x2002))},  {QStringLiteral("qmspace"), QString(QChar(0x2005))},
        {QStringLiteral("bullet"), QString(QChar(0x2022))},   {QStringLiteral("lquote"), QString(QChar(0x2018))},
        {QStringLiteral("rquote"), QString(QChar(0x2019))},   {QStringLiteral("ldblquote"), QString(QChar(0x201C))},
        {QStringLiteral("rdblquote"), QString(QChar(0x201D))}, {QStringLiteral("line"), QString(QChar::LineSeparator)},
        {QStringLiteral("tab"), QStringLiteral("\t")},
    };
    return names;
}

// Character state of one group of the markup.
struct State {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int halfPoints = 0;   // 0: the document's own size
    bool skip = false;    // a destination whose text is not content
    int unicodeFallback = 1;   // \ucN: characters that follow each \uN for readers without it
    int font = -1;             // \fN: the font of the text, or in the font table the font described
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

// The Windows code page of a font's character set (\fcharsetN); 0 for the document's own.
int charsetCodePage(int charset)
{
    static const QHash<int, int> pages{{128, 932},  {129, 949},  {134, 936},  {136, 950},  {161, 1253}, {162, 1254}, {163, 1258},
                                       {177, 1255}, {178, 1256}, {186, 1257}, {204, 1251}, {222, 874},  {238, 1250}};
    return pages.value(charset, 0);
}

bool isDestination(const QString& word)
{
    static const QStringList destinations{QStringLiteral("fonttbl"), QStringLiteral("colortbl"), QStringLiteral("stylesheet"),
                                          QStringLiteral("info"),    QStringLiteral("pict"),     QStringLiteral("header"),
                                          QStringLiteral("footer")};
    return destinations.contains(word);
}

// Reads markup into a document: groups, character formatting, paragraphs, table cells and
// rows, characters by code-page byte, by number and by name.
class RtfReader {
public:
    RtfReader(QTextDocument& document, const QString& markup) : m_cursor(&document), m_in(markup) {}

    void read()
    {
        // In one edit block the cursor does not lay its paragraph out after each insertion,
        // and a shown document is laid out once, at the end.
        m_cursor.beginEditBlock();
        for (m_pos = 0; m_pos < m_in.size(); ++m_pos) {
            const QChar ch = m_in[m_pos];
            if (ch == QLatin1Char('\\') && m_pos + 1 < m_in.size() && m_in[m_pos + 1] == QLatin1Char('\''))
                readByte();
            else
                readToken(ch);
        }
        flushBytes();
        m_cursor.endEditBlock();
    }

private:
    State& state() { return m_stack.last(); }

    void readToken(QChar ch)
    {
        flushBytes();
        const bool groupStart = m_groupStart;
        m_groupStart = false;
        if (ch == QLatin1Char('{')) {
            m_stack << state();
            m_groupStart = true;
            m_fallbackLeft = 0;
        } else if (ch == QLatin1Char('}')) {
            if (m_stack.size() > 1)
                m_stack.removeLast();
            m_fallbackLeft = 0;
        } else if (ch == QLatin1Char('\\')) {
            readControl(groupStart);
        } else if (ch != QLatin1Char('\r') && ch != QLatin1Char('\n')) {
            putFallbackOr(QString(ch));
        }
    }

    // \'xx: a byte of the code page of the text's font, or else of the document; consecutive
    // bytes are decoded together so that a double-byte code page keeps its pairs.
    void readByte()
    {
        bool ok = false;
        const int byte = m_in.mid(m_pos + 2, 2).toInt(&ok, 16);
        m_pos += 3;
        if (m_fallbackLeft > 0) {
            --m_fallbackLeft;
            return;
        }
        if (ok)
            m_bytes += char(byte);
    }

    void flushBytes()
    {
        if (m_bytes.isEmpty())
            return;
        QString text;
        // Windows-1252 is read through its own table; other code pages through the system's.
        const int page = codePage();
        QStringDecoder decoder = page == 1252 ? QStringDecoder() : QStringDecoder(QStringLiteral("windows-%1").arg(page).toLatin1());
        if (decoder.isValid()) {
            text = decoder.decode(m_bytes);
        } else {
            for (const char byte : std::as_const(m_bytes))
                text += QChar(fromCp1252(uchar(byte)));
        }
        m_bytes.clear();
        put(text);
    }

    void readControl(bool groupStart)
    {
        if (m_pos + 1 >= m_in.size())
            return;
        const QChar next = m_in[++m_pos];
        if (next == QLatin1Char('\\') || next == QLatin1Char('{') || next == QLatin1Char('}')) {
            putFallbackOr(QString(next));
            return;
        }
        if (next == QLatin1Char('*')) {
            state().skip = true;
            return;
        }
        if (!next.isLetter()) {
            putFallbackOr(namedCharacters().value(QString(next)));
            return;
        }
        qsizetype end = m_pos;
        while (end < m_in.size() && m_in[end].isLetter())
            ++end;
        const QString word = m_in.mid(m_pos, end - m_pos);
        qsizetype k = end;
        if (k < m_in.size() && (m_in[k] == QLatin1Char('-') || m_in[k].isDigit()))
            ++k;
        while (k < m_in.size() && m_in[k].isDigit())
            ++k;
        const QString digits = m_in.mid(end, k - end);
        if (k < m_in.size() && m_in[k] == QLatin1Char(' '))
            ++k;
        m_pos = k - 1;
        controlWord(word, digits.isEmpty() ? std::optional<int>() : std::optional<int>(digits.toInt()), groupStart);
    }

    void controlWord(const QString& word, std::optional<int> param, bool groupStart)
    {
        State& s = state();
        const bool on = !param || *param != 0;
        if (word == QLatin1String("u")) {
            put(QString(QChar(char16_t(short(param.value_or(0))))));
            m_fallbackLeft = s.unicodeFallback;
            return;
        }
        if (m_fallbackLeft > 0) {   // a control word in the fallback counts as one character
            --m_fallbackLeft;
            return;
        }
        if (word == QLatin1String("b"))
            s.bold = on;
        else if (word == QLatin1String("i"))
            s.italic = on;
        else if (word == QLatin1String("ul"))
            s.underline = on;
        else if (word == QLatin1String("ulnone"))
            s.underline = false;
        else if (word == QLatin1String("fs"))
            s.halfPoints = param.value_or(0);
        else if (word == QLatin1String("plain"))
            s.bold = s.italic = s.underline = false, s.halfPoints = 0;
        else if (word == QLatin1String("uc"))
            s.unicodeFallback = std::max(0, param.value_or(1));
        else if (word == QLatin1String("ansicpg"))
            m_codePage = param.value_or(1252);
        else if (word == QLatin1String("f"))
            s.font = param.value_or(0);
        else if (word == QLatin1String("deff"))
            m_defaultFont = param.value_or(0);
        else if (word == QLatin1String("fcharset"))
            m_fontCodePages.insert(s.font, charsetCodePage(param.value_or(0)));
        else if (word == QLatin1String("par"))
            endParagraph();
        else if (word == QLatin1String("row"))
            endRow();
        else if (word == QLatin1String("cell"))
            m_cellsEnded += s.skip ? 0 : 1;
        else if (namedCharacters().contains(word))
            put(namedCharacters().value(word));
        else if (groupStart && isDestination(word))
            s.skip = true;
    }

    // The code page of the current font's character set, else the document's.
    int codePage()
    {
        const int font = state().font >= 0 ? state().font : m_defaultFont;
        const int fontPage = m_fontCodePages.value(font, 0);
        return fontPage ? fontPage : m_codePage;
    }

    void putFallbackOr(const QString& text)
    {
        if (m_fallbackLeft > 0)
            --m_fallbackLeft;
        else
            put(text);
    }

    // A paragraph ends at \par; the next one begins with text of its own, so that the
    // closing \par of a document leaves no empty paragraph behind.
    void endParagraph()
    {
        if (state().skip)
            return;
        m_cellsEnded = 0;
        ++m_pendingParagraphs;
    }

    void endRow()
    {
        if (state().skip)
            return;
        m_cellsEnded = 0;
        m_pendingParagraphs = std::max(m_pendingParagraphs, 1);
    }

    void put(const QString& text)
    {
        if (state().skip || text.isEmpty())
            return;
        for (; m_pendingParagraphs > 0; --m_pendingParagraphs)
            m_cursor.insertBlock(QTextBlockFormat(), format(state()));
        // The cells of a row are separated by tabs; an empty cell keeps its place.
        m_cursor.insertText(QString(m_cellsEnded, QLatin1Char('\t')) + text, format(state()));
        m_cellsEnded = 0;
    }

    QTextCursor m_cursor;
    const QString& m_in;
    qsizetype m_pos = 0;
    QList<State> m_stack{State()};
    bool m_groupStart = false;
    int m_fallbackLeft = 0;
    int m_pendingParagraphs = 0;
    int m_cellsEnded = 0;   // \cell seen since the last text of the row
    QByteArray m_bytes;
    int m_codePage = 1252;            // \ansicpgN
    int m_defaultFont = 0;            // \deffN
    QHash<int, int> m_fontCodePages;  // font number -> code page of its character set
};

} // namespace

QString rtfEscaped(const QString& text)
{
    QString out;
    for (const QChar ch : text) {
        const char16_t code = ch.unicode();
        if (ch == QLatin1Char('\\') || ch == QLatin1Char('{') || ch == QLatin1Char('}')) {
            out += QLatin1Char('\\');
            out += ch;
        } else if (ch == QChar::LineSeparator || ch == QLatin1Char('\n')) {
            out += QStringLiteral("\\line ");
        } else if (ch == QLatin1Char('\t')) {
            out += QStringLiteral("\\tab ");
        } else if (code < 0x80) {
            out += ch;
        } else {
            // A reader without \u takes the one character after it: the code page's own byte.
            const uchar byte = toCp1252(code);
            out += QStringLiteral("\\u%1").arg(short(code));
            out += byte ? QStringLiteral("\\'%1").arg(byte, 2, 16, QLatin1Char('0')) : QStringLiteral("?");
        }
    }
    return out;
}

// What rich boxes once stored: the HTML body their editor wrote (its blocks are paragraphs,
// lists, tables or headings) or a whole HTML document. Plain text that merely holds a tag
// ("<b>") stays text.
static bool isStoredHtml(const QString& stored)
{
    static const QRegularExpression start(QStringLiteral("^\\s*<(!DOCTYPE|html|p|ul|ol|table|h[1-6])[\\s>]"),
                                          QRegularExpression::CaseInsensitiveOption);
    return start.match(stored).hasMatch();
}

bool isRtf(const QString& stored)
{
    return stored.trimmed().startsWith(QLatin1String("{\\rtf"));
}

QString toRtf(const QTextDocument& document)
{
    QString out = QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl{\\f0 Arial;}}\n");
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
            out += rtfEscaped(fragment.text());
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
        // Boxes once stored their formatting as an HTML body; such rows still read as formatted,
        // their tabs and runs of blanks kept as the editor wrote them.
        if (isStoredHtml(stored))
            document.setHtml(stored.contains(QLatin1String("<body"), Qt::CaseInsensitive)
                                 ? stored
                                 : QStringLiteral("<html><head><style>p, li { white-space: pre-wrap; }</style></head><body>%1</body></html>")
                                       .arg(stored));
        else
            document.setPlainText(stored);
        return;
    }
    // Loading is no edit of the user's: like plain text, it leaves nothing to undo.
    const bool undoable = document.isUndoRedoEnabled();
    document.setUndoRedoEnabled(false);
    RtfReader(document, stored).read();
    document.setUndoRedoEnabled(undoable);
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
    const QString body = start < 0 || end < start ? html : html.mid(start + 1, end - start - 1).trimmed();
    // Blanks and tabs are kept as typed, as the box shows them.
    return QStringLiteral("<div style=\"white-space:pre-wrap\">") + body + QStringLiteral("</div>");
}

} // namespace cardio::controls
