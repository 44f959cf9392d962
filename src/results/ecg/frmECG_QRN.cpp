/*
 * Turns the shared ECG profile into one with seven readings, a memo impression and a reader check
 * ahead of saving and printing. The profile is built once and passed to the base constructor,
 * which runs before this class adds its six boxes. Four of those boxes are kept with the result,
 * and the other two are filled in loaded().
 */
#include "results/ecg/frmECG_QRN.h"

#include <QLineEdit>
#include <QPushButton>

namespace cardio::results {

using ecg::EcgForm;

const ResultFormProfile& frmECG_QRN::declaration()
{
    static const ResultFormProfile profile = [] {
        ResultFormProfile p = EcgForm::family(QStringLiteral("ECG"), clsECGVer2::declarationOf());
        p.bindings << EcgForm::results({{0, "RHYTHM"}, {1, "Axis"}, {2, "RATE"}, {3, "PR "}, {4, "QRS"}, {5, "QT"}, {6, "Patient Hx"}})
                   << EcgForm::interpretation(QStringLiteral("IMPRESSION"), QStringLiteral("&Details 2"), Widget::Memo);
        p.reportFolder = ReportFolder::Program;
        p.reportFile = QStringLiteral("Reports_QRN\\ECGResult_QRN.rpt");
        p.coded = CodedSource::None;
        p.commands.save = {Step::RequireReader, Step::Save, Step::Close};
        p.commands.print = {Step::RequireReader, Step::AskViewOnly, Step::SaveVerified, Step::Print};
        p.commandRow.saveCaption = QStringLiteral("Save");
        // In a Qt button caption a single & marks the shortcut key and && shows one ampersand, so
        // this reads "Print & Save".
        p.commandRow.printCaption = QStringLiteral("&Print && Save");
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

frmECG_QRN::frmECG_QRN(QWidget* parent) : EcgForm(declaration(), parent)
{
    txtOccupation = addBox(QStringLiteral("txtOccupation"), QStringLiteral("Occupation"), true);
    txtPhoneNum = addBox(QStringLiteral("txtPhoneNum"), QStringLiteral("Phone #"), true);
    // The last argument is a column name and has to match an entry of the profile's keptBeside
    // list, such as TapeNum for the box captioned "Tape #".
    txtHeight = addKeptBox(QStringLiteral("txtHeight"), QStringLiteral("Height"), QStringLiteral("Height"));
    txtWeight = addKeptBox(QStringLiteral("txtWeight"), QStringLiteral("Weight"), QStringLiteral("Weight"));
    txtBP = addKeptBox(QStringLiteral("txtBP"), QStringLiteral("BP"), QStringLiteral("BP"));
    txtTapeNum = addKeptBox(QStringLiteral("txtTapeNum"), QStringLiteral("Tape #"), QStringLiteral("TapeNum"));
}

void frmECG_QRN::loaded()
{
    fillOccupation(txtOccupation, txtPhoneNum);
}

} // namespace cardio::results
