/*
 * Opens the venous result forms through their widgets and checks what reaches the stored
 * procedures, the tables, the prompts and the printed reports. Small functions turn a grid cell
 * into a property name, and that name into its place in the argument list; a parameterised test
 * types, saves, reads back and reopens four forms by them, and prints three. A second
 * parameterised test holds literal cell and property pairs, so the functions are not checked only
 * against themselves. The other tests cover captions, grid geometry, default values, a missing
 * reader, verifying and coded text. All of them rest on one fixture, which registers the forms
 * before any is opened.
 */
#include "../../controls/Typing.h"
#include "../../platform/suite/SuiteTestSupport.h"
#include "../framework/ResultTestSupport.h"
#include "controls/ctlGridEntry.h"
#include "login/frmTransaction_UserValidation.h"
#include "results/venous/LowerLimbForms.h"
#include "results/venous/VenousForms.h"
#include "support/ColumnsFit.h"
#include "support/GridsShown.h"
#include "support/PrintedCaptions.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>

using namespace cardio;
using namespace cardio::results;
using cardio::test::ProcedureSpy;

namespace {

// The property a cell of the flow grid holds, by the cell-to-property rule of each layout.
using CellProperty = std::function<QString(int row, int column)>;

// The order of this list is a rule, not a convenience: a vein's index gives both its column pair
// in the grid and its block of twelve in the argument list. Moving an entry shifts both, so the
// order has to stay that of the procedure.
const QStringList kVeins{"DEIV", "CF", "SFJ", "GSV", "SF", "DF", "Pop", "SPJ", "TPT", "LSV", "Per", "PT", "AT"};
const QStringList kFirstVeins{"ComFemoral", "SuperFemoral", "Pop", "Posterior", "Greater", "Lesser"};
const QStringList kUpperVeins{"Interior", "Subclavian", "Axillary", "Brachial", "Cephalic", "Basilic"};

// Columns come in pairs, odd for right and even for left, so (c + 1) / 2 - 1 is the vein's index.
// Cell (3, 8) gives index 3, GSV, on the left side, where row 3 holds 8: GSV8. Rows and columns
// count from 1, since row 0 and column 0 hold the captions.
QString ver2Property(int r, int c)
{
    // The sixth row breaks the run: rows 1 to 5 use 1 to 5 on the right and 6 to 10 on the left,
    // while row 6 uses 11 and 12. A plain "r + 5" for the left would give 11 in row 6 and clash
    // with the right side.
    static const int right[] = {1, 2, 3, 4, 5, 11}, left[] = {6, 7, 8, 9, 10, 12};
    return kVeins[(c + 1) / 2 - 1] + QString::number(c % 2 == 1 ? right[r - 1] : left[r - 1]);
}
// Here the left side simply continues after the six rows of the right, so cell (1, 2) is DEIV7,
// where the rule above gives DEIV6 for the same cell. The two layouts share one table, which makes
// the rule of the form that saved a row matter when it is read.
QString siteProperty(int r, int c) { return kVeins[(c + 1) / 2 - 1] + QString::number(c % 2 == 1 ? r : r + 6); }
// Five rows a side, so the left numbers start at 6: cell (5, 12) has index 5 and number 10, which
// is Lesser10.
QString firstProperty(int r, int c) { return kFirstVeins[(c + 1) / 2 - 1] + QString::number(c % 2 == 1 ? r : r + 5); }
QString upperProperty(int r, int c) { return kUpperVeins[(c + 1) / 2 - 1] + QString::number(c % 2 == 1 ? r : r + 5); }

// The argument of a property in the procedure's list (counted from 1).
int ver2Argument(const QString& property)
{
    // Found by comparing whole names, because some veins begin alike: SF1 must not match SFJ1, nor
    // Pop1 match Pop11. DEIV1 gives 7 + 0 + 1 = 8 and AT12 gives 7 + 144 + 12 = 163, just before
    // the height at 164.
    for (int f = 0; f < kVeins.size(); ++f)
        for (int i = 1; i <= 12; ++i)
            if (property == kVeins[f] + QString::number(i))
                return 7 + 12 * f + i;
    // Zero stands for "no such property". The callers subtract 1 to index the list, so a property
    // rule must yield only names that are found here.
    return 0;
}
// The first versions' lists: the request, file number, history, ten values of each vein in order.
int tenEach(const QStringList& veins, const QString& property)
{
    // ComFemoral1 gives 3 + 0 + 1 = 4 and Lesser10 gives 3 + 50 + 10 = 63, so the sixty grid
    // values fill arguments 4 to 63 without a gap.
    for (int v = 0; v < veins.size(); ++v)
        for (int i = 1; i <= 10; ++i)
            if (property == veins[v] + QString::number(i))
                return 3 + 10 * v + i;
    return 0;
}
int firstArgument(const QString& property) { return tenEach(kFirstVeins, property); }
int upperArgument(const QString& property) { return tenEach(kUpperVeins, property); }

// A value of a box: its control, argument, typed and stored text.
struct Box {
    QString control;
    // Counted from 1 like the results of the argument functions; the checks subtract 1 to index
    // the recorded call.
    int argument;
    // Typed and stored differ where a form replaces characters on saving: "no 'DVT'" in txtResult
    // is expected as "no `DVT`", while the apostrophes in the other boxes stay as typed.
    QString typed, stored, column;
};

// One form's whole contract with its procedure. The property rule and the argument rule have to
// belong together: argumentOf must find each name that property yields for rows 1 to rows and
// columns 1 to columns.
struct LegCase {
    QString form, procedure, table;
    // Sizes of the two recorded calls, first the result's procedure and then the log book's,
    // followed by the size of the grid without its caption row and column.
    int arguments, logArguments, rows, columns;
    CellProperty property;
    std::function<int(const QString&)> argumentOf;
    QList<Box> boxes;
    QString checks;          // the check list ticked ("" for a form without one)
    // Counted from 1; zero means the form has no check list, and the comparison of that argument
    // is then skipped.
    int checksArgument = 0;
    QString reportCaption;   // empty: the report is the site's own, not checked here
};
// GoogleTest finds this by its name and argument types and uses it to show a failing case by its
// form; without it the parameter would be printed as raw bytes.
void PrintTo(const LegCase& c, std::ostream* out) { *out << c.form.toStdString(); }

// Shared by the two forms with 167 arguments. The values carry apostrophes on purpose, since an
// unescaped one would end a quoted SQL text early.
QList<Box> ver2Boxes()
{
    return {{"txtFileNum", 3, "F'1", "F'1", "FileNum"},         {"txtTapeNum", 4, "DVD'2", "DVD'2", "TapeNum"},
            {"txtReason", 5, "leg's pain", "leg's pain", "Reason"}, {"txtResult", 6, "no 'DVT'", "no `DVT`", "Result"},
            {"txtHeight", 164, "5'4", "5'4", "Height"},          {"txtWeight", 165, "60", "60", "Weight"},
            {"txtTechnologist", 166, "O'Neil", "O'Neil", "Technologist"}};
}

QList<LegCase> legCases()
{
    // Nineteen flags, each followed by a bar, with boxes 0, 11 and 18 ticked. Having both ends and
    // one in the middle set lets a shifted or shortened list show up.
    const QString ticks = QStringLiteral("1|0|0|0|0|0|0|0|0|0|0|1|0|0|0|0|0|0|1|");
    const QString lower = QStringLiteral("Cardio..sp_HrtExamVenousLower"), lowerTable = QStringLiteral("Cardio..tbHrt_ExamVenousLower");
    const QList<Box> first{
        {.control = "txtFileNum", .argument = 2, .typed = "F'9", .stored = "F'9", .column = "FileNum"},
        {.control = "txtHistory", .argument = 3, .typed = "prior 'DVT'", .stored = "prior 'DVT'", .column = "History"},
        {.control = "txtRemarks", .argument = 65, .typed = "see 'note'", .stored = "see 'note'", .column = "Remarks"},
    };
    // Three of the forms call the same procedure and write the same table, but frmAddVenousLower
    // passes 65 arguments where the other two pass 167. The upper form shares the shape of the
    // 65-argument list and has its own procedure, table and veins.
    return {{"frmAddVenousLower_Ver2", lower, lowerTable, 167, 19, 6, 26, ver2Property, ver2Argument, ver2Boxes(), ticks, 167,
             "Venous Duplex Scan(Lower Extremities) "},
            {"frmVenousLower_VOKT", lower, lowerTable, 167, 19, 6, 26, siteProperty, ver2Argument, ver2Boxes(), ticks, 167, {}},
            {"frmAddVenousLower", lower, lowerTable, 65, 13, 5, 12, firstProperty, firstArgument, first, {}, 0, "VenousLower"},
            {"frmAddVenousUpper", "Cardio..sp_HrtExamVenousUpper", "Cardio..tbHrt_ExamVenousUpper", 65, 13, 5, 12, upperProperty,
             upperArgument, first, {}, 0, "Venous Upper Examination"}};
}

class LowerLimbTest : public test::ResultTest {
protected:
    void SetUp() override
    {
        ResultTest::SetUp();
        venous::registerVenousForms();
        // A value planted in the global as if another form had left it. The save test expects the
        // log book call to carry an empty text in that place, which would prove nothing if the
        // global were empty from the start.
        gblVerifiedBy = QStringLiteral("LEFTOVER");
    }
    void TearDown() override
    {
        // The global outlives the fixture, so the planted value is taken out again before the next
        // test runs.
        gblVerifiedBy.clear();
        ResultTest::TearDown();
    }

    // Gives the caller ownership of the form, or null when the registered window is not a
    // ResultForm. The null check keeps the activation from failing first, so that a test can
    // report the case itself.
    std::unique_ptr<ResultForm> open(const QString& name, bool showRecord, const QString& request = QStringLiteral("R1"))
    {
        auto form = openRegistered<ResultForm>(name, showRecord, request);
        if (form)
            test::showActive(form.get());
        return form;
    }
    static ctlGridEntry* legs(QWidget* form) { return form->findChild<ctlGridEntry*>(QStringLiteral("grdLeg")); }
    // Setting the text alone is not enough; the Return key is what makes the form look the reader
    // up. After it the save test expects the name of D2 in txtReader.
    static void pickReader(ResultForm* form)
    {
        form->txtReaderId->setText(QStringLiteral("D2"));
        QTest::keyClick(form->txtReaderId, Qt::Key_Return);
    }
};

class LegFormTest : public LowerLimbTest, public ::testing::WithParamInterface<LegCase> {};

// Runs one form through its full round: type, save, compare the recorded arguments, compare the
// stored columns, reopen, compare the widgets, print. Each grid value is its own property name
// plus an apostrophe, so a value that lands in a neighbouring column is seen at once, and so is a
// lost quote.
TEST_P(LegFormTest, EveryValueTravelsAsItsArgumentIsStoredAndComesBack)
{
    const LegCase& f = GetParam();
    auto entry = open(f.form, false);
    ASSERT_TRUE(entry) << f.form.toStdString() << " opens another window";
    EXPECT_EQ(entry->txtReaderId->text(), "") << "a new result picks its own reader";
    pickReader(entry.get());
    EXPECT_EQ(entry->txtReader->text(), "DR. LIM,ANA T");
    for (const Box& box : f.boxes) {
        auto* line = entry->findChild<QLineEdit*>(box.control);
        ASSERT_TRUE(line) << box.control.toStdString();
        QTest::keyClicks(line, box.typed);
    }
    for (int r = 1; r <= f.rows; ++r)
        for (int c = 1; c <= f.columns; ++c)
            legs(entry.get())->setCellText(r, c, f.property(r, c) + QStringLiteral("'"));
    // The list ends in a bar, so split gives 20 parts with an empty last one; only indexes 0 to 18
    // are used. An empty list stops the loop before any box is looked up, as those forms have none
    // to find.
    for (int i = 0; i < 19 && !f.checks.isEmpty(); ++i)
        entry->findChild<QCheckBox*>(QStringLiteral("chkCarotid(%1)").arg(i))->setChecked(f.checks.split('|')[i] == "1");
    entry->txtResultDate->setDate(QDate::currentDate().addDays(-2));

    // Both recorders must exist before the click, since they hold only the calls made while they
    // live. The calls still reach the database: the same values are read from the table further
    // down.
    ProcedureSpy procedure(f.procedure);
    ProcedureSpy log(QStringLiteral("Cardio..sp_hrtaddlogbook"));
    entry->cmdSave->click();
    ASSERT_TRUE(prompts.wasAsked(QStringLiteral("Data Successfully Saved."))) << prompts.texts().join('|').toStdString();
    EXPECT_FALSE(entry->isVisible());
    // Stops the test here when no call was recorded, because first() on an empty list is not
    // allowed.
    ASSERT_EQ(procedure.calls.size(), 1);
    const QVariantList args = procedure.calls.first();
    ASSERT_EQ(args.size(), f.arguments);
    EXPECT_EQ(args[0].toString(), "R1");
    for (const Box& box : f.boxes)
        EXPECT_EQ(args[box.argument - 1].toString(), box.stored) << box.control.toStdString();
    for (int r = 1; r <= f.rows; ++r)
        for (int c = 1; c <= f.columns; ++c) {
            const QString property = f.property(r, c);
            EXPECT_EQ(args[f.argumentOf(property) - 1].toString(), property + "'") << r << "," << c;
            // Reads the column that bears the property's name, which checks the procedure's
            // mapping from argument to column as well as the form's order of arguments.
            EXPECT_EQ(text(QStringLiteral("SELECT %1 FROM %2 WHERE RequestNum = 'R1'").arg(property, f.table)), property + "'");
        }
    if (f.checksArgument)
        EXPECT_EQ(args[f.checksArgument - 1].toString(), f.checks);
    ASSERT_EQ(log.calls.size(), 1);
    ASSERT_EQ(log.calls.first().size(), f.logArguments);
    EXPECT_EQ(log.calls.first()[11].toString(), "D2");
    // The 13-argument call ends at index 12, so index 15 may be read only from the longer one.
    if (f.logArguments == 19)
        EXPECT_EQ(log.calls.first()[15].toString(), "") << "the verifier another form left is not passed";
    EXPECT_EQ(text("SELECT requeststatus FROM Cardio..tbHrtMaster WHERE RequestNum = 'R1'"), "W");

    auto reopened = open(f.form, true);
    EXPECT_EQ(reopened->txtReaderId->text(), "D2");
    for (const Box& box : f.boxes)
        EXPECT_EQ(reopened->findChild<QLineEdit*>(box.control)->text(), box.stored) << box.control.toStdString();
    for (int r = 1; r <= f.rows; ++r)
        for (int c = 1; c <= f.columns; ++c)
            EXPECT_EQ(legs(reopened.get())->CellText(r, c), f.property(r, c) + "'") << r << "," << c;
    for (int i = 0; i < 19 && !f.checks.isEmpty(); ++i)
        EXPECT_EQ(reopened->findChild<QCheckBox*>(QStringLiteral("chkCarotid(%1)").arg(i))->isChecked(), f.checks.split('|')[i] == "1");
    // Ends the case for the form whose report is not compared here; the printing steps below need
    // a caption to check against.
    if (f.reportCaption.isEmpty())
        return;
    test::ViewerRecorder viewers;
    reopened->cmdPrint->click();
    ASSERT_EQ(viewers.shown().size(), 1);
    EXPECT_EQ(viewers.shown().first().caption, f.reportCaption);
    const QString report = viewers.shown().first().rows.join('\n');
    for (const Box& box : f.boxes)
        EXPECT_TRUE(report.contains(test::printedValue(box.stored))) << box.stored.toStdString();
    // The last cell of the grid, such as AT12 or Lesser10, stands for the rest: a report that
    // stops short of the grid's end loses it.
    EXPECT_TRUE(report.contains(f.property(f.rows, f.columns) + "'"));
    // The recorder from the first save is still alive, so the print's own save makes the count
    // two.
    EXPECT_EQ(procedure.calls.size(), 2) << "print saves first";
}

// The form's name becomes the test's name. GoogleTest accepts only letters, digits and underscores
// there and needs each name to be unique, so two cases for one form would need a longer name.
INSTANTIATE_TEST_SUITE_P(Forms, LegFormTest, ::testing::ValuesIn(legCases()),
                         [](const auto& info) { return info.param.form.toStdString(); });

// Cells named in the layouts' own examples and the property that keeps each.
struct KnownLeg {
    QString form;
    int row, column;
    QString property;
};
void PrintTo(const KnownLeg& k, std::ostream* out) { *out << k.form.toStdString() << " " << k.property.toStdString(); }

class KnownLegTest : public LowerLimbTest, public ::testing::WithParamInterface<KnownLeg> {};

TEST_P(KnownLegTest, TheCellIsStoredInItsPropertyAndNowhereElse)
{
    const KnownLeg& k = GetParam();
    auto form = open(k.form, false);
    pickReader(form.get());
    legs(form.get())->setCellText(k.row, k.column, QStringLiteral("known"));
    ASSERT_TRUE(form->Save_Heart());
    EXPECT_EQ(text(QStringLiteral("SELECT %1 FROM Cardio..tbHrt_ExamVenousLower WHERE RequestNum = 'R1'").arg(k.property)), "known");
    // Reads the whole row to show that the text is in one column and no other; the query before it
    // would also pass if the value had been written twice.
    const db::RecordSet row = connection()->openRecordset(QStringLiteral("SELECT * FROM Cardio..tbHrt_ExamVenousLower"));
    int holding = 0;
    for (int i = 0; i < row.columns().size(); ++i)
        holding += row.text(i) == QLatin1String("known") ? 1 : 0;
    EXPECT_EQ(holding, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, KnownLegTest,
    ::testing::Values(KnownLeg{.form = "frmAddVenousLower_Ver2", .row = 3, .column = 8, .property = "GSV8"},
                      KnownLeg{.form = "frmAddVenousLower_Ver2", .row = 6, .column = 13, .property = "Pop11"},
                      KnownLeg{.form = "frmAddVenousLower_Ver2", .row = 1, .column = 1, .property = "DEIV1"},
                      KnownLeg{.form = "frmAddVenousLower_Ver2", .row = 6, .column = 26, .property = "AT12"},
                      KnownLeg{.form = "frmVenousLower_VOKT", .row = 1, .column = 1, .property = "DEIV1"},
                      KnownLeg{.form = "frmVenousLower_VOKT", .row = 1, .column = 2, .property = "DEIV7"},
                      KnownLeg{.form = "frmVenousLower_VOKT", .row = 4, .column = 19, .property = "LSV4"},
                      KnownLeg{.form = "frmVenousLower_VOKT", .row = 2, .column = 3, .property = "CF2"},
                      KnownLeg{.form = "frmAddVenousLower", .row = 1, .column = 1, .property = "ComFemoral1"},
                      KnownLeg{.form = "frmAddVenousLower", .row = 1, .column = 2, .property = "ComFemoral6"},
                      KnownLeg{.form = "frmAddVenousLower", .row = 5, .column = 12, .property = "Lesser10"}));


// The report prints the shape its row was saved in: a first-version result whose history was
// left empty still prints.
// Each grid form names its vein pairs, spells them out in its legend, notes the sign of a
// downward flow and captions its conclusion as its own.
TEST_F(LowerLimbTest, TheVeinCaptionsLegendAndNoteAreTheFormsOwn)
{
    struct Case {
        const char* form;
        // The labels count from 0, so Label3(6) heads the seventh pair, columns 13 and 14. The
        // site's form shows ATV there while siteProperty keeps those cells under Pop; a caption is
        // therefore no guide to the property.
        QString pairSeven;
        QStringList legendLeft, legendRight;
        QString conclusion;
        int arrows;
    };
    // Texts are compared letter by letter, spelling and spacing included, so any change to a label
    // in a form needs the same change here.
    const QList<Case> cases{
        {"frmAddVenousLower_Ver2", "POP",
         {"DEIV = Distal External Iliac Vein", "CF = Common Femoral", "SF = Superficial Femoral", "DF = Deep Femoral", "POP = Popliteal",
          "TPT = Tibioperonial Trunk", "AT = Anterior Tibial"},
         {"PT = Posterior Tibial", "GSV = Greater Saphenous Vein", "LSV = Lesser Saphenous Vein", "SFJ = Saphenofemoral Junction",
          "SPJ = Saphenopopliteal Junction", "Per = Peroneal Vein"},
         "Conclusion", 1},
        {"frmVenousLower_VOKT", "ATV",
         {"DEIV = Distal External Iliac Vein", "PFV = ", "CF = Commonl Femoral Vein", "FV = Femoral Vein", "TPT = Tibioperonial Trunk",
          "ATV = Anterior Tibial Vein", "PTV= Posterio Tibial Vein"},
         {"PER = Perionial", "GSV = Greater Saphenous Vein", "SSV = Small Saphenous Vein", "SFJ = Saphenofemoral Junction",
          "SPJ = Saphenopopliteal Junction", "POP = Popliteal"},
         "Comments", 2}};
    for (const Case& c : cases) {
        auto form = open(QString::fromLatin1(c.form), false);
        ASSERT_TRUE(form) << c.form;
        EXPECT_EQ(form->findChild<QLabel*>(QStringLiteral("Label3(6)"))->text(), c.pairSeven) << c.form;
        QGroupBox* legend = nullptr;
        for (QGroupBox* frame : form->findChildren<QGroupBox*>())
            if (frame->title() == QLatin1String("Legend"))
                legend = frame;
        ASSERT_TRUE(legend) << c.form;
        auto* columns = qobject_cast<QGridLayout*>(legend->layout());
        // The legend's grid holds seven entries in its first column and six in its second, which
        // is why the two loops end at different rows.
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(qobject_cast<QLabel*>(columns->itemAtPosition(i, 0)->widget())->text(), c.legendLeft[i]) << c.form << " left " << i;
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(qobject_cast<QLabel*>(columns->itemAtPosition(i, 1)->widget())->text(), c.legendRight[i]) << c.form << " right " << i;
        EXPECT_EQ(form->findChild<QLabel*>(QStringLiteral("Label3(17)"))->text(), "NOTE:");
        EXPECT_EQ(form->findChild<QLabel*>(QStringLiteral("Label18"))->text(), "Use negative (-)  sign for arrow down (  ) sign.");
        // The second arrow label exists only in the form with two arrows, so its absence is
        // checked in the other one as well.
        EXPECT_EQ(bool(form->findChild<QLabel*>(QStringLiteral("Label20"))), c.arrows == 2) << c.form;
        QStringList texts;
        for (const QLabel* label : form->findChildren<QLabel*>())
            texts << label->text();
        EXPECT_TRUE(texts.contains(c.conclusion)) << c.form;
        EXPECT_FALSE(texts.contains(c.conclusion == QLatin1String("Comments") ? "Conclusion" : "Comments")) << c.form;
    }
}

// Each vein's name stands over its own right and left columns, so that a value typed under a
// name is the value of that vein (a cell's column gives its vein); every row name shows whole.
TEST_F(LowerLimbTest, EachVeinsNameStandsOverItsOwnPairAndEveryRowNameShowsWhole)
{
    struct Case {
        const char* form;
        QString page;
        QStringList names;
    };
    const QList<Case> cases{
        {"frmAddVenousLower_Ver2", "Screen 2", venous::LowerLimbForm::captions()},
        {"frmVenousLower_VOKT", "Screen 2", venous::LowerLimbForm::siteCaptions()},
        {"frmAddVenousLower", "Screen 1",
         {"Common Femoral", "Superficial Femoral", "Popliteal", "Posterior Tibial", "Greater Saphenous", "Lesser Saphenous"}},
        {"frmAddVenousUpper", "Screen 1", {"Interior Jugular", "Subclavian", "Axillary", "Brachial", "Cephalic", "Basilic"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        auto form = open(QString::fromLatin1(c.form), false);
        ASSERT_TRUE(form);
        // The page is found by its caption, so the order of the tabs doesn't matter. It has to be
        // the current one, because widgets on a hidden page are not visible and their positions
        // would mean nothing.
        for (int i = 0; i < form->tabResult->count(); ++i)
            if (form->tabResult->tabText(i) == c.page)
                form->tabResult->setCurrentIndex(i);
        QApplication::processEvents();
        auto* table = legs(form.get())->findChild<QTableWidget*>();
        ASSERT_TRUE(table->isVisible());
        test::expectColumnsFit(table);
        QList<QLabel*> labels = legs(form.get())->findChildren<QLabel*>();
        for (int k = 0; k < c.names.size(); ++k) {
            SCOPED_TRACE(c.names[k].toStdString());
            QLabel* name = nullptr;
            for (QLabel* label : labels)
                if (label->text() == c.names[k])
                    name = label;
            ASSERT_TRUE(name && name->isVisible()) << "no name over the grid";
            // Name k, counted from 0, stands over columns 2k + 1 and 2k + 2: the seventh name, k =
            // 6, over 13 and 14.
            const int right = 2 * k + 1, left = right + 1;
            // The name follows its pair as the grid scrolls it into view.
            table->scrollToItem(table->item(1, left));
            // The right column is brought into view last, so the start of the pair is what the
            // scrolling ends on. The two asserts below make sure that both columns are fully
            // visible before anything is measured.
            table->scrollToItem(table->item(1, right));
            QApplication::processEvents();
            ASSERT_GE(table->columnViewportPosition(right), 0);
            ASSERT_LE(table->columnViewportPosition(left) + table->columnWidth(left), table->viewport()->width());
            // The label and the table have different parents, so the label's corner goes through
            // global coordinates into those of the viewport, the ones the column positions use.
            const int from = table->viewport()->mapFromGlobal(name->mapToGlobal(QPoint(0, 0))).x();
            const int to = from + name->width();
            const int pairFrom = table->columnViewportPosition(right);
            const int pairTo = table->columnViewportPosition(left) + table->columnWidth(left);
            EXPECT_LE(std::abs(from - pairFrom), 1) << "the name starts at " << from << ", its pair at " << pairFrom;
            EXPECT_LE(std::abs(to - pairTo), 1) << "the name ends at " << to << ", its pair at " << pairTo;
            // Probes the name at a quarter and at three quarters of its width: a name 100 wide is
            // tested at 25 and 75, which must fall in the right and the left column.
            EXPECT_EQ(table->columnAt(from + name->width() / 4), right);
            EXPECT_EQ(table->columnAt(from + 3 * name->width() / 4), left);
        }
    }
}

// The flow grid typed to its last cell, the user working on another page, then the grid's page
// shown again: the grid stands with its vein sides and row names in view.
TEST_F(LowerLimbTest, TheFlowGridShowsItsNamesWhenShownAgain)
{
    for (const char* name : {"frmAddVenousLower_Ver2", "frmVenousLower_VOKT"}) {
        SCOPED_TRACE(name);
        auto form = open(QString::fromLatin1(name), false);
        // A fixed size, 1358 by 694, keeps the visible part of the grid the same from run to run.
        form->resize(QSize(1366 - 8, 768 - 40 - 34));
        QApplication::processEvents();
        // Events are processed after the switch so that layout and any queued work of the page are
        // done before the next step looks at it.
        const auto showPage = [&](const QString& caption) {
            for (int i = 0; i < form->tabResult->count(); ++i)
                if (form->tabResult->tabText(i) == caption)
                    form->tabResult->setCurrentIndex(i);
            QApplication::processEvents();
        };
        showPage(QStringLiteral("Screen 2"));
        auto* table = legs(form.get())->findChild<QTableWidget*>();
        table->setFocus();
        // Going to the last cell scrolls the grid as far as it goes, which is the state that could
        // leave the row names and sides out of view later.
        table->setCurrentCell(6, 26);
        QTest::keyClicks(table, QStringLiteral("-"));
        test::press(Qt::Key_Return);
        EXPECT_EQ(legs(form.get())->CellText(6, 26).toStdString(), "-");
        showPage(QStringLiteral("Screen 3"));
        test::clickIntoPage(form->tabResult->currentWidget());
        showPage(QStringLiteral("Screen 2"));
        test::expectGridsShowTheirNames(form.get());
    }
}

TEST_F(LowerLimbTest, TheFirstVersionPrintsAResultWithoutAHistory)
{
    auto entry = open(QStringLiteral("frmAddVenousLower"), false);
    pickReader(entry.get());
    QTest::keyClicks(entry->findChild<QLineEdit*>(QStringLiteral("txtFileNum")), QStringLiteral("F55"));
    // The history is left untouched on purpose; the file number and one cell are enough to
    // recognise the report.
    legs(entry.get())->setCellText(1, 1, QStringLiteral("known"));
    test::ViewerRecorder viewers;
    entry->cmdPrint->click();
    ASSERT_EQ(viewers.shown().size(), 1);
    const QString report = viewers.shown().first().rows.join('\n');
    EXPECT_TRUE(report.contains(QStringLiteral("F55"))) << report.toStdString();
    EXPECT_TRUE(report.contains(QStringLiteral("known"))) << report.toStdString();
}

TEST_F(LowerLimbTest, TheSiteGridStartsWithPlusInEveryCellAndAStoredEmptyCellReopensEmpty)
{
    auto entry = open(QStringLiteral("frmVenousLower_VOKT"), false);
    EXPECT_EQ(legs(entry.get())->CellText(1, 0), "Compressibility");
    EXPECT_EQ(legs(entry.get())->CellText(0, 1), "R");
    EXPECT_EQ(legs(entry.get())->CellText(0, 26), "L");
    pickReader(entry.get());
    // Cell (2, 5) is SFJ2. Emptying it tells a stored empty text from the form's starting "+":
    // reopening must not fill the plus in again, while its neighbour SFJ8 keeps its own.
    legs(entry.get())->setCellText(2, 5, QString());
    ASSERT_TRUE(entry->Save_Heart());
    const db::RecordSet row = connection()->openRecordset(QStringLiteral("SELECT * FROM Cardio..tbHrt_ExamVenousLower"));
    for (int r = 1; r <= 6; ++r)
        for (int c = 1; c <= 26; ++c)
            EXPECT_EQ(row.text(siteProperty(r, c)), r == 2 && c == 5 ? "" : "+") << r << "," << c;
    auto reopened = open(QStringLiteral("frmVenousLower_VOKT"), true);
    EXPECT_EQ(legs(reopened.get())->CellText(2, 5), "");
    EXPECT_EQ(legs(reopened.get())->CellText(2, 6), "+");
}

TEST_F(LowerLimbTest, ANewResultTakesNoReaderOrTechnologistFromTheRequestLoadedBefore)
{
    addRequest(QStringLiteral("R2"), QStringLiteral("EX1"), QStringLiteral("N2"));
    auto first = open(QStringLiteral("frmAddVenousLower_Ver2"), false, QStringLiteral("R2"));
    pickReader(first.get());
    first->cboTechnician->setCurrentText(QStringLiteral("EARLIER TECH"));
    ASSERT_TRUE(first->Save_Heart());
    // This form stays alive to the end of the test, so the new ones for R1 open right beside a
    // loaded record with a reader.
    auto saved = open(QStringLiteral("frmAddVenousLower_Ver2"), true, QStringLiteral("R2"));
    ASSERT_EQ(saved->txtReaderId->text(), "D2");
    for (const char* name : {"frmAddVenousLower_Ver2", "frmAddVenousLower"}) {
        auto next = open(QString::fromLatin1(name), false);
        EXPECT_EQ(next->txtReaderId->text(), "") << name;
        EXPECT_EQ(next->txtReader->text(), "") << name;
        // Not every form has a technician box, so the pointer is checked before its text is read.
        if (next->cboTechnician)
            EXPECT_EQ(next->cboTechnician->currentText(), "") << name;
    }
}

TEST_F(LowerLimbTest, SaveAndPrintWithoutAReaderAskForOneAndWriteNothing)
{
    for (const char* name : {"frmAddVenousLower_Ver2", "frmVenousLower_VOKT"}) {
        auto form = open(QString::fromLatin1(name), false);
        for (QPushButton* button : {form->cmdSave, form->cmdPrint}) {
            // Without clearing, the prompt from the save button would still be there and would
            // satisfy the check for the print button.
            prompts.clear();
            // Has to be set up before the click, because click() returns only after the handler
            // has run, with any list it opens.
            test::cancelNextList();
            button->click();
            EXPECT_TRUE(prompts.wasAsked(QStringLiteral("Please fill up the entry for the Cardiologist."))) << name;
            EXPECT_TRUE(form->isVisible());
        }
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrtLogBook"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrt_ExamVenousLower"), 0);
}

// Goes through verifying twice. Before a save it must stop with one message; after a print, which
// saves, it must write the supervisor to the log book and close the form. No reader is picked, and
// the print is still expected to go through.
TEST_F(LowerLimbTest, TheFirstVersionIsVerifiedOnlyWhenItsResultIsSaved)
{
    addEncipheredUser(QStringLiteral("SUP1"), QStringLiteral("CODE1"), QStringLiteral("DOE"), QStringLiteral("JANE"), QStringLiteral("Q"));
    auto form = open(QStringLiteral("frmAddVenousLower"), false);
    form->cmdVerify->click();
    // Compares the whole list of prompts, so an additional question or message would fail too.
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Result not verified: please save the result first.")}) << "nothing was written";
    EXPECT_TRUE(form->isVisible());

    {
        test::ViewerRecorder viewers;
        form->cmdPrint->click();
        EXPECT_EQ(viewers.shown().size(), 1);
    }
    EXPECT_TRUE(form->isVisible()) << "print and save leaves the form open";
    // The answer and the supervisor's entry are both prepared before the click, as the validation
    // runs inside it.
    prompts.answer(ui::Answer::Yes);
    test::typeSupervisorAtNextValidation();
    form->cmdVerify->click();
    EXPECT_TRUE(prompts.wasAsked(QStringLiteral("Result Successfully Verified!")));
    EXPECT_EQ(text("SELECT VerifiedBy FROM Cardio..tbHrtLogBook WHERE RequestNum = 'R1'"), "SUP1");
    EXPECT_FALSE(form->isVisible());
}

TEST_F(LowerLimbTest, APickedInterpretationIsAppendedToTheConclusion)
{
    run("INSERT INTO Build_File..tbcoHSNormalValues (Code, Description, Interpretation) VALUES ('N1', 'NORMAL', 'No DVT.')");
    auto form = open(QStringLiteral("frmAddVenousLower_Ver2"), false);
    auto* conclusion = form->findChild<QTextEdit*>(QStringLiteral("txtConclusion"));
    // The trailing space matters: the expected text has one space between the typed sentence and
    // the picked one. What is appended is the Interpretation column, not the description used to
    // filter the list.
    conclusion->setPlainText(QStringLiteral("Patent veins. "));
    test::pickWithFilter(QStringLiteral("NORMAL"));
    form->findChild<QPushButton*>(QStringLiteral("cmdCoded"))->click();
    EXPECT_EQ(conclusion->toPlainText(), "Patent veins. No DVT.");
}

} // namespace
