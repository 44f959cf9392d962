/*
 * Puts the abdominal aorta exam on the shared verified-duplex frame. A profile built once binds
 * two entry grids and a set of text boxes to the columns of abdominalAortaRecord, so the names and
 * value numbers used here must agree with that record. The constructor hands the profile to the
 * base form and then adds two check boxes, which printResult reads to decide which report layouts
 * to open.
 */
#include "results/renal/frmAbdominalAorta.h"
#include "platform/ui/FormBehaviour.h"
#include "reports/ReportRoutines.h"
#include "results/renal/RenalRecords.h"
#include "results/renal/VerifiedDuplex.h"
#include "shared/Globals.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTabWidget>

using namespace cardio::results;
using namespace cardio::results::renal;

namespace {

// The same text, ampersand included, as the page on which VerifiedDuplexForm puts its own boxes.
const QString kDetails = QStringLiteral("&Details");
// kDuplex is built from this text while the globals are initialised, in order of definition, so
// this must stay above it.
const QString kDetails2 = QStringLiteral("&Details 2");
const QString kImpression = QStringLiteral("Impression");

// The aorta grid: row r of a measure's column holds the measure's value r.
QList<Binding> aortaColumns()
{
    const FlexShape shape = entryGridShape({"", "B-mode   ", "ColorFlow", "PSV", "EDV", "WaveForm"},
                                           {"Abdominal Aorta", "Celiac Artery", "Hepatic Artery", "Rt. Renal Artery",
                                            "Superior Mesenteric Artery", "Lt. Renal Artery", "Inferior Mesenteric Artery", "Bifurcation",
                                            "Rt. Common Illac Artery", "Lt. Common Illac Artery"},
                                           {3000, 1500, 1500, 1500, 1500, 1500});
    QList<Binding> columns;
    // Five bindings share the one grid, each claiming a single column. columns.size() is taken
    // before the new binding is appended, so it is the measure's own column: 0 for BMode, 2 for
    // PSV, 4 for Wave. At row 3, column 2 the PSV binding gives value 4 and the other four give
    // -1.
    for (const char* prefix : {"BMode", "Color", "PSV", "EDV", "Wave"})
        columns << Binding::grid(QStringLiteral("gdAorta"), QString::fromLatin1(prefix), 10, 5,
                                 [column = columns.size()](int r, int c) { return c == column ? r + 1 : -1; }, {.page = kDetails}, shape);
    return columns;
}

// The duplex grid: value n runs down its columns, seven rows each.
const Binding kDuplex = Binding::grid(
    QStringLiteral("gdDuplex"), QStringLiteral("Duplex"), 7, 3, [](int r, int c) { return 7 * c + r + 1; }, {.page = kDetails2},
    entryGridShape({"", "Velocity(cm/sec)", "R.I.", "Waveform"},
                   {"Proximal", "Mid", "Distal", "Coelic", "SMA", "Right Common Illac", "Left Common Illac"}, {3000, 2000, 2000, 2000}));

} // namespace

namespace cardio::results {

const ResultFormProfile& frmAbdominalAorta::declaration()
{
    static const ResultFormProfile p = [] {
        ResultFormProfile p = verifiedDuplexProfile(QStringLiteral("Abdominal Aorta"));
        p.exam = abdominalAortaRecord();
        // p.exam has to be set before this, because the kept details take their table name from
        // it.
        p.companions << keptDetails(p.exam.table);
        p.cashTownFromZip = true;
        // The shared profile already binds the file number, so bindings are appended; assigning a
        // new list would drop that box.
        p.bindings << pageBox("txtStudyNum", "Study Num", "StudyNum", header::Page)
                   << pageBox("txtReason", "Reason For Referral", "ReasonForReferral", kDetails);
        p.bindings << aortaColumns()
                   << Binding::label(QStringLiteral("D U P L E X    S C A N   O F   A O R T A"),
                                     {.page = kDetails2, .row = 0, .align = Qt::AlignHCenter})
                   << kDuplex
                   << pageBox("txtHistory", "History", "History", kImpression)
                   << pageBox("txtPhysicalEx", "Physical Examination", "PhysicalExam", kImpression)
                   << pageBox("txtRemarks", "Impression", "Remarks", kImpression)
                   << pageBox("txtInterpretation", "Interpretation", "Interpretation", kImpression);
        // No reportFile is set, unlike in frmRenal, because printResult names its files itself.
        p.reportCaption = QStringLiteral("Abdominal Aorta Examination");
        return p;
    }();
    return p;
}

frmAbdominalAorta::frmAbdominalAorta(QWidget* parent) : VerifiedDuplexForm(declaration(), parent)
{
    addLayoutChoice();
}

// The two report layouts beside the print button, both chosen on every opening; Tab reaches
// Form2 first, as it always has.
void frmAbdominalAorta::addLayoutChoice()
{
    chkForm2 = cardio::ui::newCheckBox(this, "chkForm2", QStringLiteral("Form2"));
    chkForm1 = cardio::ui::newCheckBox(this, "chkForm1", QStringLiteral("Form 1"));
    // Qt's default tab order follows creation, so chkForm2 is created first, while this loop adds
    // chkForm1 to the command row first.
    for (QCheckBox* box : {chkForm1, chkForm2}) {
        box->setChecked(true);
        addToCommandRow(box, cmdCancel);
    }
}

// Opens and shows the ticked layouts one after the other, Form 1 first, each for the current
// request number. With neither box ticked, no report is opened.
void frmAbdominalAorta::printResult()
{
    const std::pair<QCheckBox*, const char*> layouts[] = {{chkForm1, "AbdominalAorta.rpt"}, {chkForm2, "AbdominalAorta2.rpt"}};
    for (const auto& [box, file] : layouts) {
        if (!box->isChecked())
            continue;
        modRedurIzadi::OpenReport(gblReportsPath + QStringLiteral("\\") + QString::fromLatin1(file), {PatRequestNum()});
        modRedurIzadi::ShowReport(false, profile().reportCaption, false);
    }
}

} // namespace cardio::results
