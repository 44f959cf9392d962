/*
 * Finds a coded interpretation or an in-patient and keeps the chosen record for the caller. Both
 * searches load the candidate rows, turn them into display lines, let the user pick one and use
 * the picked index to read the full row. They need the connection set beforehand, and the
 * interpretation search also needs a section. A search that returns false leaves its earlier
 * record in place, so Initialize_Classes is the way to empty it.
 */
#include "platform/suite/clsRexolook.h"
#include "platform/suite/SuiteSupport.h"
#include "platform/suite/frmSuitePickList.h"

#include <algorithm>

using namespace cardio;

namespace {

// The sections that keep coded interpretations, and where.
QString interpretationTableOf(const QString& section)
{
    // Any section other than HS, in either case, gets an empty name, which SearchListing takes as
    // nothing to search.
    if (section.compare(QLatin1String("HS"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Build_File..tbcoHSNormalValues");
    return {};
}

} // namespace

void clsRexolook::Initialize_Classes()
{
    m_interpretation = {};
    m_inpatient = {};
}

bool clsRexolook::SearchListing(const QString& code, int listing, bool listWhenNotFound)
{
    if (listing != CodedInterpretations)
        return false;
    // SectionID goes before RevenueId. An unsupported section ends the search here, before the
    // connection is asked for.
    const QString table = interpretationTableOf(m_sectionId.isEmpty() ? m_revenueId : m_sectionId);
    if (table.isEmpty())
        return false;
    db::Connection& c = suite::connected(m_connection, QStringLiteral("radiology search"));
    // A table name cannot be bound as a parameter, so it is put into the text; it comes only from
    // the fixed name above, while the typed code is bound.
    const QString select = QStringLiteral("SELECT Code, Description, Interpretation FROM %1").arg(table);
    const QString typed = code.trimmed();
    if (!typed.isEmpty()) {
        // Both sides are in upper case, so "ab1" finds "AB1" without a list being shown.
        db::RecordSet exact = c.openRecordset(select + QStringLiteral(" WHERE UPPER(Code) = ?"), {typed.toUpper()});
        if (!exact.isEmpty()) {
            m_interpretation = InterpretationRow{exact.text(QStringLiteral("Interpretation"))};
            return true;
        }
        if (!listWhenNotFound)
            return false;
    }
    db::RecordSet rows = c.openRecordset(select + QStringLiteral(" ORDER BY Code"));
    std::vector<QStringList> lines = suite::displayRows(rows, {QStringLiteral("Code"), QStringLiteral("Description"),
                                                              QStringLiteral("Interpretation")});
    // Avoids opening a list that the typed text would filter down to nothing. An empty code skips
    // this test and opens the list in any case.
    if (!typed.isEmpty()
        && std::none_of(lines.cbegin(), lines.cend(), [&](const QStringList& line) { return frmSuitePickList::matches(line, typed); }))
        return false;
    const int picked = frmSuitePickList::pick(QStringLiteral("Coded Interpretations"), m_hospital,
                                              {QStringLiteral("Code"), QStringLiteral("Description"), QStringLiteral("Interpretation")},
                                              std::move(lines), typed);
    if (picked < 0)
        return false;
    // The index counts in the whole row set, so lines must keep the order and number of rows.
    m_interpretation = InterpretationRow{rows.valueAt(picked, QStringLiteral("Interpretation")).toString()};
    return true;
}

bool clsRexolook::PatientListing(const QString& name, int listing, bool currentOnly)
{
    if (listing != Inpatients)
        return false;
    db::Connection& c = suite::connected(m_connection, QStringLiteral("radiology search"));
    // The inner join leaves out admissions without a master record, while a missing room is
    // tolerated. COALESCE matters because joining text with a null would make the whole
    // PatientName null. Each piece ends in a space so that the optional WHERE fits between the
    // others.
    db::RecordSet rows = c.openRecordset(
        QStringLiteral("SELECT p.IDNum, p.HospNum, m.LastName, m.FirstName, m.MiddleName, p.RoomID, r.RoomClassID, "
                       "COALESCE(m.LastName, '') || ', ' || COALESCE(m.FirstName, '') || ' ' || COALESCE(m.MiddleName, '') AS PatientName "
                       "FROM Patient_Data..tbPatient p "
                       "JOIN Patient_Data..tbMaster m ON m.HospNum = p.HospNum "
                       "LEFT JOIN Build_File..tbCoRoom r ON r.RoomID = p.RoomID ")
            + (currentOnly ? QStringLiteral("WHERE p.DcrDate IS NULL ") : QString())
            + QStringLiteral("ORDER BY m.LastName, m.FirstName, p.IDNum"));
    std::vector<QStringList> lines = suite::displayRows(rows, {QStringLiteral("PatientName"), QStringLiteral("HospNum"),
                                                              QStringLiteral("IDNum"), QStringLiteral("RoomID")});
    const QString typed = name.trimmed();
    // With no in-patients at all none_of is true as well, so the call returns false without
    // showing an empty list.
    if (std::none_of(lines.cbegin(), lines.cend(), [&](const QStringList& line) { return frmSuitePickList::matches(line, typed); }))
        return false;
    const int picked = frmSuitePickList::pick(QStringLiteral("In-Patients"), m_hospital,
                                              {QStringLiteral("Patient Name"), QStringLiteral("Hospital No."),
                                               QStringLiteral("Admission No."), QStringLiteral("Room")},
                                              std::move(lines), typed);
    if (picked < 0)
        return false;
    auto text = [&](const char* column) { return rows.valueAt(picked, QString::fromLatin1(column)).toString(); };
    // RoomClassID and the separate names are not among the displayed columns, so they are read
    // from rows and not from the picked line.
    m_inpatient = InpatientRow{text("HospNum"), text("IDNum"), text("LastName"), text("FirstName"), text("MiddleName"),
                               text("RoomClassID")};
    return true;
}
