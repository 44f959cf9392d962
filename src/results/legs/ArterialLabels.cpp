/*
 * Keeps the labels as numbered columns of a single table row, so reading and saving both start by
 * querying that row.
 */
#include "results/legs/ArterialLabels.h"

namespace cardio::results::legs::labels {

namespace {

const QString kSelect = QStringLiteral("SELECT * FROM Cardio..tbHrt_ArterialLower_Normal");

} // namespace

QStringList read(db::Connection& c)
{
    QStringList labels;
    const db::RecordSet row = c.openRecordset(kSelect);
    for (int k = 1; k <= kCount; ++k)
        labels << (row.isEmpty() ? QString() : row.text(QStringLiteral("DopplerSignal%1").arg(k)));
    return labels;
}

void save(db::Connection& c, const QStringList& labels)
{
    // The first argument tells the procedure whether the row already exists.
    QVariantList args{c.openRecordset(kSelect).isEmpty() ? QStringLiteral("0") : QStringLiteral("1")};
    for (int k = 0; k < kCount; ++k)
        args << labels.value(k);
    c.callProcedure(QStringLiteral("Cardio..sp_HrtArterialLower_Normal"), args);
}

} // namespace cardio::results::legs::labels
