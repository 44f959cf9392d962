/*
 * Narrows the shared ECG profile to a rhythm reading and a rich-text interpretation on one page,
 * with a verify command that saves and then closes.
 */
#include "results/ecg/frmECG_XVRD.h"

#include <QLineEdit>
#include <QPushButton>

namespace cardio::results {

using ecg::EcgForm;

const ResultFormProfile& frmECG_XVRD::declaration()
{
    static const ResultFormProfile profile = [] {
        ResultFormProfile p = EcgForm::family(QStringLiteral("ECG"), clsECGVer2::declarationOf());
        const QString result = QStringLiteral("Result");
        // The rhythm is number 4 here but 0 in frmECG_QRN. Its page is set afterwards, so that it
        // shares the interpretation's tab.
        Binding rhythm = EcgForm::results({{4, "RHYTHM"}});
        rhythm.place.page = result;
        p.bindings << rhythm << EcgForm::interpretation(QStringLiteral("INTERPRETATION"), result, Widget::Rich);
        p.coded = CodedSource::None;
        p.commands.verify = {Step::SaveVerified, Step::Close};
        p.commands.verifyCaption = QStringLiteral("Verify/Save");
        p.checksResultDate = true;
        return p;
    }();
    return profile;
}

frmECG_XVRD::frmECG_XVRD(QWidget* parent) : EcgForm(declaration(), parent)
{
    // Carried between the stored rows and a later save, never shown.
    for (QLineEdit* box : {txtFileNum, txtStudyNum, txtResident})
        box->setVisible(false);
}

} // namespace cardio::results
