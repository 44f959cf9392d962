/*
 * Drives the report engine from template text to finished output and compares what comes out with
 * literal expectations. Template text is parsed into a ReportTemplate, a Report takes it with
 * values set by position, and render() or renderHtml() gives a document or its HTML. The export
 * tests write that document as PDF, workbook or rich text, and read the file back into plain
 * strings. Tests with data sets log on to a test database first, since rendering runs their
 * statements. The later tests run the program's own template folders through the same path,
 * checking statements, page breaks and signatures.
 */
#include "platform/reportengine/Report.h"
#include "platform/reportengine/ReportDocument.h"
#include "platform/reportengine/ReportError.h"
#include "platform/reportengine/ReportExport.h"
#include "platform/reportengine/ReportTemplate.h"
#include "reports/ExportReaders.h"
#include "reports/ReportTest.h"
#include "support/PrintedLines.h"
#include "support/TestDatabase.h"
#include "support/ThreadStartsRefused.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextTable>

using namespace cardio;
using report::ReportError;
using report::ReportTemplate;

namespace {

TEST(ReportTemplateFormat, RefusesBrokenTemplatesSayingWhatIsWrong)
{
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"[parameters]\nA = text\n", "no [layout] section"},
        {"stray text\n[layout]\n", "line 1: text outside a section"},
        {"[parameters]\nA = money\n[layout]\n", "line 2: parameter type is text, number, date or boolean"},
        {"[parameters]\nA\n[layout]\n", "line 2: expected name = value"},
        {"[pages]\nA = 1\n[layout]\n", "unknown section [pages]"},
        {"[report]\npaper = tabloid\n[layout]\n", "paper is letter, legal or a4"},
        {"[parameters]\nA = text\n[dataset Rows]\nSELECT 1 WHERE 1 = :B\n[layout]\n", "undeclared parameter :B"},
        {"[dataset Rows]\n\n[layout]\n", "the data set Rows has no statement"},
        {"[dataset]\nSELECT 1\n[layout]\n", "a data set needs a name"},
        {"[parameters]\nRows = text\n[dataset rows]\nSELECT 1\n[layout]\n", "the name rows is used twice"},
        {"[parameters]\nTotal = text\n[dataset Rows]\nSELECT 1\n[totals]\nTOTAL = count Rows\n[layout]\n", "used twice"},
        {"[totals]\nT = sum Rows.Amount\n[layout]\n", "unknown data set Rows"},
        {"[totals]\nT = average Rows.Amount\n[layout]\n", "a total is"},
        {"[formats]\nA = number 0.0#\n[layout]\n", "a format is"},
        {"[layout]\n{{#Rows}}open\n", "layout: "},
    };
    for (const auto& c : cases) {
        try {
            // The second argument is the name that messages must start with; no file T.rpt is
            // created here. A template that is accepted by mistake is recorded without ending the
            // loop, so the remaining cases still run.
            ReportTemplate::parse(QString::fromUtf8(c.text), QStringLiteral("T.rpt"));
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const ReportError& e) {
            EXPECT_TRUE(e.text().startsWith(QStringLiteral("T.rpt: "))) << e.what();
            EXPECT_TRUE(e.text().contains(QString::fromUtf8(c.error))) << c.text << " -> " << e.what();
        }
    }
}

TEST(ReportTemplateFormat, NamedParametersBecomeBoundPlaceholdersOutsideLiteralsAndComments)
{
    // The statement is full of look-alikes that must stay untouched: :A in single quotes, :B in
    // double quotes, the ::text cast and :B after the comment dashes. Only the three names in the
    // WHERE clause are parameters. A plain search and replace would also change the others and
    // leave more placeholders than values.
    const ReportTemplate t = ReportTemplate::parse(QStringLiteral(
        "[parameters]\nA = text\nB = date\n"
        "[dataset Rows]\n"
        "SELECT ':A', \"x:B\", CAST(c AS TEXT)::text -- :B here is a comment\n"
        "  FROM Logon..tbX WHERE a = :A AND b >= :B AND c = :a\n"
        "[layout]\n"));
    ASSERT_EQ(t.dataSets().size(), 1);
    const report::DataSet& set = t.dataSets()[0];
    // The list runs parallel to the placeholders, entry n belonging to the nth question mark. A
    // name used twice is therefore listed twice, spelled as the statement has it: :A, :B, :a gives
    // A, B, a and not just A, B.
    EXPECT_EQ(set.parameters, (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("a")}));
    EXPECT_EQ(set.sql, QStringLiteral("SELECT ':A', \"x:B\", CAST(c AS TEXT)::text -- :B here is a comment\n"
                                      "  FROM Logon..tbX WHERE a = ? AND b >= ? AND c = ?"));
    // The database name is put in only when the statement is asked for, so one parsed set can
    // serve several databases: Logon..tbX becomes Build_File..tbX. A database name that is not
    // known throws instead of going into the SQL.
    EXPECT_TRUE(ReportTemplate::statementFor(set, QStringLiteral("Build_File")).contains(QStringLiteral("FROM Build_File..tbX")));
    EXPECT_THROW(ReportTemplate::statementFor(set, QStringLiteral("Nowhere")), ReportError);
}

TEST(ReportTemplateFormat, AParameterNamedAfterAHospitalTextTakesItsPlace)
{
    // The layout asks for hospitalname in lower case while the parameter is HospitalName, so the
    // lookup must ignore case and also prefer the parameter over the site's text. HospitalAddress
    // has no parameter of that name and still falls back to what setHospitalAddress gave.
    report::Report report(ReportTemplate::parse(QStringLiteral(
        "[parameters]\nHospitalName = text\n[layout]\n<p>{{hospitalname}}/{{HospitalAddress}}</p>\n")));
    report.setHospitalName(QStringLiteral("FROM THE SITE"));
    report.setHospitalAddress(QStringLiteral("SITE ADDRESS"));
    report.setParameterValue(0, QStringLiteral("FROM THE CALLER"));
    const QString html = report.renderHtml();
    EXPECT_TRUE(html.contains(QStringLiteral("FROM THE CALLER/SITE ADDRESS"))) << html.toStdString();
    EXPECT_FALSE(html.contains(QStringLiteral("FROM THE SITE")));
}

TEST(ReportTemplateFormat, PathsWrittenTheWindowsWayAreFoundWithoutRegardToCase)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("Reports/SiteA")));
    QFile file(dir.filePath(QStringLiteral("Reports/SiteA/ResultECG.rpt")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[layout]\nECG\n");
    file.close();

    // Only the separators are turned round; the temporary folder keeps its own case. The
    // differences in case are thus confined to the folders and the file created above.
    const QString windows = QString(dir.path()).replace(QLatin1Char('/'), QLatin1Char('\\'));
    // Each spelling must resolve to the name as it stands on disk, not to the one that was asked
    // for. The third mixes forward slashes, a doubled separator and wrong case in one path.
    for (const QString& path : {windows + QStringLiteral("\\Reports\\SiteA\\ResultECG.rpt"), windows + QStringLiteral("\\REPORTS\\sitea\\resultecg.RPT"),
                                dir.path() + QStringLiteral("/reports//SITEA/ResultEcg.rpt")})
        EXPECT_EQ(ReportTemplate::resolvePath(path), file.fileName()) << path.toStdString();
    // A near miss in the name, a folder instead of a file, and a null string are all refused by
    // exception, so a caller has no empty result to test for.
    for (const QString& path : {windows + QStringLiteral("\\Reports\\SiteA\\ResultEKG.rpt"), windows + QStringLiteral("\\Reports\\SiteA"),
                                QString()})
        EXPECT_THROW(ReportTemplate::resolvePath(path), ReportError) << path.toStdString();
}

TEST(ReportTemplateFormat, ATemplateChangedOnDiskIsReadAgain)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Changing.rpt"));
    // The file object closes at the end of the lambda, which puts the text on disk before the next
    // load. A failed open ends only the lambda, not the test around it.
    auto write = [&](const char* text) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    };
    write("[layout]\nFIRST\n");
    // Two loads with no write between them must agree, whether or not the second one reads the
    // disk. The texts that follow have a different length from the one before (15, 21, 22, then 15
    // bytes), so a change shows in the file's size even when two writes fall within one tick of
    // the file clock.
    EXPECT_TRUE(ReportTemplate::load(path).layout().contains(QStringLiteral("FIRST")));
    EXPECT_TRUE(ReportTemplate::load(path).layout().contains(QStringLiteral("FIRST")));
    write("[layout]\nSECOND TEXT\n");
    EXPECT_TRUE(ReportTemplate::load(path).layout().contains(QStringLiteral("SECOND TEXT")));
    // A [layout] heading with nothing under it is accepted and gives an empty layout, unlike a
    // template that lacks the heading altogether.
    write("[parameters]\n[layout]\n");
    EXPECT_TRUE(ReportTemplate::load(path).layout().trimmed().isEmpty());
    // Once the file on disk is broken, load throws; the last good template must not be handed out
    // in its place.
    write("stray\n[layout]\n");
    EXPECT_THROW(ReportTemplate::load(path), ReportError);
}

// A file that several templates share, written into a folder beside theirs.
class IncludedFiles : public ::testing::Test {
protected:
    // Names may hold folders, as in Shared/Head.inc, so the parent folder is made before the file
    // is opened. Writing the same name again replaces the old content. A failed open marks the
    // test as failed but returns only from this helper, and the test body goes on.
    void write(const QString& name, const char* text)
    {
        QDir(dir.path()).mkpath(QFileInfo(dir.filePath(name)).path());
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }
    // GoogleTest builds a new fixture object for each test, so each one starts with an empty
    // folder, which is removed with its contents when the object goes.
    QTemporaryDir dir;
};

// The included sections count as the template's own: its data sets, formats and parameters
// come in where the include stands, found from the template's folder whatever the case.
TEST_F(IncludedFiles, AnIncludeReadsTheSharedSectionsInItsPlace)
{
    // The shared file uses :Key without declaring it; the declaration is in the template that
    // includes it. Parameters can therefore be checked only against the joined whole, not against
    // the shared file by itself.
    write(QStringLiteral("Shared/Head.inc"), "# The head.\n[dataset Header]\nSELECT a FROM Logon..tbX WHERE k = :Key\n\n"
                                              "[formats]\nHeader.When = date MM/dd/yyyy\n");
    write(QStringLiteral("Site/Exam.rpt"), "[parameters]\nKey = text\n[include ../shared/HEAD.inc]\n[dataset Rows]\nSELECT b\n"
                                            "[formats]\nRows.Amount = number 0.00\n[layout]\n{{#Header}}{{a}}{{/Header}}\n");
    const ReportTemplate t = ReportTemplate::load(dir.filePath(QStringLiteral("Site/Exam.rpt")));
    // The order of the sets follows the place of the include: it stands before [dataset Rows], so
    // Header comes first. The blank line that ends the shared statement is not part of its SQL.
    ASSERT_EQ(t.dataSets().size(), 2);
    EXPECT_EQ(t.dataSets()[0].name, "Header");
    EXPECT_EQ(t.dataSets()[0].sql, "SELECT a FROM Logon..tbX WHERE k = ?");
    EXPECT_EQ(t.dataSets()[0].parameters, QStringList{QStringLiteral("Key")});
    EXPECT_EQ(t.dataSets()[1].name, "Rows");
    // Formats are looked up by their lower-case names, so Header.When from the shared file and
    // Rows.Amount from the template are found as header.when and rows.amount, and both [formats]
    // sections count.
    EXPECT_TRUE(t.formats().contains(QStringLiteral("header.when")));
    EXPECT_TRUE(t.formats().contains(QStringLiteral("rows.amount")));
}

TEST_F(IncludedFiles, ABrokenIncludeIsRefusedNamingTheFileAtFault)
{
    write(QStringLiteral("Layout.inc"), "[dataset A]\nSELECT 1\n[layout]\nX\n");
    write(QStringLiteral("Nested.inc"), "[include Other.inc]\n");
    write(QStringLiteral("Bad.inc"), "[parameters]\nA = money\n");
    write(QStringLiteral("Twice.inc"), "[dataset Rows]\nSELECT 1\n");
    // Lines are counted within the included file: in Layout.inc the heading [layout] is the third
    // line, whatever line of Exam.rpt holds the include. Nested.inc names a file that is not
    // there, yet the message must be about nesting, so the refusal comes before any search for it.
    // Twice.inc is valid alone and clashes only with the Rows of Exam.rpt.
    const struct {
        const char* include;
        const char* error;
    } cases[] = {
        {"[include Missing.inc]", "Exam.rpt: Cannot find the report file"},
        {"[include ]", "Exam.rpt: an include names a file"},
        {"[include Layout.inc]", "Layout.inc: line 3: an included file holds no [layout]"},
        {"[include Nested.inc]", "Nested.inc: line 1: an included file includes no other"},
        {"[include Bad.inc]", "Bad.inc: line 2: parameter type is"},
        {"[include Twice.inc]", "the data set Rows is declared twice"},
    };
    for (const auto& c : cases) {
        // Exam.rpt is rewritten for each case with the same valid remainder, so the include line
        // is the only thing that can make the load fail.
        write(QStringLiteral("Exam.rpt"), (QByteArray(c.include) + "\n[dataset Rows]\nSELECT 2\n[layout]\n").constData());
        try {
            ReportTemplate::load(dir.filePath(QStringLiteral("Exam.rpt")));
            ADD_FAILURE() << "accepted: " << c.include;
        } catch (const ReportError& e) {
            EXPECT_TRUE(e.text().contains(QString::fromUtf8(c.error))) << c.include << " -> " << e.what();
        }
    }
}

// A template is read again when a file it includes changed, though the template did not.
TEST_F(IncludedFiles, AChangedIncludeIsReadAgain)
{
    write(QStringLiteral("Head.inc"), "[dataset Header]\nSELECT 1\n");
    write(QStringLiteral("Exam.rpt"), "[include Head.inc]\n[layout]\n");
    const QString path = dir.filePath(QStringLiteral("Exam.rpt"));
    EXPECT_EQ(ReportTemplate::load(path).dataSets().first().sql, "SELECT 1");
    // The new statement is one character longer than the old one, so the include differs in size
    // as well as in content, while Exam.rpt is not touched between the two loads.
    write(QStringLiteral("Head.inc"), "[dataset Header]\nSELECT 22\n");
    EXPECT_EQ(ReportTemplate::load(path).dataSets().first().sql, "SELECT 22");
}

class ReportExports : public test::ReportTest {};

TEST_F(ReportExports, APdfHoldsTheReportsTextOnItsPages)
{
    run(QStringLiteral("INSERT INTO Cardio..tbHrtMaster (RequestNum, TransDate, Amount) VALUES (?, ?, ?)"),
        {QStringLiteral("R777"), QDateTime(QDate(2024, 3, 5), QTime(10, 0)), 4321});
    // OpenReport leaves the opened report in gblReport, which is why the pointer is checked before
    // it is used. The row dated March 5 lies between the two dates passed.
    modRedurIzadi::OpenReport(test::testTemplate(QStringLiteral("Requests.rpt")), {QDate(2024, 3, 1), QDate(2024, 4, 1), QStringLiteral("Ledger")});
    ASSERT_TRUE(gblReport);
    const auto document = gblReport->render();
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("ledger.pdf"));
    report::exportPdf(*document, pdf);

    const QString text = test::readPdfText(pdf);
    // The reader ends pages with a form feed, so the split gives one string per page, and skipping
    // empty parts drops the piece after the last one. Index 0 is page 1.
    const QStringList pages = text.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    ASSERT_GE(pages.size(), 2) << text.toStdString();
    // The values are looked for as a reader sees them: the stored 4321 as 4,321.00 and the date
    // 2024-03-05 as 03/05/2024. The total line is expected on the second page, which shows that
    // the text is divided among pages and not all put on the first.
    for (const char* value : {"DEMO HEART CENTER", "12 Example Avenue, Demo City", "Ledger", "R777", "03/05/2024", "4,321.00"})
        EXPECT_TRUE(pages[0].contains(QString::fromUtf8(value))) << value << "\n" << text.toStdString();
    EXPECT_TRUE(pages[1].contains(QStringLiteral("1 requests, total 4,321.00"))) << text.toStdString();

    // A path whose folder does not exist is reported by exception. The same rendered document is
    // used again, so the path is the only thing that differs from the export that worked.
    EXPECT_THROW(report::exportPdf(*document, dir.filePath(QStringLiteral("no/such/folder.pdf"))), ReportError);
}

TEST_F(ReportExports, AWorkbookHoldsAmountsAndDatesInTheReportsFormatsAndIdentifiersAsText)
{
    // The first IdNum is made to look like a number, or even a date. It is an identifier, so it
    // has to reach the workbook as text, next to OPD-77, which could not be anything else.
    const QVariantList requests[] = {
        {QStringLiteral("R001"), QStringLiteral("20240301"), QDateTime(QDate(2024, 3, 1), QTime(6, 0)), 1815},
        {QStringLiteral("R002"), QStringLiteral("OPD-77"), QDateTime(QDate(2024, 3, 2), QTime(12, 0)), 20.5},
    };
    for (const QVariantList& r : requests)
        run(QStringLiteral("INSERT INTO Cardio..tbHrtMaster (RequestNum, IdNum, TransDate, Amount) VALUES (?, ?, ?, ?)"), r);
    modRedurIzadi::OpenReport(test::testTemplate(QStringLiteral("Ledger.rpt")), {QDate(2024, 3, 1)});
    ASSERT_TRUE(gblReport);
    QTemporaryDir dir;
    const QString xlsx = dir.filePath(QStringLiteral("ledger.xlsx"));
    report::exportSpreadsheet(*gblReport->render(), xlsx);

    // Each cell as "text" for a string, "=value format" for a number; rows that hold cells.
    QStringList rows;
    for (const auto& row : test::readWorkbook(xlsx)) {
        // Rows without cells are left out of the comparison, so blank spacing rows in the workbook
        // do not matter, while empty cells inside a row still do, as in the Total line.
        if (row.isEmpty())
            continue;
        QStringList cells;
        for (const test::SheetCell& cell : row)
            cells << (cell.number ? QStringLiteral("=%1 %2").arg(cell.text, cell.format) : cell.text);
        rows << cells.join(QStringLiteral(" | "));
    }
    // Workbook dates are day counts with the time as a fraction: March 1, 2024 at 06:00 is 45352 +
    // 6/24 = 45352.25, and noon of the next day is 45353.5. The format shows the date alone, but
    // the time stays in the value. The total is 1815 + 20.5 = 1835.5, a number with its own format
    // and not a text.
    EXPECT_EQ(rows.join(QLatin1Char('\n')).toStdString(), (QStringList{
                                                               QStringLiteral("Request | Adm. No. | Date | Amount"),
                                                               QStringLiteral("R001 | 20240301 | =45352.25 mm/dd/yyyy | =1815 #,##0.00"),
                                                               QStringLiteral("R002 | OPD-77 | =45353.5 mm/dd/yyyy | =20.5 #,##0.00"),
                                                               QStringLiteral("Total |  |  | =1835.5 #,##0.00"),
                                                           }.join(QLatin1Char('\n')).toStdString()));
}

// Numbers side by side in one paragraph are one text in the workbook; those after them still
// land in their own cells with their own values and formats.
TEST_F(ReportExports, NumbersSideBySideLeaveTheValuesOfTheCellsAfterThemInPlace)
{
    // The paragraph joins 1.50 and 2,345.25 into 1.502,345.25, which is no number and so must be a
    // text. The same two values come again in the table, where a writer that lost count after the
    // joined pair would give a cell its neighbour's value or format. The three different formats
    // make such a shift visible.
    report::Report report(ReportTemplate::parse(QStringLiteral("[parameters]\nA = number\nB = number\nC = number\n"
                                                               "[formats]\nA = number 0.00\nB = number #,##0.00\nC = number 0\n"
                                                               "[layout]\n<p>{{A}}{{B}}</p>\n"
                                                               "<table><tr><td>{{A}}</td><td>{{B}}</td><td>{{C}}</td></tr></table>\n")));
    report.setParameterValue(0, 1.5);
    report.setParameterValue(1, 2345.25);
    report.setParameterValue(2, 7);
    QTemporaryDir dir;
    const QString xlsx = dir.filePath(QStringLiteral("side.xlsx"));
    report::exportSpreadsheet(*report.render(), xlsx);
    QStringList rows;
    for (const auto& row : test::readWorkbook(xlsx)) {
        QStringList cells;
        for (const test::SheetCell& cell : row)
            cells << (cell.number ? QStringLiteral("=%1 %2").arg(cell.text, cell.format) : cell.text);
        rows << cells.join(QStringLiteral(" | "));
    }
    EXPECT_EQ(rows.join(QLatin1Char('\n')).toStdString(), "1.502,345.25\n=1.5 0.00 | =2345.25 #,##0.00 | =7 0");
}

TEST_F(ReportExports, ALongTableRepeatsItsHeaderKeepsEachRowOnOnePageAndBreaksNoWord)
{
    const int count = 60;
    for (int i = 1; i <= count; ++i) {
        const QString request = QStringLiteral("R%1").arg(i, 3, 10, QLatin1Char('0'));
        // Every fourth row runs over several lines; each ends with a mark of its own.
        const QString remarks = QStringLiteral("Patient seen at the bedside, tracing repeated after the leads were moved. ");
        // Rows 4, 8, 12 and so on get three copies of the remark and two in the reason, which
        // makes them several lines high, so that some would fall across a page end if rows could
        // be cut. The mark, such as END:R004., comes last in the last column and is what shows
        // that the row is complete.
        run(QStringLiteral("INSERT INTO Cardio..tbHrtMaster (RequestNum, UserID, Remarks, ReasonCancellation) VALUES (?, ?, ?, ?)"),
            {request, QStringLiteral("CLERK"), remarks.repeated(i % 4 == 0 ? 3 : 1), remarks.repeated(i % 4 == 0 ? 2 : 0) + QStringLiteral("END:") + request + QLatin1Char('.')});
    }
    modRedurIzadi::OpenReport(test::testTemplate(QStringLiteral("LongTable.rpt")), {});
    ASSERT_TRUE(gblReport);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("remarks.pdf"));
    report::exportPdf(*gblReport->render(), pdf);

    const QStringList pages = test::readPdfText(pdf).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    ASSERT_GE(pages.size(), 3);
    // Any white space is allowed between the headings, since the text read from a PDF may part
    // columns by blanks or by line ends.
    static const QRegularExpression header(QStringLiteral("Request\\s+Remarks\\s+User\\s+Reason"));
    for (int p = 0; p < pages.size(); ++p)
        EXPECT_TRUE(header.match(pages[p]).hasMatch()) << "page " << p + 1 << "\n" << pages[p].toStdString();
    for (int i = 1; i <= count; ++i) {
        const QString request = QStringLiteral("R%1").arg(i, 3, 10, QLatin1Char('0'));
        // The blank after the number tells the start of a row from its end mark: "R004 " matches
        // the first column, while "END:R004." has a full stop there. The page where the row starts
        // must then hold its mark too.
        const auto page = std::find_if(pages.cbegin(), pages.cend(), [&](const QString& text) { return text.contains(request + QLatin1Char(' ')); });
        ASSERT_NE(page, pages.cend()) << request.toStdString();
        EXPECT_TRUE(page->contains(QStringLiteral("END:") + request + QLatin1Char('.'))) << request.toStdString() << " runs over a page";
    }
    // One whole CLERK is expected for each of the 60 rows. A name split over two lines of a narrow
    // column would not match, and the count would fall short.
    EXPECT_EQ(pages.join(QString()).count(QStringLiteral("CLERK")), count) << "a user's name is broken";
}

// A paragraph or cell of an exported rich-text file as "<alignment>:" and its runs, a
// formatted run as "[b i u <points>]text[/]" (the points when not the report's 10); blanks
// that end a paragraph, which the layout does not show, are left out.
QString described(const test::RtfCell& cell)
{
    // The alignment letter comes first even when the cell has no runs, so an empty left-aligned
    // paragraph reads "l:" and still takes its place in the comparison.
    QString out = QString(cell.align) + QLatin1Char(':');
    for (const test::RtfRun& run : cell.runs) {
        QStringList flags;
        if (run.bold)
            flags << QStringLiteral("b");
        if (run.italic)
            flags << QStringLiteral("i");
        if (run.underline)
            flags << QStringLiteral("u");
        // Rich text gives font sizes in half points, so 20 is the report's 10 points and is left
        // unsaid. A bold run of 28 half points comes out as "[b 14]text[/]".
        if (run.halfPoints != 20)
            flags << QString::number(run.halfPoints / 2.0);
        out += flags.isEmpty() ? run.text : QLatin1Char('[') + flags.join(QLatin1Char(' ')) + QLatin1Char(']') + run.text + QStringLiteral("[/]");
    }
    // Only blanks are cut here; a tab at the end would stay and show up in the comparison.
    while (out.endsWith(QLatin1Char(' ')))
        out.chop(1);
    return out;
}

std::unique_ptr<report::ReportDocument> formattedSlip()
{
    report::Report slip(ReportTemplate::load(test::testTemplate(QStringLiteral("Formatted.rpt"))));
    slip.setHospitalName(QStringLiteral("DEMO HEART CENTER"));
    slip.setParameterValue(0, QStringLiteral("CS0001"));
    slip.setParameterValue(1, QStringLiteral("{\\rtf1\\ansi{\\fs28 N\\u250\\'fa\\u241\\'f1ez} {\\b BOLD} {\\i italic} {\\ul underlined}\\par\n"
                                             "Rate:  72\\tab bpm\\par\n}"));
    return slip.render();
}

// An export writes on threads of its own: where the system refuses one, the user reads the
// program's sentence, and nothing waits on a thread that never started.
TEST_F(ReportExports, AnExportWhoseThreadTheSystemRefusesSaysSoAndLeavesNoFile)
{
    // Both exports have the same signature, so one table of function pointers can put them through
    // the same checks.
    const struct {
        const char* name;
        bool (*exportTo)(const QTextDocument&, const QString&, const report::PartWritten&);
    } exports[] = {{"report.xlsx", &report::exportSpreadsheet}, {"report.rtf", &report::exportRichText}};
    QTemporaryDir dir;
    for (const auto& output : exports) {
        SCOPED_TRACE(output.name);
        // Rendering is done before threads are refused, so a refusal can come only from the export
        // itself.
        const std::unique_ptr<report::ReportDocument> slip = formattedSlip();
        const QString path = dir.filePath(QString::fromLatin1(output.name));
        QString told;
        {
            // The refusal lasts only for the inner block. The message is copied out of the
            // exception there, and the checks run after threads can be started again.
            const test::ThreadStartsRefused refused;
            try {
                output.exportTo(*slip, path, {});
            } catch (const std::exception& e) {
                told = QString::fromUtf8(e.what());
            }
        }
        // The match stops at the opening parenthesis, so what the message gives inside it is not
        // checked.
        EXPECT_TRUE(told.contains(QStringLiteral("this workstation lets the program make no more threads ("))) << told.toStdString();
        EXPECT_FALSE(QFileInfo::exists(path));
        // Hidden files are counted as well, so a partly written file under a hidden temporary name
        // would be noticed. The folder is shared by both cases and has to be empty after each.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 0) << "no part of it is left";
    }
}

TEST_F(ReportExports, ARichTextFileKeepsTheRunsAlignmentAndBlanksAsRendered)
{
    QTemporaryDir dir;
    const QString rtf = dir.filePath(QStringLiteral("slip.rtf"));
    report::exportRichText(*formattedSlip(), rtf);

    QStringList rows;
    for (const auto& row : test::readRichText(rtf)) {
        QStringList cells;
        for (const test::RtfCell& cell : row)
            cells << described(cell);
        rows << cells.join(QStringLiteral(" | "));
    }
    // The two blanks in "Rate:  72" and the tab after it must come through, although HTML normally
    // folds such runs into one blank. The size 14 covers the name alone, and BOLD, italic and
    // underlined each carry a single flag, so no format runs on into the next group.
    EXPECT_EQ(rows.join(QLatin1Char('\n')).toStdString(), (QStringList{
                        QStringLiteral("c:[b]DEMO HEART CENTER[/]"),
                        QStringLiteral("l:Charge Slip No.: [b]CS0001[/]"),
                        QStringLiteral("l:[b]Exam[/] | r:[b]Amount[/]"),
                        QStringLiteral("l:ECG | r:1,815.00"),
                        QStringLiteral("l:"),   // the paragraph that follows every table
                        QStringLiteral("l:[14]N\u00fa\u00f1ez[/] [b]BOLD[/] [i]italic[/] [u]underlined[/]"),
                        QStringLiteral("l:Rate:  72\tbpm"),
                    }.join(QLatin1Char('\n')).toStdString()));
}

// Every template of the program parses, and its data sets prepare against the embedded
// schema: a broken template fails here rather than at a clerk's print.
class DatedValues : public test::DatabaseTest {};

TEST_F(DatedValues, ShowTheStoredDateAndTimeWhateverTheirForm)
{
    // Forms that can be read are shown in the format asked for: 14:07:09 becomes 02:07:09 PM, a
    // fraction of a second is dropped, and a date alone counts as midnight, 12:00:00 AM. On March
    // 10, 2024 clocks in the United States skip 02:30, but the stored time must not move. What is
    // no date, such as February 30 or "soon", is shown as it was stored.
    const struct {
        const char* stored;
        const char* shown;
    } cases[] = {
        {"2024-03-05 14:07:09", "03/05/2024 02:07:09 PM"},
        {"2024-03-05T14:07:09.250", "03/05/2024 02:07:09 PM"},
        {"2024-03-05", "03/05/2024 12:00:00 AM"},
        {"2024-03-10 02:30:00", "03/10/2024 02:30:00 AM"},
        {"03/05/2024 2:07 PM", "03/05/2024 02:07:00 PM"},
        {"2024-02-30 10:00:00", "2024-02-30 10:00:00"},
        {"2024-03-05 14:07", "03/05/2024 02:07:00 PM"},
        {"soon", "soon"},
    };
    for (const auto& c : cases) {
        // The statement only hands the parameter back, so the value reaches the format as a text
        // from a data set without needing a table. The square brackets mark both ends of the
        // value, so extra characters around it would break the match.
        report::Report report(ReportTemplate::parse(QStringLiteral(
            "[parameters]\nStored = text\n[dataset Rows]\nSELECT :Stored AS Shown\n"
            "[formats]\nRows.Shown = date MM/dd/yyyy hh:mm:ss AP\n[layout]\n<p>{{#Rows}}[{{Shown}}]{{/Rows}}</p>\n")));
        report.logOn(connection(), QStringLiteral("CARDIO"));
        report.setParameterValue(0, QString::fromLatin1(c.stored));
        EXPECT_TRUE(report.renderHtml().contains(QStringLiteral("[%1]").arg(QString::fromLatin1(c.shown)))) << c.stored;
    }
}

// Typing stores an apostrophe as a backtick. A report shows the apostrophe, in plain and
// rich text alike, while a value looked up with a backtick still finds the stored text.
class StoredBackticks : public test::DatabaseTest {};

TEST_F(StoredBackticks, PrintAsTheApostrophesThatWereTyped)
{
    // The name is stored with the backtick, and the parameter below is set the same way. If the
    // change to an apostrophe were made before the statement ran, the lookup would search for
    // D'SOUZA and find no row.
    conn().execute(QStringLiteral("INSERT INTO Build_File..tbCoDoctor (DoctorID, LastName, FirstName) VALUES ('D9', 'D`SOUZA', 'ANN')"));
    report::Report report(ReportTemplate::parse(QStringLiteral(
        "[parameters]\nName = text\n"
        "[dataset Rows]\nSELECT d.LastName, '{\\rtf1\\ansi patient`s {\\b heart}\\par}' AS Note\n"
        "  FROM Build_File..tbCoDoctor d WHERE d.LastName = :Name\n"
        "[formats]\nRows.Note = rtf\n"
        "[layout]\n<p>{{Name}}</p>{{#Rows}}<p>[{{LastName}}]</p><div>{{{Note}}}</div>{{/Rows}}\n")));
    report.logOn(connection(), QStringLiteral("CARDIO"));
    report.setParameterValue(0, QStringLiteral("D`SOUZA"));
    // The HTML is read back through a text document, so the check sees the characters that print
    // and does not depend on how an apostrophe is escaped in the markup.
    QTextDocument printed;
    printed.setHtml(report.renderHtml());
    const QString text = printed.toPlainText();
    EXPECT_TRUE(text.contains(QStringLiteral("[D'SOUZA]"))) << "the stored row is found and shown as typed: " << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("patient's heart"))) << text.toStdString();
    // This covers the places not checked by name above, such as {{Name}}, where the parameter
    // itself is printed.
    EXPECT_FALSE(text.contains(QLatin1Char('`'))) << text.toStdString();
}

// A value typed on two lines prints on two lines wherever a template puts it, in any element;
// a rich value prints as it is; a plain value stays text, whatever characters it holds.
class ReportValues : public test::ReportTest {
protected:
    // A one-value report: the value V, shown by `layout` with the format `format` (none when empty).
    static report::Report oneValue(const QString& layout, const QString& format, const QString& value)
    {
        // With an empty format the [formats] section is left out altogether; with "rtf" the
        // template gets "[formats]\nV = rtf". The layout goes in as it is, so a case can use {{V}}
        // or {{{V}}}.
        report::Report report(ReportTemplate::parse(QStringLiteral("[parameters]\nV = text\n") + (format.isEmpty() ? QString() : QStringLiteral("[formats]\nV = ") + format + QLatin1Char('\n'))
                                                    + QStringLiteral("[layout]\n") + layout + QLatin1Char('\n')));
        // The list called none exists but has no entries; it is the one that the format "checks
        // none" refers to.
        report.setCheckLists({{QStringLiteral("none"), {}}});
        report.setParameterValue(0, value);
        return report;
    }
};

TEST_F(ReportValues, APlainValuesLineBreaksPrintAsLinesAndARichValuePrintsAsItIs)
{
    const QString rich = QStringLiteral("{\\rtf1\\ansi {\\b FIND L1}\\par FIND L2\\par}");
    // The first three cases give the line end as \n, \r\n and \r, and each must count as a single
    // break. The others put the value in a table cell, inside a section on the value itself, and
    // in boxes for check lists and rich text.
    const struct {
        const char* layout;
        const char* format;
        QString value;
    } cases[] = {
        {"<p>{{V}}</p>", "", QStringLiteral("FIND L1\nFIND L2")},
        {"<p><b>Conclusion:</b> {{V}}</p>", "", QStringLiteral("FIND L1\r\nFIND L2")},
        {"<p>{{V}}</p>", "", QStringLiteral("FIND L1\rFIND L2")},
        {"<table width=\"100%\"><tr><td>Findings</td><td>{{V}}</td></tr></table>", "", QStringLiteral("FIND L1\nFIND L2")},
        {"<p align=\"center\"><i>{{#V}}{{V}}{{/V}}</i></p>", "", QStringLiteral("FIND L1\nFIND L2")},
        {"<div>{{{V}}}</div>", "checks none", QStringLiteral("FIND L1\nFIND L2")},   // no check list: shown as stored
        {"<div>{{{V}}}</div>", "rtf", QStringLiteral("FIND L1\nFIND L2")},           // plain text in a rich box
        {"<div>{{{V}}}</div>", "rtf", rich},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.layout) + " " + c.format + " " + c.value.toStdString());
        const auto printed = oneValue(QString::fromLatin1(c.layout), QString::fromLatin1(c.format), c.value).render();
        // The helper returns a description of what is wrong, or an empty string. Comparing strings
        // instead of testing for emptiness puts that description into the failure message.
        EXPECT_EQ(test::twoLinesFault(*printed, QStringLiteral("FIND L1"), QStringLiteral("FIND L2")).toStdString(), "");
        // Plain text shows both a line break and a new paragraph as \n, so the plain and the rich
        // cases can share this check. A blank line between the two would give \n\n and no match,
        // and a value printed twice would count 2.
        EXPECT_EQ(printed->toPlainText().count(QStringLiteral("FIND L1\nFIND L2")), 1) << "one line break, and nothing else, between them: "
                                                                                        << printed->toPlainText().toStdString();
        EXPECT_FALSE(printed->toPlainText().contains(QLatin1Char('\r')));
    }
    // The rich value keeps its formatting.
    const auto printed = oneValue(QStringLiteral("<div>{{{V}}}</div>"), QStringLiteral("rtf"), rich).render();
    EXPECT_GE(printed->find(QStringLiteral("FIND L1")).charFormat().fontWeight(), QFont::Bold);
    EXPECT_LT(printed->find(QStringLiteral("FIND L2")).charFormat().fontWeight(), QFont::Bold);
}

TEST_F(ReportValues, APlainValueStaysTextAndAValueOnOneLinePrintsAsBefore)
{
    // The second line begins with a typed <br/> and holds tags and an &amp; of its own. They are
    // characters that the user entered and have to print as such; only the newline before them is
    // a real break.
    const QString typed = QStringLiteral("LVEF < 35% & RV > 2.5 cm \"severe\" 'noted'\n<br/><b>not bold</b> &amp;");
    const QString html = oneValue(QStringLiteral("<p>{{V}}</p>"), {}, typed).renderHtml();
    const auto printed = oneValue(QStringLiteral("<p>{{V}}</p>"), {}, typed).render();
    EXPECT_EQ(printed->toPlainText().trimmed(), QString(typed));
    // The one <br/> in the markup stands for the newline. The typed one is escaped there and does
    // not match, so a count of 2 would mean that typed text was taken as markup.
    EXPECT_EQ(html.count(QStringLiteral("<br/>")), 1) << html.toStdString();
    EXPECT_LT(printed->find(QStringLiteral("not bold")).charFormat().fontWeight(), QFont::Bold);
    EXPECT_EQ(test::twoLinesFault(*printed, QStringLiteral("'noted'"), QStringLiteral("<br/>")).toStdString(), "");
    // A value of one line is the escaped text alone; a number keeps its format and its kind.
    EXPECT_EQ(oneValue(QStringLiteral("<p>{{V}}</p>"), {}, QStringLiteral("A & B")).renderHtml().trimmed(), "<p>A &amp; B</p>");
    report::Report amount(ReportTemplate::parse(QStringLiteral("[parameters]\nN = number\n[formats]\nN = number #,##0.00\n[layout]\n<p>{{N}}</p>\n")));
    amount.setParameterValue(0, 1234.5);
    const auto number = amount.render();
    EXPECT_EQ(number->toPlainText().trimmed(), "1,234.50");
    // Beside the text 1,234.50 the document keeps the kind, the format and the plain value, joined
    // by bars. The value is still 1234.5, free of separators and added zeros.
    EXPECT_EQ(number->typedValueAt(number->find(QStringLiteral("1,234.50")).selectionStart()), "n|#,##0.00|1234.5");
}

// The exports keep a value's two lines: a workbook's cell and a rich-text cell hold both lines,
// and a PDF shows each on a line of its own.
TEST_F(ReportValues, EveryExportKeepsAValuesTwoLines)
{
    // The value appears once in a table cell and once in a paragraph, and all three exports start
    // from this one rendered document.
    const auto printed = oneValue(QStringLiteral("<table><tr><td>Findings</td><td>{{V}}</td></tr></table><p>{{V}}</p>"), {},
                                  QStringLiteral("FIND L1\nFIND L2"))
                             .render();
    QTemporaryDir dir;
    const QString xlsx = dir.filePath(QStringLiteral("findings.xlsx"));
    const QString rtf = dir.filePath(QStringLiteral("findings.rtf"));
    const QString pdf = dir.filePath(QStringLiteral("findings.pdf"));
    ASSERT_TRUE(report::exportSpreadsheet(*printed, xlsx));
    ASSERT_TRUE(report::exportRichText(*printed, rtf));
    report::exportPdf(*printed, pdf);

    QStringList cells;
    for (const auto& row : test::readWorkbook(xlsx))
        for (const test::SheetCell& cell : row)
            if (!cell.text.isEmpty())
                cells << cell.text;
    // Three texts are expected: the label, the value in the cell and the value in the paragraph.
    // Each value is a single entry with the line break inside, so a break that started a new row
    // or cell would give more entries.
    const std::string expected = "Findings | FIND L1\nFIND L2 | FIND L1\nFIND L2";
    EXPECT_EQ(cells.join(QStringLiteral(" | ")).toStdString(), expected);
    cells.clear();
    for (const auto& row : test::readRichText(rtf))
        for (const test::RtfCell& cell : row)
            if (!cell.text().trimmed().isEmpty())
                cells << cell.text().trimmed();
    EXPECT_EQ(cells.join(QStringLiteral(" | ")).toStdString(), expected);
    const QStringList lines = test::readPdfText(pdf).split(QLatin1Char('\n'));
    // The value is printed twice, so each half is found on two lines, and the last check makes
    // sure that no line holds both halves.
    EXPECT_EQ(lines.filter(QStringLiteral("FIND L1")).size(), 2) << lines.join('\n').toStdString();
    EXPECT_EQ(lines.filter(QStringLiteral("FIND L2")).size(), 2);
    EXPECT_TRUE(lines.filter(QRegularExpression(QStringLiteral("FIND L1.*FIND L2"))).isEmpty()) << lines.join('\n').toStdString();
}

class ProgramTemplates : public test::DatabaseTest {};

TEST_F(ProgramTemplates, EveryTemplateParsesAndItsDataSetsPrepare)
{
    int checked = 0;
    for (const char* folder : {"Reports", "Results", "Reports_QRN", "Reports_VOKT"}) {
        // Qt matches name filters without regard to case unless told otherwise, so files ending in
        // .RPT are taken too. The source folder is a string literal from the build, joined to the
        // slash at compile time.
        QDirIterator it(QStringLiteral(CARDIO_SOURCE_DIR "/") + QString::fromLatin1(folder), {QStringLiteral("*.rpt")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            // The try stands inside the loop, so a broken template is reported and the ones after
            // it are still checked in the same run.
            try {
                ReportTemplate::load(path).prepareDataSets(conn(), QStringLiteral("CARDIO"));
            } catch (const std::exception& e) {
                ADD_FAILURE() << e.what();
            }
            ++checked;
        }
    }
    // Without this the test would pass with nothing checked if the folders were moved or the
    // source path were wrong.
    EXPECT_GE(checked, 8);
}

// A treadmill print never parts the reader's name from its title: as the remarks grow and push
// the signature over the end of page 1, the name goes on to page 2 with "Cardiologist".
TEST_F(ProgramTemplates, ATreadmillPrintKeepsTheReadersNameWithItsTitleOnOnePage)
{
    conn().execute(QStringLiteral("INSERT INTO Build_File..tbCoDoctor (DoctorID, LastName, FirstName) VALUES ('D9', 'REYES', 'ANA')"));
    // The log book row ties request R1 to the doctor D9, which is how the printed slip comes by
    // the reader's name.
    conn().execute(QStringLiteral("INSERT INTO Cardio..tbHrtLogBook (RequestNum, HospNum, CardioId) VALUES ('R1', 'H1', 'D9')"));
    conn().execute(QStringLiteral("INSERT INTO Cardio..tbHrtTreadmill (RequestNum) VALUES ('R1')"));
    report::Report print(ReportTemplate::load(QStringLiteral(CARDIO_SOURCE_DIR "/Reports/ExamTreadmill.rpt")));
    print.logOn(connection(), QStringLiteral("CARDIO"));
    print.setParameterValue(0, QStringLiteral("DEMO HEART CENTER"));
    print.setParameterValue(1, QStringLiteral("12 Example Avenue"));
    print.setParameterValue(2, QStringLiteral("R1"));
    // The rich text is left open here. Each pass adds one line and stores a copy with the closing
    // brace, so the database gets a complete text while this string can go on growing.
    QString remarks = QStringLiteral("{\\rtf1\\ansi ");
    int lastPage = 0;
    // Pages count from 0, so lastPage == 0 means that the signature is still on page 1. The loop
    // ends at the first pass that moves it, or after 80 lines. Adding one line at a time takes the
    // signature across the page end in small steps, past the point where only its title would no
    // longer fit.
    for (int line = 1; line <= 80 && lastPage == 0; ++line) {
        remarks += QStringLiteral("remark %1\\par ").arg(line);
        conn().execute(QStringLiteral("UPDATE Cardio..tbHrtTreadmill SET Remarks = ? WHERE RequestNum = 'R1'"), {remarks + QLatin1Char('}')});
        // The same Report is rendered again after each update, so this relies on render() running
        // the data sets anew each time.
        const std::unique_ptr<report::ReportDocument> printed = print.render();
        const QTextBlock signature = printed->find(QStringLiteral("Cardiologist")).block();
        ASSERT_TRUE(signature.isValid());
        ASSERT_TRUE(signature.text().startsWith(QStringLiteral("DR. ANA REYES"))) << signature.text().toStdString();
        const QTextLayout* lines = signature.layout();
        ASSERT_EQ(lines->lineCount(), 2);
        // Line positions are measured from the origin of the paragraph's layout, not from its
        // visible top. Taking off the top of the bounding rectangle gives the origin's place in
        // the document, to which the y of each line is added.
        const double top = printed->topOf(signature) - lines->boundingRect().top();
        const int namePage = printed->pageOf(top + lines->lineAt(0).y());
        const QTextLine title = lines->lineAt(1);
        // The title is judged by its bottom edge, less half a unit, so a line that ends exactly at
        // the page end still counts on that page: a bottom of 700 is looked up at 699.5.
        const int titlePage = printed->pageOf(top + title.y() + title.height() - 0.5);
        EXPECT_EQ(namePage, titlePage) << line << " lines of remarks";
        lastPage = titlePage;
        if (lastPage == 1) {
            // The print itself: page 2 starts with the name, above its title.
            QTemporaryDir dir;
            const QString pdf = dir.filePath(QStringLiteral("treadmill.pdf"));
            report::exportPdf(*printed, pdf);
            const QStringList pages = test::readPdfText(pdf).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
            ASSERT_EQ(pages.size(), 2);
            EXPECT_FALSE(pages[0].contains(QStringLiteral("REYES"))) << pages[0].toStdString();
            EXPECT_TRUE(pages[1].contains(QRegularExpression(QStringLiteral("DR\\.\\s+ANA\\s+REYES\\s+Cardiologist")))) << pages[1].toStdString();
        }
    }
    // If the signature had stayed on page 1 through all 80 passes, the comparisons above would
    // have held without showing anything.
    EXPECT_EQ(lastPage, 1) << "the remarks never pushed the signature to page 2";
}

// In every template a name and its title below it ("DR. ...", "Cardiologist") are one
// paragraph kept whole on one page, or one row of a table, which a page never cuts.
TEST(TemplateSignatures, EveryNameAndItsTitleAreKeptTogether)
{
    int signatures = 0;
    for (const char* folder : {"Reports", "Results", "Reports_QRN", "Reports_VOKT", "Reports_Tavoro"}) {
        QDirIterator it(QStringLiteral(CARDIO_SOURCE_DIR "/") + QString::fromLatin1(folder), {QStringLiteral("*.rpt")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            // The raw layout is laid out as it is, with the placeholders unfilled. This needs no
            // database and leaves {{...}} in the text, where the test below can recognise a field.
            const report::ReportDocument layout(ReportTemplate::load(path).layout(),
                                                QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF()));
            for (QTextBlock block = layout.begin(); block.isValid(); block = block.next()) {
                // A signature: lines with a field's name, then a last line of fixed text.
                const QStringList lines = block.text().split(QChar::LineSeparator);
                const QString last = lines.last().trimmed();
                // Left out are single lines, paragraphs that end in an empty line or in a field,
                // and those with no field at all. A paragraph with "DR. {{LastName}}" over
                // "Cardiologist" passes: two lines, a field in the first, fixed text in the last.
                if (lines.size() < 2 || last.isEmpty() || last.contains(QStringLiteral("{{"))
                    || !block.text().contains(QStringLiteral("{{")))
                    continue;
                ++signatures;
                EXPECT_TRUE(report::ReportDocument::keepsLinesTogether(block) || QTextCursor(block).currentTable())
                    << QFileInfo(path).fileName().toStdString() << ": " << block.text().toStdString();
            }
        }
    }
    // A signature is recognised by its shape alone, so a change in the templates' markup could
    // leave nothing to match. The minimum count keeps the loop from passing empty.
    EXPECT_GT(signatures, 100);
}

// A charge slip says REPRINT only when its last value says so: an original passes an
// empty text, which a section takes as false, like a missing one.
TEST_F(ProgramTemplates, ASectionOverAnEmptyTextIsFalse)
{
    const struct {
        const char* path;
        const char* flag;
        const char* value;
        bool reprint;
    } cases[] = {
        {.path = "Reports/ChargeSlip.RPT", .flag = "Extra", .value = "", .reprint = false},
        {.path = "Reports/ChargeSlip.RPT", .flag = "Extra", .value = "R", .reprint = true},
        {.path = "Reports/ChargeSlipNew.RPT", .flag = "Blank2", .value = "", .reprint = false},
        {.path = "Reports/ChargeSlipNew.RPT", .flag = "Blank2", .value = "R", .reprint = true},
    };
    for (const auto& c : cases) {
        const ReportTemplate slip = ReportTemplate::load(QStringLiteral(CARDIO_SOURCE_DIR "/") + QString::fromLatin1(c.path));
        report::Report report(slip);
        report.logOn(connection(), QStringLiteral("CARDIO"));
        // The flag is found by its name, since its position differs from slip to slip; this relies
        // on the report's fields being in the order of the template's parameters. The others all
        // get "1", so the flag's value is what differs between the two cases of a slip.
        for (int i = 0; i < report.parameterFieldCount(); ++i) {
            const bool flag = slip.parameters().at(i).name == QLatin1String(c.flag);
            report.setParameterValue(i, flag ? QString::fromLatin1(c.value) : QStringLiteral("1"));
        }
        const QString html = report.renderHtml();
        EXPECT_EQ(html.contains(QStringLiteral("REPRINT")), c.reprint) << c.path << " " << c.flag << "=\"" << c.value << '"';
        // The same empty value still shows as nothing where it is printed.
        EXPECT_FALSE(html.contains(QStringLiteral("false"))) << c.path;
    }
}

TEST_F(ProgramTemplates, TheCheckCatchesADataSetThatDoesNotPrepare)
{
    const ReportTemplate broken = ReportTemplate::load(test::testTemplate(QStringLiteral("BadColumn.rpt")));
    // This is the counterpart of the check over all templates: it shows that preparing a statement
    // really does find a wrong column. The message has to name the template, the data set and the
    // column, which is what someone needs to find the place.
    try {
        broken.prepareDataSets(conn(), QStringLiteral("CARDIO"));
        ADD_FAILURE() << "a column the table lacks was accepted";
    } catch (const ReportError& e) {
        EXPECT_TRUE(e.text().contains(QStringLiteral("BadColumn.rpt: data set Log: "))) << e.what();
        EXPECT_TRUE(e.text().contains(QStringLiteral("NoSuchColumn"))) << e.what();
    }
    // A template whose tables are on another database prepares there only.
    const ReportTemplate doctors = ReportTemplate::load(test::testTemplate(QStringLiteral("Doctors.rpt")));
    // The same template passes or fails by the database name alone. The name is given in capitals
    // here and as Build_File in other tests.
    EXPECT_NO_THROW(doctors.prepareDataSets(conn(), QStringLiteral("BUILD_FILE")));
    EXPECT_THROW(doctors.prepareDataSets(conn(), QStringLiteral("CARDIO")), ReportError);
}

} // namespace
