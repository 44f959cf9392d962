/*
 * Declares a two-screen result form for the arteries of both arms and adds the few settings its
 * profile does not hold. The bindings kRight, kLeft and kMemos are shared: declaration() puts them
 * in the profile handed to the ResultForm constructor, and the constructor here uses the same
 * bindings to find the finished controls. examRow() lists the columns read and the arguments sent
 * for those fields. Binding, column and argument meet through the column name, so a renamed column
 * has to change in the binding and in examRow() alike.
 */
#include "results/arterial/frmNonInvasiveVascular_VOKT.h"
#include "controls/ctlFlexGrid.h"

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
    const FlexShape shape{.columnCaptions = {side, "Velocity", "Waveform"},
                          .rowCaptions = {"Subclavian", "Axillary", "Brachial", "Radial", "Ulnar"},
                          .columnWidths = {1953, 1953, 1953},
                          .wrap = false};
    // The cell number runs down a column before it moves to the next. The right arm starts at 1,
    // so its velocities are Cell1 to Cell5 and its waveforms Cell6 to Cell10. The left brachial
    // waveform (first 11, r 2, c 1) is 11 + 5 + 2 = Cell18.
    return Binding::flexGrid(control, QStringLiteral("Cell"), shape, 5, 2, [first](int r, int c) { return first + c * 5 + r; },
                             {.page = kScreen1, .row = 0, .column = column});
}

Binding memoBox(const QString& control, const QString& frame, const QString& column)
{
    return Binding::memo(control, frame, column, Codec::AsTyped, {kScreen2, frame});
}

const Binding kRight = armGrid(QStringLiteral("grdRight"), QStringLiteral("RIGHT"), 1, 0);
const Binding kLeft = armGrid(QStringLiteral("grdLeft"), QStringLiteral("LEFT"), 11, 1);
const QList<Binding> kMemos{memoBox(QStringLiteral("txtInterpretation"), QStringLiteral("Interpretation"), QStringLiteral("Interpretation")),
                            memoBox(QStringLiteral("txtComments"), QStringLiteral("Comments"), QStringLiteral("Comments"))};

RecordDeclaration examRow()
{
    RecordDeclaration d;
    d.table = QStringLiteral("Cardio..tbHrt_NonInvasiveVascular_VOKT");
    d.columns = {{QStringLiteral("RequestNum")}, {QStringLiteral("ResultDate"), ColumnRead::Day}, {QStringLiteral("FileNum")}};
    // Two arms of five arteries with two values make 20 cells, the same span that cells() sends
    // below. Another artery would move the left arm's first number as well as this count.
    d.columns << cellColumns(QStringLiteral("Cell"), 1, 20);
    d.procedure = QStringLiteral("Cardio..sp_HrtExamNonInvasive_VOKT");
    d.arguments = {RecordArgument::key(), RecordArgument::resultDate(), RecordArgument::value(QStringLiteral("FileNum"))};
    d.arguments << cells(QStringLiteral("Cell"), 1, 20);
    // Column and argument are added in one pass so that the two lists keep the same names in the
    // same order.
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
        // Removing text emits textChanged again, so this handler runs a second time inside itself.
        // It ends there because the text is then at the limit and the excess is 0.
        const int excess = int(box->toPlainText().size()) - limit;
        if (excess <= 0)
            return;
        QTextCursor cursor = box->textCursor();
        // With fewer characters before the cursor than must go, as after setPlainText, which
        // leaves the cursor at the start, there is nothing typed to take back. The end of the text
        // is cut instead.
        if (cursor.position() < excess)
            return box->setPlainText(box->toPlainText().left(limit));
        // The excess is taken from just before the cursor, where typing or pasting has put it, and
        // not from the end. With 503 characters and the cursor at 200, characters 198 to 200 go
        // and the rest of the text stays.
        cursor.movePosition(QTextCursor::Left, QTextCursor::KeepAnchor, excess);
        cursor.removeSelectedText();
    });
}

} // namespace

namespace cardio::results {

const ResultFormProfile& frmNonInvasiveVascular_VOKT::declaration()
{
    // Built on the first call and kept for the life of the program, so the reference handed out
    // stays valid.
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
                   << kRight << kLeft << kMemos
                   // The saved row's result date and names stand over those of the result log.
                   << Binding::box(QStringLiteral("txtResultDate"), QString(), QStringLiteral("ResultDate"), Codec::Date)
                   << Binding::box(QStringLiteral("txtDoctor"), QString(), QStringLiteral("Doctor"))
                   << Binding::box(QStringLiteral("txtReader"), QString(), QStringLiteral("Reader"));
        // Arguments 13 on: no fellow, empty, the technologist, the verifier (none: this form
        // never verifies), three empty.
        p.logTail = {LogArgument::Empty, LogArgument::Empty, LogArgument::Technologist, LogArgument::Verifier,
                     LogArgument::Empty, LogArgument::Empty, LogArgument::Empty};
        p.commands.save = {Step::RequireReader, Step::Save, Step::Close};
        p.commands.print = {Step::RequireReader, Step::Save, Step::Close, Step::Print};
        p.coded = CodedSource::Picker;
        // Must equal the control name given to the interpretation box in kMemos.
        p.codedTarget = QStringLiteral("txtInterpretation");
        p.reportFolder = ReportFolder::Program;
        p.reportFile = QStringLiteral("Reports_VOKT\\Non_Invasive_Vascular_VOKT.rpt");
        p.reportCaption = QStringLiteral("Non-Invasive Vascular Laboratory");
        p.reportParameters = ReportParameters::Request;
        p.doctorPicked = NameFormat::DrLastCommaFirst;
        p.commandRow.codedName = QStringLiteral("cmdCoded");
        p.commandRow.cancelName = QStringLiteral("Command1");
        return p;
    }();
    return p;
}

frmNonInvasiveVascular_VOKT::frmNonInvasiveVascular_VOKT(QWidget* parent) : ResultForm(declaration(), parent)
{
    tabResult->setObjectName(QStringLiteral("SSTab1"));
    tabResult->setCurrentIndex(0);
    control<ctlFlexGrid>(kRight)->entry()->setObjectName(QStringLiteral("txtRight"));
    control<ctlFlexGrid>(kLeft)->entry()->setObjectName(QStringLiteral("txtLeft"));
    // Connected once the boxes exist. The limit also holds for text set by code, since that emits
    // textChanged too.
    for (const Binding& memo : kMemos)
        limitLength(control<QTextEdit>(memo), kMemoLength);
}

} // namespace cardio::results
