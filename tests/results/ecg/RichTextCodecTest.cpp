/*
 * Checks the RTF codec through in-memory documents: one is written run by run, turned into RTF
 * with toRtf, read back with fromRtf and compared with the runs it was built from. The comparison
 * works on text and formatting, so the exact markup may differ as long as the result reads the
 * same. Loading plain text and another writer's markup, and the HTML made for reports, are checked
 * with literal strings.
 */
#include "platform/text/RichTextCodec.h"

#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

using namespace cardio::controls;

namespace {

// One run of text as the codec sees it: its text and formatting.
struct TextRun {
    QString text;
    bool bold = false, italic = false, underline = false;
    // 0 stands for a run without a size of its own; a character format with no size set also reads
    // back as 0.
    double points = 0;
    bool operator==(const TextRun&) const = default;
};

// Gives one inner list per paragraph, so an empty paragraph counts as an empty list. Qt joins
// neighbouring text of equal format into one fragment, which becomes one run.
QList<QList<TextRun>> runs(const QTextDocument& document)
{
    QList<QList<TextRun>> paragraphs;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QList<TextRun> line;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            line << TextRun{it.fragment().text(), f.fontWeight() >= QFont::Bold, f.fontItalic(), f.fontUnderline(), f.fontPointSize()};
        }
        paragraphs << line;
    }
    return paragraphs;
}

void write(QTextCursor& cursor, const TextRun& run)
{
    QTextCharFormat f;
    f.setFontWeight(run.bold ? QFont::Bold : QFont::Normal);
    f.setFontItalic(run.italic);
    f.setFontUnderline(run.underline);
    if (run.points > 0)
        f.setFontPointSize(run.points);
    cursor.insertText(run.text, f);
}

} // namespace

TEST(RichTextCodec, EveryFormattingOfTheSubsetSurvivesARoundTrip)
{
    // These are six paragraphs of one document. Neighbouring runs in a paragraph must differ in
    // formatting, or they would come back merged and fail the comparison.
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
        // A new document already holds one empty paragraph, so the first entry needs no block. The
        // fresh formats keep the previous run's style out of the new paragraph.
        if (p > 0)
            cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
        for (const TextRun& run : cases[p])
            write(cursor, run);
    }
    const QString rtf = toRtf(original);
    EXPECT_TRUE(isRtf(rtf));
    QTextDocument back;
    fromRtf(back, rtf);
    EXPECT_EQ(runs(back), cases) << rtf.toStdString();
    EXPECT_EQ(back.toPlainText(), original.toPlainText());
}

TEST(RichTextCodec, PlainTextAndForeignMarkupLoad)
{
    QTextDocument document;
    fromRtf(document, QStringLiteral("Plain {text} stored by another form\nsecond line"));
    EXPECT_EQ(document.toPlainText(), "Plain {text} stored by another form\nsecond line");

    // Markup of another writer: tables of fonts and colours, \pard, hex and unicode escapes,
    // an ignorable destination.
    fromRtf(document, QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}{\\colortbl ;\\red255\\green0\\blue0;}"
                                     "{\\*\\generator Writer;}\\viewkind4\\uc1\\pard\\f0\\fs20 Caf\\'e9 \\b bold\\b0  \\ul under\\ulnone\\par\n"
                                     "\\i x\\u8212?y\\i0\\par\n}"));
    const QList<QList<TextRun>> got = runs(document);
    // Each of the two \par marks ends a paragraph, which leaves an empty third one and the final
    // line break in the plain text.
    ASSERT_EQ(got.size(), 3);
    EXPECT_EQ(document.toPlainText(), QStringLiteral("Caf\u00e9 bold under\nx\u2014y\n"));
    EXPECT_TRUE(got[0][1].bold);
    EXPECT_EQ(got[0][1].text, "bold");
    // RTF counts font sizes in half points, so \fs20 is 10 points.
    EXPECT_EQ(got[0][0].points, 10);
    EXPECT_TRUE(got[1][0].italic);
}

TEST(RichTextCodec, ReportsGetFormattedText)
{
    const QString html = rtfToHtml(QStringLiteral("{\\rtf1 plain {\\b strong}\\par next}"));
    EXPECT_TRUE(html.contains(QStringLiteral("strong")));
    EXPECT_TRUE(html.contains(QStringLiteral("font-weight:700"))) << html.toStdString();
    EXPECT_FALSE(html.contains(QStringLiteral("rtf1")));
    EXPECT_EQ(rtfToHtml(QStringLiteral("<b>")).contains(QStringLiteral("&lt;b&gt;")), true) << "plain text is escaped";
}
