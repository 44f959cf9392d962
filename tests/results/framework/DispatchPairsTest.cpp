// A result typed into the form that a request's entry opens is found again in the form that
// its view opens, at every site and form type where the two dispatches choose different
// windows, for package requests and for patients on each side of every age limit; and a
// reopened result is never saved into another exam's table.
#include "ResultTestSupport.h"
#include "RegisteredForms.h"
#include "results/framework/ResultDispatch.h"
#include "results/framework/ResultData.h"
#include "results/framework/ResultForm.h"
#include "results/framework/frmDefaultEntry.h"
#include "results/framework/frmResultEntry.h"
#include "results/framework/frmResultInquiry.h"
#include "requests/packages/frmExamPackages.h"
#include "controls/ctlFlexGrid.h"
#include "platform/ui/FormBehaviour.h"
#include "shared/Globals.h"
#include "support/ModalDriver.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

#include <map>

using namespace cardio;
using namespace cardio::results;

namespace {

// Every form type the dispatch tables name.
QStringList formTypes()
{
    QStringList types;
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        types << QString(QLatin1Char(letter));
    for (char letter = 'A'; letter <= 'Q'; ++letter)
        types << QStringLiteral("L") + QLatin1Char(letter);
    types << QStringLiteral("SE");
    return types;
}

std::string describe(const DispatchChoice& choice)
{
    switch (choice.kind) {
    case DispatchChoice::Kind::Form: return choice.form.toStdString();
    case DispatchChoice::Kind::Menu: return "menu " + choice.menu.toStdString();
    case DispatchChoice::Kind::Message: return "message";
    case DispatchChoice::Kind::Fallback: return "no form";
    }
    return "?";
}

// The windows an entry menu's items open, for the menus whose view opens a window.
const std::map<QString, QStringList> kMenuForms{
    {QStringLiteral("mnuStressTest"), {QStringLiteral("frmStress")}},
};

// One pair of windows, entry and view, with the (site, form type) cases that choose it, for a
// request of a patient of that age on the exam's date, a package request or not.
struct DispatchPair {
    DispatchChoice entry, view;
    std::optional<int> age;
    bool package = false;
    QStringList cases;   // "SITE TYPE"
    QString site() const { return cases.first().section(QLatin1Char(' '), 0, 0); }
    QString formType() const { return cases.first().section(QLatin1Char(' '), 1, 1); }
    std::string where() const
    {
        return "entry " + describe(entry) + ", view " + describe(view) + (package ? " for a package" : "") + " at age "
               + (age ? std::to_string(*age) : std::string("unknown")) + " at " + cases.join(QStringLiteral(", ")).toStdString();
    }
};

// No age, and each side of every age limit of the dispatch.
QList<std::optional<int>> agesAroundLimits()
{
    QList<std::optional<int>> ages{std::nullopt};
    for (int limit : dispatchAgeLimits())
        ages << limit << limit + 1;
    return ages;
}

// The entry chooses the form of the site and form type by the patient's age.
bool choosesByAge(const QString& site, const QString& type)
{
    const DispatchChoice adult = chooseEntryForm(site, {.formType = type, .age = 40});
    const QList<std::optional<int>> ages = agesAroundLimits();
    return std::any_of(ages.cbegin(), ages.cend(), [&](const std::optional<int>& age) {
        return !(chooseEntryForm(site, {.formType = type, .age = age}) == adult);
    });
}

// Every (site, form type) whose view opens another window than its entry, whose form is chosen
// by age (at each age around the limits), or whose request is a package (walked through the
// package form), grouped by the pair of windows.
QList<DispatchPair> walkedPairs()
{
    QStringList sites = dispatchSites();
    sites << QStringLiteral("OTHER");
    QList<DispatchPair> pairs;
    for (const QString& site : sites)
        for (const QString& type : formTypes()) {
            const bool byAge = choosesByAge(site, type);
            const QList<std::optional<int>> ages = byAge ? agesAroundLimits() : QList<std::optional<int>>{40};
            for (const bool package : {false, true})
                for (const std::optional<int>& age : ages) {
                    const DispatchRequest request{.formType = type, .age = age, .isPackage = [package] { return package; }};
                    const DispatchChoice entry = chooseEntryForm(site, request);
                    const DispatchChoice view = chooseViewForm(site, request);
                    // A package the entry does not take as one is walked as the request it is.
                    if (package != entry.package || (entry == view && !package && !byAge))
                        continue;
                    auto same = std::find_if(pairs.begin(), pairs.end(), [&](const DispatchPair& p) {
                        return p.entry == entry && p.view == view && p.age == age && p.package == package;
                    });
                    if (same == pairs.end())
                        pairs << DispatchPair{entry, view, age, package, {site + QLatin1Char(' ') + type}};
                    else
                        same->cases << site + QLatin1Char(' ') + type;
                }
        }
    return pairs;
}

bool typedCodec(Codec codec)
{
    switch (codec) {
    case Codec::AsTyped: case Codec::Backticks: case Codec::TrimBackticks: case Codec::TrimStoredBackticks: case Codec::Trimmed:
    case Codec::Markup: case Codec::PlainBackticks: case Codec::Rtf: case Codec::PlainText: case Codec::TypedPlainTrimmed:
        return true;
    default:
        return false;
    }
}

const QRegularExpression& doctorBox()
{
    static const QRegularExpression re(QStringLiteral("(doctor|reader|cardiologist|physician|requesting)"),
                                       QRegularExpression::CaseInsensitiveOption);
    return re;
}

// Types a text of its own into every bound box of the form that takes typing; the texts the
// boxes kept ("Q" and a number, so that no text is part of another).
QStringList typeIntoEveryBox(ResultForm& form)
{
    QStringList typed;
    int count = 0;
    for (const Binding& b : form.profile().bindings) {
        if (b.column.isEmpty() || b.readOnly || !typedCodec(b.codec)
            || (b.kind != BindingKind::Control && b.kind != BindingKind::ControlArray))
            continue;
        for (QWidget* box : form.findChildren<QWidget*>()) {
            const QString name = box->objectName();
            const bool bound = b.kind == BindingKind::Control ? name == b.control : name.startsWith(b.control + QLatin1Char('('));
            if (!bound || !box->isEnabled() || box->isHidden() || doctorBox().match(name).hasMatch())
                continue;
            const QString text = QStringLiteral("Q%1").arg(++count, 3, 10, QLatin1Char('0'));
            if (auto* line = qobject_cast<QLineEdit*>(box); line && !line->isReadOnly()) {
                QTest::keyClicks(line, text);
                if (line->text() == text)
                    typed << text;
            } else if (auto* memo = qobject_cast<QTextEdit*>(box); memo && !memo->isReadOnly()) {
                QTest::keyClicks(memo, text);
                if (memo->toPlainText() == text)
                    typed << text;
            }
        }
    }
    return typed;
}

// Every text a window shows in its boxes and grids.
QStringList shownTexts(const QWidget& window)
{
    QStringList shown;
    for (const QLineEdit* line : window.findChildren<QLineEdit*>())
        shown << line->text();
    for (const QTextEdit* memo : window.findChildren<QTextEdit*>())
        shown << memo->toPlainText().split(QLatin1Char('\n'));
    for (const QComboBox* combo : window.findChildren<QComboBox*>())
        shown << combo->currentText();
    for (const QTableWidget* grid : window.findChildren<QTableWidget*>())
        for (int row = 0; row < grid->rowCount(); ++row)
            for (int column = 0; column < grid->columnCount(); ++column)
                if (const QTableWidgetItem* item = grid->item(row, column))
                    shown << item->text();
    for (QString& text : shown)
        text = text.trimmed();
    return shown;
}

// The two buttons of a two-way chooser, each opening one result form.
QList<QPushButton*> chooserButtons(QWidget& chooser)
{
    static const QRegularExpression name(QStringLiteral("^(btn|cmdsel_)"));
    QList<QPushButton*> buttons;
    for (QPushButton* button : chooser.findChildren<QPushButton*>())
        if (name.match(button->objectName()).hasMatch())
            buttons << button;
    return buttons;
}

bool isChooser(const QString& form)
{
    static const QStringList choosers{"frmCombined", "frmTavoroSelection", "frmCombined_VOKT", "frmVenousCombine_VOKT"};
    return choosers.contains(form);
}

int rowOf(QTableWidget* grid, int column, const QString& text)
{
    for (int row = 0; row < grid->rowCount(); ++row)
        if (ui::cellText(grid, row, column) == text)
            return row;
    return -1;
}

class DispatchPairsTest : public test::ResultTest {
protected:
    void SetUp() override
    {
        ResultTest::SetUp();
        test::registeredResultForms();
    }

    // A pending request of its own, for an exam of the form type; a package's exams are of the
    // form types F and G, whose forms keep their results in tables of their own.
    QString newRequest(const QString& formType, bool package = false)
    {
        const QString request = QStringLiteral("RP%1").arg(++m_requests);
        const QString exam = QStringLiteral("EP%1").arg(m_requests);
        run("INSERT INTO Build_File..tbCoHsExam (HsExamID, HsExam, FormType, RevenueID, isPackage) VALUES (?, ?, ?, 'HS', ?)",
            {exam, QStringLiteral("EXAM OF FORM TYPE ") + formType, formType, package ? 1 : 0});
        for (const QString member : {QStringLiteral("F"), QStringLiteral("G")})
            if (package) {
                run("INSERT INTO Build_File..tbCoHsExam (HsExamID, HsExam, FormType, RevenueID) VALUES (?, ?, ?, 'HS')",
                    {exam + member, QStringLiteral("PACKAGE EXAM ") + member, member});
                run("INSERT INTO Cardio..tbHrtPackageExams (PackageID, HsExamID) VALUES (?, ?)", {exam, exam + member});
            }
        addRequest(request, exam, QStringLiteral("NP%1").arg(m_requests), formType);
        return request;
    }

    // The patient of the requests is of the age today, a birthday three days ahead (no birth date
    // without an age).
    void setAge(const std::optional<int>& age)
    {
        const QDate today = QDate::currentDate();
        run("UPDATE Patient_Data..tbMaster SET BirthDate = ? WHERE HospNum = 'H1'",
            {age ? QVariant(QDateTime(today.addYears(-(*age + 1)).addDays(3), QTime(0, 0))) : QVariant()});
    }

    // Ten days pass after the request's result was saved: the patient has had a birthday since its exam.
    void tenDaysPass(const QString& request)
    {
        run("UPDATE Patient_Data..tbMaster SET BirthDate = ? WHERE HospNum = 'H1' AND BirthDate IS NOT NULL",
            {QDateTime(value("SELECT BirthDate FROM Patient_Data..tbMaster WHERE HospNum = 'H1'").toDateTime().date().addDays(-10), QTime(0, 0))});
        const QDateTime examDay(QDate::currentDate().addDays(-10), QTime(9, 30));
        run("UPDATE Cardio..tbHrtMaster SET TransDate = ? WHERE RequestNum = ?", {examDay, request});
        run("UPDATE Cardio..tbHrtLogBook SET TransDate = ?, ResultDate = ? WHERE RequestNum = ?", {examDay, examDay, request});
    }

    // The saved result as the result inquiry hands it to the view's dispatch.
    DispatchRequest savedRequest(const QString& request)
    {
        return viewRequest(data::savedRequest(*connection(), request), request, gblClientName);
    }

    QString examOf(const QString& request) { return text("SELECT ItemID FROM Cardio..tbHrtMaster WHERE RequestNum = ?", {request}); }

    static ResultFormOpening opening(bool showRecord, const QString& request)
    {
        return {.ShowRecord = showRecord, .PatHospNum = QStringLiteral("H1"), .PatIdNum = QStringLiteral("A1"), .PatRequestNum = request};
    }

    // The entry's window opened for the request; in the result form it opens (through the
    // chooser's button `choice`), a text typed into every box, a reader given and saved. The
    // texts typed; none when no result form opened.
    QStringList enterResult(const DispatchChoice& entry, const QString& request, int choice)
    {
        QStringList typed;
        auto fill = [&](ResultForm* form) {
            typed = typeIntoEveryBox(*form);
            form->txtReaderId->setText(QStringLiteral("D2"));
            form->Save_Heart();
            form->done(QDialog::Rejected);
        };
        if (entry.package) {
            test::onNext<frmExamPackages>([&](frmExamPackages* package) {
                test::onNext<ResultForm>(fill);
                package->gridPackage->setCurrentCell(choice, 1);
                package->cmdSelect->click();
                package->done(QDialog::Rejected);
            });
        } else if (isChooser(entry.form)) {
            test::onNext<QDialog>([&](QDialog* chooser) {
                test::onNext<ResultForm>(fill);
                chooserButtons(*chooser).at(choice)->click();
                chooser->done(QDialog::Rejected);
            });
        } else {
            test::onNext<ResultForm>(fill);
        }
        openResultForm(entry, opening(false, request), examOf(request), nullptr);
        return typed;
    }

    // What a window shows of the request's saved result: a result form's boxes, or the boxes
    // of the forms a chooser opens by its buttons (only that of `button`, when one is given).
    QStringList viewResult(const DispatchChoice& view, const QString& request, int button = -1)
    {
        QStringList shown;
        auto collect = [&](QDialog* window) {
            shown << shownTexts(*window);
            window->done(QDialog::Rejected);
        };
        if (view.package) {
            test::onNext<frmExamPackages>([&](frmExamPackages* package) {
                test::onNext<QDialog>(collect);
                package->gridPackage->setCurrentCell(button, 1);
                package->cmdSelect->click();
                package->done(QDialog::Rejected);
            });
        } else if (isChooser(view.form)) {
            test::onNext<QDialog>([&](QDialog* chooser) {
                const QList<QPushButton*> buttons = chooserButtons(*chooser);
                for (int i = 0; i < buttons.size(); ++i)
                    if (button < 0 || i == button) {
                        test::onNext<QDialog>(collect);
                        buttons.at(i)->click();
                    }
                chooser->done(QDialog::Rejected);
            });
        } else {
            test::onNext<QDialog>(collect);
        }
        openResultForm(view, opening(true, request), examOf(request), nullptr);
        return shown;
    }

    int m_requests = 0;
};

// Where the view opens another window than the entry, where the form is chosen by the
// patient's age, and for a package request, a result entered and saved is shown by the view
// once time has passed: every text typed into the entry's form is in a box of the view's.
TEST_F(DispatchPairsTest, TheViewShowsWhatTheEntrysFormSaved)
{
    for (const DispatchPair& pair : walkedPairs()) {
        SCOPED_TRACE(pair.where());
        gblClientName = pair.site();
        // No form, or a message: nothing is entered that a view could show.
        if (pair.entry.kind == DispatchChoice::Kind::Fallback || pair.entry.kind == DispatchChoice::Kind::Message)
            continue;
        // A menu opens the windows of its items: the view opens one of them.
        if (pair.entry.kind == DispatchChoice::Kind::Menu) {
            EXPECT_TRUE(kMenuForms.at(pair.entry.menu).contains(pair.view.form));
            continue;
        }
        const int choices = isChooser(pair.entry.form) || pair.package ? 2 : 1;
        for (int choice = 0; choice < choices; ++choice) {
            SCOPED_TRACE(choice);
            setAge(pair.age);
            const QString request = newRequest(pair.formType(), pair.package);
            prompts.clear();
            ASSERT_EQ(chooseEntryForm(pair.site(), entryRequest(data::pendingRequest(*connection(), request), request)), pair.entry);
            const QStringList typed = enterResult(pair.entry, request, choice);
            const bool saved = count("SELECT COUNT(*) FROM Cardio..tbHrtLogBook WHERE RequestNum = ?", {request}) == 1;
            EXPECT_TRUE(saved) << prompts.texts().join(QLatin1Char('\n')).toStdString();
            EXPECT_FALSE(typed.isEmpty());
            if (!saved || typed.isEmpty())
                continue;
            tenDaysPass(request);
            // What the saving form itself shows again, the view shows too.
            const QStringList kept = viewResult(pair.entry, request, choice);
            const QStringList shown = viewResult(chooseViewForm(pair.site(), savedRequest(request)), request, pair.package ? choice : -1);
            QStringList missing;
            int shownAgain = 0;
            for (const QString& text : typed) {
                if (!kept.contains(text))
                    continue;
                ++shownAgain;
                if (!shown.contains(text))
                    missing << text;
            }
            EXPECT_GT(shownAgain, 0) << "the entry's form shows none of its saved result again";
            EXPECT_TRUE(missing.isEmpty()) << missing.size() << " of the " << shownAgain
                                           << " texts that the entry's form shows again are not shown: "
                                           << missing.join(QLatin1Char(' ')).toStdString();
        }
    }
}

// A result reopened in a form whose tables hold none of its rows (a Holter result in the
// ankle-brachial form, as the view once opened it) is not saved there: the user is told why and
// nothing is written, neither the other exam's row nor the result log. Its own form still saves it.
TEST_F(DispatchPairsTest, AReopenedResultIsNeverSavedIntoAnotherExamsTable)
{
    gblClientName = QStringLiteral("OTHER");
    const QString request = newRequest(QStringLiteral("F"));
    ASSERT_FALSE(enterResult(DispatchChoice::window(QStringLiteral("frmHolter")), request, 0).isEmpty());
    const QString savedBy = text("SELECT UserID FROM Cardio..tbHrtLogBook WHERE RequestNum = ?", {request});
    const QString savedAt = text("SELECT SavedDate FROM Cardio..tbHrtLogBook WHERE RequestNum = ?", {request});
    prompts.clear();

    auto ankle = openRegistered<ResultForm>(QStringLiteral("frmAnkle"), true, request);
    ASSERT_TRUE(ankle);
    QTest::keyClicks(ankle->findChild<QLineEdit*>(QStringLiteral("txtFacility")), QStringLiteral("HEART STATION"));
    EXPECT_FALSE(ankle->Save_Heart());
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrt_Ankle WHERE RequestNum = ?", {request}), 0);
    EXPECT_EQ(text("SELECT UserID FROM Cardio..tbHrtLogBook WHERE RequestNum = ?", {request}), savedBy);
    EXPECT_EQ(text("SELECT SavedDate FROM Cardio..tbHrtLogBook WHERE RequestNum = ?", {request}), savedAt);
    EXPECT_TRUE(prompts.wasAskedStarting(QStringLiteral("Request ") + request + QStringLiteral(" holds the result of another exam")))
        << prompts.texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(prompts.wasAsked(QStringLiteral("Data Successfully Saved.")));
    EXPECT_TRUE(ankle->isVisible());

    auto holter = openRegistered<ResultForm>(QStringLiteral("frmHolter"), true, request);
    ASSERT_TRUE(holter);
    EXPECT_TRUE(holter->Save_Heart());
}

// As the user meets it: a package request at a site of the default chain, and a child's echo at
// QRN entered the day before the 19th birthday, entered from the result-entry list and reopened
// by the inquiry's View ten days later, open in the form that saved them (through the package
// form for the package) and show what was typed; the form that cannot show the result (the
// default entry form, the adult echo form) does not save into it.
TEST_F(DispatchPairsTest, TheInquiryReopensAResultInTheFormItsEntrySavedIn)
{
    struct Case {
        const char* site;
        const char* formType;
        bool package;
        int age;
        const char* otherForm;
    };
    const Case cases[] = {{"DEMO", "Q", true, 40, "frmDefaultEntry"}, {"QRN", "F", false, 18, "frmECHOCARDIOGRAM_QRN"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.site);
        gblClientName = QString::fromLatin1(c.site);
        prompts.clear();
        setAge(c.age);
        const QString request = newRequest(QString::fromLatin1(c.formType), c.package);
        // In the package form, its first exam.
        auto throughPackage = [&](const std::function<void(ResultForm*)>& inForm) {
            if (!c.package) {
                test::onNext<ResultForm>(inForm);
                return;
            }
            test::onNext<frmExamPackages>([inForm](frmExamPackages* package) {
                test::onNext<ResultForm>(inForm);
                package->gridPackage->setCurrentCell(0, 1);
                package->cmdSelect->click();
                package->reject();
            });
        };

        QString entered;
        QStringList typed;
        frmResultEntry pending;
        pending.show();
        pending.mfgrdPatient->setCurrentCell(rowOf(pending.mfgrdPatient, 5, request), 0);
        throughPackage([&](ResultForm* form) {
            entered = QString::fromLatin1(form->metaObject()->className());
            typed = typeIntoEveryBox(*form);
            form->txtReaderId->setText(QStringLiteral("D2"));
            form->Save_Heart();
            form->reject();
        });
        pending.cmdProcess->click();
        ASSERT_FALSE(entered.isEmpty());
        ASSERT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrtLogBook WHERE RequestNum = ?", {request}), 1)
            << prompts.texts().join(QLatin1Char('\n')).toStdString();
        EXPECT_FALSE(typed.isEmpty());
        tenDaysPass(request);

        QString viewed;
        QStringList shown;
        frmResultInq& results = frmResultInq::instance();
        results.setPatHospNum(QStringLiteral("H1"));
        results.setCashPatient(QStringLiteral("N"));
        test::onNext<frmResultInq>([&](frmResultInq* list) {
            list->ssdbgrdExams->setCurrentCell(rowOf(list->ssdbgrdExams, 1, request), 1);
            throughPackage([&](ResultForm* form) {
                viewed = QString::fromLatin1(form->metaObject()->className());
                shown = shownTexts(*form);
                form->reject();
            });
            list->tlbView->click();
            list->tlbNextPatient->click();
        });
        results.exec();
        EXPECT_EQ(viewed, entered);
        for (const QString& text : typed)
            EXPECT_TRUE(shown.contains(text)) << text.toStdString();

        const QString savedAt = text("SELECT SavedDate FROM Cardio..tbHrtLogBook WHERE RequestNum = ?", {request});
        prompts.clear();
        auto other = openRegistered<ResultForm>(QString::fromLatin1(c.otherForm), true, request);
        ASSERT_TRUE(other);
        typeIntoEveryBox(*other);
        EXPECT_FALSE(other->Save_Heart());
        EXPECT_TRUE(prompts.wasAskedStarting(QStringLiteral("Request ") + request + QStringLiteral(" holds the result of another exam")))
            << prompts.texts().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbhrt_DefaultEntry WHERE RequestNum = ?", {request}), 0);
        EXPECT_EQ(text("SELECT SavedDate FROM Cardio..tbHrtLogBook WHERE RequestNum = ?", {request}), savedAt);
    }
}

// A child's echo at QRN is entered in the pediatric form; the patient's birth date is then
// corrected across 18 (a registration fix). The entry's dispatch and the inquiry's View still open
// the result in the pediatric form with its values, and the adult form, which keeps its values in
// the same table under other captions, does not save into it. A result saved before the forms
// recorded which of them saved it is chosen by the age, as before.
TEST_F(DispatchPairsTest, AQrnEchoReopensInItsFormAfterTheBirthDateIsCorrectedAcrossEighteen)
{
    const QString pediatric = QStringLiteral("frmPEDIATRIC_ECHOCARDIOGRAPHY_QRN");
    const QString adult = QStringLiteral("frmECHOCARDIOGRAM_QRN");
    gblClientName = QStringLiteral("QRN");
    setAge(10);
    const QString request = newRequest(QStringLiteral("F"));

    QString entered;
    frmResultEntry pending;
    pending.show();
    pending.mfgrdPatient->setCurrentCell(rowOf(pending.mfgrdPatient, 5, request), 0);
    test::onNext<ResultForm>([&](ResultForm* form) {
        entered = form->objectName();
        auto* dimension = form->findChild<ctlFlexGrid*>(QStringLiteral("grdDimension"));
        ASSERT_TRUE(dimension);
        dimension->setRow(1);
        dimension->setCol(1);
        QTest::keyClicks(dimension->entry(), QStringLiteral("40"));   // LVEDD
        QTest::keyClick(dimension->entry(), Qt::Key_Return);
        form->txtReaderId->setText(QStringLiteral("D2"));
        form->Save_Heart();
        form->reject();
    });
    pending.cmdProcess->click();
    ASSERT_EQ(entered, pediatric);
    ASSERT_EQ(text("SELECT Result1 FROM Cardio..tbhrtResults WHERE Requestnum = ?", {request}), QStringLiteral("40"))
        << prompts.texts().join(QLatin1Char('\n')).toStdString();

    setAge(40);
    const auto lveddShown = [](QDialog* window) {
        auto* dimension = window->findChild<ctlFlexGrid*>(QStringLiteral("grdDimension"));
        return dimension ? dimension->TextMatrix(1, 1) : QString();
    };
    const DispatchChoice entry = chooseEntryForm(gblClientName, entryRequest(data::savedRequest(*connection(), request), request));
    EXPECT_EQ(entry.form, pediatric);
    QString shownByEntry;
    test::onNext<QDialog>([&](QDialog* window) {
        shownByEntry = lveddShown(window);
        window->done(QDialog::Rejected);
    });
    openResultForm(entry, opening(true, request), examOf(request), nullptr);
    EXPECT_EQ(shownByEntry, QStringLiteral("40"));

    QString viewed, shownByView;
    frmResultInq& results = frmResultInq::instance();
    results.setPatHospNum(QStringLiteral("H1"));
    results.setCashPatient(QStringLiteral("N"));
    test::onNext<frmResultInq>([&](frmResultInq* list) {
        list->ssdbgrdExams->setCurrentCell(rowOf(list->ssdbgrdExams, 1, request), 1);
        test::onNext<ResultForm>([&](ResultForm* form) {
            viewed = form->objectName();
            shownByView = lveddShown(form);
            form->reject();
        });
        list->tlbView->click();
        list->tlbNextPatient->click();
    });
    results.exec();
    EXPECT_EQ(viewed, pediatric);
    EXPECT_EQ(shownByView, QStringLiteral("40"));

    const QString savedAt = text("SELECT SavedDate FROM Cardio..tbHrtLogBook WHERE RequestNum = ?", {request});
    prompts.clear();
    auto adultForm = openRegistered<ResultForm>(adult, true, request);
    ASSERT_TRUE(adultForm);
    adultForm->txtReaderId->setText(QStringLiteral("D2"));
    EXPECT_FALSE(adultForm->Save_Heart());
    EXPECT_TRUE(prompts.wasAskedStarting(QStringLiteral("Request ") + request + QStringLiteral(" holds the result of another exam")))
        << prompts.texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(text("SELECT SavedDate FROM Cardio..tbHrtLogBook WHERE RequestNum = ?", {request}), savedAt);
    EXPECT_EQ(text("SELECT FormVersion FROM Cardio..tbhrtResults WHERE Requestnum = ?", {request}), pediatric);

    run("UPDATE Cardio..tbhrtResults SET FormVersion = NULL WHERE Requestnum = ?", {request});
    EXPECT_EQ(chooseViewForm(gblClientName, savedRequest(request)).form, pediatric);
}

// A QRN echo saved before the forms recorded which of them saved it reopens, at the entry and
// at the view, in the form its values belong to, whatever the age says now; the other form
// refuses to save over it. A row that holds both forms' own columns goes by the age.
TEST_F(DispatchPairsTest, AQrnEchoOfAnEarlierReleaseReopensInTheFormItsValuesBelongTo)
{
    const QString pediatric = QStringLiteral("frmPEDIATRIC_ECHOCARDIOGRAPHY_QRN");
    const QString adult = QStringLiteral("frmECHOCARDIOGRAM_QRN");
    gblClientName = QStringLiteral("QRN");
    struct Case {
        const char* name;
        QString saving, grid, other;
        std::optional<int> ageThen, ageNow;
    };
    const Case cases[] = {
        {"an adult's echo, the birth date then corrected to a child's", adult, QStringLiteral("grdLVDimension"), pediatric, 40, 10},
        {"a child's echo, the birth date then corrected to an adult's", pediatric, QStringLiteral("grdDimension"), adult, 10, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setAge(c.ageThen);
        const QString request = newRequest(QStringLiteral("F"));
        {
            auto form = openRegistered<ResultForm>(c.saving, false, request);
            ASSERT_TRUE(form);
            auto* grid = form->findChild<ctlFlexGrid*>(c.grid);
            ASSERT_TRUE(grid);
            grid->setRow(1);
            grid->setCol(1);
            QTest::keyClicks(grid->entry(), QStringLiteral("8"));
            QTest::keyClick(grid->entry(), Qt::Key_Return);
            form->txtReaderId->setText(QStringLiteral("D2"));
            ASSERT_TRUE(form->Save_Heart()) << prompts.texts().join(QLatin1Char('\n')).toStdString();
        }
        run("UPDATE Cardio..tbhrtResults SET FormVersion = NULL WHERE Requestnum = ?", {request});
        setAge(c.ageNow);

        const DispatchRequest saved = savedRequest(request);
        EXPECT_EQ(chooseEntryForm(gblClientName, saved).form, c.saving);
        EXPECT_EQ(chooseViewForm(gblClientName, saved).form, c.saving);
        QString shown;
        test::onNext<QDialog>([&](QDialog* window) {
            if (auto* grid = window->findChild<ctlFlexGrid*>(c.grid))
                shown = grid->TextMatrix(1, 1);
            window->done(QDialog::Rejected);
        });
        openResultForm(chooseViewForm(gblClientName, saved), opening(true, request), examOf(request), nullptr);
        EXPECT_EQ(shown, QStringLiteral("8"));

        prompts.clear();
        auto other = openRegistered<ResultForm>(c.other, true, request);
        ASSERT_TRUE(other);
        other->txtReaderId->setText(QStringLiteral("D2"));
        EXPECT_FALSE(other->Save_Heart());
        EXPECT_TRUE(prompts.wasAskedStarting(QStringLiteral("Request ") + request + QStringLiteral(" holds the result of another exam")))
            << prompts.texts().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbhrtResults WHERE Requestnum = ? AND FormVersion IS NULL", {request}), 1);

        // Both forms' own columns: the values tell nothing, the age decides.
        run("UPDATE Cardio..tbhrtResults SET DopplerStudies = '', Result99 = '1' WHERE Requestnum = ?", {request});
        EXPECT_EQ(chooseViewForm(gblClientName, savedRequest(request)).form, c.other);
    }
}

// At QRN the echo of form type F is the adult form for a patient over 18 and the pediatric form
// otherwise, at the entry and at the view. An unknown birth date (the mark 01/01/1900) makes no
// child of a registered adult; a walk-in's stored age counts where its birth date gives none.
TEST_F(DispatchPairsTest, AQrnEchoIsChosenByTheAgeTheRecordHolds)
{
    const QString pediatric = QStringLiteral("frmPEDIATRIC_ECHOCARDIOGRAPHY_QRN");
    const QString adult = QStringLiteral("frmECHOCARDIOGRAM_QRN");
    gblClientName = QStringLiteral("QRN");
    const QDateTime mark(QDate(1900, 1, 1), QTime(0, 0));
    const QDate today = QDate::currentDate();
    struct Case {
        const char* name;
        bool walkIn;        // a walk-in without a patient-master row
        QVariant birth;
        const char* storedAge;
        QString form;
    };
    const Case cases[] = {
        {"a registered adult", false, QDateTime(today.addYears(-40), QTime(0, 0)), nullptr, adult},
        {"a registered child", false, QDateTime(today.addYears(-10), QTime(0, 0)), nullptr, pediatric},
        {"a registered patient of 18", false, QDateTime(today.addYears(-18), QTime(0, 0)), nullptr, pediatric},
        {"a registered patient with the unknown birth date", false, mark, nullptr, adult},
        {"a registered patient without a birth date", false, QVariant(), nullptr, pediatric},
        {"a walk-in with the unknown birth date, stored age 40", true, mark, "40", adult},
        {"a walk-in with the unknown birth date, stored age 12", true, mark, "12", pediatric},
        {"a walk-in with the unknown birth date and no stored age", true, mark, "", adult},
        {"a walk-in born ten years ago, stored age 40", true, QDateTime(today.addYears(-10), QTime(0, 0)), "40", pediatric},
        {"a walk-in adult by the birth date", true, QDateTime(today.addYears(-40), QTime(0, 0)), nullptr, adult},
    };
    int walkIns = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString request = newRequest(QStringLiteral("F"));
        QString hospNum = QStringLiteral("H1");
        if (c.walkIn) {
            hospNum = QStringLiteral("W%1").arg(++walkIns);
            run("INSERT INTO Patient_Data..tbCashPatient (HospNum, LastName, BirthDate, Age) VALUES (?, 'WALKIN', ?, ?)",
                {hospNum, c.birth, c.storedAge ? QVariant(QString::fromLatin1(c.storedAge)) : QVariant()});
            run("UPDATE Cardio..tbHrtMaster SET HospNum = ? WHERE RequestNum = ?", {hospNum, request});
        } else {
            run("UPDATE Patient_Data..tbMaster SET BirthDate = ? WHERE HospNum = 'H1'", {c.birth});
        }
        EXPECT_EQ(chooseEntryForm(gblClientName, entryRequest(data::pendingRequest(*connection(), request), request)).form, c.form);
        run("INSERT INTO Cardio..tbHrtLogBook (RequestNum, HospNum, IdNum, ItemID, TransDate, ResultDate, FormType) "
            "SELECT RequestNum, HospNum, Idnum, ItemID, TransDate, TransDate, FormType FROM Cardio..tbHrtMaster WHERE RequestNum = ?",
            {request});
        EXPECT_EQ(chooseViewForm(gblClientName, savedRequest(request)).form, c.form);
    }
}

} // namespace
