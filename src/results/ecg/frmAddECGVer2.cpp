/*
 * Declares and builds the version-2 form with eight measurements and a plain-text interpretation.
 * declaration() adapts the family profile, mainly its command steps and name formats, and the
 * constructor adds the boxes that stand beside the bound ones. After a request is loaded, loaded()
 * fills the read-only occupation and phone boxes.
 */
#include "results/ecg/frmAddECGVer2.h"

#include <QLineEdit>
#include <QPushButton>

namespace cardio::results {

using ecg::EcgForm;

const ResultFormProfile& frmAddECGVer2::declaration()
{
    static const ResultFormProfile profile = [] {
        ResultFormProfile p = EcgForm::family(QStringLiteral("ECG"), clsECGVer2::declarationOf());
        // Box numbers have no common meaning across forms: rhythm is box 0 (Result1) here but box
        // 3 (Result4) in frmAddECG.
        p.bindings << EcgForm::results({{0, "RHYTHM"}, {1, "ATRIAL RATE"}, {2, "VENTRICULAR RATE"}, {3, "PR INTERVAL"},
                                        {4, "QRS Duration"}, {5, "QRS Axis"}, {6, "QT"}, {7, "QTC"}})
                   << EcgForm::interpretation(QStringLiteral("INTERPRETATION"), QStringLiteral("&Details 2"), Widget::Memo);
        // The result log's result date carries the typed result time.
        p.logTimeColumn = QStringLiteral("ResultTime");
        p.commands.save = {Step::RequireReader, Step::RequireResultTime, Step::Save, Step::Close};
        // Both requirements come before the view-only question and the save. Printing stores the
        // result as verified, and no verify sequence is set for this form.
        p.commands.print = {Step::RequireReader, Step::RequireResultTime, Step::AskViewOnly, Step::SaveVerified, Step::Print};
        p.commandRow.saveCaption = QStringLiteral("Save");
        // A single & marks the shortcut letter and && shows a literal ampersand, so the button
        // reads "Print & Save".
        p.commandRow.printCaption = QStringLiteral("&Print && Save");
        // These three replace the family's formats; doctorPicked is left alone, so a doctor chosen
        // from the picker keeps DrLastCommaFirst.
        p.readerPicked = NameFormat::DrFirstMiddleLast;
        p.doctorCodeEntered = NameFormat::DrFirstMiddleLast;
        p.readerCodeEntered = NameFormat::DrFirstMiddleLast;
        p.checksResultDate = true;
        // Typed beside the result and kept in the ECG row.
        p.companions << EcgForm::keptBeside({QStringLiteral("Height"), QStringLiteral("Weight"), QStringLiteral("BP"), QStringLiteral("TapeNum")});
        return p;
    }();
    return profile;
}

frmAddECGVer2::frmAddECGVer2(QWidget* parent) : EcgForm(declaration(), parent)
{
    txtDoctorId->setReadOnly(true);
    txtOccupation = addBox(QStringLiteral("txtOccupation"), QStringLiteral("Occupation"), true);
    // Height, weight, BP and tape number have to match the companions' columns.
    txtHeight = addKeptBox(QStringLiteral("txtHeight"), QStringLiteral("Height"), QStringLiteral("Height"));
    txtWeight = addKeptBox(QStringLiteral("txtWeight"), QStringLiteral("Weight"), QStringLiteral("Weight"));
    txtBP = addKeptBox(QStringLiteral("txtBP"), QStringLiteral("BP"), QStringLiteral("BP"));
    txtTapeNum = addKeptBox(QStringLiteral("txtTapeNum"), QStringLiteral("Tape #"), QStringLiteral("TapeNum"));
    txtPhoneNum = addBox(QStringLiteral("txtPhoneNum"), QStringLiteral("Phone #"), true);
}

void frmAddECGVer2::loaded()
{
    fillOccupation(txtOccupation, txtPhoneNum);
}

} // namespace cardio::results
