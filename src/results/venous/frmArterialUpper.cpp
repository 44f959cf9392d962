#include "results/venous/frmArterialUpper.h"
#include "controls/ctlGridEntry.h"
#include "results/framework/VascularHistory.h"
#include "results/venous/frmArterialUpperDiagram.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

using namespace cardio::results;

namespace {

const QString kScreen1 = QStringLiteral("Screen 1");
const QString kScreen2 = QStringLiteral("Screen 2");
const QString kScreen3 = QStringLiteral("Screen 3");
const QString kGrid = QStringLiteral("gdRight");
constexpr int kSegments = 11, kMeasures = 6;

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

RecordDeclaration historyBeside()
{
    RecordDeclaration d;
    d.table = QStringLiteral("Cardio..tbHrt_ExamArterialUpper");
    d.write = RecordWrite::InsertUpdate;
    d.columns = {{QStringLiteral("History")}, {QStringLiteral("PhysicalExam")}};
    return d;
}

Binding memo(const char* control, const char* caption, const char* column)
{
    return Binding::memo(QString::fromLatin1(control), QString::fromLatin1(caption), QString::fromLatin1(column), Codec::AsTyped, {kScreen3});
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
            Binding::checkList(QStringLiteral("chkCarotid"), QStringLiteral("HISTORY / CURRENT SYMPTOMS"), QStringLiteral("Arterial"),
                               vascularHistoryChecks(), {kScreen1}),
            Binding::grid(kGrid, QStringLiteral("Cell"), kSegments, kMeasures, [](int r, int c) { return kSegments * c + r + 1; },
                          {kScreen2, {}, 1, 0}),
            memo("txtReason", "Reason For Referral", "ReasonForExam"),
            memo("txtHistory", "History", "History"),
            memo("txtPhysical", "Physical Examination", "PhysicalExam"),
            memo("txtRemarks", "Comments:", "Comments"),
            memo("txtInterpretation", "Concusions:", "Conclusion"),
            // The header's physician name and result date, kept in the exam row as well.
            Binding::box(QStringLiteral("txtDoctor"), QString(), QStringLiteral("ReferringPhysician"), Codec::AsTyped, {kScreen3}),
            Binding::box(QStringLiteral("txtResultDate"), QString(), QStringLiteral("ResultDate"), Codec::Date, {kScreen3})};
        f.commands.print = {Step::Save, Step::Print};
        f.commands.verify = {Step::SupervisorVerify, Step::Close};
        f.commands.verifyCaption = QStringLiteral("Verify");
        f.coded = CodedSource::RadiologySearch;
        f.codedTarget = QStringLiteral("txtInterpretation");
        f.doctorPicked = NameFormat::DrLastCommaFirst;
        f.doctorCodeEntered = NameFormat::DrFirstLast;
        f.readerCodeEntered = NameFormat::DrFirstLast;
        f.doctorSearchByName = true;
        f.readerSearchByName = true;
        f.reportFile = QStringLiteral("ArterialUpper_JBZ.rpt");
        f.reportCaption = QStringLiteral("Arterial Duplex Scan");
        f.reportParameters = ReportParameters::Request;
        return f;
    }();
    return p;
}

frmArterialUpper::frmArterialUpper(QWidget* parent) : ResultForm(declaration(), parent)
{
    cmdList->setObjectName(QStringLiteral("cmdCoded"));
    cmdList->setText(QStringLiteral("&Coded"));
    cmdCancel->setText(QStringLiteral("&Close"));
    cmdPrint->setText(QStringLiteral("P&rint"));
    cmdSave->setText(QStringLiteral("&Save"));
    auto* grid = findChild<ctlGridEntry*>(kGrid);
    const QStringList headings{"VELOCITY", "WAVEFORM", "Deg. of Stenosis", "VELOCITY", "WAVEFORM", "Deg. of Stenosis"};
    const QString mid = QStringLiteral("(Mid)"), dist = QStringLiteral("(Dist)");
    const QStringList segments{" SUBCLAVIAN ARTERY", " AXILLARY ARTERY", " BRACHIAL ARTERY (Prox)", QString(38, ' ') + mid,
                               QString(38, ' ') + dist, " RADIAL (Prox)", QString(16, ' ') + mid, QString(16, ' ') + dist,
                               " ULNAR (Prox)", QString(16, ' ') + mid, QString(16, ' ') + dist};
    grid->setColWidth(0, 2500);
    for (int c = 1; c <= kMeasures; ++c) {
        grid->setColWidth(c, 1500);
        grid->setCellText(0, c, headings[c - 1]);
    }
    for (int r = 1; r <= kSegments; ++r)
        grid->setCellText(r, 0, segments[r - 1]);
    cmdEvaluation = new QPushButton(QStringLiteral("&Evaluation"));
    cmdEvaluation->setObjectName(QStringLiteral("cmdEvaluation"));
    QGridLayout* first = page(kScreen1);
    first->addWidget(cmdEvaluation, first->rowCount(), 0);
    connect(cmdEvaluation, &QPushButton::clicked, this, &frmArterialUpper::cmdEvaluation_Click);
    // Shown for the exam and typed, but kept nowhere: the row has no column for them.
    txtHeight = addBox(kScreen3, QStringLiteral("txtHeight"), QStringLiteral("Height"));
    txtWeight = addBox(kScreen3, QStringLiteral("txtWeight"), QStringLiteral("Weight"));
    txtBP = addBox(kScreen3, QStringLiteral("txtBP"), QStringLiteral("BP"));
    txtPhoneNum = addBox(kScreen3, QStringLiteral("txtPhoneNum"), QStringLiteral("Phone #"), true);
    txtOccupation = addBox(kScreen3, QStringLiteral("txtOccupation"), QStringLiteral("Occupation"), true);
}

void frmArterialUpper::loaded()
{
    fillOccupation(txtOccupation, txtPhoneNum);
}

void frmArterialUpper::cmdEvaluation_Click()
{
    frmArterialUpperDiagram diagram(this);
    diagram.setRequestNum(PatRequestNum());
    diagram.exec();
}
