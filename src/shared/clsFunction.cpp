/*
 * Answers fee and room-class questions, posts charge lines and finds a patient for the
 * charge-entry windows. Most methods are a single parameterised query or procedure call whose
 * first row supplies the answer, with an empty text or 0 when there is no row. GetPatient is the
 * one with a dialogue: it alternates between a direct search and frmListPrevPatients, and leaves
 * its result in the members of the shared instance. Posting to the stock card needs gblCurrentUser
 * and gblDrug to be set beforehand.
 */
#include "shared/clsFunction.h"
#include "shared/frmListPrevPatients.h"
#include "platform/suite/clsCurrentUser.h"
#include "platform/suite/clsDrug.h"
#include "platform/ui/Prompts.h"
#include "shared/Connections.h"
#include "shared/Globals.h"

using cardio::db::RecordSet;

clsFunction& clsFunction::instance()
{
    // Built at the first call and kept until the program ends, so the patient found in one window
    // is still there for the next.
    static clsFunction shared;
    return shared;
}

double clsFunction::ReaderRate(const QString& strGrevenueid, const QString& strCode, const QString& strClassID)
{
    if (strGrevenueid != gblRevenueID)
        return 0;
    RecordSet exam = cardio::userConnection().openRecordset(
        QStringLiteral("SELECT ProfFeeA, ProfFeeB, ProfFeeC, ProfFeeD, ProfFeeE FROM BUILD_FILE..TBCOHSEXAM WHERE HSEXAMID = ?"),
        {strCode});
    if (exam.isEmpty())
        return 0;
    static const QStringList classes = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D"),
                                        QStringLiteral("E")};
    // The class becomes part of a column name, so only the listed letters get through; the match
    // is case-sensitive. "C" reads ProfFeeC, while "F", "c" or an empty class reads ProfFeeA.
    const QString column = QStringLiteral("ProfFee") + (classes.contains(strClassID) ? strClassID : QStringLiteral("A"));
    return exam.value(column).toDouble();
}

QString clsFunction::getRoomClassID(const QVariant& strRoomID)
{
    RecordSet room = cardio::userConnection().openRecordset(
        QStringLiteral("SELECT RoomClassID FROM Build_file..tbCoroom WHERE RoomID = ?"), {strRoomID.toString()});
    return room.isEmpty() ? QString() : room.text(QStringLiteral("RoomClassID"));
}

void clsFunction::Save_StockPharmaCSRItem(const QString& strHospNum, const QString& strIdNum, const QString& strItemID,
                                          const QString& strRefNum, double dblQuantity, double dblAmount,
                                          const QString& strRequestedByID, const QString& strLocationID,
                                          const QString& strRoomID, const QString& strRequestNum,
                                          const QString& strHRevenueID)
{
    // Both globals are dereferenced below, so they are checked before anything is posted. Errors
    // here go on to the caller, unlike those of SaveRequestItems outside a transaction.
    if (!gblCurrentUser)
        throw cardio::db::DatabaseError(QStringLiteral("No user is logged in."));
    if (!gblDrug)
        throw cardio::db::DatabaseError(QStringLiteral("The supplies list is not loaded."));
    const QString now = QDateTime::currentDateTime().toString(QStringLiteral("MM/dd/yyyy hh:mm"));
    // The values are matched by position, so their order must not change. strHRevenueID fills the
    // two places for which modFunctions::AppendStockCard takes separate codes, and this list goes
    // on with two nulls and the request number.
    gblDrug->Drug().AppendStockCard({strHospNum, strIdNum, strItemID, now, strRefNum, dblQuantity, 0, dblAmount,
                                     gblCurrentUser->EmployeeCode(), QStringLiteral("PRN"), strRequestedByID,
                                     strLocationID, QStringLiteral(""), strRoomID, 0, strHRevenueID, strHRevenueID,
                                     gblRevenueID, QVariant(), QVariant(), strRequestNum});
}

void clsFunction::SaveRequestItems(const QString& strRequestNum, const QString& strHospNum, const QString& strIdNum,
                                   const QString& strTransDate, const QString& strItemID, double dblQuantity,
                                   double dblAmount, const QString& strRefNum, const QString& strNurseRequest,
                                   const QString& strDoctorsID, const QString& strRoomID, const QString& strLocationID,
                                   const QString& strRevenueID)
{
    // Inside a save on any of this thread's connections no message may wait for the user.
    const bool inCallersTransaction = !cardio::db::Connection::transactionsOpenOnThisThread().isEmpty();
    // The transaction state was taken before this call, so it describes what the caller had open,
    // whatever the failure does to it.
    try {
        cardio::userConnection().callProcedure(
            QStringLiteral("Cardio.dbo.spHrt_SaveRequestItems"),
            {strRequestNum, strRevenueID, strTransDate, strHospNum, strIdNum, strLocationID, strItemID,
             QString::number(dblQuantity, 'g', 15), QString::number(dblAmount, 'g', 15), strRoomID, strRefNum,
             strNurseRequest, strDoctorsID});
    } catch (const std::exception& e) {
        // Within a save the save itself is undone and reported as one failure.
        if (inCallersTransaction)
            throw;
        // Reached only when this thread had no transaction open, so the box cannot hold up a save.
        cardio::ui::Prompts::show(QStringLiteral("ERROR : ") + QString::fromUtf8(e.what()), QStringLiteral("Message"),
                                  cardio::ui::Icon::Information);
    }
}

bool clsFunction::GetPatient(const QString& strPatientType, QString& strSearchString)
{
    // Each round searches for the current text. A hit fills the members and ends the loop; a miss
    // opens the list, and the number picked there becomes the text of the next round. With "ABC"
    // and no hit, picking admission 1042 searches again for "1042". The loop ends without a
    // patient only when nothing is chosen.
    for (;;) {
        RecordSet found = cardio::userConnection().callProcedure(QStringLiteral("Cardio.dbo.spHrt_SearchPreviousPatient"),
                                                                 {strPatientType, 2, strSearchString});
        if (!found.isEmpty()) {
            m_hospNum = found.text(QStringLiteral("HospNum"));
            m_idNum = found.text(QStringLiteral("IDNum"));
            m_roomId = found.text(QStringLiteral("RoomID"));
            m_accountNum = found.text(QStringLiteral("AccountNum"));
            m_fullName = found.text(QStringLiteral("FullName"));
            m_requestDoctor = found.text(QStringLiteral("RequestDoctor"));
            m_age = found.text(QStringLiteral("Age"));
            return true;
        }
        frmListPrevPatients& list = frmListPrevPatients::instance();
        list.setPatient_Type(strPatientType);
        list.setPOption(1);
        list.setSearchString(strSearchString);
        list.exec();
        // Only the cancel button drops the patient held so far. A list closed without a choice in
        // another way also returns false, but the members keep their earlier values.
        if (list.Cancelled())
            forgetPatient();
        const QString chosen = list.Idnumber();
        if (chosen.isEmpty())
            return false;
        strSearchString = chosen;
    }
}

void clsFunction::forgetPatient()
{
    m_accountNum.clear();
    m_hospNum.clear();
    m_idNum.clear();
    m_roomId.clear();
    m_fullName.clear();
}

// Starts from the admission, where getRoomClassID starts from the room.
QString clsFunction::GetRoomClass(const QVariant& strIDNumber)
{
    RecordSet room = cardio::sharedConnection().callProcedure(QStringLiteral("Cardio.dbo.Cardio_GetRoomClass"),
                                                              {strIDNumber.toString()});
    return room.isEmpty() ? QString() : room.text(QStringLiteral("RoomClassID"));
}
