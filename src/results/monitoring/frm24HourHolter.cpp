#include "results/monitoring/frm24HourHolter.h"

using namespace cardio::results;
using cardio::results::monitoring::MonitoringForm;

const ResultFormProfile& frm24HourHolter::declaration()
{
    static const ResultFormProfile profile = [] {
        const QStringList texts{QStringLiteral("Interpretation"), QStringLiteral("Diagnosis"), QStringLiteral("Previous"),
                                QStringLiteral("FileNum")};
        QList<RecordColumn> columns;
        QList<RecordArgument> arguments{RecordArgument::mode(), RecordArgument::key()};
        for (const QString& column : texts) {
            columns << RecordColumn{column};
            arguments << RecordArgument::value(column, ArgumentFormat::Backticks);
        }
        columns << RecordColumn{QStringLiteral("Technologist")};
        arguments << RecordArgument::value(QStringLiteral("Technologist"));
        ResultFormProfile p = MonitoringForm::family(
            QStringLiteral("AMBULATORY BLOOD PRESSURE"),
            MonitoringForm::record(QStringLiteral("Cardio..tbhrt_24HourHolter"), QStringLiteral("Cardio..sp_Hrt24HourHolter"), columns, arguments),
            QStringLiteral("24HourHolter.rpt"));
        const Placement entry{header::Page};
        p.bindings = {Binding::box(QStringLiteral("txtFile"), QStringLiteral("File No."), QStringLiteral("FileNum"), Codec::AsTyped, entry),
                      Binding::box(QStringLiteral("txtPrevious"), QStringLiteral("Previous Study"), QStringLiteral("Previous"), Codec::AsTyped,
                                   entry),
                      Binding::memo(QStringLiteral("rtfDiagnosis"), QStringLiteral("Diagnosis"), QStringLiteral("Diagnosis"), Codec::PlainText,
                                    {QStringLiteral("Interpretation")}),
                      MonitoringForm::interpretation(QStringLiteral("Interpretation"))};
        p.commands.save = {Step::Save, Step::Close};
        p.commands.print = {Step::Save, Step::Print, Step::Close};
        return p;
    }();
    return profile;
}

frm24HourHolter::frm24HourHolter(QWidget* parent) : MonitoringForm(declaration(), parent) {}
