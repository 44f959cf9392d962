/*
 * Declares the transcranial Doppler form, where one grid shows three measures that are stored
 * under three separate column names. arteryGrid() makes a binding per measure on the same grid,
 * and cellNumber() gives the number within a measure, leaving out the basilar artery's left side.
 * declaration() combines these with the record for the CarotidForm constructor, and examLoaded()
 * marks the cells that were left out.
 */
#include "results/carotid/frmTranscranial.h"
#include "controls/ctlGridEntry.h"

namespace cardio::results {

using namespace carotid;

namespace {

const QString kDetails = QStringLiteral("&Details");
const QString kImpression = QStringLiteral("&Impression");
const QStringList kMeasures{"Depth", "MeanVel", "PulsIndex"};
const QStringList kTexts{"ReasonForExam", "ExtracranialFindings", "TranscranialFindings", "Comments", "Impression"};
constexpr int kArteries = 11;
// Must match the place of "Basilar" in the row captions, counted from 1; both the numbering and
// the marks in examLoaded depend on it.
constexpr int kBasilarRow = 8;
const QString kNoValue = QStringLiteral("******");

RecordDeclaration transcranialRecord()
{
    RecordDeclaration exam;
    exam.table = QStringLiteral("Cardio..tbHrt_ExamTranscranialDoppler");
    exam.procedure = QStringLiteral("Cardio..sp_HrtExamTranscranialDoppler");
    exam.columns = {CarotidForm::resultDateColumn(), {QStringLiteral("FileNum")}};
    exam.arguments = {RecordArgument::key(), RecordArgument::resultDate(ArgumentFormat::DayOnly), RecordArgument::value(QStringLiteral("FileNum"))};
    addValues(exam, kTexts);
    exam.columns << cellColumns(QStringLiteral("Mid"), 1, 6);
    exam.arguments << cells(QStringLiteral("Mid"), 1, 6);
    // Each measure takes 21 values, not 22: eleven on the right and ten on the left. The order of
    // kMeasures sets the order of the three blocks in a save, and also which pair of grid columns
    // each one gets.
    for (const QString& measure : kMeasures) {
        exam.columns << cellColumns(measure, 1, 21);
        exam.arguments << cells(measure, 1, 21);
    }
    return exam;
}

// The grid of the three measures, right and left under each, one binding per measure; all its
// rows and columns in view.
QList<Binding> arteryGrid()
{
    const FlexShape shape{.columnCaptions = {"CEREBRAL ARTERY", "Right", "Left", "Right", "Left", "Right", "Left"},
                          .rowCaptions = {"MCA (Prox.)  - M1", "    (Distal) - M2", "PCA              ", "ACA              ",
                                          "ICA (Terminal)", "Ophthalmic       ", "Vertebral        ", "Basilar          ",
                                          "Carotid (Siphon)", "PCoA            ", "ACoa            "},
                          .columnWidths = {2900, 1000, 1000, 1000, 1000, 1000, 1000},
                          .spanCaptions = {{"Depth", {}, 1, 2}, {"Mean Velocity(cm/s)", {}, 3, 2}, {"Pulsatility Index", {}, 5, 2}},
                          .shownWhole = true};
    QList<Binding> grid;
    // All three bindings name the same grid, and each claims two of its columns: c / 2 is 0 for
    // Depth, 1 for MeanVel, 2 for PulsIndex. Cell (9, 3) belongs to MeanVel and is its number 20;
    // the other two bindings answer -1 for it.
    for (int m = 0; m < kMeasures.size(); ++m)
        grid << Binding::grid(QStringLiteral("gdTrans"), kMeasures[m], kArteries, 6, [m](int r, int c) {
            const int n = c / 2 == m ? frmTranscranial::cellNumber(r + 1, c + 1) : 0;
            return n > 0 ? n : -1;
        }, {.page = kDetails}, shape);
    return grid;
}
const QList<Binding> kGrid = arteryGrid();

} // namespace

int frmTranscranial::cellNumber(int row, int column)
{
    // Odd columns are the right side, numbered 1 to 11 by row. The measure plays no part here, so
    // columns 1, 3 and 5 give equal numbers. Rows and columns are not range-checked; callers pass
    // 1 to 11 and 1 to 6.
    if ((column - 1) % 2 == 0)
        return row;
    if (row == kBasilarRow)
        return 0;
    // The left side goes on from 12, and rows below the basilar one move up by one to close the
    // gap: row 7 gives 18, row 9 gives 19, row 11 gives 21.
    return row < kBasilarRow ? kArteries + row : kArteries + row - 1;
}

const ResultFormProfile& frmTranscranial::declaration()
{
    static const ResultFormProfile profile = [] {
        ResultFormProfile p = CarotidForm::model(QStringLiteral("Transcranial Ultrasonology"), transcranialRecord(),
                                                 QStringLiteral("Transcranial.rpt"), QStringLiteral("Transcranial Ultrasonography"));
        Binding reason = Binding::box(QStringLiteral("txtReason"), QStringLiteral("Reason For Exam"), QStringLiteral("ReasonForExam"),
                                      Codec::AsTyped, {.page = kImpression});
        reason.maxLength = 150;
        p.bindings = QList<Binding>{header::box("txtFileNum", "File #", "FileNum")} + kGrid;
        p.bindings << Binding::array(QStringLiteral("txtMid"), {{0, "(Mid)-M3"}, {1, ""}, {2, ""}, {3, ""}, {4, ""}, {5, ""}},
                                     QStringLiteral("Mid"), 1, 6,
                                     {.page = kDetails, .column = 1, .underGrid = QStringLiteral("gdTrans")})
                   << reason;
        p.bindings << memo("txtExtracFindings", "Extracranial Findings:", "ExtracranialFindings", kImpression)
                   << memo("txtTransFindings", "Transcranial Findings:", "TranscranialFindings", kImpression)
                   << memo("txtComments", "Comments", "Comments", kImpression) << memo("txtImpression", "Impression", "Impression", kImpression);
        p.checksResultDate = true;
        return p;
    }();
    return profile;
}

frmTranscranial::frmTranscranial(QWidget* parent) : CarotidForm(declaration(), parent) {}

void frmTranscranial::examLoaded(const ResultRecord& record)
{
    CarotidForm::examLoaded(record);
    // Columns 2, 4 and 6 are the left sides of the three measures. The first binding is enough to
    // reach them, since the three share one grid. No binding claims these cells, so the marks do
    // not enter the record.
    for (int column : {2, 4, 6})
        control<ctlGridEntry>(kGrid.front())->setTextMatrix(kBasilarRow, column, kNoValue);
}

} // namespace cardio::results
