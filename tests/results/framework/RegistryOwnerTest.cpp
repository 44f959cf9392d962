// Every result form of the registry, with its request's row handed to another patient while the
// form is open (as a server brought back from a copy and a later request leave it): each command
// that saves, Save, Print and Verify, writes nothing and names both patients; the form stays open
// with what was typed.
#include "ResultTestSupport.h"
#include "RegisteredForms.h"
#include "app/Startup.h"
#include "login/frmDeletePassword.h"
#include "results/framework/ResultData.h"
#include "shared/Globals.h"
#include "results/framework/ResultForm.h"
#include "results/framework/ResultSave.h"
#include "platform/database/SaveOnce.h"
#include "support/LostCommit.h"
#include "support/ModalDriver.h"
#include "support/ModalsClosed.h"
#include "support/ScriptedPrompts.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QElapsedTimer>
#include <QTest>
#include <QThread>

#include <algorithm>

using namespace cardio;
using namespace cardio::results;

void PrintTo(const QString& name, std::ostream* out)
{
    *out << name.toStdString();
}

namespace {

// The forms that cannot save a new result as the test opens it, each with its reason.
const QMap<QString, const char*> kCannotSave{
    {QStringLiteral("frmGenericEcho"), "its procedure is the result format's, chosen by the user before the first save"},
};

// The forms that save only for the readers they have a report for, each with one of them; every
// other form takes any doctor.
const QMap<QString, QString> kReaders{{QStringLiteral("frmEchoCardio"), QStringLiteral("Q613")},
                                      {QStringLiteral("frmEchoCardiosonogram"), QStringLiteral("Q75")}};

// The steps by which a command writes.
bool writes(const QList<Step>& steps)
{
    return std::any_of(steps.cbegin(), steps.cend(), [](Step step) {
        return step == Step::Save || step == Step::SaveQuiet || step == Step::SaveRecord || step == Step::SaveVerified
               || step == Step::PasswordVerify || step == Step::SupervisorVerify;
    });
}

struct Command {
    const char* name;
    QPushButton* button;
    QList<Step> steps;
};

// The form's commands that write, by their buttons.
QList<Command> writingCommands(ResultForm& form)
{
    const ResultFormProfile& p = form.profile();
    QList<Command> commands;
    for (const Command& command : {Command{"Save", form.cmdSave, p.commands.save}, Command{"Print", form.cmdPrint, p.commands.print},
                                   Command{"Verify", form.cmdVerify, p.commands.verify}})
        if (command.button && command.button->isVisibleTo(&form) && writes(command.steps))
            commands << command;
    return commands;
}

// The first box of typed text a form binds outside its header.
QLineEdit* firstTypedBox(ResultForm& form)
{
    for (const Binding& b : form.profile().bindings) {
        auto* box = b.kind == BindingKind::Control ? form.findChild<QLineEdit*>(b.control) : nullptr;
        if (box && box->isVisibleTo(&form) && !box->isReadOnly() && box->isEnabled() && b.place.page != header::Page
            && !form.findChild<QWidget*>(QStringLiteral("fraDetails"))->isAncestorOf(box))
            return box;
    }
    return nullptr;
}

// Presses OK on every modal window that opens while it lives (a page that stores its values on
// its OK stores them then), and closes what is left open, so that no test waits for a person.
class ModalsConfirmed : public QObject {
public:
    ModalsConfirmed() { qApp->installEventFilter(this); }
    ~ModalsConfirmed() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (event->type() == QEvent::Show && dialog && dialog->isModal() && !qobject_cast<frmReportViewer*>(dialog))
            QTimer::singleShot(0, dialog, [dialog] {
                if (auto* ok = dialog->findChild<QPushButton*>(QStringLiteral("cmdOK")); ok && ok->isEnabled())
                    ok->click();
                if (dialog->isVisible())
                    dialog->reject();
            });
        return false;
    }
};

// The buttons of a form that leave it: pressed last, or not at all.
bool leavesTheForm(const QPushButton* button)
{
    static const QStringList leaving{QStringLiteral("cmdCancel"), QStringLiteral("cmdClose"), QStringLiteral("cmdExit")};
    return leaving.contains(button->objectName());
}

class RegistryOwnerTest : public test::ResultTest, public ::testing::WithParamInterface<QString> {
protected:
    void SetUp() override
    {
        ResultTest::SetUp();
        run("INSERT INTO Patient_Data..tbMaster (HospNum, LastName, FirstName, MiddleName, BirthDate, Sex) "
            "VALUES ('H2', 'MENDOZA', 'LUISA', 'TORRES', ?, 'F')",
            {QDateTime(QDate(1975, 3, 2), QTime(0, 0))});
        run("INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, AdmDate, RoomID) VALUES ('A2', 'H2', ?, 'R305')",
            {QDateTime(QDate::currentDate().addDays(-1), QTime(8, 0))});
        run("INSERT INTO Build_File..tbCoHsExam (HsExamID, HsExam, FormType, RevenueID) VALUES ('EX2', '12-LEAD ECG', 'X', 'HS')");
        addEncipheredUser(QStringLiteral("SUP1"), QStringLiteral("CODE1"), QStringLiteral("DOE"), QStringLiteral("JANE"), QStringLiteral("Q"));
        if (kReaders.contains(GetParam()))
            run("INSERT INTO Build_File..tbCoDoctor (DoctorID, LastName, FirstName, MiddleName) VALUES (?, 'REYES', 'LUZ', 'M')",
                {kReaders.value(GetParam())});
        // The stress test form opens for the protocol chosen from the pending results' menu.
        gblStressProtocol = GetParam() == QLatin1String("frmStress") ? QStringLiteral("KATTUS") : QString();
    }
    void TearDown() override
    {
        gblStressProtocol.clear();
        ResultTest::TearDown();
    }

    // The form opened for a new result of R1, with a reader.
    std::unique_ptr<ResultForm> open()
    {
        auto form = openRegistered<ResultForm>(GetParam(), false, QStringLiteral("R1"));
        if (!form)
            return form;
        form->txtReaderId->setText(kReaders.value(GetParam(), QStringLiteral("D2")));
        // A form that asks for the patient type has one chosen.
        if (auto* type = form->findChild<QComboBox*>(QStringLiteral("cmbType")); type && type->currentText().isEmpty())
            type->setCurrentIndex(0);
        return form;
    }

    // The form opened as above where it can save a result; otherwise the case is skipped with why.
    std::unique_ptr<ResultForm> openSavable()
    {
        auto form = open();
        const char* cannot = !form ? "not a result form of the protocol" : kCannotSave.value(GetParam(), nullptr);
        if (!cannot)
            return form;
        [cannot] { GTEST_SKIP() << cannot; }();
        return nullptr;
    }

    // The form's result saved for SANTOS, then its rows handed to MENDOZA.
    void saveThenHandOver(ResultForm& form)
    {
        QApplication::setActiveWindow(&form);
        {
            test::ViewerRecorder viewers;
            ASSERT_TRUE(form.Save_Heart()) << prompts.texts().join(" | ").toStdString();
        }
        handToAnotherPatient();
    }

    // The request (and its result log row, once saved) handed to MENDOZA's 12-LEAD ECG.
    void handToAnotherPatient()
    {
        for (const char* table : {"Cardio..tbHrtMaster", "Cardio..tbHrtLogBook"})
            run(QStringLiteral("UPDATE %1 SET HospNum = 'H2', IdNum = 'A2', ItemID = 'EX2' WHERE RequestNum = 'R1'").arg(QLatin1String(table)));
    }

    // Everything a save of the request writes, as it stands.
    QStringList written(const ResultForm& form)
    {
        const QList<data::ExamTable> tables = examTables(QStringLiteral("R1"), form.profile().exam, form.profile().companions);
        const data::StoredResult rows = data::storedResult(conn(), QStringLiteral("R1"), tables);
        return QStringList{rows.log.join(QChar(0x1e)), rows.exam.join(QChar(0x1e)),
                           text("SELECT requeststatus FROM Cardio..tbHrtMaster WHERE RequestNum = 'R1'"),
                           text("SELECT COUNT(*) FROM Cardio..tbHrtResultSaved"),
                           text("SELECT COUNT(*) FROM Station..tbNurseCommunicationFile WHERE RecordStatus <> 'X'"),
                           text("SELECT COUNT(*) FROM Station..tbNurseLogBook WHERE RecordStatus <> 'X'")};
    }

    // Answers what the command's Verify asks, as a supervisor would.
    static void answerVerify(const Command& command, test::ScriptedPrompts& prompts)
    {
        if (command.steps.contains(Step::SupervisorVerify)) {
            prompts.answer(ui::Answer::Yes);
            test::typeSupervisorAtNextValidation();
        }
        if (command.steps.contains(Step::PasswordVerify))
            test::onNext<frmDeletePassword>([](frmDeletePassword* dialog) {
                QTest::keyClicks(dialog->txtUserID, QStringLiteral("SUP1"));
                QTest::keyClick(dialog->txtUserID, Qt::Key_Return);
                QTest::keyClicks(dialog->txtPassword, QStringLiteral("CODE1"));
                QTest::keyClick(dialog->txtPassword, Qt::Key_Return);
            });
    }

    // Presses the command, answering what a Verify asks as a supervisor would: a message names
    // both patients, nothing is written, no report is shown and the form keeps what was typed.
    void pressRefused(ResultForm& form, const Command& command, QLineEdit* typed)
    {
        SCOPED_TRACE(command.name);
        const QString typedText = typed ? typed->text() : QString();
        const QStringList before = written(form);
        prompts.clear();
        test::ViewerRecorder viewers;
        answerVerify(command, prompts);
        command.button->click();
        const QStringList shown = prompts.texts();
        const bool namesBoth = std::any_of(shown.cbegin(), shown.cend(), [](const QString& text) {
            return text.contains(QStringLiteral("SANTOS, MARIA REYES")) && text.contains(QStringLiteral("H1"))
                   && text.contains(QStringLiteral("MENDOZA, LUISA TORRES")) && text.contains(QStringLiteral("H2"));
        });
        EXPECT_TRUE(namesBoth) << shown.join(" | ").toStdString();
        EXPECT_FALSE(std::any_of(shown.cbegin(), shown.cend(), [](const QString& text) { return text.contains(QStringLiteral("Success")); }))
            << shown.join(" | ").toStdString();
        EXPECT_EQ(written(form), before);
        EXPECT_TRUE(viewers.shown().isEmpty());
        EXPECT_TRUE(form.isVisible());
        if (typed)
            EXPECT_EQ(typed->text(), typedText);
    }

    test::ScriptedPrompts prompts;
};

// A new result: the pending request handed over before any command is pressed.
TEST_P(RegistryOwnerTest, ANewResultOfARequestNowAnotherPatientsIsNotSaved)
{
    auto form = openSavable();
    if (!form)
        return;
    QApplication::setActiveWindow(form.get());
    QLineEdit* typed = firstTypedBox(*form);
    if (typed) {
        typed->setFocus();
        QTest::keyClicks(typed, QStringLiteral("7"));
    }
    handToAnotherPatient();
    for (const Command& command : writingCommands(*form))
        if (!command.steps.contains(Step::SupervisorVerify))   // a result never saved is not verified
            pressRefused(*form, command, typed);
}

// A saved result: saved for SANTOS, then its rows handed to MENDOZA before the next command.
TEST_P(RegistryOwnerTest, ASavedResultOfARequestNowAnotherPatientsIsNeitherSavedNorVerified)
{
    auto form = openSavable();
    if (!form)
        return;
    ASSERT_NO_FATAL_FAILURE(saveThenHandOver(*form));
    for (const Command& command : writingCommands(*form))
        pressRefused(*form, command, nullptr);
}

// A saved result printed without a save (viewed in inquiry mode, "Print w/o Saving"), once its
// rows are MENDOZA's: nothing is printed and both patients are named.
TEST_P(RegistryOwnerTest, ASavedResultOfARequestNowAnotherPatientsIsNotPrintedWithoutASave)
{
    auto form = openSavable();
    if (!form)
        return;
    auto* printOnly = form->findChild<QPushButton*>(QStringLiteral("cmdPrintOnly"));
    const bool viewOnly = form->profile().commands.print.contains(Step::AskViewOnly);
    if (!viewOnly && !(printOnly && printOnly->isVisibleTo(form.get())))
        GTEST_SKIP() << "it prints only after a save";
    ASSERT_NO_FATAL_FAILURE(saveThenHandOver(*form));
    gblInquiryMode = QStringLiteral("Y");
    prompts.answer(ui::Answer::Yes);   // "Do You want to View Result without saving?", or to print without saving
    if (viewOnly)
        pressRefused(*form, {"Print", form->cmdPrint, form->profile().commands.print}, nullptr);
    else
        pressRefused(*form, {"Print w/o Saving", printOnly, {Step::Print}}, nullptr);
    gblInquiryMode.clear();
}

// Every button a saved result's form offers, its pages' OK included, once its rows are
// MENDOZA's: nothing is written or printed for her.
TEST_P(RegistryOwnerTest, NoButtonOfAFormWritesOrPrintsForAnotherPatientsRequest)
{
    auto form = openSavable();
    if (!form)
        return;
    ASSERT_NO_FATAL_FAILURE(saveThenHandOver(*form));
    const QStringList before = written(*form);
    for (QPushButton* button : form->findChildren<QPushButton*>()) {
        if (!button->isVisibleTo(form.get()) || !button->isEnabled() || leavesTheForm(button))
            continue;
        SCOPED_TRACE(button->objectName().toStdString() + " \"" + button->text().toStdString() + "\"");
        test::ViewerRecorder viewers;
        ModalsConfirmed confirmed;
        prompts.answer(ui::Answer::Yes);   // what a button asks first is agreed to
        button->click();
        EXPECT_EQ(written(*form), before);
        EXPECT_TRUE(viewers.shown().isEmpty());
        if (!form->isVisible())
            form->show();
    }
}

// A Verify whose commit's answer is lost, on every form with a Verify: told in the one sentence
// that names the Verify as what was pressed and what to press again; once the server has told,
// the next Save names the earlier Verify, and what it stored as verified, when it was stored.
TEST_P(RegistryOwnerTest, AVerifyWhoseAnswerWasLostIsToldAsTheVerifyItWas)
{
    if (test::testBackend() != db::Backend::PostgreSQL)
        GTEST_SKIP() << "the embedded database loses no answer";
    auto probe = open();
    if (!probe)
        GTEST_SKIP() << "not a result form of the protocol";
    const QList<Command> commands = writingCommands(*probe);
    const auto verify = std::find_if(commands.cbegin(), commands.cend(), [](const Command& c) { return QLatin1String(c.name) == "Verify"; });
    if (verify == commands.cend())
        GTEST_SKIP() << "no Verify that writes";
    if (kCannotSave.contains(GetParam()))
        GTEST_SKIP() << kCannotSave.value(GetParam());
    const QList<data::ExamTable> tables = examTables(QStringLiteral("R1"), probe->profile().exam, probe->profile().companions);
    const QList<Step> verifySteps = verify->steps;
    probe.reset();
    const auto clear = [&] {
        gblConnection = connection();
        run("DELETE FROM Cardio..tbHrtLogBook");
        run("DELETE FROM Cardio..tbHrtResultSaved");
        for (const data::ExamTable& table : tables)
            run(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(table.table, table.key), {table.storedKey});
        run("UPDATE Cardio..tbHrtMaster SET requeststatus = 'X'");
    };
    // A commit made and one never made; a network that drops the answer tells no other sentence.
    using Way = test::LostCommit::Way;
    for (const test::LostCommit::Case& lost : test::LostCommit::kCases) {
        if (lost.way == Way::NetworkDropsAnswer)
            continue;
        SCOPED_TRACE(lost.name);
        db::ConnectionOptions options = scratch().options();
        std::string whyNot;
        const std::unique_ptr<test::LostCommit> way = test::LostCommit::to(lost.way, options, whyNot);
        ASSERT_TRUE(way) << whyNot;
        test::LostCommit& road = *way;
        forgetStationSaves();
        gblConnection = db::Connection::open(options);
        auto form = open();
        ASSERT_TRUE(form);
        QApplication::setActiveWindow(form.get());
        if (verifySteps.contains(Step::SupervisorVerify)) {
            test::ViewerRecorder viewers;
            ASSERT_TRUE(form->Save_Heart()) << prompts.texts().join(" | ").toStdString();
        }
        const Command pressed{"Verify", form->cmdVerify, verifySteps};
        prompts.clear();
        answerVerify(pressed, prompts);
        road.loseNextCommit();
        {
            test::ViewerRecorder viewers;
            pressed.button->click();
        }
        road.passAgain();
        EXPECT_TRUE(prompts.wasAsked(db::notConfirmedText({}, {}, QStringLiteral("Verify")))) << prompts.texts().join(" | ").toStdString();
        for (const QString& told : prompts.texts())
            EXPECT_FALSE(told.contains(QStringLiteral("this save")) || told.contains(QStringLiteral("next Save"))) << told.toStdString();

        QElapsedTimer waited;
        for (waited.start(); !db::UnconfirmedSaves::notKnown(gblConnection.get()).isEmpty() && waited.elapsed() < 5000;)
            QThread::msleep(50);
        prompts.clear();
        {
            test::ViewerRecorder viewers;
            // The form's first command that saves, Save or Print.
            writingCommands(*form).first().button->click();
        }
        const QString told = prompts.texts().join(QStringLiteral(" | "));
        EXPECT_FALSE(told.contains(QStringLiteral("earlier Save ("))) << told.toStdString();
        if (lost.committed())
            EXPECT_TRUE(told.contains(QStringLiteral("earlier Verify (")) && told.contains(QStringLiteral("verifi"))) << told.toStdString();
        form.reset();
        clear();
    }
}

INSTANTIATE_TEST_SUITE_P(Registry, RegistryOwnerTest, ::testing::ValuesIn(test::registeredResultForms()),
                         [](const auto& info) { return test::testNameOf(info.param); });

} // namespace
