/*
 * Declares an echo Doppler form from shared layout helpers: measurement tables with fixed normal
 * texts, a valve grid and a conclusion, all stored in one exam row. The tables fill positions 1 to
 * 24 and the valve grid 27 to 46, and examRow() must list a Field column for each of them.
 */
#include "results/echo2d/frm2DEchoCardiography.h"
#include "platform/database/NumberedColumns.h"
#include "results/echo2d/Echo2dLayout.h"
#include "results/echo2d/GridEchoShell.h"

using cardio::db::numbered;
using namespace cardio::results::echo2d;

namespace cardio::results {

namespace {

// The valve grid: rows AORTIC to PULMONIC at positions 27 to 42 row by row, PAT at 43 to 46.
Binding valveGrid()
{
    // Column 0 holds the valve names and is not stored. AORTIC starts at 27, PULMONIC ends at 27 +
    // 12 + 3 = 42, and the PAT row goes on from 43 to 46.
    return Binding::flexGrid(QStringLiteral("flxDobu"), QStringLiteral("Field"), valveShape({"AORTIC", "MITRAL", "TRICUSPID", "PULMONIC", "PAT"}),
                             5, 5, [](int r, int c) { return c == 0 ? -1 : r < 4 ? 27 + r * 4 + c - 1 : 43 + c - 1; },
                             {QStringLiteral("Doppler")});
}

RecordDeclaration examRow()
{
    // Fields 25 and 26 are left out because neither the tables nor the valve grid produces those
    // positions. A new cell that used them would need its column added here.
    const QString field = QStringLiteral("Field");
    return gridRecord(QStringLiteral("Cardio..tbHrt_2DEcho"), QStringLiteral("sp_Hrt2DEchoExam"),
                      numbered(field, 1, 24) + numbered(field, 27, 42) + QStringList{"ResultDate", "StudyNo", "Conclusion"}
                          + numbered(field, 43, 46),
                      {QStringLiteral("Conclusion")});
}

} // namespace

const ResultFormProfile& frm2DEchoCardiography::declaration()
{
    static const ResultFormProfile profile = [] {
        // The two lists below run in parallel, 24 names and 24 normal texts, so an entry added to
        // or removed from one alone would shift the texts against their names. An empty string
        // holds the place of a measurement without a normal text.
        ResultFormProfile p = vuqGridProfile(QStringLiteral("2D Echo Doppler"), examRow(), QStringLiteral("Exam2DEcho.rpt"));
        // Result(0) to Result(11) under "DIMENSION", Result(12) to Result(23) under "FUNCTION", each with
        // its fixed normal text; box i is position i + 1.
        p.bindings << mModeTables({"LV(ed)", "LV(es)", "RV(ed)", "LA(es)", "RA(es)", "AORTA", "PA", "IVS(ed)", "IVS(es)", "LVPW(ed)", "LVPW(es)", "LVET",
                                   "LVEDV", "LVESV", "STROKE VOLUME", "CO", "CI", "Ejection fraction %", "FS%", "VCF(CIR/SEC)", "EPSS", "Wall Stress(S)",
                                   "Wall Stress(D)", "Rhythm"},
                                  {"40-50mm", "mm", "cc", "cc", "7-11mm", "", "7-11mm", "", "cc/beat", "1/min", "1/min", "1/min", "55-77%", "55-77%",
                                   "55-77%", "28-41%", "<1cm", "cm", "M(<=134g/m)2", "F(<=110g/m)2", "M(<=140g/m)", "F(<=98g/m)", "F(<=98g/m)",
                                   "F(<=98g/m)"})
                   << valveGrid()
                   << Binding::rich(QStringLiteral("txtComments"), QString(), QStringLiteral("Conclusion"), Codec::PlainText,
                                    {QStringLiteral("Conclusion")});
        // Exam2DEcho.rpt above is the general report; this choice names another one for the reader
        // "VQ", compared with case, so "vq" does not select it.
        p.reportChoices = {{ReportBy::Reader, QStringLiteral("VQ"), QStringLiteral("Exam2DEchoVQ.rpt"), {}, {}, {}, Qt::CaseSensitive}};
        return p;
    }();
    return profile;
}

frm2DEchoCardiography::frm2DEchoCardiography(QWidget* parent) : ResultForm(declaration(), parent)
{
    // Runs in the body because tabResult belongs to the base form, which is complete only by then.
    closeLines(tabResult);
}

} // namespace cardio::results
