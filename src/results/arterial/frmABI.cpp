#include "results/arterial/frmABI.h"
#include "platform/suite/clsPatient.h"
#include "results/arterial/AbiRecord.h"
#include "shared/Globals.h"

#include <QLineEdit>

using namespace cardio::results;
using namespace cardio::results::arterial;

namespace {

const QString kScreen1 = QStringLiteral("Screen 1");
const QString kScreen2 = QStringLiteral("Screen 2");
const QString kScreen3 = QStringLiteral("Screen 3");

// The civil-status texts by the patient's code; a patient without a code is single.
const QStringList kCivilStatus{"Child", "Single", "Married", "Widow", "Separated", "Divorced"};

// The patient's civil status, shown in the header and never stored.
const Binding kCivilStatusBox = [] {
    Binding b = Binding::box(QStringLiteral("txtCS"), QStringLiteral("Civil Status"), {}, Codec::AsTyped, {.page = header::Page});
    b.readOnly = true;
    return b;
}();

Binding memo(const QString& control, const QString& caption, const QString& column, const QString& page)
{
    return Binding::memo(control, caption, column, Codec::PlainBackticks, {page, {}});
}

} // namespace

namespace cardio::results {

const ResultFormProfile& frmABI::declaration()
{
    static const ResultFormProfile p = [] {
        ResultFormProfile p;
        p.caption = QStringLiteral("Ankle Brachial Index");
        p.exam = abiRecord();
        p.headerCaptions = {{header::Doctor, QStringLiteral("Referring Physician")}};
        // Enter walks the grid's entry box and looks the code boxes' doctors up; every other
        // box keeps the focus.
        p.enter = ui::EnterRule::StaysPut;
        p.bindings << memo(QStringLiteral("txtReason"), QStringLiteral("Reason"), QStringLiteral("Reason"), kScreen1) << abiGrid(kScreen1)
                   << memo(QStringLiteral("txtRemarks"), QStringLiteral("Remarks :"), QStringLiteral("Remarks"), kScreen2)
                   << memo(QStringLiteral("txtComments"), QStringLiteral("Interpretation :"), QStringLiteral("Conclusion"), kScreen3)
                   // A saved result's ankle-brachial row gives the result date.
                   << Binding::box(QStringLiteral("txtResultDate"), QString(), QStringLiteral("ResultDate"), Codec::Date)
                   << kCivilStatusBox;
        // Arguments 13 on: no fellow, empty, no technologist, the verifier (none: this form
        // never verifies), empty.
        p.logTail = {LogArgument::Empty, LogArgument::Empty, LogArgument::Empty, LogArgument::Verifier, LogArgument::Empty};
        p.coded = CodedSource::RadiologySearch;
        p.codedTarget = QStringLiteral("txtComments");
        p.reportFile = QStringLiteral("ABI.rpt");
        p.reportCaption = QStringLiteral("Ankle Brachial Index");
        p.doctorPicked = NameFormat::DrLastCommaFirst;
        p.commandRow.printCaption = QStringLiteral("P&rint / Save");
        p.commandRow.cancelCaption = QStringLiteral("&Cancel");
        return p;
    }();
    return p;
}

frmABI::frmABI(QWidget* parent) : ResultForm(declaration(), parent)
{
    tabResult->setObjectName(QStringLiteral("SSTab1"));
    tabResult->setCurrentIndex(0);
    txtCS = control<QLineEdit>(kCivilStatusBox);
}

void frmABI::loaded()
{
    if (txtHospNum->text().isEmpty() || !gblPatientMaster || !gblPatientMaster->LoadPatient(txtHospNum->text()))
        return;
    bool known = false;
    const int code = gblPatientMaster->CivilStatus().toInt(&known);
    txtCS->setText(kCivilStatus.value(known ? code : 1));
}

} // namespace cardio::results
