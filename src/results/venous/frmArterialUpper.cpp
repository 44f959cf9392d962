#include "results/venous/frmArterialUpper.h"
#include "platform/ui/FormBehaviour.h"
#include "results/framework/VascularHistory.h"
#include "results/venous/frmArterialUpperDiagram.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

namespace cardio::results {

namespace {

const QString kScreen1 = QStringLiteral("Screen 1");
const QString kScreen2 = QStringLiteral("Screen 2");
const QString kScreen3 = QStringLiteral("Screen 3");
const QString kGrid = QStringLiteral("gdRight");
constexpr int kSegments = 11, kMeasures = 6;
constexpr int kMemosAcross = 3;

// The exam row as this form writes it: 75 values, no mode; the grid's entries down each
// column, right arm then left arm. History and physical examination go to the row's own
// columns beside it.
RecordDeclaration arterialUpperRow()
{
    RecordDeclaration d;
    d.table = QStringLiteral("Cardio..tbHrt_ExamArterialUpper");
    d.procedure = QStringLiteral("Cardio..sp_HrtExamArterialUpper");
    d.columns = {{QStringLiteral("RequestNum")}, {QStringLiteral("FileNum")}, {QStringLiteral("TapeNum")},
                 {QStringLiteral("ResultDate"), ColumnRead::Moment}, {QStringLiteral("ReferringPhysician")}, {QStringLiteral("ReasonForExam")}};
    d.columns << cellColumns(QStringLiteral("Cell"), 1, kSegments * kMeasures) << RecordColumn{QStringLiteral("Comments")}
              << RecordColumn{QStringLiteral("Conclusion")} << RecordColumn{QStringLiteral("Arterial")};
    d.arguments = {RecordArgument::key()};
    for (int i = 1; i < d.columns.size(); ++i)
        d.arguments << (d.columns[i].name == QLatin1String("ResultDate") ? RecordArgument::resultDate()
                                                                          : RecordArgument::value(d.columns[i].name));
    return d;
}

// History, physical examination and the typed blood pressure, height and weight, kept in the
// row's own columns beside the procedure's, so that the result reopens with them and the report
// prints them.
RecordDeclaration historyBeside()
{
    return keptBeside(QStringLiteral("Cardio..tbHrt_ExamArterialUpper"),
                      {QStringLiteral("History"), QStringLiteral("PhysicalExam"), QStringLiteral("BP"), QStringLiteral("Height"),
                       QStringLiteral("Weight")});
}

// A text box of the third screen, in a grid of three across, two rows down.
Binding memo(const char* control, const char* caption, const char* column, int index)
{
    return Binding::memo(QString::fromLatin1(control), QString::fromLatin1(caption), QString::fromLatin1(column), Codec::AsTyped,
                         {kScreen3, {}, index / kMemosAcross, index % kMemosAcross});
}

// The text boxes' height in lines: two of them, one above the other, within the page's
// height on the smallest screen.
constexpr int kMemoLines = 5;

const QList<Binding> kMemos{memo("txtReason", "Reason For Referral", "ReasonForExam", 0), memo("txtHistory", "History", "History", 1),
                            memo("txtPhysical", "Physical Examination", "PhysicalExam", 2), memo("txtRemarks", "Comments:", "Comments", 3),
                            memo("txtInterpretation", "Concusions:", "Conclusion", 4)};

// The measures over each arm's columns under its side, the segments down column 0.
FlexShape segmentsShape()
{
    const QString mid = QStringLiteral("(Mid)"), dist = QStringLiteral("(Dist)");
    return {.columnCaptions = {"", "VELOCITY", "WAVEFORM", "Deg. of Stenosis", "VELOCITY", "WAVEFORM", "Deg. of Stenosis"},
            .rowCaptions = {" SUBCLAVIAN ARTERY", " AXILLARY ARTERY", " BRACHIAL ARTERY (Prox)", QString(38, ' ') + mid,
                            QString(38, ' ') + dist, " RADIAL (Prox)", QString(16, ' ') + mid, QString(16, ' ') + dist, " ULNAR (Prox)",
                            QString(16, ' ') + mid, QString(16, ' ') + dist},
            .columnWidths = {2500, 1500, 1500, 1500, 1500, 1500, 1500},
            .spanCaptions = {{"RIGHT", {}, 1, 3}, {"LEFT", {}, 4, 3}}};
}

} // namespace

const ResultFormProfile& frmArterialUpper::declaration()
{
    static const ResultFormProfile p = [] {
        ResultFormProfile f;
        f.caption = QStringLiteral("Arterial Upper Extremity");
        f.exam = arterialUpperRow();
        f.companions = {historyBeside()};
        f.requestSource = RequestSource::LogBookRecord;
        f.technicianList = true;
        f.cardioFellow = true;
        f.headerCaptions = {{header::Doctor, QStringLiteral("Attending Physician")}, {header::Reader, QStringLiteral("Reader")}};
        f.bindings = {
            Binding::box(QStringLiteral("txtFileNum"), QStringLiteral("File #"), QStringLiteral("FileNum"), Codec::AsTyped, {header::Page}),
            Binding::box(QStringLiteral("txtTapeNum"), QStringLiteral("Tape #"), QStringLiteral("TapeNum"), Codec::AsTyped, {header::Page}),
            vascularHistory(QStringLiteral("chkCarotid"), QStringLiteral("HISTORY / CURRENT SYMPTOMS"), QStringLiteral("Arterial"), {kScreen1}),
            Binding::grid(kGrid, QStringLiteral("Cell"), kSegments, kMeasures, [](int r, int c) { return kSegments * c + r + 1; },
                          {kScreen2, {}, 1, 0}, segmentsShape())};
        f.bindings << kMemos;
        // The header's physician name and result date, kept in the exam row as well.
        f.bindings << Binding::box(QStringLiteral("txtDoctor"), QString(), QStringLiteral("ReferringPhysician"), Codec::AsTyped, {kScreen3})
                   << Binding::box(QStringLiteral("txtResultDate"), QString(), QStringLiteral("ResultDate"), Codec::Date, {kScreen3});
        f.commands.print = {Step::Save, Step::Print};
        f.commands.verify = {Step::SupervisorVerify};
        f.commands.verifyCaption = QStringLiteral("Verify");
        f.coded = CodedSource::RadiologySearch;
        f.codedTarget = QStringLiteral("txtInterpretation");
        f.commandRow.codedName = QStringLiteral("cmdCoded");
        f.doctorPicked = NameFormat::DrLastCommaFirst;
        f.doctorCodeEntered = NameFormat::DrFirstLast;
        f.readerCodeEntered = NameFormat::DrFirstLast;
        f.doctorSearchByName = true;
        f.readerSearchByName = true;
        f.reportFile = QStringLiteral("ArterialUpper_JBZ.rpt");
        f.reportCaption = QStringLiteral("Arterial Duplex Scan");
        f.reportParameters = ReportParameters::Request;
        f.checksResultDate = true;
        return f;
    }();
    return p;
}

frmArterialUpper::frmArterialUpper(QWidget* parent) : ResultForm(declaration(), parent)
{
    cmdEvaluation = ui::newButton(QStringLiteral("cmdEvaluation"), QStringLiteral("&Evaluation"));
    QGridLayout* first = page(kScreen1);
    first->addWidget(cmdEvaluation, first->rowCount(), 0);
    onSignal(cmdEvaluation, &QPushButton::clicked, [this] { cmdEvaluation_Click(); });
    for (const Binding& box : kMemos)
        cardio::ui::showLines(control<QTextEdit>(box), kMemoLines);
    addPatientBoxes();
}

// Shown for the exam, in the free place under the third text box: the typed height, weight
// and blood pressure are kept, the patient's telephone and occupation only shown.
void frmArterialUpper::addPatientBoxes()
{
    auto* boxes = new QGridLayout;
    page(kScreen3)->addLayout(boxes, 1, 2 * (kMemosAcross - 1), 1, 2);
    const auto add = [boxes](const QString& name, const QString& caption, bool readOnly = false) {
        auto* box = new QLineEdit;
        box->setObjectName(name);
        box->setReadOnly(readOnly);
        cardio::ui::declareEnter(box, cardio::ui::EnterRule::MovesOn);
        const int row = boxes->count() / 2;
        boxes->addWidget(new QLabel(caption), row, 0);
        boxes->addWidget(box, row, 1);
        return box;
    };
    txtHeight = keep(add(QStringLiteral("txtHeight"), QStringLiteral("Height")), QStringLiteral("Height"));
    txtWeight = keep(add(QStringLiteral("txtWeight"), QStringLiteral("Weight")), QStringLiteral("Weight"));
    txtBP = keep(add(QStringLiteral("txtBP"), QStringLiteral("BP")), QStringLiteral("BP"));
    txtPhoneNum = add(QStringLiteral("txtPhoneNum"), QStringLiteral("Phone #"), true);
    txtOccupation = add(QStringLiteral("txtOccupation"), QStringLiteral("Occupation"), true);
}

void frmArterialUpper::loaded()
{
    fillOccupation(txtOccupation, txtPhoneNum);
}

void frmArterialUpper::cmdEvaluation_Click()
{
    frmArterialUpperDiagram diagram(this);
    diagram.setRequestNum(PatRequestNum());
    diagram.setShownOwner(shownOwner());
    // The diagram stores its values on OK, beside this form's save.
    if (diagram.exec() == QDialog::Accepted)
        readRowsAgain();
}

} // namespace cardio::results
