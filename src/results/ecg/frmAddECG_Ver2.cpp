#include "results/ecg/frmAddECG_Ver2.h"

#include <QLineEdit>
#include <QPushButton>

namespace cardio::results {

using ecg::EcgForm;

const ResultFormProfile& frmAddECG_Ver2::declaration()
{
    static const ResultFormProfile profile = [] {
        ResultFormProfile p = EcgForm::family(QStringLiteral("ECG"), clsECGVer2::declarationOf());
        // In the order Enter moves through them.
        p.bindings << EcgForm::results({{0, "A"}, {2, "PR"}, {4, "QRS"}, {6, "QT"}, {7, "QTC"}, {1, "V"}, {5, "AXIS"},
                                        {8, "DESCRIPTION"}, {3, "RHYTHM"}})
                   << EcgForm::interpretation(QStringLiteral("INTERPRETATION"), QStringLiteral("&Details 2"), Widget::Rich);
        p.coded = CodedSource::None;
        // Every button that saves needs the reader and closes the form; the report opens after.
        p.commands.save = {Step::RequireReader, Step::Save, Step::Close};
        p.commands.print = {Step::RequireReader, Step::Save, Step::Close, Step::Print};
        p.commands.verify = {Step::RequireReader, Step::SaveVerified, Step::Close};
        p.commands.verifyCaption = QStringLiteral("Verify/Save");
        p.checksResultDate = true;
        return p;
    }();
    return profile;
}

frmAddECG_Ver2::frmAddECG_Ver2(QWidget* parent) : EcgForm(declaration(), parent)
{
    // Loaded and saved, not shown.
    for (QLineEdit* box : {txtFileNum, txtStudyNum, txtResident})
        box->setVisible(false);
    for (QLineEdit* box : {txtHouseStreet, txtBarangay, txtTown, txtZipCode, txtDoctor})
        box->setReadOnly(true);
}

} // namespace cardio::results
