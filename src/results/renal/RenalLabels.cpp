/*
 * Reads and saves the fifteen renal labels as a single table row, by column name when reading and
 * by argument position when saving, so columnNames and the procedure's arguments must keep one
 * order.
 */
#include "results/renal/RenalLabels.h"

namespace cardio::results::renal::labels {

namespace {

const QString kSelect = QStringLiteral("SELECT * FROM Cardio..tbHrt_Renal_Normal");

QStringList columnNames()
{
    QStringList names;
    for (const auto& [prefix, count] : {std::pair{"Dimension", 4}, {"Artery", 4}, {"Paren", 3}, {"Size", 4}})
        for (int i = 1; i <= count; ++i)
            names << QString::fromLatin1(prefix) + QString::number(i);
    return names;
}

} // namespace

QStringList read(db::Connection& c)
{
    const db::RecordSet row = c.openRecordset(kSelect);
    QStringList labels;
    // Without a row this still yields fifteen empty texts, so callers can index the list up to
    // kCount - 1.
    for (const QString& column : columnNames())
        labels << (row.isEmpty() ? QString() : row.text(column));
    return labels;
}

void save(db::Connection& c, const QStringList& labels)
{
    QVariantList args{c.openRecordset(kSelect).isEmpty() ? QStringLiteral("0") : QStringLiteral("1")};
    // value(k) gives an empty text past the end, so a short list still fills all fifteen
    // arguments.
    for (int k = 0; k < kCount; ++k)
        args << labels.value(k);
    c.callProcedure(QStringLiteral("Cardio..sp_HrtRenal_Normal"), args);
}

} // namespace cardio::results::renal::labels
