// The venous grid result forms as declarations over the frame.
#include "results/venous/VenousGridForms.h"
#include "platform/database/NumberedColumns.h"

namespace cardio::results {
using namespace venous;

namespace {

// examRow recognises a date by these two names, so the lists passed to it must spell them exactly
// so.
const QString kResultDate = QStringLiteral("ResultDate");
const QString kDatePerformed = QStringLiteral("DatePerformed");
const QString kScreen2 = QStringLiteral("Screen 2");

// The exam row: the request, the grid's cells in storage order, then the named values in
// the order of the procedure's arguments.
RecordDeclaration examRow(const QString& table, const QString& procedure, const VenousGrid& grid, const QStringList& named)
{
    // The grid's rows and columns must be set before this call, as they decide how many cells are
    // declared. A later change to the grid would leave the record with the old number.
    RecordDeclaration d;
    d.table = QStringLiteral("Cardio..") + table;
    d.procedure = QStringLiteral("Cardio..") + procedure;
    d.columns = QList<RecordColumn>{{QStringLiteral("RequestNum")}} + gridColumns(grid);
    // Two arguments come before the cells, so the first named value is argument 2 + rows * columns
    // + 1: for one row of 16 columns, the 19th.
    d.arguments = QList<RecordArgument>{RecordArgument::mode(), RecordArgument::key()} + gridArguments(grid);
    // One list feeds both the columns read and the arguments sent. Moving a name in it therefore
    // moves the procedure's argument, while a name left out is neither read nor saved.
    for (const QString& name : named) {
        // The comparison is by exact name and case; a date under another name would be read and
        // sent as plain text.
        const bool date = name == kResultDate || name == kDatePerformed;
        d.columns << RecordColumn{name, date ? ColumnRead::Moment : ColumnRead::Text};
        d.arguments << (date ? RecordArgument::value(name, ArgumentFormat::Date) : RecordArgument::value(name));
    }
    return d;
}

// Column 0, which holds the row captions, gets its own width and the value columns share the
// other. The list has count + 1 entries: widths(900, 450, 24) gives 25, as many as the captions of
// sidePairs(12).
QList<int> widths(int first, int each, int count)
{
    QList<int> list{first};
    for (int i = 0; i < count; ++i)
        list << each;
    return list;
}

// Sets the page alone; the other parts of the placement keep their defaults.
Placement on(const QString& page)
{
    Placement at;
    at.page = page;
    return at;
}

// The second generation's measurements and technologist, in the header.
QList<Binding> measurements()
{
    // The column names here must also stand in the record of each form that uses these boxes:
    // kScanNamed carries the first five, and the forms add Technician themselves at the end of
    // their lists.
    return {header::box(QStringLiteral("txtSerialNum"), QStringLiteral("Serial Number"), QStringLiteral("Serialnum")),
            header::box(QStringLiteral("txtHeight"), QStringLiteral("Height"), QStringLiteral("Height"), Codec::Backticks),
            header::box(QStringLiteral("txtWeight"), QStringLiteral("Weight"), QStringLiteral("Weight")),
            header::box(QStringLiteral("txtBP"), QStringLiteral("BP"), QStringLiteral("BP")),
            header::box(QStringLiteral("txtClinical"), QStringLiteral("Clinical Diagnosis"), QStringLiteral("Clinical"), Codec::Backticks),
            header::box(QStringLiteral("txtTechnician"), QStringLiteral("Technologist"), QStringLiteral("Technician"))};
}

// A text area on a page of its own choosing, with an empty text in place of a caption. The control
// name matters beyond the binding: a form's coded target refers to the conclusion by it.
Binding memo(const QString& control, const QString& column, const QString& page)
{
    return Binding::memo(control, QString(), column, Codec::PlainBackticks, on(page));
}

// Seven findings over right and left columns of each vein.
VenousGrid findingsGrid(const QStringList& veins, bool rowWise)
{
    // The vein list sets the number of rows and with it the cell numbering. With ten veins, row 2
    // of column 3 is 10 * 2 + 2 = Cell22; an eleventh vein would make it Cell24, so saved rows
    // would show their values in other places.
    VenousGrid g;
    g.rows = int(veins.size());
    // Seven pairs make 14 value columns. This count, the captions, the widths and the pair names
    // must change together.
    g.columns = 14;
    g.columnCaptions = sidePairs(7);
    g.rowCaptions = veins;
    g.columnWidths = widths(900, 750, 14);
    // Replaces the true that VenousGrid's constructor sets. It changes how Enter walks, not how
    // the cells are numbered.
    g.rowWise = rowWise;
    g.pairNames = {"B-mode Image", "Color Flow", "Spontaneous", "Phasic", "Augmented", "Competent", "Non-pulsative"};
    return g;
}

// B-mode and colour flow under right and left, walked down the columns.
VenousGrid sidesGrid(const QStringList& veins, int firstWidth, int width)
{
    // Here a pair is a side and its two columns are the findings: 1 is right B-mode, 2 right
    // colour flow, 3 left B-mode, 4 left colour flow. In findingsGrid a pair is a finding and its
    // columns are the sides.
    VenousGrid g;
    g.rows = int(veins.size());
    g.columns = 4;
    // The blanks make up for the shorter word: 5 letters + 18 and 4 letters + 19 both come to 23,
    // so "B-mode" starts at the same character in both captions.
    g.columnCaptions = {QString(), QStringLiteral("Right") + QString(18, QLatin1Char(' ')) + QStringLiteral("B-mode"),
                        QStringLiteral("Color Flow"), QStringLiteral("Left") + QString(19, QLatin1Char(' ')) + QStringLiteral("B-mode"),
                        QStringLiteral("Color Flow")};
    g.rowCaptions = veins;
    g.columnWidths = widths(firstWidth, width, 4);
    g.captionRowHeight = 500;
    g.rowWise = false;
    g.pairNames = {"Right", "Left"};
    return g;
}

// The position of a name is its grid row and so part of the cell number. Reordering the list would
// put saved findings beside other veins, in both forms that build their rows from it.
const QStringList kLowerVeins{"CFV", "SFJ/GSV", "DFV", "SFV P", "SFV M", "SFV D", "POP V", "SPJ/SSV", "PTV", "PERONEAL"};
// The named values with which the three scan forms begin, in argument order. A change here shifts
// the arguments of three different procedures.
const QStringList kScanNamed{"ResultDate", "Serialnum", "Height", "Weight", "BP", "Clinical"};

} // namespace

// Built once, on the first call, and kept until the program ends. VenousGridForm stores a
// reference to the layout it is given, so a layout with a shorter life would leave the form
// reading freed memory. The other declarations below follow the same pattern.
const VenousGridLayout& frmVenousLower::declaration()
{
    static const VenousGridLayout layout = [] {
        VenousGridLayout l;
        // The segment names and row captions come from the label table on each opening, so the
        // grid declares neither here. Its shape has to fit that table: twelve segments over 24
        // columns, six characteristics down six rows.
        l.labels = true;
        l.grid.rows = 6;
        l.grid.columns = 24;
        l.grid.columnCaptions = sidePairs(12);
        l.grid.columnWidths = widths(900, 450, 24);
        // Eight names and ten numbered ones make 18 values after the 6 * 24 = 144 cells; with the
        // mode and the key the procedure gets 164 arguments.
        const QStringList named = QStringList{"ResultDate", "FileNum", "Reason", "Result", "Comments", "Technologist", "INTER1", "INTER2"}
                                  + cardio::db::numbered(QStringLiteral("Inter"), 3, 12);
        // The frame returns a whole new profile, so it has to be assigned before the bindings are
        // set; the other way round they would be lost.
        l.profile = VenousGridForm::frame(QStringLiteral("Venous Lower"), examRow("tbHrt_VenousLower", "sp_HrtVenousLower", l.grid, named),
                                          QStringLiteral("VenousLower.rpt"), QStringLiteral("Venous Duplex Exam Lower"));
        // The place of a caption in this list decides the column its box is stored in: the third,
        // "Deep Venous Insufficiency", belongs to Inter3. Rewording a caption is harmless to saved
        // rows, but reordering changes what their marks mean.
        Binding findings = Binding::array(QStringLiteral("chkInter"),
                                          {"No evidence of Deep Venous Thrombosis (DVT)", "Deep Venous Thrombosis",
                                           "Deep Venous Insufficiency", "Superficial Venous Thrombosis",
                                           "Superficial Venous Insufficiency", "Junctional Insufficiency", "Rheologic stasis",
                                           "Thrombosed varicosities", "Non-thrombosed varicosities", "AV fistula",
                                           "Venous hypertension", "Lymphedema/Tissue edema"},
                                          QStringLiteral("Inter"), 1, on(QStringLiteral("Interpretation")));
        // The array is turned into check boxes, and the codec changes with the widget so that a
        // column's text is read and written as a check mark.
        findings.widget = Widget::Check;
        findings.codec = Codec::CheckX;
        // The grid's binding must be made from the same grid and page that the form's constructor
        // uses, since the constructor builds this binding again to find the grid control.
        l.profile.bindings = {header::box(QStringLiteral("txtReason"), QStringLiteral("Reason for exam"), QStringLiteral("Reason"), Codec::Backticks),
                              header::box(QStringLiteral("txtTechnologist"), QStringLiteral("Technologist"), QStringLiteral("Technologist")),
                              header::box(QStringLiteral("txtFileNum"), QStringLiteral("File #"), QStringLiteral("FileNum")),
                              header::box(QStringLiteral("txtResult"), QStringLiteral("Venous Duplex Result"), QStringLiteral("Result"), Codec::Backticks),
                              gridBinding(l.grid, l.gridPage),
                              memo(QStringLiteral("txtComments"), QStringLiteral("Comments"), QStringLiteral("Comments")),
                              findings};
        return l;
    }();
    return layout;
}

// A single row under eight veins, with fixed captions instead of the label table. With one row the
// cell number equals the column: PERONEAL, the sixth pair, is Cell11 on the right and Cell12 on
// the left.
const VenousGridLayout& frmVenousCompression::declaration()
{
    static const VenousGridLayout layout = [] {
        VenousGridLayout l;
        l.grid.rows = 1;
        l.grid.columns = 16;
        l.grid.columnCaptions = sidePairs(8);
        l.grid.rowCaptions = {QStringLiteral("Vein Compressibility")};
        l.grid.columnWidths = widths(1800, 600, 16);
        l.grid.pairNames = {"EI", "CF", "SF", "POP", "PT", "PERONEAL", "GSV", "LSV"};
        // The file number comes before the result date here, unlike in the other records; the list
        // follows this procedure's own argument order.
        l.profile = VenousGridForm::frame(
            QStringLiteral("Venous Compression"),
            examRow("tbHrt_VenousCompression", "sp_HrtVenousCompression", l.grid,
                    {"FileNum", "ResultDate", "Reason", "Findings", "Interpretation", "Technologist"}),
            QStringLiteral("ExamVenousCompress.rpt"), QStringLiteral("Venous Compression"));
        l.profile.bindings = {header::box(QStringLiteral("txtTechnologist"), QStringLiteral("Technologist"), QStringLiteral("Technologist")),
                              header::box(QStringLiteral("txtReason"), QStringLiteral("Reason for exam"), QStringLiteral("Reason"), Codec::Backticks),
                              header::box(QStringLiteral("txtFileNum"), QStringLiteral("File #"), QStringLiteral("FileNum")),
                              gridBinding(l.grid, l.gridPage),
                              memo(QStringLiteral("txtFindings"), QStringLiteral("Findings"), QStringLiteral("Findings")),
                              memo(QStringLiteral("txtInterpretation"), QStringLiteral("Interpretation"), QStringLiteral("Interpretation"))};
        return l;
    }();
    return layout;
}

// Ten veins by 14 columns give 140 cells, with Enter walking along the rows. It is a
// first-generation form, without the measurements or the date performed.
const VenousGridLayout& frmVenousDuplexLower::declaration()
{
    static const VenousGridLayout layout = [] {
        VenousGridLayout l;
        l.grid = findingsGrid(kLowerVeins, true);
        l.profile = VenousGridForm::frame(
            QStringLiteral("Venous Duplex Lower"),
            examRow("tbHrt_VenousDuplexLower", "spHrtExamVenousLower", l.grid, {"ResultDate", "StudyNum", "Remarks", "Conclusion"}),
            QStringLiteral("VenousDuplexLower.rpt"), QStringLiteral("Venous Duplex Exam Lower"));
        // The plain frame sets no coded source, so the form adds it. The target must be the name
        // of the conclusion's memo below, where the picked text goes.
        l.profile.coded = CodedSource::RadiologySearch;
        l.profile.codedTarget = QStringLiteral("rtfConclusion");
        l.profile.bindings = {header::box(QStringLiteral("txtStudyNum"), QStringLiteral("Study No."), QStringLiteral("StudyNum")),
                              gridBinding(l.grid, l.gridPage),
                              memo(QStringLiteral("rtfRemarks"), QStringLiteral("Remarks"), QStringLiteral("Remarks")),
                              memo(QStringLiteral("rtfConclusion"), QStringLiteral("Conclusion"), QStringLiteral("Conclusion"))};
        return l;
    }();
    return layout;
}

// The arm counterpart of frmVenousDuplexLower, but with no coded source for its conclusion. Seven
// veins by 14 columns give 98 cells, so the result date is argument 101.
const VenousGridLayout& frmVenousDuplexUpper::declaration()
{
    static const VenousGridLayout layout = [] {
        VenousGridLayout l;
        l.grid = findingsGrid({"Internal Jugular Vein", "Innominate Vein", "Subclavian", "Axillary", "Cephalic", "Basilic", "Brachial"},
                              true);
        l.profile = VenousGridForm::frame(
            QStringLiteral("Venous Duplex Upper"),
            examRow("tbHrt_VenousDuplexUpper", "spHrtExamVenousUpper", l.grid, {"ResultDate", "StudyNum", "Remarks", "Conclusion"}),
            QStringLiteral("VenousDuplexUpper.rpt"), QStringLiteral("Venous Duplex Exam Upper"));
        l.profile.bindings = {header::box(QStringLiteral("txtStudyNum"), QStringLiteral("Study No."), QStringLiteral("StudyNum")),
                              gridBinding(l.grid, l.gridPage),
                              memo(QStringLiteral("rtfRemarks"), QStringLiteral("Remarks"), QStringLiteral("Remarks")),
                              memo(QStringLiteral("rtfConclusion"), QStringLiteral("Conclusion"), QStringLiteral("Conclusion"))};
        return l;
    }();
    return layout;
}

const VenousGridLayout& frmVenousDuplexScan::declaration()
{
    static const VenousGridLayout layout = [] {
        VenousGridLayout l;
        // Makes the form build the date picker and move its value itself. No binding below holds
        // that date, but DatePerformed still has to be in the record's list to be read and saved,
        // and scanFrame sends it as the result log's last argument.
        l.datePerformed = true;
        // A copy, so that the new caption stays with this form. The second row keeps its place and
        // its cell numbers.
        QStringList veins = kLowerVeins;
        veins[1] = QStringLiteral("GSV/SFJ");
        l.grid = findingsGrid(veins, false);
        l.profile = VenousGridForm::scanFrame(
            QStringLiteral("Venous Duplex Lower"),
            examRow("tbHrt_VenousDuplexLower", "spHrtExamVenousLower", l.grid,
                    kScanNamed + QStringList{"Conclusion", "DatePerformed", "Technician"}),
            QStringLiteral("VenousDuplex.rpt"), QStringLiteral("Venous Duplex Exam Lower"), QStringLiteral("rtfConclusion"));
        // The list returned by measurements() is a temporary that lasts to the end of the
        // statement; the grid and the memo are appended to it, and the result is copied into the
        // profile.
        l.profile.bindings = measurements() << gridBinding(l.grid, l.gridPage)
                                            << memo(QStringLiteral("rtfConclusion"), QStringLiteral("Conclusion"), kScreen2);
        return l;
    }();
    return layout;
}

// Nine arm veins by four columns give 36 cells, grouped by side. After the mode, the key, the
// cells and the six names of kScanNamed, the conclusion is argument 45.
const VenousGridLayout& frmVenous_DuplexUpper::declaration()
{
    static const VenousGridLayout layout = [] {
        VenousGridLayout l;
        l.datePerformed = true;
        l.grid = sidesGrid({"Innominate Vein", "Internal Jugular Vein", "Subclavian Vein", "Axillary Vein", "Basilic Vein",
                            "Cephalic Vein", "Brachial Vein", "Radial Vein", "Ulnar Vein"},
                           2000, 2300);
        // The last argument names the box that takes the coded interpretation; it must match the
        // conclusion's memo below, which is txtConclusion here and rtfConclusion in
        // frmVenousDuplexScan.
        l.profile = VenousGridForm::scanFrame(
            QStringLiteral("Venous Duplex Upper"),
            examRow("tbHrt_VenousDuplexUpper", "spHrtExamVenousUpper", l.grid,
                    kScanNamed + QStringList{"Conclusion", "DatePerformed", "Technician"}),
            QStringLiteral("VenousDuplexUpper.rpt"), QStringLiteral("Venous Duplex Exam Upper"), QStringLiteral("txtConclusion"));
        l.profile.bindings = measurements() << gridBinding(l.grid, l.gridPage)
                                            << memo(QStringLiteral("txtConclusion"), QStringLiteral("Conclusion"), kScreen2);
        return l;
    }();
    return layout;
}

// The leg counterpart of frmVenous_DuplexUpper, with ten rows and a remarks box besides the
// conclusion. The caption column is wider, 3400 against 2000, for its longer vein names.
const VenousGridLayout& frmVenousThrombosis::declaration()
{
    static const VenousGridLayout layout = [] {
        VenousGridLayout l;
        l.datePerformed = true;
        l.grid = sidesGrid({"Common Femoral Vein", "Greater Saphenous Vein/ Sapheno- Femoral Junction", "Deep Femoral Vein",
                            "Superficial FV- Proximal", "Mid", "Distal", "Popliteal Vein",
                            "Short Saphenous Vein/ Sapheno Popliteal Junction", "Posterior Tibial Vein", "Peroneal Vein"},
                           3400, 2000);
        // Remarks stands between the shared names and the conclusion, as this procedure takes it
        // there: 2 + 40 + 6 + 4 = 52 arguments in all.
        l.profile = VenousGridForm::scanFrame(
            QStringLiteral("Venous Thrombosis"),
            examRow("tbHrt_VenousThrombosis", "spHrtExamVenousThrombosis", l.grid,
                    kScanNamed + QStringList{"Remarks", "Conclusion", "DatePerformed", "Technician"}),
            QStringLiteral("VenousThrombosis.rpt"), QStringLiteral("Venous Thrombosis"), QStringLiteral("txtConclusion"));
        // Remarks is a plain box placed on the second page, with another codec than the memo after
        // it.
        l.profile.bindings = measurements() << gridBinding(l.grid, l.gridPage)
                                            << Binding::box(QStringLiteral("txtRemarks"), QStringLiteral("Remarks"), QStringLiteral("Remarks"),
                                                            Codec::Backticks, on(kScreen2))
                                            << memo(QStringLiteral("txtConclusion"), QStringLiteral("Conclusion"), kScreen2);
        return l;
    }();
    return layout;
}

// Four columns as in sidesGrid, but paired by finding: columns 1 and 2 are B-mode right and left,
// 3 and 4 colour flow right and left. The left colour flow of row 3 is 11 * 3 + 3 = Cell36. Enter
// walks along the rows, as the constructor's default is kept.
const VenousGridLayout& frmCardiography::declaration()
{
    static const VenousGridLayout layout = [] {
        VenousGridLayout l;
        l.grid.rows = 11;
        l.grid.columns = 4;
        l.grid.columnCaptions = {QString(), "R", "L", "R", "L"};
        l.grid.rowCaptions = {"DEIV", "CFV", "GSV/SFJ", "DFV", "SFV P", "SFV M", "SFV D ", "POP", "SSV/SPJ", "PTV D ", "PERONEAL"};
        l.grid.columnWidths = widths(1500, 1500, 4);
        l.grid.pairNames = {"B-mode Image", "Color Flow"};
        l.profile = VenousGridForm::frame(
            QStringLiteral("Cardiography"),
            examRow("tbHrt_Cardiography", "spHrtExamCardiography", l.grid, {"ResultDate", "StudyNum", "Remarks", "Conclusion"}),
            QStringLiteral("Cardiography.rpt"), QStringLiteral("Venous Duplex Exam Lower"));
        // The reader's "..." searches the code box.
        l.profile.readerSearchByName = false;
        // Unlike the frame's other forms, Enter moves on from its boxes.
        l.profile.enter = ui::EnterRule::MovesOn;
        // These bindings, like the two settings above, change the profile the frame returned, so
        // they have to follow its assignment.
        l.profile.bindings = {header::box(QStringLiteral("txtStudyNum"), QStringLiteral("Study No."), QStringLiteral("StudyNum")),
                              gridBinding(l.grid, l.gridPage),
                              memo(QStringLiteral("rtfRemarks"), QStringLiteral("Remarks"), QStringLiteral("Remarks")),
                              memo(QStringLiteral("rtfConclusion"), QStringLiteral("Conclusion"), QStringLiteral("Conclusion"))};
        return l;
    }();
    return layout;
}

} // namespace cardio::results
