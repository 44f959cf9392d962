#include "results/echo2d/DopplerForms.h"
#include "platform/database/NumberedColumns.h"
#include "results/echo2d/DopplerLayouts.h"
#include "results/echo2d/Echo2dLayout.h"

#include <QGroupBox>

using cardio::db::numbered;

using namespace cardio::results::echo2d;

namespace cardio::results {

namespace {

// Layout 9's row of normal values in the request's tbhrtResults2 row: the TAPSE values stand
// between the grid's rows 8 and 9.
const QStringList kNormals9 = numbered(QStringLiteral("Normal"), 1, 26) + numbered(QStringLiteral("Cell"), 29, 56)
                              + numbered(QStringLiteral("Normal"), 27, 28) + numbered(QStringLiteral("Cell"), 57, 63);
// Layout 8's: normal values and the grid's rows 5 to 9 as Result1 to Result61 of the numbered results.
const QStringList kNormals8 = numbered(QStringLiteral("Result"), 1, 61);

} // namespace

const ResultFormProfile& frm2DEchoVer9::declaration()
{
    static const ResultFormProfile layout = dopplerLayout(
        9, dopplerMeasures(true, QStringLiteral("Normal")),
        {dopplerRows(1, 4, QStringLiteral("Cell"), 1, true), dopplerRows(5, 9, QStringLiteral("Cell"), 29, true)}, kNormals9,
        QStringLiteral("Cardio..tbhrtResults2"));
    return layout;
}

frm2DEchoVer9::frm2DEchoVer9(QWidget* parent) : FlexEchoForm(declaration(), parent)
{
    readNormals(normalsRow(QStringLiteral("Cardio..tbhrtResults2"), QStringLiteral("RequestNum"), kNormals9));
    // The check list is kept, loaded and saved, but never shown.
    control<QGroupBox>(dopplerCheckList())->hide();
}

const ResultFormProfile& frm2DEchoVer8::declaration()
{
    static const ResultFormProfile layout = dopplerLayout(
        8, dopplerMeasures(false, QStringLiteral("Result")),
        {dopplerRows(1, 4, QStringLiteral("Cell"), 1, false), dopplerRows(5, 9, QStringLiteral("Result"), 27, false)}, kNormals8,
        QStringLiteral("Cardio..tbhrtResults"));
    return layout;
}

frm2DEchoVer8::frm2DEchoVer8(QWidget* parent) : FlexEchoForm(declaration(), parent)
{
    readNormals(normalsRow(QStringLiteral("Cardio..tbhrtResults"), QStringLiteral("Requestnum"), kNormals8));
    placeDopplerChecks(control<QGroupBox>(dopplerCheckList()));
}

} // namespace cardio::results
