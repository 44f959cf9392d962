/*
 * Declares and builds an ECG report form that stands directly on ResultForm and has its own exam
 * table, procedures and layout. record() describes the stored row and the save arguments, and
 * declaration() joins it with the bindings and commands. The constructor then reworks the finished
 * reading page: labelReadings() wraps some boxes together with their units and sets the tab order.
 * kReadings is shared by the profile and by these later look-ups, so both speak of the same twelve
 * boxes.
 */
#include "results/ecg/frmECG.h"
#include "platform/database/NumberedColumns.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace cardio::results {

namespace {

// Serves both as the page's name and as the prefix of the reading columns, so a change to the text
// alters the record as well as the screen. It has to be defined before kReadings, whose
// initialiser reads it.
const QString kReading = QStringLiteral("Reading");
// Rows of the reading page: the readings under their headings, the J point, and the spatial
// orientation under its own.
constexpr int kHeadingRow = 2;
// Twelve readings in three columns fill four rows, 3 to 6. The J row therefore is 7 and the
// spatial heading 8, with QRS Frontal right below it in row 9; another row of readings would move
// them all.
constexpr int kReadingsRow = 3;
constexpr int kJRow = 7;
constexpr int kSpatialRow = 8;

// The exam row: the readings stand at the row's positions 3 to 14, where the search reads them.
RecordDeclaration record()
{
    RecordDeclaration r;
    r.table = QStringLiteral("Cardio..tbHrtECG");
    r.searchProcedure = QStringLiteral("Cardio..sp_hrtsearchresult");
    r.procedure = QStringLiteral("Cardio..sp_HrtECG");
    // These two take positions 1 and 2, which puts the first reading at 3 and the twelfth at 14. A
    // column added here would shift the readings away from where the search expects them.
    const QStringList before{QStringLiteral("ClinicalImpression"), QStringLiteral("infoDesired")};
    const QStringList after{QStringLiteral("Interpretation"), QStringLiteral("BP"),       QStringLiteral("Height"),
                            QStringLiteral("Weight"),         QStringLiteral("EcgNum"),   QStringLiteral("FormNum"),
                            QStringLiteral("J"),              QStringLiteral("QRSFrontal"), QStringLiteral("QRSHor"),
                            QStringLiteral("TFrontal"),       QStringLiteral("THor")};
    // Arguments go by position: mode and key, the fourteen values of the first loop, six literals,
    // then the eleven columns of the last list, 33 in all.
    r.arguments = {RecordArgument::mode(), RecordArgument::key()};
    for (const QString& column : before + cardio::db::numbered(kReading, 1, 12)) {
        r.columns << RecordColumn{column};
        r.arguments << RecordArgument::value(column);
    }
    // These six fill arguments 17 to 22 and have no column in the record. Without them the
    // interpretation, argument 23, and everything after it would reach the wrong parameters.
    for (int i = 0; i < 6; ++i)
        r.arguments << RecordArgument::literal(QString());
    for (const QString& column : after) {
        r.columns << RecordColumn{column};
        r.arguments << RecordArgument::value(column);
    }
    return r;
}

Binding box(const QString& control, const QString& caption, const QString& column, Codec codec = Codec::AsTyped,
            const QString& page = header::Page, int row = -1)
{
    return Binding::box(control, caption, column, codec, {.page = page, .row = row});
}

// The twelve readings in three columns, down each column.
Binding readings()
{
    // Listed row by row, so every third entry belongs to the same screen column: 0 to 3 on the
    // left, 4 to 7 in the middle, 8 to 11 on the right. Box n is stored in Reading n+1. The
    // caption Pwave occurs twice, for box 0 (Reading1) and for box 8 (Reading9), which stands
    // under Morphology.
    const QList<QPair<int, QString>> boxes{{0, "Pwave"},  {4, "QTC"},             {8, "Pwave"},       {1, "PR"},
                                           {5, "A Trial Rate"}, {9, "QRS Complex"}, {2, "QRS"},         {6, "Venticular Rate"},
                                           {10, "ST Segment"}, {3, "QT"},          {7, "Rhythm"},       {11, "T/U Wave"}};
    return Binding::array("txtDurationRate", boxes, kReading, 1, 3, {.page = kReading, .row = kReadingsRow});
}

const Binding kReadings = readings();

} // namespace

const ResultFormProfile& frmECG::declaration()
{
    static const ResultFormProfile profile = [] {
        ResultFormProfile p;
        p.caption = QStringLiteral("ECG Report");
        p.exam = record();
        p.headerCaptions.insert(header::Doctor, QStringLiteral("Attending Dr."));
        p.headerCaptions.insert(header::Reader, QStringLiteral("Reader"));
        p.hiddenHeaderRows = QStringList{header::ExamName, header::CardioFellow, header::Technologist};
        // txtDurationRate(12) is named like a thirteenth reading but is a separate binding to
        // column J, so loops over kReadings must stop at index 11. The headings can come last in
        // the list because they give their own rows.
        p.bindings = {box("txtBP", "BP", "BP"),
                      box("txtHeight", "Height", "Height"),
                      box("txtWeight", "Weight", "Weight"),
                      box("txtECGNum", "ECG Number", "EcgNum"),
                      box("txtFormNum", "Form Number", "FormNum"),
                      Binding::memo(QStringLiteral("txtClinicalImpression"), QStringLiteral("Clinical Diagnosis"),
                                    QStringLiteral("ClinicalImpression"), Codec::Backticks, {.page = kReading}),
                      Binding::memo(QStringLiteral("txtInfoDesired"), QStringLiteral("Information Desired"),
                                    QStringLiteral("infoDesired"), Codec::Backticks, {.page = kReading}),
                      kReadings,
                      box("txtDurationRate(12)", "J", "J", Codec::AsTyped, kReading, kJRow),
                      box("txtQRSFrontal", "QRS Frontal", "QRSFrontal", Codec::AsTyped, kReading, kSpatialRow + 1),
                      box("txtQRSHor", "QRS Horizontal", "QRSHor", Codec::AsTyped, kReading),
                      box("txtTFrontal", "T Frontal", "TFrontal", Codec::Backticks, kReading),
                      box("txtTHor", "T Horizontal", "THor", Codec::AsTyped, kReading),
                      Binding::memo(QStringLiteral("txtInterpretation"), QStringLiteral("Diagnosis"), QStringLiteral("Interpretation"),
                                    Codec::Backticks, {.page = kReading}),
                      // The headings over the readings and over the spatial orientation.
                      Binding::label(QStringLiteral("Duration, Rate, Rhythm :"), {.page = kReading, .row = kHeadingRow}),
                      Binding::label(QStringLiteral("Morphology"), {.page = kReading, .row = kHeadingRow, .column = 2}),
                      Binding::label(QStringLiteral("Spatial Orientation"), {.page = kReading, .row = kSpatialRow})};
        p.logTail = {LogValue::text(QStringLiteral("I"))};
        p.nurseRevenue = QStringLiteral("EL");
        // Saves first, so that the report is opened on the stored row.
        p.commands.print = {Step::Save, Step::Print};
        p.commandRow = {.printCaption = QStringLiteral("&Print / Save"), .cancelCaption = QStringLiteral("&Cancel")};
        p.doctorPicked = NameFormat::DrLastCommaFirst;
        p.doctorCodeEntered = NameFormat::DrFirstLast;
        p.readerCodeEntered = NameFormat::DrFirstLast;
        p.reportFile = QStringLiteral("ExamECG.rpt");
        p.reportCaption = QStringLiteral("ECG Report");
        p.reportParameters = ReportParameters::Request;
        return p;
    }();
    return profile;
}

frmECG::frmECG(QWidget* parent) : ResultForm(declaration(), parent)
{
    txtOccupation = addBox(kReading, QStringLiteral("txtOccupation"), QStringLiteral("Occupation"), true);
    // Needs the reading boxes that the base constructor has already made from the profile.
    labelReadings();
}

// The units after the readings, in the readings' cells, and Tab and Enter down the readings
// in their order.
void frmECG::labelReadings()
{
    QGridLayout* grid = page(kReading);
    // Keyed by box number: 0 to 4 are durations, 5 and 6 are rates. Rhythm and the morphology
    // boxes, 7 to 11, have no unit and stay directly in the grid.
    const QList<QPair<int, QString>> units{{0, "sec."}, {1, "sec."}, {2, "sec."}, {3, "sec."}, {4, "sec."}, {5, "(per minute)"},
                                           {6, "(per  minute)"}};
    for (const auto& [index, unit] : units) {
        QLineEdit* reading = control<QLineEdit>(kReadings, index);
        auto* holder = new QWidget;
        auto* line = new QHBoxLayout(holder);
        // Without margins the wrapped boxes line up with the unwrapped ones.
        line->setContentsMargins(0, 0, 0, 0);
        // The holder takes over the reading's cell. replaceWidget() returns the old layout item,
        // which the caller owns; deleting it frees the item and not the line edit. This has to
        // come before the reading joins the new line, because moving it there first would take it
        // out of the grid and leave no cell to replace.
        delete grid->replaceWidget(reading, holder);
        line->addWidget(reading);
        line->addWidget(new QLabel(unit));
    }
    // Eleven links chain twelve boxes, the last being 10 to 11. The order has to be set explicitly
    // because the boxes are listed across the rows, 0, 4, 8, and not down the columns.
    for (int i = 0; i < 11; ++i)
        setTabOrder(control<QLineEdit>(kReadings, i), control<QLineEdit>(kReadings, i + 1));
}

void frmECG::loaded()
{
    // The second argument is the phone box on other forms; this form has none.
    fillOccupation(txtOccupation, nullptr);
}

} // namespace cardio::results
