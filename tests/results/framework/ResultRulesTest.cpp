// Rules every result form keeps, whatever its family: an option group keeps a stored code it
// does not show, a coded interpretation follows the typed text unless the form replaces it,
// and a new result keeps the form type its form takes (the request's or its exam's).
#include "AllResultForms.h"
#include "ResultTestSupport.h"
#include "platform/suite/SuiteTestSupport.h"
#include "platform/suite/clsCurrentUser.h"
#include "login/frmTransaction_UserValidation.h"
#include "results/framework/ResultForm.h"
#include "support/ModalDriver.h"
#include "shared/Globals.h"
#include "support/TextFits.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTest>
#include <QTextEdit>

using namespace cardio;
using namespace cardio::results;

namespace {

class ResultRulesTest : public test::ResultTest {
protected:
    void SetUp() override
    {
        ResultTest::SetUp();
        test::registerAllResultForms();
        gblStressProtocol.clear();
        run("INSERT INTO Cardio..tbHrt_Build_Technicians (TechnicianID, FirstName, MiddleName, LastName, Title) "
            "VALUES ('T1', 'ROSA', 'B', 'DIAZ', 'RMT')");
    }

    std::unique_ptr<ResultForm> open(const QString& name, bool showRecord)
    {
        return openRegistered<ResultForm>(name, showRecord, QStringLiteral("R1"));
    }

    // The stored value of a column of the form's exam row of R1.
    QString stored(const ResultForm& form, const QString& column)
    {
        const RecordDeclaration& exam = form.profile().exam;
        return text(QStringLiteral("SELECT COALESCE(%1, '') FROM %2 WHERE %3 = 'R1'").arg(column, exam.table, exam.key));
    }
};

// What the user does to an option group before the save: nothing, a click on a button, or a
// double-click that withdraws the button's choice.
struct OptionAction {
    enum Kind { None, Click, Withdraw } kind = None;
    QString button;
};

struct OptionCase {
    const char* form;
    QString column;
    QString stored;
    OptionAction action;
    QString expected;
};

void act(QWidget* form, const OptionAction& action)
{
    if (action.kind == OptionAction::None)
        return;
    auto* button = form->findChild<QRadioButton*>(action.button);
    ASSERT_TRUE(button) << action.button.toStdString();
    if (action.kind == OptionAction::Click)
        button->click();
    else
        QTest::mouseDClick(button, Qt::LeftButton);
}

// A code stored in a column is saved again as it stands when the group shows no option of
// it: a code no option has, or one whose option gave way to a button of another group that
// excludes it. A choice the user withdrew is stored empty, a new choice as its code.
TEST_F(ResultRulesTest, AnOptionGroupKeepsAStoredCodeItDoesNotShow)
{
    const OptionAction none;
    const QList<OptionCase> cases{
        {"frmStress", "CRF", "h", none, "h"},
        {"frmStress", "EKG1", "x", none, "x"},
        {"frmStress", "EKG3", "A", none, "A"},
        {"frmStress", "CRF", "h", {OptionAction::Click, "optCrf(1)"}, "G"},
        {"frmTreadMill_Ver2", "CRF", "q", none, "q"},
        {"frmStressTest", "Eva1", "z", none, "z"},
        {"frmABP", "av_block", "2", {OptionAction::Click, "optHigh"}, "2"},
        {"frmABP", "high_grade", "", {OptionAction::Click, "optHigh"}, "2"},
        {"frmABP", "av_block", "2", {OptionAction::Click, "optBlock_iii"}, "3"},
        {"frmABP", "basic", "Z", none, "Z"},
        {"frmCardiac", "devices", "9", none, "9"},
        {"frmTreadMillStress", "BPNORMAL", "X", {OptionAction::Withdraw, "optBP(0)"}, ""},
    };
    for (const OptionCase& c : cases) {
        const std::string where = std::string(c.form) + " " + c.column.toStdString() + " '" + c.stored.toStdString() + "'";
        auto form = open(QString::fromLatin1(c.form), false);
        ASSERT_TRUE(form) << where;
        ASSERT_TRUE(form->save(QString(), false)) << where;
        const RecordDeclaration& exam = form->profile().exam;
        run(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = 'R1'").arg(exam.table, c.column, exam.key), {c.stored});

        auto reopened = open(QString::fromLatin1(c.form), true);
        act(reopened.get(), c.action);
        ASSERT_TRUE(reopened->save(QString(), false)) << where;
        EXPECT_EQ(stored(*reopened, c.column), c.expected) << where;
        run(QStringLiteral("DELETE FROM %1").arg(exam.table));
        run("DELETE FROM Cardio..tbHrtLogBook");
    }
}

struct CodedCase {
    const char* form;
    QString typed;
    QString expected;   // after picking "Normal flow" and then "Soft plaque"
};

// The radiology search's coded interpretation goes after the typed text, each pick after the
// last, with the pairs of character 236 and a line feed taken out; the default entry forms
// replace the text with the pick.
TEST_F(ResultRulesTest, APickedCodedInterpretationFollowsTheTypedTextUnlessTheFormReplacesIt)
{
    run("INSERT INTO Build_File..tbcoHSNormalValues (Code, Description, Interpretation) VALUES ('N1', 'NORMAL', ?)",
        {QString(QStringLiteral("Normal ")) + QChar(236) + QChar(10) + QStringLiteral("flow")});
    run("INSERT INTO Build_File..tbcoHSNormalValues (Code, Description, Interpretation) VALUES ('N2', 'PLAQUE', 'Soft plaque')");
    const QString both = QStringLiteral("Typed. Normal flowSoft plaque");
    const QList<CodedCase> cases{
        {"frmHolter", "Typed. ", both},
        {"frm24HourHolter", "Typed. ", both},
        {"frm24Holter_QRN", "Typed. ", both},
        {"frm_24HourABPM_QRN", "Typed. ", both},
        {"frmEchoCardioVer2", "Typed. ", both},
        {"frmCarotidExam", "Typed. ", both},
        {"frmDefaultEntry", "Typed. ", "Soft plaque"},
        {"frmBZR_DefaultEntry", "Typed. ", "Soft plaque"},
    };
    for (const CodedCase& c : cases) {
        auto form = open(QString::fromLatin1(c.form), false);
        ASSERT_TRUE(form) << c.form;
        ASSERT_EQ(form->profile().coded, CodedSource::RadiologySearch) << c.form;
        auto* target = form->findChild<QTextEdit*>(form->profile().codedTarget);
        ASSERT_TRUE(target) << c.form;
        target->setPlainText(c.typed);
        for (const char* filter : {"NORMAL", "PLAQUE"}) {
            test::pickWithFilter(QString::fromLatin1(filter));
            form->cmdList_Click();
        }
        EXPECT_EQ(target->toPlainText(), c.expected) << c.form;
        test::cancelNextList();
        form->cmdList_Click();
        EXPECT_EQ(target->toPlainText(), c.expected) << c.form << ": nothing picked changes nothing";
    }
}

struct FormTypeCase {
    const char* form;
    QString expected;   // the request holds "Q", its exam's master row "X"
};

// A new result keeps the form type that its form takes: the request's where the form reads it
// from the request, the exam master's where the form reads the exam; the result log gets it.
TEST_F(ResultRulesTest, ANewResultKeepsTheFormTypeOfTheRequestOrOfItsExam)
{
    const QList<FormTypeCase> cases{
        {"frmStressTest", "Q"},
        {"frmStressTestVer1", "Q"},
        {"frmTreadMill", "Q"},
        {"frmTreadMill_Ver2", "Q"},
        {"frmStress", "Q"},
        {"frmDefaultEntry", "X"},
        {"frmEchoCardioVer2", "X"},
        {"frmTreadMillStress", "T"},
    };
    for (const FormTypeCase& c : cases) {
        auto form = open(QString::fromLatin1(c.form), false);
        ASSERT_TRUE(form) << c.form;
        EXPECT_EQ(form->keptFormType(), c.expected) << c.form;
        ASSERT_TRUE(form->save(QString(), false)) << c.form;
        EXPECT_EQ(text("SELECT FormType FROM Cardio..tbHrtLogBook WHERE RequestNum = 'R1'"), c.expected) << c.form;
        run("DELETE FROM Cardio..tbHrtLogBook");
    }
}

// Every form with a supervisor's Verify closes once it says "Result Successfully Verified!",
// the button clicked and the supervisor's id and code typed as a user does.
TEST_F(ResultRulesTest, ASupervisorsVerifyClosesTheFormOnceVerified)
{
    addEncipheredUser(QStringLiteral("SUP1"), QStringLiteral("CODE1"));
    QStringList verifying;
    int requests = 0;
    for (const QString& name : ResultForms::names()) {
        const QString request = QStringLiteral("V%1").arg(++requests);
        addRequest(request, QStringLiteral("EX1"), QStringLiteral("NV%1").arg(requests));
        auto form = openRegistered<ResultForm>(name, false, request);
        if (!form || !form->profile().commands.verify.contains(Step::SupervisorVerify))
            continue;
        SCOPED_TRACE(name.toStdString());
        verifying << name;
        ASSERT_TRUE(form->save(QString(), false));
        prompts.clear();
        prompts.answer(ui::Answer::Yes);
        test::typeSupervisorAtNextValidation();
        QTest::mouseClick(form->cmdVerify, Qt::LeftButton);
        EXPECT_EQ(text("SELECT COALESCE(VerifiedBy, '') FROM Cardio..tbHrtLogBook WHERE RequestNum = ?", {request}), "SUP1");
        EXPECT_TRUE(prompts.wasAsked(QStringLiteral("Result Successfully Verified!"))) << prompts.texts().join(" | ").toStdString();
        EXPECT_FALSE(form->isVisible());
    }
    for (const char* duplex : {"frmRenal", "frmAbdominalAorta"})
        EXPECT_TRUE(verifying.contains(QString::fromLatin1(duplex))) << duplex << " not among " << verifying.join(", ").toStdString();
}

// The header's name and code boxes show the demo's longest doctor's name and its code whole, as
// a new result shows the requesting doctor and a saved result its doctor and reader, and the town box the demo's
// longest town and province, on every form the demo site opens, even with the window at its
// smallest. A town picked where the window has no room left to widen its box without passing
// the screen shows from its start, whole in the box's tooltip.
TEST_F(ResultRulesTest, TheHeadersNameAndTownBoxesShowTheLongestDemoValuesWhole)
{
    gblClientName = QStringLiteral("DEMO");
    run("INSERT INTO Build_File..tbCoDoctor (DoctorID, LastName, FirstName, MiddleName) VALUES ('D003', 'GARCIA', 'ANA', 'DELA PAZ')");
    run("INSERT INTO Build_File..tbCoAddress (ZipCode, Town, Province) VALUES ('1000', 'DEMO CITY', 'METRO DEMO'), "
        "('2000', 'NORTH TOWN', 'NORTH PROVINCE'), ('3000', 'SOUTH TOWN', 'SOUTH PROVINCE')");
    run("UPDATE Cardio..tbHrtMaster SET DoctorID = 'D003' WHERE RequestNum = 'R1'");
    auto expectWhole = [](ResultForm& form, std::initializer_list<QLineEdit*> boxes) {
        form.resize(0, 0);
        QCoreApplication::processEvents();
        for (QLineEdit* box : boxes)
            test::expectTextFits(box);
    };
    auto expectTownShown = [](ResultForm& form) {
        form.resize(0, 0);
        QCoreApplication::processEvents();
        test::expectTextShownWithin(form.txtTown, ui::kSmallestClientArea.width());
    };
    const char* forms[] = {"frmAddECG", "frmEchoCardioVer2", "frmCarotidDuplex", "frmAddVenousLower_Ver2", "frmArterialLower_Ver2",
                           "frmAnkle_Ver2", "frmTreadMill_Ver2", "frm24HourHolter", "frmRenalArtery", "frmDefaultEntry"};
    int townsLookedUp = 0;
    for (const char* name : forms) {
        SCOPED_TRACE(name);
        auto form = open(QString::fromLatin1(name), false);
        ASSERT_TRUE(form);
        EXPECT_TRUE(form->txtDoctor->text().contains(QStringLiteral("GARCIA"))) << form->txtDoctor->text().toStdString();
        expectWhole(*form, {form->txtDoctor, form->txtDoctorId});
        form->activateWindow();
        QCoreApplication::processEvents();
        // The town of a stored zip code, as the address lookup names it (the zip code is the
        // patient's: shown, never typed).
        const bool townShown = form->txtZipCode->isVisibleTo(form.get());
        EXPECT_TRUE(form->txtZipCode->isReadOnly());
        const QStringList zips = townShown ? QStringList{"1000", "2000", "3000"} : QStringList{};
        for (const QString& zip : zips) {
            form->txtZipCode->setText(zip);
            EXPECT_TRUE(form->txtZipCode_Validate()) << zip.toStdString();
            EXPECT_TRUE(form->txtTown->text().contains(QStringLiteral(", "))) << zip.toStdString();
            expectTownShown(*form);
        }
        townsLookedUp += int(zips.size());
        form.reset();

        run("INSERT INTO Cardio..tbHrtLogBook (RequestNum, HospNum, IdNum, ItemID, TransDate, FormType, DoctorID, CardioId, UserID) "
            "VALUES ('R1', 'H1', 'A1', 'EX1', ?, 'X', 'D003', 'D003', 'CLERK')",
            {QDateTime(QDate::currentDate(), QTime(9, 30))});
        auto saved = open(QString::fromLatin1(name), true);
        ASSERT_TRUE(saved);
        EXPECT_TRUE(saved->txtReader->text().contains(QStringLiteral("GARCIA"))) << saved->txtReader->text().toStdString();
        expectWhole(*saved, {saved->txtDoctor, saved->txtReader, saved->txtDoctorId, saved->txtReaderId});
        run("DELETE FROM Cardio..tbHrtLogBook");
    }
    EXPECT_GT(townsLookedUp, 0) << "no form showed a town";
}

// The forms whose own description, or the frame it names, asks for the result-date check;
// every other registered form keeps a later day picked.
const QSet<QString>& formsThatCheckTheResultDate()
{
    static const QSet<QString> forms{
        // the result-entry protocol and the default forms
        "frmDefaultEntry", "frmEchoCheck", "frmBZR_DefaultEntry",
        // ECG result forms and the two site ECG forms
        "frmAddECG", "frmAddECGVer2", "frmAddECG_Ver2", "frmAddECGVer1", "frmAddECGLead", "frmECG_XVRD", "frmECG_QRN",
        "frmAnkle_Ver2",
        // the monitoring frame's forms
        "frmHolter", "frm24HourHolter", "frm24HourBP", "frmABPM", "frm24Holter_QRN", "frm_24HourABPM_QRN",
        // the verified duplex frame
        "frmRenal", "frmAbdominalAorta", "frmArterialUpper",
        // the first site's numbered-results template
        "frmBLV_ABDOMINAL_AORTA_DUPLEX_SCAN", "frmBLV_ARTERIAL_DUPLEX_SCAN_UPPER", "frmBLV_ARTERIAL_DUPLEX_SCAN_LOWER",
        "frmBLV_ABI", "frmBLV_CAROTID_DUPLEX", "frmBLV_ARTERIOVENOUS_FISTULA_DUPLEX_SCAN",
        "frmBLV_HEMODIALYSIS_ACCESS_GRAFT_DUPLEX_SCAN", "frmBLV_ARTERIOVENOUS_MAPPING_UPPER_LEFT",
        "frmBLV_ARTERIOVENOUS_MAPPING_UPPER_RIGHT", "frmBLV_VENOUS_DUPLEX_SCAN_LOWER", "frmBLV_VENOUS_DUPLEX_SCAN_UPPER",
        // the second site's numbered forms
        "frmTavoroRenalArtery", "frmTavoroABDAorta", "frmTavoroCarotidDS", "frmTavoroABI", "frmTavoroLowerExtremities",
        "frmTavoroUpperExtremities", "frmTavoroVenousLower", "frmTavoroVenousUpper", "frmTavoroTCD", "frmTavoroBruce",
        "frmTavoroNaughton", "frmTavoroEchoDopplerColor",
        // the numbered echo and EEG forms
        "frmVelmiro_2dDoppler", "frmBLV_Echocardiograph", "frm2dDoppler", "frmWKT_ECG", "frmVelmiro_EEG",
        // echo forms
        "frmPedia2DEcho_A", "frmGenericEcho", "frm2DEcho_KWN", "frmExamECG_Qestan",
        // stress, carotid, arterial and neuro forms
        "frmDobuStress", "frmCarotid", "frmCerebro", "frmTranscranial", "frmArterialLowerNRX", "frmEEG", "frmCranial"};
    return forms;
}

// Leaving the result-date picker on tomorrow refuses it only on the forms that check it; the
// others keep the day picked. Every registered result form is held to the list.
TEST_F(ResultRulesTest, ALaterResultDateIsRefusedOnlyByTheFormsThatCheckIt)
{
    const QDate tomorrow = QDate::currentDate().addDays(1);
    QSet<QString> listedButNotOpened = formsThatCheckTheResultDate();
    int opened = 0;
    for (const QString& name : ResultForms::names()) {
        prompts.clear();
        auto form = open(name, false);
        if (!form)
            continue;
        ++opened;
        const bool checks = formsThatCheckTheResultDate().contains(name);
        listedButNotOpened.remove(name);
        form->txtResultDate->setDate(tomorrow);
        emit form->txtResultDate->editingFinished();
        EXPECT_EQ(prompts.wasAsked(QStringLiteral("Date should not be later than the current date ...")), checks) << qPrintable(name);
        EXPECT_EQ(form->txtResultDate->date() == tomorrow, !checks) << qPrintable(name);
    }
    EXPECT_GT(opened, 100);
    EXPECT_TRUE(listedButNotOpened.isEmpty()) << qPrintable(QStringList(listedButNotOpened.cbegin(), listedButNotOpened.cend()).join(u' '));
}

} // namespace


struct StoredTextCase {
    const char* form;
    QList<QPair<QString, QString>> columns;   // a column of the exam row and what it holds after the save
};

// Names read from the database keep their backtick where they are stored: a signed-in user, a
// patient and a doctor stored with a backtick for the apostrophe are saved as they were read,
// whether the boxes that show them show the apostrophe (read-only) or the stored text (editable).
TEST_F(ResultRulesTest, StoredNamesShownWithTheApostropheAreSavedAsStored)
{
    addEncipheredUser(QStringLiteral("OBRIEN"), QStringLiteral("SECRET"), QStringLiteral("O`BRIEN"), QStringLiteral("MARIA"));
    gblCurrentUser = std::make_shared<clsCurrentUser>();
    gblCurrentUser->setPasswordDeptCode(QStringLiteral("17"));
    ASSERT_TRUE(gblCurrentUser->logIn(QStringLiteral("OBRIEN"), QStringLiteral("SECRET")));
    run("UPDATE Patient_Data..tbMaster SET LastName = 'D`ANGELO' WHERE HospNum = 'H1'");
    run("UPDATE Build_File..tbCoHsExam SET HsExam = 'PATIENT`S SCREENING' WHERE HsExamID = 'EX1'");
    run("UPDATE Build_File..tbCoDoctor SET LastName = 'DE`LEON' WHERE DoctorID = 'D1'");
    const QList<StoredTextCase> cases{
        {"frmEchoCardioVer2",
         {{"Technician", "MARIA O`BRIEN"}, {"PatientName", "D`ANGELO, MARIA REYES"}, {"ExamName", "PATIENT`S SCREENING"},
          {"Doctor", "DE`LEON, JUAN P"}}},
        {"frm2DEchoVer1", {{"Technician", "MARIA O`BRIEN"}}},
        {"frmEchoCardio", {{"PatientName", "D`ANGELO, MARIA REYES"}, {"Doctor", "DE`LEON, JUAN P"}}},
    };
    for (const StoredTextCase& c : cases) {
        SCOPED_TRACE(c.form);
        auto form = open(QString::fromLatin1(c.form), false);
        ASSERT_TRUE(form);
        ASSERT_TRUE(form->save(QString(), false));
        for (const auto& [column, expected] : c.columns)
            EXPECT_EQ(stored(*form, column).toStdString(), expected.toStdString()) << column.toStdString();
        run(QStringLiteral("DELETE FROM %1").arg(form->profile().exam.table));
        run("DELETE FROM Cardio..tbHrtLogBook");
    }
}

// A technician stored with a backtick for the apostrophe is listed with the apostrophe; the
// name chosen is saved as stored, and a saved result shows it again with the apostrophe and
// saves it unchanged.
TEST_F(ResultRulesTest, TheTechnicianListShowsTheApostropheAndSavesTheStoredName)
{
    run("INSERT INTO Cardio..tbHrt_Build_Technicians (TechnicianID, FirstName, MiddleName, LastName, Title) "
        "VALUES ('T2', 'ANA', 'R', 'O`NEIL', 'RMT')");
    struct Case {
        const char* form;
        QString shown;   // the list's entry for the technician
        QString table;   // the table whose column keeps the chosen name
        QString column;
    };
    const QList<Case> cases{
        {"frmEchoCardioVer2", "ANA R O'NEIL RMT", "Cardio..tbHrtLogBook", "Technologist"},
        {"frmHolter", "ANA R O'NEIL RMT", "Cardio..tbhrt_Holter", "Technologist"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        const QString storedName = QString(c.shown).replace(u'\'', u'`');
        const QString query = QStringLiteral("SELECT %1 FROM %2 WHERE RequestNum = 'R1'").arg(c.column, c.table);
        auto form = open(QString::fromLatin1(c.form), false);
        ASSERT_TRUE(form);
        auto* list = form->findChild<QComboBox*>(QStringLiteral("cboTechnician"));
        ASSERT_TRUE(list);
        EXPECT_EQ(list->findText(storedName), -1);
        const int entry = list->findText(c.shown);
        ASSERT_GE(entry, 0);
        list->setCurrentIndex(entry);
        ASSERT_TRUE(form->save(QString(), false));
        EXPECT_EQ(text(query).toStdString(), storedName.toStdString());

        auto reopened = open(QString::fromLatin1(c.form), true);
        ASSERT_TRUE(reopened);
        EXPECT_EQ(reopened->findChild<QComboBox*>(QStringLiteral("cboTechnician"))->currentText().toStdString(), c.shown.toStdString());
        ASSERT_TRUE(reopened->save(QString(), false));
        EXPECT_EQ(text(query).toStdString(), storedName.toStdString());
        for (const QString& table : {form->profile().exam.table, c.table, QStringLiteral("Cardio..tbHrtLogBook")})
            run(QStringLiteral("DELETE FROM %1").arg(table));
    }
}
