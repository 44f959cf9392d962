/*
 * Checks which window a format letter opens at each site, and how the format chooser lists,
 * refuses and opens formats. The table tests call echoFormatWindow directly, while the others
 * drive a frmGenericEcho window over three seeded formats in two groups. The site is the global
 * gblClientName, which a test sets before it opens the chooser and the fixture clears afterwards.
 * A chosen format opens as a modal window, so its handler must be registered before the select
 * button is clicked.
 */
#include "../../controls/Typing.h"
#include "../framework/ResultTestSupport.h"
#include "../../support/ModalDriver.h"
#include "controls/ctlFlexGrid.h"
#include "results/echo2d/Echo2dForms.h"
#include "results/echo2d/EchoFormats.h"
#include "results/echo2d/FlexEchoForm.h"
#include "results/echo2d/frmGenericEcho.h"
#include "results/framework/ResultDispatch.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QDateTimeEdit>

using namespace cardio;
using namespace cardio::results;
using cardio::results::echo2d::echoFormatWindow;

namespace {

// An empty window means that the letter has no format at that site.
struct FormatCase {
    QString letter, site, window;
};
// GoogleTest finds this by argument-dependent lookup and uses it to describe a failing case. The
// quotes make a leading space visible, as in ' E' at ZEY.
void PrintTo(const FormatCase& c, std::ostream* out) { *out << "'" << c.letter.toStdString() << "' at " << c.site.toStdString(); }

class FormatTableTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatTableTest, TheLetterAndTheSiteSelectTheWindow)
{
    EXPECT_EQ(echoFormatWindow(GetParam().letter, GetParam().site), GetParam().window);
}

// Letters match exactly: e and a space before E select nothing, although E has a window at all
// five sites listed. Site names are case-sensitive too: zey gives the same results as DEMO for A
// and C, not those of ZEY.
INSTANTIATE_TEST_SUITE_P(
    Sites, FormatTableTest,
    ::testing::Values(FormatCase{"A", "GUXT", "frm_2dEcho"}, FormatCase{"A", "FEWZ", "frmAdd2DEchoBroke"},
                      FormatCase{"A", "SNODA", "frm2DEchoVer2"}, FormatCase{"A", "ZEY", "frm2DEchoVer4"},
                      FormatCase{"A", "DEMO", "frm2DEchoCardio"}, FormatCase{"B", "GUXT", "frm2DEchoCardio_Pedia"},
                      FormatCase{"B", "FEWZ", "frm2DEchoVer1"}, FormatCase{"B", "SNODA", "frm2DEchoVer3"},
                      FormatCase{"B", "ZEY", "frm2DEchoVer5"}, FormatCase{"B", "DEMO", "frmAdd2DEcho"},
                      FormatCase{"C", "GUXT", "frmCarotidExam"}, FormatCase{"C", "FEWZ", "frm2DEchoVer7"},
                      FormatCase{"C", "ZEY", "frm2DEchoVer6"}, FormatCase{"C", "SNODA", ""}, FormatCase{"C", "DEMO", ""},
                      FormatCase{"D", "GUXT", "frmCarotidDuplexExam"}, FormatCase{"D", "FEWZ", "frm2DEchoVer8"},
                      FormatCase{"D", "ZEY", ""}, FormatCase{"D", "SNODA", ""}, FormatCase{"D", "DEMO", ""},
                      FormatCase{"E", "GUXT", "frm2DEchoVer9"}, FormatCase{"E", "FEWZ", "frm2DEchoVer9"},
                      FormatCase{"E", "SNODA", "frm2DEchoVer9"}, FormatCase{"E", "ZEY", "frm2DEchoVer9"},
                      FormatCase{"E", "DEMO", "frm2DEchoVer9"}, FormatCase{"e", "ZEY", ""}, FormatCase{" E", "ZEY", ""},
                      FormatCase{"F", "ZEY", ""}, FormatCase{"A", "zey", "frm2DEchoCardio"},
                      FormatCase{"C", "zey", ""}));

class GenericEchoTest : public test::ResultTest {
protected:
    void SetUp() override
    {
        ResultTest::SetUp();
        echo2d::registerEcho2dForms();
        // Group A gets C and E and group B gets only A, so a list shows at once which group it was
        // read from.
        run("INSERT INTO Build_File..tbcoHsGroupFormTypes (GroupCode, FormType, Description) VALUES "
            "('A', 'C', 'WITH DOPPLER'), ('A', 'E', 'WITH TAPSE'), ('B', 'A', 'CAROTID')");
    }
    void TearDown() override
    {
        // The site is global state, so a name left here would carry over into the next test.
        gblClientName.clear();
        ResultTest::TearDown();
    }

    std::unique_ptr<frmGenericEcho> open(bool showRecord, const QString& group = {})
    {
        auto chooser = std::make_unique<frmGenericEcho>();
        // The opening is applied before the window is shown. Its last two values stay empty, and
        // the group is empty unless a test names one.
        ResultForms::applyOpening(*chooser, {showRecord, "H1", "A1", "R1", group, {}, {}});
        test::showActive(chooser.get());
        return chooser;
    }
    static QStringList listed(frmGenericEcho* chooser)
    {
        QStringList letters;
        // Row 0 holds the column headings, so the formats start at row 1.
        for (int r = 1; r < chooser->grdCoded->Rows(); ++r)
            letters << chooser->grdCoded->TextMatrix(r, 1) + "=" + chooser->grdCoded->TextMatrix(r, 2);
        // Sorting makes the comparison independent of the order in which the grid lists the rows.
        letters.sort();
        return letters;
    }
    static int rowOf(frmGenericEcho* chooser, const QString& letter)
    {
        for (int r = 1; r < chooser->grdCoded->Rows(); ++r)
            if (chooser->grdCoded->TextMatrix(r, 1) == letter)
                return r;
        // Callers pass the result straight to setRow, so they must ask for a letter that the group
        // lists.
        return -1;
    }
};

TEST_F(GenericEchoTest, TheFormatGroupListsItsOwnFormats)
{
    // An empty group and a lower-case b both list group A's formats; only the exact B selects the
    // carotid one.
    for (const auto& [group, formats] : QList<QPair<QString, QStringList>>{{"B", {"A=CAROTID"}},
                                                                          {"A", {"C=WITH DOPPLER", "E=WITH TAPSE"}},
                                                                          {"", {"C=WITH DOPPLER", "E=WITH TAPSE"}},
                                                                          {"b", {"C=WITH DOPPLER", "E=WITH TAPSE"}}}) {
        auto chooser = open(false, group);
        EXPECT_TRUE(chooser->picCoded->isVisible());
        EXPECT_EQ(listed(chooser.get()), formats) << group.toStdString();
        EXPECT_EQ(chooser->grdCoded->TextMatrix(0, 1), "Form Type");
    }
}

TEST_F(GenericEchoTest, AGroupWithoutFormatsSaysSoAndHidesThePanel)
{
    // Group A's rows remain, so the message also shows that an empty group B does not fall back to
    // them.
    run("DELETE FROM Build_File..tbcoHsGroupFormTypes WHERE GroupCode = 'B'");
    auto chooser = open(false, "B");
    EXPECT_TRUE(prompts.wasAsked(QStringLiteral("Sorry no data found.")));
    EXPECT_FALSE(chooser->picCoded->isVisible());
}

TEST_F(GenericEchoTest, AFormatWithoutAWindowAtTheSiteKeepsTheChooserOpen)
{
    // C is listed for the default group, but the format table has no window for it at SNODA, so
    // the refusal can come only after the choice.
    gblClientName = QStringLiteral("SNODA");
    auto chooser = open(false);
    chooser->grdCoded->setRow(rowOf(chooser.get(), "C"));
    QTest::mouseClick(chooser->cmdSelectCoded, Qt::LeftButton);
    EXPECT_TRUE(prompts.wasAsked(QStringLiteral("Sorry format not available.")));
    EXPECT_TRUE(chooser->isVisible());
    EXPECT_EQ(listed(chooser.get()).size(), 2);
}

// The chosen format opens its form with the chooser's own opening and the letter, and the
// chooser closes first.
TEST_F(GenericEchoTest, TheChosenFormatOpensItsFormWithTheOpeningAndTheLetter)
{
    gblClientName = QStringLiteral("ZEY");
    for (const bool showRecord : {false, true}) {
        auto chooser = open(showRecord);
        // The opened form has a box of the same name, so this value would show up there if the
        // chooser passed its own contents on.
        chooser->findChild<QLineEdit*>(QStringLiteral("txtWeight"))->setText(QStringLiteral("99"));
        chooser->grdCoded->setRow(rowOf(chooser.get(), "E"));
        // This and the inverted flag below start at the opposite of what is expected, so the test
        // fails if the handler never runs.
        bool chooserOpen = true;
        QString formType, request, weight;
        bool shownRecord = !showRecord;
        // The click does not return until the modal window closes, so the handler reads the form
        // into the outer variables and then rejects it. The checks follow after the click.
        test::onNextModal([&](QWidget* w) {
            auto* form = qobject_cast<echo2d::FlexEchoForm*>(w);
            ASSERT_TRUE(form) << w->metaObject()->className();
            chooserOpen = chooser->isVisible();
            formType = form->FormType();
            request = form->PatRequestNum();
            shownRecord = form->ShowRecord();
            weight = form->findChild<QLineEdit*>(QStringLiteral("txtWeight"))->text();
            form->reject();
        });
        QTest::mouseClick(chooser->cmdSelectCoded, Qt::LeftButton);
        EXPECT_FALSE(chooserOpen);
        EXPECT_EQ(formType, "E");
        EXPECT_EQ(request, "R1");
        EXPECT_EQ(shownRecord, showRecord);
        EXPECT_EQ(weight, "") << "the chooser's boxes stay its own";
    }
}

TEST_F(GenericEchoTest, TheChooserShowsTheRequestsHeader)
{
    auto chooser = open(false);
    EXPECT_EQ(chooser->txtRequestNum->text(), "R1");
    EXPECT_EQ(chooser->txtLname->text(), "SANTOS");
    EXPECT_EQ(chooser->txtDoctorId->text(), "D1");
    EXPECT_EQ(chooser->txtResultDate->date(), QDate::currentDate());
    chooser->txtRequestingID->setText(QStringLiteral("D2"));
    // The key press needs the focus in the code box, where Return triggers the look-up of the
    // physician's name.
    chooser->txtRequestingID->setFocus();
    test::press(Qt::Key_Return);
    EXPECT_EQ(chooser->txtRequesting->text(), "DR. LIM,ANA T");
}

} // namespace
