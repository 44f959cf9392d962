/*
 * Runs the SQL behind the maintenance windows: a chooser's pick, the cancelling of a result, exam
 * form types and echo normal-value templates. The functions work on the connection they are handed
 * and keep no state between calls, apart from one fixed column list that template loading and
 * saving share. Writers open a transaction before their first check, so checks and writes stand or
 * fall together. A missing row is reported through the return value, while a request held for
 * another patient is raised by requireHeldFor.
 */
#include "results/maintenance/MaintenanceRecords.h"
#include "records/RequestStatus.h"
#include "platform/database/SaveOnce.h"
#include "platform/hospitaldb/Counters.h"
#include "results/framework/ResultDispatch.h"

namespace cardio::results::maintenance {

// `value` goes unchanged into IsPedia for EchoFormat and into isVenous for the other table, so its
// meaning depends on `table`.
bool recordChoice(db::Connection& c, ChoiceTable table, int value, const QString& requestNum, const records::RowPatient& shown)
{
    // Trimmed once, so that the lookup, the patient check and the inserted row use the same
    // number.
    const QString request = requestNum.trimmed();
    db::Transaction transaction(c);
    // A null scalar means no such request. Leaving here, before the counter is touched, means an
    // unknown request draws no choice number.
    if (c.scalar(QStringLiteral("SELECT Requestnum FROM Cardio..tbhrtmaster WHERE requestnum = ?"), {request}).isNull())
        return false;
    records::requireHeldFor(c, records::HeldNumber::Request, request, shown, records::heldName(c, shown.hospNum),
                            QStringLiteral("the choice was not recorded"));
    // The pick's number is drawn under the counter's lock, held to the commit: a later pick,
    // at this station or another, draws a higher one.
    const qint64 choiceNum = hospitaldb::nextNumber(c, QStringLiteral("formchoice"));
    // Both statements take the same three parameters in the same order, so only the SQL text
    // depends on the table. The cut to 50 characters applies to the stored number alone; the
    // checks above used the full one.
    c.execute(table == ChoiceTable::EchoFormat
                  ? QStringLiteral("INSERT INTO Cardio..VOKT_formtype (IsPedia, Requestnum, ChoiceNum) VALUES (?, ?, ?)")
                  : QStringLiteral("INSERT INTO Cardio..VOKT_VenousDuplex_formtype (isVenous, Requestnum, ChoiceNum) VALUES (?, ?, ?)"),
              {value, request.left(50), choiceNum});
    // Every opening of a chooser adds its row: a choice is no save on the station's list.
    transaction.commit();
    return true;
}

// ---------------------------------------------------------------- result cancellation

std::optional<CancelDetails> loadCancelDetails(db::Connection& c, const QString& requestNum)
{
    // The inner joins make the row all or nothing: a request lacking its log row, patient or exam
    // yields no row rather than blank fields.
    const db::RecordSet row = c.openRecordset(
        QStringLiteral("SELECT p.FirstName, p.MiddleName, p.LastName, p.BirthDate, p.Sex, e.HsExam, l.ResultDate "
                       "FROM Cardio..tbHrtMaster h "
                       "INNER JOIN Patient_Data..tbmaster p ON p.HospNum = h.HospNum "
                       "INNER JOIN Build_File..tbCoHsExam e ON e.HsExamID = h.ItemID "
                       "INNER JOIN Cardio..tbHrtLogBook l ON l.RequestNum = h.RequestNum "
                       "WHERE l.Requestnum = ?"),
        {requestNum});
    if (row.isEmpty())
        return std::nullopt;
    const QString middle = row.text(QStringLiteral("MiddleName")).left(1);
    const std::optional<int> age = ageOnExamDay(row.dateTime(QStringLiteral("BirthDate")), QDateTime());
    // Turns backquotes into apostrophes for display, so O`NEIL shows as O'NEIL. The text is taken
    // by value, so only a copy changes.
    auto shown = [](QString text) { return text.replace(QLatin1Char('`'), QLatin1Char('\'')); };
    CancelDetails details;
    // Only the initial of the middle name is shown: JANE, QUINN and DOE give "JANE Q. DOE".
    details.patientName = shown(row.text(QStringLiteral("FirstName")) + QLatin1Char(' ') + middle
                                + (middle.isEmpty() ? QStringLiteral(" ") : QStringLiteral(". ")) + row.text(QStringLiteral("LastName")));
    // An unknown age leaves its side empty but keeps the slash: "54/F" with an age, "/F" without.
    details.ageSex = shown((age ? QString::number(*age) : QString()) + QLatin1Char('/') + row.text(QStringLiteral("Sex")));
    details.exam = shown(row.text(QStringLiteral("HsExam")));
    // An invalid date formats as an empty string, so the field is then blank.
    details.resultDate = row.dateTime(QStringLiteral("ResultDate")).toString(QStringLiteral("MM/dd/yyyy"));
    return details;
}

bool cancelResult(db::Connection& c, const QString& requestNum, const QString& reason, const QString& employeeCode,
                  const records::RowPatient& shown, const QString& shownName)
{
    db::Transaction transaction(c);
    // The request's turn, taken here, keeps its patient as read until the commit.
    const std::optional<records::RequestStatus> status = records::statusForUpdate(c, requestNum);
    // Looked up after the request's turn is taken, so a second cancellation that had to wait finds
    // the log row gone, returns false and logs nothing.
    if (c.openRecordset(QStringLiteral("SELECT Requestnum FROM Cardio..tbHrtLogBook WHERE Requestnum = ?"), {requestNum}).isEmpty())
        return false;
    records::requireHeldFor(c, records::HeldNumber::Request, requestNum, shown, shownName, QStringLiteral("its result was not cancelled"));
    // The writes start here, after every check has passed. The status used below was read before
    // them; an empty status differs from Cancelled and so takes the update as well.
    c.execute(QStringLiteral("DELETE FROM Cardio..tbHrtLogBook WHERE Requestnum = ?"), {requestNum});
    // A revoked request stays revoked; any other goes back to pending.
    if (status != records::RequestStatus::Cancelled)
        c.execute(QStringLiteral("UPDATE Cardio..tbHrtMaster SET RequestStatus = ? WHERE RequestNum = ?"),
                  {records::storedLetter(records::RequestStatus::Pending), requestNum});
    // Called before the commit, so the log entry belongs to the same transaction as the deletion
    // it describes.
    c.callProcedure(QStringLiteral("BUILD_FILE..spBuild_LogUserUpdate"),
                    {employeeCode, QStringLiteral("HS"),
                     QStringLiteral("Cardio Cancel Result RequestNum : ") + requestNum + QStringLiteral(" Reason : ") + reason});
    db::commitSave(transaction, true);
    return true;
}

// ---------------------------------------------------------------- form types

db::RecordSet examFormTypes(db::Connection& c)
{
    // Column order matters: frmBuildFormtype fills its grid by position, reads the exam id from
    // column 0 and edits column 2.
    return c.openRecordset(QStringLiteral("SELECT HSExamid, HSExam, Formtype FROM BUILD_FILE..tbCoHsExam"));
}

db::RecordSet examNames(db::Connection& c)
{
    return c.openRecordset(QStringLiteral("SELECT HSExamid, HSExam FROM BUILD_FILE..tbCoHsExam"));
}

QStringList saveExamFormTypes(db::Connection& c, const QList<ExamFormType>& formTypes)
{
    QStringList missing;
    db::Transaction transaction(c);
    // An update that touches no row is how a vanished exam is noticed; the loop then goes on with
    // the remaining exams.
    for (const ExamFormType& exam : formTypes)
        if (c.execute(QStringLiteral("UPDATE BUILD_FILE..tbCoHsExam SET FormType = ? WHERE HsexamID = ?"), {exam.formType, exam.examId}) == 0)
            missing << exam.examId;
    // Commits even when some ids are missing. The window relies on this: it marks the other exams
    // as saved and stays open.
    transaction.commit();
    return missing;
}

std::optional<QString> departmentFormType(db::Connection& c, const QString& examId)
{
    // Reads the Cardio exam table, not the BUILD_FILE exam master that saveExamFormTypes writes.
    const db::RecordSet row = c.openRecordset(QStringLiteral("SELECT FormType FROM Cardio..tbcohrtexam WHERE hsexamid = ?"), {examId});
    // None means no row at all, which callers can tell apart from a row whose form type is blank.
    if (row.isEmpty())
        return std::nullopt;
    return row.text(QStringLiteral("FormType"));
}

// ---------------------------------------------------------------- echo normal-value templates

const QStringList& templateValueColumns()
{
    // Built once, on first use. Six prefixes of 12 rows give 72 names and V1 to V5 make 77, which
    // must equal kTemplateValues because loading and saving index this list up to it. Index 0 is
    // DL1, 12 is DR1, 71 is FNormal12 and 72 is V1. Reordering the loops would move values to
    // other columns.
    static const QStringList columns = [] {
        QStringList list;
        for (const char* prefix : {"DL", "DR", "DNormal", "FL", "FR", "FNormal"})
            for (int row = 1; row <= 12; ++row)
                list << QString::fromLatin1(prefix) + QString::number(row);
        for (int line = 1; line <= 5; ++line)
            list << QStringLiteral("V%1").arg(line);
        return list;
    }();
    return columns;
}

std::optional<QString> doctorName(db::Connection& c, const QString& doctorId)
{
    const db::RecordSet row = c.openRecordset(
        QStringLiteral("SELECT LastName, Firstname, MiddleName FROM BUILD_FILE..tbcoDoctor WHERE DoctorID = ?"), {doctorId.trimmed()});
    if (row.isEmpty())
        return std::nullopt;
    return row.text(QStringLiteral("LastName")) + QStringLiteral(", ") + row.text(QStringLiteral("Firstname")) + QLatin1Char(' ')
         + row.text(QStringLiteral("MiddleName")).left(1) + QLatin1Char('.');
}

QList<TemplateEntry> doctorTemplates(db::Connection& c, const QString& doctorId, bool enabledOnly)
{
    QString sql = QStringLiteral("SELECT TempName, TempID FROM CARDIO..tbechoNormalValuesTemplate WHERE DoctorID = ?");
    if (enabledOnly)
        sql += QStringLiteral(" AND isEnabled = 1");
    QList<TemplateEntry> entries;
    const db::RecordSet rows = c.openRecordset(sql + QStringLiteral(" ORDER BY TempID"), {doctorId});
    // Cells are read by position: the query selects the name first and the number second, the
    // reverse of TemplateEntry.
    for (const QVariantList& row : rows.rows())
        entries << TemplateEntry{row.at(1).toInt(), row.at(0).toString()};
    return entries;
}

std::optional<EchoTemplate> loadTemplate(db::Connection& c, const QString& doctorId, int id)
{
    // The doctor is part of the key, so a template number belonging to another doctor finds
    // nothing.
    const db::RecordSet row = c.openRecordset(
        QStringLiteral("SELECT isDefault, isEnabled, ") + templateValueColumns().join(QStringLiteral(", "))
            + QStringLiteral(" FROM CARDIO..tbechoNormalValuesTemplate WHERE TempID = ? AND DoctorID = ?"),
        {id, doctorId});
    if (row.isEmpty())
        return std::nullopt;
    EchoTemplate found;
    // Only a stored 1 counts as set; a null converts to 0 and reads as false.
    found.isDefault = row.value(QStringLiteral("isDefault")).toInt() == 1;
    found.isEnabled = row.value(QStringLiteral("isEnabled")).toInt() == 1;
    for (int k = 0; k < kTemplateValues; ++k)
        found.values[size_t(k)] = row.text(templateValueColumns().at(k));
    return found;
}

std::optional<int> saveTemplate(db::Connection& c, const TemplateSave& save)
{
    db::Transaction transaction(c);
    int id = save.id;
    // A new template is first inserted with just its key and name; the updates below then fill it
    // exactly as they do a chosen one.
    if (id == 0) {
        id = int(hospitaldb::nextStoredNumber(c, QStringLiteral("EchoNormalValuesTemplate"),
                                              QStringLiteral("SELECT MAX(TempID) FROM CARDIO..tbechoNormalValuesTemplate")));
        c.execute(QStringLiteral("INSERT INTO CARDIO..tbechoNormalValuesTemplate (TempID, DoctorID, TempName) VALUES (?, ?, ?)"),
                  {id, save.doctorId, save.name});
    }
    // Doctor first, then template number: the WHERE clauses below list their placeholders in this
    // order.
    const QVariantList key{save.doctorId, id};
    // The first write finds the template, and holds it until the commit: a chosen template that
    // no longer exists is written nowhere.
    if (c.execute(QStringLiteral("UPDATE CARDIO..tbechoNormalValuesTemplate SET tempName = ?, isEnabled = ? WHERE DoctorID = ? AND TempID = ?"),
                  QVariantList{save.name, save.enabled ? 1 : 0} + key)
        == 0)
        return std::nullopt;
    // The first update spares this template and the second marks it, leaving it the doctor's one
    // default. Without useDefault, isDefault stays as stored.
    if (save.useDefault) {
        c.execute(QStringLiteral("UPDATE CARDIO..tbechoNormalValuesTemplate SET isDefault = 0 WHERE DoctorID = ? AND TempID <> ?"), key);
        c.execute(QStringLiteral("UPDATE CARDIO..tbechoNormalValuesTemplate SET isDefault = 1 WHERE DoctorID = ? AND TempID = ?"), key);
    }
    QStringList assignments;
    QVariantList values;
    // Assignments and values grow in step, so placeholder k receives value k; the two key values
    // follow as the 78th and 79th parameters.
    for (int k = 0; k < kTemplateValues; ++k) {
        assignments << templateValueColumns().at(k) + QStringLiteral(" = ?");
        values << save.values[size_t(k)];
    }
    c.execute(QStringLiteral("UPDATE CARDIO..tbechoNormalValuesTemplate SET ") + assignments.join(QStringLiteral(", "))
                  + QStringLiteral(" WHERE DoctorID = ? AND TempID = ?"),
              values + key);
    db::commitSave(transaction, std::optional<int>(id));
    return id;
}

db::SaveContent templateContent(const TemplateSave& save)
{
    // The name and both flags come ahead of the 77 values, so a change to any of them changes the
    // content.
    QStringList values{save.name, save.useDefault ? QStringLiteral("1") : QStringLiteral("0"), save.enabled ? QStringLiteral("1") : QStringLiteral("0")};
    for (const QString& value : save.values)
        values << value;
    // A new template has no number yet, so its upper-cased, trimmed name identifies it: " Adult "
    // and "ADULT" both give "ADULT".
    if (save.id == 0)
        return db::addingContent(QStringLiteral("template"), {save.doctorId.trimmed()},
                                 {{save.name.trimmed().toUpper(), save.name.trimmed(), values}});
    // The bar keeps the two parts apart: doctor 1 with template 23 gives "1|23", doctor 12 with
    // template 3 gives "12|3".
    return db::replacingContent(QStringLiteral("template"), save.doctorId.trimmed() + QLatin1Char('|') + QString::number(save.id), values);
}

} // namespace cardio::results::maintenance
