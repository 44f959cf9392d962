#include "platform/suite/clsPatient.h"
#include "platform/suite/clsPatientSearch.h"
#include "platform/suite/clscodesearch.h"
#include "patients/frmListPatient.h"
#include "app/AssessmentLists.h"
#include "requests/ChargeSave.h"
#include "requests/assessment/AssessmentSave.h"
#include "requests/assessment/frmCashCM.h"
#include "requests/assessment/frmListAssessment.h"
#include "requests/frmListCashInPatient.h"
#include "requests/frmRequest.h"
#include "requests/maintenance/frmCancel.h"
#include "requests/maintenance/frmCancellation.h"
#include "requests/maintenance/frmRePrinting.h"
#include "requests/outpatient/frmOutRequest.h"
#include "shared/LoggedInTest.h"
#include "support/ModalDriver.h"
#include "support/ModalsClosed.h"
#include "support/SaveUnderWay.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QSet>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>

#include <functional>
#include <memory>

using namespace cardio;

namespace {

// REYES (H1, admission 1001) was charged a 12-LEAD ECG as request 35 on slip C35H (the ward's
// nurse request N35), paid one in cash under receipt OR77 and was assessed another today
// (HS8, not paid). Each window that writes by those numbers is opened on her; then the server
// is brought back from a copy without her rows and draws the same numbers for MENDOZA (H4,
// admission 1004).
class AnotherPatientsRowTest : public test::LoggedInTest {
protected:
    void SetUp() override
    {
        LoggedInTest::SetUp();
        gblPatientMaster = std::make_shared<clsPatientMaster>();
        gblPatientMaster->setConnection(connection());
        gblAdmission = std::make_shared<clsAdmission>();
        gblAdmission->setConnection(connection());
        gblCodeSearch = std::make_shared<clscodesearch>();
        gblCodeSearch->setConnection(connection());
        gblClientName = QStringLiteral("DEMO");
        gblIsAllowValidate = false;
        gblPatientSearch = std::make_shared<clsPatientSearch>();
        ASSERT_TRUE(gblPatientSearch->InitConnection(conn().connectionString(), QString()));
        run(QStringLiteral("INSERT INTO Patient_Data..tbMaster (HospNum, LastName, FirstName, MiddleName, Sex) "
                           "VALUES ('H1', 'REYES', 'ANA', 'B', 'F'), ('H4', 'MENDOZA', 'LUISA', 'TORRES', 'F')"));
        run(QStringLiteral("INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, RoomID) VALUES ('1001', 'H1', 'R1'), ('1004', 'H4', 'R4')"));
        run(QStringLiteral("INSERT INTO Build_File..tbCoHsExam (HsExamID, HsExam) VALUES ('EX1', '12-LEAD ECG')"));
        charge(QStringLiteral("H1"), QStringLiteral("1001"), QStringLiteral("REYES, ANA B"));
    }
    void TearDown() override
    {
        frmCancellation::instance().txtCSNum->clear();
        gblPatientMaster.reset();
        gblAdmission.reset();
        gblCodeSearch.reset();
        gblPatientSearch.reset();
        for (QString* assessment : {&gblAssessNum, &gblAssessORNumber, &gblAssessPatientName, &gblAssessHospNum, &gblAssessPatientNum})
            assessment->clear();
        LoggedInTest::TearDown();
    }
    // Request 35 on slip C35H with its nurse request, the cash item paid under OR77 and the
    // assessment of today, for one patient.
    void charge(const QString& hospNum, const QString& idNum, const QString& name)
    {
        run(QStringLiteral("INSERT INTO Cardio..tbHrtMaster (RequestNum, HospNum, Idnum, ItemID, Refnum, PatientType, RevenueID, "
                           "Amount, Quantity, requeststatus, NurseRequestNum, UserID, TransDate) "
                           "VALUES ('35', ?, ?, 'EX1', 'C35H', 'I', 'HS', 380.00, 1, 'X', 'N35', 'CLERK', ?)"),
            {hospNum, idNum, QDateTime(QDate(2026, 3, 2), QTime(9, 30))});
        run(QStringLiteral("INSERT INTO Station..tbNurseCommunicationFile (RequestNum, IdNum, HospNum, ItemID, RevenueID, Quantity) "
                           "VALUES ('N35', ?, ?, 'EX1', 'HS', 1)"),
            {idNum, hospNum});
        const QString assessed = QStringLiteral("INSERT INTO Billing..tbCashAssessment (RefNum, HospNum, IdNum, RevenueID, ItemID, "
                                                "Quantity, Amount, ORNumber, PatientName, RequestNum, TransDate) "
                                                "VALUES (?, ?, 'CASH', 'HS', 'EX1', 1, 380.00, ?, ?, ?, ?)");
        run(assessed, {QStringLiteral("HS7"), hospNum, QStringLiteral("OR77"), name, QStringLiteral("HS35"),
                       QDateTime(QDate(2026, 3, 2), QTime(9, 0))});
        run(assessed, {QStringLiteral("HS8"), hospNum, QVariant(QMetaType(QMetaType::QString)), name, QStringLiteral("HS36"),
                       conn().serverNow()});
        // An exam of the department paid at the cashier under OR79 for the admission, not yet charged.
        run(QStringLiteral("INSERT INTO Billing..tbBillOpDailyOut (RefNum, TransDate, HospNum, IdNum, PaymentFrom, RevenueID, ItemID, Amount) "
                           "VALUES ('OR79', ?, ?, ?, ?, 'HS', 'EX1', 380.00)"),
            {conn().serverNow(), hospNum, idNum, name});
    }
    void removeCharges(db::Connection& c)
    {
        for (const char* table : {"Cardio..tbHrtMaster", "Billing..tbCashAssessment", "Station..tbNurseCommunicationFile", "Billing..tbBillOpDailyOut"})
            c.execute(QStringLiteral("DELETE FROM %1").arg(QString::fromLatin1(table)));
    }
    // What a restore from a copy without REYES's rows, and MENDOZA's saves after it, leave.
    void redrawForMendoza()
    {
        removeCharges(*openAnother());
        charge(QStringLiteral("H4"), QStringLiteral("1004"), QStringLiteral("MENDOZA, LUISA TORRES"));
    }
    // Every row a reversal writes: requests, bill lines, ward rows, stock, memos and their counter.
    QString written()
    {
        QStringList rows;
        const char* reads[] = {
            "SELECT RequestNum || ':' || HospNum || ':' || COALESCE(requeststatus, '') || ':' || COALESCE(reasoncancellation, '') "
            "|| ':' || COALESCE(AckStatus, '') FROM Cardio..tbHrtMaster",
            "SELECT RefNum || ':' || HospNum || ':' || COALESCE(RecordStatus, '') FROM Billing..tbCashAssessment",
            "SELECT 'bill ' || COUNT(*) FROM Billing..tbBillDailyBill",
            "SELECT 'stock ' || COUNT(*) FROM Inventory..tbInvStockCard",
            "SELECT 'memo ' || COUNT(*) FROM Billing..tbCashCMAdvise",
            "SELECT 'memo number ' || COALESCE(MAX(CMAdvisenum), 0) FROM Billing..tbAssessmentNum",
            "SELECT 'slip printed ' || COUNT(*) FROM Cardio..tbCardioChargeSlip",
            "SELECT RequestNum || ':' || COALESCE(RecordStatus, '') || ':' || COALESCE(Printed, '') FROM Station..tbNurseCommunicationFile",
        };
        for (const char* read : reads)
            for (db::RecordSet row = conn().openRecordset(QString::fromLatin1(read)); !row.eof(); row.moveNext())
                rows << row.text(0);
        return rows.join(QLatin1Char('|'));
    }
};

// The windows that write by a request, slip or receipt number they read: each is opened on
// REYES and hands back its command, pressed once the numbers are MENDOZA's.
struct OpenWindow {
    const char* name;
    std::function<std::function<void()>(test::ScriptedPrompts&)> open;
    const char* told;      // before the sentence naming both patients
    const char* what;      // what the sentence says the server holds for MENDOZA
    const char* numbers;   // MENDOZA's and REYES's numbers as the sentence gives them
    const char* done = "nothing was written for it";
};

// A press of a print button: were anything printed, its viewer would be shown, and closed.
std::function<void()> printing(QPushButton* print)
{
    return [print] {
        test::ModalsClosed shown;
        print->click();
    };
}

// The reprint window on REYES's admission, slip C35H picked.
frmRePrinting& reprintOnReyes()
{
    frmRePrinting& w = frmRePrinting::instance();
    w.Form_Load();
    w.txtRequestEntry->setText(QStringLiteral("1001"));
    emit w.txtRequestEntry->returnPressed();
    w.grdInput->setCurrentCell(0, 1);
    return w;
}

const OpenWindow kWindows[] = {
    {"the revoke",
     [](test::ScriptedPrompts&) {
         auto w = std::make_shared<frmCancel>();
         w->setPatHospNum(QStringLiteral("H1"));
         w->setPatIdNum(QStringLiteral("1001"));
         w->setPatRequestNum(QStringLiteral("35"));
         w->setPatItemID(QStringLiteral("EX1"));
         w->setPatRefnum(QStringLiteral("C35H"));
         w->txtRevenueID->setText(QStringLiteral("HS"));
         w->Form_Load();
         return [w] { w->cmdRevoke_Click(); };
     },
     "Data Not Successfully Revoked!\n\n", "the charge of 12-LEAD ECG (request 35) on charge slip C35H", "(H4, 1004)|(H1, 1001)"},
    {"the slip's cancellation",
     [](test::ScriptedPrompts& prompts) {
         frmCancellation& w = frmCancellation::instance();
         w.txtCSNum->setText(QStringLiteral("C35H"));
         w.Load_ChargeSlipRequests();
         w.toggleTag(0);
         w.txtReason->setText(QStringLiteral("WRONG PATIENT"));
         return [&w, &prompts] {
             prompts.answer(ui::Answer::Yes);
             w.cmdCancel_Click();
         };
     },
     "Are you sure you want to revoke?|", "the charge of 12-LEAD ECG (request 35) on charge slip C35H", "(H4, 1004)|(H1, 1001)"},
    {"the credit memo",
     [](test::ScriptedPrompts&) {
         gblAssessNum = QStringLiteral("HS7");
         gblAssessORNumber = QStringLiteral("OR77");
         gblAssessPatientName = QStringLiteral("REYES, ANA B");
         gblAssessHospNum = QStringLiteral("H1");
         gblAssessPatientNum = QStringLiteral("H1");
         auto w = std::make_shared<frmCashCM>();
         w->itemClicked(0);
         return [w] {
             std::shared_ptr<test::ModalsClosed> slipClosed;   // were a memo written, its slip would be shown
             test::onNextModal([&slipClosed](QWidget* validation) {
                 gblValidatedUser = QStringLiteral("SUP");
                 slipClosed = std::make_shared<test::ModalsClosed>();
                 validation->hide();
             });
             w->SavePrint();
         };
     },
     "Item(s) not saved.\n", "the charge of 12-LEAD ECG on receipt OR77", "(H4, H4)|(H1, H1)"},
    {"the assessment list's revoke",
     [](test::ScriptedPrompts& prompts) {
         frmListAssessment& w = frmListAssessment::instance();
         w.Form_Load();
         for (int row = 0; row < w.mfgrdPatient->rowCount(); ++row)
             if (w.mfgrdPatient->item(row, 3)->text().trimmed() == QLatin1String("HS8"))
                 w.mfgrdPatient->setCurrentCell(row, 0);
         w.RowClicked();
         return [&w, &prompts] {
             prompts.answer(ui::Answer::Yes);
             w.cmdRevoke->click();
         };
     },
     "Revoke Assessment. Are You Sure?|", "assessment HS8", "(H4, H4)|(H1, H1)"},
    {"the slip's reprint",
     [](test::ScriptedPrompts&) {
         frmRePrinting& w = reprintOnReyes();
         return [&w] { w.cmdRePrint->click(); };
     },
     "", "charge slip C35H", "(H4, 1004)|(H1, 1001)", "nothing was printed"},
    {"the request form's print",
     [](test::ScriptedPrompts&) {
         frmRePrinting& w = reprintOnReyes();
         return printing(w.cmdPrintRequest);
     },
     "", "charge slip C35H", "(H4, 1004)|(H1, 1001)", "nothing was printed"},
    {"the assessment list's print",
     [](test::ScriptedPrompts&) {
         frmListAssessment& w = frmListAssessment::instance();
         w.Form_Load();
         for (int row = 0; row < w.mfgrdPatient->rowCount(); ++row)
             if (w.mfgrdPatient->item(row, 3)->text().trimmed() == QLatin1String("HS8"))
                 w.mfgrdPatient->setCurrentCell(row, 0);
         w.RowClicked();
         return [&w] { w.cmdPrint->click(); };
     },
     "", "assessment HS8", "(H4, H4)|(H1, H1)", "nothing was printed"},
    {"the slip cancellation's print",
     [](test::ScriptedPrompts&) {
         frmCancellation& w = frmCancellation::instance();
         w.txtCSNum->setText(QStringLiteral("C35H"));
         w.Load_ChargeSlipRequests();
         return printing(w.cmdPrint);
     },
     "", "charge slip C35H", "(H4, 1004)|(H1, 1001)", "nothing was printed"},
    {"the paid assessments' acknowledgement",
     [](test::ScriptedPrompts&) {
         // REYES's request 35 was paid for under its slip and waits to be taken up; the list
         // names her as the patient master does.
         gblConnection->execute(QStringLiteral("INSERT INTO Billing..tbCashAssessment (RefNum, HospNum, IdNum, RevenueID, ItemID, "
                                                "Quantity, Amount, ORNumber) VALUES ('C35H', 'H1', 'CASH', 'HS', 'EX1', 1, 380.00, 'OR35')"));
         QPointer<frmPaidPatients> w = new frmPaidPatients;
         w->open();
         return [w] {
             if (!w)
                 return;
             w->cmdChoose->click();
             if (w)
                 w->close();
         };
     },
     "", "request 35", "(H4, 1004)|(H1)"},
};

// A window still open on REYES writes nothing against MENDOZA's rows, and says whose they are.
TEST_F(AnotherPatientsRowTest, AWindowOpenOnOnePatientWritesNothingAgainstAnothersRows)
{
    for (const OpenWindow& window : kWindows) {
        SCOPED_TRACE(window.name);
        removeCharges(conn());
        charge(QStringLiteral("H1"), QStringLiteral("1001"), QStringLiteral("REYES, ANA B"));
        const std::function<void()> press = window.open(prompts);
        redrawForMendoza();
        const QString before = written();
        prompts.clear();
        press();

        const QStringList numbers = QString::fromLatin1(window.numbers).split(QLatin1Char('|'));
        EXPECT_EQ(prompts.texts().join(QLatin1Char('|')).toStdString(),
                  (QString::fromLatin1(window.told) + QStringLiteral("The server now holds %1 for MENDOZA, LUISA TORRES %2, not for "
                                                                      "REYES, ANA B %3 whom this window shows: %4.")
                                                          .arg(QString::fromLatin1(window.what), numbers[0], numbers[1],
                                                               QString::fromLatin1(window.done)))
                      .toStdString());
        EXPECT_TRUE(prompts.printed().isEmpty());
        EXPECT_EQ(written().toStdString(), before.toStdString());
    }
}

// The commands that open a window or a report on a number their window holds: each window is
// opened on REYES and hands back its command, pressed once the numbers are MENDOZA's.
const OpenWindow kOpenings[] = {
    {"the assessment list's credit memo",
     [](test::ScriptedPrompts&) {
         // Her paid assessment of today, as the list shows it.
         gblConnection->execute(QStringLiteral("UPDATE Billing..tbCashAssessment SET TransDate = ? WHERE RefNum = 'HS7'"),
                                {gblConnection->serverNow()});
         frmListAssessment& w = frmListAssessment::instance();
         w.Form_Load();
         for (int row = 0; row < w.mfgrdPatient->rowCount(); ++row)
             if (w.mfgrdPatient->item(row, 3)->text().trimmed() == QLatin1String("HS7"))
                 w.mfgrdPatient->setCurrentCell(row, 0);
         w.RowClicked();
         return [&w] { w.cmdCM->click(); };
     },
     "", "assessment HS7", "(H4, H4)|(H1, H1)", "nothing was opened"},
    {"the credit memo's reprint",
     [](test::ScriptedPrompts&) {
         gblAssessNum = QStringLiteral("HS7");
         gblAssessORNumber = QStringLiteral("OR77");
         gblAssessPatientName = QStringLiteral("REYES, ANA B");
         gblAssessHospNum = QStringLiteral("H1");
         gblAssessPatientNum = QStringLiteral("H1");
         auto w = std::make_shared<frmCashCM>();
         return [w] { w->mnuReprintCM->trigger(); };
     },
     "", "receipt OR77", "(H4, H4)|(H1, H1)", "nothing was printed"},
    {"the cash link's walk-in",
     [](test::ScriptedPrompts&) {
         // She paid OR77 at the cashier as a walk-in; the cash link took the receipt to her.
         gblConnection->execute(QStringLiteral("INSERT INTO Patient_Data..tbCashPatient (HospNum, LastName, FirstName, MiddleName) "
                                               "VALUES ('H1', 'REYES', 'ANA', 'B')"));
         requests::plugInOutpatientWindows();
         frmListPatient& w = frmListPatient::instance();
         w.setCashOrNum(QStringLiteral("OR77"));
         w.setCashPrice(380.00);
         w.cboPatientType->setCurrentIndex(2);
         w.cboSearchBy->setCurrentIndex(0);
         w.txtTextSearch->setText(QStringLiteral("REYES"));
         w.Search();
         w.mfgrdPatient->setCurrentCell(0, 0);
         return [&w] { w.cmdProcess->click(); };
     },
     "", "receipt OR77", "(H4, H4)|(H1)", "nothing was opened"},
    {"the cash-paid in-patients' choose",
     [](test::ScriptedPrompts&) {
         requests::plugInRequestWindows();
         frmListCashInPatient& w = frmListCashInPatient::instance();
         w.setPatOrNum(QStringLiteral("OR79"));
         w.setPatAmount(380.00);
         w.showModeless();
         return [&w] { w.cmdChoose->click(); };
     },
     "", "receipt OR79", "(H4, 1004)|(H1)", "nothing was opened"},
};

// A window still open on REYES opens nothing of MENDOZA's under her name, and says whose it is.
TEST_F(AnotherPatientsRowTest, AWindowOpenOnOnePatientOpensNothingOfAnothers)
{
    for (const OpenWindow& window : kOpenings) {
        SCOPED_TRACE(window.name);
        removeCharges(conn());
        charge(QStringLiteral("H1"), QStringLiteral("1001"), QStringLiteral("REYES, ANA B"));
        const std::function<void()> press = window.open(prompts);
        redrawForMendoza();
        prompts.clear();
        QStringList opened;
        {
            const QSet<QWidget*> before = [] {
                QSet<QWidget*> shown;
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (w->isVisible())
                        shown << w;
                return shown;
            }();
            test::ModalsClosed modals;
            press();
            opened = modals.opened;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->isVisible() && !before.contains(w))
                    opened << w->objectName();
        }

        const QStringList numbers = QString::fromLatin1(window.numbers).split(QLatin1Char('|'));
        EXPECT_EQ(prompts.texts().join(QLatin1Char('|')).toStdString(),
                  QStringLiteral("The server now holds %1 for MENDOZA, LUISA TORRES %2, not for REYES, ANA B %3 whom this window shows: %4.")
                      .arg(QString::fromLatin1(window.what), numbers[0], numbers[1], QString::fromLatin1(window.done))
                      .toStdString());
        EXPECT_TRUE(opened.isEmpty()) << opened.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(prompts.printed().isEmpty());
        frmListPatient::instance().close();
        frmListAssessment::instance().close();
        frmListCashInPatient::instance().close();
    }
}

// The paid list on a request another program wrote without a hospital number: Process takes it
// up while the server holds it so, and once the number is MENDOZA's it writes nothing and says whose.
TEST_F(AnotherPatientsRowTest, ThePaidListTakesUpARowWithoutAHospitalNumberOnlyWhileItIsSo)
{
    for (const bool redrawn : {false, true}) {
        SCOPED_TRACE(redrawn ? "the number now MENDOZA's" : "the row as listed");
        removeCharges(conn());
        charge(QStringLiteral("H1"), QStringLiteral("1001"), QStringLiteral("REYES, ANA B"));
        run(QStringLiteral("UPDATE Cardio..tbHrtMaster SET HospNum = NULL, Idnum = NULL"));
        run(QStringLiteral("INSERT INTO Billing..tbCashAssessment (RefNum, RevenueID, ItemID, Quantity, Amount, ORNumber) "
                           "VALUES ('C35H', 'HS', 'EX1', 1, 380.00, 'OR35')"));
        QPointer<frmPaidPatients> w = new frmPaidPatients;
        w->open();
        ASSERT_TRUE(w);
        ASSERT_EQ(w->mfgrdPatient->rowCount(), 1);
        if (redrawn)
            redrawForMendoza();
        const QString before = written();
        prompts.clear();
        w->cmdChoose->click();
        if (!redrawn) {
            EXPECT_EQ(prompts.texts().join(QLatin1Char('|')).toStdString(), "");
            EXPECT_EQ(value(QStringLiteral("SELECT AckStatus || ':' || AckBy FROM Cardio..tbHrtMaster WHERE RequestNum = '35'")).toString().toStdString(),
                      "1:CLERK");
        } else {
            EXPECT_EQ(prompts.texts().join(QLatin1Char('|')).toStdString(),
                      "The server now holds request 35 for MENDOZA, LUISA TORRES (H4, 1004), not for a patient without a hospital "
                      "number whom this window shows: nothing was written for it.");
            EXPECT_EQ(written().toStdString(), before.toStdString());
        }
        delete w;
    }
}

// A window still open on walk-in W1 (CRUZ, ANA) saves after a server brought back from a copy
// registered another person under the same number: neither a charge nor an assessment is
// written for the person the server now holds.
TEST_F(AnotherPatientsRowTest, AWalkInNumberTheServerNowHoldsForAnotherPersonTakesNothing)
{
    run(QStringLiteral("INSERT INTO Patient_Data..tbCashPatient (HospNum, LastName, FirstName, MiddleName) VALUES ('W1', 'DIAZ', 'JUAN', '')"));
    const test::SaveUnderWay underWay;   // the data layer's saves called without their windows
    const std::pair<const char*, std::function<void()>> saves[] = {
        {"a charge",
         [this] {
             requests::ChargeRequest r;
             r.patientType = QStringLiteral("O");
             r.patIdNum = r.idNumText = QStringLiteral("CASH");
             r.hospNum = QStringLiteral("W1");
             r.lastName = QStringLiteral("CRUZ");
             r.firstName = QStringLiteral("ANA");
             r.doctorId = QStringLiteral("0");
             r.doctor = QStringLiteral("DR. OUTSIDE");
             r.room = QStringLiteral("OPD");
             r.userCode = QStringLiteral("CLERK");
             r.clientName = QStringLiteral("DEMO");
             r.lines = {{QStringLiteral("HS"), QStringLiteral("EX1"), QStringLiteral("12-LEAD ECG"), QStringLiteral("ROUTINE"),
                         QStringLiteral("1"), QStringLiteral("380.00"), QStringLiteral("380.00"), QStringLiteral("HS"), {}, {}},
                        {}};
             QString formType;
             requests::saveOutpatientCharge(conn(), r, formType);
         }},
        {"an assessment",
         [this] {
             requests::AssessmentRequest r;
             r.hospNum = QStringLiteral("W1");
             r.idNum = QStringLiteral("CASH");
             r.lastName = QStringLiteral("CRUZ");
             r.firstName = QStringLiteral("ANA");
             r.userCode = QStringLiteral("CLERK");
             r.clientName = QStringLiteral("DEMO");
             r.lines = {{QStringLiteral("HS"), QStringLiteral("EX1"), QStringLiteral("12-LEAD ECG"), QStringLiteral("1"),
                         QStringLiteral("380.00"), {}, {}, {}}};
             requests::saveAssessment(conn(), r);
         }},
    };
    for (const auto& [save, run] : saves) {
        SCOPED_TRACE(save);
        const QString before = written();
        try {
            run();
            ADD_FAILURE() << "saved";
        } catch (const records::HeldForAnother& another) {
            EXPECT_EQ(another.message().toStdString(), "The server now holds walk-in number W1 for DIAZ, JUAN (W1), not for CRUZ, ANA (W1) "
                                                       "whom this window shows: nothing was written for it.");
        }
        EXPECT_EQ(written().toStdString(), before.toStdString());
    }
}

// A receipt picked from the cash-link list is charged for the walk-in chosen after it (NAVARRO)
// while the server holds it for REYES: nothing is charged and her paid item stays unmarked.
TEST_F(AnotherPatientsRowTest, AReceiptTheServerHoldsForAnotherPatientIsNotCharged)
{
    run(QStringLiteral("INSERT INTO Patient_Data..tbCashPatient (HospNum, LastName, FirstName, MiddleName) VALUES ('W2', 'NAVARRO', 'PEDRO', '')"));
    const test::SaveUnderWay underWay;   // the data layer's save called without its window
    requests::ChargeRequest r;
    r.patientType = QStringLiteral("O");
    r.patIdNum = r.idNumText = QStringLiteral("CASH");
    r.hospNum = QStringLiteral("W2");
    r.lastName = QStringLiteral("NAVARRO");
    r.firstName = QStringLiteral("PEDRO");
    r.doctorId = QStringLiteral("0");
    r.doctor = QStringLiteral("DR. OUTSIDE");
    r.room = QStringLiteral("OPD");
    r.userCode = QStringLiteral("CLERK");
    r.clientName = QStringLiteral("DEMO");
    r.cashBasis = true;
    r.cashOrNum = QStringLiteral("OR77");
    r.lines = {{QStringLiteral("HS"), QStringLiteral("EX1"), QStringLiteral("12-LEAD ECG"), QStringLiteral("ROUTINE"), QStringLiteral("1"),
                QStringLiteral("380.00"), QStringLiteral("380.00"), QStringLiteral("HS"), {}, {}},
               {}};
    const QString before = written();
    try {
        QString formType;
        requests::saveOutpatientCharge(conn(), r, formType);
        ADD_FAILURE() << "charged";
    } catch (const records::HeldForAnother& another) {
        EXPECT_EQ(another.message().toStdString(), "The server now holds receipt OR77 for REYES, ANA B (H1, H1), not for NAVARRO, PEDRO (W2) "
                                                   "whom this window shows: nothing was written for it.");
    }
    EXPECT_EQ(written().toStdString(), before.toStdString());
}

} // namespace
