#include "controls/ctlGrid.h"
#include "app/MdiMainMenu.h"
#include "login/frmProgSettings.h"
#include "login/frmUserRights.h"
#include "results/framework/frmCodedValues.h"
#include "patients/frmPatients.h"
#include "platform/database/SaveOnce.h"
#include "platform/settings/ProgramSettings.h"
#include "platform/suite/clsDrug.h"
#include "platform/suite/clsListDrugs.h"
#include "platform/suite/clsRexolook.h"
#include "platform/suite/frmSuitePickList.h"
#include "platform/suite/clsPatient.h"
#include "platform/suite/clsPatientSearch.h"
#include "platform/suite/clscodesearch.h"
#include "requests/assessment/AssessmentSave.h"
#include "requests/assessment/frmAssesment.h"
#include "requests/assessment/frmCashCM.h"
#include "requests/maintenance/frmCancel.h"
#include "requests/maintenance/frmCancellation.h"
#include "requests/outpatient/frmOutRequest.h"
#include "requests/supplies/frmSupplyEntry.h"
#include "results/framework/frmDefaultEntry.h"
#include "results/maintenance/frmCancelResult.h"
#include "results/maintenance/frmTavoroEchoNormalValuesTemplate.h"
#include "shared/Connections.h"
#include "shared/LoggedInTest.h"
#include "support/FailingProcedure.h"
#include "support/LostCommit.h"
#include "support/ModalDriver.h"
#include "support/ModalsClosed.h"
#include "support/SaveUnderWay.h"
#include "support/TcpProxy.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QThread>

#include <functional>
#include <map>
#include <optional>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <memory>
#include <ostream>

using namespace cardio;

// Every window that saves, its Save pressed as a user presses it with the answer of its COMMIT
// lost: the window says the outcome is not known, the station keeps the save, another window's
// Save is not held back, and the same typed again in a new opening is told what was stored
// (named) and writes nothing, at that Save and the next. A window that commits past its
// SaveOnce and the helper that tells the outcome fails here.
namespace {

// One opening of a window with the save typed: its Save, and its closing; and, in the window
// still open, another entry (Clear, or the window reloaded for another patient) and a change of
// what is typed (a line added, a value corrected), where the window has them.
struct Opening {
    std::function<void()> press;
    std::function<void()> close;
    std::function<void()> another = {};
    std::function<void()> change = {};
    std::function<bool()> shown = {};   // the window still stands open for another Save
};

// What another opening of the same typed again does: it asks before adding again what was stored
// (No writes nothing, Yes writes it again), writes over what was stored, or reads it stored.
enum class Again { Asked, AskedYesRefused, WritesOver, SeenStored };

class WindowLostCommitTest;

struct WindowSave {
    const char* name;
    const char* after;     // a statement of the save, before its commit
    const char* counted;   // counts what the save writes
    const char* stored;    // what the window names of the stored save
    // What the window says instead when what it reads again already shows the save stored (a
    // revoked line can no longer be tagged); none: it is told by the station's list.
    const char* seenStored;
    std::function<void(WindowLostCommitTest&)> seed;
    std::function<Opening(WindowLostCommitTest&)> open;
    Again again = Again::Asked;
    // 1 when the other entry was done as its own save: stored, or (another person at a
    // registration) asked about and left unregistered at the default No.
    const char* anotherWritten = nullptr;
    const char* changeWritten = nullptr;    // 1 when the change was stored, and no more than it
    std::function<void(WindowLostCommitTest&)> beforeAgain = {};   // what another opening finds first (a result entered again)
    int overRows = 0;   // rows a save that writes over adds to what `counted` counts (its log row)
};

void PrintTo(const WindowSave& save, std::ostream* os)
{
    *os << save.name;
}

QString text(const char* s)
{
    return QString::fromLatin1(s);
}

// Presses a grid's Enter on a code typed on its entry row.
void enterLine(ctlGrid& grid, const QString& dept, const QString& code)
{
    const int row = grid.Rows() - 1;
    grid.setCurrentRow(row);
    grid.SetCellText(row, 1, dept);
    grid.SetCellText(row, 2, code);
    grid.setCurrentCol(2);
    int enter = 13;
    emit grid.GridKey(enter);
}

// A window kept for the session, closed with its close box: its next opening is a new window.
void closeSessionWindow(QDialog& w)
{
    w.reject();
}

void retype(QLineEdit* box, const QString& typed)
{
    box->clear();
    QTest::keyClicks(box, typed);
}

// Demo hospital: out-patient 500001B, walk-in W0000001, the 12-LEAD ECG (HS001), doctor D003.
class WindowLostCommitTest : public test::LoggedInTest, public ::testing::WithParamInterface<WindowSave> {
public:
    void sql(const QString& statement) { run(statement); }
    db::Connection& database() { return conn(); }
    ui::Answer nextAnswer(ui::Answer answer)
    {
        prompts.answer(answer);
        return answer;
    }

protected:
    void SetUp() override
    {
        LoggedInTest::SetUp();
        loadDemoData();
        connectSuiteComponents();
        gblDrug = std::make_shared<clsDrug>();
        gblDrug->InitConnect(connection());
        gblDrugList = std::make_shared<clsListDrugs>();
        gblDrugList->InitConnection(connection());
        gblRexolook = std::make_shared<clsRexolook>();
        gblRexolook->setInitConnection(connection());
        gblPHLocationID = QStringLiteral("196");
        gblPHRevenueID = QStringLiteral("PH");
        gblClientName = QStringLiteral("DEMO");
        gblReportsPath = QStringLiteral(CARDIO_SOURCE_DIR "/Reports");
        gblIsHolidayToday = false;
        gblIsAllowMarkup = false;
        gblIsMarkup = false;
        gblIsAllowERRate = false;
        gblIsAllowValidate = false;
        gblIsAllowReaderFeeEntry = false;
        gblAssessCompleteInfo = false;
        gblValidatedUser.clear();
        // Right 19: charging without a supervisor's validation.
        run(QStringLiteral("INSERT INTO Cardio..tbHeartUserRights (EmployeeID, EmployeeRights) VALUES ('CLERK', '|19')"));
    }
    void TearDown() override
    {
        for (QWidget* session : std::initializer_list<QWidget*>{&frmOutRequest::instance(), &frmAssesment::instance(), &frmPatients::instance()})
            session->hide();
        frmOutRequest::instance().Timer1->stop();
        frmOutRequest::instance().Timer2->stop();
        frmAssesment::instance().Timer1->stop();
        frmAssesment::instance().Timer2->stop();
        frmCancellation::instance().hide();
        frmPHEntry::instance().hide();
        frmCancellation::instance().txtCSNum->clear();
        gblCancelMode = false;
        gblCodeSearch.reset();
        gblPatientMaster.reset();
        gblAdmission.reset();
        gblDrug.reset();
        gblDrugList.reset();
        gblRexolook.reset();
        gblPHRevenueID.clear();
        gblAssessNum.clear();
        gblAssessORNumber.clear();
        gblAssessPatientName.clear();
        gblAssessHospNum.clear();
        gblAssessPatientNum.clear();
        gblPHLocationID.clear();
        LoggedInTest::TearDown();
    }

    // The clerk and the program's connection reach the server through the options given.
    void logInThrough(const db::ConnectionOptions& options)
    {
        settings::saveConnectionOptions(options);
        ASSERT_TRUE(gblCurrentUser->logIn(QStringLiteral("CLERK"), QStringLiteral("SECRET")));
        gblConnection = db::Connection::open(options);
    }
    void logInAgain()
    {
        settings::saveConnectionOptions(scratch().options());
        ASSERT_TRUE(gblCurrentUser->logIn(QStringLiteral("CLERK"), QStringLiteral("SECRET")));
        gblConnection = connection();
    }
    int counted() { return value(text(GetParam().counted)).toInt(); }
    QString told() const { return prompts.texts().join(QLatin1Char('|')); }

    // Saves in a new opening until the server has told what became of the earlier try.
    QString savedAgain()
    {
        const Opening again = GetParam().open(*this);
        QElapsedTimer waited;
        QString shown;
        for (waited.start(); waited.elapsed() < 5000; QThread::msleep(50)) {
            prompts.clear();
            again.press();
            shown = told();
            if (!shown.contains(QLatin1String("has not told yet")))
                break;
        }
        again.close();
        return shown;
    }
};

// Charge slip C900 of in-patient H9 (admission 9001): request RV1, a 12-LEAD ECG a nurse asked for,
// not yet resulted; no bill written since.
void seedSlip(WindowLostCommitTest& t)
{
    for (const char* statement : {"DELETE FROM Cardio..tbHrtMaster WHERE Refnum = 'C900'", "DELETE FROM Billing..tbBillDailyBill",
                                  "DELETE FROM Patient_Data..tbMaster WHERE HospNum = 'H9'",
                                  "DELETE FROM Patient_Data..tbPatient WHERE IDNum = '9001'",
                                  "DELETE FROM Station..tbNurseCommunicationFile WHERE RequestNum = 'N9'",
                                  "DELETE FROM Station..tbNurseLogBook WHERE RequestNum = 'N9'",
                                  "INSERT INTO Patient_Data..tbMaster (HospNum, LastName, FirstName, MiddleName, Sex) VALUES ('H9', 'REYES', 'ANA', 'B', 'F')",
                                  "INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, RoomID) VALUES ('9001', 'H9', 'R1')",
                                  "INSERT INTO Station..tbNurseCommunicationFile (RequestNum, IdNum, ItemID, RevenueID) VALUES ('N9', '9001', 'HS001', 'HS')",
                                  "INSERT INTO Station..tbNurseLogBook (RequestNum, IdNum, ItemID, RevenueID) VALUES ('N9', '9001', 'HS001', 'HS')"})
        t.sql(text(statement));
    t.sql(QStringLiteral("INSERT INTO Cardio..tbHrtMaster (RequestNum, HospNum, Idnum, ItemID, Refnum, PatientType, RevenueID, Amount, "
                         "Quantity, requeststatus, NurseRequestNum, TransDate) VALUES ('RV1', 'H9', '9001', 'HS001', 'C900', 'I', 'HS', "
                         "350, 1, 'X', 'N9', '2026-03-02 09:30:00')"));
}

// Enter in a supply request's entry box with a text; a name goes through the pick list, whose
// first line is taken.
void enterSupply(frmSupplyEntry& w, const QString& typed, bool picked = false)
{
    if (picked)
        test::onNext<frmSuitePickList>([](frmSuitePickList* list) { list->cmdSelect->click(); });
    w.txtEntry->setText(typed);
    w.entryEnter();
}

// An assessment of walk-in W0000001 (the demo's NAVARRO), a 12-LEAD ECG, paid under OR77 and
// handed to its credit memo.
void seedPaidAssessment(WindowLostCommitTest& t)
{
    const test::SaveUnderWay underWay;   // the assessment saved without its window
    t.sql(QStringLiteral("DELETE FROM Billing..tbCashCMAdvise"));
    t.sql(QStringLiteral("DELETE FROM Billing..tbCashAssessment"));
    requests::AssessmentRequest r;
    r.hospNum = QStringLiteral("W0000001");
    r.idNum = QStringLiteral("CASH");
    r.lastName = QStringLiteral("NAVARRO");
    r.firstName = QStringLiteral("RICARDO");
    r.middleName = QStringLiteral("PINEDA");
    r.userCode = QStringLiteral("CLERK");
    r.lines = {{QStringLiteral("HS"), QStringLiteral("HS001"), QStringLiteral("12-LEAD ECG"), QStringLiteral("1"), QStringLiteral("350.00"), {}, {}, {}}};
    gblAssessNum = requests::saveAssessment(t.database(), r).number;
    gblAssessORNumber = QStringLiteral("OR77");
    gblAssessPatientName = QStringLiteral("NAVARRO, RICARDO PINEDA");
    gblAssessHospNum = QStringLiteral("W0000001");
    gblAssessPatientNum = QStringLiteral("W0000001");
    t.sql(QStringLiteral("UPDATE Billing..tbCashAssessment SET ORNumber = 'OR77'"));
}

// A value typed into a template's first box.
QLineEdit* templateValue(results::frmTavoroEchoNormalValuesTemplate& w)
{
    return w.findChild<QLineEdit*>(QStringLiteral("txtDL_0"));
}

const WindowSave kWindows[] = {
    {"the request window", "INSERT INTO cardio.tbHrtMaster",
     "SELECT COUNT(*) FROM Billing..tbBillDailyBill WHERE IdNum = '500001B' AND ItemID = 'HS001'",
     "SELECT 'charge slip ' || Refnum || ': 12-LEAD ECG, quantity 1, amount 400.00' FROM Cardio..tbHrtMaster WHERE Idnum = '500001B'", nullptr,
     [](WindowLostCommitTest& t) {
         t.sql(QStringLiteral("DELETE FROM Cardio..tbHrtMaster"));
         t.sql(QStringLiteral("DELETE FROM Billing..tbBillDailyBill"));
     },
     [](WindowLostCommitTest& t) {
         frmOutRequest& w = frmOutRequest::instance();
         const auto load = [&w](const QString& patient) {
             test::handAccount(w, patient);
             w.Form_Load();
             enterLine(*w.grdInput, QStringLiteral("HS"), QStringLiteral("HS001"));
         };
         load(QStringLiteral("500001B"));
         w.show();
         return Opening{[&w] { w.cmdSave->click(); },
                        [&w, &t] {
                            t.nextAnswer(ui::Answer::Yes);   // closed all the same
                            w.close();
                        },
                        [load] { load(QStringLiteral("500002B")); },
                        [&w] { enterLine(*w.grdInput, QStringLiteral("HS"), QStringLiteral("HS006")); },
                        [&w] { return w.isVisible(); }};
     },
     Again::Asked, "SELECT COUNT(*) FROM Billing..tbBillDailyBill WHERE IdNum = '500002B' AND ItemID = 'HS001'",
     "SELECT COUNT(*) FROM Billing..tbBillDailyBill WHERE ItemID = 'HS006'"},
    {"the assessment", "INSERT INTO billing.tbCashAssessment",
     "SELECT COUNT(*) FROM Billing..tbCashAssessment WHERE HospNum = 'W0000001' AND ItemID = 'HS001'",
     "SELECT 'assessment ' || MAX(RefNum) || ' of NAVARRO, RICARDO PINEDA: 12-LEAD ECG, quantity 1, amount 400.00' FROM Billing..tbCashAssessment "
     "WHERE HospNum = 'W0000001'",
     nullptr, [](WindowLostCommitTest& t) { t.sql(QStringLiteral("DELETE FROM Billing..tbCashAssessment")); },
     [](WindowLostCommitTest&) {
         frmAssesment& w = frmAssesment::instance();
         const auto walkIn = [&w](const QString& hospNum) {
             w.optWalkin->setChecked(true);
             w.txtHospNum->setText(hospNum);
             w.cmdFind_Click();
             w.txtDoctorID->setText(QStringLiteral("0"));
             w.txtDoctor->setText(QStringLiteral("DR. OUTSIDE"));
             enterLine(*w.grdInput, QStringLiteral("HS"), QStringLiteral("HS001"));
         };
         w.Form_Load();
         walkIn(QStringLiteral("W0000001"));
         return Opening{[&w] { w.SaveAssessment(); }, [&w] { closeSessionWindow(w); },
                        [&w, walkIn] {
                            w.cmdClear->click();
                            walkIn(QStringLiteral("W0000002"));
                        },
                        [&w] { enterLine(*w.grdInput, QStringLiteral("HS"), QStringLiteral("HS006")); }};
     },
     Again::Asked, "SELECT COUNT(*) FROM Billing..tbCashAssessment WHERE HospNum = 'W0000002' AND ItemID = 'HS001'",
     "SELECT COUNT(*) FROM Billing..tbCashAssessment WHERE ItemID = 'HS006'"},
    {"the walk-in registration", "INSERT INTO patient_data.tbCashPatient",
     "SELECT COUNT(*) FROM Patient_Data..tbCashPatient WHERE LastName = 'CRUZ'",
     "SELECT 'walk-in patient ' || HospNum || ', CRUZ, ANA' FROM Patient_Data..tbCashPatient WHERE LastName = 'CRUZ'", nullptr,
     [](WindowLostCommitTest& t) { t.sql(QStringLiteral("DELETE FROM Patient_Data..tbCashPatient WHERE LastName = 'CRUZ'")); },
     [](WindowLostCommitTest& t) {
         frmPatients& w = frmPatients::instance();
         w.show();
         retype(w.txtLastName, QStringLiteral("cruz"));
         retype(w.txtFirstName, QStringLiteral("ana"));
         return Opening{[&w, &t] {
                            t.nextAnswer(ui::Answer::Yes);   // "Are you sure?"
                            w.cmdSave->click();
                        },
                        [&w, &t] {
                            if (!w.isVisible())
                                return;
                            t.nextAnswer(ui::Answer::Yes);
                            w.cmdExit->click();
                        },
                        // Another person is asked about (No, the default, registers no one); the
                        // same person's address changed is told as not saved.
                        [&w] { retype(w.txtLastName, QStringLiteral("santos")); },
                        [&w] { retype(w.txtHouse, QStringLiteral("2 other st.")); }};
     },
     Again::Asked, "SELECT CASE WHEN COUNT(*) = 0 THEN 1 END FROM Patient_Data..tbCashPatient WHERE LastName = 'SANTOS'",
     "SELECT CASE WHEN COUNT(*) = 0 THEN 1 END FROM Patient_Data..tbCashPatient WHERE HouseStreet = '2 OTHER ST.'"},
    {"the result cancellation", "INSERT INTO build_file.tbBuildLogUserUpdate",
     "SELECT COUNT(*) FROM Build_File..tbBuildLogUserUpdate",
     "SELECT 'the cancellation of the result of request R1'", nullptr,
     [](WindowLostCommitTest& t) {
         t.sql(QStringLiteral("DELETE FROM Build_File..tbBuildLogUserUpdate"));
         t.sql(QStringLiteral("DELETE FROM Cardio..tbHrtLogBook WHERE RequestNum = 'R1'"));
         t.sql(QStringLiteral("DELETE FROM Cardio..tbHrtMaster WHERE RequestNum = 'R1'"));
         t.sql(QStringLiteral("INSERT INTO Cardio..tbHrtMaster (RequestNum, RequestStatus, HospNum, IdNum, ItemID) "
                              "VALUES ('R1', 'W', '500001', '500001B', 'HS001')"));
         t.sql(QStringLiteral("INSERT INTO Cardio..tbHrtLogBook (RequestNum, HospNum, IdNum, ItemID, FormType, UserID) "
                              "VALUES ('R1', '500001', '500001B', 'HS001', 'Q', 'CLERK')"));
     },
     [](WindowLostCommitTest&) {
         auto w = std::make_shared<results::frmCancelResult>();
         w->show();
         w->txtRequestNum->setText(QStringLiteral("R1"));
         w->cmdRetrive->click();
         w->txtReason->setText(QStringLiteral("wrong exam"));
         return Opening{[w] { w->cmdChoose->click(); }, [w] { w->close(); }, {},
                        [w] { w->txtReason->setText(QStringLiteral("wrong patient")); }};
     },
     // The result entered again and cancelled again on purpose.
     Again::WritesOver, nullptr, "SELECT CASE WHEN COUNT(*) = 1 THEN 1 END FROM Build_File..tbBuildLogUserUpdate",
     [](WindowLostCommitTest& t) {
         t.sql(QStringLiteral("INSERT INTO Cardio..tbHrtLogBook (RequestNum, HospNum, IdNum, ItemID, FormType, UserID) "
                              "VALUES ('R1', '500001', '500001B', 'HS001', 'Q', 'CLERK')"));
     },
     1},
    {"the echo template", "INSERT INTO cardio.tbechoNormalValuesTemplate",
     "SELECT COUNT(*) FROM CARDIO..tbechoNormalValuesTemplate WHERE DoctorID = 'D003' AND TempName = 'MINE'",
     "SELECT 'template number ' || MAX(TempID) FROM CARDIO..tbechoNormalValuesTemplate WHERE DoctorID = 'D003'", nullptr,
     [](WindowLostCommitTest& t) { t.sql(QStringLiteral("DELETE FROM CARDIO..tbechoNormalValuesTemplate WHERE DoctorID = 'D003'")); },
     [](WindowLostCommitTest&) {
         auto w = std::make_shared<results::frmTavoroEchoNormalValuesTemplate>();
         w->show();
         w->txtDocID->setText(QStringLiteral("D003"));
         w->txtDocID_Change();
         w->txtTempName->setText(QStringLiteral("MINE"));
         return Opening{[w] { w->cmdSave_Click(); }, [w] { w->close(); },
                        [w] { w->txtTempName->setText(QStringLiteral("OTHER")); },
                        [w] { templateValue(*w)->setText(QStringLiteral("55")); }};
     },
     Again::Asked, "SELECT COUNT(*) FROM CARDIO..tbechoNormalValuesTemplate WHERE TempName = 'OTHER'",
     "SELECT COUNT(*) FROM CARDIO..tbechoNormalValuesTemplate WHERE TempName = 'MINE' AND DL1 = '55'"},
    {"the revoke of a request", "", "SELECT COUNT(*) FROM Billing..tbBillDailyBill", "SELECT 'the revoking of request RV1'", nullptr, seedSlip,
     [](WindowLostCommitTest&) {
         gblCancelMode = true;
         auto w = std::make_shared<frmCancel>();
         w->setPatHospNum(QStringLiteral("H9"));
         w->setPatIdNum(QStringLiteral("9001"));
         w->setPatRequestNum(QStringLiteral("RV1"));
         w->setPatItemID(QStringLiteral("HS001"));
         w->setPatRefnum(QStringLiteral("C900"));
         w->txtRevenueID->setText(QStringLiteral("HS"));
         w->Form_Load();
         return Opening{[w] { w->cmdRevoke_Click(); }, [w] { w->close(); }};
     },
     Again::AskedYesRefused},
    {"the cancellation of a slip", "INSERT INTO billing.tbBillDailyBill", "SELECT COUNT(*) FROM Billing..tbBillDailyBill",
     "SELECT 'the revoking of slip C900'", "You have to tag some requests first.", seedSlip,
     [](WindowLostCommitTest& t) {
         frmCancellation& w = frmCancellation::instance();
         w.hide();
         w.txtCSNum->setText(QStringLiteral("C900"));
         w.Load_ChargeSlipRequests();
         for (int row = 0; row < w.grdRequests->rowCount(); ++row)
             if (w.grdRequests->item(row, frmCancellation::ColRequestNum)->text().trimmed() == QLatin1String("RV1"))
                 w.toggleTag(row);
         w.txtReason->setText(QStringLiteral("WRONG PATIENT"));
         return Opening{[&w, &t] {
                            t.nextAnswer(ui::Answer::Yes);
                            w.cmdCancel_Click();
                        },
                        [&w] { w.hide(); }};
     },
     Again::SeenStored},
    {"the credit memo", "INSERT INTO billing.tbCashCMAdvise", "SELECT COUNT(*) FROM Billing..tbCashCMAdvise",
     "SELECT 'credit memo ' || MAX(CMAdviseNum) FROM Billing..tbCashCMAdvise", "Please select item(s) to Process Cash Credit Memo!",
     seedPaidAssessment,
     [](WindowLostCommitTest&) {
         auto w = std::make_shared<frmCashCM>();
         // Column 7 holds an item's credit-memo state: "0" not credited yet.
         for (int row = 0; row < w->zivFlexCashCM->rowCount(); ++row)
             if (w->zivFlexCashCM->item(row, 7)->text().trimmed() == QLatin1String("0"))
                 emit w->zivFlexCashCM->cellClicked(row, 1);
         return Opening{[w] {
                            // With an item ticked (column 8) the supervisor is asked, and confirms; the
                            // slip of a memo stored is then shown, and closed.
                            bool ticked = false;
                            for (int row = 0; row < w->zivFlexCashCM->rowCount(); ++row)
                                ticked = ticked || w->zivFlexCashCM->item(row, 8)->text() == QLatin1String("1");
                            if (!ticked) {
                                w->lblExit1->click();
                                return;
                            }
                            std::unique_ptr<test::ModalsClosed> slipClosed;
                            test::onNextModal([&slipClosed](QWidget* validation) {
                                gblValidatedUser = QStringLiteral("SUP");
                                slipClosed = std::make_unique<test::ModalsClosed>();
                                validation->hide();
                            });
                            w->lblExit1->click();
                        },
                        [w] { w->close(); }};
     },
     Again::SeenStored},
    {"the supply request", "INSERT INTO station.tbNurseLogBook",
     "SELECT COUNT(*) FROM Station..tbNurseLogBook WHERE IdNum = '1000001' AND ItemID = 'PH0001'",
     "SELECT COUNT(*) || ' item(s) of the request for DELA CRUZ, JUANSANTOS: ASPIRIN 80MG TABLET, quantity 2, amount 6.00' FROM Station..tbNurseLogBook "
     "WHERE IdNum = '1000001'",
     nullptr, [](WindowLostCommitTest& t) { t.sql(QStringLiteral("DELETE FROM Station..tbNurseLogBook WHERE IdNum = '1000001'")); },
     [](WindowLostCommitTest&) {
         frmPHEntry& w = frmPHEntry::instance();
         w.Form_Load();
         w.optType2->setChecked(true);
         w.txtPname->setText(QStringLiteral("DELA"));
         test::onNext<frmSuitePickList>([](frmSuitePickList* list) { list->cmdSelect->click(); });
         w.selectPatient();
         enterSupply(w, QStringLiteral("ASPIR"), true);
         enterSupply(w, QStringLiteral("BID"));
         return Opening{[&w] { w.cmdSave->click(); }, [&w] { closeSessionWindow(w); }, {},
                        [&w] {
                            w.moveTo(w.itemRows(), 1);
                            enterSupply(w, QStringLiteral("NITRO"), true);
                            enterSupply(w, QStringLiteral("BID"));
                        }};
     },
     Again::Asked, nullptr, "SELECT COUNT(*) FROM Station..tbNurseLogBook WHERE IdNum = '1000001' AND ItemID = 'PH0002'"},
    {"a result form", "INSERT INTO cardio.tbHrtLogBook", "SELECT COUNT(*) FROM Cardio..tbHrtLogBook WHERE RequestNum = 'R5'",
     "SELECT 'the result of request R5'", nullptr,
     [](WindowLostCommitTest& t) {
         t.sql(QStringLiteral("DELETE FROM Cardio..tbHrtLogBook WHERE RequestNum = 'R5'"));
         t.sql(QStringLiteral("DELETE FROM Cardio..tbhrt_DefaultEntry WHERE RequestNum = 'R5'"));
         t.sql(QStringLiteral("DELETE FROM Cardio..tbHrtMaster WHERE RequestNum = 'R5'"));
         t.sql(QStringLiteral("INSERT INTO Cardio..tbHrtMaster (RequestNum, RequestStatus, HospNum, IdNum, ItemID, RevenueID, PatientType) "
                              "VALUES ('R5', 'X', '500001', '500001B', 'HS001', 'HS', 'O')"));
     },
     [](WindowLostCommitTest&) {
         auto w = std::make_shared<results::frmDefaultEntry>();
         w->setShowRecord(false);
         w->setPatHospNum(QStringLiteral("500001"));
         w->setPatIdNum(QStringLiteral("500001B"));
         w->setPatRequestNum(QStringLiteral("R5"));
         w->show();
         if (w->rtfInterpretation->toPlainText().isEmpty())
             w->rtfInterpretation->setPlainText(QStringLiteral("SINUS RHYTHM"));
         else   // another opening corrects the result
             w->rtfInterpretation->setPlainText(QStringLiteral("SINUS BRADYCARDIA"));
         return Opening{[w] { w->cmdSave->click(); }, [w] { w->close(); }, {},
                        [w] { w->rtfInterpretation->setPlainText(QStringLiteral("NORMAL SINUS RHYTHM")); },
                        [w] { return w->isVisible(); }};
     },
     Again::WritesOver, nullptr,
     "SELECT COUNT(*) FROM Cardio..tbhrt_DefaultEntry WHERE RequestNum = 'R5' AND Interpretation LIKE '%NORMAL SINUS RHYTHM%'"},
    {"the user rights", "INSERT INTO build_file.tbBuildLogUserUpdate",
     "SELECT COUNT(*) FROM Build_File..tbBuildLogUserUpdate WHERE Remarks LIKE '%EmployeeCode:CLERK'",
     "SELECT 'the rights of CLERK'", nullptr, [](WindowLostCommitTest& t) { t.sql(QStringLiteral("DELETE FROM Build_File..tbBuildLogUserUpdate")); },
     [](WindowLostCommitTest&) {
         auto w = std::make_shared<frmUserRights>();
         w->txtEmployeeID->setText(QStringLiteral("CLERK"));
         w->cmdSearch->click();
         w->grdUsers->setCurrentCell(0, 1);
         emit w->grdUsers->cellDoubleClicked(0, 1);
         w->lstRights->item(0)->setCheckState(w->lstRights->item(0)->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
         return Opening{[w] { w->cmdSave->click(); }, [w] { w->close(); }, {},
                        [w] { w->lstRights->item(1)->setCheckState(Qt::Checked); }};
     },
     Again::WritesOver, nullptr, "SELECT CASE WHEN COUNT(*) = 2 THEN 1 END FROM Build_File..tbBuildLogUserUpdate", {}, 1},
    {"the coded interpretations", "INSERT INTO build_file.tbcoHSNormalValues",
     "SELECT COUNT(*) FROM Build_File..tbcoHSNormalValues WHERE Description = 'WALK'",
     "SELECT 'the coded interpretation WALK'", nullptr,
     [](WindowLostCommitTest& t) { t.sql(QStringLiteral("DELETE FROM Build_File..tbcoHSNormalValues WHERE Description IN ('WALK', 'OTHER')")); },
     [](WindowLostCommitTest&) {
         auto w = std::make_shared<frmNormalValues>();
         w->cmdAdd_Click();
         w->txtDesc->setText(QStringLiteral("WALK"));
         w->rtfConclusion->setPlainText(QStringLiteral("NORMAL"));
         return Opening{[w] { w->cmdSave_Click(); }, [w] { w->close(); },
                        [w] { w->txtDesc->setText(QStringLiteral("OTHER")); }};
     },
     Again::Asked, "SELECT COUNT(*) FROM Build_File..tbcoHSNormalValues WHERE Description = 'OTHER'"},
    {"the rights catalogue", "INSERT INTO cardio.tbHeartUserSettings",
     "SELECT COUNT(*) FROM Cardio..tbHeartUserSettings WHERE Description = 'WALK'", "SELECT 'the right WALK'", nullptr,
     [](WindowLostCommitTest& t) { t.sql(QStringLiteral("DELETE FROM Cardio..tbHeartUserSettings WHERE Description IN ('WALK', 'OTHER')")); },
     [](WindowLostCommitTest&) {
         auto w = std::make_shared<frmProgSettings>();
         w->cmdAdd->click();
         w->txtDescription->setText(QStringLiteral("WALK"));
         return Opening{[w] { w->cmdSave->click(); }, [w] { w->close(); },
                        [w] { w->txtDescription->setText(QStringLiteral("OTHER")); }};
     },
     Again::Asked, "SELECT COUNT(*) FROM Cardio..tbHeartUserSettings WHERE Description = 'OTHER'"},
};

TEST_P(WindowLostCommitTest, TheSaveIsToldNotKnownKeptByTheStationAndNeverWrittenTwice)
{
    const WindowSave& window = GetParam();
    test::LostCommit::forEachWay(scratch().options(), [&](const test::LostCommit::Case& lost, db::ConnectionOptions& options, test::LostCommit& road) {
        // The rows an earlier way stored are gone with the seed: so is what the station knew of them.
        forgetStationSaves();
        window.seed(*this);
        ASSERT_NO_FATAL_FAILURE(logInThrough(options));
        const int before = counted();
        {
            const Opening first = window.open(*this);
            prompts.clear();
            road.loseNextCommit(window.after);
            first.press();
            road.passAgain();
            EXPECT_TRUE(prompts.wasAsked(db::notConfirmedText())) << told().toStdString();
            EXPECT_FALSE(told().contains(QLatin1String("Success"), Qt::CaseInsensitive)) << told().toStdString();
            EXPECT_EQ(db::UnconfirmedSaves::notKnown().size(), 1) << "the save went past the station's list of saves not confirmed";
            first.close();
        }
        EXPECT_EQ(test::LostCommit::anotherWindowSaves(userConnection()).toStdString(), "written");

        if (window.beforeAgain && lost.committed())
            window.beforeAgain(*this);
        const QString shown = savedAgain();
        if (lost.committed()) {
            const QString stored = value(text(window.stored)).toString();
            // A window kept between openings takes its own earlier try as its save; another opening
            // asks before adding it again (No, the default, writes nothing), or writes over it.
            const bool toldStored = shown.contains(db::savedEarlierText(stored)) || shown.contains(QStringLiteral("as %1.").arg(stored));
            const bool seenStored = window.seenStored && shown.contains(text(window.seenStored));
            EXPECT_TRUE(seenStored || toldStored || window.again == Again::WritesOver) << shown.toStdString() << " / stored: " << stored.toStdString();
            EXPECT_EQ(counted(), before + 1 + (window.again == Again::WritesOver ? window.overRows : 0)) << shown.toStdString();
        } else {
            EXPECT_EQ(counted(), before + 1) << shown.toStdString();
        }
        EXPECT_TRUE(db::UnconfirmedSaves::notKnown(gblConnection.get()).isEmpty());
        ASSERT_NO_FATAL_FAILURE(logInAgain());
        db::UnconfirmedSaves::keepIn(&settings::open);
    });
}

// After the loss, what the window does next is its own work: the same pressed again is the
// earlier try (named from what was stored); another entry is saved as its own (a registration
// asks about another person, and No says what it stored and that the one typed is not); a line added writes only what is not
// stored once the user says so, and a value corrected is written over where the save replaces;
// another opening of the same asks before adding it again, writing it only on Yes, or writes
// over what was stored. Nothing reads as saved that was not written.
TEST_P(WindowLostCommitTest, WhatTheWindowHoldsAfterTheAnswerWasLostIsSavedAsItsOwnWork)
{
    const WindowSave& window = GetParam();
    enum class Next { SamePressedAgain, AnotherEntry, Changed, AgainNo, AgainYes };
    const std::pair<Next, const char*> nexts[] = {{Next::SamePressedAgain, "the same pressed again"},
                                                  {Next::AnotherEntry, "another entry in the same window"},
                                                  {Next::Changed, "a line added or a value corrected"},
                                                  {Next::AgainNo, "the same typed again in another opening, No"},
                                                  {Next::AgainYes, "the same typed again in another opening, Yes"}};
    for (const auto& [next, name] : nexts) {
        SCOPED_TRACE(name);
        if ((next == Next::AnotherEntry && !window.anotherWritten) || (next == Next::Changed && !window.changeWritten))
            continue;
        db::ConnectionOptions options = scratch().options();
        std::string whyNot;
        const auto road = test::LostCommit::to(test::LostCommit::Way::AnswerThenReset, options, whyNot);
        if (!road)
            GTEST_SKIP() << whyNot;
        forgetStationSaves();
        window.seed(*this);
        ASSERT_NO_FATAL_FAILURE(logInThrough(options));
        const int before = counted();
        Opening first = window.open(*this);
        prompts.clear();
        road->loseNextCommit(window.after);
        first.press();
        road->passAgain();
        ASSERT_TRUE(prompts.wasAsked(db::notConfirmedText())) << told().toStdString();
        // The server tells once it has seen the session of the lost answer end.
        QElapsedTimer waited;
        for (waited.start(); !db::UnconfirmedSaves::notKnown(gblConnection.get()).isEmpty() && waited.elapsed() < 5000;)
            QThread::msleep(50);
        const QString stored = value(text(window.stored)).toString();
        prompts.clear();
        switch (next) {
        case Next::SamePressedAgain:
            first.press();
            EXPECT_EQ(counted(), before + 1) << told().toStdString();
            EXPECT_TRUE(told().contains(stored)) << told().toStdString() << " / stored: " << stored.toStdString();
            if (window.again != Again::WritesOver)
                EXPECT_FALSE(told().contains(QLatin1String("Success"), Qt::CaseInsensitive)) << told().toStdString();
            break;
        case Next::AnotherEntry:
            first.another();
            first.press();
            EXPECT_EQ(value(text(window.anotherWritten)).toInt(), 1) << told().toStdString();
            EXPECT_EQ(counted(), before + 1) << "the earlier entry written again: " << told().toStdString();
            EXPECT_TRUE(told().contains(stored)) << "the earlier try not named from what was stored: " << told().toStdString();
            break;
        case Next::Changed:
            first.change();
            nextAnswer(ui::Answer::Yes);   // "Save only what is not stored?"
            first.press();
            EXPECT_EQ(value(text(window.changeWritten)).toInt(), 1) << told().toStdString();
            if (window.again != Again::WritesOver)
                EXPECT_EQ(counted(), before + 1) << "what was stored written again: " << told().toStdString();
            EXPECT_TRUE(told().contains(stored)) << told().toStdString();
            break;
        case Next::AgainNo:
        case Next::AgainYes: {
            first.close();
            if (window.beforeAgain)
                window.beforeAgain(*this);
            const Opening again = window.open(*this);
            prompts.clear();
            const bool yes = next == Next::AgainYes;
            if (yes && window.again != Again::SeenStored)
                nextAnswer(ui::Answer::Yes);
            again.press();
            switch (window.again) {
            case Again::Asked:
            case Again::AskedYesRefused:
                EXPECT_TRUE(told().contains(QStringLiteral("as %1.").arg(stored)) && told().contains(QLatin1String("again?")))
                    << told().toStdString() << " / stored: " << stored.toStdString();
                EXPECT_EQ(counted(), before + (yes && window.again == Again::Asked ? 2 : 1)) << told().toStdString();
                break;
            case Again::WritesOver:
                EXPECT_FALSE(told().contains(QLatin1String("again?")) || told().contains(QLatin1String("not told yet"))) << told().toStdString();
                EXPECT_EQ(counted(), before + 1 + window.overRows) << told().toStdString();
                break;
            case Again::SeenStored:
                EXPECT_TRUE(told().contains(text(window.seenStored))) << told().toStdString();
                EXPECT_EQ(counted(), before + 1);
                break;
            }
            again.close();
            break;
        }
        }
        if (next != Next::AgainNo && next != Next::AgainYes)
            first.close();
        ASSERT_NO_FATAL_FAILURE(logInAgain());
    }
}

// A PostgreSQL cluster of this test's own, which it stops at once and brings back from a physical
// copy of itself, as a failover to a standby or a restore does: the server keeps its identity.
class CopiedCluster {
public:
    CopiedCluster()
    {
        if (geteuid() == 0)
            tool(QStringLiteral("chown"), {QStringLiteral("postgres"), m_root.path()});
        pg(QStringLiteral("initdb"), {QStringLiteral("-D"), data(), QStringLiteral("-U"), QStringLiteral("postgres"),
                                      QStringLiteral("--auth=trust"), QStringLiteral("-E"), QStringLiteral("UTF8"),
                                      QStringLiteral("--locale=C.UTF-8"), QStringLiteral("--no-sync")});
        m_port = freePort();
        start();
    }
    ~CopiedCluster() { stop(); }
    int port() const { return m_port; }
    bool running() const { return m_running; }

    // A physical copy of the cluster as it stands now.
    void copy()
    {
        QDir(copied()).removeRecursively();
        pg(QStringLiteral("pg_basebackup"), {QStringLiteral("-D"), copied(), QStringLiteral("-h"), m_root.path(), QStringLiteral("-p"),
                                             QString::number(m_port), QStringLiteral("-U"), QStringLiteral("postgres"),
                                             QStringLiteral("-X"), QStringLiteral("stream"), QStringLiteral("-c"), QStringLiteral("fast"),
                                             QStringLiteral("--no-sync")});
    }
    // The server stopped at once, and started again from the copy.
    void bringBackFromCopy()
    {
        stop();
        QDir(data()).removeRecursively();
        QDir().rename(copied(), data());
        start();
    }

private:
    QString data() const { return m_root.filePath(QStringLiteral("data")); }
    QString copied() const { return m_root.filePath(QStringLiteral("copy")); }
    void start()
    {
        m_running = pg(QStringLiteral("pg_ctl"), {QStringLiteral("-D"), data(), QStringLiteral("-l"), m_root.filePath(QStringLiteral("log")),
                                                  QStringLiteral("-w"), QStringLiteral("-o"),
                                                  QStringLiteral("-p %1 -k %2 -c listen_addresses=127.0.0.1 -c fsync=off").arg(m_port).arg(m_root.path()),
                                                  QStringLiteral("start")});
    }
    void stop()
    {
        if (m_running)
            pg(QStringLiteral("pg_ctl"), {QStringLiteral("-D"), data(), QStringLiteral("-m"), QStringLiteral("immediate"), QStringLiteral("-w"), QStringLiteral("stop")});
        m_running = false;
    }
    static int freePort()
    {
        const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        ::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
        ::close(probe);
        return ntohs(address.sin_port);
    }
    static bool pg(const QString& name, const QStringList& arguments)
    {
        const QString binary = QStringLiteral("/usr/lib/postgresql/15/bin/") + name;
        return geteuid() == 0 ? tool(QStringLiteral("runuser"), QStringList{QStringLiteral("-u"), QStringLiteral("postgres"), QStringLiteral("--"), binary} + arguments)
                              : tool(binary, arguments);
    }
    static bool tool(const QString& program, const QStringList& arguments)
    {
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(program, arguments);
        const bool done = process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
        EXPECT_TRUE(done) << program.toStdString() << ": " << process.readAll().toStdString();
        return done;
    }

    QTemporaryDir m_root;
    int m_port = 0;
    bool m_running = false;
};

// The lost save's server brought back from a copy: taken before the save, the copy does not hold
// it, and others' transactions take its number; taken after, it holds it.
struct BroughtBack {
    const char* name;
    bool copiedBeforeTheSave;
};
const BroughtBack kBroughtBack[] = {{"from a copy taken before the save", true}, {"from a copy taken after the save", false}};

// The windows' Saves on a server of the test's own.
class ServerBroughtBackTest : public WindowLostCommitTest {
protected:
    static void SetUpTestSuite()
    {
        if (test::testBackend() == db::Backend::PostgreSQL)
            s_cluster = std::make_unique<CopiedCluster>();
    }
    static void TearDownTestSuite() { s_cluster.reset(); }
    void SetUp() override
    {
        if (test::testBackend() != db::Backend::PostgreSQL)
            GTEST_SKIP() << "the embedded database knows its commits' outcome";
        ASSERT_TRUE(s_cluster->running());
        m_sharedPort = qgetenv("CARDIO_TEST_PGPORT");
        qputenv("CARDIO_TEST_PGPORT", QByteArray::number(s_cluster->port()));
        WindowLostCommitTest::SetUp();
    }
    void TearDown() override
    {
        if (m_sharedPort.isEmpty())
            return;
        WindowLostCommitTest::TearDown();
        qputenv("CARDIO_TEST_PGPORT", m_sharedPort);
    }
    // The transaction of the save the station keeps, by its number.
    static qint64 keptTransaction()
    {
        auto file = settings::open();
        file->beginGroup(QStringLiteral("StationSaves"));
        const QStringList entries = file->childGroups();
        return entries.size() == 1 ? file->value(entries.front() + QStringLiteral("/Transaction")).toLongLong() : 0;
    }
    // A window's Save on a fresh seed with its commit's answer lost, the server copied first
    // when `copyFirst`.
    struct LostSave {
        std::unique_ptr<test::LostCommit> road;   // the program's road to the server, kept to the end
        Opening opening;
        int before = 0;   // what the save counts, before it
        qint64 transaction = 0;
    };
    void loseASave(LostSave& lost, bool copyFirst)
    {
        db::ConnectionOptions options = scratch().options();
        std::string whyNot;
        lost.road = test::LostCommit::to(test::LostCommit::Way::AnswerThenReset, options, whyNot);
        ASSERT_TRUE(lost.road) << whyNot;
        forgetStationSaves();
        GetParam().seed(*this);
        ASSERT_NO_FATAL_FAILURE(logInThrough(options));
        lost.before = counted();
        if (copyFirst)
            s_cluster->copy();
        lost.opening = GetParam().open(*this);
        prompts.clear();
        lost.road->loseNextCommit(GetParam().after);
        lost.opening.press();
        lost.road->passAgain();
        ASSERT_TRUE(prompts.wasAsked(db::notConfirmedText())) << told().toStdString();
        lost.transaction = keptTransaction();
        ASSERT_GT(lost.transaction, 0);
    }
    // Another program's transactions on the server until they have passed `transactionId`.
    void othersPass(qint64 transactionId)
    {
        const auto other = openAnother();
        while (other->scalar(QStringLiteral("SELECT txid_current()")).toLongLong() <= transactionId + 1) {
        }
    }

    static std::unique_ptr<CopiedCluster> s_cluster;

private:
    QByteArray m_sharedPort;
};
std::unique_ptr<CopiedCluster> ServerBroughtBackTest::s_cluster;

// A save whose answer was lost, then its server brought back from a copy, others' transactions
// passing its number, and the same Save in the same window: a copy that does not hold it is
// written to, and the save is never told stored; one that holds it is told stored and not
// written again.
TEST_P(ServerBroughtBackTest, TheSameSaveIsToldStoredOnlyWhenTheServerHoldsIt)
{
    const WindowSave& window = GetParam();
    for (const BroughtBack& back : kBroughtBack) {
        SCOPED_TRACE(back.name);
        LostSave save;
        ASSERT_NO_FATAL_FAILURE(loseASave(save, back.copiedBeforeTheSave));
        const int before = save.before;
        const qint64 lost = save.transaction;
        Opening& first = save.opening;
        const QString stored = value(text(window.stored)).toString();
        if (!back.copiedBeforeTheSave)
            s_cluster->copy();
        s_cluster->bringBackFromCopy();
        othersPass(lost);

        prompts.clear();
        first.press();
        const bool toldStored = told().contains(QLatin1String("had stored"));
        if (back.copiedBeforeTheSave) {
            EXPECT_FALSE(toldStored) << told().toStdString();
            EXPECT_FALSE(told().contains(stored)) << told().toStdString();
            EXPECT_EQ(counted(), before + 1) << told().toStdString();
        } else {
            EXPECT_TRUE(toldStored && told().contains(stored)) << told().toStdString() << " / stored: " << stored.toStdString();
            EXPECT_EQ(counted(), before + 1) << "written again: " << told().toStdString();
        }
        first.close();
        ASSERT_NO_FATAL_FAILURE(logInAgain());
    }
}

// The windows' Saves with the connection cut at each statement of the save in turn (its asking
// of the station's list, its rows, its own proof row, its COMMIT): the Save fails or is told not
// known, the same connection serves the next statement and another window's save, and the next
// Save writes once.
class StatementWalkTest : public WindowLostCommitTest {
protected:
    void SetUp() override
    {
        if (test::testBackend() != db::Backend::PostgreSQL)
            GTEST_SKIP() << "the embedded database has no network to cut";
        WindowLostCommitTest::SetUp();
    }
    // One Save through `relay`, the connection cut at the statement `cutAt` of it, then the same
    // Save again until it is told; false when the Save sent fewer statements.
    bool pressCutAt(test::TcpProxy& relay, int cutAt)
    {
        Opening opening = GetParam().open(*this);
        prompts.clear();
        relay.cutAtStatement(cutAt);
        opening.press();
        const bool cut = !relay.cutPending();
        relay.cutAtStatement(0);
        m_firstTold = told();
        pressUntilTold(opening);
        opening.close();
        return cut;
    }
    QString m_firstTold;
    // The same Save again until the server has said what became of the cut one.
    void pressUntilTold(const Opening& opening)
    {
        QElapsedTimer waited;
        for (waited.start(); waited.elapsed() < 10000; QThread::msleep(50)) {
            const QString shown = told();
            // Told written, the user saves no more, unless the window still stands open with it.
            const bool toldWritten = (shown.contains(QLatin1String("Successfully Saved")) && !shown.contains(QLatin1String("Not Successfully")))
                                  || shown.contains(QLatin1String("had stored"));
            if (toldWritten && !opening.shown())
                return;
            const bool waiting = shown.isEmpty() || prompts.wasAsked(db::notConfirmedText()) || shown.contains(QLatin1String("has not told yet"))
                              || shown.contains(QLatin1String("not saved")) || shown.contains(QLatin1String("Not Successfully"))
                              || shown.contains(QLatin1String("connection"));
            if (!waiting)
                return;
            prompts.clear();
            opening.press();
        }
    }
};

TEST_P(StatementWalkTest, ACutAtEachStatementOfASaveLeavesItWrittenOnceAndTheConnectionServing)
{
    const WindowSave& window = GetParam();
    test::TcpProxy relay(scratch().options().port);
    const db::ConnectionOptions options = relay.relayed(scratch().options());
    ASSERT_NO_FATAL_FAILURE(logInThrough(options));
    int cutAt = 1;
    for (;; ++cutAt) {
        SCOPED_TRACE("the connection cut at statement " + std::to_string(cutAt));
        forgetStationSaves();
        window.seed(*this);
        const int before = counted();
        if (!pressCutAt(relay, cutAt))
            break;
        EXPECT_EQ(counted(), before + 1) << m_firstTold.toStdString() << " / then: " << told().toStdString();
        EXPECT_FALSE(prompts.wasAsked(db::notConfirmedText())) << told().toStdString();
        EXPECT_EQ(gblConnection->transactionDepth(), 0);
        EXPECT_EQ(gblConnection->scalar(QStringLiteral("SELECT 1")).toInt(), 1);
        EXPECT_EQ(test::LostCommit::anotherWindowSaves(*gblConnection), QStringLiteral("written"));
    }
    EXPECT_GT(cutAt, 10) << "the Save's statements were not walked";
    ASSERT_NO_FATAL_FAILURE(logInAgain());
}

const WindowSave* windowNamed(const char* name)
{
    for (const WindowSave& window : kWindows)
        if (std::string(window.name) == name)
            return &window;
    return nullptr;
}

// A window that does more once its save is stored (the slip, the log, the print), with the
// steps after its COMMIT that may fail. Whatever fails there is told with what was stored, what
// was not done and where it is done later, never as a save to type again, and the save stands once.
struct AfterSave {
    const char* name;
    const char* window;      // the window of kWindows whose seed and opening it takes
    const char* counted;     // counts what the save stores
    const char* stored;      // names what it stored, from the rows stored
    std::function<void()> press;   // none: the window's own Save
    const char* success;     // its success text, shown once the commit is answered
    const char* notDone;     // what the sentence says was not done
    enum class Slip { None, Printed, Shown } slip;   // what follows prints its slip at once, or shows it
    std::vector<const char*> failing;    // a procedure after the commit, failing at its first call
    std::vector<const char*> redoFrom;   // the main window's menu and entry through which it is done later,
    const char* redoInWindow = nullptr;  // or the window's own entry
    std::function<bool()> shown = {};    // the window still stands open
};

const AfterSave kAfterSaves[] = {
    {"the request window's Save", "the request window",
     "SELECT COUNT(*) FROM Billing..tbBillDailyBill WHERE IdNum = '500001B' AND ItemID = 'HS001'",
     "SELECT 'charge slip ' || Refnum FROM Cardio..tbHrtMaster WHERE Idnum = '500001B'",
     [] { frmOutRequest::instance().cmdSave->click(); }, "Data Successfully Saved!", "log", AfterSave::Slip::None, {"Cardio..sp_Hrt_UpdateLogRemarks"}, {}, nullptr,
     [] { return frmOutRequest::instance().isVisible(); }},
    {"the request window's Print", "the request window",
     "SELECT COUNT(*) FROM Billing..tbBillDailyBill WHERE IdNum = '500001B' AND ItemID = 'HS001'",
     "SELECT 'charge slip ' || Refnum FROM Cardio..tbHrtMaster WHERE Idnum = '500001B'",
     [] { frmOutRequest::instance().cmdSavePrint->click(); }, "Data Successfully Saved!", "not printed", AfterSave::Slip::Printed,
     {"Cardio..sp_hrt_getchargeslipbyrefnum", "Cardio..cardio_savechargeslip"}, {"mnuFileMaintenance", "mnuReprintCharge"}, nullptr,
     [] { return frmOutRequest::instance().isVisible(); }},
    {"the assessment's Print", "the assessment",
     "SELECT COUNT(*) FROM Billing..tbCashAssessment WHERE HospNum = 'W0000001' AND ItemID = 'HS001'",
     "SELECT 'assessment ' || MAX(RefNum) FROM Billing..tbCashAssessment WHERE HospNum = 'W0000001'",
     [] { frmAssesment::instance().cmdSavePrint->click(); }, "Data Successfully Saved.", "not printed", AfterSave::Slip::Printed, {"Cardio..cardio_savechargeslip"},
     {"mnuReports", "mnuAssessmentStatus"}},
    {"the credit memo", "the credit memo", "SELECT COUNT(*) FROM Billing..tbCashCMAdvise",
     "SELECT 'credit memo ' || MAX(CMAdviseNum) FROM Billing..tbCashCMAdvise", {}, "Item(s) Successfully Saved!", "not shown", AfterSave::Slip::Shown,
     {"PATIENT_DATA..sp_AOPD_Get_CreditMemo_Details"}, {}, "mnuReprintCM"},
    {"the cancellation of a slip", "the cancellation of a slip", "SELECT COUNT(*) FROM Billing..tbBillDailyBill",
     "SELECT 'the revoking of slip C900'", {}, "Request/s successfully revoked.", "not read again", AfterSave::Slip::None,
     {"Cardio..spHrt_Cancel_GetRequestInfo", "Cardio..spHrt_Cancel_GetRequests"}, {}, nullptr,
     [] { return frmCancellation::instance().cmdCancel->isEnabled(); }},
    {"the rights catalogue", "the rights catalogue", "SELECT COUNT(*) FROM Cardio..tbHeartUserSettings WHERE Description = 'WALK'",
     "SELECT 'the right WALK'", {}, "Record Successfully Added", "not read again", AfterSave::Slip::None, {"Cardio..spHeart_SearchProgramAccess"}},
};

class AfterTheStoredSaveTest : public WindowLostCommitTest {
protected:
    void SetUp() override
    {
        WindowLostCommitTest::SetUp();
        // The main window's captions, as the sentence names them.
        MdiMainMenu main;
        for (const AfterSave& after : kAfterSaves)
            for (const char* entry : after.redoFrom)
                m_captions[entry] = main.menuEntry(text(entry))->text().remove(QLatin1Char('&'));
    }
    int count(const AfterSave& after) { return value(text(after.counted)).toInt(); }
    // The window's Save pressed on a fresh seed; what it counts before.
    int pressed(const AfterSave& after, const std::function<void()>& armed)
    {
        const WindowSave& window = *windowNamed(after.window);
        forgetStationSaves();
        window.seed(*this);
        const int before = count(after);
        m_opening = window.open(*this);
        prompts.clear();
        armed();
        after.press ? after.press() : m_opening->press();
        return before;
    }
    // The caption of a window's own entry, in the window open.
    static QString captionInWindow(const char* entry)
    {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* action = window->findChild<QAction*>(text(entry)))
                return action->text().remove(QLatin1Char('&'));
        return {};
    }
    // The sentence after a stored save whose next step failed.
    void expectToldStored(const AfterSave& after)
    {
        const QString shown = told();
        const QString stored = value(text(after.stored)).toString();
        EXPECT_TRUE(shown.contains(stored)) << shown.toStdString() << " / stored: " << stored.toStdString();
        EXPECT_TRUE(shown.contains(text(after.notDone))) << shown.toStdString();
        for (const char* entry : after.redoFrom)
            EXPECT_TRUE(shown.contains(m_captions[entry])) << shown.toStdString() << " / done later from: " << m_captions[entry].toStdString();
        if (after.redoInWindow) {
            const QString caption = captionInWindow(after.redoInWindow);
            EXPECT_TRUE(!caption.isEmpty() && shown.contains(caption)) << shown.toStdString() << " / done later from: " << caption.toStdString();
        }
        for (const char* wrong : {"nothing of an unfinished save was stored", "try it again", "Cardio..", "Not Successfully"})
            EXPECT_FALSE(shown.contains(text(wrong), Qt::CaseInsensitive)) << shown.toStdString();
        if (after.shown)
            EXPECT_FALSE(after.shown()) << "the window offers its Save again";
    }
    std::map<std::string, QString> m_captions;
    std::optional<Opening> m_opening;
};

// Each step after the commit failing in turn.
TEST_F(AfterTheStoredSaveTest, AStepThatFailsAfterTheSaveIsToldWithWhatWasStored)
{
    for (const AfterSave& after : kAfterSaves)
        for (const char* procedure : after.failing) {
            SCOPED_TRACE(std::string(after.name) + ", " + procedure + " failing");
            std::unique_ptr<test::FailingProcedure> failing;
            const int before = pressed(after, [&] { failing = std::make_unique<test::FailingProcedure>(text(procedure), 1); });
            EXPECT_EQ(count(after), before + 1) << told().toStdString();
            expectToldStored(after);
        }
}

// The slip not printed or shown: its template missing from the reports folder, or the printer
// failing.
TEST_F(AfterTheStoredSaveTest, ASlipThatCannotBePrintedAfterTheSaveIsToldWithWhatWasStored)
{
    const QTemporaryDir emptyFolder;
    const struct {
        const char* name;
        bool printerOnly;
        std::function<void()> fail;
    } ways[] = {{"the slip's template missing", false, [&] { gblReportsPath = emptyFolder.path(); }},
                {"the printer failing", true, [&] { prompts.printTo(emptyFolder.filePath(QStringLiteral("no folder/slip.pdf"))); }}};
    for (const auto& way : ways)
        for (const AfterSave& after : kAfterSaves) {
            if (after.slip == AfterSave::Slip::None || (way.printerOnly && after.slip != AfterSave::Slip::Printed))
                continue;
            SCOPED_TRACE(std::string(after.name) + ", " + way.name);
            const int before = pressed(after, way.fail);
            gblReportsPath = QStringLiteral(CARDIO_SOURCE_DIR "/Reports");
            EXPECT_EQ(count(after), before + 1) << told().toStdString();
            expectToldStored(after);
        }
}

// The connection cut at each statement after the Save's COMMIT answered in turn (the slip, the
// log, the print): a cut that fails what follows is told with what was stored.
TEST_F(AfterTheStoredSaveTest, ACutAtEachStatementAfterTheCommitIsToldWithWhatWasStored)
{
    if (test::testBackend() != db::Backend::PostgreSQL)
        GTEST_SKIP() << "the embedded database has no network to cut";
    test::TcpProxy relay(scratch().options().port);
    const db::ConnectionOptions options = relay.relayed(scratch().options());
    ASSERT_NO_FATAL_FAILURE(logInThrough(options));
    for (const AfterSave& after : kAfterSaves) {
        int toldFailed = 0;
        for (int cutAt = 1;; ++cutAt) {
            SCOPED_TRACE(std::string(after.name) + ", the connection cut at statement " + std::to_string(cutAt) + " after the commit");
            // No statement goes out between the commit's answer and the success told.
            bool armed = false;
            const int before = pressed(after, [&] {
                prompts.whileShown(text(after.success), [&] {
                    armed = true;
                    relay.cutAtStatement(cutAt);
                });
            });
            ASSERT_TRUE(armed) << "the save was not told stored: " << told().toStdString();
            const bool cut = !relay.cutPending();
            relay.cutAtStatement(0);
            if (!cut)
                break;
            EXPECT_EQ(gblConnection->scalar(QStringLiteral("SELECT 1")).toInt(), 1);
            EXPECT_EQ(count(after), before + 1) << told().toStdString();
            // Nothing told after its success: the statement cut was a read, sent again on the connection made anew.
            if (prompts.texts().constLast() == text(after.success))
                continue;
            ++toldFailed;
            expectToldStored(after);
        }
        EXPECT_GT(toldFailed, 0) << after.name << ": no cut after the commit failed what follows";
    }
    ASSERT_NO_FATAL_FAILURE(logInAgain());
}

// A save whose answer was lost, learnt stored (by the station asking, as its poll and its other
// windows do), then its server brought back from a copy taken before it: it is stored no more,
// so the same window's Save again, or another opening of the same, writes it once, neither told
// stored nor asked.
TEST_P(ServerBroughtBackTest, ASaveLearntStoredIsWrittenAgainOnceTheServerNoLongerHoldsIt)
{
    const WindowSave& window = GetParam();
    for (const bool sameWindow : {true, false}) {
        SCOPED_TRACE(sameWindow ? "the same window's Save again" : "another opening");
        LostSave save;
        ASSERT_NO_FATAL_FAILURE(loseASave(save, true));
        const int before = save.before;
        const qint64 lost = save.transaction;
        Opening& first = save.opening;
        QElapsedTimer waited;
        for (waited.start(); !db::UnconfirmedSaves::notKnown(gblConnection.get()).isEmpty() && waited.elapsed() < 5000;)
            QThread::msleep(50);
        ASSERT_EQ(counted(), before + 1) << "the lost save not stored";

        s_cluster->bringBackFromCopy();
        othersPass(lost);
        ASSERT_EQ(counted(), before);
        std::optional<Opening> again;
        if (!sameWindow) {
            first.close();
            again = window.open(*this);
        }
        prompts.clear();
        (again ? *again : first).press();
        EXPECT_FALSE(told().contains(QLatin1String("had stored")) || told().contains(QLatin1String("again?"))) << told().toStdString();
        EXPECT_EQ(counted(), before + 1) << told().toStdString();
        (again ? *again : first).close();
        ASSERT_NO_FATAL_FAILURE(logInAgain());
    }
}

// The walk holds every window of the program that saves: a window added later with a save of its
// own fails here until the walk takes it in.
TEST(EveryWindowThatSaves, IsWalked)
{
    // The main window, with its commands, links every window of the program into this test.
    [[maybe_unused]] volatile auto linked = &MdiMainMenu::commandNames;
    QStringList program, walked;
    for (const QString& name : db::SavingWindow::all())
        if (!name.startsWith(QLatin1String("test: ")))
            program << name;
    for (const WindowSave& window : kWindows)
        walked << text(window.name);
    program.sort();
    program.removeDuplicates();
    walked.sort();
    EXPECT_EQ(program, walked);
}

std::string caseName(const ::testing::TestParamInfo<WindowSave>& info)
{
    std::string name = info.param.name;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(EveryWindowThatSaves, WindowLostCommitTest, ::testing::ValuesIn(kWindows), caseName);
INSTANTIATE_TEST_SUITE_P(RequestAndResult, StatementWalkTest,
                         ::testing::Values(*windowNamed("the request window"), *windowNamed("a result form")), caseName);
INSTANTIATE_TEST_SUITE_P(RequestAndResult, ServerBroughtBackTest,
                         ::testing::Values(*windowNamed("the request window"), *windowNamed("a result form")), caseName);

} // namespace
