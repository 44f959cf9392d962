/*
 * Loads one heart request or its logged result into a shared record, and holds the smaller lookups
 * and notices that go with it. SearchHeartLogBook() and SearchHeartMaster() both clear m_record,
 * read one row by request number and then fill in names through the code search. As instance()
 * hands out a single object, each search replaces what the previous one left, and a caller has to
 * take what it needs before the next search. The package, charge and log-in methods query the
 * shared connection directly and leave the record alone.
 */
#include "records/clsLogBook.h"
#include "platform/hospitaldb/HospitalDatabases.h"
#include "platform/database/Connection.h"
#include "platform/suite/clscodesearch.h"
#include "platform/ui/Prompts.h"
#include "shared/Connections.h"
#include "shared/Globals.h"

using cardio::db::RecordSet;

namespace {

// Turns a code search that isn't set up into a database error instead of a null dereference. The
// lookups test for an empty code first, so a row without codes never gets here.
clscodesearch& codeSearch()
{
    if (!gblCodeSearch)
        throw cardio::db::DatabaseError(QStringLiteral("The code search is not initialised."));
    return *gblCodeSearch;
}

QString dateText(const QDateTime& when)
{
    // An invalid date, such as one from a null column, becomes empty text.
    return when.isValid() ? when.toString(QStringLiteral("MM/dd/yyyy")) : QString();
}

// A stored date and time as the program writes it in text: the date alone at midnight.
QString dateTimeText(const QDateTime& when)
{
    if (!when.isValid())
        return {};
    // A time of 14:05 is written as "02:05:00 PM": the AP marker switches hh to the 12-hour clock.
    return when.time() == QTime(0, 0) ? dateText(when) : when.toString(QStringLiteral("MM/dd/yyyy hh:mm:ss AP"));
}

} // namespace

clsLogBook& clsLogBook::instance()
{
    // Built on the first call and kept until the program ends, so its record outlives the window
    // that filled it.
    static clsLogBook shared;
    return shared;
}

void clsLogBook::lookUpExam(const QString& code)
{
    // A code the search doesn't find leaves ExamName as it was, which is empty because both
    // searches reset the record first.
    if (!code.isEmpty() && codeSearch().SearchListing(code, clscodesearch::HSExam))
        m_record.ExamName = codeSearch().HSExamRecord().HSExam;
}

void clsLogBook::lookUpDoctor(const QString& code, QString& id, QString& name, const QString& prefix, bool middleInitial)
{
    // On an empty or unknown code `id` and `name` stay untouched. The raw code isn't copied into
    // `id`, so an unknown doctor leaves both fields empty.
    if (code.isEmpty() || !codeSearch().SearchListing(code, clscodesearch::Doctor))
        return;
    // The code search holds the doctor it found last, so the values are copied out before another
    // search runs. SearchHeartLogBook() depends on this for its three lookups in a row.
    const DoctorRow& doctor = codeSearch().DoctorRecord();
    id = doctor.ResultCode;
    // With prefix "DR. " and middleInitial set, ANA LOPEZ CRUZ becomes "DR. ANA L. CRUZ"; without
    // the initial and the prefix it is "ANA CRUZ".
    name = middleInitial ? prefix + doctor.FirstName + QLatin1Char(' ') + doctor.MiddleName.left(1) + QStringLiteral(". ") + doctor.LastName
                         : prefix + doctor.FirstName + QLatin1Char(' ') + doctor.LastName;
}

bool clsLogBook::SearchHeartLogBook(const QString& strRequestNumber)
{
    // Cleared before the query, so a request that isn't found leaves an empty record and not the
    // previous patient's data.
    m_record = Record();
    RecordSet row = cardio::sharedConnection().openRecordset(
        QStringLiteral("SELECT * FROM Cardio..tbHrtLogBook WHERE RequestNum = ?"), {strRequestNumber.trimmed()});
    if (row.isEmpty())
        return false;
    m_record.RequestNum = strRequestNumber;
    m_record.TransDate = dateTimeText(row.dateTime(QStringLiteral("TransDate")));
    m_record.ResultDate = dateText(row.dateTime(QStringLiteral("ResultDate")));
    m_record.ExamCode = row.text(QStringLiteral("ItemID"));
    lookUpExam(m_record.ExamCode);
    m_record.PatientType = row.text(QStringLiteral("PatientType"));
    lookUpDoctor(row.text(QStringLiteral("DoctorID")), m_record.DoctorID, m_record.Doctor, QString(), false);
    lookUpDoctor(row.text(QStringLiteral("CardioId")), m_record.ReaderID, m_record.Reader, QString(), true);
    lookUpDoctor(row.text(QStringLiteral("CardioFellowID")), m_record.CardioFellowID, m_record.CardioFellow,
                 QStringLiteral("DR. "), true);
    m_record.UserID = row.text(QStringLiteral("UserID"));
    m_record.DoctorTitle = row.text(QStringLiteral("DoctorTitle"));
    m_record.Technologist = row.text(QStringLiteral("Technologist"));
    m_record.FormType = row.text(QStringLiteral("FormType"));

    RecordSet staff = cardio::hospitaldb::userNames(cardio::sharedConnection(), m_record.UserID);
    // A user without a staff row only leaves Technician empty; the search still succeeds.
    if (!staff.isEmpty())
        m_record.Technician = staff.text(QStringLiteral("LastName")).trimmed() + QStringLiteral(", ")
            + staff.text(QStringLiteral("FirstName")).trimmed() + QLatin1Char(' ') + staff.text(QStringLiteral("MiddleName")).trimmed();
    return true;
}

bool clsLogBook::SearchHeartMaster(const QString& strRequestNumber)
{
    m_record = Record();
    cardio::db::Connection& c = cardio::sharedConnection();
    RecordSet row = c.openRecordset(
        QStringLiteral("SELECT Refnum, TransDate, ItemID, DoctorID, FormType, PatientType, NurseRequestNum "
                       "FROM Cardio..tbHrtMaster WHERE RequestNum = ?"),
        {strRequestNumber});
    if (row.isEmpty())
        return false;
    m_record.RequestNum = strRequestNumber;
    const QString refNum = row.text(QStringLiteral("Refnum"));
    // A reference starting with "OR" takes its date from the payment, so the text is empty when no
    // payment row exists. Other references, such as "C35", use the request's own date. The prefix
    // test is case-sensitive.
    m_record.TransDate = refNum.startsWith(QLatin1String("OR")) ? GetTransDate(refNum)
                                                                 : dateText(row.dateTime(QStringLiteral("TransDate")));
    m_record.ExamCode = row.text(QStringLiteral("ItemID"));
    lookUpExam(m_record.ExamCode);
    lookUpDoctor(row.text(QStringLiteral("DoctorID")), m_record.DoctorID, m_record.Doctor, QString(), false);
    m_record.FormType = row.text(QStringLiteral("FormType"));
    m_record.PatientType = row.text(QStringLiteral("PatientType"));
    // The request row read here brings no result date, so today's is filled in, taken from the
    // server so that a workstation's wrong clock doesn't matter.
    m_record.ResultDate = dateText(c.serverNow());
    m_record.NurseRequestNum = row.text(QStringLiteral("NurseRequestNum"));
    return true;
}

bool clsLogBook::isExamPackage(const QString& strRequestNumber, bool blnMaster)
{
    // The table name is one of two literals chosen by the flag, so no input reaches the SQL text;
    // the request number is bound as a parameter.
    const QString table = blnMaster ? QStringLiteral("Cardio..tbHrtMaster") : QStringLiteral("Cardio..tbHrtLogBook");
    RecordSet row = cardio::sharedConnection().openRecordset(
        QStringLiteral("SELECT r.ItemID, COALESCE(e.isPackage, 0) AS isPackage FROM %1 r "
                       "JOIN Build_File..tbCoHsExam e ON e.HsExamID = r.ItemID WHERE r.RequestNum = ?").arg(table),
        {strRequestNumber});
    // The inner join gives no row when the request or its exam is missing, and that counts as not
    // a package, as does a null isPackage.
    return !row.isEmpty() && row.value(QStringLiteral("isPackage")).toInt() != 0;
}

std::optional<RecordSet> clsLogBook::ShowExamPackage(const QString& strHSExamID)
{
    RecordSet exams = cardio::sharedConnection().callProcedure(QStringLiteral("Cardio..AAHeart_ExamPackages"),
                                                               {strHSExamID.trimmed()});
    // An exam without package rows gives nullopt, so a caller that gets a set can count on at
    // least one row.
    if (exams.isEmpty())
        return std::nullopt;
    return exams;
}

QString clsLogBook::GetTransDate(const QString& strRefNum1)
{
    // The ascending order matters: with several payments under one reference the earliest date is
    // returned.
    RecordSet row = cardio::sharedConnection().openRecordset(
        QStringLiteral("SELECT TransDate FROM Billing..tbBillOpDailyOut WHERE RefNum = ? ORDER BY TransDate"), {strRefNum1});
    return row.isEmpty() ? QString() : dateText(row.dateTime(QStringLiteral("TransDate")));
}

void clsLogBook::WarningAlreadyCharge(const QString& strIDNumber, const QString& strRevenueID, const QString& strExamID,
                                      const QString& strExam)
{
    RecordSet charges = cardio::sharedConnection().callProcedure(QStringLiteral("Cardio..sp_Check_CurrentCharges"),
                                                                 {strIDNumber, strRevenueID, strExamID});
    // Only the first returned row is looked at, and a zero or negative amount shows nothing. The
    // message informs and returns no answer, so it can't stop the caller from charging.
    if (charges.isEmpty() || charges.value(QStringLiteral("Amount")).toDouble() <= 0)
        return;
    cardio::ui::Prompts::show(QStringLiteral("Patient was already charged with (") + strExamID + QStringLiteral(") ") + strExam
                                  + QStringLiteral(" at ") + charges.text(QStringLiteral("DateCharge")),
                              QStringLiteral("WARNING!"), cardio::ui::Icon::Information);
}

void clsLogBook::Update_LogFile(const QString& strEmployeeCode, const QString& strRemarks)
{
    // The current log-in is the employee's newest open row: the same row the update writes.
    RecordSet open = cardio::sharedConnection().openRecordset(
        QStringLiteral("SELECT Remarks FROM Cardio..tbHrt_UserLogin WHERE EmployeeID = ? AND LogOutDate IS NULL "
                       "ORDER BY logsequence DESC"),
        {strEmployeeCode});
    // The new remark is joined to the stored text without a separator: "A" stored and "B" passed
    // gives "AB", so the caller supplies any spacing. Without an open log-in the text is empty and
    // the procedure is still called.
    const QString remarks = open.isEmpty() ? QString() : open.text(QStringLiteral("Remarks")) + strRemarks;
    cardio::sharedConnection().callProcedure(QStringLiteral("Cardio..sp_Hrt_UpdateLogRemarks"), {strEmployeeCode, remarks});
}
