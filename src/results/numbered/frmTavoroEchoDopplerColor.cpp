#include "results/numbered/frmTavoroEchoDopplerColor.h"
#include "platform/ui/FormBehaviour.h"
#include "results/maintenance/frmTavoroEchoNormalValuesTemplate.h"
#include "results/numbered/NumberedForms.h"
#include "shared/Connections.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <QLineEdit>
#include <QPushButton>

namespace cardio::results::numbered {

namespace {

const QString kPart1 = QStringLiteral("PART1");
const QString kPart2 = QStringLiteral("Part2");
const QString kPat = QStringLiteral("PAT (mmHg)");
const QString kPaPressure = QStringLiteral("PA PRESSURE");
const QString kValvesFrame = QStringLiteral("SPECTRAL & COLOR FLOW DOPPLER");
constexpr int kFirstPatBox = 121;   // txtResult(121) to txtResult(125)
constexpr int kValves = 5;

// A table of twelve rows of description, second description, patient and normal value, each
// column numbered down its rows from its first Result number; the two tables stand side by
// side under the indication's two grid rows (its empty heading and its box), from grid
// column `column` on.
BoxTable dimensionTable(int first, int column)
{
    // "DIMENSIONS" stands over both description boxes of a row.
    BoxTable table{kPart1, QStringLiteral("Clinical Diagnosis/Indication:"), QString(), {"", "", "PATIENT", "Normal Values"}, {},
                   {{"DIMENSIONS", 2}}};
    for (int r = 0; r < 12; ++r)
        table.rows << BoxRow{QString(), {first + r, first + 12 + r, first + 24 + r, first + 36 + r}};
    table.row = 2;
    table.column = column;
    return table;
}

NumberedDeclaration makeDeclaration()
{
    NumberedDeclaration d = declareForm(Site::Zepko, "frmTavoroEchoDopplerColor", "Renal Artery", "Result_TavoroEchoDopplerColor.rpt",
                                        "ECHOCARDIOGRAPHY AND COLOR FLOW DOPPLER");
    BoxTable valves{kPart2, kValvesFrame, QString(),
                    {"VALVE", "MAX.VELOCITY (M/Sec)", "PEAK GRADIENT (mmHG)", "ORIFICE AREA (cm2)", "% REGURGITATION", kPat}, {}};
    for (int v = 1; v <= kValves; ++v)
        valves.rows << BoxRow{QString(), {96 + v, 101 + v, 106 + v, 111 + v, 116 + v, 121 + v}};
    BoxTable indication{kPart1, QStringLiteral("Clinical Diagnosis/Indication:"), QString(), {}, {{QString(), {127}}}};
    indication.row = 0;
    d.tables = {indication, dimensionTable(1, 0),
                dimensionTable(49, 5), valves};
    d.checks = {{kPart2, kValvesFrame, {QString()}, 1, false}};
    d.conclusionAt = {kPart2, QStringLiteral("INTERPRETATION")};
    d.remarksAt = {kPart2, QStringLiteral("CONCLUSION:")};
    d.window = [](const NumberedDeclaration& declaration, QWidget* parent) -> std::unique_ptr<NumberedForm> {
        return std::make_unique<frmTavoroEchoDopplerColor>(declaration, parent);
    };
    return d;
}

// Where a template's values go: runs of value columns (from 0) onto runs of result boxes.
struct TemplateRun {
    int firstValue, count, firstBox;
};
const QList<TemplateRun> kTemplateRuns{{0, 24, 0}, {24, 12, 36}, {36, 24, 48}, {60, 12, 84}, {72, 5, 96}};

} // namespace

} // namespace cardio::results::numbered

namespace cardio::results {

using namespace numbered;

const NumberedDeclaration& frmTavoroEchoDopplerColor::declaration()
{
    static const NumberedDeclaration declared = makeDeclaration();
    return declared;
}

frmTavoroEchoDopplerColor::frmTavoroEchoDopplerColor(const NumberedDeclaration& declaration, QWidget* parent)
    : NumberedForm(declaration, parent)
{
    // The PAT column's heading in the valves table.
    QGridLayout* valves = page(kPart2, kValvesFrame);
    for (int i = 0; i < valves->count(); ++i)
        if (auto* label = qobject_cast<QLabel*>(valves->itemAt(i)->widget()); label && label->text() == kPat)
            m_patHeading = label;
    for (int i = 0; i < declaration.boxCount(); ++i)
        onSignal(txtResult(i), &QLineEdit::textChanged, [this] { showPatColumn(); });
    buildTemplatePanel();
}

void frmTavoroEchoDopplerColor::buildTemplatePanel()
{
    frmTemplate = new QGroupBox;
    frmTemplate->setObjectName(QStringLiteral("frmTemplate"));
    auto* panel = new QVBoxLayout(frmTemplate);
    templates = new frmTavoroEchoNormalValuesTemplate(frmTemplate);
    templates->setWindowFlags(Qt::Widget);
    templates->cmdLoadEntry = true;
    templates->cmdSave->hide();
    // The doctor's code and name are the panel's own, never shown.
    templates->txtDocID->hide();
    templates->lblDoctor->hide();
    panel->addWidget(templates);
    auto* buttons = new QHBoxLayout;
    const auto button = [&](const char* name, const char* caption) {
        QPushButton* made = ui::newButton(QString::fromLatin1(name), QString::fromLatin1(caption));
        buttons->addWidget(made);
        return made;
    };
    cmdLoad = button("cmdLoad", "Load Template");
    cmdSaveTemp = button("cmdSaveTemp", "Modify");
    cmdNew = button("cmdNew", "Create");
    cmdBack = button("cmdBack", "Back");
    onSignal(cmdLoad, &QPushButton::clicked, [this] { cmdLoad_Click(); });
    onSignal(cmdBack, &QPushButton::clicked, [this] { cmdBack_Click(); });
    onSignal(cmdSaveTemp, &QPushButton::clicked, [this] { templates->cmdSaveTemp_Click(); });
    onSignal(cmdNew, &QPushButton::clicked, [this] { templates->cmdNew_Click(); });
    panel->addLayout(buttons);
    frmTemplate->hide();
    auto* main = static_cast<QBoxLayout*>(layout());
    main->insertWidget(main->indexOf(tabResult) + 1, frmTemplate, 1);

    cmdLoadTemp = ui::newButton(QStringLiteral("cmdLoadTemp"), QStringLiteral("Load/Create Template"));
    addToCommandRow(cmdLoadTemp, cmdPrint);
    onSignal(cmdLoadTemp, &QPushButton::clicked, [this] { cmdLoadTemp_Click(); });
}

// The panel takes the reader's code; a changed code reads that doctor's templates again.
void frmTavoroEchoDopplerColor::cmdLoadTemp_Click()
{
    tabResult->hide();
    frmTemplate->show();
    templates->txtDocID->setText(txtReaderId->text());
}

// The stored template picked in the panel, not the panel's edits, for the reader's code.
void frmTavoroEchoDopplerColor::cmdLoad_Click()
{
    if (const int id = templates->chosenTemplate(); id != 0)
        if (const std::optional<maintenance::EchoTemplate> found = maintenance::loadTemplate(sharedConnection(), txtReaderId->text(), id))
            applyTemplate(found->values);
    cmdBack_Click();
}

void frmTavoroEchoDopplerColor::cmdBack_Click()
{
    frmTemplate->hide();
    tabResult->show();
}

// Hidden while any result box reads exactly "PA PRESSURE"; the hidden boxes keep their values.
void frmTavoroEchoDopplerColor::showPatColumn()
{
    bool shown = true;
    for (int i = 0; i < declaration().boxCount(); ++i)
        shown = shown && txtResult(i)->text() != kPaPressure;
    m_patHeading->setVisible(shown);
    for (int v = 0; v < kValves; ++v)
        txtResult(kFirstPatBox + v)->setVisible(shown);
}

bool frmTavoroEchoDopplerColor::patColumnShown() const { return !m_patHeading->isHidden(); }

bool frmTavoroEchoDopplerColor::applyDefaultTemplate(const QString& readerId)
{
    db::Connection& c = sharedConnection();
    for (const maintenance::TemplateEntry& entry : maintenance::doctorTemplates(c, readerId, false)) {
        const std::optional<maintenance::EchoTemplate> found = maintenance::loadTemplate(c, readerId, entry.id);
        if (!found || !found->isDefault)
            continue;
        applyTemplate(found->values);
        return true;
    }
    return false;
}

void frmTavoroEchoDopplerColor::applyTemplate(const maintenance::TemplateValues& values)
{
    for (const TemplateRun& run : kTemplateRuns)
        for (int k = 0; k < run.count; ++k)
            txtResult(run.firstBox + k)->setText(values[size_t(run.firstValue + k)]);
}

void frmTavoroEchoDopplerColor::readerLookedUp()
{
    if (!txtReaderId->text().isEmpty())
        applyDefaultTemplate(txtReaderId->text());
}

} // namespace cardio::results
