#include "results/monitoring/frmDobuStress.h"
#include "controls/ctlGridEntry.h"
#include "platform/ui/FormBehaviour.h"
#include "reports/ReportRoutines.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

using namespace cardio::results;

namespace {

const QString kScreen1 = QStringLiteral("Screen &1");
const QString kScreen2 = QStringLiteral("Screen &2");
const QString kScreen3 = QStringLiteral("Screen &3");
const QString kScreen4 = QStringLiteral("Screen &4");

Binding line(const char* control, const char* caption, const char* column, Placement place)
{
    return Binding::box(QString::fromLatin1(control), QString::fromLatin1(caption), QString::fromLatin1(column), Codec::AsTyped,
                        std::move(place));
}

Binding text(const char* control, const char* caption, const char* column, Placement place)
{
    return Binding::memo(QString::fromLatin1(control), QString::fromLatin1(caption), QString::fromLatin1(column), Codec::PlainText,
                         std::move(place));
}

QStringList captions(std::initializer_list<const char*> list)
{
    QStringList out;
    for (const char* caption : list)
        out << QString::fromLatin1(caption);
    return out;
}

Binding checks(const char* control, const QStringList& boxes, const char* prefix, Placement place)
{
    Binding b = Binding::array(QString::fromLatin1(control), boxes, QString::fromLatin1(prefix), 1, std::move(place));
    b.widget = Widget::Check;
    b.codec = Codec::CheckY;
    return b;
}

// The stage table's value column (0-3) bound to its own run of columns, row k to number k.
Binding stageColumn(int valueColumn, const char* prefix)
{
    return Binding::grid(QStringLiteral("gdEject"), QString::fromLatin1(prefix), 11, 4,
                         [valueColumn](int row, int column) { return column == valueColumn ? row + 1 : -1; }, {kScreen1});
}

RecordDeclaration dobuStressRecord()
{
    using A = RecordArgument;
    RecordDeclaration r;
    r.table = QStringLiteral("Cardio..tbHrt_ExamDobuStressTest");
    r.procedure = QStringLiteral("Cardio..sp_HrtExamDobuStressTest");
    r.arguments << A::key() << A::value(QStringLiteral("FileNum")) << A::resultDate();
    for (const char* prefix : {"Fraction", "Dose", "BP", "HR"})
        r.arguments << cells(QString::fromLatin1(prefix), 1, 11);
    r.arguments << cells(QStringLiteral("Recovery"), 1, 18) << cells(QStringLiteral("Reasons"), 1, 17);
    for (const QString& column : captions({"Score1", "Score2", "Resting", "DuringAfter", "BPHeart1", "BPHeart2", "BPText", "HeartText"}))
        r.arguments << A::value(column);
    r.arguments << cells(QStringLiteral("Criteria"), 1, 6) << cells(QStringLiteral("Values"), 1, 6);
    for (const QString& column :
         captions({"Comments", "Baseline", "DopplerStudy", "Conclusion", "Dobutamine", "Conclusion2", "Diagnosis", "Medication"}))
        r.arguments << A::value(column);
    r.columns << RecordColumn{QStringLiteral("RequestNum")};
    for (const RecordArgument& argument : r.arguments)
        if (argument.kind == ArgumentKind::Column)
            r.columns << RecordColumn{argument.column,
                                      argument.column == QLatin1String("ResultDate") ? ColumnRead::Moment : ColumnRead::Text};
    return r;
}

const QStringList kReasons = captions({"70% MPR", "85% MPR", "90% MPR", "100% MPR", "Arrhythmia", "Significant ST Changes",
                                       "Patient Fatigue", "Systolic BP 220 mm/Hg", "Distolic BP 120 mm/Hg", "Significant Drop to NBP",
                                       "Completion of Protocol", "Angina", "S.O.B.", "Dizziness", "Pallor", "Leg Fatigue",
                                       "Lack of Motivation"});
const QStringList kCriteria = captions({"ST Depression 1.5mm or more", "Decreased SBP (20mm Hg from peak and/or from resting BP",
                                        "ST elavation 1.5mm or more", "Superior Axis of PVC`s",
                                        "Increased SBP Immediately after exercise by 10mm/Hg or More", "Gallop and or Murmur"});

} // namespace

int frmDobuStress::recoveryNumber(int row, int column)
{
    return 3 * (column - 1) + row;
}

const ResultFormProfile& frmDobuStress::declaration()
{
    static const ResultFormProfile profile = [] {
        ResultFormProfile p;
        p.caption = QStringLiteral("Dobu Stress Test");
        p.exam = dobuStressRecord();
        p.bindings << line("txtFileNum", "File #", "FileNum", {header::Page}) << stageColumn(0, "Fraction") << stageColumn(1, "Dose")
                   << stageColumn(2, "BP") << stageColumn(3, "HR") << text("txtDiagnosis", "Diagnosis", "Diagnosis", {kScreen1})
                   << text("txtMedication", "Medication", "Medication", {kScreen1});
        const QString recovery = QStringLiteral("RECOVERY BLOOD PRESSURE AND HEART RATE ");
        p.bindings << line("txtResting", "Resting:", "Resting", {kScreen2, recovery})
                   << line("txtDuringandAfter", "During and After", "DuringAfter", {kScreen2, recovery})
                   << Binding::grid(QStringLiteral("gdRec"), QStringLiteral("Recovery"), 3, 6,
                                    [](int row, int column) { return recoveryNumber(row + 1, column + 1); }, {kScreen2})
                   << line("txtMinutes", "Minutes:", "Score1", {kScreen2, QStringLiteral("Procedure Duration Score:")})
                   << line("txtSeconds", "Seconds:", "Score2", {kScreen2, QStringLiteral("Procedure Duration Score:")})
                   << checks("chkReason", kReasons, "Reasons", {kScreen2, QStringLiteral("Reasons For Termination Of Exercise")});
        // The option groups come before their boxes so that each box follows its own group.
        const QString response = QStringLiteral(" BP and Heart Rate Response to Exercise");
        const QStringList normalAbnormal = captions({"Normal", "Abnormal"});
        const QStringList codes = captions({"N", "A"});
        const QString interpretations = QStringLiteral("Interpretations");
        p.bindings << checks("chkCriteria", kCriteria, "Criteria", {kScreen3, QStringLiteral("Criteria For Abnormal Test")})
                   << Binding::options(QStringLiteral("optBP"), QStringLiteral("BP"), QStringLiteral("BPHeart1"), normalAbnormal, codes,
                                       {kScreen3, response})
                   << line("txtBPHeart", "BP", "BPText", {kScreen3, response})
                   << Binding::options(QStringLiteral("optHr"), QStringLiteral("Heart Rate"), QStringLiteral("BPHeart2"), normalAbnormal,
                                       codes, {kScreen3, response})
                   << line("txtHR", "Heart Rate", "HeartText", {kScreen3, response})
                   << line("txtNormStress", "Normal Stress Test at", "Values1", {kScreen3, interpretations})
                   << line("txtEquivStress", "Equivocal Stress Test at", "Values2", {kScreen3, interpretations})
                   << line("txtFunc", "Functional Capacity at", "Values3", {kScreen3, interpretations})
                   << line("txtAbnormalTest", "Abnormal Test at", "Values4", {kScreen3, interpretations})
                   << line("txtInadequate", "Inadequate Stress         Test at", "Values5", {kScreen3, interpretations})
                   << line("txtHighRisk", "High risk category         group at", "Values6", {kScreen3, interpretations})
                   << text("txtComment", "Comments", "Comments", {kScreen3});
        const QString echo = QStringLiteral("Dobutamine Stress Echocardiographic Results");
        p.bindings << text("txtBaseLine", "Baseline Study", "Baseline", {kScreen4, echo})
                   << text("txtDoppler", "Doppler Study", "DopplerStudy", {kScreen4, echo})
                   << text("txtConclusion1", "Conclusion", "Conclusion", {kScreen4, echo})
                   << text("txtStressEcho", " Dobu-Stress Echo", "Dobutamine", {kScreen4, echo})
                   << text("txtConclusion2", "Conclussion 2", "Conclusion2", {kScreen4, echo});
        p.headerCaptions = {{header::Reader, QStringLiteral("Reader")}};
        p.hiddenHeaderRows = QStringList{header::Technologist, header::ExamName};
        p.cardioFellow = true;
        p.requestSource = RequestSource::LogBookRecord;
        // Thirteen arguments: the fellow last, no technologist and no verifier.
        p.logTail = {LogArgument::CardioFellow};
        p.commands.verify = {Step::SupervisorVerify, Step::Close};
        p.commands.verifyCaption = QStringLiteral("Verify");
        p.reportFolder = ReportFolder::Program;
        p.reportParameters = ReportParameters::Request;
        p.reportCaption = QStringLiteral("Dobu-Stress Test Examination");
        p.doctorSearchByName = true;
        p.readerSearchByName = true;
        p.doctorPicked = NameFormat::DrLastCommaFirst;
        p.doctorCodeEntered = NameFormat::DrFirstLast;
        p.readerCodeEntered = NameFormat::DrFirstLast;
        p.commands.print = {Step::Save, Step::Print, Step::Close};
        return p;
    }();
    return profile;
}

frmDobuStress::frmDobuStress(QWidget* parent) : ResultForm(declaration(), parent)
{
    cmdSave->setText(QStringLiteral("&Save"));
    cmdCancel->setText(QStringLiteral("&Cancel"));
    cmdPrint->setText(QStringLiteral("&Print / Save"));
    cardio::ui::EnterMovesFocus::install(findChild<QLineEdit*>(QStringLiteral("txtFileNum")));
    // Print / Save prints the templates the two boxes choose, and the form stays open.
    disconnect(cmdPrint, &QPushButton::clicked, this, nullptr);
    connect(cmdPrint, &QPushButton::clicked, this, &frmDobuStress::printSave);
    chkForm1 = new QCheckBox(QStringLiteral("Form 1"));
    chkForm1->setObjectName(QStringLiteral("chkForm1"));
    chkForm1->setChecked(true);
    chkForm2 = new QCheckBox(QStringLiteral("Form2"));
    chkForm2->setObjectName(QStringLiteral("chkForm2"));
    chkForm2->setChecked(true);
    const QString details = QStringLiteral("Details");
    txtPhoneNum = addBox(details, QStringLiteral("txtPhoneNum"), QStringLiteral("Phone #"), true);
    txtOccupation = addBox(details, QStringLiteral("txtOccupation"), QStringLiteral("Occupation"), true);
    // Typed only: the form neither fills nor saves them.
    txtHeight = addBox(details, QStringLiteral("txtHeight"), QStringLiteral("Height"));
    txtWeight = addBox(details, QStringLiteral("txtWeight"), QStringLiteral("Weight"));
    txtBP = addBox(details, QStringLiteral("txtBP"), QStringLiteral("BP"));
    txtTapeNum = addBox(details, QStringLiteral("txtTapeNum"), QStringLiteral("Tape #"));
    QGridLayout* grid = page(details);
    grid->addWidget(chkForm1, grid->rowCount(), 0);
    grid->addWidget(chkForm2, grid->rowCount() - 1, 1);

    auto* stages = findChild<ctlGridEntry*>(QStringLiteral("gdEject"));
    const QStringList headings = captions({"", "Ejection Fraction(%)", "Dobu Dose msg/kg/min", "BP", "HR"});
    for (int column = 0; column < headings.size(); ++column) {
        stages->setCellText(0, column, headings[column]);
        stages->setColWidth(column, column == 0 ? 1500 : 1800);
    }
    stages->setCellText(1, 0, QStringLiteral("BaseLine"));
    stages->setCellText(2, 0, QStringLiteral("Stages    1"));
    for (int row = 3; row <= 11; ++row)
        stages->setCellText(row, 0, QString(14, QLatin1Char(' ')) + QString::number(row - 1));
    stages->LockCol(0);
    auto* recovery = findChild<ctlGridEntry*>(QStringLiteral("gdRec"));
    const QStringList times = captions({"", "Immediately After", "1 Minute", "3 Minutes", "5 Minutes", "8 Minutes", "10 Minutes"});
    for (int column = 0; column < times.size(); ++column) {
        recovery->setCellText(0, column, times[column]);
        if (column > 0)
            recovery->setColWidth(column, column == 1 ? 1600 : 1400);
    }
    const QStringList measures = captions({"BP", "HR", "EF (%)"});
    for (int row = 0; row < measures.size(); ++row)
        recovery->setCellText(row + 1, 0, measures[row]);
    recovery->LockCol(0);
}

void frmDobuStress::examLoaded(const ResultRecord& record)
{
    txtResultDate->setDateTime(record.dateValue(QStringLiteral("ResultDate")));
}

void frmDobuStress::loaded()
{
    fillOccupation(txtOccupation, txtPhoneNum);
}

void frmDobuStress::printSave()
{
    if (!Save_Heart())
        return;
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("\\Reports\\");
    for (const auto& [box, file] : {std::pair{chkForm1, "DobuStressTest.rpt"}, std::pair{chkForm2, "DobuStressTest2.rpt"}}) {
        if (!box->isChecked())
            continue;
        modRedurIzadi::OpenReport(folder + QString::fromLatin1(file), {PatRequestNum()});
        modRedurIzadi::ShowReport(false, profile().reportCaption, false);
    }
}
