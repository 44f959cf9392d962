#include "results/arterial/frmNonInvasiveVascular_VOKT.h"
#include "controls/ctlFlexGrid.h"

#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextCursor>
#include <QTextEdit>

using namespace cardio::results;

namespace {

const QString kScreen1 = QStringLiteral("Screen 1");
const QString kScreen2 = QStringLiteral("Screen 2");
// The interpretation and the comments take this many characters at most.
constexpr int kMemoLength = 500;

// An arm's grid: velocity and waveform of five arteries, Enter down each column and from the
// last artery to the first artery's waveform. Its cells are Cell(first) on, column by column.
Binding armGrid(const QString& control, const QString& side, int first, int column)
{
    FlexShape shape;
    shape.columnCaptions = {side, "Velocity", "Waveform"};
    shape.rowCaptions = {"Subclavian", "Axillary", "Brachial", "Radial", "Ulnar"};
    shape.columnWidths = {1953, 1953, 1953};
    shape.wrap = false;
    return Binding::flexGrid(control, QStringLiteral("Cell"), shape, 5, 2, [first](int r, int c) { return first + c * 5 + r; },
                             {kScreen1, {}, 0, column});
}

Binding memoBox(const QString& control, const QString& frame, const QString& column)
{
    return Binding::memo(control, frame, column, Codec::AsTyped, {kScreen2, frame});
}

RecordDeclaration examRow()
{
    RecordDeclaration d;
    d.table = QStringLiteral("Cardio..tbHrt_NonInvasiveVascular_VOKT");
    d.columns = {{QStringLiteral("RequestNum")}, {QStringLiteral("ResultDate"), ColumnRead::Day}, {QStringLiteral("FileNum")}};
    d.columns << cellColumns(QStringLiteral("Cell"), 1, 20);
    d.procedure = QStringLiteral("Cardio..sp_HrtExamNonInvasive_VOKT");
    d.arguments = {RecordArgument::key(), RecordArgument::resultDate(), RecordArgument::value(QStringLiteral("FileNum"))};
    d.arguments << cells(QStringLiteral("Cell"), 1, 20);
    for (const char* name : {"Comments", "Interpretation", "Doctor", "Reader"}) {
        d.columns << RecordColumn{QString::fromLatin1(name)};
        d.arguments << RecordArgument::value(QString::fromLatin1(name));
    }
    return d;
}

// Keeps a memo's text within the limit: what is typed past it is taken back.
void limitLength(QTextEdit* box, int limit)
{
    QObject::connect(box, &QTextEdit::textChanged, box, [box, limit] {
        const int excess = int(box->toPlainText().size()) - limit;
        if (excess <= 0)
            return;
        QTextCursor cursor = box->textCursor();
        if (cursor.position() < excess)
            return box->setPlainText(box->toPlainText().left(limit));
        cursor.movePosition(QTextCursor::Left, QTextCursor::KeepAnchor, excess);
        cursor.removeSelectedText();
    });
}

} // namespace

const ResultFormProfile& frmNonInvasiveVascular_VOKT::declaration()
{
    static const ResultFormProfile p = [] {
        ResultFormProfile p;
        p.caption = QStringLiteral("Non-Invasive Vascular ");
        p.exam = examRow();
        p.requestSource = RequestSource::LogBookRecord;
        p.technicianList = true;
        p.headerCaptions = {{header::Doctor, QStringLiteral("Req. Physician")}, {header::Reader, QStringLiteral("Reader")}};
        // The technologist's list stands outside the window: its text still reaches the result log.
        p.hiddenHeaderRows = {header::Technologist};
        p.bindings << Binding::box(QStringLiteral("txtFileNum"), QStringLiteral("File Number"), QStringLiteral("FileNum"), Codec::AsTyped,
                                   {header::Page, {}})
                   << armGrid(QStringLiteral("grdRight"), QStringLiteral("RIGHT"), 1, 0)
                   << armGrid(QStringLiteral("grdLeft"), QStringLiteral("LEFT"), 11, 1)
                   << memoBox(QStringLiteral("txtInterpretation"), QStringLiteral("Interpretation"), QStringLiteral("Interpretation"))
                   << memoBox(QStringLiteral("txtComments"), QStringLiteral("Comments"), QStringLiteral("Comments"));
        // Arguments 13 on: no fellow, empty, the technologist, the verifier (none: this form
        // never verifies), three empty.
        p.logTail = {LogArgument::Empty, LogArgument::Empty, LogArgument::Technologist, LogArgument::Verifier,
                     LogArgument::Empty, LogArgument::Empty, LogArgument::Empty};
        p.commands.save = {Step::RequireReader, Step::Save, Step::Close};
        p.commands.print = {Step::RequireReader, Step::Save, Step::Close, Step::Print};
        p.coded = CodedSource::Picker;
        p.codedTarget = QStringLiteral("txtInterpretation");
        p.reportFolder = ReportFolder::Program;
        p.reportFile = QStringLiteral("Reports_VOKT\\Non_Invasive_Vascular_VOKT.rpt");
        p.reportCaption = QStringLiteral("Non-Invasive Vascular Laboratory");
        p.reportParameters = ReportParameters::Request;
        p.doctorPicked = NameFormat::DrLastCommaFirst;
        return p;
    }();
    return p;
}

frmNonInvasiveVascular_VOKT::frmNonInvasiveVascular_VOKT(QWidget* parent) : ResultForm(declaration(), parent)
{
    tabResult->setObjectName(QStringLiteral("SSTab1"));
    tabResult->setCurrentIndex(0);
    findChild<ctlFlexGrid*>(QStringLiteral("grdRight"))->entry()->setObjectName(QStringLiteral("txtRight"));
    findChild<ctlFlexGrid*>(QStringLiteral("grdLeft"))->entry()->setObjectName(QStringLiteral("txtLeft"));
    for (const char* memo : {"txtInterpretation", "txtComments"})
        limitLength(findChild<QTextEdit*>(QString::fromLatin1(memo)), kMemoLength);
    cmdList->setObjectName(QStringLiteral("cmdCoded"));
    cmdCancel->setObjectName(QStringLiteral("Command1"));
}

void frmNonInvasiveVascular_VOKT::examValues(ResultRecord& record)
{
    ResultForm::examValues(record);
    record.setValue(QStringLiteral("Doctor"), txtDoctor->text());
    record.setValue(QStringLiteral("Reader"), txtReader->text());
}

// The saved row's result date and names replace those of the result log.
void frmNonInvasiveVascular_VOKT::examLoaded(const ResultRecord& exam)
{
    txtResultDate->setDateTime(exam.dateValue(QStringLiteral("ResultDate")));
    txtDoctor->setText(exam.value(QStringLiteral("Doctor")));
    txtReader->setText(exam.value(QStringLiteral("Reader")));
}
