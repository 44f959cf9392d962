#pragma once
#include <QString>
#include <QStringList>

namespace cardio::db { class Connection; }
struct HSExamRow;

// Rates and markups of the request windows: the questions a price depends on (HMO member,
// senior, foundation patient, ICU, international rate), the pricing of an exam line by the
// site's rules, and the text forms of prices. The in-patient window uses it as it stands;
// another request window states what differs in its PricingProfile.
namespace cardio::requests {

// "#####.00": two decimals, no grouping, nothing before the point below 1 (0 -> ".00").
QString formatPrice(double value);
// "0.00": the re-pricing form.
QString formatPlain(double value);
// Two decimals with digit grouping (1,234.50), a leading digit always: the total boxes.
QString formatGross(double value);
// The number at the start of a price text: blanks ignored, a point as decimal separator,
// reading stops at the first character that cannot belong to it; no number gives 0.
double unitAmount(const QString& text);
// True when text is a plain decimal number (what a quantity or amount cell must hold).
bool isNumber(const QString& text);

// What differs between the request windows that price exams.
struct PricingProfile {
    QString patientType = QStringLiteral("I");   // "I" prices by the in-patient rules
    // Sites whose HMO patients are priced from the exam's HMO rate of their room class.
    QStringList hmoClassSites{QStringLiteral("PYRN"), QStringLiteral("FUTB"), QStringLiteral("WEJ"),
                              QStringLiteral("ZEPKO"), QStringLiteral("GRIVAT"), QStringLiteral("BLV")};

    static PricingProfile inpatient() { return {}; }
};

// The site switches that pricing reads; by default the program's globals.
struct SiteRules {
    QString clientName;
    bool isHMO = false;
    bool isRavendi = false;
    bool isAllowICURate = false;
    bool isAllowValidateSenior = false;
    bool isInterNationalRate = false;
    bool isHolidayToday = false;
    double holidayRate = 0;
    QString revenueId = QStringLiteral("HS");

    static SiteRules fromGlobals();
};

// The database questions of pricing, each answering false, 0 or empty without a row.
class ChargeRates {
public:
    explicit ChargeRates(db::Connection& connection) : m_c(connection) {}

    bool Check_IfHMO(const QString& admissionNum, const QString& clientName);
    // The out-patient windows' and the assessment's question: the radiology department's
    // answer for an admission or registration, with no site rule; false without a row.
    bool Check_IfOutpatientHMO(const QString& registrationNum);
    // Aged 60 or more: by the birth date of the patient master (a walk-in's without a master
    // row); where it is the mark of one not on record, by the walk-in's stored age, else by the
    // master's senior-citizen flag.
    bool Check_IfSenior(const QString& admissionNum, bool admittedPatient);
    bool isRavendiPatient(const QString& admissionNum);
    bool isSpecialPatient(const QString& examCode);
    QString Check_IfICUPatient(const QString& admissionNum);
    QString GetStationID(const QString& roomId);
    double GetICURate(const QString& examCode, bool hmo);
    double GetSeniorRate(const QString& examCode);
    bool Check_IfInterNationalRate(const QString& admissionNum);
    double GetInterNationalRate(const QString& examCode, const QString& roomClass);
    // The exam's HMO rate of a room class "A" to "O"; false without an exam row.
    bool hmoClassRate(const QString& examCode, const QString& roomClass, double& rate);
    QString GetRoomClass(const QString& admissionNum);
    // Reads the Stat, Holiday and Stat+Holiday percentages (0 for a missing row).
    void Get_Markup(double& stat, double& holiday, double& statHoliday);

private:
    db::Connection& m_c;
};

// The window facts an exam price depends on.
struct ExamLineContext {
    QString patIdNum;          // the admission number property
    QString idNumText;         // the admission number box as shown
    QString roomText;          // the room box
    QString roomClassAtLoad;   // the admission's room class read when the window opened
};

// The priced line's Amt/Item text, empty when unpriced; the line's amount is derived from it
// where the line stands in its grid.
struct ExamPrice {
    QString unit;
    bool priced = false;
    bool holidayRaised = false;   // the holiday surcharge was applied: the greeting runs
    bool wardAmount = false;      // the ward's own amount for the whole line, not a unit rate
};

// The rate of a room class "A" to "O" from the exam record; false for any other class.
bool roomClassRate(const HSExamRow& exam, const QString& roomClass, double& rate);

// Prices an exam line: base rate by patient type, ICU, senior, HMO and room class; then the
// foundation rate, the holiday surcharge and the international rate, each over the last.
ExamPrice priceExam(ChargeRates& rates, const HSExamRow& exam, const ExamLineContext& line,
                    const SiteRules& site = SiteRules::fromGlobals(),
                    const PricingProfile& profile = PricingProfile::inpatient());

// A markup picked from the markup settings applied to one unit amount: "*" a percentage,
// "+" an amount; any other operation leaves the unit as it is.
double applyMarkupSetting(double unit, const QString& operation, double value);
// Unit raised by a percentage.
inline double raiseByPercent(double unit, double percent) { return unit + unit * percent / 100.0; }

} // namespace cardio::requests
