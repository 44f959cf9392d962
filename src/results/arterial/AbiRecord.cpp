/*
 * Describes one ankle-brachial result twice, as a stored record and as a grid for editing it. Both
 * draw on one list of fourteen cell names, right side first, so a grid cell and its column carry
 * the same name. The record also holds the result date and three texts, which have no cell in the
 * grid.
 */
#include "results/arterial/AbiRecord.h"

namespace cardio::results::arterial {

namespace {

const QStringList kRows{"Brachial", "PosteriorTibial", "DorsalisPedis", "Row4", "AnkleBrachialIndex", "PosteriorTibialIndex",
                        "DorsalisPedisIndex"};

// The cell columns, the right side's seven first.
const QStringList& cellNames()
{
    static const QStringList names = [] {
        QStringList all;
        for (const char* side : {"Right", "Left"})
            for (const QString& row : kRows)
                all << QString::fromLatin1(side) + row;
        return all;
    }();
    return names;
}

} // namespace

const RecordDeclaration& abiRecord()
{
    static const RecordDeclaration d = [] {
        RecordDeclaration r;
        r.table = QStringLiteral("Cardio..tbHrt_ABI");
        r.procedure = QStringLiteral("Cardio..sp_HrtABI");
        r.columns = {{QStringLiteral("RequestNum")}, {QStringLiteral("ResultDate"), ColumnRead::Moment}};
        r.arguments = {RecordArgument::key()};
        // The two lists differ in order: ResultDate is the second column but the sixteenth
        // argument, after the key and the fourteen cells.
        for (const QString& name : cellNames()) {
            r.columns << RecordColumn{name};
            r.arguments << RecordArgument::value(name);
        }
        r.arguments << RecordArgument::resultDate();
        for (const char* name : {"Remarks", "Conclusion", "Reason"}) {
            r.columns << RecordColumn{QString::fromLatin1(name)};
            r.arguments << RecordArgument::value(QString::fromLatin1(name));
        }
        return r;
    }();
    return d;
}

Binding abiGrid(const QString& page)
{
    const FlexShape shape{.columnCaptions = {"", "RIGHT", "LEFT"},
                          .rowCaptions = {"BRACHIAL", "POSTERIOR TIBIAL ARTERY", "DORSALIS PEDIS ARTERY", "", "ANKLE BRACHIAL INDEX",
                                          "POSTERIOR TIBIAL ARTERY", "DORSALIS PEDIS ARTERY"},
                          .columnWidths = {2500, 4000, 4000}};
    // Numbers run down RIGHT and then LEFT: the first row gives 1 and 8, the last cell 14, which
    // matches each name's place in cellNames().
    Binding b = Binding::flexGrid(QStringLiteral("flxMode"), QString(), shape, 7, 2, [](int r, int c) { return 1 + c * 7 + r; },
                                  {.page = page});
    b.cellNames = cellNames();
    return b;
}

} // namespace cardio::results::arterial
