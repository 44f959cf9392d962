/*
 * Gives carotid forms with a velocity grid their profile, grid binding and exam record. The three
 * are static and independent of each other, so a derived form combines them before it constructs
 * the base. They agree through the "Result" columns, which velocityGrid() fills and record() reads
 * and sends.
 */
#include "results/carotid/CarotidGridForm.h"

#include <QPushButton>

namespace cardio::results::carotid {

namespace {

constexpr int kVessels = 5;

} // namespace

CarotidGridForm::CarotidGridForm(const ResultFormProfile& profile, QWidget* parent) : CarotidForm(profile, parent) {}

ResultFormProfile CarotidGridForm::frame(const RecordDeclaration& exam, const QString& report, const QString& reportCaption)
{
    // Starts from an empty profile and not from CarotidForm::model(), so a setting changed there
    // does not reach these forms.
    ResultFormProfile p;
    p.caption = QStringLiteral("Carotid Duplex ");
    p.exam = exam;
    // The saved result's exam row is shown also when its result log row is missing.
    p.examAlwaysRead = true;
    p.logTail = {LogArgument::Empty, LogArgument::Empty, LogArgument::Empty, LogArgument::Empty, LogArgument::Empty};
    p.coded = CodedSource::RadiologySearch;
    p.codedTarget = QStringLiteral("txtImpression");
    p.reportFile = report;
    p.reportCaption = reportCaption;
    p.doctorPicked = NameFormat::DrLastCommaFirst;
    p.commandRow.printCaption = QStringLiteral("P&rint / Save");
    return p;
}

Binding CarotidGridForm::velocityGrid(const Placement& place)
{
    // Numbers run down the vessels, five to a column: right EDV of the ICA (row 2, column 1) is
    // Result7, and left EDV of the vertebral artery is 3 * 5 + 5 = Result20.
    const FlexShape shape{.columnCaptions = {"VELOCITIES (m/sec)", "RIGHT", "", "LEFT", ""},
                          .rowCaptions = {"", "CCA", "ICA", "ECA", "IC/CC", "VERTEBRAL ARTERY"},
                          .columnWidths = {2500, 2000, 2000, 2000, 2000},
                          .escHides = true,
                          .subCaptions = {"PSV", "EDV", "PSV", "EDV"}};
    // Binding row 0 is the caption row "PSV"/"EDV"; rows 1 to 5 are the vessels.
    return Binding::flexGrid(QStringLiteral("flxMode"), QStringLiteral("Result"), shape, kVessels + 1, 4,
                             [](int row, int column) { return row == 0 ? -1 : column * kVessels + row; }, place);
}

RecordDeclaration CarotidGridForm::record(const QString& table, const QString& procedure, int last, const QStringList& named)
{
    RecordDeclaration exam;
    exam.table = table;
    exam.procedure = procedure;
    // A form that uses velocityGrid() needs last to be 20 or more, or the grid's later cells have
    // no column. The arguments run key, cells, result date, then the named values.
    exam.columns = cellColumns(QStringLiteral("Result"), 1, last);
    exam.columns << resultDateColumn();
    exam.arguments = QList<RecordArgument>{RecordArgument::key()} + cells(QStringLiteral("Result"), 1, last);
    exam.arguments << RecordArgument::resultDate();
    addValues(exam, named);
    return exam;
}

} // namespace cardio::results::carotid
