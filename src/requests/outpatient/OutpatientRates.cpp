/*
 * Works out what one out-patient line costs, either an exam typed at the window or a line the ward
 * asked for. The queries answer questions about the registration and read rates from the exam
 * master; the two pricing functions combine those answers with the site switches and the rates
 * already in the exam row. Pricing is a sequence in which a later rule replaces the result of an
 * earlier one, so the order of the blocks is part of the rules. The only state is the borrowed
 * connection, which must outlive the object.
 */
#include "requests/outpatient/OutpatientRates.h"

#include "platform/database/Connection.h"
#include "platform/suite/clscodesearch.h"
#include "shared/Globals.h"
#include "shared/modFunctions.h"

namespace cardio::requests {

namespace {

double numberOf(const QVariant& value)
{
    if (value.isNull())
        return 0;
    return QString(value.toString()).replace(QLatin1Char('`'), QLatin1Char('\'')).toDouble();
}

// Sites that price out-patient exams from the exam master's regular and emergency rates.
bool pricesFromExamMaster(const QString& site, bool nurseLine)
{
    // The ward's list holds these sites and three more, so at those three a typed exam takes its
    // price from the exam row while a ward line goes to the exam master.
    static const QStringList typed{QStringLiteral("PYRN"), QStringLiteral("FUTB"), QStringLiteral("WEJ"), QStringLiteral("ZEPKO")};
    static const QStringList nurse{QStringLiteral("PYRN"),   QStringLiteral("FUTB"), QStringLiteral("WEJ"), QStringLiteral("ZEPKO"),
                                   QStringLiteral("GRIVAT"), QStringLiteral("YUVE"), QStringLiteral("BLV")};
    return (nurseLine ? nurse : typed).contains(site);
}

// Has to be asked before pricesFromExamMaster, whose lists hold the same site: class AA takes
// RateH there, and the other classes fall through to the master rates.
bool zepkoClassAA(const QString& site, const QString& patientClass)
{
    return site == QLatin1String("ZEPKO") && patientClass == QLatin1String("AA");
}

} // namespace

bool OutpatientRates::Check_IfHMO(const QString& registrationNum)
{
    return ChargeRates(m_c).Check_IfOutpatientHMO(registrationNum);
}

bool OutpatientRates::isRavendiPatient(const QString& registrationNum)
{
    db::RecordSet row = m_c.openRecordset(
        QStringLiteral("SELECT COALESCE(Ravendi, 0) AS Ravendi FROM Patient_Data..tbOutPatient WHERE IDNum = ?"), {registrationNum});
    // An unknown registration number gives no row and counts as not being a foundation patient.
    return !row.isEmpty() && row.value(QStringLiteral("Ravendi")).toInt() != 0;
}

bool OutpatientRates::isERPatient(const QString& registrationNum)
{
    db::RecordSet row = m_c.openRecordset(
        QStringLiteral("SELECT COALESCE(ERNum, '') AS ERNum FROM Patient_Data..tbOutPatient WHERE IDNum = ?"), {registrationNum});
    // The registration is an emergency one when it carries an emergency number; null is turned
    // into empty text by the query.
    return !row.isEmpty() && !row.text(QStringLiteral("ERNum")).isEmpty();
}

// A missing exam and a stored rate of 0 both come back as 0. A caller that must tell them apart
// needs examMasterRate.
double OutpatientRates::GetERRate(const QString& examCode, bool hmo)
{
    double rate = 0;
    return examMasterRate(examCode, true, hmo, rate) ? rate : 0;
}

bool OutpatientRates::Check_IfInterNationalRate(const QString& registrationNum)
{
    db::RecordSet row = m_c.openRecordset(
        QStringLiteral("SELECT c.InterNational FROM Patient_Data..tbOutPatient o "
                       "LEFT JOIN Build_File..tbCoCompany c ON c.AccountNum = o.AccountNum WHERE o.IDNum = ?"),
        {registrationNum});
    // The left join still returns the registration when its account matches no company; the flag
    // is then null and the answer is false.
    return !row.isEmpty() && row.text(QStringLiteral("InterNational")) == QLatin1String("Y");
}

double OutpatientRates::GetInterNationalRate(const QString& examCode, const QString& roomClass)
{
    if (roomClass != QLatin1String("A"))
        return 0;
    double rate = 0;
    // Not emergency but HMO selects the column HMORateA.
    return examMasterRate(examCode, false, true, rate) ? rate : 0;
}

// Leaves rate untouched when the exam has no row. A row with a null rate still returns true with
// 0, so the line counts as priced. For example, emergency true and hmo false reads RateI.
bool OutpatientRates::examMasterRate(const QString& examCode, bool emergency, bool hmo, double& rate)
{
    db::RecordSet row = m_c.openRecordset(
        QStringLiteral("SELECT RateA, HMORateA, RateI, HMORateI FROM Build_File..tbCoHsExam WHERE HsExamID = ?"), {examCode});
    if (row.isEmpty())
        return false;
    const QString column = emergency ? (hmo ? QStringLiteral("HMORateI") : QStringLiteral("RateI"))
                                     : (hmo ? QStringLiteral("HMORateA") : QStringLiteral("RateA"));
    rate = numberOf(row.value(column));
    return true;
}

// Copies the switches at the moment of the call. As the default argument of the pricing functions
// it runs anew for each call that passes no rules, so a changed switch affects the next price.
OutpatientSiteRules OutpatientSiteRules::fromGlobals()
{
    OutpatientSiteRules rules;
    rules.site = SiteRules::fromGlobals();
    rules.isAllowERRate = gblIsAllowERRate;
    rules.isAllowFromNursePendingRate = gblIsAllowFromNursePendingRate;
    return rules;
}

ExamPrice priceOutpatientExam(OutpatientRates& rates, const HSExamRow& exam, const OutpatientLine& line,
                              const OutpatientSiteRules& rules)
{
    ExamPrice price;
    // Replaces whatever price an earlier rule left; nothing is added up between calls.
    auto set = [&price](double value) {
        price.unit = formatPrice(value);
        price.priced = true;
    };
    const SiteRules& site = rules.site;
    const QString code = exam.ResultCode;
    const QString idNum = line.idNumText.trimmed();

    // Exactly one branch gives the base price, and the portable box outranks the site rules. With
    // RateA 300 a portable exam starts at 800; if the foundation rule below then applies with
    // RateF 250, the price becomes 250 and the portable addition is gone.
    if (line.portable) {
        set(exam.RateA + 500);
    } else if (site.clientName == QLatin1String("TBLZ")) {
        set(rates.Check_IfHMO(line.idNumText) ? exam.RateA : exam.RateB);
    } else if (site.clientName == QLatin1String("KNTB") || site.clientName == QLatin1String("XVRD")) {
        set(rates.Check_IfHMO(line.idNumText) ? exam.RateH : exam.RateA);
    } else if (zepkoClassAA(site.clientName, line.patientClass)) {
        set(exam.RateH);
    } else if (pricesFromExamMaster(site.clientName, false)) {
        double rate = 0;
        if (rates.examMasterRate(code, rates.isERPatient(idNum), rates.Check_IfHMO(line.idNumText), rate))
            set(rate);
    } else {
        set(exam.RateA);
    }

    if (site.isRavendi && rates.isRavendiPatient(idNum))
        set(exam.RateF);

    // Raises the price reached so far, foundation rate included. An unpriced exam is skipped so
    // that its text stays empty. The international and emergency rates come after this step and
    // are therefore not raised.
    if (site.isHolidayToday && price.priced) {
        price.unit = formatPlain(raiseByPercent(unitAmount(price.unit), site.holidayRate));
        price.holidayRaised = true;
    }

    if (site.isInterNationalRate && rates.Check_IfInterNationalRate(idNum))
        set(rates.GetInterNationalRate(code, QStringLiteral("A")));

    if (rules.isAllowERRate && rates.isERPatient(idNum))
        set(rates.GetERRate(code, rates.Check_IfHMO(line.idNumText)));
    return price;
}

ExamPrice priceOutpatientNurseLine(OutpatientRates& rates, const HSExamRow& exam, const OutpatientLine& line,
                                   const OutpatientSiteRules& rules)
{
    ExamPrice price;
    auto set = [&price](const QString& unit) {
        price.unit = unit;
        price.priced = true;
    };
    const SiteRules& site = rules.site;
    const QString idNum = line.idNumText.trimmed();

    // Set first, so here the foundation rate holds only if no rule below sets a price; for a typed
    // exam it replaces the base rate instead.
    if (site.isRavendi && rates.isRavendiPatient(idNum))
        set(QString::number(exam.RateF));
    if (rules.isAllowFromNursePendingRate) {
        set(QString::number(modFunctions::GetNurseRequestAmount(idNum, exam.ResultCode, site.revenueId)));
        // Tells the caller that the amount covers the whole line and must not be multiplied by the
        // quantity. The early return keeps the unit rates below from replacing it.
        price.wardAmount = true;
        return price;
    }
    if (zepkoClassAA(site.clientName, line.patientClass)) {
        set(QString::number(exam.RateH));
    } else if (pricesFromExamMaster(site.clientName, true)) {
        double rate = 0;
        if (rates.examMasterRate(exam.ResultCode, rates.isERPatient(idNum), rates.Check_IfHMO(idNum), rate))
            set(formatPrice(rate));
    } else {
        // Asked once because both rules below need it. The emergency rate comes second, so it wins
        // over RateH when both apply.
        const bool hmo = rates.Check_IfHMO(idNum);
        if (site.isHMO && hmo)
            set(QString::number(exam.RateH));
        if (rules.isAllowERRate && rates.isERPatient(idNum))
            set(formatPrice(rates.GetERRate(exam.ResultCode, hmo)));
    }
    return price;
}

} // namespace cardio::requests
