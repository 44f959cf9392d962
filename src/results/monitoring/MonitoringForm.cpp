/*
 * Builds the declarations and profiles from which monitoring result forms are made; the behaviour
 * itself lies in ResultForm. A form typically composes its argument list, turns it into a record
 * with record(), and passes that with its bindings to family() or fellowFrame(). Both start from
 * frameOf() and then set their own header, log, report and doctor options. The finished profile
 * goes to the constructor.
 */
#include "results/monitoring/MonitoringForm.h"

namespace cardio::results::monitoring {

RecordDeclaration record(const QString& table, const QString& procedure, const QList<RecordArgument>& arguments,
                         const QHash<QString, ColumnRead>& reads)
{
    RecordDeclaration d;
    d.table = table;
    d.key = QStringLiteral("requestnum");
    d.procedure = procedure;
    d.arguments = arguments;
    // The read columns are derived from the written ones, so the two cannot drift apart. Column
    // arguments Height and ResultDate leave Height alone to be read back, as text unless reads has
    // an entry for it.
    for (const RecordArgument& argument : arguments)
        if (argument.kind == ArgumentKind::Column && argument.column != QLatin1String("ResultDate"))
            d.columns << RecordColumn{argument.column, reads.value(argument.column, ColumnRead::Text)};
    return d;
}

QList<RecordArgument> values(const QStringList& columns, ArgumentFormat format)
{
    QList<RecordArgument> arguments;
    for (const QString& column : columns)
        arguments << RecordArgument::value(column, format);
    return arguments;
}

QList<RecordArgument> holterArguments(const QList<RecordArgument>& results, const QList<RecordArgument>& tail)
{
    // The order written here is the order of the arguments. Nine come before the results, so three
    // results take places 10 to 12, Interpretation 13, Technologist 14, and the tail starts at 15.
    // Height and Interpretation use the Backticks format, the other named columns the default.
    return QList<RecordArgument>{RecordArgument::key(), RecordArgument::resultDate()} << values({"FileNum", "Previous"})
           << RecordArgument::value("Height", ArgumentFormat::Backticks) << values({"Weight", "BSA", "BP", "Dx"}) << results
           << RecordArgument::value("Interpretation", ArgumentFormat::Backticks) << RecordArgument::value("Technologist") << tail;
}

QList<Binding> bodyMeasures()
{
    return {MonitoringForm::entry("txtHeight", "Ht. (cm)", "Height"), MonitoringForm::entry("txtWeight", "Wt. (kg)", "Weight"),
            MonitoringForm::entry("txtBSA", "BSA", "BSA")};
}

ResultFormProfile frameOf(const QString& caption, const RecordDeclaration& exam, const QString& reportFile,
                          const QList<Binding>& bindings)
{
    ResultFormProfile p;
    p.caption = caption;
    p.exam = exam;
    p.bindings = bindings;
    p.reportFile = reportFile;
    return p;
}

ResultFormProfile MonitoringForm::family(const QString& caption, const RecordDeclaration& exam, const QString& reportFile,
                                         const QList<Binding>& bindings)
{
    ResultFormProfile p = frameOf(caption, exam, reportFile, bindings);
    p.hiddenHeaderRows = QStringList{header::CardioFellow};
    p.checksResultDate = true;
    // Decided from the columns the record writes, so a choice in the list always has a column to
    // go to. The box is added after the form's own bindings.
    p.technicianList = exam.writtenColumns().contains(QStringLiteral("Technologist"));
    if (p.technicianList)
        p.bindings << Binding::box(QStringLiteral("cboTechnician"), QString(), QStringLiteral("Technologist"));
    // The technologist is third of seven; the empty entries hold the other places, so dropping one
    // would shift it.
    p.logTail = {LogArgument::Empty, LogArgument::Empty, LogArgument::Technologist, LogArgument::Empty,
                 LogArgument::Empty, LogArgument::Empty, LogArgument::Empty};
    p.reportCaption = QStringLiteral("24 HourHolter Report");
    p.reportParameters = ReportParameters::Request;
    p.commands.save = {Step::RequireReader, Step::Save, Step::Close};
    // Saving comes before printing, so the report is asked for once the row has been written.
    p.commands.print = {Step::RequireReader, Step::Save, Step::Print, Step::Close};
    p.coded = CodedSource::RadiologySearch;
    // Enter moves on only from the boxes a form names (its result boxes); elsewhere it keeps
    // the focus, a code box looking its doctor up.
    p.enter = ui::EnterRule::StaysPut;
    return p;
}

ResultFormProfile MonitoringForm::fellowFrame(const QString& caption, const RecordDeclaration& exam, const QString& reportFile,
                                              const QList<Binding>& bindings)
{
    // Only the frameOf() basics are shared with family(). What is not set below, such as the save
    // and print steps and the Enter rule, stays at the ResultFormProfile defaults.
    ResultFormProfile p = frameOf(caption, exam, reportFile, bindings);
    p.headerCaptions.insert(header::Reader, QStringLiteral("Reader"));
    p.hiddenHeaderRows = QStringList{header::ExamName};
    p.cardioFellow = true;
    p.requestSource = RequestSource::LogBookRecord;
    p.logTail = {LogArgument::CardioFellow};
    p.reportParameters = ReportParameters::Request;
    // The name is written differently by route: last name first when the doctor is picked, first
    // name first when a code is entered.
    p.doctorPicked = NameFormat::DrLastCommaFirst;
    p.doctorCodeEntered = NameFormat::DrFirstLast;
    p.doctorSearchByName = true;
    // Designated initializers must follow the order of the members' declaration; members not named
    // keep their defaults.
    p.commandRow = {.printCaption = QStringLiteral("&Print / Save"), .cancelCaption = QStringLiteral("&Cancel")};
    return p;
}

Binding MonitoringForm::entry(const QString& control, const QString& caption, const QString& column)
{
    return Binding::box(control, caption, column, Codec::AsTyped, {.page = header::Page});
}

Binding MonitoringForm::interpretation(const QString& page)
{
    return Binding::memo(QStringLiteral("rtfInterpretation"), QString(), QStringLiteral("Interpretation"), Codec::PlainText, {.page = page});
}

// Adds nothing of its own, so differences between forms belong in the profile, which must be
// complete before this call.
MonitoringForm::MonitoringForm(const ResultFormProfile& profile, QWidget* parent) : ResultForm(profile, parent) {}

} // namespace cardio::results::monitoring
