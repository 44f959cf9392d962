#include "results/renal/frmRenal.h"
#include "controls/ctlGridEntry.h"
#include "results/renal/RenalRecords.h"
#include "results/renal/VerifiedDuplex.h"

#include <QPushButton>
#include <QTabWidget>

using namespace cardio::results;
using namespace cardio::results::renal;

namespace {

const QString kDetails = QStringLiteral("&Details");
const QString kImpression = QStringLiteral("&Impression");

// One side of a grid: value n runs down the side's three columns, four rows each.
Binding side(const QString& grid, const QString& prefix, int firstColumn, const FlexShape& shape)
{
    return Binding::grid(grid, prefix, 4, 6,
                         [firstColumn](int r, int c) { return c >= firstColumn && c < firstColumn + 3 ? 4 * (c - firstColumn) + r + 1 : -1; },
                         {.page = kDetails}, shape);
}

const QList<int> kWidths{2500, 2000, 1000, 1000, 2000, 1000, 1000};
const FlexShape kParenchymaShape = entryGridShape({"PARENCHYMA", "Sys.(cm/sec)", "R I", "DSR", "Sys. (cm/sec)", "R I", "DSR"},
                                                  {"Cortex", "Medulla", "Hilar", "AT m/sec"}, kWidths);
const FlexShape kRenalShape =
    entryGridShape({"RENAL ART", "Sys", "R I", "RAR", "Sys", "R I", "RAR"}, {"Origin", "Proximal", "Mid", "Distal"}, kWidths);
const Binding kParenchyma = side(QStringLiteral("gdRenalP"), QStringLiteral("ParenchymaR"), 0, kParenchymaShape);
const Binding kRenal = side(QStringLiteral("gdRenalR"), QStringLiteral("RenalR"), 0, kRenalShape);

Binding box(const char* control, const char* caption, const char* column, const QString& page)
{
    return Binding::box(QString::fromLatin1(control), QString::fromLatin1(caption), QString::fromLatin1(column), Codec::AsTyped, {page, {}});
}

} // namespace

namespace cardio::results {

const ResultFormProfile& frmRenal::declaration()
{
    static const ResultFormProfile p = [] {
        ResultFormProfile p = verifiedDuplexProfile(QStringLiteral("Renal Artery Duplex Scan"));
        p.exam = renalDopplerRecord();
        p.bindings << box("txtCreatinine", "Creatinine:(mmol/L)", "Creatininde", kDetails) << box("txtSystole", "Aorta: Systole", "Systole", kDetails)
                   << box("txtDiastole", "Diastole", "Diastole", kDetails) << box("txtRightKidney", "Right Kidney:", "RightKidney", kDetails)
                   << box("txtLeftKidney", "Left Kidney:", "LeftKidney", kDetails)
                   << kParenchyma << side(QStringLiteral("gdRenalP"), QStringLiteral("ParenchymaL"), 3, kParenchymaShape) << kRenal
                   << side(QStringLiteral("gdRenalR"), QStringLiteral("RenalL"), 3, kRenalShape)
                   << box("txtReason", "Reason For Exam", "ReasonForExam", kImpression)
                   << box("txtInterpretation", "Interpretation", "Interpretation", kImpression)
                   << box("txtImpression", "Impression", "Impression", kImpression);
        p.reportFile = QStringLiteral("RenalArtery.rpt");
        p.reportCaption = QStringLiteral("Renal Artery Duplex Scan");
        return p;
    }();
    return p;
}

frmRenal::frmRenal(QWidget* parent) : VerifiedDuplexForm(declaration(), parent)
{
    gdRenalP = control<ctlGridEntry>(kParenchyma);
    gdRenalR = control<ctlGridEntry>(kRenal);
}

} // namespace cardio::results
