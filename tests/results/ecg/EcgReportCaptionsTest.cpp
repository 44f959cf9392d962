// The printed ECG results: the measurements of the one ECG row, printed with the captions of
// the form that the site opens for the request's form type.
#include "../framework/ResultTestSupport.h"
#include "platform/reportengine/Report.h"
#include "platform/reportengine/ReportTemplate.h"
#include "results/ecg/frmAddECG.h"
#include "results/ecg/frmAddECGLead.h"
#include "results/ecg/frmAddECGVer1.h"
#include "results/ecg/frmAddECGVer2.h"
#include "results/ecg/frmAddECG_Ver2.h"
#include "results/ecg/frmECG_XVRD.h"
#include "support/PrintedCaptions.h"

#include <QTextDocument>

using namespace cardio;
using namespace cardio::results;

namespace {

// A form that saves the ECG row, a site and form type at which the dispatch opens it, and a
// report that prints the row.
struct PrintedCase {
    const char* form;
    const ResultFormProfile& (*declaration)();
    const char* site;
    const char* formType;
    const char* report;
};

void PrintTo(const PrintedCase& c, std::ostream* out)
{
    *out << c.form << " at " << c.site << " in " << c.report;
}

QList<PrintedCase> printedCases()
{
    QList<PrintedCase> cases;
    for (const char* report : {"ResultECG.rpt", "ResultECG_SOJ.rpt"})
        cases << PrintedCase{"frmAddECG", &frmAddECG::declaration, "DEMO", "I", report}
              << PrintedCase{"frmAddECGLead", &frmAddECGLead::declaration, "DQW", "I", report}
              << PrintedCase{"frmAddECGVer1", &frmAddECGVer1::declaration, "WOZE", "I", report}
              << PrintedCase{"frmAddECGVer2", &frmAddECGVer2::declaration, "TERSI", "I", report}
              << PrintedCase{"frmAddECGVer2", &frmAddECGVer2::declaration, "VOKT", "E", report}
              << PrintedCase{"frmAddECG_Ver2", &frmAddECG_Ver2::declaration, "DEMO", "G", report}
              << PrintedCase{"frmECG_XVRD", &frmECG_XVRD::declaration, "XVRD", "G", report};
    return cases;
}

class EcgReportCaptions : public test::ResultTest, public ::testing::WithParamInterface<PrintedCase> {};

// Saves a row through the form's record with a value of its own in every box that shows a
// text as typed, prints it and finds each value beside its box's caption.
TEST_P(EcgReportCaptions, EachValueIsPrintedBesideItsBoxsCaption)
{
    const PrintedCase& c = GetParam();
    const ResultFormProfile& form = c.declaration();
    QList<QPair<QString, QString>> shown;   // caption, column
    for (const Binding& box : form.bindings) {
        if (box.kind == BindingKind::ControlArray) {
            // Box indexes[i] (i without them) carries captions[i].
            for (int i = 0; i < box.captions.size(); ++i)
                shown << qMakePair(box.captions[i], box.column + QString::number(box.first + box.indexes.value(i, i)));
        } else if (box.kind == BindingKind::Control && !box.caption.isEmpty() && box.codec != Codec::Date
                   && box.codec != Codec::ResultTime) {
            shown << qMakePair(box.caption, box.column);
        }
    }
    ASSERT_GT(shown.size(), 4) << "the form's boxes";

    ResultRecord row(form.exam);
    const QHash<QString, QString> values = test::distinctValues(row, shown);
    row.save(conn());
    run("INSERT INTO Cardio..tbHrtLogBook (RequestNum, HospNum, IdNum, ItemID, FormType) VALUES ('R1', 'H1', 'A1', 'EX1', ?)",
        {QString::fromLatin1(c.formType)});
    run("DELETE FROM Cardio..tbHospitalInfo");
    run("INSERT INTO Cardio..tbHospitalInfo (ClientName) VALUES (?)", {QString::fromLatin1(c.site)});

    QTextDocument printed;
    test::renderForRequest(printed, QStringLiteral(CARDIO_SOURCE_DIR "/Reports/") + QString::fromLatin1(c.report), connection(),
                           QStringLiteral("R1"));
    for (const auto& [caption, column] : shown)
        EXPECT_TRUE(test::printedBeside(printed, caption, values.value(column)))
            << c.form << " at " << c.site << ": \"" << caption.toStdString() << "\" (" << column.toStdString() << ")\n"
            << printed.toPlainText().toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryEcgForm, EcgReportCaptions, ::testing::ValuesIn(printedCases()));

} // namespace
