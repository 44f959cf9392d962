/*
 * Checks the arterial upper extremity result end to end: values are put into the form, the
 * evaluation diagram or the shared record, saved through the Cardio procedures, then read back
 * from the table, a reopened window or the printed report. The tests work on request R1, and the
 * form and the diagram write to the same table row, so several cases check that one save leaves
 * the other's values alone. The record is a single shared instance, which is why it is cleared
 * between uses. Spies, viewer recorders and dialog handlers have to exist before the click they
 * observe.
 */
#include "../framework/ResultTestSupport.h"
#include "support/ModalDriver.h"
#include "controls/ctlGridEntry.h"
#include "results/venous/ArterialUpperRecord.h"
#include "results/venous/VenousForms.h"
#include "results/venous/frmArterialUpper.h"
#include "results/venous/frmArterialUpperDiagram.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextEdit>

using namespace cardio;
using namespace cardio::results;
using cardio::test::ProcedureSpy;

namespace {

// The evaluation record's 97 arguments in the procedure's order.
QStringList evaluationArguments()
{
    // Positions count from 0 here, as in the captured argument list: 2 keys, 5 families of 14, 3
    // families of 6 and 7 closing values make 2 + 70 + 18 + 7 = 97.
    QStringList names{"RequestNum", "FileNum"};
    // These fill positions 2 to 71, one whole family after another. PSV is the third family, so
    // PSV3 stands at 2 + 2 * 14 + 2 = 32.
    for (const char* family : {"BMode", "Color", "PSV", "EDV", "Wave"})
        for (int i = 1; i <= 14; ++i)
            names << QStringLiteral("%1%2").arg(QLatin1String(family)).arg(i);
    // These fill positions 72 to 89; DoplerL2, for example, stands at 72 + 6 + 1 = 79.
    for (const char* family : {"DoplerR", "DoplerL", "Segment"})
        for (int i = 1; i <= 6; ++i)
            names << QStringLiteral("%1%2").arg(QLatin1String(family)).arg(i);
    // The closing values start at position 90, which puts ResultDate at 92, the index the order
    // test reads as a date.
    return names + QStringList{"Remarks", "Interpretation", "ResultDate", "ReasonForReferral", "History", "PhysicalExam", "Interpretation2"};
}

class ArterialUpperTest : public test::ResultTest {
protected:
    void SetUp() override
    {
        // The base fixture goes first. The forms must be registered before open() looks one up by
        // name, and the shared record is emptied so that no value from an earlier test can pass
        // for a loaded one.
        ResultTest::SetUp();
        venous::registerVenousForms();
        clsArterialUpper::instance().clear();
    }
    // Builds the form through the registry for request R1 and hands ownership to the caller. With
    // showRecord true the form comes up with the stored result, which is how the round trip is
    // checked.
    std::unique_ptr<frmArterialUpper> open(bool showRecord)
    {
        return openRegistered<frmArterialUpper>(QStringLiteral("frmArterialUpper"), showRecord, QStringLiteral("R1"));
    }
    // Despite its name this one grid holds both arms: its column 4 is checked below as a left-side
    // velocity.
    static ctlGridEntry* grid(QWidget* form) { return form->findChild<ctlGridEntry*>(QStringLiteral("gdRight")); }
    static QTextEdit* memo(QWidget* form, const char* name) { return form->findChild<QTextEdit*>(QLatin1String(name)); }
    QString row(const QString& column)
    {
        // The column name is pasted into the statement as it is, so pass only a plain column name.
        // COALESCE makes a NULL read as empty text, so an expected "" does not tell the two apart.
        return text(QStringLiteral("SELECT COALESCE(%1, '') FROM Cardio..tbHrt_ExamArterialUpper WHERE RequestNum = 'R1'").arg(column));
    }
    // A stored evaluation: every value its own text, the grades of `grades` (right 1-6, left 1-6).
    void storeEvaluation(const QStringList& grades)
    {
        clsArterialUpper& record = clsArterialUpper::instance();
        // Naming each value after its own argument makes two swapped arguments show up, and the
        // apostrophe checks that quotes survive the trip to the database. The request number, date
        // and grades are then overwritten, since they need real values.
        for (const QString& name : evaluationArguments())
            record.setValue(name, name + QStringLiteral("'v"));
        record.setValue(QStringLiteral("RequestNum"), QStringLiteral("R1"));
        record.setDateValue(QStringLiteral("ResultDate"), QDateTime(QDate(2026, 3, 4), QTime(10, 20, 30)));
        // QStringList::value gives an empty string past the end, so a short list leaves the
        // remaining grades empty: {"A"} sets only DoplerR1. Entry k = 7 goes to DoplerL2.
        for (int k = 0; k < 12; ++k)
            record.setValue((k < 6 ? QStringLiteral("DoplerR%1") : QStringLiteral("DoplerL%1")).arg(k % 6 + 1), grades.value(k));
        record.SaveArterialUpper();
        // Without this the saved values would still sit in the shared instance, and a later load
        // could seem to work without reading the table.
        record.clear();
    }
};

// Entry k of the grid (column k div 11 + 1, row k mod 11 + 1) is argument 8 + k.
TEST_F(ArterialUpperTest, EveryValueTravelsAsItsArgumentIsStoredAndComesBack)
{
    auto form = open(false);
    ASSERT_TRUE(form) << "the registry opens the form";
    EXPECT_EQ(form->windowTitle(), "Arterial Upper Extremity");
    EXPECT_EQ(grid(form.get())->CellText(0, 3), "Deg. of Stenosis");
    EXPECT_EQ(grid(form.get())->CellText(4, 0), QString(38, ' ') + "(Mid)");
    QTest::keyClicks(form->findChild<QLineEdit*>(QStringLiteral("txtFileNum")), QStringLiteral("F'1"));
    QTest::keyClicks(form->findChild<QLineEdit*>(QStringLiteral("txtTapeNum")), QStringLiteral("T'2"));
    form->txtCardioFellowID->setText(QStringLiteral("D2"));
    // The texts run down a column before moving right. Entry 37 goes to row 37 % 11 + 1 = 5,
    // column 37 / 11 + 1 = 4, and reads g44'.
    for (int k = 0; k < 66; ++k)
        grid(form.get())->setCellText(k % 11 + 1, k / 11 + 1, QStringLiteral("g%1'").arg(k + 7));
    form->findChild<QCheckBox*>(QStringLiteral("chkCarotid(18)"))->setChecked(true);
    const struct {
        const char* box;
        const char* typed;
        const char* column;
    } texts[] = {{"txtReason", "pain's", "ReasonForExam"},     {"txtHistory", "smoker 'x'", "History"},
                 {"txtPhysical", "cold hand", "PhysicalExam"}, {"txtRemarks", "comment", "Comments"},
                 {"txtInterpretation", "occluded", "Conclusion"}};
    for (const auto& t : texts)
        QTest::keyClicks(memo(form.get(), t.box), QLatin1String(t.typed));
    QTest::keyClicks(form->txtBP, QStringLiteral("120/80"));
    // A day other than today shows that the chosen date is sent and not a default. It also keeps
    // the result date apart from today's date, which the report is searched for later.
    form->txtResultDate->setDate(QDate::currentDate().addDays(-1));
    const QString doctor = form->txtDoctor->text();
    // The test types no doctor; the form supplies one. An empty name here would make the later
    // comparisons with it meaningless.
    ASSERT_FALSE(doctor.isEmpty());

    ProcedureSpy exam(QStringLiteral("Cardio..sp_HrtExamArterialUpper"));
    ProcedureSpy log(QStringLiteral("Cardio..sp_hrtaddlogbook"));
    form->cmdSave->click();
    ASSERT_TRUE(prompts.wasAsked(QStringLiteral("Data Successfully Saved.")));
    EXPECT_FALSE(form->isVisible());
    ASSERT_EQ(exam.calls.size(), 1);
    const QVariantList args = exam.calls.first();
    // 6 leading values, 66 grid texts, the comment, the conclusion and the check box flags make
    // 75. History, physical exam and blood pressure are not among them, so they are checked in the
    // stored row instead.
    ASSERT_EQ(args.size(), 75);
    EXPECT_EQ(args[0].toString(), "R1");
    EXPECT_EQ(args[1].toString(), "F'1");
    EXPECT_EQ(args[2].toString(), "T'2");
    EXPECT_EQ(db::parseDateTime(args[3]).date(), QDate::currentDate().addDays(-1));
    EXPECT_EQ(args[4].toString(), doctor);
    EXPECT_EQ(args[5].toString(), "pain's");
    // Here a counts arguments from 1, hence args[a - 1]: grid entry 0 carries g7' and arrives in
    // args[6], entry 65 carries g72' and arrives in args[71].
    for (int a = 7; a <= 72; ++a)
        EXPECT_EQ(args[a - 1].toString(), QStringLiteral("g%1'").arg(a)) << "argument " << a;
    EXPECT_EQ(args[43].toString(), "g44'") << "left VELOCITY of the brachial (Dist) row";
    EXPECT_EQ(args[72].toString(), "comment");
    EXPECT_EQ(args[73].toString(), "occluded");
    // One flag per box, each followed by a bar. Box 18 counts from 0, so its 1 comes after
    // eighteen zeros.
    EXPECT_EQ(args[74].toString(), "0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|1|");
    ASSERT_EQ(log.calls.size(), 1);
    ASSERT_EQ(log.calls.first().size(), 19);
    EXPECT_EQ(log.calls.first()[12].toString(), "D2") << "the fellow is kept in the result log";
    EXPECT_EQ(row(QStringLiteral("History")), "smoker 'x'");
    EXPECT_EQ(row(QStringLiteral("PhysicalExam")), "cold hand");
    EXPECT_EQ(row(QStringLiteral("BP")), "120/80");
    EXPECT_EQ(text("SELECT requeststatus FROM Cardio..tbHrtMaster WHERE RequestNum = 'R1'"), "W");

    // A second form instance has none of the typed text, so whatever it shows must have come from
    // storage.
    auto reopened = open(true);
    for (int k = 0; k < 66; ++k)
        EXPECT_EQ(grid(reopened.get())->CellText(k % 11 + 1, k / 11 + 1), QStringLiteral("g%1'").arg(k + 7)) << "entry " << k;
    for (const auto& t : texts)
        EXPECT_EQ(memo(reopened.get(), t.box)->toPlainText(), QLatin1String(t.typed)) << t.box;
    EXPECT_TRUE(reopened->findChild<QCheckBox*>(QStringLiteral("chkCarotid(18)"))->isChecked());
    EXPECT_EQ(reopened->findChild<QLineEdit*>(QStringLiteral("txtTapeNum"))->text(), "T'2");
    EXPECT_EQ(reopened->txtDoctor->text(), doctor);
    EXPECT_EQ(reopened->txtCardioFellowID->text(), "D2");
    EXPECT_EQ(reopened->txtBP->text(), "120/80");

    // The report heads with the hospital and shows the patient's sex and the request's date.
    gblCompanyName = QStringLiteral("ST. LUKE'S HEART CENTER");
    gblCompanyAddress = QStringLiteral("279 E. RODRIGUEZ AVE.");
    test::ViewerRecorder viewers;
    reopened->cmdPrint->click();
    EXPECT_TRUE(reopened->isVisible()) << "Print leaves the form open";
    EXPECT_EQ(log.calls.last()[0].toString(), "1");
    ASSERT_EQ(viewers.shown().size(), 1);
    EXPECT_EQ(viewers.shown().first().caption, "Arterial Duplex Scan");
    const QString report = viewers.shown().first().rows.join('\n');
    for (const QString& shown : {QStringLiteral("g8'"), QStringLiteral("g72'"), QStringLiteral("pain's"), QStringLiteral("smoker 'x'"),
                                 QStringLiteral("cold hand"), QStringLiteral("occluded"), QStringLiteral("F'1"), QStringLiteral("LIM"),
                                 QStringLiteral("120/80"), gblCompanyName, gblCompanyAddress,
                                 QDate::currentDate().toString(QStringLiteral("MM/dd/yyyy"))})
        EXPECT_TRUE(report.contains(shown)) << shown.toStdString() << "\n" << report.toStdString();
    // The word boundary after F accepts the bare letter but not a longer word beginning with it.
    EXPECT_TRUE(report.contains(QRegularExpression(QStringLiteral("Sex:\\s*\\|\\s*F\\b")))) << report.toStdString();
    // These globals outlive the test, so they are emptied again for whichever test runs next.
    gblCompanyName.clear();
    gblCompanyAddress.clear();
}

// The evaluation record: 97 values in the procedure's order, found again by the trimmed number.
TEST_F(ArterialUpperTest, TheEvaluationRecordSendsItsValuesInOrderAndFindsThemAgain)
{
    ProcedureSpy exam(QStringLiteral("Cardio..sp_HrtExamArterialUpper"));
    storeEvaluation({});
    ASSERT_EQ(exam.calls.size(), 1);
    const QVariantList args = exam.calls.first();
    const QStringList names = evaluationArguments();
    ASSERT_EQ(args.size(), 97);
    // The skipped names are those storeEvaluation overwrote: the request number, the date and the
    // twelve grades. The date gets its own check below.
    for (int i = 0; i < names.size(); ++i)
        if (names[i] != QLatin1String("RequestNum") && names[i] != QLatin1String("ResultDate") && !names[i].startsWith(QLatin1String("Dopler")))
            EXPECT_EQ(args[i].toString(), names[i] + "'v") << names[i].toStdString();
    EXPECT_EQ(db::parseDateTime(args[92]), QDateTime(QDate(2026, 3, 4), QTime(10, 20, 30)));

    clsArterialUpper& record = clsArterialUpper::instance();
    // storeEvaluation left the record cleared, so the values compared below can only come from
    // this search. The padded number must still find R1.
    ASSERT_TRUE(record.SearchArterialUpper(QStringLiteral(" R1 ")));
    for (const QString& name : names)
        if (name != QLatin1String("RequestNum") && name != QLatin1String("ResultDate") && !name.startsWith(QLatin1String("Dopler")))
            EXPECT_EQ(record.value(name), name + "'v") << name.toStdString();
    EXPECT_EQ(record.dateValue(QStringLiteral("ResultDate")), QDateTime(QDate(2026, 3, 4), QTime(10, 20, 30)));

    // A failed search empties the other values but leaves the previous number in place, so the
    // record then holds R1 and not the R9 searched for.
    EXPECT_FALSE(record.SearchArterialUpper(QStringLiteral("R9")));
    EXPECT_EQ(record.value(QStringLiteral("RequestNum")), "R1") << "a search without a row keeps the number";
    EXPECT_EQ(record.value(QStringLiteral("History")), "");
}

// Grades shown and written back: "A", "B", "C" choose Normal, Abnormal, Absent; anything else
// no button, and OK writes the empty text for it. OK stores the evaluation.
TEST_F(ArterialUpperTest, TheDiagramShowsTheStoredGradesAndOkStoresWhatItHolds)
{
    // Lower-case b, a blank, an empty text and x are the grades that must match no button.
    // Matching is therefore exact, including case.
    storeEvaluation({"A", "B", "C", "C", "b", " ", "", "A", "B", "C", "x", "A"});
    const struct {
        // Groups 0 to 5 are DoplerR1 to DoplerR6 and groups 6 to 11 are DoplerL1 to DoplerL6.
        int group;
        int chosen;   // -1: none
        const char* written;
    } cases[] = {
        {.group = 0, .chosen = 0, .written = "A"},
        {.group = 1, .chosen = 1, .written = "B"},
        {.group = 2, .chosen = 2, .written = "C"},
        {.group = 3, .chosen = 2, .written = "C"},
        {.group = 4, .chosen = -1, .written = ""},
        {.group = 5, .chosen = -1, .written = ""},
        {.group = 6, .chosen = -1, .written = ""},
        {.group = 7, .chosen = 0, .written = "A"},
        {.group = 8, .chosen = 1, .written = "B"},
        {.group = 9, .chosen = 2, .written = "C"},
        {.group = 10, .chosen = -1, .written = ""},
        {.group = 11, .chosen = 0, .written = "A"},
    };
    frmArterialUpperDiagram diagram;
    diagram.setRequestNum(QStringLiteral("R1"));
    // The owner has to match the patient who holds R1, because OK refuses to store when the
    // request belongs to someone else, as the last test shows.
    diagram.setShownOwner({QStringLiteral("H1"), QStringLiteral("A1"), QString()});
    // Called directly because this diagram is never shown; in the next test show() does the
    // loading.
    diagram.LoadValues();
    // Each group owns three consecutive buttons, so group 7 uses 21, 22 and 23. A chosen value of
    // -1 equals no choice, which requires all three to be off.
    for (const auto& c : cases)
        for (int choice = 0; choice < 3; ++choice)
            EXPECT_EQ(diagram.optDop1(3 * c.group + choice)->isChecked(), choice == c.chosen) << "group " << c.group;
    // The boxes count from 0 and the stored names from 1, so box 3 shows Segment4.
    EXPECT_EQ(diagram.txtSegmentR1(3)->text(), "Segment4'v");
    EXPECT_EQ(diagram.txtInterpretation2->toPlainText(), "Interpretation2'v");

    diagram.txtSegmentR1(0)->setText(QStringLiteral("120/80 mm"));
    diagram.txtInterpretation2->setPlainText(QStringLiteral("patent"));
    diagram.cmdOK->click();
    // Group 4 was stored as "b" and comes back empty: OK writes what the buttons show, so a grade
    // that matched none of them is replaced by empty text.
    for (const auto& c : cases)
        EXPECT_EQ(row((c.group < 6 ? QStringLiteral("DoplerR%1") : QStringLiteral("DoplerL%1")).arg(c.group % 6 + 1)), c.written)
            << "group " << c.group;
    EXPECT_EQ(row(QStringLiteral("Segment1")), "120/80 mm");
    EXPECT_EQ(row(QStringLiteral("Segment6")), "Segment6'v");
    EXPECT_EQ(row(QStringLiteral("Interpretation2")), "patent");
    EXPECT_EQ(row(QStringLiteral("BMode14")), "BMode14'v") << "the record's other values are written back as found";
}

TEST_F(ArterialUpperTest, ADoubleClickUnchoosesAGradeAndClosingWithoutOkStoresNothing)
{
    storeEvaluation({"A"});
    frmArterialUpperDiagram diagram;
    diagram.setRequestNum(QStringLiteral("R1"));
    diagram.setShownOwner({QStringLiteral("H1"), QStringLiteral("A1"), QString()});
    diagram.show();
    ASSERT_TRUE(diagram.optDop1(0)->isChecked());
    // A plain click on a checked exclusive radio button leaves it checked, so the double click is
    // the way to take a grade back.
    QTest::mouseDClick(diagram.optDop1(0), Qt::LeftButton);
    EXPECT_FALSE(diagram.optDop1(0)->isChecked());
    // Button 20 is 3 * 6 + 2, the Absent choice of DoplerL1. Together with the removed DoplerR1
    // grade it gives reject() one change of each kind to discard.
    diagram.optDop1(20)->click();
    diagram.reject();
    EXPECT_EQ(row(QStringLiteral("DoplerR1")), "A");
    EXPECT_EQ(row(QStringLiteral("DoplerL1")), "");

    // The same diagram object is shown again, so its buttons still hold the discarded choices
    // unless showing it reloads them from the table.
    diagram.show();
    ASSERT_TRUE(diagram.optDop1(0)->isChecked()) << "each opening loads afresh";
    EXPECT_FALSE(diagram.optDop1(20)->isChecked());
    QTest::mouseDClick(diagram.optDop1(0), Qt::LeftButton);
    diagram.cmdOK->click();
    EXPECT_EQ(row(QStringLiteral("DoplerR1")), "");
}

// The diagram opened from the form stores its values, and the form's later save keeps them.
TEST_F(ArterialUpperTest, TheFormsSaveKeepsTheEvaluationStoredFromItsDiagram)
{
    auto form = open(false);
    // The handler is registered before the click that opens the diagram, because it has to act
    // while the diagram is up.
    test::onNext<frmArterialUpperDiagram>([](frmArterialUpperDiagram* diagram) {
        EXPECT_EQ(diagram->RequestNum(), "R1");
        // Button 4 is 3 * 1 + 1, the Abnormal choice of group 1, which is stored as B in DoplerR2.
        diagram->optDop1(4)->click();
        diagram->txtSegmentR1(5)->setText(QStringLiteral("90"));
        diagram->cmdOK->click();
    });
    form->cmdEvaluation->click();
    form->findChild<QLineEdit*>(QStringLiteral("txtFileNum"))->setText(QStringLiteral("F7"));
    // The form was opened before the diagram stored anything, so its save must not put back the
    // empty evaluation it started with. The count of 1 below shows that both saves share one row.
    ASSERT_TRUE(form->Save_Heart());
    EXPECT_EQ(row(QStringLiteral("DoplerR2")), "B");
    EXPECT_EQ(row(QStringLiteral("Segment6")), "90");
    EXPECT_EQ(row(QStringLiteral("FileNum")), "F7");
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrt_ExamArterialUpper"), 1);
}

// A server brought back from a copy gave the open form's request to another patient: the
// diagram's OK writes nothing into her request, names both patients and stays open.
TEST_F(ArterialUpperTest, TheDiagramStoresNothingIntoARequestNowAnotherPatients)
{
    // The new owner needs a patient row, since the refusal message gives her name.
    run("INSERT INTO Patient_Data..tbMaster (HospNum, LastName, FirstName, MiddleName, Sex) VALUES ('H2', 'MENDOZA', 'LUISA', 'TORRES', 'F')");
    auto form = open(false);
    // The request moves after the form has opened, so the form still holds H1 and A1 and passes on
    // an owner that is out of date.
    run("UPDATE Cardio..tbHrtMaster SET HospNum = 'H2', IdNum = 'A2' WHERE RequestNum = 'R1'");
    bool stillOpen = false;
    test::onNext<frmArterialUpperDiagram>([&stillOpen](frmArterialUpperDiagram* diagram) {
        diagram->txtSegmentR1(0)->setText(QStringLiteral("111"));
        diagram->cmdOK->click();
        // Visibility is read inside the handler, between OK and reject(), because the diagram is
        // closed by the time the click on the form returns.
        stillOpen = diagram->isVisible();
        diagram->reject();
    });
    // Dropping earlier prompts leaves only what the refused OK raises. The expected text contains
    // no bar, so the comparison below also fails if a second prompt appears.
    prompts.clear();
    form->cmdEvaluation->click();
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrt_ExamArterialUpper"), 0);
    EXPECT_EQ(prompts.texts().join(QLatin1Char('|')).toStdString(),
              "Request R1 now belongs to MENDOZA, LUISA TORRES (H2, A2) for CARDIAC SCREENING, not to SANTOS, MARIA REYES (H1, A1) for "
              "CARDIAC SCREENING as this window shows it, so your entries were not saved. They are still on the screen.");
}

} // namespace
