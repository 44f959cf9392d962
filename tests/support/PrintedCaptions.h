#pragma once
// How a report prints a saved value, and whether it shows it beside the caption its form gives it.
#include "results/framework/ResultRecord.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

namespace cardio::test {

// A saved row of request R1 that holds a value of its own in each shown column ("V12Z" is no
// part of "V120Z"), by column.
inline QHash<QString, QString> distinctValues(results::ResultRecord& row, const QList<QPair<QString, QString>>& shown)
{
    row.setValue(QStringLiteral("RequestNum"), QStringLiteral("R1"));
    row.setDateValue(QStringLiteral("ResultDate"), QDateTime(QDate(2024, 3, 5), QTime(10, 0)));
    QHash<QString, QString> values;
    for (int i = 0; i < shown.size(); ++i) {
        values.insert(shown[i].second, QStringLiteral("V%1Z").arg(i));
        row.setValue(shown[i].second, values.value(shown[i].second));
    }
    return values;
}

// A stored text as a report prints it: typing stored each apostrophe as a backtick, and the
// report shows the apostrophe that was typed.
inline QString printedValue(QString stored)
{
    return stored.replace(QLatin1Char('`'), QLatin1Char('\''));
}

// A caption or a printed line as compared: blanks collapsed, no case, no closing colon.
inline QString comparable(QString text)
{
    text = text.simplified().toLower();
    while (text.endsWith(QLatin1Char(':')) || text.endsWith(QLatin1Char('=')))
        text = text.chopped(1).trimmed();
    return text;
}

inline QString cellText(QTextTable* table, int row, int column)
{
    const QTextTableCell cell = table->cellAt(row, column);
    if (!cell.isValid())
        return {};
    QTextCursor cursor = cell.firstCursorPosition();
    cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    return cursor.selectedText();
}

// The value stands beside its caption when the table row that holds it reads the caption
// once the value is taken out, when its column's heading and its row's caption make the
// caption (a grid of values), or, outside a table, when its paragraph or the one before
// reads the caption (a heading over a text).
inline bool printedBeside(const QTextDocument& document, const QString& caption, const QString& value)
{
    const QString wanted = comparable(caption);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (!block.text().contains(value))
            continue;
        QTextCursor at(block);
        if (QTextTable* table = at.currentTable()) {
            const QTextTableCell cell = table->cellAt(block.position());
            QStringList row;
            for (int c = 0; c < table->columns(); ++c)
                row << (c == cell.column() ? QString(cellText(table, cell.row(), c)).remove(value) : cellText(table, cell.row(), c));
            if (comparable(row.join(QLatin1Char(' '))).contains(wanted))
                return true;
            const QString heading = cellText(table, 0, cell.column());
            const QString rowCaption = cellText(table, cell.row(), 0);
            if (comparable(heading + QLatin1Char(' ') + rowCaption) == wanted || comparable(rowCaption + QLatin1Char(' ') + heading) == wanted)
                return true;
            continue;
        }
        if (comparable(QString(block.text()).remove(value)).contains(wanted))
            return true;
        if (block.previous().isValid() && comparable(block.previous().text()).contains(wanted))
            return true;
    }
    return false;
}

} // namespace cardio::test
