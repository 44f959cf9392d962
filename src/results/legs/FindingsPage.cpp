#include "results/legs/FindingsPage.h"
#include "controls/ctlGridEntry.h"
#include "platform/ui/FormBehaviour.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace cardio::results::legs {

namespace {

const char* const kVeins[] = {"EIV", "CFV", "SFV", "PROFUNDA", "POPLITEAL", "PTV", "GR. SAPH", "LESS. SAPH"};
const char* const kVenousFindings[] = {"SPONT", "PHASIC", "AUGMENT", "COMPRESS", "THROMBUS", "INSUFFICIENCY"};
const char* const kArteries[] = {"AO", "IIA", "EIA", "CFA", "PFA", "SFA", "POP", "PTA", "ATA", "PER", "DPA"};
const char* const kMeasures[] = {"PSV", "WAVEFORM", "STENOSIS %"};

} // namespace

const FindingsLayout& venousFindings()
{
    static const FindingsLayout layout = [] {
        FindingsLayout l;
        l.name = QStringLiteral("frmAddVenous");
        l.caption = QStringLiteral("Venous Lower");
        l.prefix = QStringLiteral("Result");
        l.count = 96;
        l.comments = QStringLiteral("Comments");
        l.impression = QStringLiteral("Impression");
        l.rows = 20;
        l.columns = 7;
        for (int c = 0; c < 7; ++c)
            l.widths << qMakePair(c, 1500);
        l.lockedRows = {10, 1, 11};
        l.texts = {{0, 3, "RIGHT"}, {10, 3, "LEFT"}};
        for (int block : {1, 11}) {
            l.texts << FindingsLayout::Text{block, 0, "SITE"};
            for (int s = 0; s < 8; ++s)
                l.texts << FindingsLayout::Text{block + 1 + s, 0, kVeins[s]};
            for (int f = 0; f < 6; ++f)
                l.texts << FindingsLayout::Text{block, f + 1, kVenousFindings[f]};
        }
        // n - 1 = 16 * finding + 8 * side + segment; the left leg's block starts at row 12.
        l.cell = [](int n) {
            const int k = (n - 1) % 16;
            return QPoint((n - 1) / 16 + 1, k < 8 ? 2 + k : 4 + k);
        };
        return l;
    }();
    return layout;
}

const FindingsLayout& arterialFindings()
{
    static const FindingsLayout layout = [] {
        FindingsLayout l;
        l.name = QStringLiteral("frmAddArterial");
        l.caption = QStringLiteral("Arterial Lower");
        l.prefix = QStringLiteral("Measure");
        l.count = 66;
        l.comments = QStringLiteral("Comments1");
        l.impression = QStringLiteral("Impression1");
        l.rows = 13;
        l.columns = 8;
        l.widths << qMakePair(0, 500);
        for (int c = 1; c <= 7; ++c)
            l.widths << qMakePair(c, 1500);
        l.lockedRows = {1};
        l.lockedColumns = {4};
        l.texts = {{0, 2, "RIGHT"}, {0, 4, "SITE"}, {0, 6, "LEFT"}};
        for (int m = 0; m < 3; ++m) {
            l.texts << FindingsLayout::Text{1, m + 1, kMeasures[m]};
            l.texts << FindingsLayout::Text{1, m + 5, kMeasures[m]};
        }
        for (int a = 0; a < 11; ++a)
            l.texts << FindingsLayout::Text{a + 2, 4, kArteries[a]};
        // n - 1 = 33 * side + 11 * measure + artery; the artery names stand in column 4.
        l.cell = [](int n) {
            const int block = (n - 1) / 11;
            return QPoint(block < 3 ? block + 1 : block + 2, (n - 1) % 11 + 2);
        };
        return l;
    }();
    return layout;
}

FindingsPage::FindingsPage(QWidget* parent, const FindingsLayout& layout) : PageDialog(parent), m_layout(layout)
{
    setObjectName(layout.name);
    setWindowTitle(layout.caption);
    setWindowFlags(windowFlags() & ~Qt::WindowCloseButtonHint & ~Qt::WindowContextHelpButtonHint);
    auto* column = new QVBoxLayout(this);
    auto* tabs = new QTabWidget;
    tabs->setObjectName(QStringLiteral("SSTab1"));
    column->addWidget(tabs);

    auto* screen1 = new QWidget;
    gdDetails = new ctlGridEntry;
    gdDetails->setObjectName(QStringLiteral("gdDetails"));
    (new QVBoxLayout(screen1))->addWidget(gdDetails);
    tabs->addTab(screen1, QStringLiteral("Screen 1"));

    auto* screen2 = new QWidget;
    auto* texts = new QGridLayout(screen2);
    txtComments = new QPlainTextEdit;
    txtComments->setObjectName(QStringLiteral("txtComments"));
    txtImpressions = new QPlainTextEdit;
    txtImpressions->setObjectName(QStringLiteral("txtImpressions"));
    texts->addWidget(new QLabel(QStringLiteral("Comments:")), 0, 0);
    texts->addWidget(new QLabel(QStringLiteral("Impression:")), 0, 1);
    texts->addWidget(txtComments, 1, 0);
    texts->addWidget(txtImpressions, 1, 1);
    tabs->addTab(screen2, QStringLiteral("Screen 2"));

    cmdOK = ui::newButton(QStringLiteral("cmdOK"), QStringLiteral("&OK"));
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(cmdOK);
    column->addLayout(bottom);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);

    SetupDetailsGrid();
    move(0, 0);
}

void FindingsPage::SetupDetailsGrid()
{
    gdDetails->setRows(m_layout.rows);
    gdDetails->setCols(m_layout.columns);
    for (const auto& [column, twips] : m_layout.widths)
        gdDetails->setColWidth(column, twips);
    gdDetails->setRowHeight(1, 500);
    for (int row : m_layout.lockedRows)
        gdDetails->LockRow(row);
    for (int column : m_layout.lockedColumns)
        gdDetails->LockCol(column);
    for (const FindingsLayout::Text& text : m_layout.texts)
        gdDetails->setCellText(text.row, text.column, QString::fromLatin1(text.text));
}

void FindingsPage::setValues(const ::PageValues& values)
{
    txtComments->setPlainText(values.value(m_layout.comments));
    txtImpressions->setPlainText(values.value(m_layout.impression));
    for (int n = 1; n <= m_layout.count; ++n) {
        const QPoint at = m_layout.cell(n);
        gdDetails->setCellText(at.y(), at.x(), values.value(m_layout.prefix + QString::number(n)));
    }
}

::PageValues FindingsPage::values() const
{
    ::PageValues values;
    values.insert(m_layout.comments, txtComments->toPlainText());
    values.insert(m_layout.impression, txtImpressions->toPlainText());
    for (int n = 1; n <= m_layout.count; ++n) {
        const QPoint at = m_layout.cell(n);
        values.insert(m_layout.prefix + QString::number(n), gdDetails->CellText(at.y(), at.x()));
    }
    return values;
}

} // namespace cardio::results::legs
