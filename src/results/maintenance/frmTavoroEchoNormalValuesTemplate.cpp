/*
 * Edits a doctor's echo templates: a set of text boxes, a name and two flags, stored under a
 * template number. Typing a doctor id reads that doctor's templates into the list and switches to
 * new-template mode; clicking an entry loads it and switches to editing. Saving gathers the screen
 * into one record, and m_newTemplate together with the list position decides which template it
 * goes to. The list and m_ids run in parallel and are refilled together by txtDocID_Change(),
 * which also follows a successful save.
 */
#include "results/maintenance/frmTavoroEchoNormalValuesTemplate.h"
#include "platform/suite/clsCurrentUser.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Prompts.h"
#include "shared/Globals.h"
#include "shared/SaveTold.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

using namespace cardio;
using namespace cardio::results::maintenance;

namespace {

db::Connection& userConnection() { return *gblCurrentUser->SQLConnection(); }

// These two fix the box layout: two blocks of three columns of 12 rows take boxes 0 to 71, and
// five valve lines take 72 to 76. kTemplateValues has to agree with that total of 77, or boxes are
// left out of the layout or indexed past the array.
constexpr int kRows = 12;
constexpr int kValveLines = 5;

} // namespace

namespace cardio::results {

namespace {

// This window's saves, among the program's windows that save.
const cardio::db::SavingWindow kSaves("the echo template");

} // namespace

frmTavoroEchoNormalValuesTemplate::frmTavoroEchoNormalValuesTemplate(QWidget* parent) : QDialog(parent), m_saveOnce(kSaves)
{
    setObjectName(QStringLiteral("frmTavoroEchoNormalValuesTemplate"));
    // The boxes must exist before valueArea() is called below, because valueBlocks() only places
    // them. Their object names carry the index, from txtDL_0 upwards.
    for (int k = 0; k < kTemplateValues; ++k) {
        txtDL[size_t(k)] = ui::newField(this, "txtDL", false);
        txtDL[size_t(k)]->setObjectName(QStringLiteral("txtDL_%1").arg(k));
    }
    auto* layout = new QHBoxLayout(this);
    QScrollArea* values = valueArea();
    layout->addWidget(values, 1);

    auto* right = new QVBoxLayout;
    auto* info = new QGroupBox(QStringLiteral("Template Information"), this);
    auto* form = new QGridLayout(info);
    txtDocID = ui::newField(this, "txtDocID", false);
    lblDoctor = new QLabel(this);
    lblDoctor->setObjectName(QStringLiteral("lblDoctor"));
    txtTempName = ui::newField(this, "txtTempName", false);
    chkDefault = ui::newCheckBox(this, "chkDefault", QStringLiteral("Use Default"));
    chkEnabled = ui::newCheckBox(this, "chkEnabled", QStringLiteral("Enabled"));
    // Hidden, yet still in use: lstBox_Click() puts the loaded template's flag in it and save()
    // reads it back, so an edit outside cmdLoadEntry mode keeps the flag as it was.
    chkEnabled->setVisible(false);
    cmdSave = ui::newButton(this, "cmdSave", QStringLiteral("Save"));
    form->addWidget(new QLabel(QStringLiteral(" Doctor ID"), this), 0, 0);
    form->addWidget(txtDocID, 0, 1);
    form->addWidget(new QLabel(QStringLiteral(" Doctor Name"), this), 1, 0);
    form->addWidget(lblDoctor, 1, 1);
    form->addWidget(new QLabel(QStringLiteral(" Template Name"), this), 2, 0);
    form->addWidget(txtTempName, 2, 1);
    form->addWidget(chkDefault, 3, 0);
    form->addWidget(chkEnabled, 3, 1);
    form->addWidget(cmdSave, 4, 1);
    right->addWidget(info);
    auto* existing = new QGroupBox(QStringLiteral("Existing Templates"), this);
    lstBox = new QListWidget(existing);
    lstBox->setObjectName(QStringLiteral("lstBox"));
    (new QVBoxLayout(existing))->addWidget(lstBox);
    right->addWidget(existing, 1);
    layout->addLayout(right);

    // As tall as the blocks, or as the smallest screen allows, the blocks scrolling then.
    const QMargins margins = layout->contentsMargins();
    // A scroll area's own size hint is capped by Qt, so the height of the blocks is asked for
    // directly. If they need 900 and the margins add 18, 918 is wanted; on a client area 700 high,
    // boundedTo() brings it down to 700.
    const int wanted = std::max(values->widget()->sizeHint().height() + margins.top() + margins.bottom(), sizeHint().height());
    resize(QSize(sizeHint().width(), wanted).boundedTo(ui::kSmallestClientArea));

    ui::connectGuarded(txtDocID, &QLineEdit::textChanged, this, [this] { txtDocID_Change(); });
    // itemClicked comes from the mouse, not from setCurrentRow(), so clearing the selection after
    // a save does not run lstBox_Click().
    ui::connectGuarded(lstBox, &QListWidget::itemClicked, this, [this] { lstBox_Click(); });
    ui::connectGuarded(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
}

// The value blocks scroll up and down, never sideways: the area is as wide as they are.
QScrollArea* frmTavoroEchoNormalValuesTemplate::valueArea()
{
    auto* area = new QScrollArea(this);
    area->setObjectName(QStringLiteral("scrValues"));
    area->setFrameShape(QFrame::NoFrame);
    area->setFocusPolicy(Qt::NoFocus);
    area->setWidgetResizable(true);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QWidget* blocks = valueBlocks();
    area->setWidget(blocks);
    // Room for the vertical bar is added because the horizontal one is switched off: without it, a
    // visible vertical bar would cut into the last column with no way to scroll there. The hint is
    // valid only once the blocks are filled.
    area->setMinimumWidth(blocks->sizeHint().width() + area->verticalScrollBar()->sizeHint().width());
    return area;
}

// DIMENSIONS and FUNCTIONS: twelve rows of two descriptions and a normal value each; VALVE:
// five lines. Box k holds value k + 1.
QWidget* frmTavoroEchoNormalValuesTemplate::valueBlocks()
{
    auto* blocks = new QWidget(this);
    auto* layout = new QVBoxLayout(blocks);
    for (int block = 0; block < 2; ++block) {
        auto* frame = new QGroupBox(block == 0 ? QStringLiteral("DIMENSIONS") : QStringLiteral("FUNCTIONS"), blocks);
        auto* grid = new QGridLayout(frame);
        grid->addWidget(new QLabel(QStringLiteral("Descriptions"), frame), 0, 0, 1, 2);
        grid->addWidget(new QLabel(QStringLiteral("Normal Values"), frame), 0, 2);
        // Values are numbered down the columns, not across the rows. The second block starts at 1
        // * 3 * 12 = 36, so its row 2, column 1 (both from 0) is box 36 + 12 + 2 = 50, which holds
        // value 51. Changing this order would show stored templates in the wrong boxes.
        const int first = block * 3 * kRows;
        for (int row = 0; row < kRows; ++row)
            for (int column = 0; column < 3; ++column)
                grid->addWidget(txtDL[size_t(first + column * kRows + row)], row + 1, column);
        grid->setColumnStretch(0, 3);
        layout->addWidget(frame);
    }
    auto* valve = new QGroupBox(QStringLiteral("VALVE"), blocks);
    auto* lines = new QVBoxLayout(valve);
    for (int line = 0; line < kValveLines; ++line)
        lines->addWidget(txtDL[size_t(6 * kRows + line)]);
    layout->addWidget(valve);
    return blocks;
}

void frmTavoroEchoNormalValuesTemplate::showValues(const TemplateValues& values)
{
    for (int k = 0; k < kTemplateValues; ++k)
        txtDL[size_t(k)]->setText(values[size_t(k)]);
}

// A new doctor id: its name, its templates, and the new-template mode. The boxes keep what
// they show, so that a template on screen can be saved for another doctor.
void frmTavoroEchoNormalValuesTemplate::txtDocID_Change()
{
    const QString doctorId = txtDocID->text();
    if (doctorId.trimmed().isEmpty())
        lblDoctor->clear();
    else if (const std::optional<QString> name = doctorName(userConnection(), doctorId))
        lblDoctor->setText(*name);
    // Both are emptied before the refill and then grow in step, so a list position is also the
    // index of its id. Sorting or filtering one without the other would load and save the wrong
    // template.
    lstBox->clear();
    m_ids.clear();
    // cmdLoadEntry is read at this moment, so a caller has to set it before the doctor id is
    // entered.
    for (const TemplateEntry& entry : doctorTemplates(userConnection(), doctorId, cmdLoadEntry)) {
        lstBox->addItem(entry.name);
        m_ids << entry.id;
    }
    // The refill leaves no entry chosen, so a save from here on creates a template until one is
    // clicked.
    m_newTemplate = true;
}

void frmTavoroEchoNormalValuesTemplate::lstBox_Click()
{
    const int position = lstBox->currentRow();
    QListWidgetItem* chosen = lstBox->currentItem();
    txtTempName->setText(chosen ? chosen->text() : QString());
    m_newTemplate = false;
    // 0 stands for no usable position. With ids 11, 15 and 20, position 1 gives 15.
    const int id = position >= 0 && position < m_ids.size() ? m_ids.at(position) : 0;
    const std::optional<EchoTemplate> found = loadTemplate(userConnection(), txtDocID->text().trimmed(), id);
    if (!found) {
        // A template that is no longer found empties the value boxes, so the values of the one
        // shown before cannot pass for its own.
        showValues({});
        return;
    }
    chkDefault->setChecked(found->isDefault);
    chkEnabled->setChecked(found->isEnabled);
    showValues(found->values);
}

void frmTavoroEchoNormalValuesTemplate::cmdSave_Click()
{
    if (lblDoctor->text().trimmed().isEmpty()) {
        ui::Prompts::show(QStringLiteral("Invalid Doctor"));
        return;
    }
    if (m_newTemplate && txtTempName->text().isEmpty()) {
        ui::Prompts::show(QStringLiteral("Missing template name!"));
        return;
    }
    QString told;
    switch (save(told)) {
    case Saved::No:
        return;
    case Saved::Gone:
        // The list is read again without it; the boxes keep what was typed for a new template.
        ui::Prompts::show(QStringLiteral("The template was not saved: it no longer exists. What you typed is kept; "
                                         "press Save again to save it as a new template."));
        // Besides reading the list again, this sets new-template mode, which is what makes the
        // promise in the message hold: the next save sends id 0. The name and value boxes are not
        // touched by it.
        txtDocID_Change();
        return;
    case Saved::Yes:
        break;
    }
    ui::Prompts::show(told);
    // The reload brings in a new or renamed entry and returns to new-template mode. The name and
    // values are cleared afterwards, ready for the next template; the doctor id stays.
    txtDocID_Change();
    lstBox->setCurrentRow(-1);
    txtTempName->clear();
    showValues({});
}

void frmTavoroEchoNormalValuesTemplate::cmdNew_Click()
{
    // Without this, a picked entry would still be the target and be overwritten; in new mode
    // save() ignores the list position.
    m_newTemplate = true;
    cmdSave_Click();
}

void frmTavoroEchoNormalValuesTemplate::cmdSaveTemp_Click()
{
    if (chosenTemplate() != 0)
        cmdSave_Click();
}

int frmTavoroEchoNormalValuesTemplate::chosenTemplate() const
{
    const int position = lstBox->currentRow();
    return !m_newTemplate && position >= 0 && position < m_ids.size() ? m_ids.at(position) : 0;
}

// The whole template in one transaction; a failure is shown and the screen kept.
frmTavoroEchoNormalValuesTemplate::Saved frmTavoroEchoNormalValuesTemplate::save(QString& told)
{
    TemplateSave template_;
    template_.doctorId = txtDocID->text();
    const int position = lstBox->currentRow();
    // Three cases: 0 for a new template, the id for a picked one, and -1 for an edit without a
    // usable position. The -1 keeps that last case from being taken for a new template.
    template_.id = m_newTemplate ? 0 : position >= 0 && position < m_ids.size() ? m_ids.at(position) : -1;
    template_.name = txtTempName->text();
    template_.useDefault = chkDefault->isChecked();
    // In cmdLoadEntry mode only enabled templates are listed, so one saved there without the flag
    // would vanish from its own list.
    template_.enabled = cmdLoadEntry || chkEnabled->isChecked();
    for (int k = 0; k < kTemplateValues; ++k)
        template_.values[size_t(k)] = txtDL[size_t(k)]->text();
    // The outer optional is empty when the save gave no outcome; the inner one is empty when the
    // chosen template no longer exists. They are tested in that order below, as the inner one can
    // be read only if the outer holds a value.
    std::optional<std::optional<int>> saved;
    try {
        SaveNaming<std::optional<int>> naming{QString(), templateContent(template_), [](const std::optional<int>& id) {
                                                  return QStringLiteral("template number %1").arg(id.value_or(0));
                                              }};
        // A new template whose earlier try was stored is that template, saved over.
        naming.earlierStored = [&template_](const std::optional<int>& id) {
            // The save below captures the same template_ by reference, so it sees the number set
            // here. If an earlier try of a new template was stored as 42, id 0 becomes 42 and no
            // second copy is made. A picked template keeps its own id.
            if (id && template_.id == 0)
                template_.id = *id;
        };
        saved = saveAndTell(m_saveOnce, userConnection(), naming, [&] { return saveTemplate(userConnection(), template_); });
    } catch (const std::exception& e) {
        ui::Prompts::show(QStringLiteral("Data Not Successfully Saved.") + QLatin1Char('\n') + QString::fromUtf8(e.what()));
        return Saved::No;
    }
    if (!saved)
        return Saved::No;
    if (!*saved)
        return Saved::Gone;
    // The window tells it once it has shown the list again.
    told = QStringLiteral("Template Saved.");
    return Saved::Yes;
}

} // namespace cardio::results
