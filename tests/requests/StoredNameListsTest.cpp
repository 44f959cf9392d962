/*
 * Checks that a last name stored with a backtick is shown with an apostrophe in five different
 * lists, while the list still hands on the stored value. Each case opens its own window, uses
 * pickName to find the row and record both spellings, confirms the choice and returns what came
 * out. A single loop then compares the shown text, the kept text and the result for every case.
 * The windows and the gbl objects are shared across tests, so the fixture sets the globals up and
 * clears them again.
 */
#include "platform/ui/FormBehaviour.h"
#include "patients/ClassRefNum.h"
#include "patients/frmPatientList.h"
#include "patients/frmRefNumSearch.h"
#include "patients/frmSearch.h"
#include "platform/suite/clsPatientSearch.h"
#include "platform/suite/clscodesearch.h"
#include "requests/frmListCashInPatient.h"
#include "requests/frmRequest.h"
#include "shared/LoggedInTest.h"
#include "shared/clsFunction.h"
#include "shared/frmListPrevPatients.h"
#include "support/ModalDriver.h"

#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include <functional>

using namespace cardio;

namespace {

// The demo admission 1000002 belongs to a patient whose last name was typed "O'BRIEN" and is
// stored "O`BRIEN"; it holds slip CS2001 and the unused receipt OR100002.
class StoredNameListsTest : public test::LoggedInTest {
protected:
    // The name is rewritten after the demo data is loaded, and the added request row ties slip
    // CS2001 to the admission, which the charge slip case expects back. The two gbl objects get
    // this test's connection, so they must be replaced for each test.
    void SetUp() override
    {
        LoggedInTest::SetUp();
        loadDemoData();
        run(QStringLiteral("UPDATE Patient_Data..tbMaster SET LastName = 'O`BRIEN' WHERE HospNum = 'H0000003'"));
        run(QStringLiteral("INSERT INTO Cardio..tbHrtMaster (RequestNum, HospNum, Idnum, ItemID, Refnum, TransDate, PatientType, RevenueID, Amount) "
                           "VALUES ('R9', 'H0000003', '1000002', 'HS001', 'CS2001', ?, 'I', 'HS', 400)"),
            {QDateTime::currentDateTime()});
        gblCodeSearch = std::make_shared<clscodesearch>();
        gblCodeSearch->setConnection(connection());
        gblAdmission = std::make_shared<clsAdmission>();
        gblAdmission->setConnection(connection());
        gblIsAllowCashBasis = false;
    }
    void TearDown() override
    {
        // frmRequest is a single instance that outlives the test, and the last case opens it. Its
        // timers are stopped and it is hidden before the globals are reset, so no tick runs on
        // into the teardown.
        frmRequest& request = frmRequest::instance();
        request.Timer1->stop();
        request.Timer2->stop();
        request.Timer3->stop();
        request.hide();
        gblCodeSearch.reset();
        gblAdmission.reset();
        LoggedInTest::TearDown();
    }
};

// What one list showed of the stored name, and the stored name its cell keeps.
struct Listed {
    QString shown;
    QString kept;
};

// Finds the row and cell of the stored name in the grid, makes the row current and says what
// the cell shows and keeps; an absent name leaves both empty.
Listed pickName(QTableWidget* grid, int currentColumn)
{
    for (int row = 0; row < grid->rowCount(); ++row)
        for (int column = 0; column < grid->columnCount(); ++column) {
            const QTableWidgetItem* item = grid->item(row, column);
            // Matching on BRIEN finds the row under either spelling, so a list that wrongly shows
            // the backtick still yields a row and fails on the text check instead of on a missing
            // name.
            if (item && item->text().contains(QStringLiteral("BRIEN"))) {
                // The column is the caller's choice, because the lists differ in which cell they
                // are driven from; the name's own column is used just for reading.
                grid->setCurrentCell(row, currentColumn);
                // The item's text is what the user sees, while ui::cellText gives the stored value
                // behind it.
                return {item->text(), ui::cellText(grid, row, column)};
            }
        }
    return {};
}

TEST_F(StoredNameListsTest, EachListShowsTheStoredNamesApostropheAndHandsOnTheStoredNameOrNumber)
{
    const struct {
        const char* window;
        // Opens the window on the patient, picks the row through pickName, chooses it and
        // returns what the window handed on.
        std::function<QString(Listed&)> choose;
        const char* handedOn;
    } cases[] = {
        {.window = "previous patients",
         .choose =
             [](Listed& listed) {
                 test::onNext<frmListPrevPatients>([&](frmListPrevPatients* w) {
                     listed = pickName(w->gridList, 1);
                     w->cmdSelect->click();
                 });
                 // Passed by reference: it goes in as the search text "O" and comes back as the
                 // chosen admission number.
                 QString search = QStringLiteral("O");
                 clsFunction::instance().GetPatient(QStringLiteral("I"), search);
                 return search;
             },
         .handedOn = "1000002"},
        {.window = "cash patient list",
         .choose =
             [](Listed& listed) {
                 frmPatientList& list = frmPatientList::instance();
                 // The list is one shared instance, so its option and search text are set before
                 // it opens rather than relied on from earlier use.
                 list.setListOption(3);
                 list.setSearchString(QString());
                 test::onNext<frmPatientList>([&](frmPatientList* w) {
                     listed = pickName(w->flexZIVList, 0);
                     w->cmdOK->click();
                     // If OK leaves the window open, it is cancelled so that exec returns; the
                     // case then yields an empty string and fails instead of hanging.
                     if (w->isVisible())
                         w->cmdCancel->click();
                 });
                 list.exec();
                 return list.isCancel() ? QString() : list.HospNumber();
             },
         .handedOn = "1000002"},
        {.window = "search window",
         .choose =
             [](Listed& listed) {
                 frmSearch& search = frmSearch::instance();
                 search.setSearchCaption(QStringLiteral("Patients"));
                 search.setCriteria(QStringLiteral("O"));
                 // LastName is selected a second time as Code, so the code handed back is the name
                 // itself and must keep its backtick.
                 search.setQuery(QStringLiteral("SELECT LastName, LastName AS Code FROM Patient_Data..tbMaster "
                                                "WHERE LastName LIKE '##%' ORDER BY LastName"));
                 test::onNext<frmSearch>([&](frmSearch* w) {
                     listed = pickName(w->grdDispWindow, 1);
                     w->cmdSelect->click();
                 });
                 search.exec();
                 return search.Valid() ? search.ResultCode() : QString();
             },
         .handedOn = "O`BRIEN"},
        {.window = "charge slip search",
         .choose =
             [](Listed& listed) {
                 test::onNext<frmRefNumSearch>([&](frmRefNumSearch* w) {
                     listed = pickName(w->grdRefnum, 0);
                     w->cmdSelect->click();
                 });
                 return ClassRefNum().ShowForm(QStringLiteral("3"), QStringLiteral("O"), QString());
             },
         .handedOn = "CS2001"},
        {.window = "cash-paid in-patients",
         .choose =
             [](Listed& listed) {
                 frmListCashInPatient& list = frmListCashInPatient::instance();
                 list.setPatOrNum(QStringLiteral("OR100002"));
                 list.setPatAmount(3800);
                 list.showModeless();
                 // This window is modeless, so nothing is queued for it and the row is picked
                 // straight after showing. An empty result here fails the final comparison.
                 if (!list.isVisible())
                     return QString();
                 listed = pickName(list.mfgrdPatient, 0);
                 list.choose();
                 // Choosing a patient opens the request window, so the admission number is read
                 // from there.
                 return frmRequest::instance().isVisible() ? frmRequest::instance().PatIdNum() : QString();
             },
         .handedOn = "1000002"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window);
        Listed listed;
        const QString handedOn = c.choose(listed);
        // Compared by prefix, since a cell may hold more than the last name.
        EXPECT_TRUE(listed.shown.startsWith(QStringLiteral("O'BRIEN"))) << listed.shown.toStdString();
        EXPECT_TRUE(listed.kept.startsWith(QStringLiteral("O`BRIEN"))) << listed.kept.toStdString();
        EXPECT_EQ(handedOn, QString::fromLatin1(c.handedOn));
    }
}

} // namespace
