#pragma once
// A saved 2-D echo result that the inquiry opens at TAMBRI: the fixture both view tests share.
#include "../framework/ResultTestSupport.h"
#include "results/echo2d/Echo2dForms.h"

namespace cardio::test {

class SavedEchoViewTest : public ResultTest {
protected:
    // The site and the result log row of request R1, saved yesterday with its form type; the
    // cardio fellow is written only when one is given.
    void seedSavedResult(const QString& formType, const QString& fellow = QString())
    {
        results::echo2d::registerEcho2dForms();
        run("INSERT INTO Cardio..tbHospitalInfo (ClientName) VALUES ('TAMBRI')");
        const QString fellowColumn = fellow.isEmpty() ? QString() : QStringLiteral(", CardioFellowID");
        const QString fellowValue = fellow.isEmpty() ? QString() : QStringLiteral(", ?");
        QVariantList values{QDateTime(QDate::currentDate(), QTime(9, 30)), QDateTime(QDate::currentDate().addDays(-1), QTime(0, 0)), formType};
        if (!fellow.isEmpty())
            values << fellow;
        run(QStringLiteral("INSERT INTO Cardio..tbHrtLogBook (RequestNum, HospNum, IdNum, ItemID, TransDate, ResultDate, PatientType, "
                           "DoctorID, FormType, CardioId%1) VALUES ('R1', 'H1', 'A1', 'EX1', ?, ?, 'I', 'D1', ?, 'D1'%2)")
                .arg(fellowColumn, fellowValue),
            values);
    }
};

} // namespace cardio::test
