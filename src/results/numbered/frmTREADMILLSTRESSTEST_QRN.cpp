#include "results/numbered/frmTREADMILLSTRESSTEST_QRN.h"
#include "controls/ctlFlexGrid.h"
#include "results/numbered/NumberedForm.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>

namespace cardio::results::numbered {

namespace {

const QString kPage = QStringLiteral("Picture1");
const QString kResult = QStringLiteral("Result");

// The stage grid's rows and the recovery grid's rows under HR, BP, EKG and SYMPTOMS, each
// stored column by column: stage cell (r, c) in Result(8c + r + 1), recovery cell (r, c) in
// Result(32 + 4c + r + 1), counted from 0.
Binding readingsGrid(const char* control, const QStringList& rows, int first)
{
    FlexShape shape;
    shape.columnCaptions = QStringList{QString(), "HR", "BP", "EKG", "SYMPTOMS"};
    shape.rowCaptions = rows;
    shape.columnWidths = {1800, 1500, 1500, 1500, 2600};
    const int count = int(rows.size());
    return Binding::flexGrid(QString::fromLatin1(control), kResult, shape, count, 4,
                             [first, count](int r, int c) { return first + count * c + r; }, {.page = kPage});
}

ResultFormProfile makeProfile()
{
    ResultFormProfile p = numberedFrame(QStringLiteral("TreadMill Stress Test"), QStringLiteral("Reports_QRN\\TreadMillStressTest_QRN.rpt"));
    // The form sees no key before its controls: Enter walks the grids' entry boxes and looks
    // the code boxes' doctors up, and every other box keeps the focus.
    p.enter = ui::EnterRule::StaysPut;
    const Placement header{.page = header::Page};
    p.bindings = {Binding::box(QStringLiteral("txtHeight"), QStringLiteral("Height(cm)"), QStringLiteral("Height"), Codec::AsTyped, header),
                  Binding::box(QStringLiteral("txtWeight"), QStringLiteral("Weight(lbs)"), QStringLiteral("Weight"), Codec::AsTyped, header),
                  Binding::box(QStringLiteral("txtBP"), QStringLiteral("BP"), QStringLiteral("BP"), Codec::AsTyped, header),
                  Binding::box(QStringLiteral("txtFileNum"), QStringLiteral("File Number"), QStringLiteral("FileNum"), Codec::AsTyped, header),
                  Binding::box(QStringLiteral("drpProtocol"), QStringLiteral("PROTOCOL"), QStringLiteral("Protocol"), Codec::AsTyped, {.page = kPage}),
                  Binding::box(QStringLiteral("txt85percent"), QStringLiteral("85% ="), QStringLiteral("Remarks"), Codec::AsTyped, {.page = kPage}),
                  Binding::memo(QStringLiteral("txtHistoryIndications"), QString(), QStringLiteral("ClinicalIndications"), Codec::AsTyped,
                                {kPage, QStringLiteral("HISTORY/INDICATIONS")}),
                  readingsGrid("grdTreadmillStressTest",
                               {"RESTING:", "Stage 1 / minute 1:", "Stage 2 / minute 2:", "Stage 3 / minute 3:", "Stage 4 / minute 4",
                                "Stage 5 / minute 5:", "Stage 6 / minute 6:", "Stage 7 / minute 7:"},
                               1),
                  readingsGrid("grdTreadmillStressTest1", {"PEAK:", "1 min.:", "3 min.:", "5 min.:"}, 33)};
    p.bindings[4].widget = Widget::Combo;
    keepColumns(p, {"Height", "Weight", "FileNum", "ClinicalIndications", "Protocol", "Remarks", "BP"}, 1, 48);
    p.coded = CodedSource::None;
    return p;
}

} // namespace

} // namespace cardio::results::numbered

namespace cardio::results {

using namespace numbered;

const ResultFormProfile& frmTREADMILLSTRESSTEST_QRN::declaration()
{
    static const ResultFormProfile profile = makeProfile();
    return profile;
}

frmTREADMILLSTRESSTEST_QRN::frmTREADMILLSTRESSTEST_QRN(QWidget* parent) : GridEchoForm(declaration(), parent)
{
    setObjectName(QStringLiteral("frmTREADMILLSTRESSTEST_QRN"));
    grdTreadmillStressTest = bound<ctlFlexGrid>(QStringLiteral("grdTreadmillStressTest"));
    grdTreadmillStressTest1 = bound<ctlFlexGrid>(QStringLiteral("grdTreadmillStressTest1"));
    grdTreadmillStressTest->entry()->setObjectName(QStringLiteral("txtEntryTS"));
    grdTreadmillStressTest1->entry()->setObjectName(QStringLiteral("txtEntryTS1"));
    // Enter after the last cell of the last column goes back to the top of that column.
    ctlFlexGrid::EntryRules rules;
    rules.wrap = false;
    for (ctlFlexGrid* grid : {grdTreadmillStressTest, grdTreadmillStressTest1})
        grid->setEntryRules(rules);
    drpProtocol = bound<QComboBox>(QStringLiteral("drpProtocol"));
    drpProtocol->addItems({"Kattus", "Modified Bruce", "Bruce", "NIH"});
    drpProtocol->setCurrentIndex(-1);

    Text1 = new QTextEdit;
    Text1->setObjectName(QStringLiteral("Text1"));
    // The symptom codes to choose from: a legend, not typed.
    Text1->setReadOnly(true);
    Text1->setPlainText(QStringLiteral("1. Chest pain\n2. Moderate Dyspnea\n3. Severe Dyspnea\n4. General Fatigue\n5. Leg Fatigue\n"
                                       "6. Claudication\n7. Dizziness\n8. Faintness\n9. Hypotension\n10. Others \nPlease specify."));
    page(kPage, QStringLiteral("SYMPTOM CODE"))->addWidget(Text1);
    tabResult->tabBar()->hide();
}

} // namespace cardio::results
