#pragma once
#include <QString>

class QTextDocument;
class QTextEdit;

namespace cardio::controls {

// The rich-text markup (RTF) of the interpretation boxes: paragraphs, bold, italic,
// underline and font size. Markup of other writers reads with its characters (code-page
// bytes, \uN with its fallbacks, named characters) and its table rows as lines of
// tab-separated cells; the rest of it is skipped.
QString toRtf(const QTextDocument& document);
// Fills the document from markup; HTML stored by earlier versions loads as HTML, other text
// that is not markup as plain text.
void fromRtf(QTextDocument& document, const QString& stored);
bool isRtf(const QString& stored);
// Text as markup: braces and backslashes escaped, tabs and line breaks as control words,
// other characters as \uN followed by their Windows-1252 byte for readers without \u.
QString rtfEscaped(const QString& text);

// A box's content as markup, and stored markup or plain text back into a box.
QString rtfOf(const QTextEdit* box);
void showRtf(QTextEdit* box, const QString& stored);
// Stored markup or plain text as the HTML of a formatted text (for reports).
QString rtfToHtml(const QString& stored);

} // namespace cardio::controls
