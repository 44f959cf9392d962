/*
 * Sets up a treadmill form of three screens (stage grid, recovery grid and conclusions) and lets
 * the user add coded interpretation texts to the conclusions. shape() describes the grids,
 * declaration() combines their bindings with the header boxes and the conclusion box, and the
 * constructor hands both to TreadmillForm before it adds its own button. That button leads to
 * cmdList_Click, which works through the shared gblRexolook object.
 */
#include "results/stress/frmTreadMill.h"
#include "platform/database/NumberedColumns.h"
#include "platform/suite/clsRexolook.h"
#include "platform/ui/FormBehaviour.h"
#include "results/stress/TreadmillData.h"
#include "shared/Globals.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

namespace cardio::results {

using namespace stress;

namespace {

const QString kScreen3 = QStringLiteral("Screen 3");

// A column's typed cells: sitting, standing, then stages 0 to 10 stored from prefix1 on.
QList<GridValue> columnValues(int col, const QString& sitting, const QString& standing, const QString& prefix)
{
    // Thirteen names fill grid rows 1 to 13: sitting in row 1, standing in row 2, stage 0 in row 3
    // as prefix1 and stage 10 in row 13 as prefix11. The number in a column name is thus one more
    // than the stage.
    return columnCells(col, QStringList{sitting, standing} + db::numbered(prefix, 1, 11));
}

// The same binding goes into the profile and later finds the finished text box in the constructor.
const Binding kConclusion = Binding::memo(QStringLiteral("txtConclusion"), QStringLiteral("Conclusions:"), QStringLiteral("Conclusion"),
                                         Codec::AsTyped, {.page = kScreen3});

} // namespace

const TreadmillShape& frmTreadMill::shape()
{
    static const TreadmillShape s = [] {
        TreadmillShape t;
        t.grids = {.page = QStringLiteral("Screen 1"),
                   .stages = &TreadmillProtocol::firstVersion,
                   .rows = 14,
                   .cols = 7,
                   .headings = {"Speed (miles/hour)", "Grade (%)", "Mets", "BP", "HR          ", "Remarks          "},
                   .rowCaptions = QStringList{"Sitting", "Standing"} + stageCaptions("Standing   0", 1, 10, 20),
                   .stageColumns = {&StageText::speed, &StageText::grade, &StageText::workload},
                   .values = columnValues(4, "SittingBP", "StandingBP", "BP") + columnValues(5, "SittingHR", "StandingHR", "HR")
                             + columnValues(6, "Sittingremarks", "Standingremarks", "Remarks")};
        t.recovery = recoveryGrid({.page = QStringLiteral("Screen 2"), .frame = QStringLiteral("Recovery Blood Pressure and Heart Rate"), .row = 0},
                                  {"Recovery Phase (Sitting up)", "Immediately After", "2 min.", "4 min.", "6 min.", "8 min.", "10 min."},
                                  {"BP", "HR", "Remarks"}, 1450);
        t.reportsUnderProgram = true;
        return t;
    }();
    return s;
}

const ResultFormProfile& frmTreadMill::declaration()
{
    static const ResultFormProfile profile = [] {
        ResultFormProfile p = TreadmillForm::family(QStringLiteral("Treadmill Stress Test"), treadmillRecord());
        p.readerPicked = NameFormat::LastCommaFirst;
        p.readerSearchByName = true;
        p.bindings << header::box(QStringLiteral("txtStudy"), QStringLiteral("Study No."), QStringLiteral("Study"))
                   << header::box(QStringLiteral("txtTHR"), QStringLiteral("THR"), QStringLiteral("THR"))
                   << header::box(QStringLiteral("txtHeight"), QStringLiteral("Height"), QStringLiteral("Height"))
                   << header::box(QStringLiteral("txtWeight"), QStringLiteral("Weight"), QStringLiteral("Weight")) << kConclusion << shape().bindings();
        return p;
    }();
    return profile;
}

frmTreadMill::frmTreadMill(QWidget* parent) : TreadmillForm(declaration(), shape(), parent)
{
    txtConclusion = control<QTextEdit>(kConclusion);
    cmdListInterpretations = ui::newButton(QStringLiteral("cmdList"), QStringLiteral("List Interpretations"));
    // rowCount() is read before the button is added, so the button goes in a new row under the
    // conclusions.
    page(kScreen3)->addWidget(cmdListInterpretations, page(kScreen3)->rowCount(), 0);
    onSignal(cmdListInterpretations, &QPushButton::clicked, [this] { cmdList_Click(); });
    readerTypedByName(this);
}

void frmTreadMill::cmdList_Click()
{
    // The section is set on the shared object before the search, as that object keeps it between
    // calls and another user of it may have set a different one.
    gblRexolook->setSectionID(QStringLiteral("HS"));
    // When the search returns false the conclusions stay untouched.
    if (!gblRexolook->SearchListing(QString(), clsRexolook::CodedInterpretations, true))
        return;
    QString text = gblRexolook->Interpretation().Interpretation;
    // Removes each character 236 that is directly followed by a line feed, together with that line
    // feed; either one alone stays.
    text.remove(QString(QChar(236)) + QChar(10));
    // The text goes to the very end, wherever the cursor is, and without a separator: "A" and "B"
    // become "AB". Replacing the whole content also clears the box's undo history.
    txtConclusion->setPlainText(txtConclusion->toPlainText() + text);
}

} // namespace cardio::results
