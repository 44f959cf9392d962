// A result typed into the form that a request's entry opens is found again in the form that
// its view opens, at every site and form type where the two dispatches choose different
// windows; and a reopened result is never saved into another exam's table.
#include "ResultTestSupport.h"
#include "RegisteredForms.h"
#include "results/framework/ResultDispatch.h"
#include "results/framework/ResultData.h"
#include "results/framework/ResultForm.h"
#include "results/framework/frmDefaultEntry.h"
#include "shared/Globals.h"
#include "support/ModalDriver.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>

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

// One pair of windows, entry and view, with the (site, form type) cases that choose it.
struct DispatchPair {
    DispatchChoice entry, view;
    QStringList cases;   // "SITE TYPE"
    QString site() const { return cases.first().section(QLatin1Char(' '), 0, 0); }
    QString formType() const { return cases.first().section(QLatin1Char(' '), 1, 1); }
    std::string where() const
    {
        return "entry " + describe(entry) + ", view " + describe(view) + " at " + cases.join(QStringLiteral(", ")).toStdString();
    }
};

// Every (site, form type) whose view opens another window than its entry, for an adult
// patient's request that is no package, grouped by the pair of windows.
QList<DispatchPair> differingPairs()
{
    QStringList sites = dispatchSites();
    sites << QStringLiteral("OTHER");
    QList<DispatchPair> pairs;
    for (const QString& site : sites)
        for (const QString& type : formTypes()) {
            const DispatchRequest request{.formType = type, .age = 40};
            const DispatchChoice entry = chooseEntryForm(site, request);
            const DispatchChoice view = chooseViewForm(site, request);
            if (entry == view)
                continue;
            auto same = std::find_if(pairs.begin(), pairs.end(), [&](const DispatchPair& p) { return p.entry == entry && p.view == view; });
            if (same == pairs.end())
                pairs << DispatchPair{entry, view, {site + QLatin1Char(' ') + type}};
            else
                same->cases << site + QLatin1Char(' ') + type;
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

class DispatchPairsTest : public test::ResultTest {
protected:
    void SetUp() override
    {
        ResultTest::SetUp();
        test::registeredResultForms();
    }

    // A pending request of its own, for an exam of the form type.
    QString newRequest(const QString& formType)
    {
        const QString request = QStringLiteral("RP%1").arg(++m_requests);
        const QString exam = QStringLiteral("EP%1").arg(m_requests);
        run("INSERT INTO Build_File..tbCoHsExam (HsExamID, HsExam, FormType, RevenueID) VALUES (?, ?, ?, 'HS')",
            {exam, QStringLiteral("EXAM OF FORM TYPE ") + formType, formType});
        addRequest(request, exam, QStringLiteral("NP%1").arg(m_requests), formType);
        return request;
    }

    // The saved result as the result inquiry hands it to the view's dispatch.
    DispatchRequest savedRequest(const QString& request)
    {
        DispatchRequest saved{.formType = text("SELECT FormType FROM Cardio..tbHrtLogBook WHERE RequestNum = ?", {request}), .age = 40};
        saved.isHemodynamic = [this, request] { return data::isHemodynamicResult(*connection(), request); };
        saved.isDefaultEntryResult = [this, request] { return frmDefaultEntry::holdsResultOf(*connection(), request); };
        return saved;
    }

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
        if (isChooser(entry.form)) {
            test::onNext<QDialog>([&](QDialog* chooser) {
                test::onNext<ResultForm>(fill);
                chooserButtons(*chooser).at(choice)->click();
                chooser->done(QDialog::Rejected);
            });
        } else {
            test::onNext<ResultForm>(fill);
        }
        openResultForm(entry, opening(false, request), QString(), nullptr);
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
        if (isChooser(view.form)) {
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
        openResultForm(view, opening(true, request), QString(), nullptr);
        return shown;
    }

    int m_requests = 0;
};

// Where the view opens another window than the entry, a result entered and saved is shown by
// the view: every text typed into the entry's form is in a box of the view's.
TEST_F(DispatchPairsTest, TheViewShowsWhatTheEntrysFormSaved)
{
    for (const DispatchPair& pair : differingPairs()) {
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
        const int choices = isChooser(pair.entry.form) ? 2 : 1;
        for (int choice = 0; choice < choices; ++choice) {
            SCOPED_TRACE(choice);
            const QString request = newRequest(pair.formType());
            prompts.clear();
            const QStringList typed = enterResult(pair.entry, request, choice);
            const bool saved = count("SELECT COUNT(*) FROM Cardio..tbHrtLogBook WHERE RequestNum = ?", {request}) == 1;
            EXPECT_TRUE(saved) << prompts.texts().join(QLatin1Char('\n')).toStdString();
            EXPECT_FALSE(typed.isEmpty());
            if (!saved || typed.isEmpty())
                continue;
            // What the saving form itself shows again, the view shows too.
            const QStringList kept = viewResult(pair.entry, request, choice);
            const QStringList shown = viewResult(chooseViewForm(pair.site(), savedRequest(request)), request);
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

} // namespace
