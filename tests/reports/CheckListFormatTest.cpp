// The "checks" format: a stored check list prints as the captions of its ticked boxes, under
// the headings of their groups.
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
    "[checklist Findings]\n"
    "# a comment\n"
    "0 = Normal scan\n"
    "> ICA\n"
    "1 = <50 % stenosis\n"
    "3 = Total occlusion\n"
    ">\n"
    "2 = Patient`s own note\n"
    "[formats]\nRows.Findings = checks Findings\n"
    "[layout]\n{{#Rows}}<p>[{{{Findings}}}]</p>{{/Rows}}\n";

class CheckListFormat : public test::DatabaseTest {
protected:
    QString printed(const QString& stored)
    {
        report::Report report(ReportTemplate::parse(QString::fromUtf8(kTemplate)));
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

TEST(CheckListTemplates, RefuseBrokenCheckListsSayingWhatIsWrong)
{
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"[checklist]\n0 = A\n[layout]\n", "a check list needs a name"},
        {"[checklist L]\nA\n[layout]\n", "line 2: a check list's line is"},
        {"[checklist L]\n0 =\n[layout]\n", "line 2: a check list's line is"},
        {"[checklist L]\n0 = A\n[checklist l]\n0 = B\n[layout]\n", "the check list l is declared twice"},
        {"[formats]\nA = checks Missing\n[layout]\n", "names the unknown check list Missing"},
        {"[formats]\nA = checks\n[layout]\n", "a format is"},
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
