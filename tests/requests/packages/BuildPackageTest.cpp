/*
 * Drives frmBuildPackage against a test database, from the typed package code through the member
 * grid to the stored rows. The fixture supplies the global code search and three exams; addMember
 * plays the Enter and the Add click, and listed reads the grid back as text. The window must be
 * built after SetUp has filled gblCodeSearch. Besides adding and deleting, the tests cover where
 * the focus goes after a code and what the list shows when the stored procedure throws.
 */
#include "platform/database/Procedure.h"
#include "platform/suite/clscodesearch.h"
#include "requests/packages/frmBuildPackage.h"
#include "shared/LoggedInTest.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using namespace cardio;

namespace {

// Package exam PK1 and the department exams EX1 and EX2.
class BuildPackageTest : public test::LoggedInTest {
protected:
    // The base SetUp comes first, because connection() is asked for right after it and handed to
    // the code search.
    void SetUp() override
    {
        LoggedInTest::SetUp();
        gblCodeSearch = std::make_shared<clscodesearch>();
        gblCodeSearch->setConnection(connection());
        // isPackage tells the package PK1 (1) from its possible members (0); HsExam is the text
        // expected later in the description box and in the grid's third column.
        run(QStringLiteral("INSERT INTO Build_File..tbCoHsExam (HsExamID, HsExam, isPackage) VALUES "
                           "('PK1', 'VASCULAR PACKAGE', 1), ('EX1', 'RENAL DUPLEX', 0), ('EX2', 'AORTA DUPLEX', 0)"));
    }
    void TearDown() override
    {
        // The global outlives the fixture object, so it is dropped here; otherwise it would carry
        // this test's connection past the test.
        gblCodeSearch.reset();
        LoggedInTest::TearDown();
    }
    // setText alone raises no returnPressed, so the signal is emitted by hand; this way the helper
    // works on a window that was never shown and has no focus.
    void addMember(frmBuildPackage& w, const QString& code)
    {
        w.txtCode1->setText(code);
        emit w.txtCode1->returnPressed();
        w.cmdAdd->click();
    }
    // Joins the three columns of a row with blanks, as in "PK1 EX1 RENAL DUPLEX", so one
    // comparison checks content, row count and order.
    QStringList listed(const frmBuildPackage& w)
    {
        QStringList rows;
        for (int row = 0; row < w.grdList->rowCount(); ++row)
            rows << w.grdList->item(row, 0)->text() + QLatin1Char(' ') + w.grdList->item(row, 1)->text() + QLatin1Char(' ')
                        + w.grdList->item(row, 2)->text();
        return rows;
    }
};

TEST_F(BuildPackageTest, MembersAreAddedAndRemovedAndTheListReloadedAtOnce)
{
    frmBuildPackage w;
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Result Cardio Package"));
    // Typed in lower case on purpose: Enter has to turn it into PK1 and find the description.
    w.txtCode->setText(QStringLiteral("pk1"));
    emit w.txtCode->returnPressed();
    EXPECT_EQ(w.txtCode->text(), QStringLiteral("PK1"));
    EXPECT_EQ(w.txtDescription->text(), QStringLiteral("VASCULAR PACKAGE"));
    EXPECT_EQ(w.grdList->rowCount(), 0);
    EXPECT_EQ(w.grdList->horizontalHeaderItem(2)->text(), QStringLiteral("Description"));

    addMember(w, QStringLiteral("EX1"));
    addMember(w, QStringLiteral("EX2"));
    addMember(w, QStringLiteral("EX1"));   // already a member: kept once
    EXPECT_EQ(listed(w), (QStringList{"PK1 EX1 RENAL DUPLEX", "PK1 EX2 AORTA DUPLEX"}));
    EXPECT_TRUE(w.txtCode1->text().isEmpty());
    // Counted in the table as well, since a grid that merely hid a second EX1 would pass the check
    // above.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM Cardio..tbHrtPackageExams WHERE PackageID = 'PK1'")).toInt(), 2);

    // Delete works on the current row. Once EX1 is gone EX2 moves up to row 0, which is why the
    // same cell is chosen again below.
    w.grdList->setCurrentCell(0, 0);
    w.cmdDelete->click();
    EXPECT_EQ(listed(w), QStringList{"PK1 EX2 AORTA DUPLEX"});
    w.grdList->setCurrentCell(0, 0);
    w.cmdDelete->click();
    EXPECT_EQ(w.grdList->rowCount(), 0);
    // The emptied list keeps its three columns.
    EXPECT_EQ(w.grdList->columnCount(), 3);
    w.cmdDelete->click();   // nothing chosen: nothing happens
    EXPECT_TRUE(prompts.asked().isEmpty());
}

// Each code box, a code not found typed and Entered three times: each time "Item Code does not
// exist." and the box keeps the focus for the next code; a code found moves on, the package's to
// the exam's box, the exam's to Add.
TEST_F(BuildPackageTest, ACodeNotFoundKeepsTheFocusInItsBoxAfterEveryEnter)
{
    frmBuildPackage w;
    // QApplication::focusWidget() is null unless a window of the program is active, so this test
    // has to show and activate the form.
    w.show();
    QApplication::setActiveWindow(&w);
    // The package box stands first, so PK1 is already chosen when the exam box is tried.
    const struct {
        QLineEdit* box;
        const char* found;
        QWidget* next;
    } boxes[] = {{w.txtCode, "PK1", w.txtCode1}, {w.txtCode1, "EX1", w.cmdAdd}};
    for (const auto& code : boxes) {
        const std::string name = code.box->objectName().toStdString();
        code.box->setFocus();
        for (int enter = 1; enter <= 3; ++enter) {
            // keyClicks adds to what the box holds; the window must have emptied it after the last
            // refusal, or the second round would send ZZ9ZZ9.
            QTest::keyClicks(code.box, QStringLiteral("ZZ9"));
            QTest::keyClick(code.box, Qt::Key_Return);
            // The prompts are not cleared between Enters, so the count has to equal the round: 1,
            // 2, 3.
            EXPECT_EQ(prompts.texts().count(QStringLiteral("Item Code does not exist.")), enter) << name;
            EXPECT_EQ(QApplication::focusWidget(), code.box) << name << ": Enter " << enter << " took the focus away";
            EXPECT_TRUE(code.box->text().isEmpty()) << name;
        }
        // Starts the next box's count from zero again.
        prompts.clear();
        QTest::keyClicks(code.box, QString::fromLatin1(code.found));
        QTest::keyClick(code.box, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), code.next) << name << ": a code found moves on";
    }
    EXPECT_TRUE(w.isVisible());
}

TEST_F(BuildPackageTest, ADatabaseErrorIsShownAndTheListStaysAsStored)
{
    frmBuildPackage w;
    w.txtCode->setText(QStringLiteral("PK1"));
    emit w.txtCode->returnPressed();
    addMember(w, QStringLiteral("EX1"));
    // A copy, not the pointer, because the entry of that name is about to be replaced and has to
    // be put back afterwards.
    const db::Procedure original = *db::ProcedureRegistry::instance().find(QStringLiteral("Cardio..sp_Hrt_BuildPackageExams"));
    db::ProcedureRegistry::instance().add(QStringLiteral("Cardio..sp_Hrt_BuildPackageExams"),
                                          [](db::Connection&, const QVariantList&) -> db::RecordSet {
                                              throw db::DatabaseError(QStringLiteral("server gone"));
                                          });
    addMember(w, QStringLiteral("EX2"));
    // Restored before the checks, since the registry is shared through instance() and later tests
    // add members through the same procedure.
    db::ProcedureRegistry::instance().add(QStringLiteral("Cardio..sp_Hrt_BuildPackageExams"), original);
    EXPECT_TRUE(prompts.wasAsked(QStringLiteral("server gone")));
    EXPECT_EQ(listed(w), QStringList{"PK1 EX1 RENAL DUPLEX"});
}

} // namespace
