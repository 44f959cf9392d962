/*
 * Builds the layout of an echo form whose values lie in two table rows but are written by one
 * procedure call. layoutRow() names the columns of the first row and the arguments for both,
 * normalsRow() the columns of the second. declaration() binds every value for the screen and
 * repeats those of the second row in numberedBindings, so moving a value between the rows means
 * changing columns, arguments and bindings together.
 */
#include "results/echo2d/frm2DEchoVer9.h"
#include "results/echo2d/Echo2dLayout.h"

#include <QGroupBox>

using namespace cardio::results;
using namespace cardio::results::echo2d;

namespace {

// The fourteen labels share one check list bound to the single column Doppler.
const QStringList kChecks{"Abdominal and Atrial Situs",
                          "AV and VA concordance",
                          "Normal Systematic and pulmonary venous connections",
                          "Intact interatrial septrum",
                          "Intact interventricular septrum",
                          "Normally related great arteries",
                          "No right ventricular outflow tract obstruction",
                          "No left ventricular outflow tract obstruction",
                          "Good gross biventricular contractility",
                          "No chamber enlargement",
                          "Left sided aortic arch",
                          "No coarctation of aorta",
                          "No Patent Ductus Arteriosus",
                          "No pericardial effusion"};

// The layout row: arguments 1 to 59 of the procedure; 60 to 122 go to tbhrtResults2.
RecordDeclaration layoutRow()
{
    RecordDeclaration d;
    d.table = QStringLiteral("Cardio..tbHrt_2DEchoVer9");
    // Fewer columns are read here than arguments are written: 1 + 22 + 28 + 8 = 59, the part that
    // lives in this table.
    d.columns = QList<RecordColumn>{{QStringLiteral("RequestNum")}} + cellColumns(QStringLiteral("Measurement"), 1, 22)
                + cellColumns(QStringLiteral("Cell"), 1, 28)
                + QList<RecordColumn>{{QStringLiteral("Doppler29")}, {QStringLiteral("Doppler30")}, {QStringLiteral("Doppler")},
                                      {QStringLiteral("ResultDate"), ColumnRead::Moment}, {QStringLiteral("Height")},
                                      {QStringLiteral("Weight")}, {QStringLiteral("Medical")}, {QStringLiteral("Conclusion")}};
    d.procedure = QStringLiteral("Cardio..spHrt_2DEchoVer9");
    // The order follows the procedure's arguments. The key is 1, the measurements 2 to 23, cells 1
    // to 28 take 24 to 51 and the eight named values 52 to 59. After that the groups interleave:
    // Normal1 to Normal26 at 60 to 85, Cell29 to Cell56 at 86 to 113, Normal27 and Normal28 at 114
    // and 115, Cell57 to Cell63 at 116 to 122. Moving the two late normal values up to the others
    // would shift Cell29 to Cell56 by two places.
    d.arguments = QList<RecordArgument>{RecordArgument::key()} + cells(QStringLiteral("Measurement"), 1, 22)
                  + cells(QStringLiteral("Cell"), 1, 28)
                  + QList<RecordArgument>{RecordArgument::value(QStringLiteral("Doppler29")), RecordArgument::value(QStringLiteral("Doppler30")),
                                          RecordArgument::value(QStringLiteral("Doppler")), RecordArgument::resultDate(),
                                          RecordArgument::value(QStringLiteral("Height")), RecordArgument::value(QStringLiteral("Weight")),
                                          RecordArgument::value(QStringLiteral("Medical")), RecordArgument::value(QStringLiteral("Conclusion"))}
                  + cells(QStringLiteral("Normal"), 1, 26) + cells(QStringLiteral("Cell"), 29, 56)
                  + QList<RecordArgument>{RecordArgument::value(QStringLiteral("Normal27")), RecordArgument::value(QStringLiteral("Normal28"))}
                  + cells(QStringLiteral("Cell"), 57, 63);
    return d;
}

RecordDeclaration normalsRow()
{
    // No procedure or arguments are set: the 28 normal values and 35 cells are written through
    // layoutRow(), as its arguments 60 to 122.
    RecordDeclaration d;
    d.table = QStringLiteral("Cardio..tbhrtResults2");
    d.columns = cellColumns(QStringLiteral("Normal"), 1, 28) + cellColumns(QStringLiteral("Cell"), 29, 63);
    return d;
}

} // namespace

const FlexEchoLayout& frm2DEchoVer9::declaration()
{
    static const FlexEchoLayout layout = [] {
        FlexEchoLayout l;
        ResultFormProfile& p = l.profile;
        // p refers into l, and this assignment replaces the whole profile, so it has to come
        // before any binding is added.
        p = FlexEchoForm::frame(layoutRow(), QStringLiteral("Exam_2DEcho_Ver9.rpt"));
        const QList<Binding> page1 = measureBindings(QStringLiteral("Dimensions"), dimensionRows(true))
                                     + measureBindings(QStringLiteral("Parameters"), parameterRows());
        p.bindings << Binding::box(QStringLiteral("txtMedical"), QStringLiteral("Medical Diagnosis"), QStringLiteral("Medical"),
                                   Codec::Backticks, {header::Page})
                   << Binding::box(QStringLiteral("txtHeight"), QStringLiteral("Height"), QStringLiteral("Height"), Codec::Backticks,
                                   {header::Page})
                   << Binding::box(QStringLiteral("txtWeight"), QStringLiteral("Weight"), QStringLiteral("Weight"), Codec::AsTyped,
                                   {header::Page})
                   << page1 << dopplerRows(1, 4) << dopplerRows(5, 9)
                   << Binding::box(QStringLiteral("PAPressure"), QStringLiteral("PA Pressure"), QStringLiteral("Doppler29"),
                                   Codec::AsTyped, {FlexEchoForm::Screen2, QStringLiteral("Pressure"), 0, 0})
                   << Binding::box(QStringLiteral("QPQS"), QStringLiteral("QPQS"), QStringLiteral("Doppler30"), Codec::AsTyped,
                                   {FlexEchoForm::Screen2, QStringLiteral("Pressure"), 0, 1})
                   << Binding::checkList(QStringLiteral("chkDoppler"), QStringLiteral("Frame3"), QStringLiteral("Doppler"), kChecks,
                                         {FlexEchoForm::Screen2})
                   << Binding::memo(QStringLiteral("rtfConclusion"), QString(), QStringLiteral("Conclusion"), Codec::PlainBackticks,
                                    {FlexEchoForm::Screen3});
        l.numbered = normalsRow();
        // The page holds results and normal values side by side; the column name separates them,
        // so Normal3 is taken here and Measurement3 is not.
        for (const Binding& b : page1)
            if (b.column.startsWith(QLatin1String("Normal")))
                l.numberedBindings << b;
        // The grid is split between the tables after row 4: rows 1 to 4 use the first 28 cells,
        // rows 5 to 9 use Cell29 to Cell63, seven to a row.
        l.numberedBindings << dopplerRows(5, 9);
        return l;
    }();
    return layout;
}

frm2DEchoVer9::frm2DEchoVer9(QWidget* parent) : FlexEchoForm(declaration(), parent)
{
    // The check list is kept, loaded and saved, but never shown.
    if (auto* frame = findChild<QGroupBox*>(QStringLiteral("chkDoppler")))
        frame->hide();
}
