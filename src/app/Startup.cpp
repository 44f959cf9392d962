/*
 * Takes the program from its settings to a shown main window, and takes the shared objects down
 * again when that does not succeed. Main calls startUp, which prepares the database, logs a user
 * in, hands that user's connection to the components held in the gbl pointers, then records the
 * log-in and builds the window. The order matters: the steps after the log-in read gblCurrentUser,
 * and the last ones read gblConnection. A step that cannot go on yields a null window or throws,
 * and Main answers both by releasing the shared objects.
 */
#include "app/Startup.h"
#include "app/MdiMainMenu.h"
#include "app/ProgramEnd.h"
#include "app/frmExit.h"
#include "app/frmFirstUser.h"
#include "app/frmUpgrade.h"
#include "login/Validations.h"
#include "platform/database/SaveOnce.h"
#include "platform/hospitaldb/Counters.h"
#include "platform/hospitaldb/HospitalDatabases.h"
#include "platform/settings/ProgramSettings.h"
#include "platform/suite/KeyPress.h"
#include "platform/suite/clsCurrentUser.h"
#include "platform/suite/clsDrug.h"
#include "platform/suite/clsListDrugs.h"
#include "platform/suite/clsPatient.h"
#include "platform/suite/clsPatientSearch.h"
#include "platform/suite/clsRexolook.h"
#include "platform/suite/clscodesearch.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Prompts.h"
#include "requests/assessment/frmAssesment.h"
#include "requests/frmRequest.h"
#include "requests/outpatient/frmListCashComm.h"
#include "requests/outpatient/frmOutRequest.h"
#include "requests/packages/frmExamPackages.h"
#include "results/ecg/EcgForms.h"
#include "results/stress/StressForms.h"
#include "results/numbered/NumberedForms.h"
#include "results/monitoring/MonitoringForms.h"
#include "results/echo/EchoForms.h"
#include "results/echo2d/Echo2dForms.h"
#include "results/arterial/ArterialForms.h"
#include "results/venous/VenousForms.h"
#include "results/carotid/CarotidForms.h"
#include "results/neuro/NeuroForms.h"
#include "results/legs/LegsForms.h"
#include "results/multiecho/MultiEchoForms.h"
#include "results/renal/RenalForms.h"
#include "records/ResultForms.h"
#include "results/maintenance/ChooserWindows.h"
#include "results/framework/ResultDispatch.h"
#include "shared/Globals.h"
#include "shared/SiteSettings.h"

#include <QCoreApplication>
#include <QDateTime>

using cardio::ui::Prompts;

namespace cardio::app {

// Drops the program's shared references; an object lives on while somebody else still holds it.
// The connection goes last, after the objects that were connected through it. Resetting an empty
// pointer does nothing, so this also suits a start that ended before all of them were made.
void releaseSharedObjects()
{
    gblKeyPress.reset();
    gblCurrentUser.reset();
    gblPatient.reset();
    gblAdmission.reset();
    gblPatientMaster.reset();
    gblCodeSearch.reset();
    gblPatientSearch.reset();
    gblRexolook.reset();
    gblDrug.reset();
    gblDrugList.reset();
    gblConnection.reset();
}

// Only asks the Qt event loop to end with code 0: the call returns, and the caller's remaining
// code still runs.
void endProgram()
{
    QCoreApplication::exit(0);
}

// Works on gblCurrentUser itself, so a cancelled log-in leaves a user object there that is not
// connected; the return value, not a null test, tells the outcome.
bool logInUser()
{
    cardio::login::forgetValidations();
    // Lets go of the old user before the new one is constructed; the assignment alone would
    // construct first and release afterwards.
    gblCurrentUser.reset();
    gblCurrentUser = std::make_shared<clsCurrentUser>();
    gblCurrentUser->setPasswordDeptCode(QStringLiteral("17"));
    gblCurrentUser->ShowMain();
    return gblCurrentUser->Connected();
}

} // namespace cardio::app

namespace {

// Settings, cipher and database; on a database without users, the first user.
// False when the first-user entry was cancelled.
bool prepareDatabase()
{
    cardio::settings::loadCipher();
    // The saves an earlier run left not confirmed are still this station's to find out.
    cardio::db::UnconfirmedSaves::keepIn(&cardio::settings::open);
    const cardio::db::ConnectionOptions options = cardio::settings::connectionOptions();
    QStringList pending;
    {
        // The block ends the upgrade window before the warning below is shown; only the list of
        // pending work outlives it.
        frmUpgrade upgrade;
        pending = cardio::hospitaldb::upgradeOnItsOwnThread(options, upgrade.progress());
    }
    // The upgrade's connection belonged to its thread: this thread's own finds the database current.
    const std::shared_ptr<cardio::db::Connection> connection = cardio::hospitaldb::openProgramDatabase(options);
    // What the upgrade left for the administrator is said once a start.
    if (!pending.isEmpty())
        Prompts::show(QStringLiteral("The database is upgraded but for this, which every start tries again:\n\n%1")
                          .arg(pending.join(QStringLiteral("\n\n"))),
                      QString(), cardio::ui::Icon::Warning);
    if (!cardio::hospitaldb::hasNoUsers(*connection))
        return true;
    frmFirstUser first(connection);
    return first.exec() == QDialog::Accepted;
}

std::unique_ptr<MdiMainMenu> startUp()
{
    if (!prepareDatabase())
        return nullptr;

    gblRexolook = std::make_shared<clsRexolook>();
    gblDrugList = std::make_shared<clsListDrugs>();
    gblDrug = std::make_shared<clsDrug>();

    if (!cardio::app::logInUser())
        return nullptr;

    // From here on the start works on the connection of the logged-in user; the one opened in
    // prepareDatabase was held there by a local pointer.
    auto connection = gblCurrentUser->SQLConnection();
    connection->setDefaultDatabase(QStringLiteral("CARDIO"));
    readSiteSettings(*connection);
    gblResultsPath = QCoreApplication::applicationDirPath() + QStringLiteral("/Results");
    gblReportsPath = QCoreApplication::applicationDirPath() + QStringLiteral("/Reports");

    gblKeyPress = std::make_shared<KeyPress>();
    gblPatient = std::make_shared<clsPatient>();
    gblPatientSearch = std::make_shared<clsPatientSearch>();
    gblCodeSearch = std::make_shared<clscodesearch>();

    gblRexolook->Initialize_Classes();
    gblRexolook->setInitConnection(connection);
    gblRexolook->setHospital(gblCompanyName);
    gblRexolook->setRevenueId(gblRevenueID);

    gblCodeSearch->setMTS_Server(gblMTSServer);
    gblCodeSearch->setSearchMode(true);
    gblCodeSearch->Initialize_Classes();
    gblCodeSearch->setCompanyName(gblCompanyName);
    gblCodeSearch->setConnection(connection);

    if (gblDrugList->InitConnection(connection) && !gblDrug->InitConnect(connection)) {
        Prompts::show(QStringLiteral("Cannot load supplies list."), QString(), cardio::ui::Icon::Critical);
        return nullptr;
    }
    if (!gblPatientSearch->InitConnection(connection->connectionString(), gblMTSServer))
        return nullptr;

    // Published only once the components above have been through their connecting, and needed by
    // the calls that follow.
    gblConnection = connection;
    gblPatient->OpenConnection(gblConnection->connectionString());
    gblAdmission = gblPatientSearch->Admission();
    gblPatientMaster = gblPatient->clsPatientMaster();
    cardio::requests::plugInRequestWindows();
    cardio::requests::plugInOutpatientWindows();
    cardio::requests::plugInCashLinkPicker();
    cardio::requests::plugInAssessmentWindow();

    // Comes after every step that can return without a window, so those starts leave no log-in
    // record. An exception here still ends the start, through Main.
    gblConnection->callProcedure(QStringLiteral("Cardio..SP_Hrt_UserLogin"),
                                 {modRedurIzadi::NextLogSequence(), gblCurrentUser->EmployeeCode(), QStringLiteral("Login; "),
                                  QDateTime::currentDateTime(), QString()});

    // The registry is filled before the main window exists, so it is complete when the user can
    // first act.
    modRedurIzadi::registerResultWindows();
    auto window = std::make_unique<MdiMainMenu>();
    window->Form_Load();
    cardio::ui::maximize(window.get());
    window->show();
    return window;
}

} // namespace

namespace modRedurIzadi {

void registerResultWindows()
{
    // A result window not built for a form type is the message window.
    cardio::results::ResultForms::addWindow<frmExit>(QStringLiteral("frmExit"));
    frmExamPackages::registerForm();
    cardio::results::ecg::registerEcgForms();
    cardio::results::stress::registerStressForms();
    cardio::results::numbered::registerNumberedForms();
    cardio::results::monitoring::registerMonitoringForms();
    cardio::results::echo::registerEchoForms();
    cardio::results::echo2d::registerEcho2dForms();
    cardio::results::arterial::registerArterialForms();
    cardio::results::carotid::registerCarotidForms();
    cardio::results::neuro::registerNeuroForms();
    cardio::results::legs::registerLegsForms();
    cardio::results::maintenance::registerChooserWindows();
    cardio::results::venous::registerVenousForms();
    cardio::results::multiecho::registerMultiEchoForms();
    cardio::results::renal::registerRenalForms();
}

// Reads through the logged-in user's connection, so gblCurrentUser must be set and connected
// before the call.
qint64 NextLogSequence()
{
    return cardio::hospitaldb::nextNumber(*gblCurrentUser->SQLConnection(), QStringLiteral("logsequence"));
}

// An exception has already unwound startUp when it is caught here, so a window built by then is
// destroyed before the shared objects are released.
std::unique_ptr<MdiMainMenu> Main()
{
    try {
        auto window = startUp();
        if (!window)
            cardio::app::releaseSharedObjects();
        return window;
    } catch (const std::exception& e) {
        Prompts::show(QString::fromUtf8(e.what()), QString(), cardio::ui::Icon::Critical);
        cardio::app::releaseSharedObjects();
        return nullptr;
    }
}

} // namespace modRedurIzadi
