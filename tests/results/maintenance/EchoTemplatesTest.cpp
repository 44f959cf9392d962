/*
 * Works the echo template window as a user would, through its boxes, list and Save button, and
 * checks the stored rows, the prompts and the screen left behind. The fixture builds a new window
 * for each test. With no template chosen a save adds a row; after choose() it edits the chosen
 * one, unless the doctor is changed in between, so the order of steps decides what is written. The
 * doctor must be set before choose(), because the list holds that doctor's templates.
 */
#include "ResultTestSupport.h"
#include "results/maintenance/frmTavoroEchoNormalValuesTemplate.h"
#include "platform/ui/FormBehaviour.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

using namespace cardio;
using namespace cardio::results;
using namespace cardio::results::maintenance;

namespace {

class EchoTemplatesTest : public test::ResultTest {
protected:
    void SetUp() override
    {
        ResultTest::SetUp();
        window = std::make_unique<frmTavoroEchoNormalValuesTemplate>();
        window->chkEnabled->setVisible(true);
        window->show();
    }
    void TearDown() override
    {
        // The window goes first, in reverse of SetUp, so it does not outlive what the base fixture
        // provides.
        window.reset();
        ResultTest::TearDown();
    }

    // Types a doctor id, a name, a value in every box, and saves.
    void saveNew(const QString& doctor, const QString& name, bool useDefault, bool enabled, const QString& valuePrefix)
    {
        // Changing the text is enough to look the doctor up; no key press or focus change is
        // needed.
        window->txtDocID->setText(doctor);
        window->txtTempName->setText(name);
        window->chkDefault->setChecked(useDefault);
        window->chkEnabled->setChecked(enabled);
        // Numbering from 1 makes each value tell its box: with prefix "a", box 0 holds a1 and box
        // 76 holds a77.
        for (int k = 0; k < kTemplateValues; ++k)
            window->txtDL[size_t(k)]->setText(valuePrefix + QString::number(k + 1));
        window->cmdSave->click();
    }
    void choose(const QString& name)
    {
        const QList<QListWidgetItem*> items = window->lstBox->findItems(name, Qt::MatchExactly);
        // Fails on a missing name and on a duplicate, since either would leave it unclear which
        // template is chosen.
        ASSERT_EQ(items.size(), 1) << name.toStdString();
        window->lstBox->setCurrentItem(items.first());
        // Selecting an item from code is not a click, so the handler that loads the template is
        // called directly.
        window->lstBox_Click();
    }
    // Names come in list order, so comparing the result with a QStringList checks the order too.
    QStringList listed()
    {
        QStringList names;
        for (int i = 0; i < window->lstBox->count(); ++i)
            names << window->lstBox->item(i)->text();
        return names;
    }
    QString flags(const QString& doctor, const QString& name)
    {
        // Reads as default/enabled, so "1/0" is a default that is not enabled. A NULL flag counts
        // as 0; without COALESCE it would turn the whole text into NULL.
        return text("SELECT CAST(COALESCE(isDefault, 0) AS VARCHAR(2)) || '/' || CAST(COALESCE(isEnabled, 0) AS VARCHAR(2)) "
                    "FROM Cardio..tbechoNormalValuesTemplate WHERE DoctorID = ? AND TempName = ?",
                    {doctor, name});
    }

    std::unique_ptr<frmTavoroEchoNormalValuesTemplate> window;
};

// On the smallest screen the window stands whole, and its blocks scroll: at the end of the scroll
// the last FUNCTIONS row and every VALVE line are in view and take typing.
TEST_F(EchoTemplatesTest, TheWindowFitsTheSmallestScreenAndItsLastBoxesScrollIntoView)
{
    // Lets pending layout work finish, so the sizes below are the final ones.
    QApplication::processEvents();
    EXPECT_LE(window->height(), ui::kSmallestClientArea.height());
    EXPECT_LE(window->width(), ui::kSmallestClientArea.width());
    // Fitting the screen must not come from squeezing the window below what its layout needs.
    EXPECT_GE(window->height(), window->minimumSizeHint().height());
    auto* area = window->findChild<QScrollArea*>();
    ASSERT_TRUE(area) << "the blocks cannot scroll";
    EXPECT_EQ(area->horizontalScrollBar()->maximum(), 0) << "the blocks scroll sideways";
    area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
    QApplication::processEvents();
    const QWidget* view = area->viewport();
    // Indexes start at 0: FL1 is box 36, so 47 ends a run of twelve, as do 59 and 71. Boxes 72 to
    // 76 are the last five, ending with V5.
    for (const int k : {47, 59, 71, 72, 73, 74, 75, 76}) {
        QLineEdit* box = window->txtDL[size_t(k)];
        // Measured against the viewport, because that is what clips the box; a box cut off at the
        // edge fails too.
        const QRect shown(box->mapTo(view, QPoint(0, 0)), box->size());
        EXPECT_TRUE(view->rect().contains(shown)) << "box " << k << " at " << shown.y() << " in a view " << view->height() << " high";
    }
    QLineEdit* last = window->txtDL[size_t(kTemplateValues - 1)];
    // A real click and real keys, which a box that is hidden or disabled would not take like
    // setText() does.
    QTest::mouseClick(last, Qt::LeftButton);
    QTest::keyClicks(last, QStringLiteral("MR mild"));
    EXPECT_EQ(last->text().toStdString(), "MR mild");
}

TEST_F(EchoTemplatesTest, NewTemplatesGetTheNextNumberAndAreSavedWithEveryValue)
{
    saveNew(QStringLiteral("D1"), QStringLiteral("ADULT"), true, true, QStringLiteral("a"));
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Template Saved.")});
    EXPECT_EQ(window->lblDoctor->text(), "CRUZ, JUAN P.");
    EXPECT_EQ(count("SELECT TempID FROM Cardio..tbechoNormalValuesTemplate WHERE TempName = 'ADULT'"), 1);
    EXPECT_EQ(flags("D1", "ADULT"), "1/1");
    // The four columns sit at block edges, boxes 0, 35, 36 and 76, so a shift in the mapping
    // between boxes and columns would show.
    EXPECT_EQ(text("SELECT DL1 FROM Cardio..tbechoNormalValuesTemplate"), "a1");
    EXPECT_EQ(text("SELECT DNormal12 FROM Cardio..tbechoNormalValuesTemplate"), "a36");
    EXPECT_EQ(text("SELECT FL1 FROM Cardio..tbechoNormalValuesTemplate"), "a37");
    EXPECT_EQ(text("SELECT V5 FROM Cardio..tbechoNormalValuesTemplate"), "a77");
    // After a save: the doctor's list, none chosen, name and values empty.
    EXPECT_EQ(listed(), QStringList{QStringLiteral("ADULT")});
    // With nothing chosen, the next save adds a template instead of overwriting ADULT.
    EXPECT_EQ(window->lstBox->currentRow(), -1);
    EXPECT_TRUE(window->txtTempName->text().isEmpty());
    EXPECT_TRUE(window->txtDL[0]->text().isEmpty() && window->txtDL[76]->text().isEmpty());

    // Numbers written without the counter are never drawn again.
    run("INSERT INTO Cardio..tbechoNormalValuesTemplate (TempID, DoctorID, TempName) VALUES (14, 'D2', 'OLD')");
    saveNew(QStringLiteral("D1"), QStringLiteral("PEDIA"), false, false, QStringLiteral("p"));
    // One above the highest number in the table, 14 + 1, although only 1 had been drawn before.
    EXPECT_EQ(count("SELECT TempID FROM Cardio..tbechoNormalValuesTemplate WHERE TempName = 'PEDIA'"), 15);
    EXPECT_EQ(flags("D1", "PEDIA"), "0/0");
    EXPECT_EQ(flags("D1", "ADULT"), "1/1");
}

TEST_F(EchoTemplatesTest, ChosenTemplateIsEditedRenamedMadeDefaultOrCopied)
{
    saveNew(QStringLiteral("D1"), QStringLiteral("ADULT"), true, true, QStringLiteral("a"));
    saveNew(QStringLiteral("D1"), QStringLiteral("PEDIA"), false, true, QStringLiteral("p"));
    window->txtDocID->setText(QStringLiteral("D1"));
    choose(QStringLiteral("PEDIA"));
    EXPECT_FALSE(window->chkDefault->isChecked());
    // Box 40 was saved as "p" + 41, so choosing really loaded PEDIA's values.
    EXPECT_EQ(window->txtDL[40]->text(), "p41");
    window->txtTempName->setText(QStringLiteral("CHILD"));
    window->txtDL[40]->setText(QStringLiteral("changed"));
    window->chkDefault->setChecked(true);
    window->chkEnabled->setChecked(false);
    window->cmdSave->click();
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbechoNormalValuesTemplate"), 2) << "edited in place";
    EXPECT_EQ(flags("D1", "CHILD"), "1/0");
    // ADULT loses the default flag because CHILD took it, but stays enabled.
    EXPECT_EQ(flags("D1", "ADULT"), "0/1") << "one default per doctor";
    EXPECT_EQ(text("SELECT FL5 FROM Cardio..tbechoNormalValuesTemplate WHERE TempName = 'CHILD'"), "changed");

    // Unticking the default and saving leaves it the default.
    choose(QStringLiteral("CHILD"));
    EXPECT_TRUE(window->chkDefault->isChecked());
    window->chkDefault->setChecked(false);
    window->cmdSave->click();
    EXPECT_EQ(flags("D1", "CHILD"), "1/0");

    // A chosen template saved under another doctor is a copy for that doctor.
    choose(QStringLiteral("ADULT"));
    window->txtDocID->setText(QStringLiteral("D2"));
    EXPECT_EQ(window->lblDoctor->text(), "LIM, ANA T.");
    // The name is entered again after the change of doctor, while the values are not: DL3 below
    // must still be a3.
    window->txtTempName->setText(QStringLiteral("ADULT"));
    window->cmdSave->click();
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbechoNormalValuesTemplate WHERE DoctorID = 'D2'"), 1);
    EXPECT_EQ(text("SELECT DL3 FROM Cardio..tbechoNormalValuesTemplate WHERE DoctorID = 'D2'"), "a3");
    // D1 still has both templates, so the save copied ADULT and did not move it.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbechoNormalValuesTemplate WHERE DoctorID = 'D1'"), 2);

    // The entry list of result entry offers enabled templates only.
    window->cmdLoadEntry = true;
    window->txtDocID->setText(QStringLiteral("D1"));
    // CHILD is left out although it is D1's default, since it was saved with enabled off.
    EXPECT_EQ(listed(), QStringList{QStringLiteral("ADULT")});
}

// A chosen template that another workstation deleted meanwhile is not written and not
// called saved: the window says so, keeps what was typed, lists the doctor's remaining
// templates, and the next Save keeps the typing as a new template.
TEST_F(EchoTemplatesTest, ATemplateDeletedMeanwhileIsNotCalledSavedAndTheTypingIsKept)
{
    saveNew(QStringLiteral("D1"), QStringLiteral("ADULT"), false, true, QStringLiteral("a"));
    saveNew(QStringLiteral("D1"), QStringLiteral("PEDIA"), false, true, QStringLiteral("p"));
    prompts.clear();
    window->txtDocID->setText(QStringLiteral("D1"));
    choose(QStringLiteral("PEDIA"));
    window->txtTempName->selectAll();
    QTest::keyClicks(window->txtTempName, QStringLiteral("CHILD"));
    window->txtDL[40]->selectAll();
    QTest::keyClicks(window->txtDL[40], QStringLiteral("typed here"));
    // Deleted behind the window's back, so the window still takes PEDIA as the chosen template.
    run("DELETE FROM Cardio..tbechoNormalValuesTemplate WHERE TempName = 'PEDIA'");

    QTest::mouseClick(window->cmdSave, Qt::LeftButton);
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("The template was not saved: it no longer exists. What you typed is kept; "
                                                          "press Save again to save it as a new template.")});
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbechoNormalValuesTemplate"), 1) << "nothing written";
    // The typing must not have landed in the doctor's other template either.
    EXPECT_EQ(text("SELECT FL5 FROM Cardio..tbechoNormalValuesTemplate WHERE TempName = 'ADULT'"), "a41");
    EXPECT_EQ(window->txtTempName->text(), "CHILD");
    EXPECT_EQ(window->txtDL[40]->text(), "typed here");
    // Kept means the whole screen, including values that were loaded and not touched.
    EXPECT_EQ(window->txtDL[0]->text(), "p1");
    EXPECT_EQ(listed(), QStringList{QStringLiteral("ADULT")});

    prompts.clear();
    // The refused save has let go of the deleted template, so this one inserts a row with the
    // typed and the loaded values together.
    QTest::mouseClick(window->cmdSave, Qt::LeftButton);
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Template Saved.")});
    EXPECT_EQ(text("SELECT FL5 FROM Cardio..tbechoNormalValuesTemplate WHERE TempName = 'CHILD'"), "typed here");
    EXPECT_EQ(text("SELECT DL1 FROM Cardio..tbechoNormalValuesTemplate WHERE TempName = 'CHILD'"), "p1");
    EXPECT_EQ(listed(), (QStringList{QStringLiteral("ADULT"), QStringLiteral("CHILD")}));
}

TEST_F(EchoTemplatesTest, InvalidDoctorMissingNameAndFailedWriteSaveNothing)
{
    window->txtTempName->setText(QStringLiteral("X"));
    window->cmdSave->click();
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Invalid Doctor")});

    prompts.clear();
    window->txtDocID->setText(QStringLiteral("D1"));
    // D1 stays in force after the unknown id. The save below therefore complains about the name
    // and not about the doctor.
    window->txtDocID->setText(QStringLiteral("D9"));
    EXPECT_EQ(window->lblDoctor->text(), "CRUZ, JUAN P.") << "an unknown id keeps the previous name";
    window->txtTempName->clear();
    window->cmdSave->click();
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Missing template name!")});

    prompts.clear();
    // Without this table no number can be drawn for a new template, so the save fails after its
    // input was accepted.
    run("DROP TABLE Cardio..tbHrtCounters");
    saveNew(QStringLiteral("D1"), QStringLiteral("ADULT"), true, true, QStringLiteral("a"));
    ASSERT_EQ(prompts.texts().size(), 1);
    // Only the start is compared, as further text may follow it.
    EXPECT_TRUE(prompts.texts().first().startsWith("Data Not Successfully Saved.")) << prompts.texts().first().toStdString();
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbechoNormalValuesTemplate"), 0);
    // A successful save empties the name box; a failed one must leave it, so the user can try
    // again.
    EXPECT_EQ(window->txtTempName->text(), "ADULT") << "the screen is kept";
}

} // namespace
