/*
 * Moves one row of grid captions between the database and a VenousLabels. Reading and saving walk
 * the same two column lists, segments first, so the procedure's arguments follow the order in
 * which the row is read.
 */
#include "results/venous/VenousData.h"
#include "platform/database/NumberedColumns.h"

namespace cardio::results::venous {

namespace {

const QStringList& segmentColumns()
{
    static const QStringList columns = db::numbered(QStringLiteral("DopplerSignal"), 1, 12);
    return columns;
}

const QStringList& characteristicColumns()
{
    static const QStringList columns = db::numbered(QStringLiteral("Char"), 1, 6);
    return columns;
}

const QString kSelect = QStringLiteral("SELECT * FROM Cardio..tbHrt_VenousLower_Normal");

} // namespace

std::optional<VenousLabels> readVenousLabels(db::Connection& c)
{
    const db::RecordSet row = c.openRecordset(kSelect);
    if (row.isEmpty())
        return std::nullopt;
    VenousLabels labels;
    for (const QString& column : segmentColumns())
        labels.segments << row.text(column);
    for (const QString& column : characteristicColumns())
        labels.characteristics << row.text(column);
    return labels;
}

void saveVenousLabels(db::Connection& c, const VenousLabels& labels)
{
    // Whether the table has a row is looked up just before the call: "0" tells the procedure there
    // is none yet, "1" that there is one.
    const QString mode = c.openRecordset(kSelect).isEmpty() ? QStringLiteral("0") : QStringLiteral("1");
    QVariantList args{mode};
    // Counting by the columns keeps 1 + 12 + 6 = 19 arguments: value(i) past the end of a short
    // list gives an empty text.
    for (int i = 0; i < segmentColumns().size(); ++i)
        args << labels.segments.value(i);
    for (int i = 0; i < characteristicColumns().size(); ++i)
        args << labels.characteristics.value(i);
    c.callProcedure(QStringLiteral("Cardio..sp_HrtVenousLower_Normal"), args);
}

} // namespace cardio::results::venous
