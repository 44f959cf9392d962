/*
 * Splits an exam package into its items and writes a line for each, either as a charge or as a
 * cash assessment. The caller sets the patient and doctor values first, then calls one save; the
 * save reads the server time once and runs through the package list. A charge sends each item to
 * billing or to stock, while an assessment sends them all to one procedure. A package without
 * items writes nothing and raises no error, which is what Check_ExistsPackage can tell beforehand.
 */
#include "requests/clsPackage.h"

#include "platform/database/Connection.h"
#include "shared/Globals.h"
#include "shared/clsFunction.h"

namespace {

double amountOf(const QString& text)
{
    return text.trimmed().isEmpty() ? 0.0 : text.trimmed().toDouble();
}

// An empty quantity counts as 1, whereas an empty amount counts as 0: an item listed without a
// quantity is charged once. Text that is not a number gives 0 in both.
double quantityOf(const QString& text)
{
    return text.trimmed().isEmpty() ? 1.0 : text.trimmed().toDouble();
}

} // namespace

clsPackage::clsPackage(cardio::db::Connection& connection, const QString& userCode) : m_c(connection), m_userCode(userCode) {}

void clsPackage::getTime()
{
    m_time = m_c.serverNow().toString(QStringLiteral("MM/dd/yyyy hh:mm:ss AP"));
}

bool clsPackage::Check_ExistsPackage(const QString& strPackageID)
{
    return !m_c.callProcedure(QStringLiteral("CARDIO..spHrt_ShowPackageList"), {strPackageID.trimmed()}).isEmpty();
}

// Chooses the way per item. The department's own exams, doctor's fees (MD) and items without a
// stock location become bill lines; the rest are posted to stock. With department HS, an HS item
// and an MD item are billed, and an item of another revenue code with a location goes to stock.
void clsPackage::Save_ChargePackage(const QString& strPType, const QString& strRefNum, const QString& strRequestNum,
                                    const QString& strPackageCode)
{
    getTime();
    const QString package = strPackageCode.trimmed();
    const QString department = gblRevenueID.isEmpty() ? QStringLiteral("HS") : gblRevenueID;
    cardio::db::RecordSet items = m_c.callProcedure(QStringLiteral("CARDIO..spHrt_ShowPackageList"), {package});
    for (; !items.eof(); items.moveNext()) {
        const QString item = items.text(QStringLiteral("itemid"));
        const QString revenue = items.text(QStringLiteral("RevenueId"));
        const QString location = items.text(QStringLiteral("LocationID"));
        const double amount = amountOf(items.text(QStringLiteral("Amount")));
        const double quantity = quantityOf(items.text(QStringLiteral("Quantity")));
        const bool exam = revenue == department;
        const bool doctor = !exam && revenue == QLatin1String("MD");
        if (exam || doctor || location.trimmed().isEmpty()) {
            m_c.callProcedure(QStringLiteral("Cardio..sp_addbill"),
                              {strPType, m_idNum, m_time, strRefNum, item.trimmed(), amount,
                               exam ? department : revenue, m_userCode, quantity,
                               exam ? QString() : QStringLiteral("HS"), doctor ? QStringLiteral("P") : QStringLiteral("D"),
                               m_doctorCode, m_outsideDoctor, package});
            continue;
        }
        clsFunction::instance().Save_StockPharmaCSRItem(m_hospNum.trimmed(), m_idNum.trimmed(), item, strRefNum, quantity, amount,
                                                        m_userCode, location, m_roomId.trimmed(), strRequestNum.trimmed(),
                                                        items.text(QStringLiteral("invcode")));
        // Only this package request's postings: the same item charged on its own earlier on the
        // slip keeps its own line.
        m_c.execute(QStringLiteral("UPDATE Inventory..tbInvStockCard SET PackageID = ? WHERE ItemId = ? AND RefNum = ? AND RequestNum = ?"),
                    {package, item.trimmed(), strRefNum.trimmed(), strRequestNum.trimmed()});
    }
}

// Takes the same package list as a charge but does not split it: exams, fees and supplies all
// become assessment lines, with their own revenue code and the department's beside it. No quantity
// is passed.
void clsPackage::Save_AssessPackage(const QString& strRefNum, const QString& strRequestNum, const QString& strPackageCode)
{
    getTime();
    const QString package = strPackageCode.trimmed();
    cardio::db::RecordSet items = m_c.callProcedure(QStringLiteral("CARDIO..spHrt_ShowPackageList"), {package});
    for (; !items.eof(); items.moveNext())
        m_c.callProcedure(QStringLiteral("Cardio..sp_addcashasses"),
                          {m_idNum, m_patientName, m_time, strRequestNum, items.text(QStringLiteral("itemid")),
                           amountOf(items.text(QStringLiteral("Amount"))), m_userCode, strRefNum,
                           items.text(QStringLiteral("RevenueId")), gblRevenueID.isEmpty() ? QStringLiteral("HS") : gblRevenueID,
                           m_hospNum, package});
}
