/*
 * Checks the registration of walk-in patients, both through the data layer's registerWalkInPatient
 * and through the frmPatients window. A registration takes the next number from a counter row and
 * stores the patient under it; the window then hands that number to the assessment window, which
 * RecordingWindows stands in for and logs. Window tests queue their answers to the prompts and a
 * handler before exec, since exec blocks until the handler has closed the window. Several tests
 * lose the answer to a commit on purpose and follow what later Saves do about it.
 */
#include "platform/ui/FormBehaviour.h"
#include "patients/RecordingWindows.h"
#include "patients/frmListPatient.h"
#include "patients/PatientData.h"
#include "platform/database/SaveOnce.h"
#include "patients/frmPatients.h"
#include "platform/suite/SuiteTestSupport.h"
#include "platform/suite/clscodesearch.h"
#include "shared/LoggedInTest.h"
#include "support/LostCommit.h"
#include "support/ModalDriver.h"
#include "support/TextFits.h"
#include "support/SaveUnderWay.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTest>
#include <QThread>
#include <QToolButton>
#include <functional>
#include <iostream>

using namespace cardio;
using cardio::ui::Answer;

namespace {

class WalkInRegistrationTest : public test::LoggedInTest {
protected:
    test::SaveUnderWay m_saveUnderWay;   // the data layer's saves called without their windows

protected:
    // Leaves one counter row holding the given last number and removes the walkinnum counter too,
    // so a case starts from this number alone. The transnum is left empty, for the registration to
    // fill in.
    void setCounter(const QString& lastopd)
    {
        run(QStringLiteral("DELETE FROM Patient_Data..tbLastWalkInNum"));
        run(QStringLiteral("DELETE FROM Cardio..tbHrtCounters WHERE CounterName = 'walkinnum'"));
        run(QStringLiteral("INSERT INTO Patient_Data..tbLastWalkInNum (lastopd, transnum) VALUES (?, '')"), {lastopd});
    }
    QString counter() { return value(QStringLiteral("SELECT lastopd FROM Patient_Data..tbLastWalkInNum")).toString(); }
    int walkIns() { return value(QStringLiteral("SELECT COUNT(*) FROM Patient_Data..tbCashPatient")).toInt(); }
    // A complete patient that registers without complaint. The birth date is left out by default,
    // and tests change one field at a time to provoke one refusal.
    static patients::WalkInPatient patient(const QString& birthDate = QString())
    {
        return {QStringLiteral("CRUZ"), QStringLiteral("ANA"), QStringLiteral("B"), QStringLiteral("1 MAIN ST."),
                QStringLiteral("POBLACION"), QString(), QStringLiteral("F"), birthDate, QStringLiteral("1"), QStringLiteral("40")};
    }
};

TEST_F(WalkInRegistrationTest, TheNextNumberKeepsThePrefixAndDropsLeadingZeros)
{
    const struct {
        const char* last;
        const char* hospitalNumber;
        // X0099 splits into the prefix X and 99, giving X100 and the digits 100. A leading blank
        // is dropped, and a prefix without digits counts from 0, so X gives X1.
        const char* digits;
    } cases[] = {{"X0099", "X100", "100"}, {" 0099", "100", "100"}, {"X", "X1", "1"}, {"W0000002", "W3", "3"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.last);
        setCounter(QString::fromLatin1(c.last));
        // Patients of the earlier cases stay in the table, which is why the name below is looked
        // up by the hospital number and not by a count.
        EXPECT_EQ(patients::registerWalkInPatient(conn(), patient()).hospitalNumber, QString::fromLatin1(c.hospitalNumber));
        EXPECT_EQ(counter(), QString::fromLatin1(c.hospitalNumber));
        EXPECT_EQ(value(QStringLiteral("SELECT transnum FROM Patient_Data..tbLastWalkInNum")).toString(), QString::fromLatin1(c.digits));
        EXPECT_EQ(value(QStringLiteral("SELECT LastName FROM Patient_Data..tbCashPatient WHERE HospNum = ?"), {QString::fromLatin1(c.hospitalNumber)}).toString(),
                  QStringLiteral("CRUZ"));
    }
    // The next registration follows on.
    EXPECT_EQ(patients::registerWalkInPatient(conn(), patient(QStringLiteral("03/14/1980"))).hospitalNumber, QStringLiteral("W4"));
    EXPECT_TRUE(value(QStringLiteral("SELECT BirthDate FROM Patient_Data..tbCashPatient WHERE HospNum = 'W4'")).isValid());
}

TEST_F(WalkInRegistrationTest, AFailedSaveLeavesTheCounterAndStaysOpen)
{
    setCounter(QStringLiteral("W0000002"));
    // There is no month 13, so the save fails. Neither the counter nor the patient table may show
    // a trace of it, or a number would be used up for nobody.
    EXPECT_THROW(patients::registerWalkInPatient(conn(), patient(QStringLiteral("13/45/2000"))), db::DatabaseError);
    EXPECT_EQ(counter(), QStringLiteral("W0000002"));
    EXPECT_EQ(walkIns(), 0);

    test::RecordingWindows windows;
    // Answers are used up in the order in which the prompts appear, so the three have to match the
    // flow: save, failure message, then leaving with unsaved changes.
    prompts.answer(Answer::Yes);   // Save: "Are you sure?"
    prompts.answer(Answer::Ok);    // "Data Not Successfully Saved!"
    prompts.answer(Answer::Yes);   // closing with changes
    bool stayedOpen = false;
    test::onNext<frmPatients>([&](frmPatients* w) {
        w->txtLastName->setText(QStringLiteral("CRUZ"));
        w->mskBdate->setText(QStringLiteral("13/45/2000"));
        w->cmdSave->click();
        // The click returns after its prompts are answered, so the window's visibility here tells
        // whether the failed save closed it.
        stayedOpen = w->isVisible();
        w->cmdExit->click();
    });
    frmPatients::instance().exec();
    EXPECT_TRUE(stayedOpen);
    // The message says why, beside the system's own text.
    ASSERT_GE(prompts.asked().size(), 2);
    EXPECT_TRUE(prompts.asked()[1].text.startsWith(QStringLiteral("Data Not Successfully Saved!\n\n"))) << prompts.asked()[1].text.toStdString();
    EXPECT_TRUE(prompts.asked()[1].text.contains(QStringLiteral("13/45/2000")));
    EXPECT_EQ(counter(), QStringLiteral("W0000002"));
    // A registration that failed must not open the assessment, which would be looking for a number
    // nobody has.
    EXPECT_TRUE(windows.assessment.calls.isEmpty());
    // A missing counter row fails the same way.
    run(QStringLiteral("DELETE FROM Patient_Data..tbLastWalkInNum"));
    EXPECT_THROW(patients::registerWalkInPatient(conn(), patient()), db::DatabaseError);
    EXPECT_EQ(walkIns(), 0);
}

TEST_F(WalkInRegistrationTest, RefusesImpossibleBirthDatesAndOverlongTextsByName)
{
    setCounter(QStringLiteral("W0000002"));
    // The limits move with the calendar, so the edge dates are worked out from today instead of
    // being written down.
    const QDate today = QDate::currentDate();
    auto text = [](const QDate& date) { return date.toString(QStringLiteral("MM/dd/yyyy")); };
    const struct {
        QString birthDate;
        QString refusal;
    } dates[] = {
        {QStringLiteral("12/31/9999"), QStringLiteral("The birth date 12/31/9999 is in the future.")},
        {QStringLiteral("01/01/0001"), QStringLiteral("The birth date 01/01/0001 is more than 150 years back.")},
        {text(today.addDays(1)), QStringLiteral("The birth date %1 is in the future.").arg(text(today.addDays(1)))},
        {text(today.addYears(-150).addDays(-1)),
         QStringLiteral("The birth date %1 is more than 150 years back.").arg(text(today.addYears(-150).addDays(-1)))},
    };
    for (const auto& c : dates) {
        SCOPED_TRACE(c.birthDate.toStdString());
        try {
            patients::registerWalkInPatient(conn(), patient(c.birthDate));
            // Reached when nothing was thrown, which would otherwise pass unnoticed. The try block
            // is used because the wording of the refusal is checked as well.
            ADD_FAILURE() << "registered";
        } catch (const db::DatabaseError& e) {
            EXPECT_EQ(e.message(), c.refusal);
        }
    }
    EXPECT_EQ(walkIns(), 0);
    patients::WalkInPatient overlong = patient();
    // Far over the column's 50 characters. The refusal names the field and its limit, so the clerk
    // knows which box to shorten.
    overlong.lastName = QString(10000, QLatin1Char('X'));
    try {
        patients::registerWalkInPatient(conn(), overlong);
        ADD_FAILURE() << "registered";
    } catch (const db::DatabaseError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("The Last Name is longer than 50 characters."));
    }
    EXPECT_EQ(walkIns(), 0);
    // One below the range, one above it, and one that is not a number as a whole although it
    // begins with a digit.
    for (const QString& age : {QStringLiteral("-5"), QStringLiteral("151"), QStringLiteral("5X")}) {
        patients::WalkInPatient aged = patient();
        aged.age = age;
        try {
            patients::registerWalkInPatient(conn(), aged);
            ADD_FAILURE() << "registered at age " << age.toStdString();
        } catch (const db::DatabaseError& e) {
            EXPECT_EQ(e.message(), QStringLiteral("The Age %1 is not a number of years from 0 to 150.").arg(age));
        }
    }
    EXPECT_EQ(walkIns(), 0);
    // The edges are birth dates and ages.
    for (const QString& age : {QStringLiteral("0"), QStringLiteral("150")}) {
        patients::WalkInPatient aged = patient();
        aged.age = age;
        patients::registerWalkInPatient(conn(), aged);
    }
    EXPECT_EQ(walkIns(), 2);
    patients::registerWalkInPatient(conn(), patient(text(today)));
    patients::registerWalkInPatient(conn(), patient(text(today.addYears(-150))));
    EXPECT_EQ(walkIns(), 4);

    // The window's boxes take no more than their columns hold, and a refusal says why.
    test::RecordingWindows windows;
    prompts.answer(Answer::Yes);   // Save: "Are you sure?"
    prompts.answer(Answer::Ok);    // the refusal
    prompts.answer(Answer::Yes);   // closing with changes
    test::onNext<frmPatients>([&](frmPatients* w) {
        // The box for the last name stops at the same 50 characters that the data layer's refusal
        // above names, so typing cannot run into that refusal.
        EXPECT_EQ(w->txtLastName->maxLength(), 50);
        EXPECT_EQ(w->txtHouse->maxLength(), 100);
        w->txtLastName->setText(QStringLiteral("CRUZ"));
        // The date is complete and exists in the calendar, so it gets past the box and is refused
        // by the save, whose reason the message has to carry.
        w->mskBdate->setText(QStringLiteral("12/31/9999"));
        w->cmdSave->click();
        w->cmdExit->click();
    });
    frmPatients::instance().exec();
    EXPECT_TRUE(prompts.wasAsked(QStringLiteral("Data Not Successfully Saved!\n\nThe birth date 12/31/9999 is in the future.")));
    EXPECT_EQ(walkIns(), 4);
}

// An age typed out of range is refused naming its box, and the window keeps what was typed.
TEST_F(WalkInRegistrationTest, ATypedAgeOutOfRangeIsRefusedNamingItsBox)
{
    setCounter(QStringLiteral("W0000002"));
    test::RecordingWindows windows;
    prompts.answer(Answer::Yes);   // Save: "Are you sure?"
    prompts.answer(Answer::Ok);    // the refusal
    prompts.answer(Answer::Yes);   // closing with changes
    // Read after the refused save and before the window closes, to show that the typed value was
    // not reset.
    QString ageAfterSave;
    test::onNext<frmPatients>([&](frmPatients* w) {
        // Keys are sent one by one here instead of setting the text, so that whatever the box does
        // with typing takes part.
        QTest::keyClicks(w->txtLastName, QStringLiteral("cruz"));
        QTest::keyClicks(w->txtAge, QStringLiteral("-5"));
        w->cmdSave->click();
        ageAfterSave = w->txtAge->text();
        w->cmdExit->click();
    });
    frmPatients::instance().exec();
    ASSERT_GE(prompts.asked().size(), 2);
    EXPECT_EQ(prompts.asked()[1].text, QStringLiteral("Data Not Successfully Saved!\n\nThe Age -5 is not a number of years from 0 to 150."));
    EXPECT_EQ(ageAfterSave, QStringLiteral("-5"));
    EXPECT_EQ(walkIns(), 0);
    // The refusal comes without using up a number: the counter still holds the value it was set
    // to.
    EXPECT_EQ(counter(), QStringLiteral("W0000002"));
}

// The birth date typed and left gives the completed years, shown and stored: a year more only
// from the birthday on. The box is left as a user leaves it, in the active window.
TEST_F(WalkInRegistrationTest, TheAgeOfATypedBirthDateIsTheCompletedYears)
{
    const QDate today = QDate::currentDate();
    const struct {
        QDate birth;
        const char* age;
    } cases[] = {{today.addYears(-40).addDays(1), "39"}, {today.addYears(-40), "40"}, {today.addDays(1).addYears(-1), "0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.birth.toString().toStdString());
        // Each case stores a patient as W3, so the table is emptied and the counter set back
        // first; otherwise the later lookup of W3 would mix cases.
        run(QStringLiteral("DELETE FROM Patient_Data..tbCashPatient"));
        setCounter(QStringLiteral("W0000002"));
        test::RecordingWindows windows;
        prompts.answer(Answer::Yes);   // Save: "Are you sure?"
        QString shown;
        test::onNext<frmPatients>([&](frmPatients* w) {
            w->activateWindow();
            // Focus moves between boxes only in the active window, and the age is worked out when
            // the birth date loses the focus.
            EXPECT_TRUE(QTest::qWaitForWindowActive(w));
            QTest::keyClicks(w->txtLastName, QStringLiteral("cruz"));
            w->mskBdate->setFocus();
            w->mskBdate->setCursorPosition(0);
            // Only the digits are typed; the slashes are part of the box's mask.
            QTest::keyClicks(w->mskBdate, c.birth.toString(QStringLiteral("MMddyyyy")));
            QTest::keyClick(w->mskBdate, Qt::Key_Tab);
            // Shows that Tab really left the birth date, so the age read next is the one worked
            // out on leaving.
            EXPECT_EQ(QApplication::focusWidget(), w->txtAge);
            shown = w->txtAge->text();
            w->cmdSave->click();
        });
        frmPatients::instance().exec();
        EXPECT_EQ(shown, QLatin1String(c.age));
        EXPECT_EQ(value(QStringLiteral("SELECT Age FROM Patient_Data..tbCashPatient WHERE HospNum = 'W3'")).toString(), QLatin1String(c.age));
    }
}

// The mark of a birth date not on record (01/01/1900) typed and left keeps the age the clerk
// typed, shown and stored with it.
TEST_F(WalkInRegistrationTest, TheMarkOfAnUnknownBirthDateKeepsTheTypedAge)
{
    setCounter(QStringLiteral("W0000002"));
    test::RecordingWindows windows;
    prompts.answer(Answer::Yes);   // Save: "Are you sure?"
    QString shown;
    test::onNext<frmPatients>([&](frmPatients* w) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));   // leaving the birth date is a focus change
        QTest::keyClicks(w->txtLastName, QStringLiteral("cruz"));
        // The age goes in first, so that leaving the birth date has something to overwrite.
        QTest::keyClicks(w->txtAge, QStringLiteral("35"));
        w->mskBdate->setFocus();
        w->mskBdate->setCursorPosition(0);
        // Worked out like any other date, this one would give an age of well over 100 in place of
        // the typed 35.
        QTest::keyClicks(w->mskBdate, QStringLiteral("01011900"));
        w->txtAge->setFocus();
        shown = w->txtAge->text();
        w->cmdSave->click();
    });
    frmPatients::instance().exec();
    EXPECT_EQ(shown, QStringLiteral("35"));
    EXPECT_EQ(value(QStringLiteral("SELECT Age FROM Patient_Data..tbCashPatient WHERE HospNum = 'W3'")).toString(), QStringLiteral("35"));
}

// A registration whose commit, or its answer, is lost is found out at the next Save: one
// patient under one number, handed to the assessment once, and the window names the number.
TEST_F(WalkInRegistrationTest, ARegistrationWhoseCommitLostItsAnswerIsFoundOutAtTheNextSaveAndWrittenOnce)
{
    const QString sure = QStringLiteral("Are you sure?");
    // Runs the body once for each way of losing a commit. In some of them the server has stored
    // the patient and in others it has not; lost.committed() tells which, and the expected
    // messages depend on it.
    test::LostCommit::forEachWay(scratch().options(), [&](const test::LostCommit::Case& lost, db::ConnectionOptions& options, test::LostCommit& road) {
        run(QStringLiteral("DELETE FROM Patient_Data..tbCashPatient"));
        // The station's list of unconfirmed saves outlasts a window, so it is emptied for each
        // way; the count of 1 expected below would otherwise include earlier ones.
        forgetStationSaves();
        setCounter(QStringLiteral("W0000002"));
        // The window saves through the global connection, so that is the one to open with these
        // options if its commit is to get lost.
        gblConnection = db::Connection::open(options);
        test::RecordingWindows windows;
        QStringList first;
        qsizetype kept = 0;
        bool stayedOpen = false;
        test::onNext<frmPatients>([&](frmPatients* w) {
            QTest::keyClicks(w->txtLastName, QStringLiteral("cruz"));
            QTest::keyClicks(w->txtFirstName, QStringLiteral("ana"));
            prompts.clear();
            // Set just before the click and lifted right after it, so that this one save is hit
            // and the later presses reach the server.
            road.loseNextCommit("INSERT INTO patient_data.tbCashPatient");
            w->cmdSave->click();
            road.passAgain();
            first = prompts.texts();
            // The save has to be listed as not known before the next press, because that press
            // finds out from the list that there is something to ask the server about.
            kept = db::UnconfirmedSaves::notKnown().size();
            stayedOpen = w->isVisible();
            // Pressed until the server tells: a session it has not yet seen end holds its transaction.
            QElapsedTimer waited;
            // Presses Save every 50 ms for at most 5 seconds. The prompts are cleared before each
            // press, so what remains at the end is what the last press showed.
            for (waited.start(); w->isVisible() && waited.elapsed() < 5000; QThread::msleep(50)) {
                prompts.clear();
                w->cmdSave->click();
            }
            // Reached with the window still open only if the server did not settle the matter in
            // time; closing it lets exec return, and the checks below then fail instead of
            // hanging.
            if (w->isVisible())
                w->cmdExit->click();
        });
        frmPatients::instance().exec();
        EXPECT_EQ(first.join(QLatin1Char('|')).toStdString(), (QStringList{sure, db::notConfirmedText()}).join(QLatin1Char('|')).toStdString());
        EXPECT_TRUE(stayedOpen);
        EXPECT_EQ(kept, 1) << "the save went past the station's list of saves not confirmed";
        EXPECT_EQ(walkIns(), 1);
        const QString number = value(QStringLiteral("SELECT HospNum FROM Patient_Data..tbCashPatient")).toString();
        // If the commit had reached the server, the press tells that the patient was saved earlier
        // and under which number. If not, it registers as usual and shows nothing beyond the first
        // question.
        const QStringList told = lost.committed() ? QStringList{sure, db::savedEarlierText(QStringLiteral("walk-in patient %1, CRUZ, ANA").arg(number))}
                                                  : QStringList{sure};
        EXPECT_EQ(prompts.texts().join(QLatin1Char('|')).toStdString(), told.join(QLatin1Char('|')).toStdString());
        // One number and one search, so the assessment was opened once, although Save was pressed
        // at least twice.
        EXPECT_EQ(windows.assessment.calls.join(QLatin1Char('|')).toStdString(), ("HospitalNumber=" + number + "|SearchNow=1").toStdString());
        // Puts the fixture's own connection back, so that nothing goes on using the one whose
        // commit was lost.
        gblConnection = connection();
    });
}

// A registration whose answer was lost, its window closed, another window's Save meanwhile:
// the same patient typed in a new opening is asked about, naming the number and name that were
// stored, and the default No writes nothing, at this Save and the next, so the patient is
// registered once.
TEST_F(WalkInRegistrationTest, TheSamePatientTypedAgainAfterALostAnswerIsToldWhatWasStoredAndRegisteredOnce)
{
    const QString sure = QStringLiteral("Are you sure?");
    test::LostCommit::forEachWay(scratch().options(), [&](const test::LostCommit::Case& lost, db::ConnectionOptions& options, test::LostCommit& road) {
        run(QStringLiteral("DELETE FROM Patient_Data..tbCashPatient"));
        forgetStationSaves();
        setCounter(QStringLiteral("W0000002"));
        gblConnection = db::Connection::open(options);
        test::RecordingWindows windows;
        prompts.answer(Answer::Yes);
        // Both openings type exactly the same name, which is what lets the second be recognised as
        // the patient of the lost save.
        const auto typePatient = [](frmPatients* w) {
            QTest::keyClicks(w->txtLastName, QStringLiteral("cruz"));
            QTest::keyClicks(w->txtFirstName, QStringLiteral("ana"));
        };
        test::onNext<frmPatients>([&](frmPatients* w) {
            typePatient(w);
            road.loseNextCommit("INSERT INTO patient_data.tbCashPatient");
            w->cmdSave->click();
            road.passAgain();
            prompts.answer(Answer::Yes);   // closed all the same
            w->cmdExit->click();
        });
        frmPatients::instance().exec();
        // Another window's save has to go through on the same connection while the lost
        // registration is still on the list.
        EXPECT_EQ(test::LostCommit::anotherWindowSaves(*gblConnection).toStdString(), "written");

        QStringList told, again;
        bool stayedOpen = false;
        test::onNext<frmPatients>([&](frmPatients* w) {
            typePatient(w);
            QElapsedTimer waited;
            // A commit that never reached the server may still stand open there a moment.
            for (waited.start(); w->isVisible() && waited.elapsed() < 5000; QThread::msleep(50)) {
                prompts.clear();
                w->cmdSave->click();
                told = prompts.texts();
                if (!told.join(QLatin1Char('|')).contains(QLatin1String("has not told yet")))
                    break;
            }
            stayedOpen = w->isVisible();
            if (stayedOpen) {
                prompts.clear();
                // A second press must ask again and name the number again; a warning given just
                // once would let the next press register the patient twice.
                w->cmdSave->click();
                again = prompts.texts();
                prompts.answer(Answer::Yes);
                w->cmdExit->click();
            }
        });
        frmPatients::instance().exec();
        EXPECT_EQ(walkIns(), 1);
        // Either way one patient is in the table. If the first commit was stored, this opening
        // refuses to add another and stays open; if it was not, this opening's save is the one
        // that registers, and the window closes.
        if (lost.committed()) {
            const QString number = value(QStringLiteral("SELECT HospNum FROM Patient_Data..tbCashPatient")).toString();
            EXPECT_TRUE(stayedOpen);
            EXPECT_TRUE(told.join(QLatin1Char('|')).contains(QStringLiteral("as walk-in patient %1, CRUZ, ANA. Register the patient again?").arg(number)))
                << told.join(QLatin1Char('|')).toStdString();
            EXPECT_TRUE(again.join(QLatin1Char('|')).contains(number)) << "pressed again once told";
        } else {
            EXPECT_FALSE(stayedOpen) << told.join(QLatin1Char('|')).toStdString();
        }
        gblConnection = connection();
    });
}

// A registration of CRUZ, ANA whose answer was lost, stored as W3; then another person, or the
// same person's name corrected, typed and saved. In the same window it is asked about, naming
// who was stored and who is typed: No (the default) registers no one, says so and opens nothing;
// Yes registers the one typed and opens the assessment on that number. In a new opening the
// earlier try is the window's no more: the one typed is registered as anyone is. W3 is never
// taken for the person typed.
TEST_F(WalkInRegistrationTest, AnotherPersonTypedAfterALostAnswerIsAskedAboutAndNeverTakenForTheStoredOne)
{
    struct Typed {
        const char* name;
        const char* last;
        const char* first;
        // The name as the messages and the table show it, in capitals with the last name first,
        // for comparing with what is typed in small letters.
        const char* told;
    };
    const Typed people[] = {{"another person", "santos", "ben", "SANTOS, BEN"}, {"the same person's name corrected", "cruz", "anna", "CRUZ, ANNA"}};
    enum class Then { SameWindowNo, SameWindowYes, NewOpening };
    const std::pair<Then, const char*> thens[] = {{Then::SameWindowNo, "in the same window, No"},
                                                  {Then::SameWindowYes, "in the same window, Yes"},
                                                  {Then::NewOpening, "in a new opening"}};
    const QString sure = QStringLiteral("Are you sure?");
    const auto typeName = [](frmPatients* w, const char* last, const char* first) {
        // In the same window the boxes still hold the first patient's name, and typing would be
        // added to it.
        w->txtLastName->clear();
        w->txtFirstName->clear();
        QTest::keyClicks(w->txtLastName, QString::fromLatin1(last));
        QTest::keyClicks(w->txtFirstName, QString::fromLatin1(first));
    };
    const auto exitAnyway = [this](frmPatients* w) {
        // A Yes queued for a window that has already closed would stay behind and answer a later
        // prompt.
        if (!w->isVisible())
            return;
        prompts.answer(Answer::Yes);
        w->cmdExit->click();
    };
    for (const Typed& person : people) {
        for (const auto& [then, thenName] : thens) {
            SCOPED_TRACE(std::string(person.name) + ", " + thenName);
            db::ConnectionOptions options = scratch().options();
            std::string whyNot;
            // This way is picked because the commit is stored although its answer is lost: each
            // case relies on W3 being in the table. Where it cannot be set up, the test is skipped
            // with the reason.
            const auto road = test::LostCommit::to(test::LostCommit::Way::AnswerThenReset, options, whyNot);
            if (!road)
                GTEST_SKIP() << whyNot;
            run(QStringLiteral("DELETE FROM Patient_Data..tbCashPatient"));
            forgetStationSaves();
            setCounter(QStringLiteral("W0000002"));
            gblConnection = db::Connection::open(options);
            test::RecordingWindows windows;
            QStringList told;
            bool stayedOpen = false;
            // Serves both for the window still open after the lost save and as the handler of a
            // new opening, so the three situations run the same steps.
            const auto saveTyped = [&](frmPatients* w) {
                typeName(w, person.last, person.first);
                prompts.clear();
                // Two answers are queued because the question about the second patient comes after
                // the usual one. The No case queues nothing and so relies on the default.
                if (then == Then::SameWindowYes) {
                    prompts.answer(Answer::Yes);   // "Are you sure?"
                    prompts.answer(Answer::Yes);   // "... as well?"
                }
                w->cmdSave->click();
                told = prompts.texts();
                stayedOpen = w->isVisible();
                exitAnyway(w);
            };
            test::onNext<frmPatients>([&](frmPatients* w) {
                typeName(w, "cruz", "ana");
                road->loseNextCommit("INSERT INTO patient_data.tbCashPatient");
                w->cmdSave->click();
                road->passAgain();
                QElapsedTimer waited;
                // Waits up to 5 seconds until no save on this connection is still unknown, so that
                // the Save under test meets a settled result and not a message that the server has
                // not told yet.
                for (waited.start(); !db::UnconfirmedSaves::notKnown(gblConnection.get()).isEmpty() && waited.elapsed() < 5000;)
                    QThread::msleep(50);
                if (then == Then::NewOpening)
                    exitAnyway(w);
                else
                    saveTyped(w);
            });
            frmPatients::instance().exec();
            if (then == Then::NewOpening) {
                test::onNext<frmPatients>(saveTyped);
                frmPatients::instance().exec();
            }
            const QString typed = QString::fromLatin1(person.told);
            const QString joined = told.join(QLatin1Char('|'));
            // Checked in all cases: whatever was answered, the stored patient keeps the number W3
            // and the original name.
            EXPECT_EQ(value(QStringLiteral("SELECT LastName || ', ' || FirstName FROM Patient_Data..tbCashPatient WHERE HospNum = 'W3'")).toString(),
                      QStringLiteral("CRUZ, ANA"));
            // The time of the lost save is the one part that cannot be known beforehand, so it is
            // matched as two pairs of digits. The name is escaped, and the anchors allow no
            // further text.
            const QRegularExpression question(
                QStringLiteral("^A Save whose answer the connection lost registered CRUZ, ANA as walk-in W3 at \\d\\d:\\d\\d\\. Register %1 as well\\?$")
                    .arg(QRegularExpression::escape(typed)));
            switch (then) {
            case Then::SameWindowNo:
                // The usual question, the question about the second patient, and the notice that
                // nobody was registered. The size is asserted first because the entries are then
                // read by index.
                ASSERT_EQ(told.size(), 3) << joined.toStdString();
                EXPECT_TRUE(question.match(told[1]).hasMatch()) << told[1].toStdString();
                EXPECT_EQ(told[2], QStringLiteral("%1 was not registered. The earlier Save registered walk-in patient W3, CRUZ, ANA.").arg(typed));
                EXPECT_TRUE(stayedOpen) << "the window closed on what it did not register";
                EXPECT_EQ(walkIns(), 1);
                EXPECT_TRUE(windows.assessment.calls.isEmpty()) << windows.assessment.calls.join(QLatin1Char('|')).toStdString();
                break;
            case Then::SameWindowYes:
                ASSERT_EQ(told.size(), 2) << joined.toStdString();
                EXPECT_TRUE(question.match(told[1]).hasMatch()) << told[1].toStdString();
                break;
            case Then::NewOpening: EXPECT_EQ(told, QStringList{sure}) << joined.toStdString(); break;
            }
            // On an empty list this compares an empty text and fails, where plain indexing would
            // go out of bounds.
            EXPECT_EQ(told.value(0), sure);
            // Yes in the same window and a new opening end alike: a second patient stored as W4,
            // and the assessment opened on W4 alone, with no call for W3.
            if (then != Then::SameWindowNo) {
                EXPECT_FALSE(stayedOpen) << joined.toStdString();
                EXPECT_EQ(walkIns(), 2);
                EXPECT_EQ(value(QStringLiteral("SELECT LastName || ', ' || FirstName FROM Patient_Data..tbCashPatient WHERE HospNum = 'W4'")).toString(), typed);
                EXPECT_EQ(windows.assessment.calls, (QStringList{"HospitalNumber=W4", "SearchNow=1"}));
            }
            gblConnection = connection();
        }
    }
}

TEST_F(WalkInRegistrationTest, AnApostropheIsStoredAsABacktickAndFoundAgain)
{
    setCounter(QStringLiteral("W0000002"));
    test::RecordingWindows windows;
    prompts.answer(Answer::Yes);
    test::onNext<frmPatients>([](frmPatients* w) {
        // The key presses turn the apostrophe into a backtick and the letters into capitals, so
        // o'brien is stored as O`BRIEN.
        QTest::keyClicks(w->txtLastName, QStringLiteral("o'brien"));
        QTest::keyClicks(w->txtFirstName, QStringLiteral("ann"));
        EXPECT_TRUE(w->cmdSave->isEnabled());
        w->cmdSave->click();
    });
    frmPatients::instance().exec();
    EXPECT_EQ(value(QStringLiteral("SELECT LastName FROM Patient_Data..tbCashPatient WHERE HospNum = 'W3'")).toString(),
              QStringLiteral("O`BRIEN"));
    EXPECT_EQ(windows.assessment.calls, (QStringList{"HospitalNumber=W3", "SearchNow=1"}));

    frmListPatient& lookup = frmListPatient::instance();
    lookup.cboPatientType->setCurrentIndex(2);
    lookup.cboSearchBy->setCurrentIndex(0);
    lookup.txtTextSearch->clear();
    // The search box changes the apostrophe in the same way. Without that, the text typed here
    // would not match the stored name.
    QTest::keyClicks(lookup.txtTextSearch, QStringLiteral("o'b"));
    EXPECT_EQ(lookup.txtTextSearch->text(), QStringLiteral("O`B"));
    lookup.Search();
    ASSERT_EQ(lookup.mfgrdPatient->rowCount(), 1);
    EXPECT_EQ(lookup.mfgrdPatient->item(0, 0)->text(), QStringLiteral("W3"));
    // The list shows the apostrophe and keeps the stored name.
    EXPECT_TRUE(lookup.mfgrdPatient->item(0, 1)->text().startsWith(QStringLiteral("O'BRIEN, ANN")));
    // The cell has two texts: the item's own, shown with the apostrophe, and the one cellText
    // returns, which keeps the backtick. Code that needs the stored name has to use cellText.
    EXPECT_TRUE(ui::cellText(lookup.mfgrdPatient, 0, 1).startsWith(QStringLiteral("O`BRIEN, ANN")));
}

// One Enter or one click opens at most one pick list, a known code none: the list taking the
// focus, or the focus moving on after a look-up, is not the user leaving the box.
TEST_F(WalkInRegistrationTest, OneActionOpensOneListAndAKnownCodeNone)
{
    loadDemoData();
    // The window's pick lists and code look-ups go through this global. It is reset at the end, so
    // that later tests do not inherit it.
    gblCodeSearch = std::make_shared<clscodesearch>();
    gblCodeSearch->setConnection(connection());
    gblCodeSearch->setSearchMode(true);
    struct Case {
        const char* action;
        std::function<void(frmPatients*)> act;
        // How many pick lists the action may open, followed by the texts the two boxes must hold
        // afterwards. An empty text means that the opened list chose nothing.
        int lists;
        QString civilStatus, town;
    };
    const Case cases[] = {
        {"Enter in the empty civil status",
         [](frmPatients* w) {
             w->txtCivilStatus->setFocus();
             QTest::keyClick(w->txtCivilStatus, Qt::Key_Return);
         },
         1, "", ""},
        {"a known civil status code and Enter",
         [](frmPatients* w) {
             w->txtCivilStatus->setFocus();
             // The typed code is replaced by its name, so 1 shows as SINGLE, and Return opens no
             // list because the code was found.
             QTest::keyClicks(w->txtCivilStatus, QStringLiteral("1"));
             QTest::keyClick(w->txtCivilStatus, Qt::Key_Return);
         },
         0, "SINGLE", ""},
        {"the button beside the empty town, the town box focused",
         [](frmPatients* w) {
             w->txtTown->setFocus();
             // The click takes the focus from the empty town box as well as pressing the button.
             // If both opened a list, the count would be 2.
             QTest::mouseClick(w->cmdTown, Qt::LeftButton);
         },
         1, "", ""},
        {"a known zip code typed in the town, then Tab",
         [](frmPatients* w) {
             w->txtTown->setFocus();
             QTest::keyClicks(w->txtTown, QStringLiteral("1000"));
             QTest::keyClick(w->txtTown, Qt::Key_Tab);
         },
         0, "", "DEMO CITY, METRO DEMO - 1000"},
    };
    for (const Case& c : cases) {
        test::onNext<frmPatients>([&](frmPatients* w) {
            w->activateWindow();
            // Starts from a box that no case is about, so that the action's own setFocus is a real
            // change of focus. The short wait lets the events of opening pass first.
            w->txtBarangay->setFocus();
            QTest::qWait(50);
            // Created after the window has settled, so that it counts lists opened by the action
            // alone.
            test::PickListWatch lists;
            c.act(w);
            // A second list would come from a focus event handled after the action has returned,
            // so time is given for it to appear before counting.
            QTest::qWait(300);
            EXPECT_EQ(lists.opened(), c.lists) << c.action;
            EXPECT_EQ(w->txtCivilStatus->text().toStdString(), c.civilStatus.toStdString()) << c.action;
            EXPECT_EQ(w->txtTown->text().toStdString(), c.town.toStdString()) << c.action;
            w->txtBarangay->setFocus();
            w->cmdIgnore->click();
            w->cmdExit->click();
        });
        frmPatients::instance().exec();
    }
    gblCodeSearch.reset();
}

// A town looked up by its zip code shows whole, town, province and code, for every town of
// the demo, even with the window at its smallest.
TEST_F(WalkInRegistrationTest, ALookedUpTownShowsWholeInTheSmallestWindow)
{
    loadDemoData();
    gblCodeSearch = std::make_shared<clscodesearch>();
    gblCodeSearch->setConnection(connection());
    gblCodeSearch->setSearchMode(true);
    for (const char* zip : {"1000", "2000", "3000"}) {
        test::onNext<frmPatients>([zip](frmPatients* w) {
            w->activateWindow();
            w->txtBarangay->setFocus();
            QTest::qWait(50);
            w->txtTown->setFocus();
            QTest::keyClicks(w->txtTown, QString::fromLatin1(zip));
            QTest::keyClick(w->txtTown, Qt::Key_Tab);
            // The ending shows that the look-up replaced the typed digits. The bare code would fit
            // into almost any box and make the check of the width worthless.
            EXPECT_TRUE(w->txtTown->text().endsWith(QStringLiteral(" - ") + QString::fromLatin1(zip))) << w->txtTown->text().toStdString();
            // A window cannot shrink below its minimum size, so asking for 0 by 0 gives the
            // smallest one. The events are processed so that the layout has its final widths
            // before the text is measured.
            w->resize(0, 0);
            QApplication::processEvents();
            test::expectTextFits(w->txtTown);
            w->txtBarangay->setFocus();
            w->cmdIgnore->click();
            w->cmdExit->click();
        });
        frmPatients::instance().exec();
    }
    gblCodeSearch.reset();
}

TEST_F(WalkInRegistrationTest, ClosingAsksOnlyAfterAChange)
{
    // An untouched window closes without a question, so no answer is queued for it.
    test::onNext<frmPatients>([](frmPatients* w) { w->cmdExit->click(); });
    frmPatients::instance().exec();
    EXPECT_TRUE(prompts.texts().isEmpty());

    prompts.answer(Answer::No);    // keep it open
    prompts.answer(Answer::Yes);
    bool openAfterNo = false;
    test::onNext<frmPatients>([&](frmPatients* w) {
        w->txtBarangay->setText(QStringLiteral("SAN ROQUE"));
        w->cmdExit->click();
        // Distinguishes the two presses: the first is answered No and must leave the window open,
        // the second is answered Yes and closes it.
        openAfterNo = w->isVisible();
        w->cmdExit->click();
    });
    frmPatients::instance().exec();
    EXPECT_TRUE(openAfterNo);
    EXPECT_EQ(prompts.texts(), (QStringList{"Are you sure?", "Are you sure?"}));
    // Emptying the last box changed disables Save, whatever the other boxes hold.
    test::onNext<frmPatients>([](frmPatients* w) {
        w->txtLastName->setText(QStringLiteral("CRUZ"));
        w->txtFirstName->setText(QStringLiteral("A"));
        // Save goes off although the last name still holds CRUZ: the box changed last decides, not
        // the boxes taken together.
        w->txtFirstName->clear();
        EXPECT_FALSE(w->cmdSave->isEnabled());
        w->cmdExit->click();
    });
    frmPatients::instance().exec();
}

} // namespace

// A click into the birth date beyond what is typed puts the typing where the typed part
// ends: the digits typed next fill the mask from there, none dropped. A click into the typed
// part places the cursor where it lands.
TEST_F(WalkInRegistrationTest, DigitsTypedAfterAClickIntoTheBirthDateAllStay)
{
    // Clicks at the places of the mask's characters, as the box lays them out.
    const auto clickAt = [](QLineEdit* box, int position) {
        // Walks from the left edge until the box reports the wanted cursor position, which holds
        // for whatever font is in use. For a position that is not reached it stops at the box's
        // width.
        int x = 0;
        while (x < box->width() && box->cursorPositionAt(QPoint(x, box->height() / 2)) < position)
            ++x;
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(x, box->height() / 2));
    };
    test::onNext<frmPatients>([&](frmPatients* w) {
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w));
        QLineEdit* box = w->mskBdate;
        const struct {
            const char* before;
            int clickedAt;
            const char* typed;
            // In the empty mask, clicks at 0, 4 and 10 all lead to 05/05/1982. With 0505 typed, a
            // click at 9 goes on with the year, while a click at 0 lets 12 overwrite the month:
            // 12/05/____.
            const char* shown;
        } cases[] = {{"", 4, "05051982", "05/05/1982"},     {"", 10, "05051982", "05/05/1982"}, {"", 0, "05051982", "05/05/1982"},
                     {"0505", 9, "1982", "05/05/1982"},     {"0505", 0, "12", "12/05/____"}};
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.before) + " clicked at " + std::to_string(c.clickedAt));
            box->clear();
            box->setFocus();
            QTest::keyClicks(box, QString::fromLatin1(c.before));
            // The focus has to be elsewhere beforehand, so that the click is what brings it into
            // the birth date, as it is for a user.
            w->txtAge->setFocus();
            clickAt(box, c.clickedAt);
            EXPECT_TRUE(box->hasFocus());
            // The keys go to whichever widget has the focus, as a keyboard's would, so digits are
            // not forced into the box if the click failed to reach it.
            if (QWidget* focused = QApplication::focusWidget())
                QTest::keyClicks(focused, QString::fromLatin1(c.typed));
            // The displayed text includes the mask's blanks, which the box's plain text leaves
            // out, so a half-filled date can be compared place by place.
            EXPECT_EQ(box->displayText().toStdString(), c.shown);
        }
        prompts.answer(Answer::Yes);   // closing with the age typed
        w->cmdExit->click();
    });
    frmPatients::instance().exec();
}
