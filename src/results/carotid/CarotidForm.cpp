/*
 * Supplies the common ground of a family of carotid result forms: a ready profile from model(),
 * the handling of the saved result date, and small builders for records, grids and memo boxes. A
 * derived form completes the profile and passes it to the constructor; examLoaded() then acts on
 * the exam row.
 */
#include "results/carotid/CarotidForm.h"
#include "platform/database/RecordSet.h"

#include <QDateTimeEdit>
#include <QTabWidget>

namespace cardio::results::carotid {

CarotidForm::CarotidForm(const ResultFormProfile& profile, QWidget* parent) : ResultForm(profile, parent)
{
    tabResult->setObjectName(QStringLiteral("SSTab1"));
}

ResultFormProfile CarotidForm::model(const QString& caption, const RecordDeclaration& exam, const QString& report,
                                     const QString& reportCaption)
{
    ResultFormProfile p;
    p.caption = caption;
    p.exam = exam;
    p.cardioFellow = true;
    p.hiddenHeaderRows = {header::ExamName};
    p.requestSource = RequestSource::LogBookRecord;
    p.logTail = {LogArgument::CardioFellow};
    p.commands.print = {Step::Save, Step::Print};
    p.commands.verify = {Step::SupervisorVerify};
    p.commands.verifyCaption = QStringLiteral("Verify");
    p.reportFile = report;
    p.reportCaption = reportCaption;
    p.reportParameters = ReportParameters::Request;
    p.doctorPicked = NameFormat::DrLastCommaFirst;
    p.doctorSearchByName = true;
    p.readerSearchByName = true;
    p.doctorCodeEntered = NameFormat::DrFirstLast;
    p.readerCodeEntered = NameFormat::DrFirstLast;
    return p;
}

void CarotidForm::examLoaded(const ResultRecord& record)
{
    // resultDateColumn() reads the date as text, so it is parsed here. An empty or unreadable text
    // gives an invalid date and leaves the box as it was.
    const QDateTime saved = db::parseDateTime(record.value(QStringLiteral("ResultDate")));
    if (saved.isValid())
        txtResultDate->setDateTime(saved);
}

void addValues(RecordDeclaration& record, const QStringList& columns)
{
    for (const QString& column : columns) {
        // Both lists grow in step, so the order of the names is also the order in which the values
        // are sent.
        record.columns << RecordColumn{column};
        record.arguments << RecordArgument::value(column);
    }
}

QList<Binding> columnGrid(const QString& control, const QStringList& prefixes, int rows, const QString& page, const FlexShape& shape)
{
    QList<Binding> grid;
    // Makes one binding per prefix on the same control. Each answers for its own column and gives
    // -1 elsewhere: with three prefixes, the binding for col 1 maps row 2, column 1 to number 3 of
    // prefixes[1].
    for (int col = 0; col < prefixes.size(); ++col)
        grid << Binding::grid(control, prefixes[col], rows, int(prefixes.size()), [col](int r, int c) { return c == col ? r + 1 : -1; },
                              {.page = page}, shape);
    return grid;
}

Binding memo(const char* control, const char* caption, const char* column, const QString& page, Codec codec)
{
    return Binding::memo(QString::fromLatin1(control), QString::fromLatin1(caption), QString::fromLatin1(column), codec, {.page = page});
}

} // namespace cardio::results::carotid
