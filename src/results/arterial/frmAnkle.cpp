/*
 * Defines the ankle/brachial window as data: the stored row, the bindings of its controls and the
 * form's settings, which the constructor hands to ResultForm. The constructor then adds the user
 * line and joins the index panel to a button on the Details page, and loaded() fills the user
 * line. Column names tie the parts together: what a control stores under must also be listed in
 * ankleRow().
 */
#include "results/arterial/frmAnkle.h"
#include "results/arterial/AnklePanel.h"
#include "platform/ui/FormBehaviour.h"

#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>

using namespace cardio::results;
using namespace cardio::results::arterial;

namespace {

const QString kDetails = QStringLiteral("Details");

// The picture is given as a function because this binding is built at program start, before a
// QApplication exists to allow widgets, and because each panel needs a label of its own.
const Binding kPanel = AnklePanel::declare(
    {.title = QStringLiteral("ANKLE/BRACHIAL INDEX"),
     .picture = [] { return new QLabel(QStringLiteral("Ankle/Brachial Index (ABI) Results")); },
     .note = QStringLiteral("(Note: Use the higher arm pressure for both the left and right arm ABI calculations)"),
     .legend = {"Ankle/Brachial Index Interpretation", "0.30 or below  - Severe Disease", "0.31 or 0.50    - Moderate to Severe Disease",
                "0.51 or 0.80    - Moderate Disease", "0.81 or 0.95    - Mild Disease", "0.96 or above - Generally Normal"}});

// The panel, then each side's arm pressure, ankle over highest arm pressure, and index on it.
QList<Binding> panelBindings()
{
    // The last argument is the row in the frame, and the column comes from the control's name:
    // "txtHighArm1" stands third in Right and stores HighArm1. The two index boxes are bound as
    // typed entries, just like the pressures.
    const auto box = &AnklePanel::box;
    return {kPanel,
            box("txtPressure1", "Pressure:", "Right", 0),
            box("txtRightAnkle", "Right Ankle Pressure", "Right", 1),
            box("txtHighArm1", "Highest Arm Pressure", "Right", 2),
            box("txtABI1", "= Right ABI", "Right", 3),
            box("txtPressure2", "Pressure:", "Left", 0),
            box("txtLeftAnkle", "Left Ankle Pressure", "Left", 1),
            box("txtHighArm2", "Highest Arm Pressure", "Left", 2),
            box("txtABI2", "= Left ABI", "Left", 3)};
}

RecordDeclaration ankleRow()
{
    RecordDeclaration d;
    d.table = QStringLiteral("Cardio..tbHrt_Ankle");
    d.procedure = QStringLiteral("Cardio..sp_HrtAnkle");
    d.columns = {{QStringLiteral("RequestNum")}};
    d.arguments = {RecordArgument::mode(), RecordArgument::key(), RecordArgument::resultDate()};
    // The order here is also that of the procedure's arguments after mode, key and result date:
    // Facility is argument 4, Indication1 7, Symptom1 18, Pressure1 26 and ABI2 33. A name
    // inserted midway shifts every later argument.
    QStringList names{"Facility", "Test", "Notes"};
    // The counts 11 and 8 must match the numbers of captions that ankleChecks() binds.
    for (int i = 1; i <= 11; ++i)
        names << QStringLiteral("Indication%1").arg(i);
    for (int i = 1; i <= 8; ++i)
        names << QStringLiteral("Symptom%1").arg(i);
    names << QStringList{"Pressure1", "Pressure2", "RightAnkle", "LeftAnkle", "HighArm1", "HighArm2", "ABI1", "ABI2"};
    for (const QString& name : names) {
        d.columns << RecordColumn{name};
        d.arguments << RecordArgument::value(name);
    }
    return d;
}

} // namespace

namespace cardio::results {

const ResultFormProfile& frmAnkle::declaration()
{
    static const ResultFormProfile p = [] {
        ResultFormProfile p;
        p.caption = QStringLiteral("Ankle/Brachial Index");
        p.exam = ankleRow();
        p.examAlwaysRead = true;
        p.headerCaptions = {{header::Reader, QStringLiteral("Reader")}};
        p.hiddenHeaderRows = {header::ExamName};
        // Enter moves on only from the panel's boxes; the others keep the focus.
        p.enter = ui::EnterRule::StaysPut;
        p.enterIn.insert(AnklePanel::kName, ui::EnterRule::MovesOn);
        p.bindings << Binding::box(QStringLiteral("txtFacility"), QStringLiteral("Facility Performing"), QStringLiteral("Facility"),
                                   Codec::AsTyped, {header::Page, {}})
                   << Binding::box(QStringLiteral("txtTest"), QStringLiteral("Test"), QStringLiteral("Test"), Codec::AsTyped,
                                   {header::Page, {}})
                   << ankleChecks(kDetails)
                   << Binding::memo(QStringLiteral("txtNotes"), QStringLiteral("Notes:"), QStringLiteral("Notes"), Codec::PlainBackticks,
                                    {kDetails, QStringLiteral("Notes:")})
                   << panelBindings();
        // Arguments 13 on: empty, the verifier (none: this form never verifies).
        p.logTail = {LogArgument::Empty, LogArgument::Verifier};
        p.reportFile = QStringLiteral("Ankle.rpt");
        p.reportCaption = QStringLiteral("Ankle/Brachial Index");
        p.readerPicked = NameFormat::LastCommaFirst;
        p.readerSearchByName = true;
        p.commandRow = CommandRow::printSave();
        // Must follow the assignment of printSave(), which replaces the whole command row and
        // would undo this setting.
        p.commandRow.technicianShown = false;
        return p;
    }();
    return p;
}

frmAnkle::frmAnkle(QWidget* parent) : ResultForm(declaration(), parent)
{
    tabResult->tabBar()->hide();
    m_user = addUserLine(this);
    cardio::ui::TypedTextFilter::install(txtReaderId, true, false);
    // The base constructor has already made the panel from the profile's bindings, so it is looked
    // up here by the same binding and only its opener remains to be added.
    picEval = control<AnklePanel>(kPanel);
    cmdEvaluation1 = picEval->addOpener(page(kDetails));
}

void frmAnkle::loaded()
{
    showOpened(*this, m_user);
}

} // namespace cardio::results
