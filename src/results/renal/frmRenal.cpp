/*
 * Describes the renal artery duplex form as data and leaves loading, saving and printing to the
 * shared frame. The profile, built once, ties the columns of renalDopplerRecord to text boxes and
 * to two grids that show both sides next to each other. bothSides makes the pair of bindings
 * behind each grid, and the constructor only passes the profile on.
 */
#include "results/renal/frmRenal.h"
#include "results/renal/RenalRecords.h"
#include "results/renal/VerifiedDuplex.h"

using namespace cardio::results;
using namespace cardio::results::renal;

namespace {

const QString kDetails = QStringLiteral("&Details");
const QString kImpression = QStringLiteral("&Impression");

// A grid of both sides: value n of a side runs down the side's three columns, four rows each,
// the right side's columns first, each side under its name.
QList<Binding> bothSides(const char* grid, const char* right, const char* left, FlexShape shape)
{
    // The spans count the caption column, so Right starts at 1 and Left at 4. The value columns
    // below start at 0 without it, which is why the left side begins at 3 there.
    shape.spanCaptions = {{"Right", {}, 1, 3}, {"Left", {}, 4, 3}};
    QList<Binding> sides;
    // Each side claims only its own three columns and gives -1 elsewhere. For the left side, row 2
    // and column 4 give 4 * (4 - 3) + 2 + 1 = 7, and the last cell, row 3 and column 5, gives 12.
    for (const auto& [prefix, first] : {std::pair{right, 0}, {left, 3}})
        sides << Binding::grid(QString::fromLatin1(grid), QString::fromLatin1(prefix), 4, 6,
                               [first](int r, int c) { return c >= first && c < first + 3 ? 4 * (c - first) + r + 1 : -1; },
                               {.page = kDetails}, shape);
    return sides;
}

// The caption column, then three widths per side; seven in all, to match the seven captions of
// either grid.
const QList<int> kWidths{2500, 2000, 1000, 1000, 2000, 1000, 1000};

} // namespace

namespace cardio::results {

const ResultFormProfile& frmRenal::declaration()
{
    static const ResultFormProfile p = [] {
        ResultFormProfile p = verifiedDuplexProfile(QStringLiteral("Renal Artery Duplex Scan"));
        p.exam = renalDopplerRecord();
        p.companions << keptDetails(p.exam.table);
        // Column names must match renalDopplerRecord letter for letter, so Creatininde is spelt
        // here as it is there.
        p.bindings << pageBox("txtCreatinine", "Creatinine:(mmol/L)", "Creatininde", kDetails)
                   << pageBox("txtSystole", "Aorta: Systole", "Systole", kDetails) << pageBox("txtDiastole", "Diastole", "Diastole", kDetails)
                   << pageBox("txtRightKidney", "Right Kidney:", "RightKidney", kDetails)
                   << pageBox("txtLeftKidney", "Left Kidney:", "LeftKidney", kDetails)
                   << bothSides("gdRenalP", "ParenchymaR", "ParenchymaL",
                                entryGridShape({"PARENCHYMA", "Sys.(cm/sec)", "R I", "DSR", "Sys. (cm/sec)", "R I", "DSR"},
                                               {"Cortex", "Medulla", "Hilar", "AT m/sec"}, kWidths))
                   << bothSides("gdRenalR", "RenalR", "RenalL",
                                entryGridShape({"RENAL ART", "Sys", "R I", "RAR", "Sys", "R I", "RAR"},
                                               {"Origin", "Proximal", "Mid", "Distal"}, kWidths))
                   << pageBox("txtReason", "Reason For Exam", "ReasonForExam", kImpression)
                   << pageBox("txtInterpretation", "Interpretation", "Interpretation", kImpression)
                   << pageBox("txtImpression", "Impression", "Impression", kImpression);
        // This form does not override printResult, so its layout is named in the profile.
        p.reportFile = QStringLiteral("RenalArtery.rpt");
        p.reportCaption = QStringLiteral("Renal Artery Duplex Scan");
        return p;
    }();
    return p;
}

frmRenal::frmRenal(QWidget* parent) : VerifiedDuplexForm(declaration(), parent) {}

} // namespace cardio::results
