/*
 * Searches several master files by code or from a pick list, driven by one table of listings.
 * SearchListing finds the entry for the wanted kind, tries the typed code exactly, and otherwise
 * offers the list; either way fill copies the chosen row into the record of that kind. The
 * connection has to be set first, and for other revenues the section too. Only a successful search
 * changes a record, and then only the one of its kind, so the others keep their earlier contents.
 */
#include "platform/suite/clscodesearch.h"
#include "platform/suite/SuiteSupport.h"
#include "platform/suite/frmSuitePickList.h"

#include <array>
#include <utility>

using namespace cardio;

namespace {

// One kind of listing: its master file, its code column, the lines of its pick list.
struct Listing {
    // Matched against the kind passed to SearchListing, and also the value on which fill chooses
    // the record.
    int kind;
    QString caption;
    QString select;         // every column the record needs, code first
    QString codeColumn;
    QString order;
    // When true, select already ends in a WHERE with one placeholder, and SearchListing must bind
    // the section to it.
    bool bySection;         // restricted to OtherSectionID
    // Must match headers in number and order. These columns are also the ones a typed text is
    // matched against, so a column fetched only for the record, such as Frequency, is not
    // searched.
    QStringList shown;      // columns of the pick list
    QStringList headers;
};

const Listing* listingOf(int kind)
{
    // Built on the first call and kept for the life of the program, so the returned pointer stays
    // valid. A new kind needs an entry here and a case in fill; without the case SearchListing
    // would return true with no record changed.
    static const std::array<Listing, 6> listings = {{
        {clscodesearch::Address, QStringLiteral("Addresses"),
         QStringLiteral("SELECT ZipCode, Town, Province FROM Build_File..tbCoAddress"),
         QStringLiteral("ZipCode"), QStringLiteral("Town, ZipCode"), false,
         {QStringLiteral("ZipCode"), QStringLiteral("Town"), QStringLiteral("Province")},
         {QStringLiteral("Zip Code"), QStringLiteral("Town"), QStringLiteral("Province")}},
        {clscodesearch::Doctor, QStringLiteral("Doctors"),
         QStringLiteral("SELECT DoctorID, LastName, FirstName, MiddleName FROM Build_File..tbCoDoctor"),
         QStringLiteral("DoctorID"), QStringLiteral("LastName, FirstName, DoctorID"), false,
         {QStringLiteral("DoctorID"), QStringLiteral("LastName"), QStringLiteral("FirstName"), QStringLiteral("MiddleName")},
         {QStringLiteral("Code"), QStringLiteral("Last Name"), QStringLiteral("First Name"), QStringLiteral("Middle Name")}},
        {clscodesearch::CivilStatus, QStringLiteral("Civil Status"),
         QStringLiteral("SELECT CivilStatusID, CivilStatus FROM Build_File..tbCoCivilStatus"),
         QStringLiteral("CivilStatusID"), QStringLiteral("CivilStatusID"), false,
         {QStringLiteral("CivilStatusID"), QStringLiteral("CivilStatus")},
         {QStringLiteral("Code"), QStringLiteral("Civil Status")}},
        {clscodesearch::Dosage, QStringLiteral("Dosages"),
         QStringLiteral("SELECT DosageID, Dosage, Frequency FROM Build_File..tbCoDosage"),
         QStringLiteral("DosageID"), QStringLiteral("Dosage, DosageID"), false,
         {QStringLiteral("DosageID"), QStringLiteral("Dosage")},
         {QStringLiteral("Code"), QStringLiteral("Dosage")}},
        {clscodesearch::HSExam, QStringLiteral("Department Exams"),
         QStringLiteral("SELECT HsExamID, HsExam, FormType, Outpatient, RateA, RateB, RateC, RateD, RateE, RateF, "
                        "RateG, RateH, RateI, RateJ, RateK, RateL, RateM, RateN, RateO, FixRate "
                        "FROM Build_File..tbCoHsExam"),
         QStringLiteral("HsExamID"), QStringLiteral("HsExam, HsExamID"), false,
         {QStringLiteral("HsExamID"), QStringLiteral("HsExam"), QStringLiteral("FormType")},
         {QStringLiteral("Code"), QStringLiteral("Exam"), QStringLiteral("Form")}},
        {clscodesearch::OtherRevenue, QStringLiteral("Other Revenues"),
         QStringLiteral("SELECT OtherRevenueID, OtherRevenue, RateA, RateB, RateC, RateD, RateE, RateF, RateG, "
                        "RateH, RateI, RateJ, RateK FROM Build_File..tbCoOtherRevenue WHERE OtherSectionID = ?"),
         QStringLiteral("OtherRevenueID"), QStringLiteral("OtherRevenue, OtherRevenueID"), true,
         {QStringLiteral("OtherRevenueID"), QStringLiteral("OtherRevenue")},
         {QStringLiteral("Code"), QStringLiteral("Description")}},
    }};
    for (const Listing& listing : listings)
        if (listing.kind == kind)
            return &listing;
    return nullptr;
}

// Copies each named column into the field its member pointer designates, so one loop serves
// records of different types. A null rate becomes 0. Every column named in the table must also be
// in the listing's select.
template <typename Row, size_t N>
void readRates(Row& record, const db::RecordSet& rows, int row, const std::array<std::pair<const char*, double Row::*>, N>& rates)
{
    for (const auto& [column, member] : rates)
        record.*member = rows.valueAt(row, QString::fromLatin1(column)).toDouble();
}

} // namespace

// Empties all records and the cancelled mark; connection, section and search mode stay as set.
void clscodesearch::Initialize_Classes()
{
    m_cancelled = false;
    m_address = {};
    m_doctor = {};
    m_civilStatus = {};
    m_dosage = {};
    m_exam = {};
    m_otherRevenue = {};
}

bool clscodesearch::SearchListing(const QString& code, int kind)
{
    // Reset at the start so that true afterwards means this very search ended with the list being
    // closed. The other failures leave it false, which lets a caller tell "not found" from
    // "cancelled".
    m_cancelled = false;
    const Listing* listing = listingOf(kind);
    if (!listing)
        return false;
    db::Connection& c = suite::connected(m_connection, QStringLiteral("code search"));
    const QString typed = code.trimmed();
    // A listing by section already has its WHERE, so the code condition must follow with AND. For
    // other revenues the query ends "WHERE OtherSectionID = ? AND UPPER(OtherRevenueID) = ?".
    const QString filterJoin = listing->bySection ? QStringLiteral(" AND ") : QStringLiteral(" WHERE ");
    QVariantList params;
    // The section goes in first because its placeholder comes before that of the code.
    if (listing->bySection)
        params << m_otherSectionId;

    if (!typed.isEmpty()) {
        db::RecordSet exact = c.openRecordset(
            listing->select + filterJoin + QStringLiteral("UPPER(%1) = ?").arg(listing->codeColumn),
            params + QVariantList{typed.toUpper()});
        // Should several rows share the code, the first one is taken.
        if (!exact.isEmpty()) {
            fill(kind, exact, 0);
            return true;
        }
        // Without search mode an unknown code ends here. An empty code never reaches this test, so
        // it opens the list in either mode.
        if (!m_searchMode)
            return false;
    }

    // The same parameters serve again: the section alone, or none. The code is not part of this
    // query, as it only filters the lines shown.
    db::RecordSet rows = c.openRecordset(listing->select + QStringLiteral(" ORDER BY ") + listing->order, params);
    std::vector<QStringList> lines = suite::displayRows(rows, listing->shown);
    // When no line holds the typed text the search fails without a window, and it does not count
    // as cancelled.
    if (!typed.isEmpty()
        && std::none_of(lines.cbegin(), lines.cend(), [&](const QStringList& line) { return frmSuitePickList::matches(line, typed); }))
        return false;
    const int picked = frmSuitePickList::pick(listing->caption, m_companyName, listing->headers, std::move(lines), typed);
    if (picked < 0) {
        m_cancelled = true;
        return false;
    }
    // The picked index is a row number in rows, which is why the lines are made from the same set
    // and in the same order.
    fill(kind, rows, picked);
    return true;
}

// Copies one row into the record of the given kind. SearchListing has already turned away kinds
// without a listing, so the switch needs no default.
void clscodesearch::fill(int kind, const db::RecordSet& rows, int row)
{
    auto text = [&](const char* column) { return rows.valueAt(row, QString::fromLatin1(column)).toString(); };
    switch (kind) {
    case Address:
        m_address = AddressRow{text("ZipCode"), text("Town"), text("Province")};
        break;
    case Doctor:
        m_doctor = DoctorRow{text("DoctorID"), text("LastName"), text("FirstName"), text("MiddleName")};
        break;
    case CivilStatus:
        m_civilStatus = CivilStatusRow{text("CivilStatusID"), text("CivilStatus")};
        break;
    case Dosage:
        // The record takes the code and the frequency, a null frequency becoming 0; the dosage
        // text serves only the pick list.
        m_dosage = DosageRow{text("DosageID"), rows.valueAt(row, QStringLiteral("Frequency")).toDouble()};
        break;
    case HSExam: {
        // Filled as a fresh local and assigned whole, so no value of an earlier exam can remain in
        // the record.
        HSExamRow exam;
        exam.ResultCode = text("HsExamID");
        exam.HSExam = text("HsExam");
        exam.FormType = text("FormType");
        // Kept as text, unlike the rates below, which are read as numbers.
        exam.Fixrate = text("FixRate");
        // The size must equal the number of pairs: Outpatient and RateA to RateO make 16. A larger
        // size would still compile but leave null entries for readRates to follow.
        static const std::array<std::pair<const char*, double HSExamRow::*>, 16> rates = {{
            {"Outpatient", &HSExamRow::Outpatient}, {"RateA", &HSExamRow::RateA}, {"RateB", &HSExamRow::RateB},
            {"RateC", &HSExamRow::RateC}, {"RateD", &HSExamRow::RateD}, {"RateE", &HSExamRow::RateE},
            {"RateF", &HSExamRow::RateF}, {"RateG", &HSExamRow::RateG}, {"RateH", &HSExamRow::RateH},
            {"RateI", &HSExamRow::RateI}, {"RateJ", &HSExamRow::RateJ}, {"RateK", &HSExamRow::RateK},
            {"RateL", &HSExamRow::RateL}, {"RateM", &HSExamRow::RateM}, {"RateN", &HSExamRow::RateN},
            {"RateO", &HSExamRow::RateO},
        }};
        readRates(exam, rows, row, rates);
        m_exam = exam;
        break;
    }
    case OtherRevenue: {
        OtherRevenueRow item;
        item.ResultCode = text("OtherRevenueID");
        item.OtherRevenue = text("OtherRevenue");
        // This master file has rates A to K only, hence 11 pairs and no outpatient rate.
        static const std::array<std::pair<const char*, double OtherRevenueRow::*>, 11> rates = {{
            {"RateA", &OtherRevenueRow::RateA}, {"RateB", &OtherRevenueRow::RateB}, {"RateC", &OtherRevenueRow::RateC},
            {"RateD", &OtherRevenueRow::RateD}, {"RateE", &OtherRevenueRow::RateE}, {"RateF", &OtherRevenueRow::RateF},
            {"RateG", &OtherRevenueRow::RateG}, {"RateH", &OtherRevenueRow::RateH}, {"RateI", &OtherRevenueRow::RateI},
            {"RateJ", &OtherRevenueRow::RateJ}, {"RateK", &OtherRevenueRow::RateK},
        }};
        readRates(item, rows, row, rates);
        m_otherRevenue = item;
        break;
    }
    }
}
