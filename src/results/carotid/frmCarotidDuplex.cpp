#include "results/carotid/frmCarotidDuplex.h"
#include "controls/ctlFlexGrid.h"
#include "platform/ui/FormBehaviour.h"
#include "results/carotid/CarotidLabels.h"
#include "shared/Connections.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace cardio::results {

using namespace carotid;

namespace {

const QString kBMode = QStringLiteral("B Mode");
const QString kDoppler = QStringLiteral("Doppler Study");
const QString kInterpretation = QStringLiteral("Interpretation");
constexpr int kModeRows = 6;
constexpr int kPsvRows = 7;
constexpr int kChecks = 72;
constexpr int kValues = 40;

// The B-mode grid: the right side's six rows (Result1-6) and the left side's (Result7-12), each
// under its side as in the velocity grid.
const Binding kModeGrid = Binding::flexGrid(QStringLiteral("flxNormal"), QStringLiteral("Result"),
                                            {.columnCaptions = {"", "Right", "Left"}, .columnWidths = {3600, 4000, 4000}, .lockedColumns = {0}},
                                            kModeRows, 2,
                                            [](int row, int column) { return column * kModeRows + row + 1; }, {.page = kBMode});

// The velocity grid: two blocks of a caption column and a right and a left value column
// (Result13 on, seven rows each); the first column is not seen.
const Binding kPsvGrid = [] {
    const FlexShape shape{.columnCaptions = {"", "PSV/EDV (cm/sec)", "Right", "Left", "PSV/EDV (cm/sec)", "Right", "Left"},
                          .columnWidths = {0, 2500, 1800, 1800, 1800, 1800, 1800},
                          .walkColumns = {2, 3, 5, 6},
                          .lockedColumns = {0, 1, 4}};
    // The grid's columns 1 to 6 are the binding's 0 to 5; the caption columns hold no value.
    static const int firstOfColumn[] = {-1, 13, 20, -1, 27, 34};
    return Binding::flexGrid(QStringLiteral("flxPSV"), QStringLiteral("Result"), shape, kPsvRows, 6,
                             [](int row, int column) { return firstOfColumn[column] < 0 ? -1 : firstOfColumn[column] + row; },
                             {.page = kDoppler});
}();

// A captioned box of the check list: its number, its caption on the form and, where the print
// says more, its caption in the print.
struct CheckBox {
    int number;
    const char* caption;
    const char* printed = nullptr;
};

// One line of the check list: its captioned boxes, its right and left box, the heading above it
// (none: the heading above the lines before it holds on; empty: it ends there) and what the print
// calls its right and left box (none: the first box's caption).
struct CheckLine {
    QList<CheckBox> boxes;
    int right, left;
    const char* heading = nullptr;
    const char* sides = nullptr;
};

const QList<QList<CheckLine>>& checkBlocks()
{
    static const QList<QList<CheckLine>> blocks{
        {{{{0, "Normal carotid duplex scan"}}, 9, 10},
         {{{1, "<50 % stenosis"}}, 11, 12, "ICA"},
         {{{2, "    approx 1-15 % stenosis"}}, 13, 14},
         {{{3, "    approx 16-49 % stenosis"}}, 15, 16},
         {{{4, ">50 % stenosis"}}, 17, 18},
         {{{5, "50-69 % stenosis"}}, 19, 20},
         {{{6, "70-99 % stenosis"}}, 21, 22},
         {{{7, "Near total occlusion"}}, 23, 24},
         {{{8, "Total occlusion"}}, 25, 26}},
        {{{{27, ">50 %"}, {28, "<50 %"}}, 35, 36, "ICA", "ICA"},
         {{{29, ">50 %"}, {30, "<50 %"}}, 37, 38, "ECA", "ECA"},
         {{{31, "Normal antegrade flow, vertebral"}}, 39, 40, ""},
         {{{32, "Significant stenosis, vertebral"}}, 41, 42},
         {{{33, "Near total occlusion, vertebral"}}, 43, 44},
         {{{34, "Total occlusion, vertebral"}}, 45, 46}},
        {{{{47, "Hypoplastic, vertebral artery"}}, 56, 57},
         {{{48, "Subclavian steal phenomenon"}}, 58, 59},
         {{{49, "    partial", "Subclavian steal phenomenon, partial"}, {50, "complete", "Subclavian steal phenomenon, complete"}},
          60, 61, nullptr, "Subclavian steal phenomenon"},
         {{{51, ">=50 % stenosis, subclavian"}}, 62, 63},
         {{{52, "Total occlusion subclavian"}}, 64, 65},
         {{{53, "Carotid dissection"}}, 66, 67},
         {{{54, "Normal CCA IMT"}}, 68, 69},
         {{{55, "Increased CCA IMT"}}, 70, 71}},
    };
    return blocks;
}

QStringList checkCaptions()
{
    QStringList captions(kChecks);
    for (const QList<CheckLine>& block : checkBlocks())
        for (const CheckLine& line : block)
            for (const CheckBox& box : line.boxes)
                captions[box.number] = QString::fromLatin1(box.caption).trimmed();
    return captions;
}

// The check list as the print shows it: line by line, each line's boxes, then its right and
// left box.
QList<report::CheckLine> printLines()
{
    const auto printed = [](const CheckBox& box) { return QString::fromLatin1(box.printed ? box.printed : box.caption).trimmed(); };
    QList<report::CheckLine> lines;
    for (const QList<CheckLine>& block : checkBlocks())
        for (const CheckLine& line : block) {
            if (line.heading)
                lines << report::CheckLine{-1, QString::fromLatin1(line.heading)};
            for (const CheckBox& box : line.boxes)
                lines << report::CheckLine{box.number, printed(box)};
            const QString sides = line.sides ? QString::fromLatin1(line.sides) : printed(line.boxes.first());
            lines << report::CheckLine{line.right, sides + QStringLiteral(": right")} << report::CheckLine{line.left, sides + QStringLiteral(": left")};
        }
    return lines;
}

const Binding kCheckList = [] {
    Binding b = Binding::checkList(QStringLiteral("chkInter"), QString(), QStringLiteral("Interpretation"), checkCaptions(),
                                   {.page = kInterpretation});
    b.printName = QStringLiteral("CarotidFindings");
    b.printLines = printLines();
    return b;
}();

} // namespace

const ResultFormProfile& frmCarotidDuplex::declaration()
{
    static const ResultFormProfile profile = [] {
        RecordDeclaration exam;
        exam.table = QStringLiteral("Cardio..tbHrt_CarotidDuplexExam");
        exam.procedure = QStringLiteral("Cardio..sp_HrtCarotidDuplex");
        exam.columns = cellColumns(QStringLiteral("Result"), 1, kValues);
        exam.columns << RecordColumn{QStringLiteral("Interpretation")} << CarotidForm::resultDateColumn();
        exam.arguments = QList<RecordArgument>{RecordArgument::mode(), RecordArgument::key()} + cells(QStringLiteral("Result"), 1, kValues);
        exam.arguments << RecordArgument::value(QStringLiteral("Interpretation")) << RecordArgument::resultDate();
        addValues(exam, {"FileNum", "Reason", "Comments", "Technologist"});
        ResultFormProfile p;
        p.caption = QStringLiteral("Carotid Duplex");
        p.exam = exam;
        p.examAlwaysRead = true;
        p.hiddenHeaderRows = {header::ExamName};
        p.headerCaptions = {{header::Doctor, QStringLiteral("Referring Physician")}, {header::Reader, QStringLiteral("Reader")}};
        // Arguments 13 on: the form's letter, empty, the verifier (none: this form never verifies).
        p.logTail = {LogValue::text(QStringLiteral("F")), LogArgument::Empty, LogArgument::Verifier};
        p.reportFile = QStringLiteral("CarotidDuplex.rpt");
        p.reportCaption = QStringLiteral("Carotid Duplex Exam");
        p.commandRow = CommandRow::printSave();
        p.readerSearchByName = true;
        p.readerPicked = NameFormat::LastCommaFirst;
        p.readerCodeEntered = NameFormat::LastCommaFirst;
        // Enter walks the grids' entry box and looks the reader up; every other box keeps the focus.
        p.enter = ui::EnterRule::StaysPut;
        p.bindings = {header::box("txtReason", "Reason for exam", "Reason", Codec::Backticks),
                      header::box("txtTechnologist", "Technologist", "Technologist"),
                      header::box("txtFileNum", "File #", "FileNum"),
                      kModeGrid,
                      kPsvGrid,
                      kCheckList,
                      memo("txtComments", "Comments :", "Comments", kInterpretation, Codec::Backticks)};
        return p;
    }();
    return profile;
}

frmCarotidDuplex::frmCarotidDuplex(QWidget* parent) : CarotidForm(declaration(), parent)
{
    txtDoctorId->setReadOnly(true);
    ui::TypedTextFilter::install(txtReaderId, true, false);
    arrangeChecks();
}

// The check list in its three blocks: each line's captioned boxes, then its right and left box
// under "R" and "L".
void frmCarotidDuplex::arrangeChecks()
{
    auto* frame = control<QGroupBox>(kCheckList);
    const auto box = [this](int number) { return control<QCheckBox>(kCheckList, number); };
    delete frame->layout();
    auto* grid = new QGridLayout(frame);
    int column = 0;
    for (const QList<CheckLine>& block : checkBlocks()) {
        grid->addWidget(new QLabel(QStringLiteral("R")), 0, column + 2);
        grid->addWidget(new QLabel(QStringLiteral("L")), 0, column + 3);
        int row = 1;
        for (const CheckLine& line : block) {
            if (line.heading && *line.heading)
                grid->addWidget(new QLabel(QString::fromLatin1(line.heading)), row++, column);
            for (int b = 0; b < line.boxes.size(); ++b)
                grid->addWidget(box(line.boxes[b].number), row, column + b);
            grid->addWidget(box(line.right), row, column + 2);
            grid->addWidget(box(line.left), row, column + 3);
            ++row;
        }
        column += 4;
    }
}

// The row captions from the label table; a new result takes the exam's name as caption.
void frmCarotidDuplex::loaded()
{
    const CarotidLabels labels = CarotidLabels::read(sharedConnection());
    auto* psv = control<ctlFlexGrid>(kPsvGrid);
    for (int r = 0; r < kPsvRows; ++r) {
        psv->setTextMatrix(r + 1, 1, labels.psv[r]);
        psv->setTextMatrix(r + 1, 4, labels.psv[kPsvRows + r]);
    }
    auto* mode = control<ctlFlexGrid>(kModeGrid);
    for (int r = 0; r < kModeRows; ++r)
        mode->setTextMatrix(r + 1, 0, labels.mode[r]);
    if (!ShowRecord() && !txtExamName->text().isEmpty())
        setWindowTitle(txtExamName->text());
}

} // namespace cardio::results
