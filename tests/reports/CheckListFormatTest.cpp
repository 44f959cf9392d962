// The "checks" format: a stored check list prints as the captions of its ticked boxes, under
// the headings of their groups, from the list the printing form hands the report.
#include "platform/reportengine/Report.h"
#include "platform/reportengine/ReportError.h"
#include "platform/reportengine/ReportTemplate.h"
#include "support/TestDatabase.h"

#include <QTextDocument>

using namespace cardio;
using report::ReportError;
using report::ReportTemplate;

namespace {

const char* const kTemplate =
    "[dataset Rows]\nSELECT :Stored AS Findings\n"
    "[parameters]\nStored = text\n"
    "[formats]\nRows.Findings = checks Findings\n"
    "[layout]\n{{#Rows}}<p>[{{{Findings}}}]</p>{{/Rows}}\n";

// The list as a form hands it: captions by box, headings over the boxes after them, a group
// ended by an empty heading.
const report::CheckLists kLists{{QStringLiteral("findings"),
                                 {{0, QStringLiteral("Normal scan")},
                                  {-1, QStringLiteral("ICA")},
                                  {1, QStringLiteral("<50 % stenosis")},
                                  {3, QStringLiteral("Total occlusion")},
                                  {-1, QString()},
                                  {2, QStringLiteral("Patient`s own note")}}}};

class CheckListFormat : public test::DatabaseTest {
protected:
    QString printed(const QString& stored, const report::CheckLists& lists = kLists)
    {
        report::Report report(ReportTemplate::parse(QString::fromUtf8(kTemplate)));
        report.setCheckLists(lists);
        report.logOn(connection(), QStringLiteral("CARDIO"));
        report.setParameterValue(0, stored);
        QTextDocument document;
        document.setHtml(report.renderHtml());
        return document.toPlainText();
    }
};

TEST_F(CheckListFormat, PrintsTheTickedCaptionsUnderTheirGroupsHeadings)
{
    const struct {
        const char* stored;
        const char* printed;
    } cases[] = {
        {"1|0|0|0|", "[Normal scan]"},
        {"0|1|0|1|", "[ICA\n<50 % stenosis\nTotal occlusion]"},
        {"1|0|1|1|", "[Normal scan\nICA\nTotal occlusion\nPatient's own note]"},
        {"0|0|0|0|", "[]"},
        {"1|1", "[Normal scan\nICA\n<50 % stenosis]"},   // a list shorter than its captions
        {"free text <b>", "[free text <b>]"},            // no check list: shown as stored, escaped
    };
    for (const auto& c : cases)
        EXPECT_EQ(printed(QString::fromUtf8(c.stored)).trimmed().toStdString(), c.printed) << c.stored;
}

// The list is the one handed: a list of another name is not used, and a report shown without
// the list its format names fails saying which, even when there is no row to show.
TEST_F(CheckListFormat, ShowsOnlyTheListHandedUnderTheNameItsFormatGives)
{
    EXPECT_EQ(printed(QStringLiteral("1|1|"), {{QStringLiteral("findings"), {{1, QStringLiteral("Plaque")}}}}).trimmed(), QStringLiteral("[Plaque]"));
    for (const report::CheckLists& lists : {report::CheckLists{}, report::CheckLists{{QStringLiteral("other"), {{0, QStringLiteral("A")}}}}}) {
        try {
            printed(QStringLiteral("1|"), lists);
            ADD_FAILURE() << "shown without its check list";
        } catch (const ReportError& e) {
            EXPECT_TRUE(e.text().contains(QStringLiteral("the check list Findings that rows.findings shows was not handed to the report")))
                << e.what();
        }
    }
}

TEST(CheckListTemplates, RefuseBrokenCheckListFormatsAndCaptionsOfTheirOwn)
{
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"[formats]\nA = checks\n[layout]\n", "a format is"},
        // The captions are the form's: a template lists none of its own.
        {"[checklist L]\n0 = A\n[layout]\n", "the section [checklist] takes no name"},
    };
    for (const auto& c : cases) {
        try {
            ReportTemplate::parse(QString::fromUtf8(c.text), QStringLiteral("T.rpt"));
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const ReportError& e) {
            EXPECT_TRUE(e.text().contains(QString::fromUtf8(c.error))) << c.text << " -> " << e.what();
        }
    }
}

} // namespace
