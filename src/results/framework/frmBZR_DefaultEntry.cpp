/*
 * Extends the default entry form with a findings verdict, chosen from radio buttons or typed
 * beside the last of them. m_findings carries the verdict between the steps: loaded() fills it and
 * selects the matching button, optFindings_Click() changes it, and examValues() puts it into the
 * record to be saved. The declaration adds the matching column and argument, so the name
 * "Findings" must stay the same in all of these places.
 */
#include "results/framework/frmBZR_DefaultEntry.h"
#include "results/framework/ResultData.h"
#include "shared/Connections.h"

#include <QGroupBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QTextEdit>

namespace cardio::results {

namespace {

// The findings verdicts; the last takes a text of its own.
const QStringList kVerdicts{QStringLiteral("Fit"), QStringLiteral("Unfit"), QStringLiteral("With Findings"), QStringLiteral("Pending"),
                            QStringLiteral("Others:")};
// The position of "Others:" in kVerdicts, which is also its button's index in optFindings. It must
// change with the list if a verdict is added or moved.
const int kOthers = 4;

} // namespace

const ResultFormProfile& frmBZR_DefaultEntry::declaration()
{
    // Built once from a copy of the default form's profile, which itself stays unchanged. Columns
    // and arguments are appended to what that form declares, while the bindings and the log tail
    // replace its own.
    static const ResultFormProfile profile = [] {
        ResultFormProfile p = frmDefaultEntry::declaration();
        p.exam.columns << RecordColumn{QStringLiteral("Findings")};
        p.exam.arguments << RecordArgument::value(QStringLiteral("Findings"));
        const QString findings = QStringLiteral("Findings");
        const QString final = QStringLiteral("Final Result");
        p.bindings = {
            Binding::rich(QStringLiteral("rtfInterpretation"), QStringLiteral("Interpretation"), QStringLiteral("Interpretation"), Codec::Markup, {.page = findings}),
            Binding::rich(QStringLiteral("rtfRemarks"), QStringLiteral("Impression"), QStringLiteral("Remarks"), Codec::PlainBackticks, {.page = final}),
            Binding::rich(QStringLiteral("rtfDiagnosis"), QStringLiteral("Admitting Diagnosis"), QStringLiteral("Diagnosis"), Codec::Markup, {.page = final}),
        };
        // The tail follows the log's twelve fixed arguments, so these seven leave arguments 13 to
        // 19 empty.
        p.logTail = QList<LogValue>(7, LogArgument::Empty);
        p.checksResultDate = true;
        return p;
    }();
    return profile;
}

frmBZR_DefaultEntry::frmBZR_DefaultEntry(QWidget* parent) : frmDefaultEntry(declaration(), parent)
{
    auto* frame = new QGroupBox(QStringLiteral("Findings"));
    auto* options = new QHBoxLayout(frame);
    for (int i = 0; i < kVerdicts.size(); ++i) {
        auto* option = new QRadioButton(kVerdicts[i]);
        option->setObjectName(QStringLiteral("optFindings_%1").arg(i));
        optFindings << option;
        options->addWidget(option);
        // `clicked` comes from the user and not from setChecked(), which is why loaded() calls the
        // handler itself.
        onSignal(option, &QRadioButton::clicked, [this, i] { optFindings_Click(i); });
    }
    txtOtherFindings = new QLineEdit;
    txtOtherFindings->setObjectName(QStringLiteral("txtOtherFindings"));
    // What "Others:" holds is stored only while it is chosen: otherwise the box takes no typing.
    txtOtherFindings->setEnabled(false);
    // `toggled` also follows setChecked(), so the box opens and closes correctly when loaded()
    // selects a button.
    connect(optFindings[kOthers], &QRadioButton::toggled, txtOtherFindings, &QWidget::setEnabled);
    options->addWidget(txtOtherFindings);
    QGridLayout* finalPage = page(QStringLiteral("Final Result"));
    finalPage->addWidget(frame, finalPage->rowCount(), 0, 1, 2);
}

void frmBZR_DefaultEntry::optFindings_Click(int index)
{
    // Choosing "Others:" with an empty box leaves m_findings as it was; examValues() takes the
    // typed text later.
    if (index != kOthers || !txtOtherFindings->text().isEmpty())
        m_findings = optFindings[index]->text();
    txtOtherFindings->clear();
}

// The verdict (and the impression, when the examination is found) comes from the patient's
// physical examination; without one, a saved result shows the findings it stored.
void frmBZR_DefaultEntry::loaded()
{
    const auto exam = data::physicalExamFindings(sharedConnection(), txtIdNum->text());
    if (exam.found) {
        m_findings = exam.findings.trimmed();
        rtfRemarks->setPlainText(exam.note.trimmed());
    } else if (ShowRecord()) {
        m_findings = m_exam.value(QStringLiteral("Findings")).trimmed();
    }
    // The match is exact, case included. "Unfit" gives 1, while any other wording, or no findings
    // at all, gives -1 and selects "Others:".
    const int index = int(kVerdicts.indexOf(m_findings));
    // Copied before the click handler runs, because that can overwrite m_findings with a button's
    // caption.
    const QString findings = m_findings;
    const int chosen = index < 0 ? kOthers : index;
    optFindings[chosen]->setChecked(true);
    optFindings_Click(chosen);
    // The text goes in after the handler, which clears the box.
    if (chosen == kOthers)
        txtOtherFindings->setText(findings);
}

// The findings are the chosen verdict's caption, or what "Others:" holds.
void frmBZR_DefaultEntry::examValues(ResultRecord& record)
{
    ResultForm::examValues(record);
    // Typing does not update m_findings, so the box is read here, at the time of saving. An empty
    // box under "Others:" gives empty findings, not the verdict chosen before.
    if (optFindings[kOthers]->isChecked())
        m_findings = txtOtherFindings->text().trimmed();
    record.setValue(QStringLiteral("Findings"), m_findings);
}

} // namespace cardio::results
