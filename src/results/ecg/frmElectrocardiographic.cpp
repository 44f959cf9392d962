/*
 * Declares an ECG form whose 21 numbered results share one row, and adds a civil-status pair
 * beside them. record() names the columns read and the arguments saved, bindings() spreads the
 * same columns over three screens and the header, and declaration() joins the two in one shared
 * profile. The constructor lets ResultForm take that profile first and then adds the combo box and
 * its read-only copy. loaded() fills both from the patient master or, failing that, the cash row;
 * neither record() nor bindings() names the civil status.
 */
#include "results/ecg/frmElectrocardiographic.h"
#include "platform/suite/clsPatient.h"
#include "results/framework/ResultData.h"
#include "shared/Connections.h"
#include "shared/Globals.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace cardio::results {

namespace {

// bindings() and the constructor both use this name, which puts the civil status on the same
// screen as the findings.
const QString kScreen1 = QStringLiteral("Screen 1");
const QString kScreen2 = QStringLiteral("Screen 2");
const QString kScreen3 = QStringLiteral("Screen 3");

// The twelve-lead row of tbHrt_ECG: the 21 results, the result date, BP, diagnosis,
// medication and the interpretation's markup with typed apostrophes as backticks.
RecordDeclaration record()
{
    RecordDeclaration r;
    r.table = QStringLiteral("Cardio..tbhrt_Ecg");
    r.procedure = QStringLiteral("Cardio..sp_HrtECGExam");
    // The 21 cells are 6 findings, 3 wide boxes and 12 leads. A further reading changes this
    // range, the one in r.arguments and the indices in bindings().
    r.columns = cellColumns(QStringLiteral("Result"), 1, 21)
                + QList<RecordColumn>{{QStringLiteral("ResultDate"), ColumnRead::Moment}, {QStringLiteral("BP")},
                                      {QStringLiteral("Diagnosis")}, {QStringLiteral("Medication")}, {QStringLiteral("Conclusion")}};
    // After the key, the arguments follow the order of r.columns. Only the three free-text values
    // ask for backticks; BP does not.
    r.arguments = QList<RecordArgument>{RecordArgument::key()} + cells(QStringLiteral("Result"), 1, 21)
                  + QList<RecordArgument>{RecordArgument::resultDate(), RecordArgument::value(QStringLiteral("BP")),
                                          RecordArgument::value(QStringLiteral("Diagnosis"), ArgumentFormat::Backticks),
                                          RecordArgument::value(QStringLiteral("Medication"), ArgumentFormat::Backticks),
                                          RecordArgument::value(QStringLiteral("Conclusion"), ArgumentFormat::Backticks)};
    return r;
}

QList<Binding> bindings()
{
    const QStringList findings{"Auricular Rate", "Ventricular Rate", "Rhythm", "Electrical Position", "P-R Interval",
                               "Axis Deviation"};
    const QStringList wide{"QRS Interval", "ST Segments", "T Waves"};
    const QStringList leads{"LEAD I", "II", "III", "AVR", "AVL", "AVF", "V1", "V2", "V3", "V4", "V5", "V6"};
    const QString result = QStringLiteral("Result");
    const QString control = QStringLiteral("txtResult");
    QList<QPair<int, QString>> first, second, third;
    for (int i = 0; i < findings.size(); ++i)
        first << qMakePair(i, findings[i]);
    // Indices run on across the three lists: 0 to 5, 6 to 8 and 9 to 20. A seventh finding would
    // take index 6, so the offsets 6 and 9 would have to move with it.
    for (int i = 0; i < wide.size(); ++i)
        second << qMakePair(6 + i, wide[i]);
    for (int i = 0; i < leads.size(); ++i)
        third << qMakePair(9 + i, leads[i]);
    // Six findings, two abreast, fill rows 0 to 2, which is why the wide boxes start at row 3. All
    // three groups share the control name and column stem, and cells count from 1, so "LEAD I" at
    // index 9 is Result10 and "V6" at index 20 is Result21.
    Binding grid = Binding::array(control, first, result, 1, 2, {.page = kScreen1});
    Binding below = Binding::array(control, second, result, 1, 1, {.page = kScreen1, .row = 3});
    Binding lead = Binding::array(control, third, result, 1, 1, {.page = kScreen2});
    return {Binding::box(QStringLiteral("txtBP"), QStringLiteral("BP"), QStringLiteral("BP"), Codec::AsTyped, {.page = header::Page}),
            Binding::box(QStringLiteral("txtDiagnosis"), QStringLiteral("Diagnosis"), QStringLiteral("Diagnosis"), Codec::AsTyped,
                         {.page = header::Page}),
            Binding::box(QStringLiteral("txtMedication"), QStringLiteral("Medication"), QStringLiteral("Medication"),
                         Codec::AsTyped, {.page = header::Page}),
            grid, below, lead,
            Binding::rich(QStringLiteral("txtComments"), QStringLiteral("Interpretation :"), QStringLiteral("Conclusion"), Codec::Rtf,
                          {.page = kScreen3})};
}

// The civil-status entry of a stored code; -1 for a code outside the list.
int civilStatusEntry(const QVariant& code, int whenNull)
{
    // A null code takes the caller's default, which keeps a status that was never entered apart
    // from one outside the list.
    if (code.isNull())
        return whenNull;
    // The code is also the position in the combo box: " 2 " becomes 2, "Married", while 6 is past
    // the last entry and gives -1, which means no selection.
    const int entry = code.toString().trimmed().toInt();
    return entry >= 0 && entry <= 5 ? entry : -1;
}

} // namespace

const ResultFormProfile& frmElectrocardiographic::declaration()
{
    static const ResultFormProfile profile = [] {
        ResultFormProfile p;
        p.caption = QStringLiteral("ECG");
        p.exam = record();
        p.bindings = bindings();
        p.headerCaptions.insert(header::Doctor, QStringLiteral("Referring Physician"));
        p.hiddenHeaderRows = QStringList{header::CardioFellow, header::Technologist};
        p.logTail = {LogArgument::Empty, LogArgument::Empty, LogArgument::Empty, LogArgument::Empty, LogArgument::Empty};
        p.coded = CodedSource::RadiologySearch;
        // Has to equal the control name of the rich Interpretation binding in bindings().
        p.codedTarget = QStringLiteral("txtComments");
        p.commandRow.printCaption = QStringLiteral("P&rint / Save");
        p.doctorPicked = NameFormat::DrLastCommaFirst;
        p.doctorCodeEntered = NameFormat::DrFirstLast;
        p.readerCodeEntered = NameFormat::DrFirstLast;
        p.reportFile = QStringLiteral("ECG.rpt");
        p.reportCaption = QStringLiteral("ECG");
        return p;
    }();
    return profile;
}

frmElectrocardiographic::frmElectrocardiographic(QWidget* parent) : ResultForm(declaration(), parent)
{
    txtCivilStatus = new QComboBox;
    txtCivilStatus->setObjectName(QStringLiteral("txtCivilStatus"));
    // Each entry's position is its stored code, from 0 for "Child" to 5 for "Divorced", so the
    // order must not change, and a new entry needs the upper limit in civilStatusEntry() raised.
    txtCivilStatus->addItems({"Child", "Single", "Married", "Widow", "Separated", "Divorced"});
    txtCS = new QLineEdit;
    txtCS->setObjectName(QStringLiteral("txtCS"));
    txtCS->setReadOnly(true);
    QGridLayout* grid = page(kScreen1, QStringLiteral("Civil Status"));
    grid->addWidget(txtCivilStatus, 0, 0);
    grid->addWidget(txtCS, 0, 1);
    connect(txtCivilStatus, &QComboBox::currentTextChanged, txtCS, &QLineEdit::setText);
}

// The civil status of the registered patient (its code as a number), else of the cash row
// ("Single" when it has none).
void frmElectrocardiographic::loaded()
{
    const QString hospNum = txtHospNum->text();
    if (hospNum.isEmpty())
        return;
    // Stays -1 when the patient is not registered and the cash row is absent or has no
    // CivilStatusId column; the combo box then shows no selection.
    int entry = -1;
    if (gblPatientMaster->LoadPatient(hospNum)) {
        // Read only after LoadPatient() has succeeded, because gblPatientMaster is a shared
        // object. A null code counts as 1, "Single", here as well as for the cash row.
        entry = civilStatusEntry(gblPatientMaster->CivilStatus(), 1);
    } else {
        const cardio::db::RecordSet cash = data::cashPatient(cardio::sharedConnection(), hospNum);
        if (!cash.isEmpty() && cash.columnIndex(QStringLiteral("CivilStatusId")) >= 0)
            entry = civilStatusEntry(cash.value(QStringLiteral("CivilStatusId")), 1);
    }
    txtCivilStatus->setCurrentIndex(entry);
    // Filling the empty combo box has already made entry 0 current, so setting 0 again emits no
    // signal and would leave txtCS blank without this copy. For -1 the current text is empty, and
    // txtCS is cleared.
    txtCS->setText(txtCivilStatus->currentText());
}

} // namespace cardio::results
