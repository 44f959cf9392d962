/*
 * Prices an exam for a patient under the site's rules, and converts prices between number and
 * text. priceExam leads: the first branch that fits sets a base price, then later steps replace or
 * raise it, with ChargeRates reading the patient and exam facts from the database as they are
 * needed. SiteRules is a copy of the globals, so a pricing keeps the settings it was given. A rate
 * that is not on record mostly comes back as 0 and is set as a price, whereas an unknown room
 * class leaves the base price unset.
 */
#include "requests/ChargeRates.h"
#include "requests/RequestData.h"

#include "platform/database/Connection.h"
#include "platform/suite/clscodesearch.h"
#include "shared/Globals.h"

#include <QLocale>
#include <cmath>

namespace cardio::requests {

QString formatPrice(double value)
{
    // Drops the zero before the point: 0.5 gives ".50", -0.5 gives "-.50" and 0 gives ".00".
    QString text = QString::number(value, 'f', 2);
    if (text.startsWith(QLatin1String("0.")))
        text.remove(0, 1);
    else if (text.startsWith(QLatin1String("-0.")))
        text.remove(1, 1);
    return text;
}

QString formatPlain(double value)
{
    // Keeps the leading zero that formatPrice drops: 0.5 gives "0.50".
    return QString::number(value, 'f', 2);
}

QString formatGross(double value)
{
    // The fixed locale gives "1,234.50" whatever the machine's settings. The text is for display:
    // unitAmount would stop at the comma and read 1.
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(value, 'f', 2);
}

double unitAmount(const QString& text)
{
    // Collects the number at the start of the text and ignores what follows: "007X" gives 7 and "1
    // 250.50 net" gives 1250.5, since spaces are skipped. A second point ends the number, and so
    // does a sign after the first digit.
    QString digits;
    bool point = false;
    for (const QChar ch : text) {
        if (ch == QLatin1Char(' '))
            continue;
        if (ch.isDigit())
            digits += ch;
        else if (ch == QLatin1Char('.') && !point) {
            point = true;
            digits += ch;
        } else if ((ch == QLatin1Char('-') || ch == QLatin1Char('+')) && digits.isEmpty())
            digits += ch;
        else
            break;
    }
    // Fails for a text with no digits, such as a blank or a lone "-", which then counts 0.
    bool ok = false;
    const double value = digits.toDouble(&ok);
    return ok ? value : 0.0;
}

bool isNumber(const QString& text)
{
    // Stricter than unitAmount, as the whole text must be a number: "7X" fails here, though
    // unitAmount reads 7 from it.
    bool ok = false;
    text.trimmed().toDouble(&ok);
    return ok;
}

SiteRules SiteRules::fromGlobals()
{
    SiteRules rules;
    rules.clientName = gblClientName;
    rules.isHMO = gblIsHMO;
    rules.isRavendi = gblIsRavendi;
    rules.isAllowICURate = gblIsAllowICURate;
    rules.isAllowValidateSenior = gblIsAllowValidateSenior;
    rules.isInterNationalRate = gblIsInterNationalRate;
    rules.isHolidayToday = gblIsHolidayToday;
    rules.holidayRate = gblHolidayRate;
    // An empty global leaves the default revenueId of SiteRules in place.
    if (!gblRevenueID.isEmpty())
        rules.revenueId = gblRevenueID;
    return rules;
}

namespace {

bool isRoomClass(const QString& roomClass)
{
    // One capital letter from A to O. hmoClassRate puts it into a column name and roomClassRate
    // turns it into an array index, so widening the range means extending both.
    return roomClass.size() == 1 && roomClass.at(0) >= QLatin1Char('A') && roomClass.at(0) <= QLatin1Char('O');
}

double numberOf(const QVariant& value)
{
    // Null and unreadable values count 0. Unlike unitAmount this needs a number throughout, so
    // "12X" gives 0 and not 12.
    if (value.isNull())
        return 0;
    return QString(value.toString()).replace(QLatin1Char('`'), QLatin1Char('\'')).toDouble();
}

} // namespace

bool ChargeRates::Check_IfHMO(const QString& admissionNum, const QString& clientName)
{
    db::RecordSet row = m_c.callProcedure(QStringLiteral("Cardio..Heart_CheckIfHMO"), {admissionNum.trimmed()});
    if (row.isEmpty())
        return false;
    // This client is judged by company and account instead of by Class. Company "PERSONAL" or an
    // empty account means no HMO; when both columns are null, neither test matches and the patient
    // counts as HMO.
    if (clientName == QLatin1String("OXLU")) {
        const QVariant company = row.value(QStringLiteral("Company"));
        const QVariant account = row.value(QStringLiteral("AccountNum1"));
        // A null column never matches: a null account with another company counts as HMO.
        const bool personal = !company.isNull() && company.toString() == QLatin1String("PERSONAL");
        const bool noAccount = !account.isNull() && account.toString().isEmpty();
        return !personal && !noAccount;
    }
    return row.text(QStringLiteral("Class")) == QLatin1String("P");
}

bool ChargeRates::Check_IfOutpatientHMO(const QString& registrationNum)
{
    db::RecordSet row = m_c.callProcedure(QStringLiteral("RADIOLOGY..Radiology_CheckIfHMO"), {registrationNum.trimmed()});
    return !row.isEmpty() && row.text(QStringLiteral("Class")) == QLatin1String("P");
}

bool ChargeRates::Check_IfSenior(const QString& admissionNum, bool admittedPatient)
{
    // The caller's flag picks the table, so it must agree with the kind of number passed;
    // priceExam sets it when the number is numeric.
    const QString registrations = admittedPatient ? QStringLiteral("Patient_Data..tbPatient")
                                                  : QStringLiteral("Patient_Data..tbOutpatient");
    // A master row takes precedence even when its birth date is null: the walk-in's birth date and
    // age are used when there is no master row.
    db::RecordSet row = m_c.openRecordset(
        QStringLiteral("SELECT p.HospNum, CASE WHEN m.HospNum IS NULL THEN w.BirthDate ELSE m.BirthDate END AS BirthDate, "
                       "CASE WHEN m.HospNum IS NULL THEN w.Age END AS Age FROM %1 p "
                       "LEFT JOIN Patient_Data..tbMaster m ON m.HospNum = p.HospNum "
                       "LEFT JOIN Patient_Data..tbCashPatient w ON w.HospNum = p.HospNum WHERE p.IDNum = ?").arg(registrations),
        {admissionNum});
    if (row.isEmpty())
        return false;
    constexpr int kSeniorAge = 60;
    const QVariant birth = row.value(QStringLiteral("BirthDate"));
    // Age is counted to the server's date, so the workstation's clock has no say. A patient of
    // exactly 60 is a senior.
    if (const std::optional<int> years = db::completedYears(birth, m_c.serverNow().date()))
        return *years >= kSeniorAge;
    // A date that yields no age, yet is not one that stands for unknown, ends here as not senior,
    // without trying the stored age.
    if (!db::isUnknownBirthDate(birth))
        return false;
    // The birth date is not on record: the age stored with the walk-in, else the master's flag.
    bool number = false;
    // An age that is not a whole number, such as a blank, sends the question to the master's flag.
    const int stored = row.text(QStringLiteral("Age")).trimmed().toInt(&number);
    return number ? stored >= kSeniorAge : data::isSeniorCitizen(m_c, row.text(QStringLiteral("HospNum")));
}

bool ChargeRates::isRavendiPatient(const QString& admissionNum)
{
    db::RecordSet row = m_c.openRecordset(
        QStringLiteral("SELECT AdmissionTypeID FROM Patient_Data..tbPatient2 WHERE Idnum = ?"), {admissionNum});
    return !row.isEmpty() && row.text(QStringLiteral("AdmissionTypeID")) == QLatin1String("ZQ");
}

bool ChargeRates::isSpecialPatient(const QString& examCode)
{
    // The flag belongs to the exam, not to a patient. An exam that is not found, or whose flag is
    // null, is not special and so takes the surcharge.
    db::RecordSet row = m_c.openRecordset(
        QStringLiteral("SELECT IsSpecial FROM Build_File..tbCoHsExam WHERE HsExamID = ?"), {examCode});
    return !row.isEmpty() && row.value(QStringLiteral("IsSpecial")).toInt() != 0;
}

QString ChargeRates::Check_IfICUPatient(const QString& admissionNum)
{
    db::RecordSet row = m_c.openRecordset(
        QStringLiteral("SELECT r.StationID FROM Patient_Data..tbPatient p JOIN Build_File..tbCoRoom r ON r.RoomID = p.RoomID "
                       "WHERE p.IDNum = ?"),
        {admissionNum});
    // The answer is the text "True" or "False", so callers must compare it; both texts are
    // non-empty.
    const QString station = row.isEmpty() ? QString() : row.text(QStringLiteral("StationID"));
    const bool icu = station == QLatin1String("ICU") || station == QLatin1String("NUR") || station == QLatin1String("PICU");
    return icu ? QStringLiteral("True") : QStringLiteral("False");
}

QString ChargeRates::GetStationID(const QString& roomId)
{
    // The room "ICU" is its own station and needs no lookup. Other rooms take theirs from the room
    // table, and an unknown room gives an empty text.
    if (roomId == QLatin1String("ICU"))
        return roomId;
    db::RecordSet row = m_c.openRecordset(
        QStringLiteral("SELECT StationID FROM Build_File..tbCoRoom WHERE RoomID = ?"), {roomId});
    return row.isEmpty() ? QString() : row.text(QStringLiteral("StationID"));
}

double ChargeRates::GetICURate(const QString& examCode, bool hmo)
{
    db::RecordSet row = m_c.openRecordset(
        QStringLiteral("SELECT ICURate, HMOICURate FROM Build_File..tbCoHsExam WHERE HsExamID = ?"), {examCode});
    // A missing exam gives 0, which priceExam sets as a price of .00 and does not take as a reason
    // to try the next rule.
    if (row.isEmpty())
        return 0;
    return numberOf(row.value(hmo ? QStringLiteral("HMOICURate") : QStringLiteral("ICURate")));
}

double ChargeRates::GetSeniorRate(const QString& examCode)
{
    db::RecordSet row = m_c.openRecordset(
        QStringLiteral("SELECT rateSD FROM Build_File..tbCoHsExam WHERE HsExamID = ?"), {examCode});
    return row.isEmpty() ? 0 : numberOf(row.value(QStringLiteral("rateSD")));
}

bool ChargeRates::Check_IfInterNationalRate(const QString& admissionNum)
{
    // The left join keeps a patient without a company: the column is then null, which is not "Y".
    db::RecordSet row = m_c.openRecordset(
        QStringLiteral("SELECT c.InterNational FROM Patient_Data..tbPatient p "
                       "LEFT JOIN Build_File..tbCoCompany c ON c.AccountNum = p.AccountNum WHERE p.IDNum = ?"),
        {admissionNum});
    return !row.isEmpty() && row.text(QStringLiteral("InterNational")) == QLatin1String("Y");
}

double ChargeRates::GetInterNationalRate(const QString& examCode, const QString& roomClass)
{
    // International rates exist for the classes A to E only.
    if (roomClass.size() != 1 || roomClass.at(0) < QLatin1Char('A') || roomClass.at(0) > QLatin1Char('E'))
        return 0;
    // International rates are read from the HMORate columns, and a missing exam gives the same 0
    // as a stored zero.
    double rate = 0;
    return hmoClassRate(examCode, roomClass, rate) ? rate : 0;
}

bool ChargeRates::hmoClassRate(const QString& examCode, const QString& roomClass, double& rate)
{
    // On false, rate is left untouched, so a caller can keep the price it already has. A null rate
    // is still a found one: it returns true with 0.
    if (!isRoomClass(roomClass))
        return false;
    // The column name comes from the fixed set HMORateA..HMORateO checked above.
    db::RecordSet row = m_c.openRecordset(
        QStringLiteral("SELECT HMORate%1 AS Rate FROM Build_File..tbCoHsExam WHERE HsExamID = ?").arg(roomClass),
        {examCode});
    if (row.isEmpty())
        return false;
    rate = numberOf(row.value(QStringLiteral("Rate")));
    return true;
}

QString ChargeRates::GetRoomClass(const QString& admissionNum)
{
    db::RecordSet row = m_c.callProcedure(QStringLiteral("Cardio..Cardio_GetRoomClass"), {admissionNum});
    return row.isEmpty() ? QString() : row.text(QStringLiteral("RoomClassID"));
}

void ChargeRates::Get_Markup(double& stat, double& holiday, double& statHoliday)
{
    // unitAmount lets a stored text such as "15%" count as 15; a missing row counts 0.
    auto markup = [this](const char* id) {
        db::RecordSet row = m_c.openRecordset(
            QStringLiteral("SELECT Markup FROM Cardio..tbhrtMarkup WHERE MarkupID = ?"), {QString::fromLatin1(id)});
        return row.isEmpty() ? 0.0 : unitAmount(row.text(QStringLiteral("Markup")));
    };
    stat = markup("1");
    holiday = markup("2");
    statHoliday = markup("3");
}

bool roomClassRate(const HSExamRow& exam, const QString& roomClass, double& rate)
{
    if (!isRoomClass(roomClass))
        return false;
    // The order must stay A to O, because the letter is the index: "C" gives 2, which is RateC.
    // The check above keeps the index within the array.
    const double rates[] = {exam.RateA, exam.RateB, exam.RateC, exam.RateD, exam.RateE, exam.RateF, exam.RateG, exam.RateH,
                            exam.RateI, exam.RateJ, exam.RateK, exam.RateL, exam.RateM, exam.RateN, exam.RateO};
    rate = rates[roomClass.at(0).unicode() - 'A'];
    return true;
}

ExamPrice priceExam(ChargeRates& rates, const HSExamRow& exam, const ExamLineContext& line, const SiteRules& site,
                    const PricingProfile& profile)
{
    ExamPrice price;
    // Each set rounds to two decimals through formatPrice, and the steps below read that text
    // back, so a holiday raise starts from the rounded price.
    auto set = [&price](double value) {
        price.unit = formatPrice(value);
        price.priced = true;
    };
    const QString code = exam.ResultCode;

    // The order is the precedence: a senior in the ICU gets the ICU rate, and a senior with an HMO
    // gets the senior rate. Each site flag stands before its lookup, so a rule that is off costs
    // no query.
    if (profile.patientType != QLatin1String("I")) {
        set(exam.Outpatient);
    } else if (site.isAllowICURate && rates.GetStationID(line.roomText.trimmed()) == QLatin1String("ICU")) {
        set(rates.GetICURate(code, rates.Check_IfHMO(line.idNumText, site.clientName)));
    } else if (site.isAllowValidateSenior && rates.Check_IfSenior(line.idNumText, isNumber(line.idNumText))) {
        set(rates.GetSeniorRate(code));
    } else if (site.isHMO && rates.Check_IfHMO(line.idNumText, site.clientName)) {
        set(exam.RateH);
        // RateH stands unless the client is listed in the profile and the class has a rate: class
        // "C" then takes HMORateC. The class is the one known at load, while the last branch asks
        // for it anew.
        double classRate = 0;
        if (profile.hmoClassSites.contains(site.clientName) && rates.hmoClassRate(code, line.roomClassAtLoad, classRate))
            set(classRate);
    } else {
        // An unknown room class sets nothing, so the line stays without a base price.
        double classRate = 0;
        if (roomClassRate(exam, rates.GetRoomClass(line.patIdNum), classRate))
            set(classRate);
    }

    // Replaces the base price of outpatients too, and comes before the holiday step so that RateF
    // is raised as well.
    if (site.isRavendi && rates.isRavendiPatient(line.idNumText.trimmed()))
        set(exam.RateF);

    // At a holiday rate of 30 a price of 500.00 becomes "650.00". A line without a price is
    // skipped, or it would turn into "0.00" and look priced.
    if (site.isHolidayToday && !price.unit.trimmed().isEmpty()) {
        price.unit = formatPlain(raiseByPercent(unitAmount(price.unit), site.holidayRate));
        price.holidayRaised = true;
    }

    // Comes last and sets the price afresh, so an international rate is not raised for the
    // holiday.
    if (site.isInterNationalRate && rates.Check_IfInterNationalRate(line.idNumText.trimmed())) {
        const QString roomClass = rates.GetRoomClass(line.patIdNum);
        if (isRoomClass(roomClass))
            set(rates.GetInterNationalRate(code, roomClass));
    }
    return price;
}

double applyMarkupSetting(double unit, const QString& operation, double value)
{
    // For a unit price of 200 and a value of 15, "*" gives 230 and "+" gives 215.
    if (operation == QLatin1String("*"))
        return unit * (value / 100.0) + unit;
    if (operation == QLatin1String("+"))
        return unit + value;
    return unit;
}

} // namespace cardio::requests
