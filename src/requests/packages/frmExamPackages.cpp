/*
 * Shows a patient's details with the exams of a package, and opens the result window that fits the
 * exam picked. The caller sets the patient, request and exam numbers first, and exec then loads
 * the data before the window appears. Each exam carries a form type letter, which a fixed table
 * turns into the name of a result form; the form itself is created through the ResultForms
 * registry, where this chooser is registered too. The exams listed all share the one request
 * number held by the window.
 */
#include "requests/packages/frmExamPackages.h"
#include "requests/RequestData.h"

#include "platform/database/Connection.h"
#include "platform/suite/clsPatient.h"
#include "platform/suite/clsPatientSearch.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Prompts.h"
#include "records/clsLogBook.h"
#include "records/ResultForms.h"
#include "shared/Connections.h"
#include "shared/Globals.h"
#include "shared/modRedurIzadi.h"
#include "records/PatientHeader.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using cardio::ui::connectGuarded;
using cardio::ui::Icon;
using cardio::ui::Prompts;
using cardio::ui::twips;
using cardio::ui::newField;
using cardio::ui::fieldFrame;

namespace {

// The result form of each form type a package exam may have.
QString resultFormOf(const QString& formType)
{
    // Built once, on the first call. The match is exact, so case and spaces count: "T" gives
    // frmTreadMillStress, while "t" or "C" gives an empty string, which both callers treat as
    // having no form. A new form type needs an entry here before it can be opened.
    static const QHash<QString, QString> forms = {
        {QStringLiteral("A"), QStringLiteral("frmGenericEcho")},   {QStringLiteral("B"), QStringLiteral("frmAbdominalAorta")},
        {QStringLiteral("D"), QStringLiteral("frmArterialLowerNRX")}, {QStringLiteral("E"), QStringLiteral("frmArterialUpper")},
        {QStringLiteral("F"), QStringLiteral("frmCerebro")},       {QStringLiteral("G"), QStringLiteral("frmRenal")},
        {QStringLiteral("J"), QStringLiteral("frmAddHemodynamic")}, {QStringLiteral("K"), QStringLiteral("frmAddVenousUpper")},
        {QStringLiteral("L"), QStringLiteral("frmAddVenousLower")}, {QStringLiteral("M"), QStringLiteral("frmTranscranial")},
        {QStringLiteral("N"), QStringLiteral("frmDobuStress")},    {QStringLiteral("T"), QStringLiteral("frmTreadMillStress")}};
    return forms.value(formType);
}

const QString kDate = QStringLiteral("MM/dd/yyyy");

} // namespace

frmExamPackages::frmExamPackages(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmExamPackages"));
    setWindowTitle(QStringLiteral("Heart Exam Package"));
    txtLname = newField(this, "txtLname");
    txtFname = newField(this, "txtFname");
    txtMname = newField(this, "txtMname");
    txtBdate = newField(this, "txtBdate");
    txtAge = newField(this, "txtAge");
    txtSex = newField(this, "txtSex");
    txtHospNum = newField(this, "txtHospNum");
    txtIdNum = newField(this, "txtIdNum");
    txtRequestNum = newField(this, "txtRequestNum");
    txtTransDate = newField(this, "txtTransDate");
    txtRoom = newField(this, "txtRoom");
    txtAdmDate = newField(this, "txtAdmDate");
    gridPackage = new QTableWidget(this);
    gridPackage->setObjectName(QStringLiteral("gridPackage"));
    gridPackage->setEditTriggers(QAbstractItemView::NoEditTriggers);
    gridPackage->setSelectionBehavior(QAbstractItemView::SelectRows);
    gridPackage->setSelectionMode(QAbstractItemView::SingleSelection);
    gridPackage->verticalHeader()->hide();
    cmdSelect = cardio::ui::newButton(QStringLiteral("cmdSelect"), QStringLiteral("&Select"));
    cmdCancel = cardio::ui::newButton(QStringLiteral("cmdCancel"), QStringLiteral("&Cancel"));
    // Has to run after the text boxes are created, because findChildren returns only the children
    // that exist at that moment.
    for (QLineEdit* box : findChildren<QLineEdit*>())
        cardio::ui::declareEnter(box, cardio::ui::EnterRule::MovesOn);

    auto* list = new QGroupBox(this);
    (new QVBoxLayout(list))->addWidget(gridPackage);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdSelect);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fieldFrame(this, QStringLiteral("Patient's Information"),
                            {{"Family Name ", txtLname}, {"Given Name  ", txtFname}, {"Middle Name ", txtMname},
                             {"Birth Date", txtBdate}, {"Age", txtAge}, {"Sex", txtSex}}));
    layout->addWidget(fieldFrame(this, QStringLiteral("Hospital Information"),
                            {{"Hospital No.", txtHospNum}, {"Admission No.", txtIdNum}, {"Trans. No.", txtRequestNum},
                             {"Trans. Date", txtTransDate}, {"Room No.", txtRoom}, {"Admission Date", txtAdmDate}}));
    layout->addWidget(list, 1);
    layout->addLayout(buttons);
    connectGuarded(cmdSelect, &QPushButton::clicked, this, [this] { cmdSelect_Click(); });
    connectGuarded(cmdCancel, &QPushButton::clicked, this, [this] { reject(); });
}

void frmExamPackages::registerForm()
{
    // The registry keeps this function and calls it for each opening, so every opening gets a new
    // window owned by the given widget. The setters only store values; the database is first read
    // in exec. ShowRecord is set to false whatever the opening says, as cmdSelect_Click finds out
    // for itself whether the request has a saved record.
    cardio::results::ResultForms::add(QStringLiteral("frmExamPackages"),
                                      [](const cardio::results::ResultFormOpening& o, QWidget* owner) -> std::unique_ptr<QDialog> {
                                          auto window = std::make_unique<frmExamPackages>(owner);
                                          window->setPatExamID(o.PatExamID.trimmed());
                                          window->setShowRecord(false);
                                          window->setPatHospNum(o.PatHospNum);
                                          window->setPatIdNum(o.PatIdNum);
                                          window->setPatRequestNum(o.PatRequestNum);
                                          return window;
                                      });
}

// Loading is tied to exec, so a caller that used show or open instead would get a window without
// data unless it called Form_Load itself.
int frmExamPackages::exec()
{
    Form_Load();
    return QDialog::exec();
}

void frmExamPackages::Init_PackageGrid()
{
    // Clearing also removes the headings, so they are set again below, after the column count that
    // they depend on.
    gridPackage->clear();
    gridPackage->setRowCount(0);
    gridPackage->setColumnCount(5);
    gridPackage->setHorizontalHeaderLabels({QString(), QStringLiteral("PackageID"), QStringLiteral("ExamID"), QStringLiteral("Exam"),
                                            QStringLiteral("FormType")});
    // Widths are in twips, 1440 to the inch, and twips() converts them for the screen. The narrow
    // first column has no heading and is never filled.
    const int widths[] = {300, 1000, 1000, 4000, 1000};
    for (int column = 0; column < 5; ++column)
        gridPackage->setColumnWidth(column, twips(widths[column]));
}

void frmExamPackages::Form_Load()
{
    Init_PackageGrid();
    txtRequestNum->setText(m_requestNum);
    loadPatient();
    // Without a result the grid keeps its headings and no rows, and the patient's details stay on
    // display.
    std::optional<cardio::db::RecordSet> exams = clsLogBook::instance().ShowExamPackage(m_examId);
    if (!exams)
        return;
    gridPackage->setRowCount(exams->rowCount());
    // Fields 0 to 3 go into columns 1 to 4, one to the right because of the blank first column.
    // The form type, field 3, so lands in column 4, where cmdSelect_Click reads it. A result with
    // fewer than four columns leaves the remaining cells unset.
    for (int row = 0; !exams->eof(); exams->moveNext(), ++row)
        for (int field = 0; field < 4 && field < exams->columns().size(); ++field)
            gridPackage->setItem(row, field + 1, new QTableWidgetItem(exams->text(field)));
    // Selects the first exam, so Select works without a click in the grid.
    if (gridPackage->rowCount() > 0)
        gridPackage->setCurrentCell(0, 1);
}

// Queries the exams again instead of reading the grid, so it works before Form_Load; only the exam
// id must be set. Names come in the order first met, without repeats or unknown types: exams of
// types A, D, A and C give frmGenericEcho and frmArterialLowerNRX.
QStringList frmExamPackages::TargetForms() const
{
    QStringList forms;
    std::optional<cardio::db::RecordSet> exams = clsLogBook::instance().ShowExamPackage(m_examId);
    for (; exams && !exams->eof(); exams->moveNext())
        if (const QString form = resultFormOf(exams->text(QStringLiteral("FormType"))); !form.isEmpty() && !forms.contains(form))
            forms << form;
    return forms;
}

// Fills the boxes in two steps. An unknown patient leaves them untouched, and a patient without
// the given visit gets the personal details but no admission number, room or admission date.
void frmExamPackages::loadPatient()
{
    const cardio::records::PatientHeader header = cardio::records::readPatientHeader(m_hospNum, m_idNum);
    if (!header.found())
        return;
    txtHospNum->setText(m_hospNum);
    txtLname->setText(header.lastName);
    txtFname->setText(header.firstName);
    txtMname->setText(header.middleName);
    txtBdate->setText(header.birthDate);
    txtAge->setText(header.age);
    txtSex->setText(header.sex);
    if (!header.visitFound)
        return;
    txtIdNum->setText(m_idNum);
    txtRoom->setText(header.room);
    txtAdmDate->setText(header.admissionDate);
}

void frmExamPackages::cmdSelect_Click()
{
    const int row = gridPackage->currentRow();
    // An empty grid or an unset cell gives an empty form type, which ends below in the message
    // that no form is available.
    const QTableWidgetItem* cell = row >= 0 ? gridPackage->item(row, 4) : nullptr;
    const QString formType = cell ? cell->text() : QString();
    const bool saved = clsLogBook::instance().SearchHeartLogBook(m_requestNum);
    // Whether the request is already in the log book is passed along to the lookup. The numbers
    // handed to the result form come from the record found here and not from the window's boxes.
    const cardio::requests::data::PackageRequest request = cardio::requests::data::packageRequest(cardio::sharedConnection(), m_requestNum, saved);
    if (!request.found) {
        Prompts::show(QStringLiteral("No data found."), QStringLiteral("Message"));
        return;
    }
    const QString form = resultFormOf(formType);
    if (form.isEmpty()) {
        Prompts::show(QStringLiteral("No form available for this result."), QString(), Icon::Information);
        return;
    }
    // The result window belongs to the chooser's parent and not to the chooser, which for type A
    // is already closed when that window opens.
    QWidget* owner = parentWidget();
    // Type A closes the chooser before its result form opens. For the other types the chooser
    // stays open behind the form, and the user can pick a further exam afterwards.
    if (formType == QLatin1String("A"))
        done(QDialog::Accepted);
    cardio::results::ResultFormOpening opening;
    opening.ShowRecord = clsLogBook::instance().SearchHeartLogBook(m_requestNum);
    opening.PatHospNum = request.hospNum.trimmed();
    opening.PatIdNum = request.idNum.trimmed();
    opening.PatRequestNum = request.requestNum.trimmed();
    if (formType == QLatin1String("A"))
        opening.GroupCode = QStringLiteral("A");
    // Waits until the result window closes. For type A the chooser's own exec also returns only
    // after that, since this method is still running inside it.
    cardio::results::ResultForms::create(form, opening, owner)->exec();
}
