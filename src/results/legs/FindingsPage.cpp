/*
 * Declares the venous and arterial halves of the lower-limb result and runs the dialog in which
 * either is typed. findingsPage turns a half into a page behind a button and findingsRecord turns
 * it into table columns and procedure arguments; both number the findings by the same prefix and
 * count. Opening the page creates a FindingsPage, which is filled through a temporary ResultRecord
 * and read back the same way. The cell lambdas tie grid positions to finding numbers, so they must
 * agree with the count and the captions.
 */
#include "results/legs/FindingsPage.h"
#include "controls/ctlGridEntry.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Prompts.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QVBoxLayout>

namespace cardio::results::legs {

namespace {

// A vein's position in this list goes into its finding number, so moving or inserting a name would
// put stored results against another vein.
const QStringList kVeins{"EIV", "CFV", "SFV", "PROFUNDA", "POPLITEAL", "PTV", "GR. SAPH", "LESS. SAPH"};
const QStringList kVenousFindings{"SPONT", "PHASIC", "AUGMENT", "COMPRESS", "THROMBUS", "INSUFFICIENCY"};
const QStringList kArteries{"AO", "IIA", "EIA", "CFA", "PFA", "SFA", "POP", "PTA", "ATA", "PER", "DPA"};
const QStringList kMeasures{"PSV", "WAVEFORM", "STENOSIS %"};

const QString kGrid = QStringLiteral("gdDetails");
const Placement kScreen1{.page = QStringLiteral("Screen 1")};

const Placement kScreen2{.page = QStringLiteral("Screen 2"), .row = 1};
// The captions over the two text boxes.
const QList<Binding> kTextCaptions{Binding::label(QStringLiteral("Comments:"), {.page = kScreen2.page, .row = 0, .column = 0}),
                                   Binding::label(QStringLiteral("Impression:"), {.page = kScreen2.page, .row = 0, .column = 1})};

// A text box of a half on "Screen 2", under its caption: the comments left, the impression right.
Binding textBox(const QString& control, const QString& column, int at)
{
    Placement place = kScreen2;
    place.column = at;
    return Binding::memo(control, QString(), column, Codec::PlainText, place);
}

} // namespace

const Findings& venousFindings()
{
    // A grid of 20 rows by 7 columns, "RIGHT" over the right leg's block and "LEFT" over the
    // left leg's, each block headed by "SITE" and the findings. n - 1 = 16 * finding + 8 *
    // side + vein: the right leg's veins in rows 2-9, the left leg's in rows 12-19.
    static const Findings findings = [] {
        FlexShape shape{.columnCaptions = {"", "", "", "RIGHT"}, .columnWidths = QList<int>(7, 1500), .lockedRows = {10, 11},
                        .subCaptions = kVenousFindings};
        shape.rowCaptions = QStringList{"SITE"} + kVeins + QStringList{"", "SITE"} + kVeins;
        // Nine empty texts pass over rows 1 to 9, so the last two land on rows 10 and 11: LEFT in
        // column 3 (f = 2), directly below RIGHT, and under it the finding's name.
        for (int f = 0; f < kVenousFindings.size(); ++f)
            shape.columnTexts.insert(f + 1, QStringList(9) + QStringList{f == 2 ? "LEFT" : "", kVenousFindings[f]});
        // Row and column leave out the grid's top row and first column, so row 0 is the SITE row.
        // Rows 0, 9 and 10 give -1, no finding. Row 11, column 2 gives vein 11 - 3 = 8 and 16 * 2
        // + 8 + 1 = 41, the left EIV under AUGMENT; the last cell, row 18, column 5, gives 96, the
        // count.
        const auto cell = [](int row, int column) {
            const int vein = row >= 1 && row <= 8 ? row - 1 : row >= 11 ? row - 3 : -1;
            return vein < 0 ? -1 : 16 * column + vein + 1;
        };
        return Findings{.name = QStringLiteral("frmAddVenous"),
                        .caption = QStringLiteral("Venous Lower"),
                        .table = QStringLiteral("Cardio..tbHrt_ExamVenousLower_DQW"),
                        .procedure = QStringLiteral("Cardio..sp_HrtExamVenousLower_DQW"),
                        .count = 96,
                        .grid = Binding::grid(kGrid, QStringLiteral("Result"), 19, 6, cell, kScreen1, shape),
                        .comments = textBox(QStringLiteral("txtComments"), QStringLiteral("Comments"), 0),
                        .impression = textBox(QStringLiteral("txtImpressions"), QStringLiteral("Impression"), 1)};
    }();
    return findings;
}

const Findings& arterialFindings()
{
    // A grid of 13 rows by 8 columns: the right leg's three measurements, the artery names
    // under "SITE" in column 4, the left leg's three. n - 1 = 33 * side + 11 * measure + artery.
    static const Findings findings = [] {
        FlexShape shape{.columnCaptions = {"", "", "RIGHT", "", "SITE", "", "LEFT"}, .columnWidths = {500}, .lockedColumns = {4},
                        .columnTexts = {{4, QStringList{""} + kArteries}}, .subCaptions = kMeasures + QStringList{""} + kMeasures};
        shape.columnWidths << QList<int>(7, 1500);
        // Row 0 holds the sub-captions and column 3 the artery names, so both give -1. Columns
        // right of the names count one less to close the gap: row 1, column 4 gives 11 * 3 + 1 =
        // 34, the left AO's PSV, and row 11, column 6 gives 66, the count.
        const auto cell = [](int row, int column) { return row < 1 || column == 3 ? -1 : 11 * (column < 3 ? column : column - 1) + row; };
        return Findings{.name = QStringLiteral("frmAddArterial"),
                        .caption = QStringLiteral("Arterial Lower"),
                        .table = QStringLiteral("Cardio..tbHrt_ExamArterialLower_DQW"),
                        .procedure = QStringLiteral("Cardio..sp_HrtExamArterialLower_DQW"),
                        .count = 66,
                        .grid = Binding::grid(kGrid, QStringLiteral("Measure"), 12, 7, cell, kScreen1, shape),
                        .comments = textBox(QStringLiteral("txtComments"), QStringLiteral("Comments1"), 0),
                        .impression = textBox(QStringLiteral("txtImpressions"), QStringLiteral("Impression1"), 1)};
    }();
    return findings;
}

// Each value is named after its column, which lets the dialog pass the exchanged map straight to a
// record by key.
PageDeclaration findingsPage(const QString& button, const QString& caption, const Findings& findings)
{
    PageDeclaration page{button, caption, {}, {}};
    for (const QString& text : {findings.comments.column, findings.impression.column})
        page.values << Binding::member(text, text);
    for (int n = 1; n <= findings.count; ++n)
        page.values << Binding::member(findings.grid.column + QString::number(n), findings.grid.column + QString::number(n));
    // The callback keeps a reference to findings and runs later, so the argument must outlive the
    // page. The statics in venousFindings() and arterialFindings() do.
    page.open = [&findings](QWidget* parent, const PageDeclaration& declared, PageValues& values) {
        return exchangePage(declared, values,
                            [&](QMap<QString, QString>& exchanged) { return PageDialog::open<FindingsPage>(parent, exchanged, findings); });
    };
    return page;
}

RecordDeclaration findingsRecord(const Findings& findings)
{
    // Columns and arguments are listed separately, so a value added to one needs its match in the
    // other to be both read and written.
    const QString& comments = findings.comments.column;
    const QString& impression = findings.impression.column;
    RecordDeclaration d;
    d.table = findings.table;
    d.procedure = findings.procedure;
    d.columns = {{QStringLiteral("ResultDate"), ColumnRead::Moment}, {QStringLiteral("CaseNum")}, {comments}, {impression}};
    d.columns << cellColumns(findings.grid.column, 1, findings.count);
    d.arguments = {RecordArgument::key(), RecordArgument::resultDate(), RecordArgument::value(QStringLiteral("CaseNum")),
                   RecordArgument::value(comments, ArgumentFormat::Backticks), RecordArgument::value(impression, ArgumentFormat::Backticks)};
    d.arguments << cells(findings.grid.column, 1, findings.count);
    return d;
}

// m_controls holds its own copies of the bindings, and setValues() and values() use these, so
// findings is needed only during construction.
FindingsPage::FindingsPage(QWidget* parent, const Findings& findings)
    : PageDialog(parent), m_controls(QList<Binding>{findings.grid, findings.comments, findings.impression} + kTextCaptions)
{
    setObjectName(findings.name);
    setWindowTitle(findings.caption);
    setWindowFlags(windowFlags() & ~Qt::WindowCloseButtonHint & ~Qt::WindowContextHelpButtonHint);
    auto* column = new QVBoxLayout(this);
    auto* tabs = new QTabWidget;
    tabs->setObjectName(QStringLiteral("SSTab1"));
    column->addWidget(tabs);
    const BoundControls built = createControls(m_controls, this, tabs);
    gdDetails = built.of<ctlGridEntry>(findings.grid);
    txtComments = built.of<QTextEdit>(findings.comments);
    txtImpressions = built.of<QTextEdit>(findings.impression);

    cmdOK = ui::newButton(QStringLiteral("cmdOK"), QStringLiteral("&OK"));
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(cmdOK);
    column->addLayout(bottom);
    ui::connectGuarded(cmdOK, &QPushButton::clicked, this, [this] { accept(); });
    move(0, 0);
}

// The base gets the values too, since values() starts from the base's map. The record has an empty
// declaration: it only carries the values by column name to loadValues, and no table is involved.
void FindingsPage::setValues(const ::PageValues& values)
{
    PageDialog::setValues(values);
    ResultRecord record{RecordDeclaration{}};
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        record.setValue(it.key(), it.value());
    PageValues unused;
    loadValues(m_controls, this, unused, record);
}

::PageValues FindingsPage::values() const
{
    ResultRecord record{RecordDeclaration{}};
    storeValues(m_controls, this, {}, record);
    ::PageValues values = PageDialog::values();
    // The base's map decides which keys are returned. Each takes the value just stored from the
    // controls; a column without a key there is left out.
    for (auto it = values.begin(); it != values.end(); ++it)
        it.value() = record.value(it.key());
    return values;
}

} // namespace cardio::results::legs
