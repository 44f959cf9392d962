/*
 * Runs the older dobutamine result around a stage grid that is filled and read by hand, while the
 * remaining boxes go through ordinary bindings. Stage and measure lists generate the column names,
 * so saving, staging and loading all use the same names in the same order. Rows can be removed
 * with F10; therefore the save finds a stage by the caption in its row, and a load rebuilds the
 * full table before filling it. The constructor needs the base's pages and tabs before it can
 * place the grid.
 */
#include "results/monitoring/frmDobutamine.h"
#include "controls/ctlFlexGrid.h"
#include "platform/ui/Prompts.h"
#include "results/monitoring/MonitoringForm.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace cardio::results {

using monitoring::OlderFrameForm;

namespace {

// Row captions, paired by position with kStageKeys, which supplies the matching part of the column
// name: caption "III" at index 3 goes with key "3". Both lists need the same length and order.
const QStringList kStages{"Rest", "I", "II", "III", "IV", "V", "R1", "R3", "R5", "R8"};
const QStringList kStageKeys{"Rest", "1", "2", "3", "4", "5", "R1", "R3", "R5", "R8"};
// The grid's headings and widths have one entry more than this list, for the stage caption in
// column 0. That is why measure m sits in grid column m + 1.
const QStringList kMeasures{"Dose", "Hr", "Bp", "Ekg", "Symptoms", "Wall", "Ef"};
const QStringList kHeadings{"Stage", "Dose", "Hr", "BP", "EKG", "Symptoms", "Wall Motion", "EF"};
const QList<int> kWidths{700, 1000, 500, 700, 700, 3000, 3000, 500};
const QStringList kTexts{"Rea4Term", "MaxHrtRate", "Interpret", "Tech1", "Tech2", "LabCon"};

// Joins the fixed word, the stage key and the measure: stage 2, measure 1 gives Stage2Hr, and
// stage 0, measure 0 gives StageRestDose. Indexes outside the lists are not checked.
QString stageColumn(int stage, int measure) { return QStringLiteral("Stage") + kStageKeys[stage] + kMeasures[measure]; }

// The stage cells row by row, then the six texts: the order of the save and of the report.
QStringList resultColumns()
{
    QStringList columns;
    // Ten stages of seven measures give 70 names, and the six texts bring the list to 76. Swapping
    // the loops would reorder the arguments of both procedures.
    for (int s = 0; s < kStages.size(); ++s)
        for (int m = 0; m < kMeasures.size(); ++m)
            columns << stageColumn(s, m);
    return columns + kTexts;
}

} // namespace

const ResultFormProfile& frmDobutamine::declaration()
{
    static const ResultFormProfile profile = [] {
        // The echo number is stored by the procedure, the typed weight beside it; both are read back.
        RecordDeclaration exam = monitoring::record(
            "Cardio..tbHrtDobutamine", "Cardio..sp_hrtDobutamine",
            QList<RecordArgument>{RecordArgument::mode(), RecordArgument::key(), RecordArgument::value("EchoNumber", ArgumentFormat::Trimmed)}
                << monitoring::values(resultColumns()),
            {{"EchoNumber", ColumnRead::Text}});
        const Placement entry{.page = header::Page};
        const Placement screen2{.page = "Screen 2"};
        ResultFormProfile p = OlderFrameForm::frame(
            "Dobutamine Stress Echocardiography", exam, "Dobutamine_Rep.RPT",
            {Binding::box("txtEchoNumber", "Echo #", "EchoNumber", Codec::AsTyped, entry), Binding::box("txtWeight", "Weight", "Weight", Codec::AsTyped, entry),
             Binding::memo("txtRea4Term", "Reasons for Termination", "Rea4Term", Codec::AsTyped, screen2),
             Binding::box("txtMaxHrtRate", "Maximal Achieved Heart Rate", "MaxHrtRate", Codec::AsTyped, screen2),
             Binding::memo("txtInterpret", "Interpretation", "Interpret", Codec::AsTyped, screen2),
             Binding::box("txtTech1", "Technologists", "Tech1", Codec::AsTyped, screen2), Binding::box("txtTech2", "", "Tech2", Codec::AsTyped, screen2),
             Binding::box("txtLabCon", "Lab Consultant", "LabCon", Codec::AsTyped, screen2)});
        p.companions << keptBeside(exam.table, {QStringLiteral("Weight")});
        p.commands.save = {Step::Save, Step::Close};
        p.commandRow = {.printCaption = QStringLiteral("Save / &Print"), .cancelName = QStringLiteral("cmdClose")};
        return p;
    }();
    return profile;
}

const RecordDeclaration& frmDobutamine::stagingDeclaration()
{
    static const RecordDeclaration staging = [] {
        using monitoring::values;
        return OlderFrameForm::staging("Cardio..sp_hrtDobutamine_Rep", values(resultColumns()) + values({"PatientName"})
                                                                           << values({"IdNum", "Age", "TransDate"}, ArgumentFormat::Backticks)
                                                                           << values({"Room"})
                                                                           << values({"Doctor", "Reader", "Weight"}, ArgumentFormat::Backticks));
    }();
    return staging;
}

frmDobutamine::frmDobutamine(QWidget* parent) : OlderFrameForm(declaration(), stagingDeclaration(), parent)
{
    // The grid has no binding in the profile, so it is created, named and placed here, and
    // examValues() and examLoaded() carry its values.
    grdTable = new ctlFlexGrid;
    grdTable->setObjectName(QStringLiteral("grdTable"));
    page(QStringLiteral("Screen 1"))->addWidget(grdTable, 0, 0);
    // Works only after the grid has been added to the page's layout, since that is what gives it
    // the parent widget looked up among the tabs.
    tabResult->setCurrentIndex(tabResult->indexOf(grdTable->parentWidget()));
    grdTable->entry()->setObjectName(QStringLiteral("txtEntry"));
    // While a cell is being edited the keys go to the entry box, so F10 is caught there.
    grdTable->entry()->installEventFilter(this);
    setupStageGrid();
    ctlFlexGrid::EntryRules rules;
    rules.escHides = true;
    grdTable->setEntryRules(rules);
}

// Used for the first display and again on each load: it brings back all ten stage rows, whatever
// F10 has removed, and blanks their values.
void frmDobutamine::setupStageGrid()
{
    grdTable->setCols(kHeadings.size());
    grdTable->setRows(kStages.size() + 1);
    for (int c = 0; c < kHeadings.size(); ++c) {
        grdTable->setTextMatrix(0, c, kHeadings[c]);
        grdTable->setColWidth(c, kWidths[c]);
    }
    for (int r = 1; r < grdTable->Rows(); ++r) {
        grdTable->setTextMatrix(r, 0, kStages[r - 1]);
        for (int c = 1; c < kHeadings.size(); ++c)
            grdTable->setTextMatrix(r, c, QString());
    }
}

// The stage table's values move by hand, since F10 removes its rows: each row's cells go to
// the columns of the stage it names, and a stage whose row was removed goes empty.
void frmDobutamine::examValues(ResultRecord& record)
{
    OlderFrameForm::examValues(record);
    // Every stage column is emptied first, so a stage whose row is gone does not keep a value the
    // record already held.
    for (int s = 0; s < kStages.size(); ++s)
        for (int m = 0; m < kMeasures.size(); ++m)
            record.setValue(stageColumn(s, m), QString());
    for (int r = 1; r < grdTable->Rows(); ++r) {
        // The caption decides, not the row number. Once II is removed, III stands in row 3, yet
        // its caption still gives index 3 and its cells go to the Stage3 columns. A blanked last
        // row has no known caption, gives -1 and is skipped.
        const int stage = int(kStages.indexOf(grdTable->TextMatrix(r, 0)));
        if (stage < 0)
            continue;
        for (int m = 0; m < kMeasures.size(); ++m)
            record.setValue(stageColumn(stage, m), grdTable->TextMatrix(r, m + 1));
    }
}

// A loaded result shows every stage again, in its own row.
void frmDobutamine::examLoaded(const ResultRecord& record)
{
    // Has to come before the filling: with rows removed, the fixed row numbers below would miss
    // their stages.
    setupStageGrid();
    for (int s = 0; s < kStages.size(); ++s)
        for (int m = 0; m < kMeasures.size(); ++m)
            grdTable->setTextMatrix(s + 1, m + 1, record.value(stageColumn(s, m)));
}

bool frmDobutamine::filterEvent(QObject* watched, QEvent* event)
{
    if (watched == grdTable->entry() && event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F10) {
        removeCurrentRow();
        // Returning true ends the key press here, so neither the entry box nor the base handles
        // F10 as well.
        return true;
    }
    return OlderFrameForm::filterEvent(watched, event);
}

void frmDobutamine::removeCurrentRow()
{
    const int row = grdTable->Row();
    // Row 0 holds the headings and is not removed.
    if (row < 1)
        return;
    const QString question = QStringLiteral("Remove the line containing: \nReference: %1\nParticular: %2\nAmount: %3")
                                 .arg(grdTable->TextMatrix(row, 1), grdTable->TextMatrix(row, 2), grdTable->TextMatrix(row, 4));
    // No is the default, and any answer other than Yes leaves the table as it was.
    if (cardio::ui::Prompts::ask(question, QString(), cardio::ui::Icon::Critical, cardio::ui::Buttons::YesNo, cardio::ui::Answer::No)
        != cardio::ui::Answer::Yes)
        return;
    grdTable->entry()->hide();
    const int rows = grdTable->Rows();
    // The last remaining stage row is blanked, caption included, instead of removed, so the table
    // keeps its heading and one row.
    if (rows == 2) {
        for (int c = 0; c < grdTable->Cols(); ++c)
            grdTable->setTextMatrix(1, c, QString());
    } else {
        // Moves the rows below up by one, then drops the last, which is by now a duplicate.
        // Removing row 3 of 11 copies rows 4 to 10 into 3 to 9 and cuts the table to 10 rows.
        for (int r = row; r < rows - 1; ++r)
            for (int c = 0; c < grdTable->Cols(); ++c)
                grdTable->setTextMatrix(r, c, grdTable->TextMatrix(r + 1, c));
        grdTable->setRows(rows - 1);
    }
    // The row above becomes current, but not the heading: removing row 1 leaves row 1 current.
    grdTable->setRow(row > 1 ? row - 1 : 1);
}

} // namespace cardio::results
