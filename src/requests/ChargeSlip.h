#pragma once
#include "records/RowPatient.h"

#include <QString>
#include <QVariantList>
#include <optional>

namespace cardio::db { class Connection; }

// The charge slip of a saved request: its lines copied into this workstation's part of the
// print buffer, and the site's slip template with its values.
namespace cardio::requests {

// Key of this workstation's rows in the print buffer.
QString slipWorkstation();

// The request windows whose slips differ: the in-patient slip has three layouts by site, the
// out-patient slip two, the receivable slip one.
enum class SlipWindow { Inpatient, Outpatient, Receivable };

// What the slip shows of the request window.
struct SlipWindowValues {
    SlipWindow window = SlipWindow::Inpatient;
    QString lastName, firstName, middleName;
    QString companyText;      // the company box as shown (account and company)
    QString accountCompany;   // the account's company as read with the admission
    QString idNum, hospNum, age, birthDate, sex, room, doctor;
    QString validatedUserName;
    QString employeeName;     // the logged-in user
};

struct SlipPrint {
    QString path;
    QVariantList values;
    bool directPrint = false;
};

// Fills the print buffer with the slip's lines and gives the template and its values;
// nothing when the slip has no lines or no number (a cash-basis request).
std::optional<SlipPrint> prepareChargeSlip(db::Connection& connection, const QString& slipNumber,
                                           const SlipWindowValues& window, const QString& clientName,
                                           const QString& reportsPath, const QString& workstation = slipWorkstation());

// What a reprint shows of the reprint window.
struct ReprintWindowValues {
    QString fullName, accountName;
    QString company;          // the account and company as the slip's request window showed them
    QString idNum, hospNum;
    QString room;             // the admission's room as the window shows it
};

// Fills the print buffer with a saved slip's lines (a revoked line followed by its reversal)
// and gives the site's template with its values, marked as a reprint: the room, the
// requesting doctor, the user who charged and the request's remark as the first print had
// them. Nothing when the slip has no lines; records::HeldForAnother, nothing filled, when the
// server holds a line of it for another patient than the window's.
std::optional<SlipPrint> prepareSlipReprint(db::Connection& connection, const QString& slipNumber,
                                            const ReprintWindowValues& window, const QString& clientName,
                                            const QString& programFolder, const QString& reportsPath,
                                            const QString& workstation = slipWorkstation());

} // namespace cardio::requests
