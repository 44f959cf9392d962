#include "results/numbered/GridEchoForm.h"
#include "controls/ctlFlexGrid.h"
#include "results/numbered/NumberedForm.h"

#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPushButton>

namespace cardio::results::numbered {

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
    p.codedAppends = true;
    p.reportFolder = ReportFolder::Program;
    p.reportFile = reportFile;
    p.reportCaption = QStringLiteral("ECHOCARDIOGRAPHY");
    p.reportParameters = ReportParameters::Request;
    p.commands.print = {Step::RequireReader, Step::Save, Step::Print};
    p.commands.verify = {Step::RequireReader, Step::PasswordVerify};
    p.commands.verifyCaption = QStringLiteral("&Verify");
    p.doctorPicked = NameFormat::DrFirstMiddleLast;
    p.readerPicked = NameFormat::DrFirstMiddleLast;
    return p;
}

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
    // No Save/Preview, no technician box; any result date is taken.
    cmdSave->hide();
    txtTechnician->hide();
    cmdPrint->setText(QStringLiteral("&Print / Save"));
    cmdCancel->setText(QStringLiteral("&Cancel"));
    disconnect(txtResultDate, &QDateTimeEdit::editingFinished, this, nullptr);
    disconnect(cmdCancel, nullptr, this, nullptr);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void GridEchoForm::examValues(ResultRecord& record)
{
    ResultForm::examValues(record);
    setRowOwner(record, txtIdNum->text());
    record.setValue(QStringLiteral("Result197"), record.value(QStringLiteral("FileNum")).trimmed());
}

void GridEchoForm::recordVerification(db::Connection& c, const QString& verifier)
{
    ResultForm::recordVerification(c, verifier);
    stampVerified(c, txtRequestNum->text().trimmed());
}

void GridEchoForm::loaded()
{
    // The last placed takes the focus: the first grid of the form.
    const QList<ctlFlexGrid*> grids = findChildren<ctlFlexGrid*>();
    for (auto grid = grids.crbegin(); grid != grids.crend(); ++grid) {
        (*grid)->setRow(1);
        (*grid)->setCol(1);
    }
}

} // namespace cardio::results::numbered
