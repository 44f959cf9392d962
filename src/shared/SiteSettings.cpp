/*
 * Loads one settings row from the database and publishes it through program-wide globals. Each
 * column passes through small helpers that refuse a null and turn several spellings of a truth
 * value into a bool. The results wait in locals until the last column has been converted and are
 * then assigned in one run. Later code depends on these globals: clsFunction::ReaderRate, for
 * example, compares its revenue code with gblRevenueID, which is set here.
 */
#include "shared/SiteSettings.h"
#include "platform/database/Connection.h"
#include "shared/Globals.h"

using cardio::db::DatabaseError;
using cardio::db::RecordSet;

namespace {

// Stops at a null and names the column, because QVariant would otherwise turn the null quietly
// into an empty text, false or 0.
QVariant required(const RecordSet& row, const QString& column)
{
    const QVariant value = row.value(column);
    if (value.isNull())
        throw DatabaseError(QStringLiteral("Invalid use of Null: the settings column %1 is empty.").arg(column));
    return value;
}

// A truth value as the settings row may hold it: a number (0 false) or True/False text.
bool truthOf(const QVariant& value, const QString& column)
{
    // Going through text gives one path for both kinds of value: a bool variant becomes "true" or
    // "false", a number its digits. Trimming lets padded text match.
    const QString text = value.toString().trimmed();
    if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return false;
    // Empty text is no number either, so a blank column raises the error instead of counting as
    // false. "-1" parses to -1 and gives true, "0.0" gives false, "Yes" throws.
    bool isNumber = false;
    const double number = text.toDouble(&isNumber);
    if (!isNumber)
        throw DatabaseError(QStringLiteral("Type mismatch: the settings column %1 holds \"%2\", which is no truth value.").arg(column, text));
    return number != 0;
}

// The null check runs before the conversion, so a null is reported as an empty column and not as a
// type mismatch.
bool flag(const RecordSet& row, const QString& column) { return truthOf(required(row, column), column); }
QString text(const RecordSet& row, const QString& column) { return required(row, column).toString(); }

} // namespace

void readSiteSettings(cardio::db::Connection& connection)
{
    const RecordSet row = connection.openRecordset(QStringLiteral("SELECT * FROM Cardio..tbHospitalInfo"));
    if (row.isEmpty())
        throw DatabaseError(QStringLiteral("The department settings (Cardio..tbHospitalInfo) have no row."));

    // Read everything first, so that a bad value changes no global.
    const QString company = text(row, QStringLiteral("Company"));
    const QString address = text(row, QStringLiteral("Address1"));
    const QString title = text(row, QStringLiteral("Title"));
    const QString client = text(row, QStringLiteral("ClientName"));
    const bool isHMO = flag(row, QStringLiteral("IsHMO"));
    const bool walkin = flag(row, QStringLiteral("IsAllowWalkinEntry"));
    const bool markup = flag(row, QStringLiteral("IsMarkup"));
    const bool buildHrtForm = flag(row, QStringLiteral("BuildHrtForm"));
    const bool ravendi = flag(row, QStringLiteral("IsRavendi"));
    const bool buildFormType = flag(row, QStringLiteral("IsBuildFormType"));
    const bool validate = flag(row, QStringLiteral("IsAllowValidate"));
    const bool bonzi = flag(row, QStringLiteral("IsAllowBonzi"));
    const bool allowMarkup = flag(row, QStringLiteral("IsAllowMarkup"));
    const bool cashBasis = flag(row, QStringLiteral("IsAllowCashBasis"));
    const bool validateSenior = flag(row, QStringLiteral("isAllowValidateSenior"));
    const bool holidayRateOn = flag(row, QStringLiteral("IsHolidayRate"));
    const double holidayRate = required(row, QStringLiteral("HolidayRate")).toDouble();
    const bool completeInfo = flag(row, QStringLiteral("AssessCompleteInfo"));
    const bool international = flag(row, QStringLiteral("IsInterNationalRate"));
    const bool readerFee = flag(row, QStringLiteral("isAllowReaderFeeEntry"));
    const bool icu = flag(row, QStringLiteral("isAllowICURate"));
    const bool er = flag(row, QStringLiteral("isAllowERRate"));
    // Read without required(), so a null is accepted. It stays text because
    // modFunctions::IsUnrestrictedCharge compares it with "0".
    const QString unrestricted = row.text(QStringLiteral("isAllowUnrestricted"));
    const bool nursePending = flag(row, QStringLiteral("isAllowfromNursePendingRate"));

    // Keep new reads and conversions above this point; an exception between these assignments
    // would leave old and new settings mixed.
    gblCompanyName = company;
    gblCompanyAddress = address;
    gblMTSServer.clear();
    gblCompanyTitle = title;
    // Both revenue codes are fixed here and do not come from the row. IsUnrestrictedCharge repeats
    // "HS" as its own default, so the two must stay equal.
    gblRevenueID = QStringLiteral("HS");
    gblPackageRevenueID = QStringLiteral("HK");
    gblClientName = client;
    gblIsHMO = isHMO;
    gblIsAllowWalkinEntry = walkin;
    gblIsMarkup = markup;
    gblBuildHrtForm = buildHrtForm;
    gblIsRavendi = ravendi;
    gblIsBuildFormType = buildFormType;
    gblIsAllowValidate = validate;
    gblIsAllowBonzi = bonzi;
    gblIsAllowMarkup = allowMarkup;
    gblIsAllowCashBasis = cashBasis;
    gblIsAllowValidateSenior = validateSenior;
    gblIsHolidayRate = holidayRateOn;
    gblHolidayRate = holidayRate;
    gblAssessCompleteInfo = completeInfo;
    gblIsInterNationalRate = international;
    gblIsAllowReaderFeeEntry = readerFee;
    gblIsAllowICURate = icu;
    gblIsAllowERRate = er;
    gblIsAllowUnrestricted = unrestricted;
    gblIsAllowFromNursePendingRate = nursePending;
}
