#include "results/multiecho/frmEchoPedia.h"
#include "results/multiecho/MultiEchoRecords.h"
#include "results/multiecho/PediaPage.h"

#include <QDateTimeEdit>
#include <QLineEdit>

using namespace cardio::results;
using namespace cardio::results::multiecho;

namespace {

const QString kExamName = QStringLiteral("2D EchoPedia");

} // namespace

const ResultFormProfile& frmEchoPedia::declaration()
{
    static const ResultFormProfile profile = [] {
        const Placement result{QStringLiteral("&Result")};
        ResultFormProfile p = family(
            pediaRecord(),
            {Binding::memo(QStringLiteral("txtClinical"), QStringLiteral("Clinical Diagnosis"), QStringLiteral("Clinical"), Codec::PlainText,
                           result),
             Binding::box(QStringLiteral("txtWeight"), QStringLiteral("Weight"), QStringLiteral("Weight"), Codec::AsTyped, result),
             Binding::memo(QStringLiteral("txtInterpretation"), QStringLiteral("Interpretation"), QStringLiteral("Interpretation"),
                           Codec::PlainText, result)},
            pediaFields());
        p.pages = {pediaPage()};
        p.reportFile = QStringLiteral("EchoPedia.rpt");
        p.reportCaption = QStringLiteral("2-D ECHO");
        return p;
    }();
    return profile;
}

frmEchoPedia::frmEchoPedia(QWidget* parent) : TwoPageEchoForm(declaration(), QStringLiteral("1"), parent)
{
    txtWeight = findChild<QLineEdit*>(QStringLiteral("txtWeight"));
    // The doctor is picked, never typed; Enter still looks up the name shown.
    txtDoctor->setReadOnly(true);
    // The exam shows under the form's own name once it is found.
    connect(txtExamName, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (text != kExamName)
            txtExamName->setText(kExamName);
    });
    guardUnsavedChanges();
}

