/*
 * Maps the segment grid of 25 rows and six value columns to numbered database columns, and
 * declares the record that reads and saves them. One table gives each grid column its name prefix
 * and first number, and segmentGrid() and segmentColumn() both number their cells from it. The
 * record lists the same prefixes itself, so a change to the table needs a matching change there.
 */
#include "results/arterial/ArterialLowerRecord.h"

namespace cardio::results::arterial {

namespace {

const QStringList kHeader{"FileNum", "TapeNum", "Reason", "Comment", "Conclusion", "Technologist"};

// The six value columns in the grid's linear order, and the number of their row 1.
struct SegmentColumn {
    const char* prefix;
    int first;
};
// Both stenosis columns share one prefix: the right leg takes 1 to 25 and the left continues at
// 26.
const SegmentColumn kColumns[] = {{"RVelocity", 1}, {"RWave", 1}, {"LVelocity", 1}, {"LWave", 1}, {"Stenosis", 1}, {"Stenosis", 26}};

FlexShape segmentShape()
{
    FlexShape shape;
    // Each pair names its side, as the stenosis columns do.
    shape.columnCaptions = {"", "RIGHT VELOCITY", "RIGHT WAVEFORM", "LEFT VELOCITY", "LEFT WAVEFORM", "RIGHT Deg. of Stenosis",
                            "LEFT Deg. of Stenosis"};
    // Indented captions belong to the artery above them. "Proximal" occurs five times, so only the
    // row tells the segment: row 14 is that of the posterior tibial.
    shape.rowCaptions = {"Distal External Iliac", "Common Femoral", "DFA", "Superficial", "     Proximal", "     Middle", "     Distal",
                         "Popliteal", "     Proximal", "     Middle", "     Distal", "Tibio-peroneal Trunk", "Posterior Tibial",
                         "     Proximal", "     Middle", "     Distal", "Peroneal", "     Proximal", "     Middle", "     Distal",
                         "Anterior Tibial Origin", "     Proximal", "     Middle", "     Distal", "Dorsalis Pedis"};
    shape.columnWidths = {2100, 1900, 1900, 1900, 1900, 2200, 2100};
    shape.lockedColumns = {0};
    return shape;
}

} // namespace

QString segmentColumn(int column, int row)
{
    // The column must be 1 to 6 and the row counts from 1: (3, 4) gives LVelocity4 and (6, 1)
    // gives Stenosis26.
    const SegmentColumn& c = kColumns[column - 1];
    return QString::fromLatin1(c.prefix) + QString::number(c.first + row - 1);
}

const RecordDeclaration& arterialLowerRecord()
{
    static const RecordDeclaration d = [] {
        RecordDeclaration r;
        r.table = QStringLiteral("Cardio..tbHrt_ExamArterialLower");
        r.columns = {{QStringLiteral("RequestNum")}, {QStringLiteral("ResultDate"), ColumnRead::Day}};
        r.procedure = QStringLiteral("Cardio..sp_HrtExamArterialLower");
        r.arguments = {RecordArgument::key(), RecordArgument::resultDate()};
        for (const QString& name : kHeader) {
            r.columns << RecordColumn{name};
            r.arguments << RecordArgument::value(name);
        }
        for (const char* prefix : {"RVelocity", "RWave", "LVelocity", "LWave"}) {
            r.columns << cellColumns(QString::fromLatin1(prefix), 1, 25);
            r.arguments << cells(QString::fromLatin1(prefix), 1, 25);
        }
        r.columns << cellColumns(QStringLiteral("Stenosis"), 1, 50);
        r.arguments << cells(QStringLiteral("Stenosis"), 1, 50);
        return r;
    }();
    return d;
}

QList<Binding> segmentGrid(const QString& page)
{
    static const FlexShape shape = segmentShape();
    QList<Binding> bindings;
    for (int column = 1; column <= 6; ++column) {
        const SegmentColumn& c = kColumns[column - 1];
        // Six bindings share the one control gdDetails. Each numbers only its own column and
        // answers -1 for the others; r and col count from 0, so the sixth gives 26 at r = 0 and 50
        // at r = 24.
        bindings << Binding::flexGrid(QStringLiteral("gdDetails"), QString::fromLatin1(c.prefix), shape, 25, 6,
                                      [column, first = c.first](int r, int col) { return col + 1 == column ? first + r : -1; },
                                      {page, {}});
    }
    return bindings;
}

} // namespace cardio::results::arterial
