#include "results/multiecho/frmEchoPedia.h"
#include "results/multiecho/MultiEchoRecords.h"
#include "results/multiecho/PediaPage.h"

#include <QDateTimeEdit>
#include <QLineEdit>

using namespace cardio::results;
using namespace cardio::results::multiecho;

namespace {

const QString kExamName = QStringLiteral("2D EchoPedia");
const Binding kWeight = Binding::box(QStringLiteral("txtWeight"), QStringLiteral("Weight"), QStringLiteral("Weight"), Codec::AsTyped,
                                     {.page = QStringLiteral("&Result")});

} // namespace

namespace cardio::results {

const ResultFormProfile& frmEchoPedia::declaration()
{
    static const ResultFormProfile profile = [] {
        ResultFormProfile p = family(pediaRecord(), {clinical(), kWeight, interpretation()}, pediaFields());
        p.pages = {pediaPage()};
        p.reportFile = QStringLiteral("EchoPedia.rpt");
        p.reportCaption = QStringLiteral("2-D ECHO");
        return p;
    }();
    return profile;
}

frmEchoPedia::frmEchoPedia(QWidget* parent) : TwoPageEchoForm(declaration(), QStringLiteral("1"), parent)
{
    txtWeight = control<QLineEdit>(kWeight);
    // The doctor is picked, never typed; Enter still looks up the name shown.
    txtDoctor->setReadOnly(true);
    // The exam shows under the form's own name once it is found.
    onSignal(txtExamName, &QLineEdit::textChanged, [this] {
        if (txtExamName->text() != kExamName)
            txtExamName->setText(kExamName);
    });
    guardUnsavedChanges();
}

} // namespace cardio::results
