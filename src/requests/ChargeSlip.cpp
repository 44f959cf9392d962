#include "requests/ChargeSlip.h"

#include "platform/database/Connection.h"
#include "platform/database/Money.h"
#include "records/RequestStatus.h"
#include "records/RowPatient.h"
#include "shared/Globals.h"

#include <QCoreApplication>
#include <QSysInfo>

namespace cardio::requests {

QString slipWorkstation()
{
    return QSysInfo::machineHostName() + QLatin1Char(':') + QString::number(QCoreApplication::applicationPid());
}

namespace {

const QString kNothingPrinted = QStringLiteral("nothing was printed");

// A stored quantity or amount with its sign turned, exactly.
QString negated(const db::RecordSet& rows, const QString& column)
{
    const QString text = rows.text(column).trimmed();
    const auto number = db::Money::parseStored(text.isEmpty() ? QStringLiteral("0") : text);
    if (!number)
        throw db::DatabaseError(QStringLiteral("The %1 '%2' of a slip line is not a number.").arg(column, text));
    return (-*number).text();
}

// This workstation's part of the print buffer is replaced as a whole by the slip's lines, so
// that another workstation printing at the same time never sees half a slip; the slip's lines
// that an earlier print left under another key (an earlier run of the program) go with it, so
// that the slip prints as it stands now. A revoked line is followed by its reversal, as the
// patient's ledger shows it, so that the slip's total is what stands.
void fillSlipBuffer(db::Connection& c, db::RecordSet& rows, const QString& slip, const QString& workstation)
{
    db::Transaction transaction(c);
    c.execute(QStringLiteral("DELETE FROM Cardio..tbCardioChargeSlip WHERE Workstation = ? OR ChargeSlipNo = ?"), {workstation, slip});
    int line = 0;
    auto addLine = [&](const QString& examination, const QVariant& quantity, const QVariant& amount) {
        c.callProcedure(QStringLiteral("Cardio..cardio_savechargeslip"),
                        {rows.text(QStringLiteral("Code")), examination + QLatin1Char(' '), quantity, amount, workstation, slip, ++line});
    };
    for (rows.moveFirst(); !rows.eof(); rows.moveNext()) {
        const QString examination = rows.text(QStringLiteral("Examination"));
        addLine(examination, rows.value(QStringLiteral("Quantity")), rows.value(QStringLiteral("Amount")));
        if (records::requestStatusOf(rows.text(QStringLiteral("RequestStatus"))) == records::RequestStatus::Cancelled)
            addLine(QStringLiteral("REVOKED ") + examination, negated(rows, QStringLiteral("Quantity")),
                    negated(rows, QStringLiteral("Amount")));
    }
    transaction.commit();
}

} // namespace

std::optional<SlipPrint> prepareChargeSlip(db::Connection& c, const QString& slipNumber, const SlipWindowValues& w,
                                           const QString& clientName, const QString& reportsPath,
                                           const QString& workstation)
{
    // A cash-basis request has no slip; the lines stored without one are not its slip.
    if (slipNumber.trimmed().isEmpty())
        return std::nullopt;
    db::RecordSet rows = c.callProcedure(QStringLiteral("Cardio..sp_hrt_getchargeslipbyrefnum"), {slipNumber});
    if (rows.isEmpty())
        return std::nullopt;
    const QString slip = rows.text(QStringLiteral("charge slip no.")).trimmed();
    const QString userName = rows.text(QStringLiteral("UserName"));
    const QString chargedBy = rows.text(QStringLiteral("ChargedBy"));
    const QString remarks = rows.text(QStringLiteral("Remarks"));
    const QString transDate = rows.dateTime(QStringLiteral("trans. date")).toString(QStringLiteral("MM/dd/yyyy hh:mm:ss AP"));
    const QString telNum = rows.text(QStringLiteral("TelNum"));
    const QString address = rows.text(QStringLiteral("Address"));
    const QString chiefComplaint = rows.text(QStringLiteral("chiefcomplaint"));

    fillSlipBuffer(c, rows, slip, workstation);

    const QString patientName = w.lastName.trimmed() + QStringLiteral(", ") + w.firstName.trimmed() + QLatin1Char(' ')
                              + w.middleName.trimmed();
    const QString folder = reportsPath + QLatin1Char('\\');
    // The out-patient slip spells one of its sites otherwise than the in-patient slip.
    const bool newFormat = w.window == SlipWindow::Outpatient
                             ? clientName == QLatin1String("TAMBRI") || clientName == QLatin1String("Qestan")
                             : w.window == SlipWindow::Inpatient
                                   && (clientName == QLatin1String("TAMBRI") || clientName == QLatin1String("QESTAN"));
    SlipPrint print;
    if (w.window == SlipWindow::Inpatient && clientName == QLatin1String("HOLWE")) {
        print.path = folder + QStringLiteral("ChargeSlip_NewFormat.RPT");
        print.values = {w.idNum.trimmed(), slip, w.employeeName, QDate::currentDate(), gblCompanyName, gblCompanyAddress};
    } else if (newFormat) {
        print.path = folder + QStringLiteral("ChargeSlipNew.RPT");
        print.values = {QStringLiteral("CC NO. : ") + slip, patientName, w.accountCompany, w.idNum.trimmed(), w.validatedUserName,
                        QString(), transDate, w.hospNum.trimmed(), w.room.trimmed(), gblCompanyName, gblCompanyAddress,
                        w.doctor.trimmed(), w.age.trimmed(), QString()};
    } else {
        print.path = folder + QStringLiteral("ChargeSlip.RPT");
        // Who charged and the remark are the request's, as every reprint of the slip prints them.
        print.values = {slip, patientName, w.companyText, w.idNum.trimmed(), userName, remarks, transDate, w.hospNum.trimmed(),
                        w.age.trimmed(), w.birthDate.trimmed(), w.sex.trimmed(), w.room.trimmed(), w.doctor.trimmed(),
                        chargedBy, telNum, address, chiefComplaint, QString()};
        print.directPrint = true;
    }
    return print;
}

} // namespace cardio::requests

namespace cardio::requests {

namespace {

// The room and the requesting doctor as the slip's first print had them: the room its request
// rows name (an out-patient's "OPD"; an in-patient's rows name none, and the admission's room
// stands), the doctor as the request windows show one, "Last, First Middle", or the name typed
// for a doctor without a code.
struct SlipHeader {
    QString room, doctor;
};

SlipHeader firstPrintHeader(db::Connection& c, const QString& slip, const QString& admissionRoom)
{
    db::RecordSet row = c.openRecordset(
        QStringLiteral("SELECT m.RoomID, m.OutsideDoctor, d.LastName, d.FirstName, d.MiddleName FROM Cardio..tbHrtMaster m "
                       "LEFT JOIN build_file..tbcodoctor d ON d.DoctorID = m.DoctorID WHERE m.refnum = ? "
                       "ORDER BY LENGTH(m.RequestNum), m.RequestNum"),
        {slip});
    SlipHeader header{admissionRoom.trimmed(), QString()};
    if (row.isEmpty())
        return header;
    if (const QString room = row.text(QStringLiteral("RoomID")).trimmed(); !room.isEmpty())
        header.room = room;
    const QString last = row.text(QStringLiteral("LastName")).trimmed();
    header.doctor = last.isEmpty() ? row.text(QStringLiteral("OutsideDoctor")).trimmed()
                                   : (last + QStringLiteral(", ") + row.text(QStringLiteral("FirstName")).trimmed() + QLatin1Char(' ')
                                      + row.text(QStringLiteral("MiddleName")).trimmed())
                                         .trimmed();
    return header;
}

} // namespace

std::optional<SlipPrint> prepareSlipReprint(db::Connection& c, const QString& slipNumber, const ReprintWindowValues& w,
                                            const QString& clientName, const QString& programFolder,
                                            const QString& reportsPath, const QString& workstation)
{
    db::RecordSet rows = c.callProcedure(QStringLiteral("Cardio..sp_hrt_getchargeslipbyrefnum"), {slipNumber});
    if (rows.isEmpty())
        return std::nullopt;
    const QString slip = rows.text(QStringLiteral("charge slip no.")).trimmed();
    records::requireRowsOf(c, rows, QStringLiteral("charge slip ") + slip, {w.hospNum, w.idNum}, w.fullName, kNothingPrinted);
    const QString transDate = rows.dateTime(QStringLiteral("trans. date")).toString(QStringLiteral("MM/dd/yyyy hh:mm:ss AP"));
    auto field = [&rows](const char* name) { return rows.text(QString::fromLatin1(name)); };
    const QString userName = field("UserName"), chargedBy = field("ChargedBy"), remarks = field("Remarks"),
                  processBy = field("Processby"), telNum = field("TelNum"),
                  address = field("Address"), chiefComplaint = field("chiefcomplaint"), age = field("Age"),
                  birthDate = field("BirthDate"), gender = field("gender");
    fillSlipBuffer(c, rows, slip, workstation);
    const SlipHeader header = firstPrintHeader(c, slip, w.room);

    SlipPrint print;
    const QString reprint = QStringLiteral("R");
    if (clientName == QLatin1String("TAMBRI") || clientName == QLatin1String("QESTAN")) {
        print.path = programFolder + QStringLiteral("\\Reports\\ChargeSlipNew.RPT");
        print.values = {QStringLiteral("CC NO. : ") + slip, w.fullName, w.accountName.trimmed(), w.idNum.trimmed(), processBy,
                        QString(), transDate, w.hospNum.trimmed(), header.room, gblCompanyName, gblCompanyAddress,
                        header.doctor, age, reprint};
        return print;
    }
    print.path = reportsPath + QStringLiteral("\\ChargeSlip.RPT");
    print.values = {slip, w.fullName, w.company.trimmed(), w.idNum.trimmed(), userName, remarks, transDate,
                    w.hospNum.trimmed(), age, birthDate, gender, header.room, header.doctor, chargedBy, telNum,
                    address, chiefComplaint, reprint};
    print.directPrint = true;
    return print;
}

} // namespace cardio::requests
