/*
 * Runs the small windows that ask which of two result forms to open. TwoWayChooser supplies the
 * layout and opens the chosen form with the patient's and request's numbers. RecordingChooser
 * first records the choice and opens the form unless the request turns out to be held for another
 * patient. The concrete windows supply captions and form names, and frmTavoroSelection works its
 * forms out from the captions it is given. registerChooserWindows makes all four creatable by
 * name.
 */
#include "results/maintenance/ChooserWindows.h"
#include "platform/suite/clsPatient.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Prompts.h"
#include "records/RowPatient.h"
#include "results/framework/ResultDispatch.h"
#include "results/framework/ResultForm.h"
#include "shared/Globals.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QPushButton* chooserButton(QWidget* owner, const char* name, const QString& caption)
{
    QPushButton* button = cardio::ui::newButton(owner, name, caption);
    button->setMinimumSize(cardio::ui::twips(2400), cardio::ui::twips(600));
    return button;
}

} // namespace

namespace cardio::results::maintenance {

// Creates the form by its registered name, passing on the chooser's numbers, and then either runs
// it or prints from it. The chooser's own parent becomes the form's parent.
void TwoWayChooser::openTarget(const QString& form, bool showRecord)
{
    ResultFormOpening opening;
    opening.ShowRecord = showRecord;
    opening.PatHospNum = m_hospNum;
    opening.PatIdNum = m_idNum;
    opening.PatRequestNum = m_requestNum;
    // The unique_ptr owns the window, so it is destroyed when this method returns; exec blocks
    // until the dialog closes, which keeps it alive long enough.
    std::unique_ptr<QDialog> window = ResultForms::create(form, opening, parentWidget());
    if (!m_showsReport) {
        window->exec();
        return;
    }
    // In report mode the form is never run as a dialog: it is created just to print the saved
    // result. The cast gives null for a window that is not a ResultForm, and then nothing is
    // printed.
    if (auto* result = qobject_cast<ResultForm*>(window.get()))
        result->printSavedResult();
}

void TwoWayChooser::showEvent(QShowEvent* event)
{
    // Taken when the window is shown rather than when it is built, so an opener can still set the
    // flag in between. Once m_loadedShowRecord tests true, later shows leave it as it is.
    if (!m_loadedShowRecord)
        m_loadedShowRecord = m_showRecord;
    QDialog::showEvent(event);
}

// Puts a framed picture box before each button, named Picture1 and Picture2 from top to bottom. It
// installs the window's layout, and a widget holds only one, so a chooser calls it once and sets
// no other.
void TwoWayChooser::layOut(QPushButton* first, QPushButton* second)
{
    auto* layout = new QVBoxLayout(this);
    int index = 1;
    for (QPushButton* button : {first, second}) {
        auto* row = new QHBoxLayout;
        auto* picture = new QLabel(this);
        picture->setObjectName(QStringLiteral("Picture%1").arg(index++));
        picture->setFixedSize(ui::twips(600), ui::twips(600));
        picture->setFrameShape(QFrame::Box);
        row->addWidget(picture);
        row->addWidget(button);
        layout->addLayout(row);
    }
}

// ---------------------------------------------------------------- frmCombined

// ---------------------------------------------------------------- the recording choosers

void RecordingChooser::choose(int button)
{
    // The button number is the position in m_choices, so each window's connections must keep to
    // the order of the choices passed to its constructor.
    const Choice& choice = m_choices[size_t(button)];
    m_choiceCode = QString::fromLatin1(choice.code);
    // m_choiceCode is set before this call because Save_FormType derives the stored value from it.
    if (Save_FormType())
        openTarget(choice.form, loadedShowRecord());
}

// A failure is shown and the chosen form still opens, with no choice on record. A request the
// server now holds for another patient is refused with the sentence naming both, and no form
// opens on it: false.
bool RecordingChooser::Save_FormType()
{
    // For the echo format C1 gives 0 and C2 gives 1; for the venous table UE gives 0 and LE gives
    // 1.
    const int value = m_table == ChoiceTable::EchoFormat ? (m_choiceCode == QLatin1String("C2") ? 1 : 0)
                                                         : (m_choiceCode == QLatin1String("UE") ? 0 : 1);
    try {
        recordChoice(*gblConnection, m_table, value, requestNum(), {hospNum(), idNum()});
    } catch (const records::HeldForAnother& another) {
        // Handlers are tried in order, so this one stands before the general one, which lets the
        // form open.
        ui::Prompts::show(another.message(), QString(), ui::Icon::Warning);
        return false;
    } catch (const std::exception& e) {
        ui::Prompts::show(QStringLiteral("Error: ") + QString::fromUtf8(e.what()), QStringLiteral("Database Error"), ui::Icon::Warning);
    }
    return true;
}

// Has to run before a form is requested by one of these names. Three windows need only their type;
// frmTavoroSelection has its own factory because its captions arrive with the opening.
void registerChooserWindows()
{
    ResultForms::addWindow<frmCombined>(QStringLiteral("frmCombined"));
    ResultForms::addWindow<frmCombined_VOKT>(QStringLiteral("frmCombined_VOKT"));
    ResultForms::addWindow<frmVenousCombine_VOKT>(QStringLiteral("frmVenousCombine_VOKT"));
    ResultForms::add(QStringLiteral("frmTavoroSelection"), [](const ResultFormOpening& opening, QWidget* owner) {
        std::unique_ptr<QDialog> window = ResultForms::windowFactory<frmTavoroSelection>()(opening, owner);
        // The cast relies on the factory above having built exactly this type. The captions are
        // set before the window is handed out, as they decide which forms its buttons open.
        static_cast<frmTavoroSelection*>(window.get())->setSelection(opening.selection);
        return window;
    });
}

} // namespace cardio::results::maintenance

namespace cardio::results {

frmCombined::frmCombined(QWidget* parent) : TwoWayChooser(parent)
{
    setObjectName(QStringLiteral("frmCombined"));
    setWindowTitle(QStringLiteral("Combined Venous/Arterial "));
    btnVenous = chooserButton(this, "btnVenous", QStringLiteral("Venous Doppler"));
    btnArterial = chooserButton(this, "btnArterial", QStringLiteral("Arterial Doppler"));
    layOut(btnVenous, btnArterial);
    // The target is looked up at the click, so it follows the client name as it stands then.
    ui::connectGuarded(btnVenous, &QPushButton::clicked, this, [this] { openTarget(targetForms().at(0), loadedShowRecord()); });
    ui::connectGuarded(btnArterial, &QPushButton::clicked, this, [this] { openTarget(targetForms().at(1), loadedShowRecord()); });
}

// The venous form comes first and the arterial second, because the buttons take entries 0 and 1.
// The client name is compared exactly, letter case included, and any other name gets the _Ver2
// pair.
QStringList frmCombined::targetForms() const
{
    if (gblClientName == QLatin1String("HOLWE"))
        return {QStringLiteral("frmVenousLower"), QStringLiteral("frmArterialDuplexLower")};
    return {QStringLiteral("frmAddVenousLower_Ver2"), QStringLiteral("frmArterialLower_Ver2")};
}

// ---------------------------------------------------------------- frmTavoroSelection

frmTavoroSelection::frmTavoroSelection(QWidget* parent) : TwoWayChooser(parent)
{
    setObjectName(QStringLiteral("frmTavoroSelection"));
    auto* layout = new QVBoxLayout(this);
    auto* header = new QFormLayout;
    // Each entry pairs an object name with the address of the member that receives the new field.
    // Labels are matched by position, so fields and labels must be kept in the same order and
    // number.
    const std::initializer_list<std::pair<const char*, QLineEdit**>> fields{
        {"txtReqNum", &txtReqNum}, {"txtHospNum", &txtHospNum}, {"txtName", &txtName},
        {"txtBdate", &txtBdate},   {"txtAge", &txtAge},         {"txtSex", &txtSex}};
    const QStringList labels{" Req. Num.", " HospNum", " Name:", " Birthdate", " Age", " Sex"};
    int row = 0;
    for (const auto& [name, field] : fields) {
        *field = ui::newField(this, name);
        header->addRow(labels.at(row++), *field);
    }
    layout->addLayout(header);
    for (int index = 0; index < 2; ++index) {
        // The buttons start without text; setSelection supplies it. The shared name is replaced at
        // once by cmdsel_0 or cmdsel_1.
        cmdsel[size_t(index)] = chooserButton(this, "cmdsel", QString());
        cmdsel[size_t(index)]->setObjectName(QStringLiteral("cmdsel_%1").arg(index));
        ui::connectGuarded(cmdsel[size_t(index)], &QPushButton::clicked, this, [this, index] { cmdsel_Click(index); });
        layout->addWidget(cmdsel[size_t(index)]);
    }
}

// Finds the row for the window caption, then takes its first form if the button's caption equals
// firstCaption and its second form for any other text. "PERIPHERAL VENOUS DUPLEX SCAN" with "Upper
// Extremity" gives frmTavoroVenousUpper; with any other button text it gives frmTavoroVenousLower.
QString frmTavoroSelection::targetOf(const QString& windowCaption, const QString& buttonCaption)
{
    struct Pair {
        const char* windowCaption;
        const char* firstCaption;
        const char* first;
        const char* second;
    };
    // Captions are compared exactly. The two arterial and venous rows differ only by the
    // ampersand, which alone decides between the lower and the upper forms, so it must not be
    // stripped or tidied away.
    static const Pair pairs[] = {
        {"PERIPHERAL VENOUS DUPLEX SCAN", "Upper Extremity", "frmTavoroVenousUpper", "frmTavoroVenousLower"},
        {"PERIPHERAL ARTERIAL DUPLEX SCAN", "Upper Extremities", "frmTavoroUpperExtremities", "frmTavoroLowerExtremities"},
        {"ARTERIAL AND VENOUS", "Lower Venous", "frmTavoroVenousLower", "frmTavoroLowerExtremities"},
        {"ARTERIAL AND &VENOUS", "Upper Venous", "frmTavoroVenousUpper", "frmTavoroUpperExtremities"},
        {"TREADMILL EXERCISE TEST", "Mod Bruce Protocol", "frmTavoroBruce", "frmTavoroNaughton"},
    };
    // The fallback for a window caption that matches no row; it stays outside the table, so its
    // empty caption is never compared.
    static const Pair carotid{"", "Carotid DS", "frmTavoroCarotidDS", "frmTavoroTCD"};
    const Pair* chosen = &carotid;
    for (const Pair& pair : pairs)
        if (windowCaption == QLatin1String(pair.windowCaption)) {
            chosen = &pair;
            break;
        }
    return QString::fromLatin1(buttonCaption == QLatin1String(chosen->firstCaption) ? chosen->first : chosen->second);
}

void frmTavoroSelection::setSelection(const QStringList& captions)
{
    // The list holds first button, second button and window title, in that order; a shorter list
    // changes nothing.
    if (captions.size() < 3)
        return;
    cmdsel[0]->setText(captions.at(0));
    cmdsel[1]->setText(captions.at(1));
    setWindowTitle(captions.at(2));
}

void frmTavoroSelection::cmdsel_Click(int index)
{
    // Passes ShowRecord(), where the other choosers pass loadedShowRecord().
    openTarget(targetForms().at(index), ShowRecord());
}

// Worked out afresh from the texts on screen, so rewording a button or the title also changes
// which form opens.
QStringList frmTavoroSelection::targetForms() const
{
    return {targetOf(windowTitle(), cmdsel[0]->text()), targetOf(windowTitle(), cmdsel[1]->text())};
}

void frmTavoroSelection::showEvent(QShowEvent* event)
{
    if (!m_loaded) {
        // Set before the load, so a read that fails is not tried again when the window is next
        // shown.
        m_loaded = true;
        // A failing read shows its text; the window opens all the same.
        ui::guardedCommand([this] { Form_Load(); });
    }
    TwoWayChooser::showEvent(event);
}

void frmTavoroSelection::Form_Load()
{
    txtReqNum->setText(requestNum());
    // Without a patient master, or when the patient does not load, only the request number is
    // filled in.
    if (!gblPatientMaster || !gblPatientMaster->LoadPatient(hospNum()))
        return;
    txtHospNum->setText(hospNum());
    txtName->setText(gblPatientMaster->LastName() + QStringLiteral(", ") + gblPatientMaster->FirstName()
                     + gblPatientMaster->MiddleName().left(1) + QLatin1Char('.'));
    txtBdate->setText(gblPatientMaster->BirthDate());
    txtAge->setText(gblPatientMaster->Age());
    txtSex->setText(gblPatientMaster->Sex());
}

// Adult is choice 0 with code C1 and Pedia is choice 1 with code C2; the numbers in the
// connections below point into this list.
frmCombined_VOKT::frmCombined_VOKT(QWidget* parent)
    : RecordingChooser(parent, maintenance::ChoiceTable::EchoFormat,
                       {{{"C1", QStringLiteral("frmElectroCardiography_VOKT")}, {"C2", QStringLiteral("frm2DEchoPedia_VOKT")}}})
{
    setObjectName(QStringLiteral("frmCombined_VOKT"));
    setWindowTitle(QStringLiteral("Combined Pedia/Adult "));
    btnAdult = chooserButton(this, "btnAdult", QStringLiteral("Adult"));
    btnPedia = chooserButton(this, "btnPedia", QStringLiteral("Pedia"));
    layOut(btnAdult, btnPedia);
    ui::connectGuarded(btnAdult, &QPushButton::clicked, this, [this] { choose(0); });
    ui::connectGuarded(btnPedia, &QPushButton::clicked, this, [this] { choose(1); });
}

// Upper is choice 0 with code UE, recorded as 0, and Lower is choice 1 with code LE, recorded as
// 1.
frmVenousCombine_VOKT::frmVenousCombine_VOKT(QWidget* parent)
    : RecordingChooser(parent, maintenance::ChoiceTable::VenousDuplex,
                       {{{"UE", QStringLiteral("frmVenousDuplexScanUpper_VOKT")}, {"LE", QStringLiteral("frmVenousLower_VOKT")}}})
{
    setObjectName(QStringLiteral("frmVenousCombine_VOKT"));
    setWindowTitle(QStringLiteral("Venous Duplex Scan Upper and Lower Extremities"));
    btnUpper = chooserButton(this, "btnUpper", QStringLiteral("Upper"));
    btnLower = chooserButton(this, "btnLower", QStringLiteral("Lower"));
    layOut(btnUpper, btnLower);
    ui::connectGuarded(btnUpper, &QPushButton::clicked, this, [this] { choose(0); });
    ui::connectGuarded(btnLower, &QPushButton::clicked, this, [this] { choose(1); });
}

} // namespace cardio::results
