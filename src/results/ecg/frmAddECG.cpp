/*
 * Declares and builds the ECG form with nine measurements and a rich-text interpretation.
 * declaration() takes the family profile and adds the measurements, log arguments and command
 * steps; the constructor passes it to EcgForm and then adds the height and weight boxes.
 */
#include "results/ecg/frmAddECG.h"

#include <QLineEdit>
#include <QPushButton>

namespace cardio::results {

using ecg::EcgForm;

const ResultFormProfile& frmAddECG::declaration()
{
    // Built once, on the first call, and shared by every window of this class.
    static const ResultFormProfile profile = [] {
        ResultFormProfile p = EcgForm::family(QStringLiteral("frmECG"), clsECG::declarationOf());
        // Only the caption changes: the box is still txtFileNum and still bound to FileNum.
        p.bindings[0].caption = QStringLiteral("Date Done");
        p.bindings << EcgForm::results({{0, "ATRIAL RATE"}, {1, "VENTRICULAR RATE"}, {2, "PR INTERVAL"}, {3, "RHYTHM"},
                                        {4, "QRS DURATION"}, {5, "AXIS"}, {6, "QT INTERVAL"}, {7, "POSITION"}, {8, "DESCRIPTION"}})
                   << EcgForm::interpretation(QStringLiteral("INTERPRETATION"), QStringLiteral("&Details 2"), Widget::Rich);
        // Arguments go by position, so the Empty entries hold the places before Verifier.
        p.logTail = {LogArgument::CardioFellow, LogArgument::Empty, LogArgument::Empty, LogArgument::Verifier};
        p.commands.save = {Step::RequireReader, Step::Save, Step::Close};
        p.commands.print = {Step::Save, Step::Print};
        p.commands.verify = {Step::SaveVerified, Step::Close};
        p.commands.verifyCaption = QStringLiteral("Verify/Save");
        p.checksResultDate = true;
        // Typed beside the result and kept in the ECG row.
        p.companions << EcgForm::keptBeside({QStringLiteral("Height"), QStringLiteral("Weight")});
        return p;
    }();
    return profile;
}

frmAddECG::frmAddECG(QWidget* parent) : EcgForm(declaration(), parent)
{
    // The limit cuts text set by the program as well as typed text.
    txtFileNum->setMaxLength(10);
    // The coded interpretations are not offered on this form.
    cmdList->setVisible(false);
    // The column names here have to match those listed in the profile's companions.
    txtHeight = addKeptBox(QStringLiteral("txtHeight"), QStringLiteral("Height"), QStringLiteral("Height"));
    txtWeight = addKeptBox(QStringLiteral("txtWeight"), QStringLiteral("Weight"), QStringLiteral("Weight"));
}

} // namespace cardio::results
