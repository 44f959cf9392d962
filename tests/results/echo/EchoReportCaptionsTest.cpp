// The printed echo results: each value of a saved row beside the caption that the form's
// box or page gives it, for every report and row shape of the version-2 echo family.
#include "../framework/ResultTestSupport.h"
#include "platform/reportengine/Report.h"
#include "platform/reportengine/ReportTemplate.h"
#include "results/echo/EchoPages.h"
#include "results/echo/EchoRecord.h"
#include "results/echo/frmDobuStress_Ver2.h"
#include "results/echo/frmEchoCardioVer2.h"
#include "results/echo/frmExerciseStress.h"
#include "support/PrintedCaptions.h"

#include <QTextDocument>

using namespace cardio;
using namespace cardio::results;
using namespace cardio::results::echo;

namespace {

// A report of the family, the argument list that writes the row, the form and the pages
// whose values it prints.
struct PrintedCase {
    const char* report;
    EchoList list;
    const ResultFormProfile& (*form)();
    QList<const PageDeclaration*> pages;
};

void PrintTo(const PrintedCase& c, std::ostream* out)
{
    *out << c.report;
}

QList<PrintedCase> printedCases()
{
    const QList<const PageDeclaration*> measurementPages{&dimensionPage(), &dopplerPage()};
    QList<PrintedCase> cases{
        {"2DEchoColorDoppler.rpt", EchoList::Site, &frmEchoCardioVer2::declaration, measurementPages},
        {"2DEchoColorDoppler.rpt", EchoList::Xvrd, &frmEchoCardioVer2::declaration, {&sitePage(false)}},
        {"2DEchoColorDoppler_DRQ41.rpt", EchoList::XvrdQ41, &frmEchoCardioVer2::declaration, {&sitePage(true)}},
        {"2DEchoColorDoppler_DRQ41.rpt", EchoList::Site, &frmEchoCardioVer2::declaration, measurementPages},
        {"ExerciseStressEcho.rpt", EchoList::Site, &frmExerciseStress::declaration, measurementPages},
        {"DobutamineStressEcho.rpt", EchoList::Dobutamine, &frmDobuStress_Ver2::declaration,
         {&dobutamineDimensionPage(), &dobutamineDopplerPage()}},
    };
    for (const char* exam : {"PLAIN2DECHOCARDIOGRAM(PEDIA).rpt", "2DECHOWithDOPPLERSTUDIES(PEDIA).rpt", "2DECHOWithDSplusLV&RVSTRAIN.rpt",
                             "2DECHOWithDSplusLV_RV_LA_and_RA_STRAIN.rpt", "2DECHOWithDSplus3D_LV_RV_STRAIN.rpt",
                             "2DECHOWithDSplus3D_LV_RV_LA_RA_STRAIN.rpt"})
        cases << PrintedCase{exam, EchoList::Site, &frmEchoCardioVer2::declaration, measurementPages};
    return cases;
}

class EchoReportCaptions : public test::ResultTest, public ::testing::WithParamInterface<PrintedCase> {};

// Saves a row through the case's argument list with a value of its own in every box the form
// and its pages show, prints it and finds each value beside its box's caption.
TEST_P(EchoReportCaptions, EachValueIsPrintedBesideItsBoxsCaption)
{
    const PrintedCase& c = GetParam();
    QList<QPair<QString, QString>> shown;   // caption, column
    for (const Binding& box : c.form().bindings)
        if (box.kind == BindingKind::Control && !box.caption.isEmpty())
            shown << qMakePair(box.caption, box.column);
    for (const PageDeclaration* page : c.pages)
        for (const Binding& value : page->values)
            shown << qMakePair(value.caption, value.column);

    ResultRecord row(echoRecord(c.list));
    const QHash<QString, QString> values = test::distinctValues(row, shown);
    row.save(conn());
    run("INSERT INTO Cardio..tbHrtLogBook (RequestNum, HospNum, IdNum, ItemID, FormType) VALUES ('R1', 'H1', 'A1', 'EX1', 'E')");

    QTextDocument printed;
    test::renderForRequest(printed, QStringLiteral(CARDIO_SOURCE_DIR "/Reports/") + QString::fromLatin1(c.report), connection(),
                           QStringLiteral("R1"));
    for (const auto& [caption, column] : shown)
        EXPECT_TRUE(test::printedBeside(printed, caption, values.value(column)))
            << c.report << ": \"" << caption.toStdString() << "\" (" << column.toStdString() << " = " << values.value(column).toStdString()
            << ")\n"
            << printed.toPlainText().toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryShape, EchoReportCaptions, ::testing::ValuesIn(printedCases()));

} // namespace
