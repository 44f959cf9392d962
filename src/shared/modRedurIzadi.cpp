/*
 * Gives windows their small answers: a filtered key, an age, a cell's colours, or a value looked
 * up in the database. Each look-up runs one statement with its arguments bound as parameters and
 * turns a missing row into a default. Only the fixed-rate test goes through the shared connection;
 * the other queries use the user's. The stock-card and holiday routines leave their results in gbl
 * globals, so they must run before code that reads those.
 */
#include "shared/modRedurIzadi.h"
#include "shared/Connections.h"
#include "shared/Globals.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPalette>

using cardio::db::RecordSet;

namespace modRedurIzadi {

int NoApostrophe(int keyAscii)
{
    return keyAscii == '\'' ? '`' : keyAscii;
}

int ComputeAge(const QString& dateText)
{
    // An absent age becomes 0, so callers cannot tell it from that of a child under one year.
    return cardio::db::completedYears(dateText, QDate::currentDate()).value_or(0);
}

QString GetCompanyName(const QString& accountNum)
{
    RecordSet rows = cardio::userConnection().openRecordset(
        QStringLiteral("SELECT Company FROM Build_File..tbCoCompany WHERE AccountNum = ?"), {accountNum});
    // Only a null company gets the default; one stored as empty text comes back empty.
    if (rows.isEmpty() || rows.value(QStringLiteral("Company")).isNull())
        return QStringLiteral("PERSONAL");
    return rows.text(QStringLiteral("Company"));
}

void SetGridFocusColors(QAbstractItemView* grid, bool focused)
{
    QAbstractItemModel* model = grid->model();
    if (!model || model->rowCount() == 0)
        return;
    // Only the current cell is recoloured, so call with false before the current cell moves, or
    // the old one keeps its focus colours.
    QModelIndex cell = grid->currentIndex();
    if (!cell.isValid())
        cell = model->index(0, 0);
    const QPalette palette = QApplication::palette(grid);
    model->setData(cell, palette.color(focused ? QPalette::ToolTipBase : QPalette::Base), Qt::BackgroundRole);
    model->setData(cell, palette.color(QPalette::Text), Qt::ForegroundRole);
}

QString GetDoctorTitle(const QString& doctorId)
{
    const QString fallback = QStringLiteral("M.D.");
    // A failed query also ends in the fallback here, while the other look-ups let the exception
    // reach their caller.
    try {
        RecordSet rows = cardio::userConnection().openRecordset(
            QStringLiteral("SELECT Title FROM BUILD_FILE..tbCoDoctor WHERE DoctorID = ?"), {doctorId});
        if (rows.isEmpty())
            return fallback;
        const QString title = rows.text(QStringLiteral("Title"));
        return title.isEmpty() ? fallback : title;
    } catch (const std::exception&) {
        return fallback;
    }
}

bool IsFixRate(const QString& examId)
{
    RecordSet rows = cardio::sharedConnection().openRecordset(
        QStringLiteral("SELECT FixRate FROM Build_File..tbcoHsExam WHERE HsExamID = ?"), {examId});
    return !rows.isEmpty() && rows.text(QStringLiteral("FixRate")) == QLatin1String("Y");
}

bool IsCleared(const QString& admissionNum)
{
    RecordSet rows = cardio::userConnection().callProcedure(QStringLiteral("Cardio..spHrt_CheckClearance"), {admissionNum});
    return !rows.isEmpty() && !rows.value(QStringLiteral("RecordStatus")).isNull()
        && rows.value(QStringLiteral("RecordStatus")).toInt() == 1;
}

void LoadStockCardRevenues()
{
    cardio::db::Connection& connection = cardio::userConnection();
    auto load = [&connection](const QString& kind, QString& revenueId, QString& locationId) {
        RecordSet rows = connection.openRecordset(
            QStringLiteral("SELECT RevenueID, LocationID FROM build_file..tbcorevenuecode "
                           "WHERE HsActive = 'Y' AND stockcardrevenueid = ? ORDER BY RevenueID"),
            {kind});
        // The lowest RevenueID wins when several match; without a match both globals are emptied,
        // so no earlier value lingers.
        revenueId = rows.isEmpty() ? QString() : rows.text(QStringLiteral("RevenueID"));
        locationId = rows.isEmpty() ? QString() : rows.text(QStringLiteral("LocationID"));
    };
    load(QStringLiteral("CS"), gblCSRevenueID, gblCSLocationID);
    load(QStringLiteral("PH"), gblPHRevenueID, gblPHLocationID);
}

bool CheckHolidayToday()
{
    RecordSet rows = cardio::userConnection().callProcedure(QStringLiteral("Build_file..Build_GetHolidayToday"));
    // Without a row the three globals keep what they held, and that earlier flag is returned.
    if (!rows.isEmpty()) {
        gblIsHolidayToday = true;
        gblHolidayName = rows.text(QStringLiteral("HolidayName"));
        gblHolidayGreeting = rows.text(QStringLiteral("HolidayGreeting"));
    }
    return gblIsHolidayToday;
}

} // namespace modRedurIzadi
