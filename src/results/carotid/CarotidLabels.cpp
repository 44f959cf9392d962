/*
 * Moves the row captions between the single row of a label table and two string lists; save
 * repeats the query of read to learn whether that row exists.
 */
#include "results/carotid/CarotidLabels.h"

namespace cardio::results::carotid {

namespace {

const QString kRead = QStringLiteral("SELECT * FROM Cardio..tbHrt_Carotid_Normal");

} // namespace

CarotidLabels CarotidLabels::read(db::Connection& c)
{
    CarotidLabels labels;
    const db::RecordSet row = c.openRecordset(kRead);
    if (row.isEmpty())
        return labels;
    for (int k = 1; k <= PsvRows; ++k)
        labels.psv[k - 1] = row.text(QStringLiteral("PSV%1").arg(k));
    for (int k = 1; k <= ModeRows; ++k)
        labels.mode[k - 1] = row.text(QStringLiteral("Mode%1").arg(k));
    return labels;
}

void CarotidLabels::save(db::Connection& c) const
{
    // "0" tells the procedure that no row exists yet, "1" that one does; 14 PSV and 6 mode texts
    // follow, 21 arguments in all.
    QVariantList args{c.openRecordset(kRead).isEmpty() ? QStringLiteral("0") : QStringLiteral("1")};
    for (const QString& label : psv)
        args << label;
    for (const QString& label : mode)
        args << label;
    c.callProcedure(QStringLiteral("Cardio..sp_HrtCarotid_Normal"), args);
}

} // namespace cardio::results::carotid
