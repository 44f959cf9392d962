/*
 * Supplies what the numbered echo forms have in common. numberedFrame() makes the basic profile,
 * keepColumns() adds the columns of a given form, and the finished profile goes to the
 * GridEchoForm constructor. Once the controls exist, textsAfter() and headings() add labels around
 * the boxes, and loaded() sets the grids' starting cell. On saving, examValues() completes the
 * record, while saveBeside() and verifiedBeside() mark the request over the connection they are
 * given.
 */
#include "results/numbered/GridEchoForm.h"
#include "controls/ctlFlexGrid.h"
#include "results/numbered/NumberedForm.h"

#include <QDateTimeEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace cardio::results::numbered {

namespace {
// The column of the row that names the form that last saved it.
const QString kSavingForm = QStringLiteral("FormVersion");
}

// Returns a base to build on: the bindings and the Result columns are still to be added.
ResultFormProfile numberedFrame(const QString& caption, const QString& reportFile)
{
    ResultFormProfile p;
    p.caption = caption;
    p.exam = numberedRow(QString());
    p.examAlwaysRead = true;
    p.headerCaptions.insert(header::Doctor, QStringLiteral("Req. Physician"));
    p.headerCaptions.insert(header::Reader, QStringLiteral("Reader"));
    p.hiddenHeaderRows = QStringList{header::ExamName};
    p.requestSource = RequestSource::LogBookRecord;
    p.logProcedure = QStringLiteral("Cardio..sp_hrtaddlogbook2");
    p.logTail = {LogArgument::Empty, LogArgument::Empty, LogArgument::Empty, LogArgument::Verifier};
    p.coded = CodedSource::RadiologySearch;
    p.codedTarget = QStringLiteral("AnatomicDiagnosis");
    p.reportFolder = ReportFolder::Program;
    p.reportFile = reportFile;
    p.reportCaption = QStringLiteral("ECHOCARDIOGRAPHY");
    p.reportParameters = ReportParameters::Request;
    // No save steps, which makes the constructor hide the Save button; saving then happens within
    // Print, after the reader check. A form that fills these steps in gets the button back.
    p.commands.save = {};
    p.commands.print = {Step::RequireReader, Step::Save, Step::Print};
    p.commands.verify = {Step::RequireReader, Step::PasswordVerify};
    p.commands.verifyCaption = QStringLiteral("&Verify");
    // No technician box.
    p.commandRow = {.saveCaption = QStringLiteral("&Save/Preview"), .printCaption = QStringLiteral("&Print / Save"),
                    .cancelCaption = QStringLiteral("&Cancel"), .technicianShown = false, .cancelAsks = false};
    p.doctorPicked = NameFormat::DrFirstMiddleLast;
    p.readerPicked = NameFormat::DrFirstMiddleLast;
    p.exam.columns << RecordColumn{kSavingForm, ColumnRead::HeldOnly};
    return p;
}

// Appends to the profile, so call it once for each profile. Keep the range below 197, as Result197
// is added separately and would otherwise be listed twice.
void keepColumns(ResultFormProfile& profile, const QStringList& named, int first, int last)
{
    for (const QString& column : named)
        profile.exam.columns << RecordColumn{column};
    profile.exam.columns << cellColumns(QStringLiteral("Result"), first, last);
    // The file number also goes to Result197, trimmed; nothing reads it back from there.
    profile.exam.columns << RecordColumn{QStringLiteral("Result197"), ColumnRead::HeldOnly};
}

GridEchoForm::GridEchoForm(const ResultFormProfile& profile, QWidget* parent) : ResultForm(profile, parent)
{
    tabResult->setObjectName(QStringLiteral("SSTab1"));
    // A form without save steps has no Save button; any result date is taken.
    cmdSave->setVisible(!profile.commands.save.isEmpty());
    // With a null slot this drops every connection from the signal to this form, so it has to come
    // after the base constructor has made them.
    disconnect(txtResultDate, &QDateTimeEdit::editingFinished, this, nullptr);
}

Binding boxColumn(const BoxColumn& column)
{
    QList<QPair<int, QString>> numbered;
    for (const LabelledBox& box : column.boxes)
        numbered << qMakePair(box.box, QString::fromUtf8(box.caption));
    // Each column of boxes has two grid columns to itself: columns 0, 1 and 2 start at 0, 2 and 4.
    Binding b = Binding::array(QStringLiteral("Result"), numbered, QStringLiteral("Result"), 1, 1,
                               {column.page, column.frame, column.row, 2 * column.column});
    b.codec = Codec::TrimBackticks;
    return b;
}

void GridEchoForm::textsAfter(const QList<BoxColumn>& columns)
{
    for (const BoxColumn& column : columns) {
        QGridLayout* grid = page(column.page, column.frame);
        const Binding boxes = boxColumn(column);
        for (const LabelledBox& box : column.boxes) {
            // Tests the first character, so a box without a text needs an empty string here, not a
            // null pointer.
            if (!*box.after)
                continue;
            int row = 0, at = 0, rows = 0, span = 0;
            // The box must lie directly in this grid; if indexOf() does not find it, row and at
            // stay 0 and the label lands at the top.
            grid->getItemPosition(grid->indexOf(control<QWidget>(boxes, box.box)), &row, &at, &rows, &span);
            grid->addWidget(new QLabel(QString::fromUtf8(box.after)), row, at + 1);
        }
    }
}

// The numbers are plain grid columns, not doubled as in boxColumn(): a heading at the start of box
// column 1 needs 2. Row 0 is used, so the boxes should start below it.
void GridEchoForm::headings(const QString& pageCaption, const QString& frame, const QList<QPair<int, QString>>& texts)
{
    QGridLayout* grid = page(pageCaption, frame);
    for (const auto& [column, text] : texts)
        grid->addWidget(new QLabel(text), 0, column);
}

void GridEchoForm::examValues(ResultRecord& record)
{
    // Comes first because FileNum is read back from the record below.
    ResultForm::examValues(record);
    setRowOwner(record, txtIdNum->text());
    record.setValue(QStringLiteral("Result197"), record.value(QStringLiteral("FileNum")).trimmed());
    record.setValue(kSavingForm, objectName());
}

void GridEchoForm::verifiedBeside(db::Connection& c) { stampVerified(c, txtRequestNum->text().trimmed()); }

void GridEchoForm::saveBeside(db::Connection& c) { markFormTypeSel(c, txtRequestNum->text().trimmed(), QString()); }

void GridEchoForm::loaded()
{
    // The last placed takes the focus: the first grid of the form.
    const QList<Binding>& bindings = profile().bindings;
    // Runs backwards so that the first grid is set last; bindings whose control is not a grid give
    // null and are passed over.
    for (auto b = bindings.crbegin(); b != bindings.crend(); ++b)
        if (auto* grid = control<ctlFlexGrid>(*b)) {
            grid->setRow(1);
            grid->setCol(1);
        }
}

} // namespace cardio::results::numbered
