/*
 * Shows the exams in a grid and opens a window picked by the form type of the chosen one. The
 * constructor builds the widgets and fills the grid once over the global connection, which must
 * therefore be set before the dialog is made. A double click, the Process button and Enter in the
 * grid all end in cmdProcess_Click(), which goes from exam id to form type to window name.
 */
#include "results/maintenance/frmBuildHrtForms.h"
#include "login/RecordGrid.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Prompts.h"
#include "results/framework/ResultDispatch.h"
#include "results/maintenance/MaintenanceRecords.h"
#include "shared/Globals.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace cardio;
using namespace cardio::results::maintenance;

namespace cardio::results {

frmBuildHrtForms::frmBuildHrtForms(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmBuildHrtForms"));
    setWindowTitle(QStringLiteral("Cardio Form Formats"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Build Cardio Forms"), this));
    layout->addWidget(new QLabel(QStringLiteral("Double click the Exam name or click Process button."), this));
    mfgrdPatient = ui::newGrid(QStringLiteral("mfgrdPatient"), this);
    mfgrdPatient->installEventFilter(this);
    layout->addWidget(mfgrdPatient);
    auto* buttons = new QHBoxLayout;
    cmdProcess = ui::newButton(this, "cmdProcess", QStringLiteral("&Process"));
    cmdClose = ui::newButton(this, "cmdClose", QStringLiteral("&Close"));
    buttons->addWidget(cmdProcess);
    buttons->addWidget(cmdClose);
    layout->addLayout(buttons);
    ui::connectGuarded(mfgrdPatient, &QTableWidget::cellDoubleClicked, this, [this] { cmdProcess_Click(); });
    ui::connectGuarded(cmdProcess, &QPushButton::clicked, this, [this] { cmdProcess_Click(); });
    ui::connectGuarded(cmdClose, &QPushButton::clicked, this, [this] { reject(); });

    // Read once, at construction: an exam added while the dialog is open does not appear until it
    // is opened again. With no exams the grid stays unbound and the dialog still opens.
    const db::RecordSet exams = examNames(*gblConnection);
    if (!exams.isEmpty()) {
        ui::bindGrid(mfgrdPatient, exams, false);
        ui::setColumnWidths(mfgrdPatient, {2200, 2800});
    }
}

QString frmBuildHrtForms::labelWindowOf(const QString& formType)
{
    static const QHash<QString, QString> windows{{QStringLiteral("A"), QStringLiteral("frmVenousLowerNormal")},
                                                 {QStringLiteral("B"), QStringLiteral("frmCarotidNormal")},
                                                 {QStringLiteral("C"), QStringLiteral("frmRenalNormal")},
                                                 {QStringLiteral("D"), QStringLiteral("frmArterialLowerNormal")}};
    // The lookup is case-sensitive after trimming: " B " becomes "B" and gives frmCarotidNormal,
    // while "b" is not a key and gives the empty string that cmdProcess_Click() tests for.
    return windows.value(formType.trimmed());
}

// A failure of the handling shows its text, and the event goes no further.
bool frmBuildHrtForms::eventFilter(QObject* watched, QEvent* event)
{
    return ui::guardedEvent([&] { return filterEvent(watched, event); });
}

bool frmBuildHrtForms::filterEvent(QObject* watched, QEvent* event)
{
    if (watched == mfgrdPatient && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            cmdProcess_Click();
            // True ends the key here. Passed on, Enter could reach the dialog, where Qt lets it
            // press the default button as well.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// The exam id of the current row, as it shows, picks the window; a window not built yet is
// the fallback window.
void frmBuildHrtForms::cmdProcess_Click()
{
    const int row = mfgrdPatient->currentRow();
    const std::optional<QString> formType = departmentFormType(*gblConnection, ui::cellText(mfgrdPatient, row, 0));
    if (!formType) {
        ui::Prompts::show(QStringLiteral("No data found."), QStringLiteral("Message"));
        return;
    }
    // Two different misses: an exam without a form type record was reported above, while a type
    // that has no window ends quietly here.
    const QString window = labelWindowOf(*formType);
    if (window.isEmpty())
        return;
    // exec() returns when the opened window closes, and this list is then still open for another
    // exam.
    results::ResultForms::create(window, {}, parentWidget())->exec();
}

} // namespace cardio::results
