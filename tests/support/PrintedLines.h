#pragma once
// Whether a text typed on two lines prints on two lines of a laid-out report.
#include <QAbstractTextDocumentLayout>
#include <QString>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

namespace cardio::test {

// What is wrong with how the document prints the two lines `first` and `second` of one value;
// empty when the second starts a line of its own after the first: in a later paragraph, or
// after a line break of the first's paragraph and on a later line of its layout. A run-on text
// that merely wraps between them is no line break. The document is laid out first.
inline QString twoLinesFault(const QTextDocument& document, const QString& first, const QString& second)
{
    document.documentLayout()->documentSize();   // lays the whole text out
    const QTextCursor one = document.find(first);
    if (one.isNull())
        return QStringLiteral("not printed");
    const QTextCursor two = document.find(second, one);
    if (two.isNull())
        return QStringLiteral("its second line not printed after its first");
    if (two.block() != one.block())
        return {};
    const QTextBlock block = one.block();
    const int end = one.selectionEnd() - block.position();
    const int start = two.selectionStart() - block.position();
    const QString between = block.text().mid(end, start - end);
    const QTextLayout* layout = block.layout();
    const QTextLine lineOne = layout->lineForTextPosition(end - 1);
    const QTextLine lineTwo = layout->lineForTextPosition(start);
    if (!between.contains(QChar::LineSeparator) || !lineOne.isValid() || !lineTwo.isValid()
        || lineTwo.lineNumber() <= lineOne.lineNumber())
        return QStringLiteral("run together on one line: \"%1\"").arg(block.text().mid(end - first.size(), start + second.size() - end + first.size()));
    return {};
}

} // namespace cardio::test
