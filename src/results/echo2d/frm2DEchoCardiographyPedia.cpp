/*
 * Describes the pediatric echo form as data: one table row whose columns are numbered by position,
 * and the boxes, grid cells and texts bound to those positions. The helpers feed a single profile,
 * which declaration() builds on first use and the constructor hands to ResultForm. A position must
 * mean the same thing in the row and in the bindings, since the number is what joins them.
 */
#include "results/echo2d/frm2DEchoCardiographyPedia.h"
#include "platform/database/NumberedColumns.h"
#include "results/echo2d/Echo2dLayout.h"
#include "results/echo2d/GridEchoShell.h"

using cardio::db::numbered;
using namespace cardio::results::echo2d;

namespace cardio::results {

namespace {

const QString kMMode = QStringLiteral("M-Mode");

QList<Binding> normalBoxes()
{
    QList<Binding> boxes;
    // i % 11 + 1 restarts the row count for the second table: box 13 stands in FUNCTION row 3 and
    // is kept at position 36.
    for (int i = 0; i < 22; ++i)
        boxes << Binding::box(QStringLiteral("txtNormal(%1)").arg(i), QString(), field(i + 23), Codec::AsTyped,
                              {kMMode, i < 11 ? QStringLiteral("DIMENSION") : QStringLiteral("FUNCTION"), i % 11 + 1, 1});
    return boxes;
}

// The Doppler grid: rows 1 to 6, columns 2 to 5, row by row at positions 47 to 70.
Binding valveGrid()
{
    // Column 0 yields -1 because it has no position; the last cell, r = 5 and c = 4, gives 47 + 20
    // + 3 = 70.
    return Binding::flexGrid(QStringLiteral("flxDobu"), QStringLiteral("Field"),
                             valveShape({"AORTIC", "MITRAL", "TRICUSPID", "PULMONIC", "PAP", "DESC AO"}), 6, 5,
                             [](int r, int c) { return c == 0 ? -1 : 47 + 4 * r + c - 1; }, {QStringLiteral("Doppler")});
}

RecordDeclaration examRow()
{
    const QString field = QStringLiteral("Field");
    // Positions 45 and 46 are not declared: the normal values end at 44 and the grid starts at 47.
    return gridRecord(QStringLiteral("Cardio..tbHrt_2DEchoPedia"), QStringLiteral("sp_Hrt2DEchoPediaExam"),
                      numbered(field, 1, 44) + numbered(field, 47, 70) + QStringList{"ResultDate", "StudyNo", "Conclusion"},
                      {QStringLiteral("Conclusion")});
}

} // namespace

const ResultFormProfile& frm2DEchoCardiographyPedia::declaration()
{
    static const ResultFormProfile profile = [] {
        ResultFormProfile p = vuqGridProfile(QStringLiteral("2D Echo Doppler Pedia"), examRow(), QStringLiteral("Exam2DEchoPedia.rpt"));
        // Result(0) to Result(10) under "DIMENSION", Result(11) to Result(21) under "FUNCTION"; box i
        // is position i + 1 and its typed normal value txtNormal(i) position i + 23.
        p.bindings << mModeTables({"LV(ed)", "LV(es)", "RV(ed)", "LA(es)", "RA(es)", "AORTA", "PA", "IVS(ed)", "IVS(es)", "LVPW(ed)", "LVPW(es)",
                                   "Ejection fracton %", "FS%", "TVA", "MVA", "RPA", "LPA", "RCA", "LCA", "", "", "Rhythm"})
                   << normalBoxes() << valveGrid()
                   << Binding::rich(QStringLiteral("txtComments"), QString(), QStringLiteral("Conclusion"), Codec::PlainText,
                                    {QStringLiteral("Conclusion")});
        return p;
    }();
    return profile;
}

frm2DEchoCardiographyPedia::frm2DEchoCardiographyPedia(QWidget* parent) : ResultForm(declaration(), parent)
{
    closeLines(tabResult);
}

} // namespace cardio::results
