/*
 * Collects the details of a walk-in patient, registers them and passes the new hospital number to
 * the assessment window. exec empties the form, and the change signals of most fields then decide
 * whether Save is enabled and whether closing asks first. The town, zip code and civil status
 * boxes are completed through the shared code search, started by their buttons or by the event
 * filter on Enter and on leaving the box. The look-ups keep codes beside the visible text, and
 * save sends those codes instead of the text. A failed save leaves the window open with its
 * entries.
 */
#include "patients/frmPatients.h"
#include "patients/PatientData.h"
#include "patients/RequestEntryWindows.h"
#include "platform/suite/clscodesearch.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/SessionWindow.h"
#include "shared/Connections.h"
#include "shared/Globals.h"
#include "shared/SaveTold.h"
#include "shared/modRedurIzadi.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using cardio::ui::Answer;
using cardio::ui::Buttons;
using cardio::ui::Icon;
using cardio::ui::Prompts;
using cardio::ui::connectGuarded;

namespace {

// What displayText gives for the untouched birth date mask. It must match the input mask and its
// blank character set in the constructor, or an empty date would be taken for a typed one.
const QString kEmptyDate = QStringLiteral("__/__/____");

bool isEnter(QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// Gives access to the shared code search and throws when it has not been set up, so the look-ups
// can use the result without testing for null.
clscodesearch& codeSearch()
{
    if (!gblCodeSearch)
        throw cardio::db::DatabaseError(QStringLiteral("The code search is not initialised."));
    return *gblCodeSearch;
}

} // namespace

frmPatients& frmPatients::instance()
{
    return cardio::ui::sessionWindow<frmPatients>([] { return new frmPatients; });
}

namespace {

// This window's saves, among the program's windows that save.
const cardio::db::SavingWindow kSaves("the walk-in registration");

} // namespace

frmPatients::frmPatients() : m_saveOnce(kSaves)
{
    setObjectName(QStringLiteral("frmPatients"));
    setWindowTitle(QStringLiteral("Walk-In Patients"));

    auto line = [this](QLineEdit*& box, const char* name, bool upper) {
        box = new QLineEdit(this);
        box->setObjectName(QString::fromLatin1(name));
        cardio::ui::TypedTextFilter::install(box, upper);
    };
    line(txtLastName, "txtLastName", true);
    line(txtFirstName, "txtFirstName", true);
    line(txtMiddleName, "txtMiddleName", true);
    cboSex = new QComboBox(this);
    cboSex->setObjectName(QStringLiteral("cboSex"));
    cboSex->addItems({QStringLiteral("MALE"), QStringLiteral("FEMALE")});
    mskBdate = new QLineEdit(this);
    mskBdate->setObjectName(QStringLiteral("mskBdate"));
    mskBdate->setInputMask(QStringLiteral("99/99/9999;_"));
    line(txtAge, "txtAge", false);
    line(txtHouse, "txtHouse", true);
    line(txtBarangay, "txtBarangay", true);
    line(txtTown, "txtTown", true);
    line(txtZipCode, "txtZipCode", false);
    line(txtCivilStatus, "txtCivilStatus", true);
    // The boxes of the typed walk-in fields, in the order of their declaration.
    QLineEdit* const typed[] = {txtLastName, txtFirstName, txtMiddleName, txtHouse, txtBarangay, txtAge};
    // Box i takes the length of field i, so the array has to follow the order of walkInFields()
    // and may not be longer: txtHouse at index 3 gets the length of walkInFields()[3].
    for (std::size_t i = 0; i < std::size(typed); ++i)
        typed[i]->setMaxLength(cardio::patients::walkInFieldLength(cardio::patients::walkInFields()[i]));
    cmdTown = new QToolButton(this);
    cmdTown->setObjectName(QStringLiteral("cmdTown"));
    cmdTown->setText(QStringLiteral("..."));
    cmdCivilStatus = new QToolButton(this);
    cmdCivilStatus->setObjectName(QStringLiteral("cmdCivilStatus"));
    cmdCivilStatus->setText(QStringLiteral("..."));

    auto button = [this](QPushButton*& control, const char* name, const QString& caption) {
        control = cardio::ui::newButton(this, name, caption);
    };
    button(cmdSave, "cmdSave", QStringLiteral("&Save"));
    button(cmdIgnore, "cmdIgnore", QStringLiteral("&Ignore"));
    button(cmdExit, "cmdExit", QStringLiteral("&Exit"));

    auto* frame = new QGroupBox(QStringLiteral("Patients Information"), this);
    auto* form = new QFormLayout(frame);
    form->addRow(QStringLiteral("Last Name"), txtLastName);
    form->addRow(QStringLiteral("First Name"), txtFirstName);
    form->addRow(QStringLiteral("Middle Name"), txtMiddleName);
    form->addRow(QStringLiteral("Sex"), cboSex);
    form->addRow(QStringLiteral("Birth Date"), mskBdate);
    form->addRow(QStringLiteral("Age"), txtAge);
    form->addRow(QStringLiteral("St./House No."), txtHouse);
    form->addRow(QStringLiteral("Barangay"), txtBarangay);
    auto* town = new QHBoxLayout();
    town->addWidget(txtTown, 1);
    town->addWidget(cmdTown);
    town->addWidget(txtZipCode);
    form->addRow(QStringLiteral("Town/Province"), town);
    auto* civil = new QHBoxLayout();
    civil->addWidget(txtCivilStatus, 1);
    civil->addWidget(cmdCivilStatus);
    form->addRow(QStringLiteral("Civil Status"), civil);
    auto* buttons = new QHBoxLayout();
    buttons->addStretch(1);
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdIgnore);
    buttons->addWidget(cmdExit);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addLayout(buttons);

    // The zip code and civil status boxes are left out because filterEvent handles Enter for them:
    // it runs the look-up first and then moves the focus itself.
    for (QWidget* field : QList<QWidget*>{txtLastName, txtFirstName, txtMiddleName, cboSex, mskBdate, txtAge, txtHouse,
                                          txtBarangay, txtTown})
        cardio::ui::declareEnter(field, cardio::ui::EnterRule::MovesOn);
    for (QWidget* field : QList<QWidget*>{mskBdate, txtTown, txtZipCode, txtCivilStatus})
        field->installEventFilter(this);
    cardio::ui::showsWholeText(txtTown);
    // The sex list takes typed keys as capitals; its items are.
    cboSex->setEditable(false);

    // Birth date and zip code are not connected, so typing in them alone neither enables Save nor
    // makes closing ask.
    for (QLineEdit* box : {txtLastName, txtFirstName, txtMiddleName, txtHouse, txtBarangay, txtTown, txtCivilStatus, txtAge})
        connectGuarded(box, &QLineEdit::textChanged, this, [this](const QString& text) { changed(text); });
    connectGuarded(cboSex, &QComboBox::currentTextChanged, this, [this](const QString& text) { changed(text); });
    connectGuarded(cmdTown, &QToolButton::clicked, this, [this] { lookUpTown(); });
    connectGuarded(cmdCivilStatus, &QToolButton::clicked, this, [this] { lookUpCivilStatus(); });
    connectGuarded(cmdIgnore, &QPushButton::clicked, this, [this] { ignore(); });
    connectGuarded(cmdSave, &QPushButton::clicked, this, [this] { save(); });
    connectGuarded(cmdExit, &QPushButton::clicked, this, [this] { close(); });
}

int frmPatients::exec()
{
    for (QLineEdit* box : {txtLastName, txtFirstName, txtMiddleName, txtAge, txtHouse, txtBarangay, txtTown, txtZipCode, txtCivilStatus})
        box->clear();
    mskBdate->clear();
    cboSex->setCurrentIndex(0);
    m_addressCode.clear();
    m_civilStatusCode.clear();
    m_lookedUp.clear();
    // Has to follow the clearing above, which itself emits change signals: setting the sex back
    // from FEMALE to MALE reports a text that is not empty, and changed would leave Save enabled
    // on an empty form.
    m_changed = false;
    cmdSave->setEnabled(false);
    move(0, 0);
    txtLastName->setFocus();
    return QDialog::exec();
}

// The last change decides: a box left with text enables Save, a box emptied disables it.
void frmPatients::changed(const QString& text)
{
    m_changed = !text.isEmpty();
    cmdSave->setEnabled(m_changed);
}

// Searches for the typed text and, after a pick, rewrites the box as town, province and code, and
// keeps the code for the save. Without a pick the text and the earlier code stay as they are.
void frmPatients::lookUpTown()
{
    if (codeSearch().SearchListing(txtTown->text(), clscodesearch::Address)) {
        const AddressRow& address = codeSearch().AddressRecord();
        txtZipCode->setText(address.ResultCode);
        txtTown->setText(address.Town + QStringLiteral(", ") + address.Province + QStringLiteral(" - ") + address.ResultCode);
        m_addressCode = address.ResultCode;
    }
    // Recorded after the box was rewritten and also when nothing was picked, so leaving the box
    // does not start the same search again.
    m_lookedUp.insert(txtTown, txtTown->text());
}

// Returns false when the search gives no address. filterEvent uses that to keep the user in the
// zip code box.
bool frmPatients::lookUpZipCode()
{
    if (!codeSearch().SearchListing(txtZipCode->text(), clscodesearch::Address))
        return false;
    const AddressRow& address = codeSearch().AddressRecord();
    txtZipCode->setText(address.ResultCode);
    txtTown->setText(address.Town.trimmed() + QStringLiteral(", ") + address.Province);
    return true;
}

// Works as the town look-up does: the box shows the description, while the code kept beside it is
// what save passes on.
void frmPatients::lookUpCivilStatus()
{
    if (codeSearch().SearchListing(txtCivilStatus->text(), clscodesearch::CivilStatus)) {
        txtCivilStatus->setText(codeSearch().CivilStatusRecord().CivilStatus);
        m_civilStatusCode = codeSearch().CivilStatusRecord().ResultCode;
    }
    m_lookedUp.insert(txtCivilStatus, txtCivilStatus->text());
}

// Leaving a look-up box looks its text up again only when the user moved to another field and
// the text changed since the box's last look-up: the focus moving on after Enter or a pick,
// or a pick list taking it, asks for nothing new.
bool frmPatients::leftChanged(QLineEdit* box, QEvent* event) const
{
    // A box without an entry counts as changed. exec empties the table, so the first time the user
    // leaves the town or civil status box for another field it is looked up, even if nothing was
    // typed.
    const auto last = m_lookedUp.constFind(box);
    return cardio::ui::leftForAnotherField(event) && (last == m_lookedUp.cend() || *last != box->text());
}

void frmPatients::ignore()
{
    for (QLineEdit* box : {txtLastName, txtFirstName, txtMiddleName, txtAge, txtHouse, txtBarangay, txtTown, txtCivilStatus})
        box->clear();
    mskBdate->clear();
    cboSex->setCurrentIndex(0);
}

// A failure of the handling shows its text, and the event goes no further.
bool frmPatients::eventFilter(QObject* watched, QEvent* event)
{
    return cardio::ui::guardedEvent([&] { return filterEvent(watched, event); });
}

bool frmPatients::filterEvent(QObject* watched, QEvent* event)
{
    if (watched == txtZipCode) {
        if (isEnter(event)) {
            if (lookUpZipCode())
                focusNextChild();
            return true;
        }
        // An empty zip code may be left, but one that finds no address brings the user back. The
        // focus is set through a zero timer because the move to the other field is still under way
        // during this event and would override it; with the box as context, the call lapses if the
        // box is destroyed.
        if (cardio::ui::leftForAnotherField(event) && !txtZipCode->text().isEmpty() && !lookUpZipCode())
            QTimer::singleShot(0, txtZipCode, [box = txtZipCode] { box->setFocus(); });
    } else if (watched == txtCivilStatus) {
        if (isEnter(event)) {
            // Unlike the zip code, the civil status lets Enter move on whether or not something
            // was picked. The look-up has recorded the text by then, so the loss of focus that
            // follows does not search again.
            lookUpCivilStatus();
            focusNextChild();
            return true;
        }
        if (leftChanged(txtCivilStatus, event))
            lookUpCivilStatus();
    } else if (watched == txtTown && leftChanged(txtTown, event)) {
        lookUpTown();
    } else if (watched == mskBdate && event->type() == QEvent::FocusOut && mskBdate->displayText() != kEmptyDate
               && !cardio::db::isUnknownBirthDate(mskBdate->displayText())) {
        // The mark of a birth date not on record leaves the age to be typed.
        txtAge->setText(QString::number(modRedurIzadi::ComputeAge(mskBdate->displayText())));
    } else if (watched == mskBdate && event->type() == QEvent::MouseButtonRelease) {
        keepTypingAfterTypedDigits();
    }
    return QDialog::eventFilter(watched, event);
}

// A click beyond the typed digits of the birth date puts the cursor where they end, so that
// the digits typed next fill the mask from there instead of running off its end.
void frmPatients::keepTypingAfterTypedDigits()
{
    // In "12/0_/____" the first blank is at position 4, so a click that lands at 9 is moved back
    // to 4. A complete date has no blank and gives -1, and then the cursor stays where it was
    // clicked, as it does when text is selected.
    const qsizetype firstBlank = mskBdate->displayText().indexOf(QLatin1Char('_'));
    if (firstBlank >= 0 && !mskBdate->hasSelectedText() && mskBdate->cursorPosition() > firstBlank)
        mskBdate->setCursorPosition(int(firstBlank));
}

// Asks first, then registers the patient and closes the window. Declining, an error or a result
// without a registration returns early with the window open and the entries kept.
void frmPatients::save()
{
    if (Prompts::ask(QStringLiteral("Are you sure?"), QStringLiteral("Message"), Icon::Question, Buttons::YesNo, Answer::Yes)
        != Answer::Yes)
        return;
    std::optional<cardio::patients::RegisteredWalkIn> saved;
    try {
        cardio::ui::BusyCursor busy;
        // An untouched date is passed on as an empty text, not as the mask's underscores.
        const QString birthDate = mskBdate->displayText() == kEmptyDate ? QString() : mskBdate->displayText();
        // The values are matched by position, so their order has to stay that of the WalkInPatient
        // members. The town and civil status go in as the codes from the look-ups, and the sex as
        // one letter: MALE becomes M, anything else F.
        const cardio::patients::WalkInPatient patient{
            txtLastName->text(), txtFirstName->text(), txtMiddleName->text(), txtHouse->text(), txtBarangay->text(),
            m_addressCode, cboSex->currentText() == QLatin1String("MALE") ? QStringLiteral("M") : QStringLiteral("F"),
            birthDate, m_civilStatusCode, txtAge->text()};
        cardio::SaveNaming<cardio::patients::RegisteredWalkIn> naming{QStringLiteral("Message"), cardio::patients::walkInContent(patient),
                                                                      &cardio::patients::registeredWalkInText};
        naming.again = QStringLiteral("Register the patient again?");
        naming.earlierTryIsTheSave = true;
        const QString typed = cardio::patients::walkInName(patient);
        // Asks before registering a second patient when an earlier try turns out to have stored
        // one. Passing the four texts in a single arg call fills the places in one pass, so a
        // percent sign within a name is not taken for another place.
        naming.another = [&typed](const cardio::patients::RegisteredWalkIn& stored, const QDateTime& at) {
            return QStringLiteral("A Save whose answer the connection lost registered %1 as walk-in %2 at %3. Register %4 as well?")
                .arg(stored.name, stored.hospitalNumber, cardio::saveTold::when(at), typed);
        };
        naming.notMade = [&typed](const cardio::patients::RegisteredWalkIn& stored) {
            return QStringLiteral("%1 was not registered. The earlier Save registered %2.").arg(typed, cardio::patients::registeredWalkInText(stored));
        };
        saved = cardio::saveAndTell(m_saveOnce, cardio::sharedConnection(), naming,
                                    [&] { return cardio::patients::registerWalkInPatient(cardio::sharedConnection(), patient); });
    } catch (const std::exception& e) {
        Prompts::show(QStringLiteral("Data Not Successfully Saved!\n\n") + QString::fromUtf8(e.what()), QStringLiteral("Warning"),
                      Icon::Warning);
        return;
    }
    if (!saved)
        return;
    const QString hospitalNumber = saved->hospitalNumber;
    m_changed = false;
    accept();
    // The assessment window is reached through a function that may not be set, in which case the
    // number is not passed on. The hospital number is given before the search is requested, so
    // that the search has it to work with.
    const auto& windows = cardio::patients::requestEntryWindows();
    if (windows.assessment) {
        cardio::patients::AssessmentWindow& assessment = windows.assessment();
        assessment.setHospitalNumber(hospitalNumber);
        assessment.setSearchNow(true);
    }
}

// Lets an unchanged form close without a question. Otherwise the user must confirm, with No as the
// default answer, so a stray Enter keeps the entries.
bool frmPatients::mayClose()
{
    return !m_changed
        || Prompts::ask(QStringLiteral("Are you sure?"), QStringLiteral("Message"), Icon::Question, Buttons::YesNo, Answer::No)
        == Answer::Yes;
}

// Exit, Esc and the close box all arrive here.
void frmPatients::reject()
{
    // If the user declines, QDialog::reject is not reached and the window stays open; the close
    // box is covered too, since QDialog's close handling calls reject.
    if (mayClose()) {
        m_changed = false;
        QDialog::reject();
    }
}
