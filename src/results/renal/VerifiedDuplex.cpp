#include "results/renal/VerifiedDuplex.h"

#include <QLineEdit>
#include <QTabWidget>

namespace cardio::results::renal {

ResultFormProfile verifiedDuplexProfile(const QString& caption)
{
    ResultFormProfile p;
    p.caption = caption;
    p.cardioFellow = true;
    p.checksResultDate = true;
    p.headerCaptions = {{header::Doctor, QStringLiteral("Attending Physician")}, {header::Reader, QStringLiteral("Reader")}};
    p.hiddenHeaderRows = {header::ExamName};
    p.requestSource = RequestSource::LogBookRecord;
    p.logTail = {LogArgument::CardioFellow};
    p.commands.print = {Step::Save, Step::Print};
    // The verification covers the result as saved; edits made since are lost as the form closes.
    p.commands.verify = {Step::SupervisorVerify};
    p.commands.verifyCaption = QStringLiteral("Verify");
    p.commandRow.printCaption = QStringLiteral("&Print / Save");
    p.commandRow.cancelCaption = QStringLiteral("&Cancel");
    p.doctorPicked = NameFormat::DrLastCommaFirst;
    p.doctorCodeEntered = NameFormat::DrFirstLast;
    p.readerCodeEntered = NameFormat::DrFirstLast;
    p.doctorSearchByName = true;
    p.readerSearchByName = true;
    p.reportParameters = ReportParameters::Request;
    p.bindings << pageBox("txtFileNum", "File #", "FileNum", header::Page);
    // The forms see no key before their boxes: Enter walks the grids' editors and looks the code
    // boxes' doctors up, and every other box keeps the focus.
    p.enter = ui::EnterRule::StaysPut;
    return p;
}

VerifiedDuplexForm::VerifiedDuplexForm(const ResultFormProfile& profile, QWidget* parent) : ResultForm(profile, parent)
{
    const QString details = QStringLiteral("&Details");
    txtPhoneNum = addBox(details, QStringLiteral("txtPhoneNum"), QStringLiteral("Phone #"), true);
    txtOccupation = addBox(details, QStringLiteral("txtOccupation"), QStringLiteral("Occupation"), true);
    txtHeight = keep(addBox(details, QStringLiteral("txtHeight"), QStringLiteral("Height")), QStringLiteral("Height"));
    txtWeight = keep(addBox(details, QStringLiteral("txtWeight"), QStringLiteral("Weight")), QStringLiteral("Weight"));
    txtBP = keep(addBox(details, QStringLiteral("txtBP"), QStringLiteral("BP")), QStringLiteral("BP"));
    txtTapeNum = keep(addBox(details, QStringLiteral("txtTapeNum"), QStringLiteral("Tape #")), QStringLiteral("TapeNum"));
    tabResult->setObjectName(QStringLiteral("SSTab1"));
}

RecordDeclaration keptDetails(const QString& table)
{
    return keptBeside(table, {QStringLiteral("Height"), QStringLiteral("Weight"), QStringLiteral("BP"), QStringLiteral("TapeNum")});
}

Binding pageBox(const char* control, const char* caption, const char* column, const QString& page, Codec codec)
{
    return Binding::box(QString::fromLatin1(control), QString::fromLatin1(caption), QString::fromLatin1(column), codec, {.page = page});
}

FlexShape entryGridShape(const QStringList& top, const QStringList& rows, const QList<int>& widths)
{
    FlexShape shape;
    shape.columnCaptions = top;
    shape.rowCaptions = rows;
    shape.columnWidths = widths;
    shape.lockedColumns = {0};
    return shape;
}

// The request number shows whether or not the request was found, so that a reopened result
// without its result log row is saved under its own request.
void VerifiedDuplexForm::loaded()
{
    if (txtRequestNum->text().isEmpty())
        txtRequestNum->setText(PatRequestNum());
    fillOccupation(txtOccupation, txtPhoneNum);
}

} // namespace cardio::results::renal
