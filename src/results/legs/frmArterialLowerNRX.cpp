/*
 * Describes the arterial lower-limb result window and handles the little it does itself. One
 * column list feeds both the record's columns and the procedure's arguments, and the bindings tie
 * controls to those columns by name. The profile carries record and bindings to ResultForm, and
 * the constructor then looks up the controls it needs. The evaluation panel opens over the pages
 * and keeps both of its opening buttons disabled until it closes. Printing follows the two report
 * check boxes.
 */
#include "results/legs/frmArterialLowerNRX.h"
#include "controls/ctlGridEntry.h"
#include "platform/ui/FormBehaviour.h"
#include "results/legs/LegDiagram.h"
#include "results/legs/LegsReports.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

using namespace cardio::results::legs;

namespace cardio::results {

namespace {

// These captions double as page keys: bindings place controls by them and addEvaluationButton
// finds its page by them, so each text is kept in one place. They stand above the bindings because
// objects at namespace scope in one file are initialised in the order they are defined.
const QString kRightLeg = QStringLiteral("&Right Leg");
const QString kLeftLeg = QStringLiteral("&Left Leg");
const QString kDetails = QStringLiteral("Details");
constexpr int kSegments = 11;
constexpr int kMeasures = 5;

// The record's columns in the order its procedure takes them after the request number.
QList<RecordColumn> arterialLowerColumns()
{
    // The order matters beyond reading: arterialLowerRecord walks this list to build the
    // procedure's arguments, so moving an entry moves an argument.
    QList<RecordColumn> columns{{QStringLiteral("FileNum")}};
    // Eleven segments by five measures make 55 cells for each leg.
    columns << cellColumns(QStringLiteral("RtLeg"), 1, kSegments * kMeasures) << cellColumns(QStringLiteral("LtLeg"), 1, kSegments * kMeasures)
            << RecordColumn{QStringLiteral("ResultDate"), ColumnRead::Moment};
    // The spelling "Hsitory" is the key that the txtHistory box binds to as well; changing it in
    // one place alone would part the box from its column.
    for (const char* text : {"ReasonForReferral", "Hsitory", "PhysicalExam", "Interpretation", "Remarks"})
        columns << RecordColumn{QString::fromLatin1(text)};
    columns << cellColumns(QStringLiteral("DopplerR"), 1, LegDiagram::kSites) << cellColumns(QStringLiteral("DopplerL"), 1, LegDiagram::kSites)
            << cellColumns(QStringLiteral("SegmentR"), 1, LegDiagram::kPressures)
            << cellColumns(QStringLiteral("SegmentL"), 1, LegDiagram::kPressures) << RecordColumn{QStringLiteral("Interpretation2")};
    return columns;
}

// Derives the arguments from the columns, with the key put in front, so a column added to the list
// becomes an argument at the same position.
RecordDeclaration arterialLowerRecord()
{
    RecordDeclaration d;
    d.table = QStringLiteral("Cardio..tbHrt_ExamArterialLower");
    d.columns = arterialLowerColumns();
    d.procedure = QStringLiteral("Cardio..sp_HrtExamArterialLower");
    d.arguments << RecordArgument::key();
    // The column read as a moment, ResultDate, is passed as the result date; the others are passed
    // as values under their own names.
    for (const RecordColumn& column : d.columns)
        d.arguments << (column.read == ColumnRead::Moment ? RecordArgument::resultDate() : RecordArgument::value(column.name));
    return d;
}

// Grid cell (row, column) of the data cells holds number 11 * column + row + 1: each measure
// column runs down all eleven segments.
int segmentCell(int row, int column) { return kSegments * column + row + 1; }

// The order pairs with the check boxes in printResult: entry 0 belongs to Form 1, entry 1 to Form
// 2.
const LegsReport kReports[] = {{"ArterialLower.rpt", "Arterial Lower Evaluation"}, {"ArterialLower2.rpt", "Arterial Duplex Scan"}};

// Both legs' grids: the five measures across, the eleven segments down, the captions locked.
const FlexShape kSegmentGrid{.columnCaptions = {"", "B-mode Image", "ColorFlow", "PSV", "EDV", "Waveform"},
                             .rowCaptions = {"DEIA", "CFA", "DFA", "SFA P", "SFA M", "SFA D", "POP A", "TPT", "PTA D", "ATA", "DPA"},
                             .columnWidths = {1500, 1500, 1000, 1000, 1000, 2500},
                             .lockedColumns = {0}};
// By segmentCell, PSV (data column 2) of SFA M (row 4) is 11 * 2 + 4 + 1 = 27, and the last cell,
// Waveform of DPA, is 11 * 4 + 10 + 1 = 55, which matches the 55 columns declared for the leg.
const Binding kRight = Binding::grid(QStringLiteral("gdRight"), QStringLiteral("RtLeg"), kSegments, kMeasures, segmentCell,
                                     {.page = kRightLeg}, kSegmentGrid);
const Binding kLeft = Binding::grid(QStringLiteral("gdLeft"), QStringLiteral("LtLeg"), kSegments, kMeasures, segmentCell,
                                    {.page = kLeftLeg}, kSegmentGrid);

// The evaluation panel over the pages, hidden until an evaluation button shows it.
const Binding kDiagram = Binding::panel(QStringLiteral("picEval"), [](QWidget* owner, const QList<Binding>&) {
    // The explicit hide is needed because Qt otherwise shows a child widget together with its
    // parent.
    auto* diagram = new LegDiagram(owner);
    diagram->move(ui::twips(1920), ui::twips(540));
    diagram->hide();
    return diagram;
});

// The panel's values: the segmental pressures, the interpretation and the Doppler signals.
QList<Binding> diagramBindings()
{
    // The page named here is the panel's control name, not a tab caption, which puts these values
    // on the panel.
    const Placement onPanel{.page = kDiagram.control};
    QList<Binding> b{kDiagram, Binding::array(QStringLiteral("txtSegmentR1"), QStringList(), QStringLiteral("SegmentR"), 1, onPanel),
                     Binding::array(QStringLiteral("txtSegmentL1"), QStringList(), QStringLiteral("SegmentL"), 1, onPanel),
                     Binding::memo(QStringLiteral("txtInterpretation2"), QStringLiteral("Interpretation"), QStringLiteral("Interpretation2"),
                                   Codec::AsTyped, onPanel)};
    const QStringList codes{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
    // Side 0 is the right leg and side 1 the left, so site 2 of side 1 is kept in DopplerL2. The
    // names have to agree with the DopplerR and DopplerL columns of the record; the frame and
    // button numbers come from LegDiagram, which lays the buttons out.
    for (int side = 0; side < 2; ++side)
        for (int site = 1; site <= LegDiagram::kSites; ++site)
            b << Binding::optionRun(LegDiagram::frameName(site, side),
                                    QStringLiteral("Doppler%1%2").arg(side == 0 ? QLatin1Char('R') : QLatin1Char('L')).arg(site),
                                    QStringLiteral("optDop1"), LegDiagram::firstButton(site, side), codes, onPanel);
    return b;
}

// A details box that takes at most 400 characters.
Binding detail(const char* control, const char* caption, const char* column)
{
    Binding b = Binding::box(QString::fromLatin1(control), QString::fromLatin1(caption), QString::fromLatin1(column), Codec::AsTyped,
                             {.page = kDetails});
    // The limit holds for the boxes made here; Remarks and Interpretation are memos declared
    // without it.
    b.maxLength = 400;
    return b;
}

} // namespace

// The profile is built once, on the first call, and each later call returns the same object, so
// nothing that varies from one window to the next belongs in it.
const ResultFormProfile& frmArterialLowerNRX::declaration()
{
    static const ResultFormProfile profile = [] {
        ResultFormProfile p;
        p.caption = QStringLiteral("Arterial Lower Extremity");
        p.exam = arterialLowerRecord();
        p.cardioFellow = true;
        p.headerCaptions.insert(header::Reader, QStringLiteral("Reader"));
        p.hiddenHeaderRows = QStringList{header::ExamName};
        p.requestSource = RequestSource::LogBookRecord;
        p.logTail = {LogArgument::CardioFellow};
        // Print is two steps, the save before the print, which is why the button is captioned
        // "Print / Save".
        p.commands.print = {Step::Save, Step::Print};
        p.commands.verify = {Step::SupervisorVerify};
        p.commands.verifyCaption = QStringLiteral("Verify");
        // The doctor's name is written differently by the way it was chosen: last name first when
        // picked, first name first when entered by code. For the reader just the code format is
        // set here.
        p.doctorPicked = NameFormat::DrLastCommaFirst;
        p.doctorCodeEntered = NameFormat::DrFirstLast;
        p.readerCodeEntered = NameFormat::DrFirstLast;
        p.doctorSearchByName = true;
        p.readerSearchByName = true;
        p.reportParameters = ReportParameters::Request;
        p.commandRow.printCaption = QStringLiteral("&Print / Save");
        p.commandRow.cancelCaption = QStringLiteral("&Cancel");

        const Placement details{.page = kDetails};
        p.bindings = {
            Binding::box(QStringLiteral("txtFileNum"), QStringLiteral("File #"), QStringLiteral("FileNum"), Codec::AsTyped, {header::Page}),
            kRight,
            kLeft,
            detail("txtReason", "Reason For Referral", "ReasonForReferral"),
            detail("txtHistory", "History", "Hsitory"),
            detail("txtPhysical", "Physical Examination", "PhysicalExam"),
            Binding::memo(QStringLiteral("txtRemarks"), QStringLiteral("Remarks"), QStringLiteral("Remarks"), Codec::AsTyped, details),
            Binding::memo(QStringLiteral("txtInterpretation"), QStringLiteral("Interpretation"), QStringLiteral("Interpretation"),
                          Codec::AsTyped, details),
        };
        // The panel and its values follow the page controls in the same list, so they are loaded
        // and saved with the one record.
        p.bindings << diagramBindings();
        // The form sees no key before its boxes: Enter looks the code boxes' doctors up, and every
        // other box keeps the focus.
        p.enter = ui::EnterRule::StaysPut;
        p.checksResultDate = true;
        return p;
    }();
    return profile;
}

// The lookups below depend on the base constructor having received the profile first. The
// evaluation buttons and the report check boxes are in no binding and are therefore made here by
// hand.
frmArterialLowerNRX::frmArterialLowerNRX(QWidget* parent) : ResultForm(declaration(), parent)
{
    gdRight = control<ctlGridEntry>(kRight);
    gdLeft = control<ctlGridEntry>(kLeft);
    picEval = control<LegDiagram>(kDiagram);
    addEvaluationButton(kRightLeg, 0);
    addEvaluationButton(kLeftLeg, 1);
    // The panel only asks to be closed. Going through cmdHide_Click matters, since hiding it
    // directly would leave both evaluation buttons disabled.
    onSignal(picEval, &LegDiagram::closeRequested, [this] { cmdHide_Click(); });

    addReportChoices();
    tabResult->setCurrentIndex(0);
}

// Index 0 is the right leg's button and 1 the left's; the index picks the slot in m_evaluation and
// the object name, such as cmdEvaluation(0). Both buttons run the same handler, as the one panel
// holds the values of both legs.
void frmArterialLowerNRX::addEvaluationButton(const QString& pageCaption, int index)
{
    QGridLayout* grid = page(pageCaption);
    m_evaluation[index] = ui::newButton(QStringLiteral("cmdEvaluation(%1)").arg(index), QStringLiteral("&Evaluation"));
    grid->addWidget(new QLabel(QStringLiteral("Spectral Display")), 0, 3, Qt::AlignRight);
    grid->addWidget(m_evaluation[index], 1, 0);
    onSignal(m_evaluation[index], &QPushButton::clicked, [this] { cmdEvaluation_Click(); });
}

// The report check boxes beside the print button, both ticked.
void frmArterialLowerNRX::addReportChoices()
{
    chkForm1 = new QCheckBox(QStringLiteral("Form 1"));
    chkForm1->setObjectName(QStringLiteral("chkForm1"));
    chkForm2 = new QCheckBox(QStringLiteral("Form 2"));
    chkForm2->setObjectName(QStringLiteral("chkForm2"));
    for (QCheckBox* box : {chkForm1, chkForm2}) {
        // Ticked at the start, so printing prints both forms unless the user clears one.
        box->setChecked(true);
        addToCommandRow(box, cmdCancel);
    }
}

void frmArterialLowerNRX::cmdEvaluation_Click()
{
    picEval->show();
    // Showing a widget does not change its place among its siblings; raising it puts the panel
    // above the pages.
    picEval->raise();
    for (QPushButton* button : m_evaluation)
        button->setEnabled(false);
}

// Undoes cmdEvaluation_Click: both buttons come back, whichever of them opened the panel.
void frmArterialLowerNRX::cmdHide_Click()
{
    picEval->hide();
    for (QPushButton* button : m_evaluation)
        button->setEnabled(true);
}

// Shows one report for each ticked box, in the order of kReports. With Form 1 cleared and Form 2
// ticked only ArterialLower2.rpt is shown; with neither ticked the method does nothing.
void frmArterialLowerNRX::printResult()
{
    const QCheckBox* boxes[] = {chkForm1, chkForm2};
    for (int i = 0; i < 2; ++i) {
        if (boxes[i]->checkState() != Qt::Checked)
            continue;
        showReport(kReports[i], {PatRequestNum()}, checkListsToPrint());
    }
}

} // namespace cardio::results
