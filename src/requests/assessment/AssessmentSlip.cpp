/*
 * Fills the rows of tbCardioChargeSlip that belong to one workstation and returns, as SlipPrint,
 * the report file and the positional values to print with them. The first print takes its rows
 * from the lines the caller passes, the reprint takes them from tbCashAssessment by number. In
 * both functions the buffer is committed before the template is chosen, so the rows are in place
 * when the caller opens the report. The client name and the complete-information flag choose the
 * template, and each template has its own order of values.
 */
#include "requests/assessment/AssessmentSlip.h"

#include "platform/database/Connection.h"
#include "requests/ChargeRates.h"

namespace cardio::requests {

namespace {

const QString kCash = QStringLiteral("CASH");

QString folderOf(const QString& reportsPath)
{
    return reportsPath + QLatin1Char('\\');
}

} // namespace

// Everything that touches the buffer runs in one transaction, so a failing line leaves no
// half-written slip committed. The SlipPrint holds no lines itself: it only works together with
// the rows written here for the same workstation.
SlipPrint prepareAssessmentSlip(db::Connection& c, const AssessmentSlipValues& v, const std::vector<AssessmentLine>& lines,
                                bool readerFees, const QString& clientName, bool completeInfo, const QString& reportsPath,
                                const QString& workstation)
{
    const QString number = v.number.trimmed();
    {
        // This workstation's part of the buffer is replaced as a whole.
        db::Transaction transaction(c);
        c.execute(QStringLiteral("DELETE FROM Cardio..tbCardioChargeSlip WHERE Workstation = ?"), {workstation});
        int lineNo = 0;
        // Numbers the rows as they are written, not as the grid has them. An exam with a reader
        // followed by a plain exam gives rows 1 (exam), 2 (its reader) and 3 (second exam).
        auto add = [&](const QString& code, const QString& description, double quantity, double amount) {
            c.callProcedure(QStringLiteral("Cardio..cardio_savechargeslip"),
                            {code, description, quantity, amount, workstation, number, ++lineNo});
        };
        for (const AssessmentLine& line : lines) {
            // The first line without a code ends the slip; lines after it are not copied even if
            // they have one.
            if (line.code.isEmpty())
                break;
            QString description = line.description;
            if (line.deptCode.trimmed() == QLatin1String("MD"))
                description += QStringLiteral(" (MD) ");
            const double quantity = unitAmount(line.quantity);
            add(line.code, description, quantity, unitAmount(line.amount));
            // The reader's row repeats the quantity of its exam, with the reader's id in place of
            // the code and the fee as the amount.
            if (readerFees && clientName != QLatin1String("SNODA") && !line.readerId.isEmpty())
                add(line.readerId, line.readerName, quantity, unitAmount(line.readerFee));
        }
        transaction.commit();
    }

    const QString patientName = v.lastName + QStringLiteral(", ") + v.firstName + QLatin1Char(' ') + v.middleName;
    // A patient whose ID number is the word CASH is shown by hospital number instead.
    const QString patientNumber = v.idNum == kCash ? v.hospNum : v.idNum;
    // The date is the database server's, so a wrong workstation clock does not reach the slip.
    const QString serverDate = c.serverNow().toString(QStringLiteral("MM/dd/yyyy"));
    SlipPrint print;
    print.directPrint = true;
    // TBLZ is tested first, so there the complete-information flag has no effect. The values go by
    // position and the templates differ: this one takes age, sex, birth date, while ChargeSlip.RPT
    // takes age, birth date, sex. A value moved or left out shifts all that follow.
    if (clientName == QLatin1String("TBLZ")) {
        print.path = folderOf(reportsPath) + QStringLiteral("Assessmentslip.RPT");
        print.values = {number, patientName, kCash, patientNumber, v.employeeName, QString(), serverDate, v.doctor.trimmed(),
                        v.age.trimmed(), v.sex.trimmed(), v.birthDate.trimmed(), v.telNum.trimmed(), v.address.trimmed(),
                        QStringLiteral("OPD")};
    } else if (!completeInfo) {
        print.path = folderOf(reportsPath) + QStringLiteral("ChargeSlip.RPT");
        print.values = {number, patientName, kCash, patientNumber, v.employeeName, QString(), serverDate, v.hospNum.trimmed(),
                        v.age.trimmed(), v.birthDate.trimmed(), v.sex.trimmed(), v.room.trimmed(), v.doctor.trimmed(),
                        v.employeeName, QString(), v.address, QString(), QString()};
    } else {
        print.path = folderOf(reportsPath) + QStringLiteral("Chargeslip_Assessment.RPT");
        print.values = {number, patientName, kCash, patientNumber, v.employeeName, QString(), serverDate, v.doctor.trimmed(),
                        v.age.trimmed(), v.sex.trimmed(), v.birthDate.trimmed(), v.telNum.trimmed(), v.address.trimmed(), v.room};
        // Only ZEPKO gets a fifteenth value here; other clients print this template with fourteen.
        if (clientName == QLatin1String("ZEPKO"))
            print.values << QStringLiteral("ORIGINAL COPY");
    }
    return print;
}

std::vector<SlipPrint> prepareAssessmentReprint(db::Connection& c, const AssessmentListRow& row, const QString& clientName,
                                                bool completeInfo, const QString& reportsPath, const QString& workstation)
{
    // A row shorter than expected gives empty text for the columns it lacks instead of an index
    // out of range.
    auto col = [&row](int k) { return k < row.size() ? row.at(k) : QString(); };
    const QString number = col(3).trimmed();
    {
        db::Transaction transaction(c);
        // The number is the assessment's or, once paid, its receipt's; either may now be another patient's.
        const records::RowPatient shown{col(1), col(6)};
        // Both checks come before the DELETE, so a number held for someone else leaves the
        // workstation's earlier rows as they were.
        for (records::HeldNumber held : {records::HeldNumber::Assessment, records::HeldNumber::Receipt})
            records::requireHeldFor(c, held, number, shown, col(0), QStringLiteral("nothing was printed"));
        c.execute(QStringLiteral("DELETE FROM Cardio..tbCardioChargeSlip WHERE Workstation = ?"), {workstation});
        // The number is bound three times: as the slip number, then against RefNum and ORNumber.
        // COALESCE is needed because a NULL status compared with 'R' is not true in SQL and would
        // drop the line. The LEFT JOIN keeps items that have no row in tbCoHsExam, with an empty
        // examination. Unlike the first print, all rows get LineNo 0.
        c.execute(QStringLiteral("INSERT INTO Cardio..tbCardioChargeSlip (Workstation, ChargeSlipNo, LineNo, Code, Examination, "
                                 "Quantity, Amount) SELECT ?, ?, 0, a.ItemID, e.HsExam, a.Quantity, a.Amount "
                                 "FROM Billing..tbCashAssessment a LEFT JOIN Build_File..tbCoHsExam e ON e.HsExamID = a.ItemID "
                                 "WHERE COALESCE(a.RecordStatus, '') <> 'R' AND (a.RefNum = ? OR a.ORNumber = ?)"),
                  {workstation, number, number, number});
        transaction.commit();
    }
    // The list row holds what the first print took from the assessment window: the user who
    // assessed, the assessment's day, the patient as the window showed them, the room.
    const QString assessedBy = col(7), assessed = col(8), hospNum = col(1), age = col(11), birthDate = col(12), sex = col(13),
                  telNum = col(14), address = col(15), doctor = col(16), room = col(17);
    // Fourteen values with the word OPD last, at index 13. The complete-information slip copies
    // this list and puts the room at that index.
    const QVariantList full{number, col(0), kCash, col(6), assessedBy, QString(), assessed, doctor.trimmed(), age.trimmed(),
                            sex.trimmed(), birthDate.trimmed(), telNum.trimmed(), address.trimmed(), QStringLiteral("OPD")};
    std::vector<SlipPrint> prints;
    auto add = [&](const QString& file, const QVariantList& values) {
        SlipPrint print;
        print.path = folderOf(reportsPath) + file;
        print.values = values;
        print.directPrint = true;
        prints.push_back(print);
    };
    if (clientName == QLatin1String("TBLZ")) {
        add(QStringLiteral("AssessmentsLip.RPT"), full);
    } else if (completeInfo) {
        QVariantList values = full;
        values[13] = room;
        // The marked slip is built from a copy of the list, so the extra text does not get into
        // the plain slip added after it.
        if (clientName == QLatin1String("ZEPKO"))
            add(QStringLiteral("Chargeslip_Assessment.RPT"), QVariantList(values) << QStringLiteral("REPRINT COPY"));
        add(QStringLiteral("Chargeslip_Assessment.RPT"), values);
    } else {
        // These eighteen values must stay in the same order as those the first print gives
        // ChargeSlip.RPT, the user's name standing at positions five and fourteen.
        add(QStringLiteral("ChargeSlip.RPT"),
            {number, col(0), kCash, col(6), assessedBy, QString(), assessed, hospNum.trimmed(), age.trimmed(), birthDate.trimmed(),
             sex.trimmed(), room.trimmed(), doctor.trimmed(), assessedBy, QString(), address, QString(), QString()});
    }
    return prints;
}

} // namespace cardio::requests
