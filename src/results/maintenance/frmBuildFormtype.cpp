#include "results/maintenance/frmBuildFormtype.h"
#include "login/RecordGrid.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Prompts.h"
#include "results/maintenance/MaintenanceRecords.h"
#include "shared/Globals.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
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
    mfgrdPatient = ui::newGrid(QStringLiteral("mfgrdPatient"), this);
    mfgrdPatient->setSelectionBehavior(QAbstractItemView::SelectItems);
    mfgrdPatient->installEventFilter(this);
    layout->addWidget(mfgrdPatient);
    txtEntry = new QLineEdit(mfgrdPatient->viewport());
    txtEntry->setObjectName(QStringLiteral("txtEntry"));
    txtEntry->setMaxLength(kFormTypeWidth);
    txtEntry->hide();
    txtEntry->installEventFilter(this);
    auto* buttons = new QHBoxLayout;
    cmdProcess = ui::newButton(this, "cmdProcess", QStringLiteral("&Process"));
    cmdClose = ui::newButton(this, "cmdClose", QStringLiteral("&Close"));
    buttons->addWidget(cmdProcess);
    buttons->addWidget(cmdClose);
    layout->addLayout(buttons);

    connect(mfgrdPatient, &QTableWidget::currentCellChanged, this, [this] {
        txtEntry->hide();
        enterCell();
    });
    connect(mfgrdPatient, &QTableWidget::cellClicked, this, [this] { enterCell(); });
    connect(txtEntry, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (QTableWidgetItem* item = mfgrdPatient->currentItem())
            item->setText(text);
    });
    connect(cmdProcess, &QPushButton::clicked, this, &frmBuildFormtype::cmdProcess_Click);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
    Form_Load();
}

void frmBuildFormtype::Form_Load()
{
    const db::RecordSet exams = examFormTypes(*gblConnection);
    if (exams.isEmpty())
        return;
    ui::bindGrid(mfgrdPatient, exams, false);
    ui::setColumnWidths(mfgrdPatient, {800, 2800, 1500});
}

// The editor opens over a cell of the form-type column only.
void frmBuildFormtype::enterCell()
{
    QTableWidgetItem* item = mfgrdPatient->currentItem();
    if (!item || item->column() != kFormTypeColumn)
        return;
    txtEntry->setText(item->text());
    txtEntry->setGeometry(mfgrdPatient->visualItemRect(item));
    txtEntry->show();
    txtEntry->selectAll();
    txtEntry->setFocus();
}

// Enter in the editor moves one row down; from the last row it leaves the rows.
void frmBuildFormtype::nextRowFromEditor()
{
    const int row = mfgrdPatient->currentRow();
    txtEntry->hide();
    if (row + 1 >= mfgrdPatient->rowCount()) {
        mfgrdPatient->setCurrentCell(-1, kFormTypeColumn);
        mfgrdPatient->setFocus();
        return;
    }
    mfgrdPatient->setCurrentCell(row + 1, kFormTypeColumn);
}

bool frmBuildFormtype::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched == txtEntry)
                nextRowFromEditor();
            else if (watched == mfgrdPatient)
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
    const int row = mfgrdPatient->currentRow();
    if (row < 0)
        return;
    const QString examId = ui::cellText(mfgrdPatient, row, 0).trimmed();
    if (!saveExamFormType(*gblConnection, examId, ui::cellText(mfgrdPatient, row, kFormTypeColumn)))
        return;
    ui::Prompts::show(QStringLiteral("Data Successfully Saved."), QStringLiteral("Message"));
    accept();
}

} // namespace cardio::results
