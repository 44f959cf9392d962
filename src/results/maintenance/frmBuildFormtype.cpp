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
    for (int row = 1; row < mfgrdPatient->Rows(); ++row)
        mfgrdPatient->setMaxLength(row, kFormTypeColumn, kFormTypeWidth);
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

// Writes the form type of the current row's exam exactly as it shows, then closes.
void frmBuildFormtype::cmdProcess_Click()
{
    if (ui::Prompts::ask(QStringLiteral("Are you sure you want to save the data?"), QStringLiteral("Message"), ui::Icon::None,
                         ui::Buttons::YesNo, ui::Answer::Yes)
        != ui::Answer::Yes)
        return;
    const int row = mfgrdPatient->Row();
    if (row < 1)
        return;   // the caption row: no exam
    const QString examId = mfgrdPatient->TextMatrix(row, 0).trimmed();
    if (!saveExamFormType(*gblConnection, examId, mfgrdPatient->TextMatrix(row, kFormTypeColumn)))
        return;
    ui::Prompts::show(QStringLiteral("Data Successfully Saved."), QStringLiteral("Message"));
    accept();
}

} // namespace cardio::results
