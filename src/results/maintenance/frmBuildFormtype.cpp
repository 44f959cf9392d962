#include "results/maintenance/frmBuildFormtype.h"
#include "controls/ctlFlexGrid.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Prompts.h"
#include "results/maintenance/MaintenanceRecords.h"
#include "shared/Globals.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace cardio;
using namespace cardio::results::maintenance;

namespace {

constexpr int kFormTypeColumn = 2;   // the one editable column
constexpr int kFormTypeWidth = 5;    // the width of the stored code

} // namespace

namespace cardio::results {

frmBuildFormtype::frmBuildFormtype(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmBuildFormtype"));
    setWindowTitle(QStringLiteral("Form Type"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Build Cardio Form Type"), this));
    layout->addWidget(new QLabel(QStringLiteral("Highlight the formtype of exam or procedure you want to update"), this));
    mfgrdPatient = new ctlFlexGrid(this);
    mfgrdPatient->setObjectName(QStringLiteral("mfgrdPatient"));
    mfgrdPatient->setFixedCols(0);
    mfgrdPatient->installEventFilter(this);
    layout->addWidget(mfgrdPatient);
    txtEntry = mfgrdPatient->entry();
    auto* buttons = new QHBoxLayout;
    cmdProcess = ui::newButton(this, "cmdProcess", QStringLiteral("&Process"));
    cmdClose = ui::newButton(this, "cmdClose", QStringLiteral("&Close"));
    buttons->addWidget(cmdProcess);
    buttons->addWidget(cmdClose);
    layout->addLayout(buttons);

    ui::connectGuarded(cmdProcess, &QPushButton::clicked, this, [this] { cmdProcess_Click(); });
    ui::connectGuarded(cmdClose, &QPushButton::clicked, this, [this] { reject(); });
    Form_Load();
}

// The caption row names the columns; the editor opens over the form-type cells only, and Enter
// there moves it one row down, from the last row on to the column's caption.
void frmBuildFormtype::Form_Load()
{
    const db::RecordSet exams = examFormTypes(*gblConnection);
    if (exams.isEmpty())
        return;
    const QStringList columns = exams.columns();
    mfgrdPatient->setCols(int(columns.size()));
    mfgrdPatient->setRows(exams.rowCount() + 1);
    for (int col = 0; col < columns.size(); ++col) {
        mfgrdPatient->setTextMatrix(0, col, columns[col]);
        for (int row = 0; row < exams.rowCount(); ++row)
            mfgrdPatient->setTextMatrix(row + 1, col, exams.valueAt(row, columns[col]).toString());
    }
    for (int row = 1; row < mfgrdPatient->Rows(); ++row) {
        m_loaded << mfgrdPatient->TextMatrix(row, kFormTypeColumn);
        mfgrdPatient->setMaxLength(row, kFormTypeColumn, kFormTypeWidth);
    }
    const QList<int> widths = {800, 2800, 1500};   // twips: exam id, exam name, form type
    for (int col = 0; col < widths.size(); ++col)
        mfgrdPatient->setColWidth(col, widths[col]);
    ctlFlexGrid::EntryRules rules;
    rules.columns = {kFormTypeColumn};
    rules.firstRow = 0;
    rules.lockedColumns = {0, 1};
    mfgrdPatient->setEntryRules(rules);
}

// A failure of the handling shows its text, and the event goes no further.
bool frmBuildFormtype::eventFilter(QObject* watched, QEvent* event)
{
    return ui::guardedEvent([&] { return filterEvent(watched, event); });
}

// Enter on the grid itself (its editor closed) saves, as Process does.
bool frmBuildFormtype::filterEvent(QObject* watched, QEvent* event)
{
    if (watched == mfgrdPatient && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            cmdProcess_Click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Writes the form type of every exam whose code was changed on screen, and of the current
// row's exam, each exactly as it shows, in one transaction; then closes. An exam that the exam
// master no longer holds is named, and the window stays open.
void frmBuildFormtype::cmdProcess_Click()
{
    if (ui::Prompts::ask(QStringLiteral("Are you sure you want to save the data?"), QStringLiteral("Message"), ui::Icon::None,
                         ui::Buttons::YesNo, ui::Answer::Yes)
        != ui::Answer::Yes)
        return;
    QList<ExamFormType> changes;
    QList<int> rows;
    for (int row = 1; row < mfgrdPatient->Rows(); ++row) {
        const QString shown = mfgrdPatient->TextMatrix(row, kFormTypeColumn);
        if (row == mfgrdPatient->Row() || shown != m_loaded.value(row - 1)) {
            changes << ExamFormType{mfgrdPatient->TextMatrix(row, 0).trimmed(), shown};
            rows << row;
        }
    }
    if (changes.isEmpty())
        return;   // the caption row and nothing changed: no exam
    const QStringList missing = saveExamFormTypes(*gblConnection, changes);
    if (missing.isEmpty()) {
        ui::Prompts::show(QStringLiteral("Data Successfully Saved."), QStringLiteral("Message"));
        accept();
        return;
    }
    for (int i = 0; i < rows.size(); ++i)
        if (!missing.contains(changes[i].examId))
            m_loaded[rows[i] - 1] = changes[i].formType;
    ui::Prompts::show(notSavedMessage(missing, changes.size() > missing.size()), QStringLiteral("Message"), ui::Icon::Warning);
}

QString frmBuildFormtype::notSavedMessage(const QStringList& missing, bool othersSaved)
{
    const QString exams = missing.join(QStringLiteral(", "));
    QString text = missing.size() == 1
                       ? QStringLiteral("The form type of %1 was not saved: the exam master no longer holds that exam.").arg(exams)
                       : QStringLiteral("The form types of %1 were not saved: the exam master no longer holds these exams.").arg(exams);
    if (othersSaved)
        text += QStringLiteral(" The other changes were saved.");
    return text;
}

} // namespace cardio::results
