#pragma once
#include "login/frmTransaction_UserValidation.h"
#include "platform/database/Procedure.h"
#include "support/FailingProcedure.h"
#include "records/ResultForms.h"
#include "platform/suite/clsPatient.h"
#include "platform/suite/clsPatientSearch.h"
#include "platform/suite/clsRexolook.h"
#include "platform/suite/clscodesearch.h"
#include "reports/ReportTest.h"
#include "support/ModalDriver.h"

#include <QApplication>
#include <QTest>

#include <memory>
#include <utility>

namespace cardio::test {

// A procedure call's arguments as texts, to compare with a list of expected ones.
inline QStringList texts(const QVariantList& values)
{
    QStringList list;
    for (const QVariant& v : values)
        list << v.toString();
    return list;
}

// Types a supervisor's ID and access code into the next "Access Code Entry", key by key.
inline void typeSupervisorAtNextValidation(const QString& code = QStringLiteral("CODE1"))
{
    onNext<frmTransaction_UserValidation>([code](frmTransaction_UserValidation* dialog) {
        QTest::keyClicks(dialog->txtUserID, QStringLiteral("SUP1"));
        QTest::keyClick(dialog->txtUserID, Qt::Key_Return);
        QTest::keyClicks(dialog->txtAccessCode, code);
        QTest::keyClick(dialog->txtAccessCode, Qt::Key_Return);
    });
}

// A logged-in user with the suite components of start-up, the hospital texts, and one
// in-patient's pending request R1 (form type "Q") for the exam EX1, whose exam master gives
// form type "X", with its nurse rows:
// one nurse request row and two nurse log-book rows.
class ResultTest : public ReportTest {
protected:
    void SetUp() override
    {
        ReportTest::SetUp();
        gblReportsPath = QStringLiteral(CARDIO_SOURCE_DIR "/Reports");
        gblResultsPath = QStringLiteral(CARDIO_SOURCE_DIR "/Results");
        gblClientName.clear();
        connectSuiteComponents();
        gblCodeSearch->setSearchMode(true);
        gblRexolook = std::make_shared<clsRexolook>();
        gblRexolook->setInitConnection(connection());
        gblRexolook->setRevenueId(QStringLiteral("HS"));

        run("INSERT INTO Patient_Data..tbMaster (HospNum, LastName, FirstName, MiddleName, BirthDate, Sex, HouseStreet, Barangay, ZipCode, Town) "
            "VALUES ('H1', 'SANTOS', 'MARIA', 'REYES', ?, 'F', '1 MABINI ST', 'POBLACION', '1000', 'MANILA')",
            {QDateTime(QDate(1980, 5, 17), QTime(0, 0))});
        run("INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, AdmDate, RoomID) VALUES ('A1', 'H1', ?, 'R201')",
            {QDateTime(QDate::currentDate().addDays(-2), QTime(8, 0))});
        run("INSERT INTO Build_File..tbCoHsExam (HsExamID, HsExam, FormType, RevenueID) VALUES ('EX1', 'CARDIAC SCREENING', 'X', 'HS')");
        run("INSERT INTO Build_File..tbCoDoctor (DoctorID, LastName, FirstName, MiddleName) VALUES ('D1', 'CRUZ', 'JUAN', 'P')");
        run("INSERT INTO Build_File..tbCoDoctor (DoctorID, LastName, FirstName, MiddleName) VALUES ('D2', 'LIM', 'ANA', 'T')");
        addRequest(QStringLiteral("R1"), QStringLiteral("EX1"), QStringLiteral("N1"));
    }
    void TearDown() override
    {
        gblPatientMaster.reset();
        gblAdmission.reset();
        gblCodeSearch.reset();
        gblRexolook.reset();
        gblClientName.clear();
        ReportTest::TearDown();
    }

    // A pending request of H1's admission A1 with its nurse request and two nurse log-book rows.
    void addRequest(const QString& request, const QString& exam, const QString& nurseRequest, const QString& formType = QStringLiteral("Q"))
    {
        const QDateTime today(QDate::currentDate(), QTime(9, 30));
        run("INSERT INTO Cardio..tbHrtMaster (RequestNum, HospNum, Idnum, ItemID, TransDate, DoctorID, FormType, PatientType, "
            "NurseRequestNum, RevenueID, requeststatus) VALUES (?, 'H1', 'A1', ?, ?, 'D1', ?, 'I', ?, 'HS', 'X')",
            {request, exam, today, formType, nurseRequest});
        run("INSERT INTO Station..tbNurseCommunicationFile (RequestNum, IdNum, HospNum, ItemID, RevenueID, RequestDate, RecordStatus) "
            "VALUES (?, 'A1', 'H1', ?, 'HS', ?, 'X')", {nurseRequest, exam, today});
        for (int i = 0; i < 2; ++i)
            run("INSERT INTO Station..tbNurseLogBook (RequestNum, IdNum, HospNum, ItemID, RevenueID, RequestDate, RecordStatus) "
                "VALUES (?, 'A1', 'H1', ?, 'HS', ?, 'X')", {nurseRequest, exam, today.addSecs(i)});
    }

    QString text(const QString& sql, const QVariantList& params = {}) { return value(sql, params).toString(); }
    int count(const QString& sql, const QVariantList& params = {}) { return value(sql, params).toInt(); }

    // A form of that class, made with `args`, opened for the patient H1/A1 and the request, shown.
    template <typename Form, typename... Args>
    static std::unique_ptr<Form> openFor(bool showRecord, const QString& request = QStringLiteral("R1"), Args&&... args)
    {
        auto form = std::make_unique<Form>(std::forward<Args>(args)...);
        form->setShowRecord(showRecord);
        form->setPatHospNum(QStringLiteral("H1"));
        form->setPatIdNum(QStringLiteral("A1"));
        form->setPatRequestNum(request);
        form->show();
        return form;
    }

    // The registered form of that name opened for the patient H1/A1 and the request, shown;
    // null when the registry gives another kind of window.
    template <typename Form>
    static std::unique_ptr<Form> openRegistered(const QString& name, bool showRecord, const QString& request)
    {
        results::ResultFormOpening opening;
        opening.ShowRecord = showRecord;
        opening.PatHospNum = QStringLiteral("H1");
        opening.PatIdNum = QStringLiteral("A1");
        opening.PatRequestNum = request;
        std::unique_ptr<QDialog> window = results::ResultForms::create(name, opening, nullptr);
        auto* form = qobject_cast<Form*>(window.get());
        if (!form)
            return nullptr;
        window.release();
        std::unique_ptr<Form> owned(form);
        owned->show();
        return owned;
    }
};

} // namespace cardio::test
