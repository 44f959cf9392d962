// A result entered at a site of the default chain is found again through the result inquiry:
// View opens the form that saved it, and the list's report button shows that form's report.
#include "AllResultForms.h"
#include "ResultTestSupport.h"
#include "results/framework/ResultForm.h"
#include "results/framework/frmResultEntry.h"
#include "results/framework/frmResultInquiry.h"
#include "results/maintenance/ChooserWindows.h"
#include "platform/ui/FormBehaviour.h"
#include "shared/Globals.h"
#include "support/ModalDriver.h"
#include "support/ModalsClosed.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

using namespace cardio;
using namespace cardio::results;

namespace {

// Which window a form is: its class, its name and its caption.
std::string identity(const QWidget* form)
{
    return QStringLiteral("%1 %2 \"%3\"").arg(QString::fromLatin1(form->metaObject()->className()), form->objectName(), form->windowTitle())
        .toStdString();
}

std::string rowsOf(const test::ShownViewer& viewer) { return viewer.rows.join(QLatin1Char('\n')).toStdString(); }

int rowOf(QTableWidget* grid, int column, const QString& text)
{
    for (int row = 0; row < grid->rowCount(); ++row)
        if (ui::cellText(grid, row, column) == text)
            return row;
    return -1;
}

class ResultInquiryFormsTest : public test::ResultTest {
protected:
    void SetUp() override
    {
        ResultTest::SetUp();
        test::registerAllResultForms();
        gblClientName = QStringLiteral("DEMO");
        gblInquiryMode.clear();
    }
    void TearDown() override
    {
        gblInquiryMode.clear();
        ResultTest::TearDown();
    }

    // A pending request of its own for an exam of the form type.
    QString requestOfFormType(const QString& formType)
    {
        const QString exam = QStringLiteral("E") + formType;
        const QString request = QStringLiteral("R") + formType;
        run("INSERT INTO Build_File..tbCoHsExam (HsExamID, HsExam, FormType, RevenueID) VALUES (?, ?, ?, 'HS')",
            {exam, QStringLiteral("EXAM OF FORM TYPE ") + formType, formType});
        addRequest(request, exam, QStringLiteral("N") + formType, formType);
        return request;
    }
};

// The form that a new result of the form type opens, with the report it prints when the
// technologist enters a reader and prints; the request has its result afterwards.
struct Entered {
    std::string form;
    QList<test::ShownViewer> printed;
};

// The form, given a reader, prints; it is closed afterwards.
void printWithAReader(ResultForm* form, Entered& entered)
{
    entered.form = identity(form);
    QTest::keyClicks(form->txtReaderId, QStringLiteral("D2"));
    test::ViewerRecorder viewers;
    form->cmdPrint->click();
    entered.printed = viewers.shown();
    if (form->isVisible())
        form->reject();
}

// `chooserButton`: the button of the chooser that the dispatch opens, which opens the form.
Entered enterAndPrint(const QString& request, const QString& chooserButton = {})
{
    Entered entered;
    frmResultEntry pending;
    pending.show();
    const int row = rowOf(pending.mfgrdPatient, 5, request);
    EXPECT_GE(row, 0) << request.toStdString();
    pending.mfgrdPatient->setCurrentCell(row, 0);
    if (chooserButton.isEmpty()) {
        test::onNext<ResultForm>([&](ResultForm* form) { printWithAReader(form, entered); });
    } else {
        test::onNextModal([&](QWidget* chooser) {
            test::onNext<ResultForm>([&](ResultForm* form) { printWithAReader(form, entered); });
            test::child<QPushButton>(chooser, chooserButton)->click();
            static_cast<QDialog*>(chooser)->reject();
        });
    }
    pending.cmdProcess->click();
    return entered;
}

// A saved result of the default chain's forms, the second family's by their two-letter form
// types among them, reopens in its own form from the result list, and the list's report
// button shows the report that form printed, never another site's template.
TEST_F(ResultInquiryFormsTest, ASavedResultReopensInItsFormAndTheReportButtonShowsThatFormsReport)
{
    // "F", "H" and "N" once opened another form, or none, in the inquiry than in the result list.
    const QStringList formTypes{"D", "F", "H", "N", "LA", "LB", "LC", "LD", "LE", "LF", "LG", "LH", "LI", "LJ", "LP", "LQ"};
    for (const QString& formType : formTypes) {
        SCOPED_TRACE(formType.toStdString());
        const QString request = requestOfFormType(formType);
        const Entered entered = enterAndPrint(request);
        ASSERT_FALSE(entered.form.empty());
        ASSERT_EQ(entered.printed.size(), 1) << entered.form;
        ASSERT_EQ(text("SELECT FormType FROM Cardio..tbHrtLogBook WHERE RequestNum = ?", {request}).toStdString(),
                  formType.toStdString());

        std::string viewed;
        QList<test::ShownViewer> reported;
        frmResultInq& results = frmResultInq::instance();
        results.setPatHospNum(QStringLiteral("H1"));
        results.setCashPatient(QStringLiteral("N"));
        test::onNext<frmResultInq>([&](frmResultInq* list) {
            list->ssdbgrdExams->setCurrentCell(rowOf(list->ssdbgrdExams, 1, request), 1);
            test::onNext<ResultForm>([&](ResultForm* form) {
                EXPECT_TRUE(form->ShowRecord());
                EXPECT_EQ(form->txtReaderId->text(), "D2");
                viewed = identity(form);
                form->reject();
            });
            list->tlbView->click();
            test::ViewerRecorder viewers;
            list->tlbViewResult->click();
            reported = viewers.shown();
            list->tlbNextPatient->click();
        });
        results.exec();
        EXPECT_EQ(viewed, entered.form);
        ASSERT_EQ(reported.size(), 1) << entered.form;
        EXPECT_EQ(reported.first().caption.toStdString(), entered.printed.first().caption.toStdString());
        EXPECT_EQ(rowsOf(reported.first()), rowsOf(entered.printed.first()));
    }
}

// A site whose form type "V" opens the venous/arterial chooser: the report button opens the
// chooser too, and the button pressed there shows the report of that form's saved result, as
// the form printed it.
TEST_F(ResultInquiryFormsTest, TheReportButtonOfAResultChosenInAChooserShowsTheChosenFormsReport)
{
    maintenance::registerChooserWindows();
    gblClientName = QStringLiteral("TBLZ");
    run("INSERT INTO Build_File..tbCoHsExam (HsExamID, HsExam, FormType, RevenueID) VALUES ('EV', 'LOWER LIMB DOPPLER', 'V', 'HS')");
    const QStringList buttons{QStringLiteral("btnVenous"), QStringLiteral("btnArterial")};
    for (int b = 0; b < buttons.size(); ++b) {
        const QString& button = buttons[b];
        SCOPED_TRACE(button.toStdString());
        const QString request = QStringLiteral("RV%1").arg(b);
        addRequest(request, QStringLiteral("EV"), QStringLiteral("NV%1").arg(b), QStringLiteral("V"));
        const Entered entered = enterAndPrint(request, button);
        ASSERT_FALSE(entered.form.empty());
        ASSERT_EQ(entered.printed.size(), 1) << entered.form;

        QString chooser;
        QList<test::ShownViewer> reported;
        frmResultInq& results = frmResultInq::instance();
        results.setPatHospNum(QStringLiteral("H1"));
        results.setCashPatient(QStringLiteral("N"));
        test::onNext<frmResultInq>([&](frmResultInq* list) {
            list->ssdbgrdExams->setCurrentCell(rowOf(list->ssdbgrdExams, 1, request), 1);
            test::onNextModal([&](QWidget* shown) {
                chooser = shown->objectName();
                test::ViewerRecorder viewers;
                test::child<QPushButton>(shown, button)->click();
                reported = viewers.shown();
                static_cast<QDialog*>(shown)->reject();
            });
            list->tlbViewResult->click();
            list->tlbNextPatient->click();
        });
        results.exec();
        EXPECT_EQ(chooser, "frmCombined") << "the report button opened no chooser";
        ASSERT_EQ(reported.size(), 1) << entered.form;
        EXPECT_EQ(reported.first().caption.toStdString(), entered.printed.first().caption.toStdString());
        EXPECT_EQ(rowsOf(reported.first()), rowsOf(entered.printed.first()));
    }
}

// A list of results opened on SANTOS before a restore in which MENDOZA's result took her
// request number: neither View Exams nor View Result opens MENDOZA's result under SANTOS's
// name, in a form, a chooser or a report; each names both patients. Her own result still opens.
TEST_F(ResultInquiryFormsTest, TheListOpensNoResultTheServerNowHoldsForAnotherPatient)
{
    maintenance::registerChooserWindows();
    run("INSERT INTO Patient_Data..tbMaster (HospNum, LastName, FirstName, MiddleName) VALUES ('H2', 'MENDOZA', 'LUISA', 'TORRES')");
    const struct {
        const char* site;
        const char* formType;   // a form at the first, a chooser at the second
    } cases[] = {{"DEMO", "D"}, {"TBLZ", "V"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.site);
        gblClientName = QString::fromLatin1(c.site);
        const QString formType = QString::fromLatin1(c.formType);
        const QString request = requestOfFormType(formType);
        run("INSERT INTO Cardio..tbHrtLogBook (RequestNum, HospNum, IdNum, ItemID, FormType, TransDate) VALUES (?, 'H1', 'A1', ?, ?, ?)",
            {request, QStringLiteral("E") + formType, formType, QDateTime::currentDateTime()});
        for (const bool hers : {true, false}) {
            SCOPED_TRACE(hers ? "MENDOZA's" : "SANTOS's own");
            const auto holdFor = [&](const char* hospNum, const char* idNum) {
                for (const char* table : {"Cardio..tbHrtMaster", "Cardio..tbHrtLogBook"})
                    run(QStringLiteral("UPDATE %1 SET HospNum = ?, IdNum = ? WHERE RequestNum = ?").arg(QLatin1String(table)),
                        {QLatin1String(hospNum), QLatin1String(idNum), request});
            };
            holdFor("H1", "A1");
            frmResultInq& results = frmResultInq::instance();
            results.setPatHospNum(QStringLiteral("H1"));
            results.setCashPatient(QStringLiteral("N"));
            QStringList opened;
            int reports = 0;
            test::onNext<frmResultInq>([&](frmResultInq* list) {
                list->ssdbgrdExams->setCurrentCell(rowOf(list->ssdbgrdExams, 1, request), 1);
                if (hers)
                    holdFor("H2", "A2");
                prompts.clear();
                {
                    const test::ModalsClosed closed;
                    test::ViewerRecorder viewers;
                    list->tlbView->click();
                    list->tlbViewResult->click();
                    opened = closed.opened;
                    reports = viewers.shown().size();
                }
                list->tlbNextPatient->click();
            });
            results.exec();
            const QStringList told = prompts.texts();
            if (hers) {
                EXPECT_TRUE(opened.isEmpty()) << opened.join(QLatin1Char('|')).toStdString();
                EXPECT_EQ(reports, 0);
                EXPECT_EQ(told.size(), 2) << told.join(QLatin1Char('|')).toStdString();
                for (const QString& text : told)
                    EXPECT_TRUE(text.contains(QLatin1String("MENDOZA, LUISA TORRES (H2, A2)")) && text.contains(QLatin1String("SANTOS")))
                        << text.toStdString();
            } else {
                EXPECT_FALSE(opened.isEmpty()) << "her own result opened nothing: " << told.join(QLatin1Char('|')).toStdString();
            }
        }
    }
}

} // namespace
