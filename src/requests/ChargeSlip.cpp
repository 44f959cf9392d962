#include "requests/ChargeSlip.h"

#include "platform/database/Connection.h"
#include "shared/Globals.h"

#include <QCoreApplication>
#include <QSysInfo>

namespace cardio::requests {

QString slipWorkstation()
{
    return QSysInfo::machineHostName() + QLatin1Char(':') + QString::number(QCoreApplication::applicationPid());
}

namespace {

// This workstation's part of the print buffer is replaced as a whole by the slip's lines, so
// that another workstation printing at the same time never sees half a slip.
void fillSlipBuffer(db::Connection& c, db::RecordSet& rows, const QString& slip, const QString& workstation)
{
    db::Transaction transaction(c);
    c.execute(QStringLiteral("DELETE FROM Cardio..tbCardioChargeSlip WHERE Workstation = ?"), {workstation});
    int line = 0;
    for (rows.moveFirst(); !rows.eof(); rows.moveNext())
        c.callProcedure(QStringLiteral("Cardio..cardio_savechargeslip"),
                        {rows.text(QStringLiteral("Code")), rows.text(QStringLiteral("Examination")) + QLatin1Char(' '),
                         rows.value(QStringLiteral("Quantity")), rows.value(QStringLiteral("Amount")), workstation, slip, ++line});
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
        print.values = {slip, patientName, w.companyText, w.idNum.trimmed(), userName,
                        w.window == SlipWindow::Outpatient ? QString() : remarks, transDate, w.hospNum.trimmed(),
                        w.age.trimmed(), w.birthDate.trimmed(), w.sex.trimmed(), w.room.trimmed(), w.doctor.trimmed(),
                        w.chargedBy, telNum, address, chiefComplaint, QString()};
        print.directPrint = true;
    }
    return print;
}

} // namespace cardio::requests

namespace cardio::requests {

std::optional<SlipPrint> prepareSlipReprint(db::Connection& c, const QString& slipNumber, const ReprintWindowValues& w,
                                            const QString& clientName, const QString& programFolder,
                                            const QString& reportsPath, const QString& workstation)
{
    db::RecordSet rows = c.callProcedure(QStringLiteral("Cardio..sp_hrt_getchargeslipbyrefnum"), {slipNumber});
    if (rows.isEmpty())
        return std::nullopt;
    const QString slip = rows.text(QStringLiteral("charge slip no.")).trimmed();
    const QString transDate = rows.dateTime(QStringLiteral("trans. date")).toString(QStringLiteral("MM/dd/yyyy hh:mm:ss AP"));
    auto field = [&rows](const char* name) { return rows.text(QString::fromLatin1(name)); };
    const QString userName = field("UserName"), processBy = field("Processby"), telNum = field("TelNum"),
                  address = field("Address"), chiefComplaint = field("chiefcomplaint"), age = field("Age"),
                  birthDate = field("BirthDate"), gender = field("gender");
    fillSlipBuffer(c, rows, slip, workstation);

    SlipPrint print;
    const QString reprint = QStringLiteral("R");
    if (clientName == QLatin1String("TAMBRI") || clientName == QLatin1String("QESTAN")) {
        print.path = programFolder + QStringLiteral("\\Reports\\ChargeSlipNew.RPT");
        print.values = {QStringLiteral("CC NO. : ") + slip, w.fullName, w.accountName.trimmed(), w.idNum.trimmed(), processBy,
                        QString(), transDate, w.hospNum.trimmed(), w.room.trimmed(), gblCompanyName, gblCompanyAddress,
                        w.doctorLabel.trimmed(), age, reprint};
        return print;
    }
    // The requesting doctor of the slip's first request row.
    db::RecordSet doctor = c.openRecordset(
        QStringLiteral("SELECT d.LastName, d.FirstName, d.MiddleName FROM Cardio..tbHrtMaster m "
                       "LEFT JOIN build_file..tbcodoctor d ON d.DoctorID = m.DoctorID WHERE m.refnum = ? "
                       "ORDER BY LENGTH(m.RequestNum), m.RequestNum"),
        {slip});
    QString doctorName;
    if (!doctor.isEmpty() && !doctor.text(QStringLiteral("LastName")).isEmpty()) {
        const QString middle = doctor.text(QStringLiteral("MiddleName")).trimmed();
        doctorName = doctor.text(QStringLiteral("LastName")) + QStringLiteral(", ") + doctor.text(QStringLiteral("FirstName"))
                   + QLatin1Char(' ') + (middle.isEmpty() ? QString() : middle.left(1) + QLatin1Char('.')) + QStringLiteral(" MD");
    }
    print.path = reportsPath + QStringLiteral("\\ChargeSlip.RPT");
    print.values = {slip, w.fullName, w.accountName.trimmed(), w.idNum.trimmed(), userName, QString(), transDate,
                    w.hospNum.trimmed(), age, birthDate, gender, w.room.trimmed(), doctorName, w.employeeName, telNum,
                    address, chiefComplaint, reprint};
    print.directPrint = true;
    return print;
}

} // namespace cardio::requests
