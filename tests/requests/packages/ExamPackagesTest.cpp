/*
 * Checks how frmExamPackages lists the exams of a charged package and opens the result form of the
 * one chosen. Instead of real result windows, SetUp registers recorder factories in ResultForms;
 * these note the form name and the opening in the opened list and hand back a dialog that closes
 * itself. A test builds the window with chooser, picks an exam with choose, then reads opened or
 * the prompts. The patient and admission globals must be set before the window loads.
 */
#include "platform/suite/clsPatient.h"
#include "platform/suite/clsPatientSearch.h"
#include "requests/packages/frmExamPackages.h"
#include "results/framework/ResultDispatch.h"
#include "shared/LoggedInTest.h"

#include <QLineEdit>
#include <QTableWidget>

using namespace cardio;
using results::ResultFormOpening;
using results::ResultForms;

namespace {

// What a result window was opened with.
struct Opened {
    QString form;
    // Kept by value, so it can still be read after the window it was meant for has closed.
    ResultFormOpening opening;
};

// Package PK1 (a renal duplex of form type "G" and an exam of form type "B" whose form is not
// built) charged as request R1 of in-patient 1001 (H1, REYES, ANA, room R1).
class ExamPackagesTest : public test::LoggedInTest {
protected:
    // Three links have to agree for an exam to open: the request's ItemID names the package,
    // tbHrtPackageExams names the package's exams, and the exam's FormType selects the form.
    void SetUp() override
    {
        LoggedInTest::SetUp();
        gblPatientMaster = std::make_shared<clsPatientMaster>();
        gblPatientMaster->setConnection(connection());
        gblAdmission = std::make_shared<clsAdmission>();
        gblAdmission->setConnection(connection());
        // frmRenal is the form expected for type "G" and frmExit the one for type "B"; both are
        // recorded, so neither choice opens a real window.
        for (const char* form : {"frmRenal", "frmExit"})
            ResultForms::add(QString::fromLatin1(form), recorder(QString::fromLatin1(form)));
        run(QStringLiteral("INSERT INTO Patient_Data..tbMaster (HospNum, LastName, FirstName, MiddleName, Sex) VALUES ('H1', 'REYES', 'ANA', 'B', 'F')"));
        run(QStringLiteral("INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, RoomID, AdmDate) VALUES ('1001', 'H1', 'R1', ?)"),
            {QDateTime(QDate(2026, 3, 1), QTime(7, 0))});
        run(QStringLiteral("INSERT INTO Build_File..tbCoHsExam (HsExamID, HsExam, FormType, isPackage) VALUES "
                           "('PK1', 'VASCULAR PACKAGE', '', 1), ('EXG', 'RENAL DUPLEX', 'G', 0), ('EXB', 'AORTA DUPLEX', 'B', 0)"));
        run(QStringLiteral("INSERT INTO Cardio..tbHrtPackageExams (PackageID, HsExamID) VALUES ('PK1', 'EXG'), ('PK1', 'EXB')"));
        // With status 'X' the request can still be opened; the last test changes it to 'R' and
        // gets "No data found." instead.
        run(QStringLiteral("INSERT INTO Cardio..tbHrtMaster (RequestNum, HospNum, Idnum, ItemID, Refnum, RevenueID, Amount, Quantity, "
                           "requeststatus) VALUES ('R1', 'H1', '1001', 'PK1', 'C100', 'HS', 9000, 1, 'X')"));
    }
    void TearDown() override
    {
        gblPatientMaster.reset();
        gblAdmission.reset();
        LoggedInTest::TearDown();
    }
    // Builds a factory that logs its call and returns an empty dialog. It captures this fixture,
    // so it may be called only while the test is running.
    results::ResultFormFactory recorder(const QString& name)
    {
        return [this, name](const ResultFormOpening& o, QWidget* owner) -> std::unique_ptr<QDialog> {
            opened.push_back({name, o});
            auto window = std::make_unique<QDialog>(owner);
            // Queued, so the reject is delivered by the event loop once the dialog runs. A direct
            // call would come before the dialog is opened, and a modal run would then wait for a
            // user.
            QMetaObject::invokeMethod(window.get(), &QDialog::reject, Qt::QueuedConnection);
            return window;
        };
    }
    // Fills in the request first and calls Form_Load last, since loading needs these values to
    // find the patient and the exams. The window itself is not shown.
    std::unique_ptr<frmExamPackages> chooser()
    {
        auto window = std::make_unique<frmExamPackages>();
        window->setPatExamID(QStringLiteral("PK1"));
        window->setShowRecord(false);
        window->setPatHospNum(QStringLiteral("H1"));
        window->setPatIdNum(QStringLiteral("1001"));
        window->setPatRequestNum(QStringLiteral("R1"));
        window->Form_Load();
        return window;
    }
    // Looks the exam up by its code in column 2, so the tests do not depend on the grid's order;
    // returns -1 when the code is not listed.
    int rowOf(const QTableWidget& grid, const QString& exam)
    {
        for (int row = 0; row < grid.rowCount(); ++row)
            if (grid.item(row, 2)->text() == exam)
                return row;
        return -1;
    }
    // The selection handler works on the current row, so the cell is set before it is called.
    void choose(frmExamPackages& w, const QString& exam)
    {
        w.gridPackage->setCurrentCell(rowOf(*w.gridPackage, exam), 1);
        w.cmdSelect_Click();
    }

    // Grows with each window opened during a test, in order; a later choice is therefore checked
    // at the next index.
    std::vector<Opened> opened;
};

TEST_F(ExamPackagesTest, ShowsThePatientAndThePackagesExams)
{
    auto w = chooser();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Heart Exam Package"));
    EXPECT_EQ(w->txtLname->text(), QStringLiteral("REYES"));
    EXPECT_EQ(w->txtRoom->text(), QStringLiteral("R1"));
    // The admission was stored as 1 March 2026, 07:00: the month is shown first and the time is
    // dropped.
    EXPECT_EQ(w->txtAdmDate->text(), QStringLiteral("03/01/2026"));
    EXPECT_EQ(w->txtRequestNum->text(), QStringLiteral("R1"));
    ASSERT_EQ(w->gridPackage->rowCount(), 2);
    EXPECT_EQ(w->gridPackage->horizontalHeaderItem(4)->text(), QStringLiteral("FormType"));
    EXPECT_EQ(w->gridPackage->item(rowOf(*w->gridPackage, QStringLiteral("EXG")), 4)->text(), QStringLiteral("G"));
}

TEST_F(ExamPackagesTest, ResultEntryOpensTheChooserOnThePackageOfItsRequest)
{
    // Puts the real chooser into the same registry that holds the recorders, so create builds it
    // by name just as result entry would.
    frmExamPackages::registerForm();
    ResultFormOpening opening;
    opening.PatHospNum = QStringLiteral("H1");
    opening.PatIdNum = QStringLiteral("1001");
    opening.PatRequestNum = QStringLiteral("R1");
    // The trailing blank is deliberate: the code must still match package PK1, which the two grid
    // rows below confirm.
    opening.PatExamID = QStringLiteral("PK1 ");
    std::unique_ptr<QDialog> window = ResultForms::create(QStringLiteral("frmExamPackages"), opening, nullptr);
    auto* chooser = qobject_cast<frmExamPackages*>(window.get());
    // Stops the test here if the cast fails, because the lines below dereference the pointer.
    ASSERT_NE(chooser, nullptr);
    EXPECT_FALSE(chooser->ShowRecord());
    chooser->Form_Load();
    EXPECT_EQ(chooser->gridPackage->rowCount(), 2);
    EXPECT_EQ(chooser->txtIdNum->text(), QStringLiteral("1001"));
}

TEST_F(ExamPackagesTest, OpensTheChosenExamsFormForThePackagesRequest)
{
    auto w = chooser();
    choose(*w, QStringLiteral("EXG"));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].form, QStringLiteral("frmRenal"));
    EXPECT_FALSE(opened[0].opening.ShowRecord);
    EXPECT_EQ(opened[0].opening.PatHospNum, QStringLiteral("H1"));
    EXPECT_EQ(opened[0].opening.PatIdNum, QStringLiteral("1001"));
    EXPECT_EQ(opened[0].opening.PatRequestNum, QStringLiteral("R1"));

    // An exam whose form is not built yet opens the program's "No form available!" window.
    choose(*w, QStringLiteral("EXB"));
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[1].form, QStringLiteral("frmExit"));

    // Once a result of the package is saved, every exam opens the saved result.
    run(QStringLiteral("INSERT INTO Cardio..tbHrtLogBook (RequestNum, HospNum, IDNum) VALUES ('R1', 'H1', '1001')"));
    // The window has not been reloaded since the log book row was added, so the saved result must
    // be looked up at the moment of choosing.
    choose(*w, QStringLiteral("EXG"));
    ASSERT_EQ(opened.size(), 3u);
    EXPECT_TRUE(opened[2].opening.ShowRecord);
}

TEST_F(ExamPackagesTest, NothingOpensForAnUnknownFormTypeOrARequestNoLongerPending)
{
    auto w = chooser();
    // The form type is matched exactly: "G" opens a form, while a lower-case letter, a trailing
    // blank or an empty type is refused.
    for (const char* formType : {"g", "G ", ""}) {
        prompts.clear();
        // Only the grid cell is changed, not the exam table, so this also fixes that the choice
        // goes by column 4 of the chosen row.
        w->gridPackage->item(rowOf(*w->gridPackage, QStringLiteral("EXG")), 4)->setText(QString::fromLatin1(formType));
        choose(*w, QStringLiteral("EXG"));
        EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("No form available for this result.")}) << formType;
    }
    // Changed after the list was loaded: the request's status has to be read again on each choice.
    // EXB keeps its valid type "B", so the message can come only from the request.
    run(QStringLiteral("UPDATE Cardio..tbHrtMaster SET requeststatus = 'R'"));
    prompts.clear();
    choose(*w, QStringLiteral("EXB"));
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("No data found.")});
    // Covers the three refused types as well as the request that is no longer pending.
    EXPECT_TRUE(opened.empty());
}

} // namespace
