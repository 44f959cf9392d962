#include "results/framework/ResultSave.h"
#include "platform/database/DatabaseError.h"
#include "platform/ui/Prompts.h"

namespace cardio::results {

namespace {

using A = RecordArgument;

RecordArgument tailArgument(const LogValue& value)
{
    switch (value.source) {
    case LogArgument::Empty: return A::literal(QString());
    case LogArgument::CardioFellow: return A::value(QStringLiteral("CardioFellowID"));
    case LogArgument::Technologist: return A::value(QStringLiteral("Technologist"));
    case LogArgument::Verifier: return A::value(QStringLiteral("Verifier"));
    case LogArgument::DatePerformed: return A::value(QStringLiteral("DatePerformed"), ArgumentFormat::DayAndTime);
    case LogArgument::Value: return A::value(value.column);
    case LogArgument::Text: return A::literal(value.column);
    }
    return A::literal(QString());
}

} // namespace

RecordDeclaration logDeclaration(const QList<LogValue>& tail, ArgumentFormat resultDate, const QString& procedure)
{
    RecordDeclaration d;
    d.table = QStringLiteral("Cardio..tbHrtLogBook");
    d.procedure = procedure;
    d.arguments = {A::mode(),
                   A::value(QStringLiteral("HospNum"), ArgumentFormat::Trimmed),
                   A::value(QStringLiteral("IDNum"), ArgumentFormat::Trimmed),
                   A::key(),
                   A::value(QStringLiteral("Code")),
                   A::value(QStringLiteral("TransDate")),
                   A::resultDate(resultDate),
                   A::value(QStringLiteral("PatientType")),
                   A::currentUser(UserValue::EmployeeCode),
                   A::value(QStringLiteral("DoctorID")),
                   A::value(QStringLiteral("FormType"), ArgumentFormat::Trimmed),
                   A::value(QStringLiteral("ReaderID"))};
    for (const LogValue& value : tail)
        d.arguments << tailArgument(value);
    return d;
}

ResultRecord logRecord(const RecordDeclaration& declaration, const LogHeader& header, const ResultRecord& exam)
{
    ResultRecord log = exam.redeclared(declaration);
    for (const auto& [column, value] : {std::pair{"HospNum", header.hospNum}, {"IDNum", header.idNum}, {"RequestNum", header.request},
                                        {"Code", header.examCode}, {"TransDate", header.transDate}, {"PatientType", header.patientType},
                                        {"DoctorID", header.doctorId}, {"FormType", header.formType}, {"ReaderID", header.readerId}})
        log.setValue(QLatin1String(column), value);
    log.setDateValue(QStringLiteral("ResultDate"), header.resultDate);
    return log;
}

bool saveResult(db::Connection& c, ResultSave& save)
{
    const QString request = save.request.trimmed();
    // A correction of a saved result needs no request row: its status updates change nothing.
    if (request.isEmpty() || (data::requestRow(c, request).isEmpty() && data::logRow(c, request).isEmpty()))
        return false;
    db::Transaction transaction(c);
    if (save.log)
        save.log->save(c);
    save.exam.save(c);
    for (const RecordDeclaration& companion : save.companions)
        save.exam.redeclared(companion).save(c);
    if (save.beside)
        save.beside(c);
    if (save.statuses)
        data::markResulted(c, *save.statuses);
    if (!save.verifier.isEmpty()) {
        data::recordVerifier(c, request, save.verifier);
        if (save.besideVerifier)
            save.besideVerifier(c);
    }
    transaction.commit();
    return true;
}

bool saveWithMessages(db::Connection& c, ResultSave& save, const QString& caption, const QString& success)
{
    bool saved = false;
    try {
        ui::BusyCursor busy;
        saved = saveResult(c, save);
    } catch (const db::DatabaseError& e) {
        // The database's own text tells the user what failed: a stopped server, a refused value.
        ui::showFailedSave(QStringLiteral("Data Not Successfully Saved."), e, caption);
        return false;
    }
    if (!saved)
        ui::Prompts::show(QStringLiteral("There is no request to save a result for."), caption);
    else if (!success.isEmpty())
        ui::Prompts::show(success, caption);
    return saved;
}

} // namespace cardio::results
