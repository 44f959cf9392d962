#include "results/echo2d/DopplerForms.h"
#include "platform/database/NumberedColumns.h"
#include "results/echo2d/DopplerLayouts.h"

#include <QGroupBox>

using cardio::db::numbered;

using namespace cardio::results::echo2d;

namespace cardio::results {

const FlexEchoLayout& frm2DEchoVer9::declaration()
{
    // The TAPSE values stand between the grid's rows 8 and 9.
    static const FlexEchoLayout layout = dopplerLayout(
        {9, true, QStringLiteral("Cardio..tbhrtResults2"), QStringLiteral("RequestNum"), QStringLiteral("Normal"), QStringLiteral("Cell"), 29,
         numbered(QStringLiteral("Normal"), 1, 26) + numbered(QStringLiteral("Cell"), 29, 56) + numbered(QStringLiteral("Normal"), 27, 28)
             + numbered(QStringLiteral("Cell"), 57, 63)});
    return layout;
}

frm2DEchoVer9::frm2DEchoVer9(QWidget* parent) : FlexEchoForm(declaration(), parent)
{
    // The check list is kept, loaded and saved, but never shown.
    control<QGroupBox>(dopplerCheckList())->hide();
}

const FlexEchoLayout& frm2DEchoVer8::declaration()
{
    // Normal values and the grid's rows 5 to 9 as Result1 to Result61 of the numbered results.
    static const FlexEchoLayout layout = dopplerLayout({8, false, QStringLiteral("Cardio..tbhrtResults"), QStringLiteral("Requestnum"),
                                                        QStringLiteral("Result"), QStringLiteral("Result"), 27,
                                                        numbered(QStringLiteral("Result"), 1, 61)});
    return layout;
}

frm2DEchoVer8::frm2DEchoVer8(QWidget* parent) : FlexEchoForm(declaration(), parent)
{
    placeDopplerChecks(control<QGroupBox>(dopplerCheckList()));
}

} // namespace cardio::results
