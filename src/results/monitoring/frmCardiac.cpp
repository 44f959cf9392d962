#include "results/monitoring/frmCardiac.h"

#include <QLineEdit>

using namespace cardio::results;
using cardio::results::monitoring::OlderFrameForm;

namespace {
const QString kResult = QStringLiteral("Result");
const QStringList kExamColumns{QStringLiteral("Indication"), QStringLiteral("Medication"), QStringLiteral("devices"), QStringLiteral("Start"),
                               QStringLiteral("hook"),       QStringLiteral("recnum"),     QStringLiteral("Interpret")};
} // namespace

const ResultFormProfile& frmCardiac::declaration()
{
    static const ResultFormProfile profile = [] {
        RecordDeclaration exam;
        exam.table = QStringLiteral("Cardio..tbHrtCard");
        exam.key = QStringLiteral("requestnum");
        exam.procedure = QStringLiteral("Cardio..sp_hrtaddcard");
        exam.arguments = {RecordArgument::mode(), RecordArgument::key()};
        for (const QString& column : kExamColumns) {
            exam.columns << RecordColumn{column};
            exam.arguments << RecordArgument::value(column);
        }
        ResultFormProfile p = OlderFrameForm::frame(QStringLiteral("Cardiac Event Recording"), exam, QStringLiteral("card_rep.rpt"));
        p.bindings = {Binding::options(QStringLiteral("optDevice"), QStringLiteral("Devices :"), QStringLiteral("devices"),
                                       {QStringLiteral("King of Hearts"), QStringLiteral("Rhythm Card"), QStringLiteral("Heart Watch")},
                                       {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}, {kResult}),
                      Binding::box(QStringLiteral("txtHookUpDate"), QStringLiteral("Hook-Up Date"), QStringLiteral("hook"), Codec::AsTyped, {kResult}),
                      Binding::box(QStringLiteral("txtStartTime"), QStringLiteral("Start Time"), QStringLiteral("Start"), Codec::AsTyped, {kResult}),
                      Binding::box(QStringLiteral("txtRecordNo"), QStringLiteral("Recorder No."), QStringLiteral("recnum"), Codec::AsTyped, {kResult}),
                      Binding::memo(QStringLiteral("txtIndications"), QStringLiteral("Indications/Symptoms"), QStringLiteral("Indication"),
                                    Codec::PlainText, {kResult}),
                      Binding::memo(QStringLiteral("txtMedications"), QStringLiteral("Medications"), QStringLiteral("Medication"),
                                    Codec::PlainText, {kResult}),
                      Binding::memo(QStringLiteral("txtInterpret"), QStringLiteral("Interpretation"), QStringLiteral("Interpret"),
                                    Codec::PlainText, {kResult})};
        return p;
    }();
    return profile;
}

const RecordDeclaration& frmCardiac::stagingDeclaration()
{
    static const RecordDeclaration staging = [] {
        QList<RecordArgument> values;
        for (const QString& column : kExamColumns + QStringList{QStringLiteral("TransDate"), QStringLiteral("PatientName"), QStringLiteral("IdNum"),
                                                                QStringLiteral("Age"), QStringLiteral("Sex"), QStringLiteral("Doctor"),
                                                                QStringLiteral("Reader"), QStringLiteral("UserName"), QStringLiteral("devices")})
            values << RecordArgument::value(column);
        return OlderFrameForm::staging(QStringLiteral("Cardio..sp_hrtaddcard_rep"), values);
    }();
    return staging;
}

frmCardiac::frmCardiac(QWidget* parent) : OlderFrameForm(declaration(), stagingDeclaration(), parent)
{
    txtHookUpDate = findChild<QLineEdit*>(QStringLiteral("txtHookUpDate"));
    setActivationFocus(findChild<QWidget*>(QStringLiteral("txtIndications")));
}

// A new result is hooked up on the day of its load.
void frmCardiac::loaded()
{
    if (!ShowRecord())
        txtHookUpDate->setText(loadedResultDate().toString(QStringLiteral("MM/dd/yyyy hh:mm:ss AP")));
}
