/*
 * Declares and builds a carotid duplex form whose measurements sit in one grid and are stored as
 * Result values 1 to 50. The record declaration lists what is read and what a save sends, kGrid
 * ties the grid's cells to those numbers through cellNumber, and declaration() joins both into the
 * profile handed to the CarotidForm constructor. The form's own constructor then reaches the
 * finished grid through the same kGrid binding.
 */
#include "results/carotid/frmCarotidVer1.h"
#include "controls/ctlGridEntry.h"

#include <QPushButton>

namespace cardio::results {

using namespace carotid;

namespace {

const QString kScreen1 = QStringLiteral("Screen 1");
const QString kScreen2 = QStringLiteral("Screen 2");
constexpr int kSites = 5;
constexpr int kSiteColumn = 6;

// Columns and arguments are separate lists in their own order: the request key is an argument
// only, and the fifty Result values end both. A new stored value needs an entry in each.
RecordDeclaration carotidVer1Record()
{
    RecordDeclaration exam;
    exam.table = QStringLiteral("Cardio..tbHrt_ExamCarotid_DQW");
    exam.procedure = QStringLiteral("Cardio..sp_HrtExamCarotid_DQW");
    exam.columns = {CarotidForm::resultDateColumn(), {QStringLiteral("CaseNum")}, {QStringLiteral("Comments")}, {QStringLiteral("Impression")}};
    exam.columns << cellColumns(QStringLiteral("Result"), 1, 50);
    exam.arguments = {RecordArgument::key(), RecordArgument::resultDate(), RecordArgument::value(QStringLiteral("CaseNum")),
                      RecordArgument::value(QStringLiteral("Comments")), RecordArgument::value(QStringLiteral("Impression"))};
    exam.arguments << cells(QStringLiteral("Result"), 1, 50);
    return exam;
}

// The grid: the sides' headings over a row of the measures' captions, the sites down the
// site column between the sides.
const Binding kGrid = [] {
    const QStringList measures{"PSV", "EDV", "SPECT BROAD", "PLAQUE", "HEMODYNAMIC SIGNIFICANCE"};
    const FlexShape shape{.columnCaptions = {"", "", "", "RIGHT", "", "", "SITE", "", "", "LEFT"},
                          .columnWidths = {500, 600, 600, 1500, 800, 1500, -1, 600, 600, 1500, -1, 1500},
                          .lockedColumns = {kSiteColumn},
                          .columnTexts = {{kSiteColumn, {"", "CCA", "BULB", "ICA", "ECA", "VERTEBRAL"}}},
                          .subCaptions = measures + QStringList{""} + measures};
    return Binding::grid(QStringLiteral("gdDetails"), QStringLiteral("Result"), 6, 11, [](int r, int c) {
        // The binding counts cells from 0 and cellNumber from 1; -1 stands for a cell without a
        // stored value. Binding row 0 is the measures' caption row, so it gives 0 and then -1.
        const int n = frmCarotidVer1::cellNumber(r + 1, c + 1);
        return n > 0 ? n : -1;
    }, {.page = kScreen1}, shape);
}();

} // namespace

int frmCarotidVer1::cellNumber(int row, int column)
{
    if (row < 2 || row > kSites + 1 || column < 1 || column == kSiteColumn || column > 2 * kSiteColumn - 1)
        return 0;
    // The site column is skipped, so the left side carries on from the right: columns 1 to 5 give
    // measures 0 to 4, columns 7 to 11 give 5 to 9. Row 3, column 7 is measure 5, stored as 5 x 5
    // + 3 - 1 = 27.
    const int measure = column < kSiteColumn ? column - 1 : kSites + column - kSiteColumn - 1;
    return measure * kSites + row - 1;
}

const ResultFormProfile& frmCarotidVer1::declaration()
{
    static const ResultFormProfile profile = [] {
        ResultFormProfile p = CarotidForm::model(QStringLiteral("Carotid"), carotidVer1Record(), QStringLiteral("CarotidDuplex_DQW.rpt"),
                                                 QStringLiteral("CAROTID DUPLEX"));
        p.cardioFellow = false;
        p.hiddenHeaderRows = {header::Address};
        p.logTail = QList<LogValue>(7, LogArgument::Empty);
        // Printing runs as save, print, close, in that order; the verify command keeps no steps.
        p.commands.print = {Step::Save, Step::Print, Step::Close};
        p.commands.verify.clear();
        p.reportParameters = ReportParameters::RequestAndHospital;
        p.commandRow.printName = QStringLiteral("cmdSavePrint");
        p.bindings = {header::box("txtCaseNum", "Case No.", "CaseNum"), kGrid, memo("txtComments", "Comments:", "Comments", kScreen2),
                      memo("txtImpressions", "Impression:", "Impression", kScreen2)};
        return p;
    }();
    return profile;
}

frmCarotidVer1::frmCarotidVer1(QWidget* parent) : CarotidForm(declaration(), parent)
{
    // The measures' caption row stands taller than the others.
    control<ctlGridEntry>(kGrid)->setRowHeight(1, 500);
}

} // namespace cardio::results
