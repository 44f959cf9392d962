#include "results/monitoring/frm24HourBP.h"

#include <QDateTimeEdit>
#include <QPushButton>

using namespace cardio::results;
using cardio::results::monitoring::MonitoringForm;

const ResultFormProfile& frm24HourBP::declaration()
{
    static const ResultFormProfile profile = [] {
        const QList<RecordColumn> columns{{QStringLiteral("indications")}, {QStringLiteral("MEDICATIONS")}, {QStringLiteral("Interpretation")},
                                          {QStringLiteral("Duration")},    {QStringLiteral("TapeNum")},     {QStringLiteral("HookDate"), ColumnRead::Day}};
        QList<RecordArgument> arguments{RecordArgument::mode(), RecordArgument::key()};
        for (int i = 0; i < 5; ++i)
            arguments << RecordArgument::value(columns[i].name);
        arguments << RecordArgument::value(QStringLiteral("HookDate"), ArgumentFormat::DayOnly);
        ResultFormProfile p = MonitoringForm::family(
            QStringLiteral("24 Hour BP Monitor"),
            MonitoringForm::record(QStringLiteral("Cardio..tbHrtHolter"), QStringLiteral("Cardio..sp_HrtHolter"), columns, arguments),
            QStringLiteral("Exam24HourBP.rpt"));
        p.technicianList = false;
        p.logTail = {LogArgument::Empty, LogArgument::Empty, LogArgument::Empty, LogArgument::Empty, LogArgument::Empty};
        p.reportCaption = QStringLiteral("24 Hour Blood Pressure Monitor");
        p.commands.save = {Step::Save, Step::Close};
        p.commands.print = {Step::Save, Step::Print};
        p.coded = CodedSource::Picker;
        p.codedTarget = QStringLiteral("txtInterpretation");
        const Placement entry{header::Page};
        Binding hookDate = Binding::box(QStringLiteral("txtHookDate"), QStringLiteral("Hook-up Date"), QStringLiteral("HookDate"), Codec::Date,
                                        {QStringLiteral("Results")});
        hookDate.widget = Widget::DateTime;
        const QString results = QStringLiteral("Results");
        p.bindings = {Binding::box(QStringLiteral("txtDuration"), QStringLiteral("Start Time"), QStringLiteral("Duration"), Codec::AsTyped, entry),
                      Binding::box(QStringLiteral("txtTapeNum"), QStringLiteral("Recorder #"), QStringLiteral("TapeNum"), Codec::AsTyped, entry),
                      hookDate,
                      Binding::memo(QStringLiteral("txtIndication1"), QStringLiteral("Indications"), QStringLiteral("indications"),
                                    Codec::Backticks, {results}),
                      Binding::memo(QStringLiteral("txtMedications"), QStringLiteral("Medications"), QStringLiteral("MEDICATIONS"),
                                    Codec::Backticks, {results}),
                      Binding::memo(QStringLiteral("txtInterpretation"), QStringLiteral("Interpretation"), QStringLiteral("Interpretation"),
                                    Codec::Backticks, {results})};
        return p;
    }();
    return profile;
}

frm24HourBP::frm24HourBP(QWidget* parent) : MonitoringForm(declaration(), parent)
{
    txtHookDate = findChild<QDateTimeEdit*>(QStringLiteral("txtHookDate"));
    txtHookDate->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    cmdPrint->setText(QStringLiteral("&Print / Save"));
    cmdCancel->setObjectName(QStringLiteral("Command1"));
    cmdCancel->setText(QStringLiteral("&Cancel"));
}

// A new result is hooked up on the day of its load.
void frm24HourBP::loaded()
{
    if (!ShowRecord())
        txtHookDate->setDateTime(loadedResultDate());
}
