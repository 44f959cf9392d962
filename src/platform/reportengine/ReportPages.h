#pragma once
#include <QString>

class QTextDocument;

namespace cardio::report {

// A leading row of header cells (<th>) of each table becomes the table's header, which a
// table that runs over several pages repeats on each.
QString withTableHeaders(const QString& html);

// Lines wrap at word boundaries only, so that a column is never narrower than its longest
// word; the rows of a laid-out document's tables each start on the page that can hold them
// whole (a row taller than a page still runs over).
void keepWordsAndRowsWhole(QTextDocument& document);

} // namespace cardio::report
