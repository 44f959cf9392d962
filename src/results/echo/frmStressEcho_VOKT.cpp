#include "results/echo/frmStressEcho_VOKT.h"
#include "platform/suite/clsCurrentUser.h"
#include "platform/suite/clsPatient.h"
#include "platform/ui/FormBehaviour.h"
#include "results/echo/StressEchoRecord.h"
#include "shared/Globals.h"

#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>

using namespace cardio::results;

namespace {

const QString kResult1 = QStringLiteral("Result 1");
const QString kResult2 = QStringLiteral("Result 2");

const QString kStressTest = QStringLiteral(
    "The patient underwent treadmill exercise stress test using       protocol with a maximum workload of        mets and with a "
    "total exercise duration of      . The peak BP and HR attained were     mmHg and      bpm, respectively. Continuous ECG "
    "monitoring showed ");

Binding narrative(const char* control, const char* caption, const char* column, const QString& page, Widget widget = Widget::Rich)
{
    Binding b = Binding::rich(QString::fromLatin1(control), QString::fromLatin1(caption), QString::fromLatin1(column), Codec::PlainText,
                              {page});
    b.widget = widget;
    return b;
}

// The request's numbered-results row: five of the form's values, the admission and the
// first saving user kept from the row's first save.
RecordDeclaration numberedResults()
{
    RecordDeclaration row;
    row.table = QStringLiteral("Cardio..tbhrtResults");
    row.key = QStringLiteral("Requestnum");
    row.write = RecordWrite::InsertUpdate;
    row.insertOnly = QStringList{QStringLiteral("Idnum"), QStringLiteral("UserID")};
    for (const char* column : {"Idnum", "UserID", "Height", "Weight", "FileNum", "Remarks", "Interpretation"})
        row.columns << RecordColumn{QString::fromLatin1(column)};
    return row;
}

} // namespace

const ResultFormProfile& frmStressEcho_VOKT::declaration()
{
    static const ResultFormProfile profile = [] {
        ResultFormProfile p;
        p.caption = QStringLiteral("Stress Echocardiogram");
        p.exam = cardio::results::echo::siteStressEchoRecord();
        const Placement inHeader{header::Page};
        for (const auto& [control, caption, column] : QList<std::array<const char*, 3>>{{"txtHeight", "Height", "Height"},
                                                                                       {"txtWeight", "Weight", "Weight"},
                                                                                       {"txtFileNum", "File No.", "FileNum"},
                                                                                       {"txtTapeNum", "Tape No.", "TapeNum"}})
            p.bindings << Binding::box(QString::fromLatin1(control), QString::fromLatin1(caption), QString::fromLatin1(column),
                                       Codec::AsTyped, inHeader);
        p.bindings << narrative("rtfClinicalSummary", "Clinical Summary", "ClinicalSummary", kResult1)
                   << narrative("rtfMaxHRA", "Maximum heart rate achieved", "MaxHRA", kResult1)
                   << narrative("rtfReasonForTermination", "Reason for termination", "ReasonforTermination", kResult1)
                   << narrative("rtfStressTest", "EXERCISE STRESS TEST", "StressTest", kResult1)
                   << narrative("txtBaselineECG", "EXERCISE STRESS ECG", "BaselineECG", kResult1, Widget::Memo)
                   << narrative("rtfStressEcho", "EXERCISE STRESS ECHO", "StressEcho", kResult2)
                   << Binding::box(QStringLiteral("txtConclusion"), QStringLiteral("CONCLUSION"), QStringLiteral("Conclusion"), Codec::AsTyped,
                                   {kResult2})
                   << Binding::rich(QStringLiteral("rtfClinical"), QStringLiteral("Clinical Indication"), QStringLiteral("ClinicalInfo"),
                                    Codec::PlainText, {QStringLiteral("Clinical Indication")});
        p.hiddenHeaderRows = QStringList{header::CardioFellow, header::Technologist};
        // Fourteen arguments: the letter, then the result date again.
        p.logTail = {LogValue::text(QStringLiteral("V")), LogValue::of(QStringLiteral("ResultDate"))};
        p.reportFolder = ReportFolder::Program;
        p.reportFile = QStringLiteral("Reports_VOKT\\StressEcho_VOKT.rpt");
        p.reportCaption = QStringLiteral("StressEcho");
        p.doctorPicked = NameFormat::DrLastCommaFirst;
        return p;
    }();
    return profile;
}

frmStressEcho_VOKT::frmStressEcho_VOKT(QWidget* parent) : ResultForm(declaration(), parent)
{
    cmdPrint->setText(QStringLiteral("P&rint / Save"));
    cmdCancel->setText(QStringLiteral("&Cancel"));
    txtZipCode->setReadOnly(true);
    txtTown->setReadOnly(false);
    txtPhoneNum = addBox(QStringLiteral("Clinical Indication"), QStringLiteral("txtPhoneNum"), QStringLiteral("Phone No."), true);
    // Typed only: neither saved nor loaded.
    txtStudy = addBox(QStringLiteral("Clinical Indication"), QStringLiteral("txtStudy"), QStringLiteral("Study No."));
    findChild<QTextEdit*>(QStringLiteral("rtfStressTest"))->setPlainText(kStressTest);
    // A typed apostrophe becomes a backtick in the clinical indication; the record keeps its text.
    cardio::ui::TypedTextFilter::install(findChild<QTextEdit*>(QStringLiteral("rtfClinical")), false);
    tabResult->setCurrentIndex(0);
}

void frmStressEcho_VOKT::saveBeside(cardio::db::Connection& c)
{
    ResultRecord row(numberedResults());
    row.setValue(QStringLiteral("Requestnum"), txtRequestNum->text());
    row.setValue(QStringLiteral("Idnum"), txtIdNum->text());
    row.setValue(QStringLiteral("UserID"), gblCurrentUser->EmployeeCode());
    for (const auto& [box, column] : QList<QPair<const char*, const char*>>{{"txtHeight", "Height"}, {"txtWeight", "Weight"},
                                                                            {"txtFileNum", "FileNum"}, {"txtConclusion", "Interpretation"}})
        row.setValue(QString::fromLatin1(column), findChild<QLineEdit*>(QString::fromLatin1(box))->text());
    row.setValue(QStringLiteral("Remarks"), findChild<QTextEdit*>(QStringLiteral("rtfClinicalSummary"))->toPlainText());
    row.save(c);
}

void frmStressEcho_VOKT::examLoaded(const ResultRecord& record)
{
    txtResultDate->setDateTime(record.dateValue(QStringLiteral("ResultDate")));
}

void frmStressEcho_VOKT::loaded()
{
    txtExamName->setText(windowTitle());
    if (gblPatientMaster && gblPatientMaster->LoadPatient(txtHospNum->text()))
        txtPhoneNum->setText(gblPatientMaster->TelNumber());
}
