/*
 * Declares and builds the lead ECG form, which adds drugs, clinical impression, BP and a date
 * performed to the family's boxes. The bindings at the top serve twice: declaration() puts them in
 * the profile, and the constructor uses them to find the widgets made from it. The date performed
 * starts as the workstation's time, and loaded() may replace it once the request is known.
 */
#include "results/ecg/frmAddECGLead.h"
#include "results/framework/ResultData.h"
#include "shared/Connections.h"

#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPushButton>

namespace cardio::results {

using ecg::EcgForm;

namespace {

// Has to be the same text as the family's details page, or these boxes would not join the shared
// ones.
const QString kDetails = QStringLiteral("&Details");
const Binding kDrugs = Binding::box("txtDrugs", "DRUGS BEING TAKEN", "Drugs", Codec::AsTyped, {.page = kDetails});
const Binding kClinicalImpression = Binding::box("txtClinicalImpression", "CLINICAL IMPRESSION", "ClinicalImpression", Codec::AsTyped,
                                                 {.page = kDetails});
// BP is a bound column of this form's own record, so it is not among the kept columns below.
const Binding kBP = Binding::box("txtBP", "BP", "BP", Codec::AsTyped, {.page = kDetails});
const Binding kDatePerformed = Binding::date("txtDatePerformed", "Date Performed", "DatePerformed", {.page = kDetails});

} // namespace

const ResultFormProfile& frmAddECGLead::declaration()
{
    static const ResultFormProfile profile = [] {
        ResultFormProfile p = EcgForm::family(QStringLiteral("frmECG"), clsECGLead::declarationOf());
        // Entry 1 of the family's list is the result time box; its name and column stay the same.
        p.bindings[1].caption = QStringLiteral("Performed Time");
        // List order is layout order. With two columns, box 0 (Result1) stands left of box 4
        // (Result5), box 1 left of box 5, and the ninth box, NOTES, starts the last row.
        p.bindings << kDrugs << kClinicalImpression
                   // Row by row, left box before right box.
                   << EcgForm::results({{0, "ATRIAL RATE"}, {4, "QRS DURATION"}, {1, "VENTRICULAR RATE"}, {5, "QT INTERVAL"},
                                        {2, "RHYTHM"}, {6, "QRS AXIS"}, {3, "PR INTERVAL"}, {7, "POSITION"}, {8, "NOTES"}},
                                       2)
                   << kBP
                   << EcgForm::interpretation(QStringLiteral("Electrocardiographic Diagnosis :"), QStringLiteral("&Diagnosis"), Widget::Memo);
        p.bindings << kDatePerformed;
        // The tail is positional: the Empty entries fill the fifth and sixth places so that the
        // date performed arrives as the seventh.
        p.logTail = {LogArgument::CardioFellow, LogArgument::Empty, LogArgument::Empty, LogArgument::Verifier,
                     LogArgument::Empty,        LogArgument::Empty, LogArgument::DatePerformed};
        p.commands.print = {Step::Save, Step::Print};
        p.commands.verify = {Step::SaveVerified, Step::Close};
        p.commands.verifyCaption = QStringLiteral("Verify/Save");
        p.checksResultDate = true;
        // Typed beside the result and kept in the ECG row.
        p.companions << EcgForm::keptBeside({QStringLiteral("Height"), QStringLiteral("Weight"), QStringLiteral("TapeNum")});
        return p;
    }();
    return profile;
}

frmAddECGLead::frmAddECGLead(QWidget* parent) : EcgForm(declaration(), parent)
{
    txtDoctorId->setReadOnly(true);
    txtDrugs = control<QLineEdit>(kDrugs);
    txtClinicalImpression = control<QLineEdit>(kClinicalImpression);
    txtBP = control<QLineEdit>(kBP);
    txtDatePerformed = control<QDateTimeEdit>(kDatePerformed);
    // A starting value that holds until loaded() runs.
    txtDatePerformed->setDateTime(QDateTime::currentDateTime());
    // The calls below run in screen order, since each box takes the next row. Occupation and phone
    // are read-only and store nothing; loaded() fills them.
    txtOccupation = addBox(QStringLiteral("txtOccupation"), QStringLiteral("Occupation"), true);
    txtHeight = addKeptBox(QStringLiteral("txtHeight"), QStringLiteral("Height"), QStringLiteral("Height"));
    txtWeight = addKeptBox(QStringLiteral("txtWeight"), QStringLiteral("Weight"), QStringLiteral("Weight"));
    txtTapeNum = addKeptBox(QStringLiteral("txtTapeNum"), QStringLiteral("Tape #"), QStringLiteral("TapeNum"));
    txtPhoneNum = addBox(QStringLiteral("txtPhoneNum"), QStringLiteral("Phone #"), true);
}

void frmAddECGLead::loaded()
{
    fillOccupation(txtOccupation, txtPhoneNum);
    // A date is proposed only when ShowRecord() reports false, so that a saved date performed is
    // not overwritten. If the request has no row either, the constructor's workstation time stays;
    // otherwise the connection's serverNow() replaces it.
    if (!ShowRecord()) {
        cardio::db::Connection& c = cardio::sharedConnection();
        if (!data::requestRow(c, PatRequestNum()).isEmpty())
            txtDatePerformed->setDateTime(c.serverNow());
    }
}

} // namespace cardio::results
