/*
 * Checks the RTF codec in both directions: documents built in code go out through toRtf() and come
 * back through fromRtf(), and handwritten markup is loaded and compared with the text and
 * formatting it should give. The helpers runs() and paragraphs() flatten a QTextDocument into
 * plain lists, so one comparison covers a whole document and a failure prints as data. Further
 * tests cover the HTML made from stored text and the time a visible QTextEdit needs to show a long
 * one. Each test builds its own documents, so the tests depend on no order.
 */
#include "platform/text/RichTextCodec.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <iostream>
#include <limits>

using namespace cardio::controls;

namespace {

// One run of text as the codec sees it: its text and formatting.
struct TextRun {
    QString text;
    bool bold = false, italic = false, underline = false;
    // 0 stands for no size set, which is what fontPointSize() returns for a format without one.
    double points = 0;
    bool operator==(const TextRun&) const = default;
};

// Gives one inner list per paragraph, built from Qt's fragments; neighbouring text of equal format
// shares a fragment, so run borders fall only where the format changes. An empty paragraph gives
// an empty list, and an empty document still has one paragraph.
QList<QList<TextRun>> runs(const QTextDocument& document)
{
    QList<QList<TextRun>> paragraphs;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QList<TextRun> line;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            // Any weight from Bold upwards counts as bold, so heavier weights are not told apart.
            line << TextRun{it.fragment().text(), f.fontWeight() >= QFont::Bold, f.fontItalic(), f.fontUnderline(), f.fontPointSize()};
        }
        paragraphs << line;
    }
    return paragraphs;
}

// The paragraphs' texts joined by line ends, no-break spaces kept.
QString paragraphs(const QTextDocument& document)
{
    // Block texts are read directly because toPlainText() turns U+00A0 into an ordinary space,
    // which would hide a wrong reading of \~.
    QStringList texts;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        texts << block.text();
    return texts.join(QLatin1Char('\n'));
}

// Inserts the run at the cursor with a fresh format, so nothing carries over from the run before.
void write(QTextCursor& cursor, const TextRun& run)
{
    QTextCharFormat f;
    f.setFontWeight(run.bold ? QFont::Bold : QFont::Normal);
    f.setFontItalic(run.italic);
    f.setFontUnderline(run.underline);
    // A size of 0 is left unset rather than written, so that it reads back as 0 in runs().
    if (run.points > 0)
        f.setFontPointSize(run.points);
    cursor.insertText(run.text, f);
}

} // namespace

TEST(RichTextCodec, EveryFormattingOfTheSubsetSurvivesARoundTrip)
{
    // The fourth paragraph holds the characters RTF itself uses, which must be escaped, along with
    // non-ASCII ones; the fifth is empty and must neither vanish nor merge with its neighbours.
    const QList<QList<TextRun>> cases{
        {{"Normal sinus rhythm", false, false, false, 0}},
        {{"Sinus ", false, false, false, 0}, {"tachycardia", true, false, false, 0}, {", rate 110", false, true, false, 0}},
        {{"Left axis", false, false, true, 14}, {" deviation", true, true, true, 9}},
        {{"Braces {x} and back\\slash, patient's \u00e9t\u00e9 \u2014 ok", false, false, false, 0}},
        {},
        {{"Second paragraph after an empty one", false, false, false, 0}},
    };
    QTextDocument original;
    QTextCursor cursor(&original);
    for (qsizetype p = 0; p < cases.size(); ++p) {
        // A new document already has one paragraph, so the first case uses it; a block inserted
        // there too would put an empty paragraph in front. The empty formats stop the previous
        // paragraph's formatting from running on.
        if (p > 0)
            cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
        for (const TextRun& run : cases[p])
            write(cursor, run);
    }
    const QString rtf = toRtf(original);
    EXPECT_TRUE(isRtf(rtf));
    QTextDocument back;
    fromRtf(back, rtf);
    // Compared with the table instead of runs(original), so a mistake in building the original
    // shows up too.
    EXPECT_EQ(runs(back), cases) << rtf.toStdString();
    EXPECT_EQ(back.toPlainText(), original.toPlainText());
}

TEST(RichTextCodec, PlainTextAndForeignMarkupLoad)
{
    QTextDocument document;
    // Text without an RTF header is taken literally: its braces stay and its line end starts a
    // paragraph. The next load reuses this document and must replace that text.
    fromRtf(document, QStringLiteral("Plain {text} stored by another form\nsecond line"));
    EXPECT_EQ(document.toPlainText(), "Plain {text} stored by another form\nsecond line");

    // Markup of another writer: tables of fonts and colours, \pard, hex and unicode escapes,
    // an ignorable destination.
    fromRtf(document, QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}{\\colortbl ;\\red255\\green0\\blue0;}"
                                     "{\\*\\generator Writer;}\\viewkind4\\uc1\\pard\\f0\\fs20 Caf\\'e9 \\b bold\\b0  \\ul under\\ulnone\\par\n"
                                     "\\i x\\u8212?y\\i0\\par\n}"));
    const QList<QList<TextRun>> got = runs(document);
    ASSERT_EQ(got.size(), 2) << "the closing \\par ends the last paragraph";
    EXPECT_EQ(document.toPlainText(), QStringLiteral("Caf\u00e9 bold under\nx\u2014y"));
    EXPECT_TRUE(got[0][1].bold);
    EXPECT_EQ(got[0][1].text, "bold");
    // \fs counts half points, so \fs20 is 10 points.
    EXPECT_EQ(got[0][0].points, 10);
    EXPECT_TRUE(got[1][0].italic);
}

// Markup as other programs write it: code-page bytes, \uN with fallbacks of \uc0 to \uc2,
// named characters, tables and paragraph marks.
TEST(RichTextCodec, ReadsTheMarkupOfOtherWritersWithItsTextIntact)
{
    struct Case {
        const char* what;
        QString rtf;
        QString text;
        QList<QList<TextRun>> runs;   // checked when given
    };
    const QList<Case> cases{
        {"code-page bytes, Windows-1252 by default",
         QStringLiteral("{\\rtf1\\ansi It\\'92s \\'80 5 \\'96 {\\i \\'93ok\\'94}\\'e9}"),
         QStringLiteral("It\u2019s \u20ac 5 \u2013 \u201cok\u201d\u00e9"),
         {{{QStringLiteral("It\u2019s \u20ac 5 \u2013 "), false, false, false, 0}, {QStringLiteral("\u201cok\u201d"), false, true, false, 0},
           {QStringLiteral("\u00e9"), false, false, false, 0}}}},
        {"the document's own code page", QStringLiteral("{\\rtf1\\ansi\\ansicpg1251 \\'cf\\'f0\\'e8\\'ec\\'e5\\'f0}"),
         QStringLiteral("\u041f\u0440\u0438\u043c\u0435\u0440"), {}},
        {"a font's character set chooses its code page over the document's",
         QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\fnil\\fcharset204 Times New Roman;}"
                        "{\\f2\\fnil\\fcharset161 Arial Greek;}}"
                        "{\\f1 \\'cf\\'e5\\'f2\\'f0} \\'e9{\\f2 \\'e1}\\f1 \\'e0}"),
         QStringLiteral("\u041f\u0435\u0442\u0440 \u00e9\u03b1\u0430"), {}},
        {"the default font's character set", QStringLiteral("{\\rtf1\\ansi\\deff1{\\fonttbl{\\f1\\fcharset238 Arial CE;}}\\'b9}"),
         QStringLiteral("\u0105"), {}},
        {"\\uc1 fallbacks", QStringLiteral("{\\rtf1\\uc1 N\\u250?\\u241\\'f1ez, Mar\\u237\\'ed}"), QStringLiteral("N\u00fa\u00f1ez, Mar\u00ed"), {}},
        {"\\uc2 in a group, two fallback bytes", QStringLiteral("{\\rtf1{\\uc2\\u20013\\'d6\\'d0}\\u233?x}"), QStringLiteral("\u4e2d\u00e9x"), {}},
        {"\\uc0, no fallback", QStringLiteral("{\\rtf1\\uc0\\u20013abc \\u8212 d}"), QStringLiteral("\u4e2dabc \u2014d"), {}},
        {"named characters",
         QStringLiteral("{\\rtf1 a\\emdash b\\endash c\\rquote d\\lquote e\\bullet f\\ldblquote g\\rdblquote h\\~i\\_j\\-k}"),
         QStringLiteral("a\u2014b\u2013c\u2019d\u2018e\u2022f\u201cg\u201dh\u00a0i\u2011jk"), {}},
        {"a table, an empty cell",
         QStringLiteral("{\\rtf1\\trowd\\cellx1000\\cellx2000\\pard\\intbl Rate\\cell {\\b 72}\\cell\\row\n"
                        "\\trowd\\cellx1000\\cellx2000\\pard\\intbl\\cell bpm\\cell\\row\\pard after\\par}"),
         QStringLiteral("Rate\t72\n\tbpm\nafter"),
         {{{QStringLiteral("Rate"), false, false, false, 0}, {QStringLiteral("\t72"), true, false, false, 0}},
          {{QStringLiteral("\tbpm"), false, false, false, 0}},
          {{QStringLiteral("after"), false, false, false, 0}}}},
        {"paragraph marks: a trailing one, an empty paragraph", QStringLiteral("{\\rtf1 one\\par\\par two\\par\n}"),
         QStringLiteral("one\n\ntwo"), {}},
    };
    for (const Case& c : cases) {
        QTextDocument document;
        fromRtf(document, c.rtf);
        EXPECT_EQ(paragraphs(document), c.text) << c.what;
        if (!c.runs.isEmpty())
            EXPECT_EQ(runs(document), c.runs) << c.what;
    }
}

TEST(RichTextCodec, WritesTheCodePageByteAfterEachUnicodeCharacter)
{
    QTextDocument document;
    document.setPlainText(QStringLiteral("N\u00fa\u00f1ez \u20ac \u4e2d"));
    const QString rtf = toRtf(document);
    // The fallback is the character's Windows-1252 byte where it has one, as \'80 for the euro
    // sign; the Chinese character has none and gets "?".
    EXPECT_TRUE(rtf.contains(QStringLiteral("N\\u250\\'fa\\u241\\'f1ez \\u8364\\'80 \\u20013?"))) << rtf.toStdString();
    EXPECT_TRUE(rtf.contains(QStringLiteral("\\ansicpg1252"))) << rtf.toStdString();
    // A reader that skips \uN and takes the byte, as the codec does with \uc0 turned off.
    QString fallback = rtf;
    fallback.remove(QRegularExpression(QStringLiteral("\\\\u-?[0-9]+")));
    QTextDocument back;
    fromRtf(back, fallback);
    EXPECT_EQ(back.toPlainText(), QStringLiteral("N\u00fa\u00f1ez \u20ac ?"));
}

TEST(RichTextCodec, ReportsGetFormattedText)
{
    const QString html = rtfToHtml(QStringLiteral("{\\rtf1 plain {\\b strong}\\par next}"));
    EXPECT_TRUE(html.contains(QStringLiteral("strong")));
    EXPECT_TRUE(html.contains(QStringLiteral("font-weight:700"))) << html.toStdString();
    EXPECT_FALSE(html.contains(QStringLiteral("rtf1")));
    // Input that is not RTF is treated as plain text, so its angle brackets must reach the HTML as
    // entities.
    EXPECT_EQ(rtfToHtml(QStringLiteral("<b>")).contains(QStringLiteral("&lt;b&gt;")), true) << "plain text is escaped";
}

namespace {

// A saved interpretation of at least `characters` characters, as a physician types it: one
// long paragraph of sentences with bold, italic and sized runs.
QString interpretationMarkup(int characters)
{
    struct Run {
        QString markup;
        // Counts the space after each sentence; it must match the markup, since the loop below
        // stops on the sum.
        int visible;   // the characters it shows
    };
    static const QList<Run> runs{{QStringLiteral("Normal sinus rhythm, rate 72. "), 30},
                                 {QStringLiteral("{\\b Left axis deviation.} "), 21},
                                 {QStringLiteral("{\\i No acute ST changes;} "), 21},
                                 {QStringLiteral("{\\fs24 compare with 03/14/2023.} "), 25}};
    QString markup = QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl{\\f0 Arial;}}\n");
    // Whole runs are added in turn until the sum reaches the request, so the text may run slightly
    // over. One cycle shows 97 characters: for 2000, twenty cycles give 1940 and three more runs
    // end at 2012.
    for (int shown = 0, i = 0; shown < characters; ++i) {
        markup += runs[i % runs.size()].markup;
        shown += runs[i % runs.size()].visible;
    }
    return markup + QStringLiteral("\\par\n}");
}

// The best of three showings: a busy machine slows single runs, never all three.
qint64 showingMicroseconds(QTextEdit& box, const QString& markup)
{
    qint64 best = std::numeric_limits<qint64>::max();
    for (int run = 0; run < 3; ++run) {
        QElapsedTimer timer;
        timer.start();
        showRtf(&box, markup);
        // Layout and painting left to the event loop belong to the showing, so the events are
        // handled before the clock is read.
        QCoreApplication::processEvents();
        best = std::min(best, timer.nsecsElapsed() / 1000);
    }
    return best;
}

} // namespace

// A shown box lays its document out as it changes: loading must not lay it out once per
// character read.
TEST(RichTextCodec, ALongSavedTextShowsInTimeLinearInItsLength)
{
    QTextEdit box;
    box.resize(600, 300);
    box.show();
    // Only an exposed window does the layout and painting work being timed.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    const QString shorter = interpretationMarkup(2000);
    const QString longer = interpretationMarkup(20000);
    showingMicroseconds(box, shorter);   // the first showing loads the fonts
    const qint64 shorterTime = showingMicroseconds(box, shorter);
    const qint64 longerTime = showingMicroseconds(box, longer);
    std::cout << "2,000 characters: " << shorterTime / 1000.0 << " ms; 20,000 characters: " << longerTime / 1000.0 << " ms\n";
    // Loaded without a widget, this is the reference for what the box must hold, so speed cannot
    // be gained by dropping runs or formats.
    QTextDocument expected;
    fromRtf(expected, longer);
    EXPECT_EQ(toRtf(*box.document()), toRtf(expected)) << "every run shown with its formatting";
    EXPECT_GE(box.toPlainText().size(), 20000);
    EXPECT_FALSE(box.document()->isUndoAvailable()) << "undo would take the loaded text away";
    // Ten times the text may take up to fifteen times as long: 2 ms for the shorter allows 30 ms
    // for the longer, while quadratic work would need about 200 ms. The floor of 1 keeps the limit
    // above zero if the shorter time rounds down to 0 microseconds.
    EXPECT_LE(longerTime, 15 * std::max<qint64>(shorterTime, 1));
}
