#include "results/multiecho/frmEchoPedia.h"
#include "platform/ui/Prompts.h"
#include "results/multiecho/MultiEchoRecords.h"
#include "results/multiecho/PediaPage.h"

#include <QDateTimeEdit>
#include <QLineEdit>

using namespace cardio::results;
using namespace cardio::results::multiecho;
using cardio::ui::Answer;
using cardio::ui::Prompts;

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
        p.commands.save = {Step::Save, Step::Close};
        p.commands.print = {Step::Save, Step::Close, Step::Print};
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
}

QStringList frmEchoPedia::current()
{
    ResultRecord record(pediaRecord());
    examValues(record);
    QStringList values{txtDoctorId->text(), txtReaderId->text(), txtResultDate->dateTime().toString(Qt::ISODate)};
    for (const RecordColumn& column : pediaRecord().columns)
        values << record.value(column.name);
    return values;
}

void frmEchoPedia::loaded() { m_saved = current(); }

void frmEchoPedia::reject()
{
    // A save closes the form by accepting it, so only an unsaved close comes here.
    if (current() != m_saved
        && Prompts::ask(QStringLiteral("Save Changes?"), QStringLiteral("Warning"), cardio::ui::Icon::None, cardio::ui::Buttons::YesNo,
                        Answer::Yes)
               == Answer::Yes) {
        cmdSave_Click();
        return;
    }
    TwoPageEchoForm::reject();
}
