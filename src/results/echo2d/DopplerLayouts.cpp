/*
 * Builds the declarations behind the Doppler layouts as data, and rearranges one finished frame.
 * dopplerLayout joins the storage row from layoutRow with the screen's bindings, and the two meet
 * only by name: the value name in a binding has to be one that the row or the normal values carry.
 * The forms of layouts 8 and 9 pass in dopplerMeasures and their list of normal-value names, and
 * use that same list again with normalsRow to read the values back. placeDopplerChecks works on
 * live widgets, so it runs after the form has built its controls.
 */
#include "results/echo2d/DopplerLayouts.h"
#include "results/echo2d/Echo2dLayout.h"

#include <QGridLayout>
#include <QGroupBox>

namespace cardio::results::echo2d {

namespace {

// The order is part of the procedure call: these eight follow the key, 22 measurements and 28
// cells, which makes 1 + 22 + 28 + 8 = 59 arguments. A name moved here shifts the values passed to
// the procedure.
const QStringList kNamed{"Doppler29", "Doppler30", "Doppler", "ResultDate", "Height", "Weight", "Medical", "Conclusion"};

// The layout row: the request, the measurements, the grid's rows 1 to 4 (Cell1 to Cell28) and
// the named values, in the order of the procedure's first 59 arguments, then the normal values.
RecordDeclaration layoutRow(int version, const QStringList& normalArguments, const QString& normalsTable)
{
    RecordDeclaration d;
    d.table = QStringLiteral("Cardio..tbHrt_2DEchoVer%1").arg(version);
    d.columns = QList<RecordColumn>{{QStringLiteral("RequestNum")}} + cellColumns(QStringLiteral("Measurement"), 1, 22)
                + cellColumns(QStringLiteral("Cell"), 1, 28);
    d.procedure = QStringLiteral("Cardio..spHrt_2DEchoVer%1").arg(version);
    d.arguments = QList<RecordArgument>{RecordArgument::key()} + cells(QStringLiteral("Measurement"), 1, 22)
                  + cells(QStringLiteral("Cell"), 1, 28);
    // One loop fills both lists, so columns and arguments keep the same order. ResultDate is the
    // exception in kind: it is read as a moment and passed through its own argument type instead
    // of as a named value.
    for (const QString& name : kNamed) {
        d.columns << RecordColumn{name, name == QLatin1String("ResultDate") ? ColumnRead::Moment : ColumnRead::Text};
        d.arguments << (name == QLatin1String("ResultDate") ? RecordArgument::resultDate() : RecordArgument::value(name));
    }
    // These start at argument 60. Layout 8 passes 61 names and so ends at 120, layout 9 passes 63
    // and ends at 122; layout 7 passes none.
    for (const QString& name : normalArguments)
        d.arguments << RecordArgument::value(name);
    // The names serve twice: as arguments above and here as the columns the procedure fills in the
    // second table. Without a table name the procedure is declared with the layout row alone.
    if (!normalsTable.isEmpty())
        d.procedureTables << ProcedureTable{normalsTable, normalArguments};
    return d;
}

} // namespace

ResultFormProfile dopplerLayout(int version, const QList<Binding>& page1, const QList<Binding>& grid, const QStringList& normalArguments,
                                const QString& normalsTable)
{
    ResultFormProfile p = FlexEchoForm::frame(version, layoutRow(version, normalArguments, normalsTable));
    // Appends to the profile that frame has begun, so whatever bindings it already holds stay
    // first. PA Pressure and QPQS are stored in Doppler29 and Doppler30, while the plain Doppler
    // column belongs to the check list.
    p.bindings << Binding::box(QStringLiteral("txtMedical"), QStringLiteral("Medical Diagnosis"), QStringLiteral("Medical"),
                               Codec::Backticks, {header::Page})
               << Binding::box(QStringLiteral("txtHeight"), QStringLiteral("Height"), QStringLiteral("Height"), Codec::Backticks,
                               {header::Page})
               << Binding::box(QStringLiteral("txtWeight"), QStringLiteral("Weight"), QStringLiteral("Weight"), Codec::AsTyped,
                               {header::Page})
               << page1
               << grid
               << Binding::box(QStringLiteral("PAPressure"), QStringLiteral("PA Pressure"), QStringLiteral("Doppler29"),
                               Codec::AsTyped, {FlexEchoForm::Screen2, QStringLiteral("Pressure"), 0, 0})
               << Binding::box(QStringLiteral("QPQS"), QStringLiteral("QPQS"), QStringLiteral("Doppler30"), Codec::AsTyped,
                               {FlexEchoForm::Screen2, QStringLiteral("Pressure"), 0, 1})
               << dopplerCheckList()
               << Binding::memo(QStringLiteral("rtfConclusion"), QString(), QStringLiteral("Conclusion"), Codec::PlainBackticks,
                                {FlexEchoForm::Screen3});
    return p;
}

QList<Binding> dopplerMeasures(bool tapse, const QString& normalPrefix)
{
    // Result(i) is stored as Measurement<i + 1>, txtResult(i) as the normal values' prefix and i + 1.
    const auto box = [&normalPrefix](bool normal, int i) {
        // Control names and stored names overlap in layout 8, whose prefix is "Result": the
        // control Result(0) is stored as Measurement1, and txtResult(0) as Result1.
        return Binding::box(QStringLiteral("%1(%2)").arg(normal ? "txtResult" : "Result").arg(i), {},
                            (normal ? normalPrefix : QStringLiteral("Measurement")) + QString::number(i + 1));
    };
    // A row: the measurement box under its caption, its normal value beside it.
    const auto row = [&box](const QString& caption, Binding measurement, int normal) {
        // Only the measurement box gets the caption; the normal value stays without one and is
        // moved to column 1.
        measurement.caption = caption;
        Binding value = box(true, normal);
        value.place.column = 1;
        return QList<Binding>{measurement, value};
    };
    // For rows where both boxes share an index, as LVEF does: Result(6) with txtResult(6). The
    // rows that call row directly are those where the two indexes part.
    const auto pair = [&](const QString& caption, int i) { return row(caption, box(false, i), i); };
    QList<QList<Binding>> dimensions{pair("IVS (ed)", 0), pair("LV (ed)", 1),   pair("LVPW (ed)", 2), pair("IVS (es)", 3),
                                     pair("LV (es)", 4),  pair("LVPW (es)", 5), pair("LVEF", 6),      pair("LVFS", 7),
                                     pair("RVFAC", 8),    pair("Aorta", 9),     pair("LAd", 10),      pair("LA/Aorta", 11)};
    // Index 9 is the place after RVFAC (8) and before Aorta. Both boxes are of the normal-value
    // kind, 26 and 27, so in layout 9 the measurement is kept as Normal27 and its normal value as
    // Normal28.
    if (tapse)
        dimensions.insert(9, row(QStringLiteral("TAPSE"), box(true, 26), 27));
    // AV and PV Annulus keep even their measurements among the normal values (boxes 19 and 20), so
    // MV Annulus takes Result(19), stored as Measurement20. The normal values then run on from 21
    // to 25, which uses up names 1 to 26.
    const QList<QList<Binding>> parameters{pair("MPA", 12), pair("RPA", 13), pair("LPA", 14), pair("RVOT", 15), pair("LVOT", 16),
                                           pair("RCA", 17), pair("LCA", 18), row("AV Annulus", box(true, 19), 21),
                                           row("PV Annulus", box(true, 20), 22), row("MV Annulus", box(false, 19), 23),
                                           row("TV Annulus", box(false, 20), 24), row("Abdominal Ao", box(false, 21), 25)};
    const QStringList headings{QString(), QStringLiteral("Measurements"), QStringLiteral("Normal Values")};
    return measureTable(FlexEchoForm::Screen1, QStringLiteral("Dimensions"), headings, dimensions)
           + measureTable(FlexEchoForm::Screen1, QStringLiteral("Parameters"), headings, parameters);
}

RecordDeclaration normalsRow(const QString& table, const QString& key, const QStringList& columns)
{
    // No procedure or arguments are set, so this declaration describes reading only. The key's
    // column name is passed in because the two tables spell it differently.
    RecordDeclaration d;
    d.table = table;
    d.key = key;
    for (const QString& name : columns)
        d.columns << RecordColumn{name};
    return d;
}

ResultFormProfile dopplerLayout7()
{
    const QString page = FlexEchoForm::Screen1, doppler = QStringLiteral("Doppler");
    const QStringList headings{"Measurements", "Normal Values"};
    const QList<Binding> page1 =
        measureTable(page, QStringLiteral("Dimensions"), QStringList{"Dimensions"} + headings,
                     {measure("IVS (ed)", 0, ""), measure("LV (ed)", 1, "(3.0 - 4.7)"), measure("LVPW (ed)", 2, "(0.6 - 0.9)"), title(),
                      measure("IVS (es)", 3, "(2.0 - 3.0)"), measure("LV (es)", 4, "(0.5 - 1.0)"), measure("LVPW (es)", 5, "7-23"), title(),
                      measure("LVEF", 6, ">50%"), measure(QString(), 7, ">45%"), measure("FS", 8, "36 - 38%"), title(),
                      measure("Aorta", 9, ""), measure("LAd", 10, ""), measure("LA/Aorta", 11, "")})
        + measureTable(page, QStringLiteral("Parameters"), QStringList{"Parameters"} + headings,
                       {measure("MPA", 12), measure("RPA", 13), measure("LPA", 14), measure("RVOT", 15), measure("LVOT", 16), title(),
                        measure("RCA", 17), measure("LCA", 18), title(), measure("LV Annulus", 19), measure("TV Annulus", 20),
                        measure("Abdominal Ao", 21)});
    // Numbers the cells row by row from 1: row 0, column 0 is Cell1 and row 3, column 6 is 1 + 21
    // + 6 = Cell28, the last cell of the layout row.
    const Binding grid = Binding::flexGrid(QStringLiteral("flxDoppler"), QStringLiteral("Cell"), dopplerShape(4), 4, 7,
                                           [](int r, int c) { return 1 + 7 * r + c; }, {FlexEchoForm::Screen2, doppler, 0});
    return dopplerLayout(7, page1, {grid});
}

const Binding& dopplerCheckList()
{
    // Built once and shared: the profile declares the list with this binding, and the forms find
    // its group box through the same one.
    static const Binding checks = printedAs(Binding::checkList(QStringLiteral("chkDoppler"), QStringLiteral("Frame3"), QStringLiteral("Doppler"),
                                                               dopplerChecks(), {.page = FlexEchoForm::Screen2}),
                                            QStringLiteral("DopplerFindings"));
    return checks;
}

void placeDopplerChecks(QGroupBox* frame)
{
    constexpr int kLeftRows = 10;
    // The frame must already have a grid layout, as the cast does not test for it.
    auto* grid = static_cast<QGridLayout*>(frame->layout());
    // Close together, so that the list stands whole under the grid on the smallest screen.
    grid->setVerticalSpacing(0);
    const QMargins m = grid->contentsMargins();
    grid->setContentsMargins(m.left(), 0, m.right(), 0);
    // The boxes in the order the binding built them, placed again.
    QList<QWidget*> boxes;
    // takeAt hands over the layout item, which is deleted here; the check box itself remains a
    // child of the frame. All boxes are taken out before any is put back, since adding inside this
    // loop would keep it from ending.
    while (QLayoutItem* item = grid->takeAt(0)) {
        boxes << item->widget();
        delete item;
    }
    // Box 9 lands in row 9 of column 0, box 10 in row 0 of column 1.
    for (int i = 0; i < boxes.size(); ++i)
        grid->addWidget(boxes[i], i % kLeftRows, i / kLeftRows);
}

} // namespace cardio::results::echo2d
