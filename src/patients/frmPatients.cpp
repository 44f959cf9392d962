#include "patients/frmPatients.h"
#include "patients/RequestEntryWindows.h"
#include "platform/hospitaldb/Counters.h"
#include "platform/hospitaldb/HospitalDatabases.h"
#include "platform/suite/clscodesearch.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Prompts.h"
#include "shared/Connections.h"
#include "shared/Globals.h"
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

namespace {

const QString kEmptyDate = QStringLiteral("__/__/____");
const QString kCounter = QStringLiteral("walkinnum");

bool isEnter(QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

clscodesearch& codeSearch()
{
    if (!gblCodeSearch)
        throw cardio::db::DatabaseError(QStringLiteral("The code search is not initialised."));
    return *gblCodeSearch;
}

const QString kPatientTable = QStringLiteral("Patient_Data..tbCashPatient");

// The boxes and the columns they fill, with the boxes' captions.
struct WalkInField {
    QLineEdit* frmPatients::*box;
    const char* column;
    const char* caption;
};
const WalkInField kFields[] = {
    {&frmPatients::txtLastName, "LastName", "Last Name"},     {&frmPatients::txtFirstName, "FirstName", "First Name"},
    {&frmPatients::txtMiddleName, "MiddleName", "Middle Name"}, {&frmPatients::txtHouse, "HouseStreet", "St./House No."},
    {&frmPatients::txtBarangay, "Barangay", "Barangay"},       {&frmPatients::txtAge, "Age", "Age"},
};

// A birth date is a day between 150 years back and today.
void checkBirthDate(const QString& text, const QDate& today)
{
    const QDate birth = QDate::fromString(text, QStringLiteral("MM/dd/yyyy"));
    if (!birth.isValid())
        return;   // the database refuses what is not a date, in its own words
    if (birth > today)
        throw cardio::db::DatabaseError(QStringLiteral("The birth date %1 is in the future.").arg(text));
    if (birth < today.addYears(-150))
        throw cardio::db::DatabaseError(QStringLiteral("The birth date %1 is more than 150 years back.").arg(text));
}

// An age, when given, is whole years within the same 150 that a birth date may lie back.
void checkAge(const QString& text)
{
    bool number = false;
    const int years = text.trimmed().toInt(&number);
    if (!text.trimmed().isEmpty() && (!number || years < 0 || years > 150))
        throw cardio::db::DatabaseError(QStringLiteral("The age %1 is not a number of years from 0 to 150.").arg(text));
}

void checkWalkInPatient(cardio::db::Connection& c, const cardio::patients::WalkInPatient& patient)
{
    const QString values[] = {patient.lastName, patient.firstName, patient.middleName, patient.house, patient.barangay, patient.age};
    for (std::size_t i = 0; i < std::size(kFields); ++i)
        cardio::hospitaldb::checkLength(kPatientTable, QString::fromLatin1(kFields[i].column), values[i],
                                        QString::fromLatin1(kFields[i].caption));
    checkBirthDate(patient.birthDate, c.serverNow().date());
    checkAge(patient.age);
}

} // namespace

QString cardio::patients::registerWalkInPatient(db::Connection& c, const WalkInPatient& patient)
{
    checkWalkInPatient(c, patient);
    db::Transaction transaction(c);
    const db::RecordSet counter = c.openRecordset(QStringLiteral("SELECT lastopd, transnum FROM Patient_Data..tbLastWalkInNum"));
    if (counter.isEmpty())
        throw db::DatabaseError(QStringLiteral("The walk-in counter is missing."));
    const QString last = counter.text(QStringLiteral("lastopd"));
    const QString prefix = last.left(1).trimmed();
    // The counter row may have been advanced by another program; never draw below it.
    hospitaldb::ensureCounter(c, kCounter, last.mid(1).trimmed().toLongLong());
    const QString number = QString::number(hospitaldb::nextNumber(c, kCounter));
    const QString hospitalNumber = prefix + number;
    c.execute(QStringLiteral("UPDATE Patient_Data..tbLastWalkInNum SET lastopd = ?, transnum = ?"), {hospitalNumber, number});
    const bool exists = !c.openRecordset(QStringLiteral("SELECT HospNum FROM Patient_Data..tbCashPatient WHERE HospNum = ?"),
                                         {hospitalNumber}).isEmpty();
    c.callProcedure(QStringLiteral("Cardio..sp_addcashpatient"),
                    {exists ? QStringLiteral("1") : QStringLiteral("0"), hospitalNumber, patient.lastName, patient.firstName,
                     patient.middleName, patient.house, patient.barangay, patient.addressCode, patient.sex, patient.birthDate,
                     patient.civilStatusCode, patient.age});
    transaction.commit();
    return hospitalNumber;
}

frmPatients& frmPatients::instance()
{
    static QPointer<frmPatients> shared;
    if (!shared)
        shared = new frmPatients();
    return *shared;
}

frmPatients::frmPatients()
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
    for (const WalkInField& field : kFields)
        (this->*field.box)->setMaxLength(cardio::hospitaldb::columnLength(kPatientTable, QString::fromLatin1(field.column)));
    cmdTown = new QToolButton(this);
    cmdTown->setObjectName(QStringLiteral("cmdTown"));
    cmdTown->setText(QStringLiteral("..."));
    cmdCivilStatus = new QToolButton(this);
    cmdCivilStatus->setObjectName(QStringLiteral("cmdCivilStatus"));
    cmdCivilStatus->setText(QStringLiteral("..."));

    auto button = [this](QPushButton*& control, const char* name, const QString& caption) {
        control = new QPushButton(caption, this);
        control->setObjectName(QString::fromLatin1(name));
        control->setAutoDefault(false);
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

    for (QWidget* field : QList<QWidget*>{txtLastName, txtFirstName, txtMiddleName, cboSex, mskBdate, txtAge, txtHouse,
                                          txtBarangay, txtTown})
        cardio::ui::EnterMovesFocus::install(field);
    for (QWidget* field : QList<QWidget*>{mskBdate, txtTown, txtZipCode, txtCivilStatus})
        field->installEventFilter(this);
    // The sex list takes typed keys as capitals; its items are.
    cboSex->setEditable(false);

    for (QLineEdit* box : {txtLastName, txtFirstName, txtMiddleName, txtHouse, txtBarangay, txtTown, txtCivilStatus, txtAge})
        connect(box, &QLineEdit::textChanged, this, &frmPatients::changed);
    connect(cboSex, &QComboBox::currentTextChanged, this, &frmPatients::changed);
    connect(cmdTown, &QToolButton::clicked, this, &frmPatients::lookUpTown);
    connect(cmdCivilStatus, &QToolButton::clicked, this, &frmPatients::lookUpCivilStatus);
    connect(cmdIgnore, &QPushButton::clicked, this, &frmPatients::ignore);
    connect(cmdSave, &QPushButton::clicked, this, &frmPatients::save);
    connect(cmdExit, &QPushButton::clicked, this, &QDialog::close);
}

int frmPatients::exec()
{
    for (QLineEdit* box : {txtLastName, txtFirstName, txtMiddleName, txtAge, txtHouse, txtBarangay, txtTown, txtZipCode, txtCivilStatus})
        box->clear();
    mskBdate->clear();
    cboSex->setCurrentIndex(0);
    m_addressCode.clear();
    m_civilStatusCode.clear();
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

void frmPatients::lookUpTown()
{
    if (!codeSearch().SearchListing(txtTown->text(), clscodesearch::Address))
        return;
    const AddressRow& address = codeSearch().AddressRecord();
    txtZipCode->setText(address.ResultCode);
    txtTown->setText(address.Town + QStringLiteral(", ") + address.Province + QStringLiteral(" - ") + address.ResultCode);
    m_addressCode = address.ResultCode;
}

bool frmPatients::lookUpZipCode()
{
    if (!codeSearch().SearchListing(txtZipCode->text(), clscodesearch::Address))
        return false;
    const AddressRow& address = codeSearch().AddressRecord();
    txtZipCode->setText(address.ResultCode);
    txtTown->setText(address.Town.trimmed() + QStringLiteral(", ") + address.Province);
    return true;
}

void frmPatients::lookUpCivilStatus()
{
    if (!codeSearch().SearchListing(txtCivilStatus->text(), clscodesearch::CivilStatus))
        return;
    txtCivilStatus->setText(codeSearch().CivilStatusRecord().CivilStatus);
    m_civilStatusCode = codeSearch().CivilStatusRecord().ResultCode;
}

void frmPatients::ignore()
{
    for (QLineEdit* box : {txtLastName, txtFirstName, txtMiddleName, txtAge, txtHouse, txtBarangay, txtTown, txtCivilStatus})
        box->clear();
    mskBdate->clear();
    cboSex->setCurrentIndex(0);
}

bool frmPatients::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtZipCode) {
        if (isEnter(event)) {
            if (lookUpZipCode())
                focusNextChild();
            return true;
        }
        if (event->type() == QEvent::FocusOut && !txtZipCode->text().isEmpty() && !lookUpZipCode())
            QTimer::singleShot(0, txtZipCode, [box = txtZipCode] { box->setFocus(); });
    } else if (watched == txtCivilStatus) {
        if (isEnter(event)) {
            lookUpCivilStatus();
            focusNextChild();
            return true;
        }
        if (event->type() == QEvent::FocusOut)
            lookUpCivilStatus();
    } else if (watched == txtTown && event->type() == QEvent::FocusOut) {
        lookUpTown();
    } else if (watched == mskBdate && event->type() == QEvent::FocusOut && mskBdate->displayText() != kEmptyDate) {
        txtAge->setText(QString::number(modRedurIzadi::ComputeAge(mskBdate->displayText())));
    }
    return QDialog::eventFilter(watched, event);
}

void frmPatients::save()
{
    if (Prompts::ask(QStringLiteral("Are you sure?"), QStringLiteral("Message"), Icon::Question, Buttons::YesNo, Answer::Yes)
        != Answer::Yes)
        return;
    QString hospitalNumber;
    try {
        cardio::ui::BusyCursor busy;
        const QString birthDate = mskBdate->displayText() == kEmptyDate ? QString() : mskBdate->displayText();
        hospitalNumber = cardio::patients::registerWalkInPatient(
            cardio::sharedConnection(),
            {txtLastName->text(), txtFirstName->text(), txtMiddleName->text(), txtHouse->text(), txtBarangay->text(),
             m_addressCode, cboSex->currentText() == QLatin1String("MALE") ? QStringLiteral("M") : QStringLiteral("F"),
             birthDate, m_civilStatusCode, txtAge->text()});
    } catch (const std::exception& e) {
        Prompts::show(QStringLiteral("Data Not Successfully Saved!\n\n") + QString::fromUtf8(e.what()), QStringLiteral("Warning"),
                      Icon::Warning);
        return;
    }
    m_changed = false;
    accept();
    const auto& windows = cardio::patients::requestEntryWindows();
    if (windows.assessment) {
        cardio::patients::AssessmentWindow& assessment = windows.assessment();
        assessment.setHospitalNumber(hospitalNumber);
        assessment.setSearchNow(true);
    }
}

bool frmPatients::mayClose()
{
    return !m_changed
        || Prompts::ask(QStringLiteral("Are you sure?"), QStringLiteral("Message"), Icon::Question, Buttons::YesNo, Answer::No)
        == Answer::Yes;
}

// Exit, Esc and the close box all arrive here.
void frmPatients::reject()
{
    if (mayClose()) {
        m_changed = false;
        QDialog::reject();
    }
}
