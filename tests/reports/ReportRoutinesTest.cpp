/*
 * Opens report templates through the modRedurIzadi routines and clsHeartViewer, and compares what
 * they give with expected rows of text. The open routines leave their report in the global
 * gblReport. A test then either renders it through currentRows or passes it to ShowReport, whose
 * viewer window a ViewerRecorder notes and closes. Messages for the user collect in prompts. Since
 * gblReport and prompts outlive a single call, a loop over cases depends on the order of its cases
 * and on clearing what the case before left.
 */
#include "reports/ReportTest.h"
#include "platform/reportengine/ReportError.h"
#include "reports/clsHeartViewer.h"
#include "support/ModalDriver.h"

#include <QAbstractTextDocumentLayout>
#include <QDialog>
#include <QMainWindow>
#include <QTextBlock>

using namespace cardio;

namespace {

// Seeds no tables of its own: a test on this fixture that needs rows inserts them itself.
class ReportRoutines : public test::ReportTest {};

// The template's path as the program writes it: Windows separators, another letter case.
QString windowsStylePath(const QString& name)
{
    // Only the folder is converted here; the caller supplies the name in its other letter case. A
    // folder /a/b with FIELDS.RPT gives \a\b\FIELDS.RPT, which has to open the same template as
    // Fields.rpt.
    return QStringLiteral(CARDIO_TEST_TEMPLATES).replace(QLatin1Char('/'), QLatin1Char('\\')) + QLatin1Char('\\') + name;
}

// Values go to fields by position: fields past the last value stay empty and values past the last
// field are dropped. A value its field refuses leaves that one field empty and the later ones are
// still filled, where OpenReportOnDatabase throws instead.
TEST_F(ReportRoutines, ValuesFillTheParameterFieldsInTheirOrder)
{
    // The values mix types on purpose: a number field takes 3 as well as the text "2.5", and a
    // date field takes a QDate as well as month-first text, both printed as 03/15/2024. The markup
    // in the last case must come out as plain characters, so the values have to be escaped on
    // their way into the page.
    const struct {
        const char* what;
        QVariantList values;
        const char* line;
    } cases[] = {
        {"no value", {}, "Code=[] Quantity=[] Taken=[] Note=[]"},
        {"fewer values than fields", {QStringLiteral("R-1")}, "Code=[R-1] Quantity=[] Taken=[] Note=[]"},
        {"one value per field", {QStringLiteral("R-1"), 3, QStringLiteral("03/15/2024"), QStringLiteral("fasting")},
         "Code=[R-1] Quantity=[3] Taken=[03/15/2024] Note=[fasting]"},
        {"more values than fields", {QStringLiteral("R-1"), QStringLiteral("2.5"), QDate(2024, 3, 15), QStringLiteral("fasting"), QStringLiteral("extra"), 9},
         "Code=[R-1] Quantity=[2.5] Taken=[03/15/2024] Note=[fasting]"},
        {"a number field refuses text", {QStringLiteral("R-1"), QStringLiteral("three"), QStringLiteral("03/15/2024"), QStringLiteral("fasting")},
         "Code=[R-1] Quantity=[] Taken=[03/15/2024] Note=[fasting]"},
        {"a date field refuses a day-first date", {QStringLiteral("R-1"), 4, QStringLiteral("15/03/2024"), QStringLiteral("fasting")},
         "Code=[R-1] Quantity=[4] Taken=[] Note=[fasting]"},
        {"a null value leaves its field empty", {QVariant(), 5, QString(), QStringLiteral("<b>&")},
         "Code=[] Quantity=[5] Taken=[] Note=[<b>&]"},
    };
    for (const auto& c : cases) {
        // Each case replaces the report of the case before, so nothing needs resetting between
        // them.
        modRedurIzadi::OpenReport(windowsStylePath(QStringLiteral("FIELDS.RPT")), c.values);
        ASSERT_TRUE(gblReport) << c.what;
        const QStringList rows = currentRows();
        // Three rows are the company name, its address and the line of fields. The first two come
        // from the globals that ReportTest::SetUp fills, not from the values passed.
        ASSERT_EQ(rows.size(), 3) << c.what;
        EXPECT_EQ(rows[0], QStringLiteral("DEMO HEART CENTER")) << c.what;
        EXPECT_EQ(rows[1], QStringLiteral("12 Example Avenue, Demo City")) << c.what;
        EXPECT_EQ(rows[2], QString::fromUtf8(c.line)) << c.what;
    }
}

// Five requests around March 2024, inserted out of order, so that the listing's sorting and both
// ends of its period show in the result.
class RequestListing : public test::ReportTest {
protected:
    void SetUp() override
    {
        ReportTest::SetUp();
        // The apostrophe and the angle brackets in the first patient's name would break a query
        // built by joining text or a page written without escaping.
        const QVariantList patients[] = {
            {QStringLiteral("H1"), QStringLiteral("O'BRIEN"), QStringLiteral("<ANN>")},
            {QStringLiteral("H2"), QStringLiteral("DELA CRUZ"), QStringLiteral("JUAN")},
        };
        for (const QVariantList& p : patients)
            run(QStringLiteral("INSERT INTO Patient_Data..tbMaster (HospNum, LastName, FirstName) VALUES (?, ?, ?)"), p);
        // R003 falls in the last minute of March and R004 on the first instant of April; R000 lies
        // an hour before March. A period from 03/01 to 04/01 must therefore keep R001, R002 and
        // R003 alone.
        const QVariantList requests[] = {
            {QStringLiteral("R003"), QStringLiteral("H2"), QDateTime(QDate(2024, 3, 31), QTime(23, 59)), 2500},
            {QStringLiteral("R001"), QStringLiteral("H1"), QDateTime(QDate(2024, 3, 1), QTime(8, 0)), 1500.5},
            {QStringLiteral("R002"), QStringLiteral("H2"), QDateTime(QDate(2024, 3, 15), QTime(9, 30)), 1250.25},
            {QStringLiteral("R004"), QStringLiteral("H1"), QDateTime(QDate(2024, 4, 1), QTime(0, 0)), 999},
            {QStringLiteral("R000"), QStringLiteral("H1"), QDateTime(QDate(2024, 2, 29), QTime(23, 0)), 10},
        };
        for (const QVariantList& r : requests)
            run(QStringLiteral("INSERT INTO Cardio..tbHrtMaster (RequestNum, HospNum, TransDate, Amount) VALUES (?, ?, ?, ?)"), r);
    }
};

TEST_F(RequestListing, RepeatsARowPerRequestOfThePeriodWithTotalsAndAPageBreak)
{
    // The start is given as text and the end as a QDate, and both must work as bounds. The end is
    // exclusive: R004, at midnight of 04/01, is left out although the heading prints that date.
    modRedurIzadi::OpenReport(test::testTemplate(QStringLiteral("Requests.rpt")),
                              {QStringLiteral("03/01/2024"), QDate(2024, 4, 1), QStringLiteral("March requests")});
    ASSERT_TRUE(gblReport);
    // Rendered here rather than through currentRows, because the page checks below need the
    // document itself and not just its rows.
    const auto document = gblReport->render();
    // The name and address share one cell here, hence the line break inside the first row. The
    // total is 1,500.50 + 1,250.25 + 2,500.00 = 5,250.75; counting R004 as well would give
    // 6,249.75.
    const QStringList expected = {
        QStringLiteral("DEMO HEART CENTER\n12 Example Avenue, Demo City"),
        QStringLiteral("March requests"),
        QStringLiteral("From 03/01/2024 to 04/01/2024"),
        QStringLiteral("Request | Patient | Date | Amount"),
        QStringLiteral("R001 | O'BRIEN, <ANN> | 03/01/2024 | 1,500.50"),
        QStringLiteral("R002 | DELA CRUZ, JUAN | 03/15/2024 | 1,250.25"),
        QStringLiteral("R003 | DELA CRUZ, JUAN | 03/31/2024 | 2,500.00"),
        QStringLiteral("Summary"),
        QStringLiteral("3 requests, total 5,250.75"),
    };
    EXPECT_EQ(test::gridText(*document), expected);

    // The summary starts the second page.
    EXPECT_EQ(document->pages(), 2);
    // pageOf counts from zero, so 1 is the second page. The row comparison above already requires
    // a row reading "Summary", so a document without one does not pass unnoticed by this loop.
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        if (block.text() == QLatin1String("Summary"))
            EXPECT_EQ(document->pageOf(document->documentLayout()->blockBoundingRect(block).top()), 1);
}

TEST_F(RequestListing, APeriodWithoutRequestsShowsNoRowAndZeroTotals)
{
    modRedurIzadi::OpenReport(test::testTemplate(QStringLiteral("Requests.rpt")),
                              {QDate(2023, 1, 1), QDate(2023, 2, 1), QStringLiteral("January")});
    const QStringList rows = currentRows();
    EXPECT_TRUE(rows.contains(QStringLiteral("No requests.")));
    EXPECT_TRUE(rows.contains(QStringLiteral("0 requests, total 0.00")));
    // All five seeded request numbers begin with R00, so this one text rules out every one of
    // them.
    EXPECT_FALSE(rows.join(QLatin1Char('\n')).contains(QStringLiteral("R00")));
}

// A report can fail in two places: while it is opened, which leaves gblReport empty, or only when
// it is rendered, after a successful open. Both must end alike for the user, with one viewer
// without a report and one message carrying the error.
TEST_F(ReportRoutines, AReportThatCannotBeShownGivesTheMessageWithTheErrorText)
{
    const QString prefix = QStringLiteral("The report you are trying to open is not yet available. Please contact IT Department.(");
    const struct {
        const char* what;
        QString path;
        bool loggedIn;
        bool opens;
        const char* error;
    } cases[] = {
        {.what = "missing template", .path = test::testTemplate(QStringLiteral("NoSuchReport.rpt")), .loggedIn = true,
         .opens = false, .error = "Cannot find the report file"},
        {.what = "unclosed section", .path = test::testTemplate(QStringLiteral("Broken.rpt")), .loggedIn = true, .opens = false,
         .error = "Broken.rpt: layout: "},
        {.what = "unknown column", .path = test::testTemplate(QStringLiteral("BadColumn.rpt")), .loggedIn = true, .opens = true,
         .error = "NoSuchColumn"},
        {.what = "tables not logged on", .path = test::testTemplate(QStringLiteral("Requests.rpt")), .loggedIn = false,
         .opens = true, .error = "not logged on"},
    };
    for (const auto& c : cases) {
        // The logout is not undone inside the loop, so the case that needs it has to stay last; a
        // case added after it would run logged out too.
        if (!c.loggedIn)
            logOut();
        // Drops the messages of earlier cases, so that the count of one below is this case's own.
        prompts.clear();
        modRedurIzadi::OpenReport(c.path, {QStringLiteral("R1")});
        EXPECT_EQ(bool(gblReport), c.opens) << c.what;
        // Must exist before ShowReport, since it notices viewers through an event filter on the
        // application. It also closes the viewer, which is what the last check of the loop relies
        // on.
        test::ViewerRecorder viewers;
        modRedurIzadi::ShowReport(false, QStringLiteral("Report"), false);

        ASSERT_EQ(viewers.shown().size(), 1) << c.what;
        EXPECT_FALSE(viewers.shown()[0].hasReport) << c.what;
        EXPECT_EQ(viewers.shown()[0].caption, QStringLiteral("Report")) << c.what;
        ASSERT_EQ(prompts.asked().size(), 1) << c.what;
        const ui::Message& message = prompts.asked()[0];
        // The prefix ends with an opening bracket, so the three checks together fix the shape:
        // prefix, error text somewhere inside, closing bracket. The rest of the error's wording is
        // left free.
        EXPECT_TRUE(message.text.startsWith(prefix)) << message.text.toStdString();
        EXPECT_TRUE(message.text.endsWith(QLatin1Char(')'))) << message.text.toStdString();
        EXPECT_TRUE(message.text.contains(QString::fromUtf8(c.error))) << message.text.toStdString();
        EXPECT_TRUE(message.caption.isEmpty()) << c.what;
        EXPECT_FALSE(gblReport) << "closing the viewer releases the report: " << c.what;
    }
}

TEST_F(ReportRoutines, OnANamedDatabaseTheTablesLogOnThereAndOnlyTheNameIsSet)
{
    // D2 is inserted before D1 to show that the report sorts, and D3 has another specialty to show
    // that it filters.
    const QVariantList doctors[] = {
        {QStringLiteral("D2"), QStringLiteral("REYES"), QStringLiteral("CARDIOLOGY")},
        {QStringLiteral("D1"), QStringLiteral("SANTOS"), QStringLiteral("CARDIOLOGY")},
        {QStringLiteral("D3"), QStringLiteral("LIM"), QStringLiteral("NEUROLOGY")},
    };
    for (const QVariantList& d : doctors)
        run(QStringLiteral("INSERT INTO Build_File..tbCoDoctor (DoctorID, LastName, Specialty) VALUES (?, ?, ?)"), d);
    const QString path = test::testTemplate(QStringLiteral("Doctors.rpt"));

    modRedurIzadi::OpenReportOnDatabase(path, QStringLiteral("Build_File"), {QStringLiteral("CARDIOLOGY"), QStringLiteral("unused")});
    // Nothing follows the bar in the first row: the address stays empty although gblCompanyAddress
    // is set, because this routine fills in the name alone. The surplus value "unused" causes no
    // error.
    EXPECT_EQ(currentRows(), (QStringList{QStringLiteral("DEMO HEART CENTER|"), QStringLiteral("D1 SANTOS"), QStringLiteral("D2 REYES")}));

    // The same template opened for CARDIO finds no such table there.
    modRedurIzadi::OpenReport(path, {QStringLiteral("CARDIOLOGY")});
    // currentRows also throws when no report is open. Without this check the expected exception
    // below could come from that, and not from the missing table.
    ASSERT_TRUE(gblReport);
    EXPECT_THROW(currentRows(), std::exception);
}

// OpenReportOnDatabase lets its exceptions out, where OpenReport keeps the failure for ShowReport
// to tell. How far it got shows in gblReport, which is set once the template has loaded and stays
// set when a later step throws.
TEST_F(ReportRoutines, OnANamedDatabaseEveryFailingStepReachesTheCaller)
{
    // The order matters at both ends: the missing template comes first, while no report is open
    // yet, and the refused value comes last, because the checks after the loop read the report it
    // leaves behind.
    const struct {
        const char* what;
        QString path;
        QString database;
        QVariantList values;
        bool opened;
    } cases[] = {
        {.what = "missing template", .path = test::testTemplate(QStringLiteral("Missing.rpt")),
         .database = QStringLiteral("Build_File"), .values = {}, .opened = false},
        {.what = "unknown database", .path = test::testTemplate(QStringLiteral("Doctors.rpt")),
         .database = QStringLiteral("Nowhere"), .values = {}, .opened = true},
        {.what = "refused value", .path = test::testTemplate(QStringLiteral("Fields.rpt")), .database = QStringLiteral("CARDIO"),
         .values = {QStringLiteral("R1"), QStringLiteral("three"), QStringLiteral("03/15/2024")}, .opened = true},
    };
    for (const auto& c : cases) {
        EXPECT_THROW(modRedurIzadi::OpenReportOnDatabase(c.path, c.database, c.values), std::exception) << c.what;
        EXPECT_EQ(bool(gblReport), c.opened) << c.what;
    }
    // The refused value stopped the routine: the next field got nothing.
    ASSERT_TRUE(gblReport);
    EXPECT_TRUE(gblReport->parameterValue(0).has_value());
    EXPECT_FALSE(gblReport->parameterValue(1).has_value());
    // The third value is a valid date, so its field is empty only because the routine never
    // reached it.
    EXPECT_FALSE(gblReport->parameterValue(2).has_value());
}

// ---- saved results in the site's result reports ----------------------------------------

class ViewHeartResult : public test::ReportTest {
protected:
    // Stores one request with its patient, doctor and exam, but no result log:
    // ARequestWithoutAResultLogShowsNothing relies on that, and the other tests add the log
    // through saveResultLog.
    void SetUp() override
    {
        ReportTest::SetUp();
        run(QStringLiteral("INSERT INTO Patient_Data..tbMaster (HospNum, LastName, FirstName, MiddleName, BirthDate, Sex) VALUES (?, ?, ?, ?, ?, ?)"),
            {QStringLiteral("H0001"), QStringLiteral("DELA CRUZ"), QStringLiteral("JUAN"), QStringLiteral("P"), QDate(1960, 5, 4), QStringLiteral("M")});
        run(QStringLiteral("INSERT INTO Build_File..tbCoDoctor (DoctorID, LastName, FirstName, MiddleName, Title) VALUES (?, ?, ?, ?, ?)"),
            {QStringLiteral("D1"), QStringLiteral("SANTOS"), QStringLiteral("MARIA"), QStringLiteral("R"), QStringLiteral("M.D., FPCC")});
        run(QStringLiteral("INSERT INTO Build_File..tbCoHsExam (HsExamID, HsExam) VALUES (?, ?)"), {QStringLiteral("HS001"), QStringLiteral("THE EXAM")});
        run(QStringLiteral("INSERT INTO Cardio..tbHrtMaster (RequestNum, HospNum, Idnum, ItemID, TransDate, DoctorID) VALUES (?, ?, ?, ?, ?, ?)"),
            {QStringLiteral("R100"), QStringLiteral("H0001"), QStringLiteral("OPD-7"), QStringLiteral("HS001"), QDateTime(QDate(2024, 6, 3), QTime(9, 0)), QStringLiteral("D1")});
    }
    // Empties the log book before inserting, so that exactly one entry exists for R100 and a loop
    // can call this once per form type without an earlier type lingering.
    void saveResultLog(const QString& formType)
    {
        run(QStringLiteral("DELETE FROM Cardio..tbHrtLogBook"));
        run(QStringLiteral("INSERT INTO Cardio..tbHrtLogBook (RequestNum, HospNum, IdNum, ItemID, ResultDate, FormType, CardioId, Technologist) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
            {QStringLiteral("R100"), QStringLiteral("H0001"), QStringLiteral("OPD-7"), QStringLiteral("HS001"),
             QDateTime(QDate(2024, 6, 4), QTime(14, 0)), formType, QStringLiteral("D1"), QStringLiteral("TECH ANA")});
    }
};

TEST_F(ViewHeartResult, ShowsTheReportsOfTheFormTypeOneViewerAfterAnother)
{
    // Type E lists two reports with the same caption, told apart only by the title inside. An
    // empty list means that no viewer may open, as for the unused "C", the lower-case "a" and a
    // blank type.
    const struct {
        const char* formType;
        QList<std::pair<const char*, const char*>> viewers;   // caption, report title
    } cases[] = {
        {"A", {{"2-D Echocardiogram Report", "2-D ECHOCARDIOGRAM REPORT"}}},
        {"B", {{"Venous Duplex Study of the Lower Extremities", "VENOUS DUPLEX STUDY OF THE LOWER EXTREMITIES"}}},
        {"D", {{"ECG Report", "ECG REPORT"}}},
        {"E", {{"Treadmill Exercise Test", "TREADMILL EXERCISE TEST"}, {"Treadmill Exercise Test", "TREADMILL EXERCISE TEST - FINAL REPORT"}}},
        {"G", {{"Holter Report", "HOLTER REPORT"}}},
        {"J", {{"Arterial Duplex Study (Lower Extremity)", "ARTERIAL DUPLEX STUDY (LOWER EXTREMITY)"}}},
        {"K", {{"Cerebrovascular Investigation", "CEREBROVASCULAR INVESTIGATION"}}},
        {"C", {}},
        {"a", {}},   // form types compare exactly
        {"", {}},
    };
    for (const auto& c : cases) {
        saveResultLog(QString::fromLatin1(c.formType));
        test::ViewerRecorder viewers;
        clsHeartViewer().ViewHeartResult(QStringLiteral("R100"));

        // Fatal, because the loop below indexes the recorded viewers by the expected count.
        ASSERT_EQ(viewers.shown().size(), c.viewers.size()) << c.formType;
        for (int i = 0; i < c.viewers.size(); ++i) {
            const test::ShownViewer& shown = viewers.shown()[i];
            EXPECT_EQ(shown.caption, QString::fromUtf8(c.viewers[i].first)) << c.formType;
            EXPECT_TRUE(shown.maximized) << c.formType;
            // For type E, a count of 2 on the second viewer would mean that the first was still
            // open when it appeared.
            EXPECT_EQ(shown.openViewers, 1) << "one viewer at a time: " << c.formType;
            ASSERT_TRUE(shown.hasReport) << c.formType;
            // Row 0 is the letterhead and row 1 the title. value() gives an empty string for a
            // report that is too short, so the check fails instead of reading past the end.
            EXPECT_EQ(shown.rows.value(1), QString::fromUtf8(c.viewers[i].second)) << c.formType;
            // These rows join all the seeded tables. The patient's name carries the middle initial
            // P while the doctor's leaves out R and adds the title; the request date is the
            // request's TransDate and the result date comes from the log, both without their
            // times.
            for (const char* row : {"DEMO HEART CENTER\n12 Example Avenue, Demo City",
                                    "Patient | DELA CRUZ, JUAN P | Hospital No. | H0001",
                                    "Birth Date | 05/04/1960 | Sex | M",
                                    "Request No. | R100 | Adm./Reg. No. | OPD-7",
                                    "Requested by | MARIA SANTOS M.D., FPCC | Date Requested | 06/03/2024",
                                    "Date of Result | 06/04/2024 | Technologist | TECH ANA"})
                EXPECT_TRUE(shown.rows.contains(QString::fromUtf8(row))) << c.formType << ": " << row << "\n"
                                                                         << shown.rows.join(QLatin1Char('\n')).toStdString();
        }
        EXPECT_TRUE(prompts.asked().isEmpty()) << c.formType;
    }
}

TEST_F(ViewHeartResult, TheEcgReportShowsTheSavedMeasurementsAndFormattedInterpretation)
{
    saveResultLog(QStringLiteral("D"));
    // Only three of the result columns are filled, so the rows below also show that an unfilled
    // measurement prints its caption with an empty cell beside it: Result1 gives ATRIAL RATE,
    // while VENTRICULAR RATE stays blank.
    run(QStringLiteral("INSERT INTO Cardio..tbHrt_ExamECG (RequestNum, Result1, Result4, Result9, Interpretation) VALUES (?, ?, ?, ?, ?)"),
        {QStringLiteral("R100"), QStringLiteral("72 BPM"), QStringLiteral("SINUS"), QStringLiteral("NO ECTOPY"),
         QStringLiteral("{\\rtf1\\ansi {\\b SINUS RHYTHM}\\par}")});
    test::ViewerRecorder viewers;
    clsHeartViewer().ViewHeartResult(QStringLiteral("R100"));

    ASSERT_EQ(viewers.shown().size(), 1);
    const QStringList& rows = viewers.shown()[0].rows;
    // Each measurement beside the caption of its box on the site's ECG form.
    for (const char* row : {"ATRIAL RATE | 72 BPM | VENTRICULAR RATE | ", "PR INTERVAL |  | RHYTHM | SINUS", "DESCRIPTION | NO ECTOPY |  | "})
        EXPECT_TRUE(rows.contains(QString::fromUtf8(row))) << row << "\n" << rows.join(QLatin1Char('\n')).toStdString();
    // The interpretation is stored as rich text and must arrive as a row of its own holding just
    // the words. The next check makes sure that its control words were not printed as text.
    EXPECT_TRUE(rows.contains(QStringLiteral("SINUS RHYTHM"))) << rows.join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(rows.join(QLatin1Char('\n')).contains(QStringLiteral("rtf1")));
}

TEST_F(ViewHeartResult, ARequestWithoutAResultLogShowsNothing)
{
    // R100 exists as a request without a log entry, while NO-SUCH is in no table at all; both must
    // return quietly and leave no report open.
    test::ViewerRecorder viewers;
    clsHeartViewer().ViewHeartResult(QStringLiteral("R100"));
    clsHeartViewer().ViewHeartResult(QStringLiteral("NO-SUCH"));
    EXPECT_TRUE(viewers.shown().isEmpty());
    EXPECT_FALSE(gblReport);
}

} // namespace

namespace {

// A report shown from a list of the main window, by a result window that opened over the main
// window and closed before printing, belongs to that list: closing the viewer gives the list
// back, in front of the main window.
TEST_F(ReportRoutines, AViewerOpenedUnderAListBelongsToTheList)
{
    QMainWindow main;
    main.show();
    QDialog list;
    list.setWindowTitle(QStringLiteral("list"));
    QWidget* owner = nullptr;
    // Registered before list.exec(), which does not return until the list closes; the function
    // runs from inside the list's own event loop. The inner one is registered before form.exec()
    // for the same reason.
    test::onNextModal([&](QWidget*) {
        QDialog form(&main);
        test::onNextModal([&](QWidget*) {
            form.hide();   // printing closes the window first
            modRedurIzadi::OpenReport(test::testTemplate(QStringLiteral("Requests.rpt")), {QStringLiteral("R1")});
            // The parent is read while the viewer still exists. Closing the viewer then lets
            // ShowReport return, so this has to be set up before that call.
            test::onNext<frmReportViewer>([&](frmReportViewer* viewer) {
                owner = viewer->parentWidget();
                viewer->close();
            });
            modRedurIzadi::ShowReport(false, QStringLiteral("Report"), false);
        });
        // Returns because the form was hidden inside its own loop. Rejecting the list afterwards
        // ends list.exec() below, and without it the test would never finish.
        form.exec();
        list.reject();
    });
    list.exec();
    // The hidden form and the main window behind the list are the other candidates for owner, and
    // either would fail here.
    EXPECT_EQ(owner, &list);
}

} // namespace
