#include "results/legs/frmArterialLowerNRX.h"
#include "controls/ctlGridEntry.h"
#include "platform/ui/FormBehaviour.h"
#include "results/legs/LegDiagram.h"
#include "results/legs/LegsReports.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QTabWidget>

namespace cardio::results::legs {

namespace {

const QString kRightLeg = QStringLiteral("&Right Leg");
const QString kLeftLeg = QStringLiteral("&Left Leg");
const QString kDetails = QStringLiteral("Details");
constexpr int kSegments = 11;
constexpr int kMeasures = 5;

// The record's columns in the order its procedure takes them after the request number.
QList<RecordColumn> arterialLowerColumns()
{
    QList<RecordColumn> columns{{QStringLiteral("FileNum")}};
    columns << cellColumns(QStringLiteral("RtLeg"), 1, kSegments * kMeasures) << cellColumns(QStringLiteral("LtLeg"), 1, kSegments * kMeasures)
            << RecordColumn{QStringLiteral("ResultDate"), ColumnRead::Moment};
    for (const char* text : {"ReasonForReferral", "Hsitory", "PhysicalExam", "Interpretation", "Remarks"})
        columns << RecordColumn{QString::fromLatin1(text)};
    columns << cellColumns(QStringLiteral("DopplerR"), 1, LegDiagram::kSites) << cellColumns(QStringLiteral("DopplerL"), 1, LegDiagram::kSites)
            << cellColumns(QStringLiteral("SegmentR"), 1, LegDiagram::kPressures)
            << cellColumns(QStringLiteral("SegmentL"), 1, LegDiagram::kPressures) << RecordColumn{QStringLiteral("Interpretation2")};
    return columns;
}

RecordDeclaration arterialLowerRecord()
{
    RecordDeclaration d;
    d.table = QStringLiteral("Cardio..tbHrt_ExamArterialLower");
    d.columns = arterialLowerColumns();
    d.procedure = QStringLiteral("Cardio..sp_HrtExamArterialLower");
    d.arguments << RecordArgument::key();
    for (const RecordColumn& column : d.columns)
        d.arguments << (column.read == ColumnRead::Moment ? RecordArgument::resultDate() : RecordArgument::value(column.name));
    return d;
}

// Grid cell (row, column) of the data cells holds number 11 * column + row + 1: each measure
// column runs down all eleven segments.
int segmentCell(int row, int column) { return kSegments * column + row + 1; }

const LegsReport kReports[] = {{"ArterialLower.rpt", "Arterial Lower Evaluation"}, {"ArterialLower2.rpt", "Arterial Duplex Scan"}};

} // namespace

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
        p.commands.print = {Step::Save, Step::Print};
        p.commands.verify = {Step::SupervisorVerify, Step::Close};
        p.commands.verifyCaption = QStringLiteral("Verify");
        p.doctorPicked = NameFormat::DrLastCommaFirst;
        p.doctorCodeEntered = NameFormat::DrFirstLast;
        p.readerCodeEntered = NameFormat::DrFirstLast;
        p.doctorSearchByName = true;
        p.readerSearchByName = true;
        p.reportParameters = ReportParameters::Request;

        const Placement details{kDetails};
        p.bindings = {
            Binding::box(QStringLiteral("txtFileNum"), QStringLiteral("File #"), QStringLiteral("FileNum"), Codec::AsTyped, {header::Page}),
            Binding::grid(QStringLiteral("gdRight"), QStringLiteral("RtLeg"), kSegments, kMeasures, segmentCell, {kRightLeg}),
            Binding::grid(QStringLiteral("gdLeft"), QStringLiteral("LtLeg"), kSegments, kMeasures, segmentCell, {kLeftLeg}),
            Binding::box(QStringLiteral("txtReason"), QStringLiteral("Reason For Referral"), QStringLiteral("ReasonForReferral"),
                         Codec::AsTyped, details),
            Binding::box(QStringLiteral("txtHistory"), QStringLiteral("History"), QStringLiteral("Hsitory"), Codec::AsTyped, details),
            Binding::box(QStringLiteral("txtPhysical"), QStringLiteral("Physical Examination"), QStringLiteral("PhysicalExam"),
                         Codec::AsTyped, details),
            Binding::memo(QStringLiteral("txtRemarks"), QStringLiteral("Remarks"), QStringLiteral("Remarks"), Codec::AsTyped, details),
            Binding::memo(QStringLiteral("txtInterpretation"), QStringLiteral("Interpretation"), QStringLiteral("Interpretation"),
                          Codec::AsTyped, details),
        };
        return p;
    }();
    return profile;
}

const QList<Binding>& frmArterialLowerNRX::diagramBindings()
{
    static const QList<Binding> bindings = [] {
        QList<Binding> b{Binding::array(QStringLiteral("txtSegmentR1"), QStringList(), QStringLiteral("SegmentR"), 1),
                         Binding::array(QStringLiteral("txtSegmentL1"), QStringList(), QStringLiteral("SegmentL"), 1),
                         Binding::memo(QStringLiteral("txtInterpretation2"), QStringLiteral("Interpretation"),
                                       QStringLiteral("Interpretation2"), Codec::AsTyped)};
        const QStringList codes{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
        for (int side = 0; side < 2; ++side)
            for (int site = 1; site <= LegDiagram::kSites; ++site)
                b << Binding::optionRun(LegDiagram::frameName(site, side),
                                        QStringLiteral("Doppler%1%2").arg(side == 0 ? QLatin1Char('R') : QLatin1Char('L')).arg(site),
                                        QStringLiteral("optDop1"), LegDiagram::firstButton(site, side), codes);
        return b;
    }();
    return bindings;
}

frmArterialLowerNRX::frmArterialLowerNRX(QWidget* parent) : ResultForm(declaration(), parent)
{
    gdRight = findChild<ctlGridEntry*>(QStringLiteral("gdRight"));
    gdLeft = findChild<ctlGridEntry*>(QStringLiteral("gdLeft"));
    SetupGrids();
    for (const QString& name : {QStringLiteral("txtReason"), QStringLiteral("txtHistory"), QStringLiteral("txtPhysical")})
        findChild<QLineEdit*>(name)->setMaxLength(400);
    addEvaluationButton(kRightLeg, 0);
    addEvaluationButton(kLeftLeg, 1);

    picEval = new LegDiagram(this);
    picEval->move(ui::twips(1920), ui::twips(540));
    picEval->hide();
    connect(picEval, &LegDiagram::closeRequested, this, &frmArterialLowerNRX::cmdHide_Click);

    cmdPrint->setText(QStringLiteral("&Print / Save"));
    cmdCancel->setText(QStringLiteral("&Cancel"));
    addReportChoices();
    tabResult->setCurrentIndex(0);
}

void frmArterialLowerNRX::SetupGrids()
{
    static const int widths[] = {1500, 1500, 1000, 1000, 1000, 2500};
    static const char* const measures[] = {"B-mode Image", "ColorFlow", "PSV", "EDV", "Waveform"};
    static const char* const segments[] = {"DEIA", "CFA", "DFA", "SFA P", "SFA M", "SFA D", "POP A", "TPT", "PTA D", "ATA", "DPA"};
    for (ctlGridEntry* grid : {gdRight, gdLeft}) {
        for (int c = 0; c <= kMeasures; ++c)
            grid->setColWidth(c, widths[c]);
        grid->LockCol(0);
        for (int c = 1; c <= kMeasures; ++c)
            grid->setCellText(0, c, QString::fromLatin1(measures[c - 1]));
        for (int r = 1; r <= kSegments; ++r)
            grid->setCellText(r, 0, QString::fromLatin1(segments[r - 1]));
    }
}

void frmArterialLowerNRX::addEvaluationButton(const QString& pageCaption, int index)
{
    QGridLayout* grid = page(pageCaption);
    QPushButton* button = ui::newButton(QStringLiteral("cmdEvaluation(%1)").arg(index), QStringLiteral("&Evaluation"));
    grid->addWidget(new QLabel(QStringLiteral("Spectral Display")), 0, 3, Qt::AlignRight);
    grid->addWidget(button, 1, 0);
    connect(button, &QPushButton::clicked, this, &frmArterialLowerNRX::cmdEvaluation_Click);
}

// The report check boxes beside the print button, both ticked.
void frmArterialLowerNRX::addReportChoices()
{
    chkForm1 = new QCheckBox(QStringLiteral("Form 1"));
    chkForm1->setObjectName(QStringLiteral("chkForm1"));
    chkForm2 = new QCheckBox(QStringLiteral("Form 2"));
    chkForm2->setObjectName(QStringLiteral("chkForm2"));
    for (QCheckBox* box : {chkForm1, chkForm2})
        box->setChecked(true);
    auto* bottom = static_cast<QHBoxLayout*>(layout()->itemAt(layout()->count() - 1)->layout());
    const int at = bottom->indexOf(cmdPrint) + 1;
    bottom->insertWidget(at, chkForm2);
    bottom->insertWidget(at, chkForm1);
}

QPushButton* frmArterialLowerNRX::cmdEvaluation(int index) const
{
    return findChild<QPushButton*>(QStringLiteral("cmdEvaluation(%1)").arg(index));
}

void frmArterialLowerNRX::cmdEvaluation_Click()
{
    picEval->show();
    picEval->raise();
    for (int i = 0; i < 2; ++i)
        cmdEvaluation(i)->setEnabled(false);
}

void frmArterialLowerNRX::cmdHide_Click()
{
    picEval->hide();
    for (int i = 0; i < 2; ++i)
        cmdEvaluation(i)->setEnabled(true);
}

void frmArterialLowerNRX::examValues(ResultRecord& record)
{
    ResultForm::examValues(record);
    storeValues(diagramBindings(), this, pageValues(), record);
}

void frmArterialLowerNRX::examLoaded(const ResultRecord& record)
{
    PageValues none;
    loadValues(diagramBindings(), this, none, record);
}

void frmArterialLowerNRX::print()
{
    const QCheckBox* boxes[] = {chkForm1, chkForm2};
    for (int i = 0; i < 2; ++i) {
        if (boxes[i]->checkState() != Qt::Checked)
            continue;
        showReport(kReports[i], {PatRequestNum()});
    }
}

} // namespace cardio::results::legs
