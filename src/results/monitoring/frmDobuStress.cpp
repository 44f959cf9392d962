/*
 * Lays out the stress test over a header entry and four screens, and names the procedure arguments
 * that its numbered cells and boxes are saved to. The record and the bindings meet only through
 * column names, built from a prefix and a number, so both sides must agree on prefixes, ranges and
 * numbering. The constructor adds a details page whose typed boxes are kept beside the procedure's
 * values, and replaces the print button's action. From then on a click saves first and shows the
 * chosen report templates only if the save succeeded.
 */
#include "results/monitoring/frmDobuStress.h"
#include "platform/ui/FormBehaviour.h"
#include "reports/ReportRoutines.h"
#include "results/monitoring/MonitoringForm.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

namespace cardio::results {

namespace {

const QString kScreen1 = QStringLiteral("Screen &1");
const QString kScreen2 = QStringLiteral("Screen &2");
const QString kScreen3 = QStringLiteral("Screen &3");
const QString kScreen4 = QStringLiteral("Screen &4");

Binding line(const QString& control, const QString& caption, const QString& column, const Placement& place)
{
    return Binding::box(control, caption, column, Codec::AsTyped, place);
}

Binding text(const QString& control, const QString& caption, const QString& column, const Placement& place)
{
    return Binding::memo(control, caption, column, Codec::PlainText, place);
}

// Starts from a plain array binding and swaps its widget and codec, so the numbering stays that of
// an array. It begins at 1: the first caption of the list goes with prefix1, the second with
// prefix2.
Binding checks(const QString& control, const QStringList& boxes, const QString& prefix, const Placement& place)
{
    Binding b = Binding::array(control, boxes, prefix, 1, place);
    b.widget = Widget::Check;
    b.codec = Codec::CheckY;
    return b;
}

// The stage table: a caption column, then the stages' four values.
const FlexShape kStages{.columnCaptions = {"", "Ejection Fraction(%)", "Dobu Dose msg/kg/min", "BP", "HR"},
                        .rowCaptions = {"BaseLine", "Stages    1", "              2", "              3", "              4", "              5",
                                        "              6", "              7", "              8", "              9", "              10"},
                        .columnWidths = {1500, 1800, 1800, 1800, 1800},
                        .lockedColumns = {0}};
// The recovery table: the measures down its caption column, the times across.
const FlexShape kRecoveryShape{.columnCaptions = {"", "Immediately After", "1 Minute", "3 Minutes", "5 Minutes", "8 Minutes", "10 Minutes"},
                               .rowCaptions = {"BP", "HR", "EF (%)"},
                               .columnWidths = {-1, 1600, 1400, 1400, 1400, 1400, 1400},
                               .lockedColumns = {0}};

// The stage table's value column (0-3) bound to its own run of columns, row k to number k.
Binding stageColumn(int valueColumn, const QString& prefix)
{
    // The mapping answers a column number for its own value column and -1 for the other three,
    // which lets four bindings share the one gdEject grid without claiming each other's cells.
    // With valueColumn 2 and prefix BP, the BaseLine row (row 0) maps to BP1 and stage 10 (row 10)
    // to BP11.
    return Binding::grid("gdEject", prefix, 11, 4, [valueColumn](int row, int column) { return column == valueColumn ? row + 1 : -1; },
                         {.page = kScreen1}, kStages);
}

const Binding kFileNum = line("txtFileNum", "File #", "FileNum", {.page = header::Page});

// Builds the argument list first and derives the columns to read back from it, so that a value
// added to the save is also read on load.
RecordDeclaration dobuStressRecord()
{
    using A = RecordArgument;
    RecordDeclaration r;
    r.table = QStringLiteral("Cardio..tbHrt_ExamDobuStressTest");
    r.procedure = QStringLiteral("Cardio..sp_HrtExamDobuStressTest");
    r.arguments << A::key() << A::value(QStringLiteral("FileNum")) << A::resultDate();
    // Each prefix contributes its whole run before the next one starts: Fraction1 to Fraction11,
    // then Dose1 to Dose11 and so on, 44 arguments in all. The runs match the eleven rows of the
    // stage table.
    for (const char* prefix : {"Fraction", "Dose", "BP", "HR"})
        r.arguments << cells(QString::fromLatin1(prefix), 1, 11);
    // The 18 recovery values are the 3 measures times 6 moments of the recovery table, and the 17
    // reasons match the entries of kReasons. A change to either table has to be made here as well.
    r.arguments << cells(QStringLiteral("Recovery"), 1, 18) << cells(QStringLiteral("Reasons"), 1, 17);
    r.arguments << monitoring::values({"Score1", "Score2", "Resting", "DuringAfter", "BPHeart1", "BPHeart2", "BPText", "HeartText"})
                << cells(QStringLiteral("Criteria"), 1, 6) << cells(QStringLiteral("Values"), 1, 6)
                << monitoring::values({"Comments", "Baseline", "DopplerStudy", "Conclusion", "Dobutamine", "Conclusion2", "Diagnosis", "Medication"});
    // RequestNum is added by hand because the loop takes over only arguments of the Column kind.
    // Among those, ResultDate is read as a moment and the rest as text.
    r.columns << RecordColumn{QStringLiteral("RequestNum")};
    for (const RecordArgument& argument : r.arguments)
        if (argument.kind == ArgumentKind::Column)
            r.columns << RecordColumn{argument.column,
                                      argument.column == QLatin1String("ResultDate") ? ColumnRead::Moment : ColumnRead::Text};
    return r;
}

// The position in this list decides the column: "70% MPR" is Reasons1, "Angina" is Reasons12 and
// the last entry Reasons17. Inserting or reordering captions would give results already stored a
// different meaning; rewording one does not.
const QStringList kReasons{"70% MPR", "85% MPR", "90% MPR", "100% MPR", "Arrhythmia", "Significant ST Changes",
                                       "Patient Fatigue", "Systolic BP 220 mm/Hg", "Distolic BP 120 mm/Hg", "Significant Drop to NBP",
                                       "Completion of Protocol", "Angina", "S.O.B.", "Dizziness", "Pallor", "Leg Fatigue",
                                       "Lack of Motivation"};
// Numbered by position like the reasons, from Criteria1 to Criteria6.
const QStringList kCriteria{"ST Depression 1.5mm or more", "Decreased SBP (20mm Hg from peak and/or from resting BP",
                                        "ST elavation 1.5mm or more", "Superior Axis of PVC`s",
                                        "Increased SBP Immediately after exercise by 10mm/Hg or More", "Gallop and or Murmur"};

} // namespace

// Numbers run down each column before moving to the next, three to a column. Row 2, column 3 (HR
// at 3 minutes) gives 3 * 2 + 2 = 8, and the last cell, row 3, column 6, gives 18. Both arguments
// count from 1 and leave out the caption row and column; there is no range check.
int frmDobuStress::recoveryNumber(int row, int column)
{
    return 3 * (column - 1) + row;
}

const ResultFormProfile& frmDobuStress::declaration()
{
    // The profile is built on the first call and shared by every later one, so nothing that
    // belongs to a single form may be put into it.
    static const ResultFormProfile profile = [] {
        ResultFormProfile p = monitoring::MonitoringForm::fellowFrame("Dobu Stress Test", dobuStressRecord(), {});
        // These four columns are absent from the procedure's arguments. The constructor's keep()
        // calls use the same four names, and the two lists have to stay in step.
        p.companions << keptBeside(p.exam.table, {QStringLiteral("Height"), QStringLiteral("Weight"), QStringLiteral("BP"),
                                                  QStringLiteral("TapeNum")});
        // The four stage bindings carry the same control name and differ in value column and
        // prefix. The prefixes are the ones dobuStressRecord() numbers from 1 to 11.
        p.bindings << kFileNum << stageColumn(0, "Fraction") << stageColumn(1, "Dose")
                   << stageColumn(2, "BP") << stageColumn(3, "HR") << text("txtDiagnosis", "Diagnosis", "Diagnosis", {.page = kScreen1})
                   << text("txtMedication", "Medication", "Medication", {.page = kScreen1});
        // The two boxes that use this text share one frame name. The grid bound after them is
        // placed on the screen without a frame, and its mapping adds 1 to row and column because
        // its cells count from 0 while recoveryNumber() counts from 1: cell (0, 0) becomes
        // Recovery1.
        const QString recovery = QStringLiteral("RECOVERY BLOOD PRESSURE AND HEART RATE ");
        p.bindings << line("txtResting", "Resting:", "Resting", {.page = kScreen2, .frame = recovery})
                   << line("txtDuringandAfter", "During and After", "DuringAfter", {.page = kScreen2, .frame = recovery})
                   << Binding::grid(QStringLiteral("gdRec"), QStringLiteral("Recovery"), 3, 6,
                                    [](int row, int column) { return recoveryNumber(row + 1, column + 1); }, {.page = kScreen2},
                                    kRecoveryShape)
                   << line("txtMinutes", "Minutes:", "Score1", {.page = kScreen2, .frame = QStringLiteral("Procedure Duration Score:")})
                   << line("txtSeconds", "Seconds:", "Score2", {.page = kScreen2, .frame = QStringLiteral("Procedure Duration Score:")})
                   << checks("chkReason", kReasons, "Reasons", {.page = kScreen2, .frame = QStringLiteral("Reasons For Termination Of Exercise")});
        // The option groups come before their boxes so that each box follows its own group.
        const QString response = QStringLiteral(" BP and Heart Rate Response to Exercise");
        // The captions and codes pair up by position, Normal with N and Abnormal with A, for both
        // option groups, so the two lists must keep the same order and length.
        const QStringList normalAbnormal{"Normal", "Abnormal"};
        const QStringList codes{"N", "A"};
        const QString interpretations = QStringLiteral("Interpretations");
        p.bindings << checks("chkCriteria", kCriteria, "Criteria", {.page = kScreen3, .frame = QStringLiteral("Criteria For Abnormal Test")})
                   << Binding::options(QStringLiteral("optBP"), QStringLiteral("BP"), QStringLiteral("BPHeart1"), normalAbnormal, codes,
                                       {.page = kScreen3, .frame = response})
                   << line("txtBPHeart", "BP", "BPText", {.page = kScreen3, .frame = response})
                   << Binding::options(QStringLiteral("optHr"), QStringLiteral("Heart Rate"), QStringLiteral("BPHeart2"), normalAbnormal,
                                       codes, {.page = kScreen3, .frame = response})
                   << line("txtHR", "Heart Rate", "HeartText", {.page = kScreen3, .frame = response})
                   << line("txtNormStress", "Normal Stress Test at", "Values1", {.page = kScreen3, .frame = interpretations})
                   << line("txtEquivStress", "Equivocal Stress Test at", "Values2", {.page = kScreen3, .frame = interpretations})
                   << line("txtFunc", "Functional Capacity at", "Values3", {.page = kScreen3, .frame = interpretations})
                   << line("txtAbnormalTest", "Abnormal Test at", "Values4", {.page = kScreen3, .frame = interpretations})
                   << line("txtInadequate", "Inadequate Stress         Test at", "Values5", {.page = kScreen3, .frame = interpretations})
                   << line("txtHighRisk", "High risk category         group at", "Values6", {.page = kScreen3, .frame = interpretations})
                   << text("txtComment", "Comments", "Comments", {.page = kScreen3});
        // The shared frame text keeps the five echo memos together. Conclusion and Conclusion2 are
        // separate columns with a box each.
        const QString echo = QStringLiteral("Dobutamine Stress Echocardiographic Results");
        p.bindings << text("txtBaseLine", "Baseline Study", "Baseline", {.page = kScreen4, .frame = echo})
                   << text("txtDoppler", "Doppler Study", "DopplerStudy", {.page = kScreen4, .frame = echo})
                   << text("txtConclusion1", "Conclusion", "Conclusion", {.page = kScreen4, .frame = echo})
                   << text("txtStressEcho", " Dobu-Stress Echo", "Dobutamine", {.page = kScreen4, .frame = echo})
                   << text("txtConclusion2", "Conclussion 2", "Conclusion2", {.page = kScreen4, .frame = echo})
                   << Binding::box("txtResultDate", QString(), "ResultDate", Codec::Date);
        p.hiddenHeaderRows << header::Technologist;
        p.commands.verify = {Step::SupervisorVerify};
        p.commands.verifyCaption = QStringLiteral("Verify");
        p.reportFolder = ReportFolder::Program;
        p.reportCaption = QStringLiteral("Dobu-Stress Test Examination");
        p.readerSearchByName = true;
        p.readerCodeEntered = NameFormat::DrFirstLast;
        p.commands.print = {Step::Save, Step::Print, Step::Close};
        p.checksResultDate = true;
        return p;
    }();
    return profile;
}

frmDobuStress::frmDobuStress(QWidget* parent) : ResultForm(declaration(), parent)
{
    // Needs the controls that the base constructor has made from the declaration, as do the lines
    // below that reach for the print button and the pages.
    cardio::ui::declareEnter(control<QLineEdit>(kFileNum), cardio::ui::EnterRule::MovesOn);
    // Print / Save prints the templates the two boxes choose, and the form stays open.
    disconnect(cmdPrint, &QPushButton::clicked, this, nullptr);
    // Connections with this form as receiver have just been cut, so a click runs printSave()
    // instead of adding it to an earlier action.
    onSignal(cmdPrint, &QPushButton::clicked, [this] { printSave(); });
    chkForm1 = new QCheckBox(QStringLiteral("Form 1"));
    chkForm1->setObjectName(QStringLiteral("chkForm1"));
    // Both boxes start checked, so an untouched form shows both templates.
    chkForm1->setChecked(true);
    chkForm2 = new QCheckBox(QStringLiteral("Form2"));
    chkForm2->setObjectName(QStringLiteral("chkForm2"));
    chkForm2->setChecked(true);
    const QString details = QStringLiteral("Details");
    // The phone and occupation boxes are not passed to keep(); loaded() hands them to
    // fillOccupation().
    txtPhoneNum = addBox(details, QStringLiteral("txtPhoneNum"), QStringLiteral("Phone #"), true);
    txtOccupation = addBox(details, QStringLiteral("txtOccupation"), QStringLiteral("Occupation"), true);
    // Typed and kept beside the procedure's values.
    txtHeight = keep(addBox(details, QStringLiteral("txtHeight"), QStringLiteral("Height")), QStringLiteral("Height"));
    // The name given to keep() is the column and need not match the control: txtTapeNum is kept as
    // TapeNum.
    txtWeight = keep(addBox(details, QStringLiteral("txtWeight"), QStringLiteral("Weight")), QStringLiteral("Weight"));
    txtBP = keep(addBox(details, QStringLiteral("txtBP"), QStringLiteral("BP")), QStringLiteral("BP"));
    txtTapeNum = keep(addBox(details, QStringLiteral("txtTapeNum"), QStringLiteral("Tape #")), QStringLiteral("TapeNum"));
    QGridLayout* grid = page(details);
    // Adding the first box at rowCount() opens a new row and raises the count, so the second box
    // needs rowCount() - 1 to land beside it. With 6 rows, Form 1 goes to row 6, the count becomes
    // 7, and Form2 goes to row 6, column 1.
    grid->addWidget(chkForm1, grid->rowCount(), 0);
    grid->addWidget(chkForm2, grid->rowCount() - 1, 1);

}

void frmDobuStress::loaded()
{
    fillOccupation(txtOccupation, txtPhoneNum);
}

void frmDobuStress::printSave()
{
    // A failed save ends here, so no report is shown for values that were not stored.
    if (!Save_Heart())
        return;
    // The report work is passed on as a callback together with the request number, which keeps it
    // behind the save. It reads the two check boxes when it runs, not when it is handed over.
    reportAfterSave(PatRequestNum(), [this] {
        const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("\\Reports\\");
        // Both pairs deduce to a check box pointer and a plain character pointer. The file names
        // differ in length, yet the pairs have one type and can stand in one braced list.
        for (const auto& [box, file] : {std::pair{chkForm1, "DobuStressTest.rpt"}, std::pair{chkForm2, "DobuStressTest2.rpt"}}) {
            if (!box->isChecked())
                continue;
            // Opening comes directly before showing on each turn, because ShowReport() is given no
            // file name. With both boxes checked, the first template is opened and shown before
            // the second is opened.
            modRedurIzadi::OpenReport(folder + QString::fromLatin1(file), {PatRequestNum()});
            modRedurIzadi::ShowReport(false, profile().reportCaption, false);
        }
    });
}

} // namespace cardio::results
