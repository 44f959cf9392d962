/*
 * Checks and registers walk-in patients, runs callers' list queries and reads or changes single
 * patient rows. Registration validates first, then draws a hospital number and writes the patient
 * inside one transaction. A list query is first taken apart by searchStatement(), which turns its
 * placeholders into parameters, and searchRows() then runs the result as a procedure call or a
 * statement. The remaining functions are single queries, with precautions kept in one of two
 * history tables chosen by the form of the number.
 */
#include "patients/PatientData.h"
#include "platform/database/SaveOnce.h"
#include "platform/hospitaldb/Counters.h"
#include "platform/hospitaldb/HospitalDatabases.h"

#include <QDate>

namespace cardio::patients {

namespace {

const QString kCounter = QStringLiteral("walkinnum");
const QString kPatientTable = QStringLiteral("Patient_Data..tbCashPatient");

// The order is relied on: checkWalkInPatient() pairs these entries with its values by index and
// takes the age caption from the last one.
const std::array<WalkInField, 6> kFields{{
    {"LastName", "Last Name"},
    {"FirstName", "First Name"},
    {"MiddleName", "Middle Name"},
    {"HouseStreet", "St./House No."},
    {"Barangay", "Barangay"},
    {"Age", "Age"},
}};

// A birth date is a day between 150 years back and today.
void checkBirthDate(const QString& text, const QDate& today)
{
    const QDate birth = QDate::fromString(text, QStringLiteral("MM/dd/yyyy"));
    if (!birth.isValid())
        return;   // the database refuses what is not a date, in its own words
    if (birth > today)
        throw db::DatabaseError(QStringLiteral("The birth date %1 is in the future.").arg(text));
    // Both ends are allowed: today passes, and so does the day exactly 150 years back.
    if (birth < today.addYears(-150))
        throw db::DatabaseError(QStringLiteral("The birth date %1 is more than 150 years back.").arg(text));
}

// An age, when given, is whole years within the same 150 that a birth date may lie back; a
// refusal names the box by its label.
void checkAge(const QString& text, const QString& caption)
{
    bool number = false;
    // toInt() also reports failure for an empty text, so the test below lets a blank age through
    // separately. "0" and "150" pass; "151", "-1" and "7.5" are refused.
    const int years = text.trimmed().toInt(&number);
    if (!text.trimmed().isEmpty() && (!number || years < 0 || years > 150))
        throw db::DatabaseError(QStringLiteral("The %1 %2 is not a number of years from 0 to 150.").arg(caption, text));
}

void checkWalkInPatient(db::Connection& c, const WalkInPatient& patient)
{
    // Must stay in the order of kFields, or a text would be measured against another column's
    // length.
    const QString values[] = {patient.lastName, patient.firstName, patient.middleName, patient.house, patient.barangay, patient.age};
    for (std::size_t i = 0; i < std::size(kFields); ++i)
        hospitaldb::checkLength(kPatientTable, QString::fromLatin1(kFields[i].column), values[i], QString::fromLatin1(kFields[i].caption));
    // Today is taken from the database server, so the clock of the workstation has no say in what
    // counts as a future date.
    checkBirthDate(patient.birthDate, c.serverNow().date());
    checkAge(patient.age, QString::fromLatin1(kFields.back().caption));
}

} // namespace

const std::array<WalkInField, 6>& walkInFields()
{
    return kFields;
}

int walkInFieldLength(const WalkInField& field)
{
    return hospitaldb::columnLength(kPatientTable, QString::fromLatin1(field.column));
}

db::SaveContent walkInContent(const WalkInPatient& patient)
{
    // The first text joins names, birth date and age, with the names trimmed and in capitals, so
    // "Cruz " and "CRUZ" give the same text. Address, sex and civil status go in separately, as
    // they were entered.
    return db::addingContent(QStringLiteral("walk-in"), {},
                             {{QStringList{patient.lastName.trimmed().toUpper(), patient.firstName.trimmed().toUpper(),
                                           patient.middleName.trimmed().toUpper(), patient.birthDate.trimmed(), patient.age.trimmed()}
                                   .join(QLatin1Char('|')),
                               walkInName(patient),
                               {patient.house, patient.barangay, patient.addressCode, patient.sex, patient.civilStatusCode}}});
}

QString walkInName(const WalkInPatient& patient)
{
    // The outer trim removes the blank left by a missing part: "ANA" without a middle name gives
    // "CRUZ, ANA". With neither given name the comma is dropped as well.
    const QString given = QStringList{patient.firstName.trimmed(), patient.middleName.trimmed()}.join(QLatin1Char(' ')).trimmed();
    return given.isEmpty() ? patient.lastName.trimmed() : patient.lastName.trimmed() + QStringLiteral(", ") + given;
}

QString registeredWalkInText(const RegisteredWalkIn& registered)
{
    // The number is empty in the provisional record that registerWalkInPatient() hands to
    // commitNumbered().
    if (registered.hospitalNumber.isEmpty())
        return QStringLiteral("walk-in patient %1, not numbered yet").arg(registered.name);
    return QStringLiteral("walk-in patient %1, %2").arg(registered.hospitalNumber, registered.name);
}

namespace {

// Draws the walk-in's hospital number and writes the patient by it.
RegisteredWalkIn writeNumbered(db::Connection& c, const WalkInPatient& patient)
{
    const db::RecordSet counter = c.openRecordset(QStringLiteral("SELECT lastopd, transnum FROM Patient_Data..tbLastWalkInNum"));
    if (counter.isEmpty())
        throw db::DatabaseError(QStringLiteral("The walk-in counter is missing."));
    const QString last = counter.text(QStringLiteral("lastopd"));
    // The first character is the prefix and the rest the last number: "W41" gives "W" and 41, and
    // a drawn 42 then becomes "W42". If the rest is not a number, it counts as 0.
    const QString prefix = last.left(1).trimmed();
    // The counter row may have been advanced by another program; never draw below it.
    hospitaldb::ensureCounter(c, kCounter, last.mid(1).trimmed().toLongLong());
    const QString number = QString::number(hospitaldb::nextNumber(c, kCounter));
    const QString hospitalNumber = prefix + number;
    // Writes both forms back, "W42" and 42, so that another program reading this row carries on
    // from the number drawn here.
    c.execute(QStringLiteral("UPDATE Patient_Data..tbLastWalkInNum SET lastopd = ?, transnum = ?"), {hospitalNumber, number});
    // The number may already belong to a patient row; the procedure is told so by "1", or "0" for
    // a number not yet in the table.
    const bool exists = !c.openRecordset(QStringLiteral("SELECT HospNum FROM Patient_Data..tbCashPatient WHERE HospNum = ?"),
                                         {hospitalNumber}).isEmpty();
    c.callProcedure(QStringLiteral("Cardio..sp_addcashpatient"),
                    {exists ? QStringLiteral("1") : QStringLiteral("0"), hospitalNumber, patient.lastName, patient.firstName,
                     patient.middleName, patient.house, patient.barangay, patient.addressCode, patient.sex, patient.birthDate,
                     patient.civilStatusCode, patient.age});
    return {hospitalNumber, walkInName(patient)};
}

} // namespace

RegisteredWalkIn registerWalkInPatient(db::Connection& c, const WalkInPatient& patient)
{
    // Runs before the transaction opens, so refused input neither draws a number nor touches the
    // counter.
    checkWalkInPatient(c, patient);
    db::Transaction transaction(c);
    // The record without a number carries what is known before the draw; the callback returns the
    // complete one.
    return db::commitNumbered(transaction, RegisteredWalkIn{QString(), walkInName(patient)}, [&] { return writeNumbered(c, patient); });
}

namespace {

const QString kPlaceholder = QStringLiteral("##");

// A quoted literal that holds the placeholder, as a concatenation of its pieces and parameters.
QString splitLiteral(const QString& content, const QString& text, QVariantList& params)
{
    QStringList pieces;
    // "%##%" splits into "%" and "%" and becomes ('%' || ? || '%'). A literal that is just "##"
    // splits into two empty parts and leaves a lone ?.
    const QStringList parts = content.split(kPlaceholder);
    for (int i = 0; i < parts.size(); ++i) {
        if (i > 0) {
            pieces << QStringLiteral("?");
            params << text;
        }
        // The caller has already reduced doubled quotes to single ones, so they are doubled again
        // when the piece becomes a literal.
        if (!parts[i].isEmpty())
            pieces << QLatin1Char('\'') + QString(parts[i]).replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
    }
    // The parentheses keep the concatenation a single operand, for example after LIKE.
    return pieces.size() == 1 ? pieces.front() : QLatin1Char('(') + pieces.join(QStringLiteral(" || ")) + QLatin1Char(')');
}

// Splits "a, 'b, c', ##" at the commas outside quotes.
QStringList splitArguments(const QString& arguments)
{
    QStringList result;
    QString current;
    bool quoted = false;
    for (const QChar ch : arguments) {
        // A doubled quote flips the state twice and so leaves it unchanged. The quotes stay in the
        // argument, because searchStatement() uses them to tell a literal from a bare value.
        if (ch == QLatin1Char('\''))
            quoted = !quoted;
        if (ch == QLatin1Char(',') && !quoted) {
            result << current.trimmed();
            current.clear();
        } else {
            current += ch;
        }
    }
    // Blank input gives no arguments at all, while a trailing comma, as in "1,", gives an empty
    // last one.
    if (!current.trimmed().isEmpty() || !result.isEmpty())
        result << current.trimmed();
    return result;
}

} // namespace

SearchStatement searchStatement(const QString& query, const QString& text)
{
    SearchStatement statement;
    const QString trimmed = query.trimmed();
    if (trimmed.startsWith(QLatin1String("EXEC "), Qt::CaseInsensitive)) {
        const QString call = trimmed.mid(5).trimmed();
        // The procedure name ends at the first blank: "Db..find '##', 1" gives "Db..find" and the
        // arguments '##' and 1. Without a blank the whole text is the name and there are no
        // arguments.
        const qsizetype space = call.indexOf(QLatin1Char(' '));
        statement.procedure = space < 0 ? call : call.left(space);
        for (const QString& argument : splitArguments(space < 0 ? QString() : call.mid(space + 1))) {
            // Doubled quotes are reduced before the search text goes in, so quotes within the
            // search text are left as typed. Outside quotes "##" counts only as a whole argument;
            // anything else bare is passed on as text.
            if (argument.size() >= 2 && argument.startsWith(QLatin1Char('\'')) && argument.endsWith(QLatin1Char('\'')))
                statement.params << argument.mid(1, argument.size() - 2).replace(QStringLiteral("''"), QStringLiteral("'"))
                                        .replace(kPlaceholder, text);
            else
                statement.params << (argument == kPlaceholder ? text : argument);
        }
        return statement;
    }
    QString sql;
    // Copies the statement from left to right, each branch moving i itself. Parameters are added
    // in the same order as their question marks: "a = ## AND b LIKE '##%'" becomes "a = ? AND b
    // LIKE (? || '%')" with the text bound twice.
    for (qsizetype i = 0; i < trimmed.size();) {
        if (trimmed[i] == QLatin1Char('\'')) {
            // A literal runs to the next quote that is not doubled.
            qsizetype end = i + 1;
            QString content;
            while (end < trimmed.size()) {
                if (trimmed[end] == QLatin1Char('\'')) {
                    if (end + 1 < trimmed.size() && trimmed[end + 1] == QLatin1Char('\'')) {
                        content += QLatin1Char('\'');
                        end += 2;
                        continue;
                    }
                    break;
                }
                content += trimmed[end++];
            }
            // A literal without a placeholder is copied exactly as written, with its quotes and
            // any doubled ones inside.
            sql += content.contains(kPlaceholder) ? splitLiteral(content, text, statement.params)
                                                  : trimmed.mid(i, end - i + 1);
            // end stands on the closing quote. If the literal is never closed, end is the length
            // of the text, and the step past it ends the loop.
            i = end + 1;
        } else if (trimmed.mid(i, 2) == kPlaceholder) {
            sql += QLatin1Char('?');
            statement.params << text;
            i += 2;
        } else {
            sql += trimmed[i++];
        }
    }
    statement.sql = sql;
    return statement;
}

db::RecordSet searchRows(db::Connection& c, const QString& query, const QString& text)
{
    const SearchStatement statement = searchStatement(query, text);
    return statement.procedure.isEmpty() ? c.openRecordset(statement.sql, statement.params)
                                         : c.callProcedure(statement.procedure, statement.params);
}

QVariant admissionChargesApproved(db::Connection& c, const QString& admission)
{
    return c.scalar(QStringLiteral("SELECT OkeyHS FROM Patient_Data..tbPatient2 WHERE Idnum = ?"), {admission});
}

Registration registration(db::Connection& c, const QString& registrationNum)
{
    const db::RecordSet row =
        c.openRecordset(QStringLiteral("SELECT HospNum, AccountNum FROM Patient_Data..tbOutPatient WHERE Idnum = ?"), {registrationNum});
    if (row.isEmpty())
        return {};
    return {true, row.text(QStringLiteral("HospNum")), row.text(QStringLiteral("AccountNum"))};
}

bool isRavendiRegistration(db::Connection& c, const QString& registrationNum)
{
    const db::RecordSet row = c.openRecordset(
        QStringLiteral("SELECT COALESCE(Ravendi, 0) AS Ravendi FROM Patient_Data..tbOutPatient WHERE Idnum = ?"), {registrationNum});
    // A missing row and a null mark both count as no.
    return !row.isEmpty() && row.value(QStringLiteral("Ravendi")).toInt() != 0;
}

namespace {

QString historyTable(const QString& number)
{
    // Only a capital B at the end, after trimming, selects the out-patient table. The name placed
    // in the statements is one of these two constants; the number itself is bound as a parameter.
    return number.trimmed().endsWith(QLatin1Char('B')) ? QStringLiteral("Patient_Data..tbOutPatientHistory")
                                                       : QStringLiteral("Patient_Data..tbPatientHistory");
}

} // namespace

QString precautions(db::Connection& c, const QString& number)
{
    const db::RecordSet row =
        c.openRecordset(QStringLiteral("SELECT Precautions FROM %1 WHERE IDNum = ?").arg(historyTable(number)), {number.trimmed()});
    return row.isEmpty() ? QString() : row.text(QStringLiteral("Precautions"));
}

int savePrecautions(db::Connection& c, const QString& number, const QString& text)
{
    // A result of 0 means no history row has this number; none is added for it.
    return c.execute(QStringLiteral("UPDATE %1 SET Precautions = ? WHERE IDNum = ?").arg(historyTable(number)), {text, number});
}

} // namespace cardio::patients
