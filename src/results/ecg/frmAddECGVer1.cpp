#include "results/ecg/frmAddECGVer1.h"

#include <QLineEdit>
#include <QPushButton>

namespace cardio::results {

using ecg::EcgForm;

const ResultFormProfile& frmAddECGVer1::declaration()
{
    static const ResultFormProfile profile = [] {
        ResultFormProfile p = EcgForm::family(QStringLiteral("frmECG"), clsECGVer1::declarationOf());
        // Boxes 9 and 10 feed the two results of this form alone. Two columns of four boxes
        // below the family's rows, then the three wide ones, in this typing order.
        // The family's boxes take a row each from the grid's first appended row, 1.
        const int firstRow = 1 + int(p.bindings.size());
        Binding left = EcgForm::results({{0, "ATRIAL RATE"}, {1, "VENTRICULAR RATE"}, {2, "PR INTERVAL"}, {9, "QT INTERVAL"}});
        left.place.row = firstRow;
        Binding right = EcgForm::results({{4, "QRS DURATION"}, {5, "AXIS"}, {6, "PWAVE"}, {10, "QC"}});
        right.place.row = firstRow;
        right.place.column = 1;
        p.bindings << left << right
                   << EcgForm::results({{3, "QRS COMPLEX"}, {7, "ST SEGMENT"}, {8, "T WAVE"}})
                   << EcgForm::interpretation(QStringLiteral("INTERPRETATION"), QStringLiteral("&Details 2"), Widget::Memo);
        p.commands.print = {Step::AskViewOnly, Step::Save, Step::Print};
        p.commands.verify = {Step::SaveVerified, Step::Close};
        p.commands.verifyCaption = QStringLiteral("Verify/Save");
        p.checksResultDate = true;
        // Typed beside the result and kept in the ECG row.
        p.companions << EcgForm::keptBeside({QStringLiteral("Height"), QStringLiteral("Weight"), QStringLiteral("BP"), QStringLiteral("TapeNum")});
        return p;
    }();
    return profile;
}

frmAddECGVer1::frmAddECGVer1(QWidget* parent) : EcgForm(declaration(), parent)
{
    txtOccupation = addBox(QStringLiteral("txtOccupation"), QStringLiteral("Occupation"), true);
    txtHeight = addKeptBox(QStringLiteral("txtHeight"), QStringLiteral("Height"), QStringLiteral("Height"));
    txtWeight = addKeptBox(QStringLiteral("txtWeight"), QStringLiteral("Weight"), QStringLiteral("Weight"));
    txtBP = addKeptBox(QStringLiteral("txtBP"), QStringLiteral("BP"), QStringLiteral("BP"));
    txtTapeNum = addKeptBox(QStringLiteral("txtTapeNum"), QStringLiteral("Tape #"), QStringLiteral("TapeNum"));
    txtPhoneNum = addBox(QStringLiteral("txtPhoneNum"), QStringLiteral("Phone #"), true);
}

void frmAddECGVer1::loaded()
{
    fillOccupation(txtOccupation, txtPhoneNum);
}

} // namespace cardio::results
