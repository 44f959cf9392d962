#include "results/framework/frmBZR_DefaultEntry.h"
#include "results/framework/ResultData.h"
#include "results/framework/frmDefaultEntry.h"
#include "shared/Connections.h"

#include <QGroupBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QTextEdit>
#include <QVBoxLayout>

using namespace cardio::results;

const ResultFormProfile& frmBZR_DefaultEntry::declaration()
{
    static const ResultFormProfile profile = [] {
        ResultFormProfile p;
        p.caption = QStringLiteral("Default Entry");
        p.exam = frmDefaultEntry::defaultEntryRecord();
        p.exam.columns << RecordColumn{QStringLiteral("Findings")};
        p.exam.arguments << RecordArgument::value(QStringLiteral("Findings"));
        const QString findings = QStringLiteral("Findings");
        const QString final = QStringLiteral("Final Result");
        p.bindings = {
            Binding::rich(QStringLiteral("rtfInterpretation"), QStringLiteral("Interpretation"), QStringLiteral("Interpretation"), Codec::Markup, {.page = findings}),
            Binding::rich(QStringLiteral("rtfRemarks"), QStringLiteral("Impression"), QStringLiteral("Remarks"), Codec::PlainBackticks, {.page = final}),
            Binding::rich(QStringLiteral("rtfDiagnosis"), QStringLiteral("Admitting Diagnosis"), QStringLiteral("Diagnosis"), Codec::Markup, {.page = final}),
        };
        p.logTail = QList<LogValue>(7, LogArgument::Empty);
        p.reportFile = QStringLiteral("ExamDefaultEntry.rpt");
        p.reportCaption = QStringLiteral("Default Entry Report");
        p.coded = CodedSource::RadiologySearch;
        p.codedReplaces = true;
        p.commands.print = {Step::Save, Step::Print, Step::Close};
        return p;
    }();
    return profile;
}

frmBZR_DefaultEntry::frmBZR_DefaultEntry(QWidget* parent) : ResultForm(declaration(), parent)
{
    rtfInterpretation = findChild<QTextEdit*>(QStringLiteral("rtfInterpretation"));
    rtfRemarks = findChild<QTextEdit*>(QStringLiteral("rtfRemarks"));
    rtfDiagnosis = findChild<QTextEdit*>(QStringLiteral("rtfDiagnosis"));

    auto* frame = new QGroupBox(QStringLiteral("Findings"));
    auto* options = new QHBoxLayout(frame);
    const QStringList captions{QStringLiteral("Fit"), QStringLiteral("Unfit"), QStringLiteral("With Findings"),
                               QStringLiteral("Pending"), QStringLiteral("Others:")};
    for (int i = 0; i < captions.size(); ++i) {
        auto* option = new QRadioButton(captions[i]);
        option->setObjectName(QStringLiteral("optFindings_%1").arg(i));
        optFindings << option;
        options->addWidget(option);
        connect(option, &QRadioButton::clicked, this, [this, i] { optFindings_Click(i); });
    }
    txtOtherFindings = new QLineEdit;
    txtOtherFindings->setObjectName(QStringLiteral("txtOtherFindings"));
    options->addWidget(txtOtherFindings);
    QGridLayout* finalPage = page(QStringLiteral("Final Result"));
    finalPage->addWidget(frame, finalPage->rowCount(), 0, 1, 2);
}

void frmBZR_DefaultEntry::optFindings_Click(int index)
{
    if (index != 4 || !txtOtherFindings->text().isEmpty())
        m_findings = optFindings[index]->text();
    txtOtherFindings->clear();
}

void frmBZR_DefaultEntry::loaded()
{
    const auto exam = cardio::results::data::physicalExamFindings(cardio::sharedConnection(), txtIdNum->text());
    if (exam.found) {
        m_findings = exam.findings.trimmed();
        rtfRemarks->setPlainText(exam.note.trimmed());
    }
    const int index = int(QStringList{QStringLiteral("Fit"), QStringLiteral("Unfit"), QStringLiteral("With Findings"),
                                      QStringLiteral("Pending")}
                              .indexOf(m_findings));
    const QString findings = m_findings;
    const int chosen = index < 0 ? 4 : index;
    optFindings[chosen]->setChecked(true);
    optFindings_Click(chosen);
    if (chosen == 4)
        txtOtherFindings->setText(findings);
}

void frmBZR_DefaultEntry::examValues(ResultRecord& record)
{
    ResultForm::examValues(record);
    if (optFindings[4]->isChecked())
        m_findings = txtOtherFindings->text().trimmed();
    record.setValue(QStringLiteral("Findings"), m_findings);
}
