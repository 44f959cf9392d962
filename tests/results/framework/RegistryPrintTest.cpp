// Every result form of the registry filled as a user fills it, saved and printed as its Print
// prints: the print shows what was typed and ticked, never rich-text source or stored codes.
#include "ResultTestSupport.h"
#include "NamesOverGroups.h"
#include "RegisteredForms.h"
#include "app/Startup.h"
#include "reports/frmReportViewer.h"
#include "results/framework/ResultDispatch.h"
#include "results/framework/ResultForm.h"
#include "controls/TextGrid.h"
#include "results/framework/frmResultInquiry.h"
#include "support/ModalDriver.h"
#include "support/PrintedLines.h"
#include "platform/text/RichTextCodec.h"
#include "platform/ui/FormBehaviour.h"
#include "reports/TemplateRows.h"
#include "platform/reportengine/ReportTemplate.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QDateTimeEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTabBar>
#include <QTableWidget>
#include <QGridLayout>
#include <QMap>
#include <QGroupBox>
#include <QLabel>
#include <QScrollBar>
#include <QTableView>
#include <QToolButton>
#include <QComboBox>
#include <QDateTime>
#include <QDirIterator>
#include <QFileInfo>
#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextTable>
#include <QTime>
#include <QTimer>

using namespace cardio;
using namespace cardio::results;

void PrintTo(const QString& name, std::ostream* out)
{
    *out << name.toStdString();
}

namespace {

// The registered windows that are no result form of the protocol.
const QStringList kNoResultForms{"frmExit",          "frmExamPackages",      "frmEntry",
                                 "frmTavoroSelection", "frmCombined",        "frmCombined_VOKT",
                                 "frmVenousCombine_VOKT", "frmArterialLowerNormal", "frmCarotidNormal",
                                 "frmVenousLowerNormal", "frmRenalNormal"};

std::vector<QString> registeredForms()
{
    std::vector<QString> forms = test::registeredResultForms();
    for (const QString& other : kNoResultForms)
        std::erase(forms, other);
    return forms;
}

bool typedText(Codec codec)
{
    return codec == Codec::AsTyped || codec == Codec::Backticks || codec == Codec::TrimBackticks || codec == Codec::PlainBackticks
           || codec == Codec::PlainText || codec == Codec::TypedPlainTrimmed;
}

bool richText(Codec codec) { return codec == Codec::Markup || codec == Codec::Rtf; }

bool checkBox(Codec codec)
{
    return codec == Codec::CheckXO || codec == Codec::CheckX || codec == Codec::CheckY || codec == Codec::CheckBit;
}

QString indexed(const QString& name, int i) { return QStringLiteral("%1(%2)").arg(name).arg(i); }

QString optionButton(const Binding& b, int i)
{
    if (!b.buttonNames.isEmpty())
        return b.buttonNames.value(i);
    return b.buttons.isEmpty() ? indexed(b.control, i) : indexed(b.buttons, b.first + i);
}

const QRegularExpression& doctorBox()
{
    static const QRegularExpression re(QStringLiteral("(doctor|reader|cardiologist|physician|requesting)"),
                                       QRegularExpression::CaseInsensitiveOption);
    return re;
}

// The forms whose outer tabs choose which result a save writes (an adult or a pediatric echo),
// with the tab the user chooses: the one a reopened result prints. The other tab's boxes are
// not filled, as no user fills a page the save leaves out.
struct FormChoice {
    const char* form;
    const char* tabs;
    int chosen;
};
const FormChoice kChoices[] = {{"frmAdd2DEcho", "sstbMain", 1}, {"frmAdd2DEchoBroke", "sstbMain", 1}};

// The form's chosen tab, chosen as the user does; a box on another of its pages is left alone.
class ChosenTab {
public:
    ChosenTab(ResultForm& form, const QString& name)
    {
        for (const FormChoice& choice : kChoices)
            if (name == QLatin1String(choice.form))
                if (auto* tabs = form.findChild<QTabWidget*>(QString::fromLatin1(choice.tabs))) {
                    tabs->setCurrentIndex(choice.chosen);
                    m_tabs = tabs;
                }
    }
    // Not on a page of the chosen tabs other than the one chosen.
    bool holds(const QWidget* widget) const
    {
        for (const QWidget* w = widget; m_tabs && w; w = w->parentWidget())
            if (w->parentWidget() && w->parentWidget()->parentWidget() == m_tabs)
                return w == m_tabs->currentWidget();
        return true;
    }

private:
    QTabWidget* m_tabs = nullptr;
};

// The boxes that hold a date, which the user types as a date, "mm/dd/yyyy": any other text
// reads as no date and is saved empty.
struct DateBox {
    const char* form;
    const char* box;
};
const DateBox kDateBoxes[] = {{"frmABP", "txtRecordDate"}};

bool dateBox(const QString& form, const QString& box)
{
    for (const DateBox& d : kDateBoxes)
        if (form == QLatin1String(d.form) && box == QLatin1String(d.box))
            return true;
    return false;
}

// A ticked box: its name and its caption on the form.
struct TickedBox {
    QString box;
    QString caption;
};

// What the user typed and ticked, to be found in the print.
struct Filled {
    QStringList typed;                  // "control: text"
    QList<QList<TickedBox>> ticked;     // each check list's captioned boxes, in the order of the boxes
};

// Fills a form as a user would: a text of its own in every box it can type into (a bound box
// and a box the form keeps beside its bindings), a rich text in every rich-text box, the first
// option of every group, every box of every check list and of every run of check boxes.
// Texts are "Q" and a number of a fixed width, so that no text is part of another.
class Filler {
public:
    Filler(ResultForm& form, const QString& name) : m_form(form), m_name(name), m_choice(form, name) {}

    Filled fill()
    {
        // A choice from a list goes first (a patient type fills its defaults), as the user
        // makes it before typing: the first item of every list the user cannot type into.
        for (const Binding& b : m_form.profile().bindings)
            if (b.kind == BindingKind::Control && !b.column.isEmpty() && !b.readOnly)
                if (auto* combo = m_form.findChild<QComboBox*>(b.control);
                    combo && !combo->isEditable() && combo->isEnabled() && combo->count() > 0) {
                    combo->setCurrentIndex(0);
                    emit combo->activated(0);
                }
        for (const Binding& b : m_form.profile().bindings) {
            switch (b.kind) {
            case BindingKind::Control: control(b); break;
            case BindingKind::ControlArray:
                if (checkBox(b.codec)) {
                    tickAll(b);
                    break;
                }
                for (QWidget* box : m_form.findChildren<QWidget*>())
                    if (box->objectName().startsWith(b.control + QLatin1Char('(')))
                        type(box);
                break;
            case BindingKind::Grid: grid(b); break;
            default: break;
            }
        }
        for (const auto& kept : m_form.keptBoxes())
            type(kept.first);
        return m_filled;
    }

private:
    QString next(int most)
    {
        const QString text = QStringLiteral("Q%1").arg(++m_count, 3, 10, QLatin1Char('0'));
        return most > 0 && text.size() > most ? QString() : text;
    }

    bool onChosenPage(const QWidget* widget) const { return m_choice.holds(widget); }

    void record(QWidget* box, const QString& text) { m_filled.typed << box->objectName() + QStringLiteral(": ") + text; }

    void type(QWidget* box)
    {
        // Two bindings may share an array's boxes: each box takes one text. A box the form
        // hides is no box the user types into.
        if (!box->isEnabled() || box->isHidden() || m_typedInto.contains(box) || !onChosenPage(box))
            return;
        m_typedInto.insert(box);
        if (auto* combo = qobject_cast<QComboBox*>(box)) {
            if (combo->isEditable())
                box = combo->lineEdit();
            else
                return;
        }
        if (auto* line = qobject_cast<QLineEdit*>(box)) {
            // A doctor's box takes a doctor's code; the print shows the doctor's name.
            if (doctorBox().match(box->objectName()).hasMatch()) {
                if (!line->isReadOnly())
                    line->setText(QStringLiteral("D1"));
                return;
            }
            // A date box takes a date of its own: a day of a past year that nothing else shows.
            if (dateBox(m_name, box->objectName())) {
                if (line->isReadOnly())
                    return;
                const QString date = QDate(2001, 1, 1).addDays(++m_count).toString(QStringLiteral("MM/dd/yyyy"));
                line->setText(date);
                record(box, date);
                return;
            }
            const QString text = next(line->maxLength());
            if (line->isReadOnly() || text.isEmpty())
                return;
            line->setText(text);
            record(m_form.findChild<QWidget*>(box->objectName()) ? box : box->parentWidget(), text);
        } else if (auto* memo = qobject_cast<QTextEdit*>(box)) {
            if (memo->isReadOnly())
                return;
            const QString text = next(0);
            memo->setPlainText(text);
            record(box, text);
        }
    }

    void control(const Binding& b)
    {
        if (b.column.isEmpty() || b.readOnly)
            return;
        QWidget* widget = m_form.findChild<QWidget*>(b.control);
        if (!onChosenPage(widget ? widget : m_form.findChild<QWidget*>(indexed(b.control, 0))))
            return;
        if (b.codec == Codec::OptionCode) {
            if (auto* first = m_form.findChild<QAbstractButton*>(optionButton(b, 0)); first && first->isEnabled())
                first->click();
        } else if (b.codec == Codec::CheckList) {
            tickAll(b);
        } else if (checkBox(b.codec)) {
            if (auto* box = qobject_cast<QAbstractButton*>(widget); box && box->isEnabled())
                box->setChecked(true);
        } else if (richText(b.codec)) {
            auto* memo = qobject_cast<QTextEdit*>(widget);
            if (!memo || memo->isReadOnly())
                return;
            const QString text = next(0);
            memo->setHtml(QStringLiteral("<p><b>%1</b> in bold</p><p><i>a second line</i></p>").arg(text));
            record(memo, text);
        } else if (typedText(b.codec) && widget) {
            type(widget);
        }
    }

    // Ticks every box of a check list or a run of check boxes that the user can tick; a box
    // is numbered by its place, or by its number in a run of numbered boxes.
    void tickAll(const Binding& b)
    {
        if (b.readOnly)
            return;
        QList<TickedBox> ticked;
        for (int k = 0; k < b.captions.size(); ++k) {
            const QString name = indexed(b.control, b.indexes.isEmpty() ? k : b.indexes[k]);
            auto* box = m_form.findChild<QAbstractButton*>(name);
            if (!box || !box->isEnabled() || box->isHidden() || !onChosenPage(box))
                continue;
            box->setChecked(true);
            if (const QString caption = ui::withoutAccessKey(b.captions[k]).trimmed(); !caption.isEmpty())
                ticked << TickedBox{name, caption};
        }
        if (!ticked.isEmpty())
            m_filled.ticked << ticked;
    }

    // A grid the form saves only for one choice (a protocol's stage grid) is filled on the
    // choice the form shows: the user types into the protocol's page chosen.
    static bool shownChoice(QWidget* widget)
    {
        for (QWidget* page = widget; page && page->parentWidget(); page = page->parentWidget())
            if (auto* stack = qobject_cast<QStackedWidget*>(page->parentWidget()))
                return stack->currentWidget() == page;
        return true;
    }

    void grid(const Binding& b)
    {
        QWidget* widget = m_form.findChild<QWidget*>(b.control);
        CellGrid* cells = cellGrid(widget);
        if (!cells || (b.movedWhen && !shownChoice(widget)) || !onChosenPage(widget))
            return;
        for (int r = 0; r < std::min(b.rows, cells->cellRows()); ++r)
            for (int c = 0; c < b.columns; ++c) {
                if (b.cell && b.cell(r, c) < 0)
                    continue;
                const QString text = next(cells->cellMaxLength(r, c));
                if (text.isEmpty())
                    continue;
                cells->setCell(r, c, text);
                m_filled.typed << QStringLiteral("%1 cell %2,%3: %4").arg(b.control).arg(r).arg(c).arg(text);
            }
    }

    ResultForm& m_form;
    const QString m_name;
    Filled m_filled;
    QSet<QWidget*> m_typedInto;
    ChosenTab m_choice;
    int m_count = 0;
};

// The text of every report a print showed in the viewer; each viewer is closed at once, and
// any other modal window is closed unanswered, so that no test waits for a person.
class PrintedReports : public QObject {
public:
    PrintedReports() { qApp->installEventFilter(this); }
    ~PrintedReports() override { qApp->removeEventFilter(this); }
    QStringList texts;
    std::vector<std::unique_ptr<QTextDocument>> documents;
    QStringList otherWindows;
    // False while a test acts on the modal windows itself (a form's own pages).
    bool closesOtherWindows = true;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show)
            return false;
        if (auto* viewer = qobject_cast<frmReportViewer*>(watched)) {
            // The report's first page comes a moment after the window.
            QTimer::singleShot(0, this, [this, viewer = QPointer<frmReportViewer>(viewer)] {
                EXPECT_TRUE(QTest::qWaitFor([viewer] { return !viewer || !viewer->awaitsFirstPage(); }, 60000));
                if (!viewer)
                    return;
                if (QTextDocument* document = viewer->crViewer1->reportSource()) {
                    texts << document->toPlainText();
                    documents.emplace_back(document->clone());
                }
                viewer->close();
            });
        } else if (auto* dialog = qobject_cast<QDialog*>(watched); dialog && dialog->isModal() && closesOtherWindows) {
            otherWindows << dialog->windowTitle();
            QTimer::singleShot(0, dialog, &QDialog::reject);
        }
        return false;
    }
};

// The forms that save and print only for the readers they have a report for, each with one
// of those readers, as the user of its site picks it; every other form takes any doctor.
struct FormReader {
    const char* form;
    const char* reader;
};
const FormReader kReaders[] = {{"frmEchoCardio", "Q613"}, {"frmEchoCardiosonogram", "Q75"}};

QString readerOf(const QString& form)
{
    for (const FormReader& r : kReaders)
        if (form == QLatin1String(r.form))
            return QString::fromLatin1(r.reader);
    return QStringLiteral("D2");
}

// The forms whose print still lacks typed values, each with the boxes it lacks (the names before
// the first ": ") and why: the check of typed values holds every other box, and a box printed
// again fails its entry, so that the table only shrinks. No form is excused from the checks of
// rich-text source and codes.
struct KnownGap {
    const char* form;
    const char* lacks;
};
const KnownGap kKnownGaps[] = {
    {"frm2DEchoPlain", "txtHR(0): the heart rate is kept beside the procedure's values, but the report prints none"},
    {"frmAdd2DEcho", "txtHR(0): on the adult page the heart rate is kept beside the row, but the report prints none"},
    {"frmAdd2DEchoBroke", "txtHR(0), txtLeftVentricle(58): the adult heart rate is kept beside the row but printed by no report, "
                          "and box 58 is saved only at FEWZ"},
    {"frmDobutamine", "txtEchoNumber: the report prints no echo number"},
    {"frm2DEchoCardio", "cmbType, txtComments1: the patient type and the notes are kept and shown again, but the report prints neither"},
    {"frm_2DEchoCardio", "cmbType: the patient type is kept and shown again, but the report prints none"},
    {"frmAbdominalAorta", "txtBP, txtHeight, txtTapeNum, txtWeight: kept and shown again, but the report prints none of them"},
    {"frmRenal", "txtBP, txtHeight, txtTapeNum, txtWeight: kept and shown again, but the report prints none of them"},
    {"frmDobuStress", "txtBP, txtHeight, txtTapeNum, txtWeight: kept and shown again, but neither report prints any of them"},
    {"frmAddECG", "txtHeight, txtWeight: kept and shown again, but the report prints neither"},
    {"frmAddECGLead", "txtHeight, txtTapeNum, txtWeight: kept and shown again, but the report prints only the blood pressure of them"},
    {"frmAddECGVer1", "txtBP, txtHeight, txtTapeNum, txtWeight: kept and shown again, but the report's part for this form prints none of them"},
    {"frmAddECGVer2", "txtBP, txtHeight, txtTapeNum, txtWeight: kept and shown again, but the report's part for this form prints none of them"},
    {"frmECG_QRN", "txtBP, txtHeight, txtTapeNum, txtWeight: kept and shown again, but the site's report prints none of them"},
    {"frmExamECG_Qestan", "txtBP, txtHeight, txtWeight: kept and shown again, but the report prints none of them"},
    {"frmArterialUpper", "txtHeight, txtWeight: kept and shown again, but the report prints only the blood pressure and the tape number"},
    {"frmEchoCheck", "txtBP, txtHeight, txtWeight: kept and shown again, but the report prints only the tape number"},
    {"frmVenousDuplex", "txtBP, txtHeight, txtWeight: kept and shown again, but the report prints only the tape number"},
    {"frmStressEcho_VOKT", "txtStudy: the study number is kept and shown again, but the site's report prints none"},
    {"frm2DEcho_KWN", "txtHeight, txtWeight: kept and shown again, but the report prints neither"},
    {"frmPedia2DEcho_A", "txtBP, txtWeight, txtHeight: kept and shown again, but the report prints none of them"},
    {"frmPedia2DEcho_B", "txtBP: kept and shown again, but the report prints no blood pressure"},
    {"frmStress", "txtDiagnosis, txtHeight, txtWeight, txtBP, txtTapeNum, txtMedication: the header's typed values are kept and "
                  "shown again, but the report prints none of them"},
    {"frmGenericEcho", "nothing of its own: it only lists the echo formats of its group and opens the chosen format's form, which saves and prints (and is a case of its own); its Save and Print are hidden"},
};

// What a table of known gaps says the form lacks; null when the form is not in it.
template <std::size_t N>
const char* lacksOf(const KnownGap (&table)[N], const QString& form)
{
    for (const KnownGap& gap : table)
        if (form == QLatin1String(gap.form))
            return gap.lacks;
    return nullptr;
}

const char* knownGap(const QString& form) { return lacksOf(kKnownGaps, form); }

// The boxes a known gap names, sorted.
QStringList boxesOf(const char* gap)
{
    QStringList boxes = QString::fromLatin1(gap).section(QStringLiteral(": "), 0, 0).split(QStringLiteral(", "));
    boxes.sort();
    return boxes;
}

// A form with nothing of its own to print.
bool printsNothingOfItsOwn(const char* gap) { return gap && QString::fromLatin1(gap).startsWith(QLatin1String("nothing of its own")); }

// Rich-text source or the markup of a formatted text, printed as characters: RTF control words
// and groups, HTML tags, styles and escaped entities.
const QRegularExpression kPrintedMarkup(QStringLiteral(R"(\{\\|\\(rtf|ansi|fonttbl|colortbl|par|pard|fs\d|f\d|cf\d|b0|i0|viewkind|uc1|deff)\b)"
                                                       R"(|</?\s*(p|div|span|b|i|u|br|font|table|tr|td|html|body|head|meta|style)\b)"
                                                       R"(|\bstyle\s*=\s*"|&(lt|gt|amp|quot|nbsp);)"),
                                        QRegularExpression::CaseInsensitiveOption);
const QRegularExpression kStoredCodes(QStringLiteral(R"((?:[01]\|){3})"));

// The site and the exam's form type for which the result list opens the form on a new
// result; none for a form that only another window opens.
std::optional<std::pair<QString, QString>> dispatchedAs(const QString& form)
{
    DispatchRequest request;
    request.age = 40;
    request.isPackage = [] { return false; };
    for (const QString& site : QStringList{QString()} + dispatchSites())
        for (const QChar letter : QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789")) {
            request.formType = letter;
            if (chooseEntryForm(site, request).form == form)
                return std::pair{site, request.formType};
        }
    return std::nullopt;
}

// The forms that only show a saved result: the result inquiry opens them, the result list
// never does.
const QStringList kViewOnly{"frmAdult2DEcho", "frmPedia2DEcho_A", "frmPedia2DEcho_B"};

// The site and the log-book form type for which the result inquiry opens a form that only
// shows a saved result.
std::optional<std::pair<QString, QString>> viewedAs(const QString& form)
{
    if (!kViewOnly.contains(form))
        return std::nullopt;
    DispatchRequest request;
    request.age = 40;
    request.isPackage = [] { return false; };
    for (const QString& site : dispatchSites())
        for (const QChar letter : QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789")) {
            request.formType = letter;
            if (chooseViewForm(site, request).form == form)
                return std::pair{site, request.formType};
        }
    return std::nullopt;
}

// The forms that no dispatch opens, each with the form type of the exams it is opened for:
// its saved results are read back under that type.
struct UndispatchedForm {
    const char* form;
    const char* formType;
};
const UndispatchedForm kUndispatched[] = {{"frm2DEcho_KWN", "Y"}};

std::optional<std::pair<QString, QString>> openedAs(const QString& form)
{
    for (const UndispatchedForm& u : kUndispatched)
        if (form == QLatin1String(u.form))
            return std::pair{QString(), QString::fromLatin1(u.formType)};
    return dispatchedAs(form);
}

} // namespace

class RegistryPrintTest : public test::ResultTest, public ::testing::WithParamInterface<QString> {
protected:
    // The request stands as the result list opens this form: its site, its exam's form type.
    void SetUp() override
    {
        ResultTest::SetUp();
        if (const auto dispatched = openedAs(GetParam())) {
            gblClientName = dispatched->first;
            run("INSERT INTO Cardio..tbHospitalInfo (ClientName) VALUES (?)", {dispatched->first});
            run("UPDATE Build_File..tbCoHsExam SET FormType = ? WHERE HsExamID = 'EX1'", {dispatched->second});
            run("UPDATE Cardio..tbHrtMaster SET FormType = ? WHERE RequestNum = 'R1'", {dispatched->second});
        }
        // A form the inquiry alone opens shows a result saved under its form type.
        if (const auto viewed = viewedAs(GetParam())) {
            m_viewOnly = true;
            gblClientName = viewed->first;
            run("INSERT INTO Cardio..tbHospitalInfo (ClientName) VALUES (?)", {viewed->first});
            run("INSERT INTO Cardio..tbHrtLogBook (RequestNum, HospNum, IdNum, ItemID, TransDate, ResultDate, PatientType, DoctorID, "
                "FormType, CardioId) VALUES ('R1', 'H1', 'A1', 'EX1', ?, ?, 'I', 'D1', ?, 'D1')",
                {QDateTime(QDate::currentDate(), QTime(9, 30)), QDateTime(QDate::currentDate().addDays(-1), QTime(0, 0)), viewed->second});
        }
        // The stress test form opens for the protocol the user chose from the pending
        // results' "Stress Test Protocol" menu.
        gblStressProtocol = GetParam() == QLatin1String("frmStress") ? QStringLiteral("KATTUS") : QString();
        // A form's own reader is one of the hospital's doctors.
        if (const QString reader = readerOf(GetParam()); reader != QLatin1String("D2"))
            run("INSERT INTO Build_File..tbCoDoctor (DoctorID, LastName, FirstName, MiddleName) VALUES (?, 'REYES', 'LUZ', 'M')", {reader});
    }

    void TearDown() override
    {
        gblStressProtocol.clear();
        ResultTest::TearDown();
    }

    std::unique_ptr<ResultForm> open(bool showRecord)
    {
        return openRegistered<ResultForm>(GetParam(), showRecord || m_viewOnly, QStringLiteral("R1"));
    }

    bool m_viewOnly = false;
};

// The boxes of a check list whose captions the print lacks or shows out of the boxes' order:
// each caption is looked for after the one before it.
QStringList missingOrMisplaced(const QString& printed, const QList<TickedBox>& list)
{
    QStringList faults;
    qsizetype from = 0;
    for (const TickedBox& ticked : list) {
        const qsizetype at = printed.indexOf(ticked.caption, from);
        if (at >= 0)
            from = at + ticked.caption.size();
        else
            faults << ticked.box + (printed.contains(ticked.caption) ? QStringLiteral(" (out of place)") : QString());
    }
    return faults;
}

// Filled, saved, reopened and printed: the print holds every typed text and, in the order of
// the boxes, the caption of every ticked box, and no rich-text source or run of stored codes.
TEST_P(RegistryPrintTest, PrintsWhatWasTypedAndTicked)
{
    PrintedReports reports;
    Filled filled;
    {
        auto form = open(false);
        ASSERT_TRUE(form);
        filled = Filler(*form, GetParam()).fill();
        form->txtReaderId->setText(readerOf(GetParam()));
        // A form whose Save saves nothing saves with its Print / Save.
        (form->profile().commands.save.isEmpty() ? form->cmdPrint : form->cmdSave)->click();
    }
    const QString saving = prompts.texts().join(QStringLiteral(" | "));
    prompts.clear();
    auto saved = open(true);
    ASSERT_TRUE(saved);
    saved->cmdPrint->click();
    const QString printed = (reports.texts + prompts.printed()).join(QLatin1Char('\n'));
    const std::string asked = "saving asked \"" + saving.toStdString() + "\"; printing asked \""
                              + prompts.texts().join(QStringLiteral(" | ")).toStdString() + "\"; windows: "
                              + reports.otherWindows.join(QStringLiteral(" | ")).toStdString();
    const std::string shown = "\n" + printed.toStdString() + "\n";
    EXPECT_FALSE(printed.contains(kPrintedMarkup)) << "rich-text source or markup printed:" << shown;
    EXPECT_FALSE(printed.contains(kStoredCodes)) << "stored codes printed:" << shown;

    QStringList missing;
    if (printed.isEmpty())
        missing << QStringLiteral("nothing printed");
    for (const QString& typed : filled.typed)
        if (!printed.contains(typed.section(QStringLiteral(": "), -1)))
            missing << typed.section(QStringLiteral(": "), 0, 0);
    for (const QList<TickedBox>& list : filled.ticked)
        missing << missingOrMisplaced(printed, list);
    missing.sort();
    const char* gap = knownGap(GetParam());
    if (printsNothingOfItsOwn(gap))
        EXPECT_FALSE(missing.isEmpty()) << "prints everything now: remove its entry (" << gap << ")";
    else
        EXPECT_EQ(missing, gap ? boxesOf(gap) : QStringList())
            << "not printed: " << missing.join(QStringLiteral("; ")).toStdString() << " (its entry: " << (gap ? gap : "none") << "); " << asked
            << shown;
}

namespace {

// A box the user can type into: a line, a text box, an editable list's line, a spin or date
// box. The line inside a list or a spin box is that control's own; a grid's cell editor is the
// grid's, typed by the grid tests.
bool typingBox(QWidget* widget)
{
    for (QWidget* p = widget->parentWidget(); p; p = p->parentWidget())
        if (qobject_cast<QAbstractItemView*>(p))
            return false;
    if (auto* line = qobject_cast<QLineEdit*>(widget)) {
        QWidget* owner = line->parentWidget();
        return !qobject_cast<QComboBox*>(owner) && !qobject_cast<QAbstractSpinBox*>(owner) && !line->isReadOnly();
    }
    if (auto* combo = qobject_cast<QComboBox*>(widget))
        return combo->isEditable() && combo->lineEdit() && !combo->lineEdit()->isReadOnly();
    if (auto* memo = qobject_cast<QTextEdit*>(widget))
        return !memo->isReadOnly();
    if (auto* plain = qobject_cast<QPlainTextEdit*>(widget))
        return !plain->isReadOnly();
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(widget))
        return !spin->isReadOnly();
    return false;
}

// Whether the user sees the box once the tab pages that hold it are chosen: nothing between it
// and its window is hidden but the tab pages not chosen.
bool shownAfterPageChanges(const QWidget* widget, const QWidget* window)
{
    for (const QWidget* w = widget; w && w != window; w = w->parentWidget()) {
        const QWidget* parent = w->parentWidget();
        const bool tabPage = parent && qobject_cast<const QStackedWidget*>(parent) && qobject_cast<const QTabWidget*>(parent->parentWidget());
        if (w->isHidden() && !tabPage)
            return false;
        if (!w->isEnabled())
            return false;
    }
    return true;
}

// Chooses every tab page that holds the widget, outermost first.
void choosePagesOf(QWidget* widget)
{
    QList<QPair<QTabWidget*, QWidget*>> choices;
    for (QWidget* w = widget; w && w->parentWidget(); w = w->parentWidget())
        if (auto* tabs = qobject_cast<QTabWidget*>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr);
            tabs && qobject_cast<QStackedWidget*>(w->parentWidget()))
            choices.prepend({tabs, w});
    for (const auto& [tabs, page] : choices)
        tabs->setCurrentWidget(page);
}

// A box's place in its window, the same in every instance of the form: its name, or the names
// (or kinds and places) of it and its parents.
QString placeOf(const QWidget* widget, const QWidget* window)
{
    if (const QString name = widget->objectName(); !name.isEmpty() && window->findChildren<QWidget*>(name).size() == 1)
        return name;
    QStringList steps;
    for (const QObject* o = widget; o && o != window; o = o->parent()) {
        if (!o->objectName().isEmpty() && window->findChildren<QWidget*>(o->objectName()).size() == 1) {
            steps.prepend(o->objectName());
            break;
        }
        const QObjectList siblings = o->parent() ? o->parent()->children() : QObjectList{};
        steps.prepend(QStringLiteral("%1#%2").arg(QString::fromLatin1(o->metaObject()->className())).arg(siblings.indexOf(o)));
    }
    return steps.join(QLatin1Char('/'));
}

QWidget* atPlace(QWidget* window, const QString& place)
{
    QWidget* found = nullptr;
    for (QWidget* w : window->findChildren<QWidget*>())
        if (placeOf(w, window) == place)
            found = w;
    return found;
}

// What a box holds as the user reads it.
QString shownText(QWidget* box)
{
    if (auto* line = qobject_cast<QLineEdit*>(box))
        return line->text();
    if (auto* combo = qobject_cast<QComboBox*>(box))
        return combo->currentText();
    if (auto* memo = qobject_cast<QTextEdit*>(box))
        return memo->toPlainText();
    if (auto* plain = qobject_cast<QPlainTextEdit*>(box))
        return plain->toPlainText();
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(box))
        return spin->text();
    return QString();
}

// The box that takes the keys: an editable list's line, a spin box's line.
QWidget* keyTarget(QWidget* box)
{
    if (auto* combo = qobject_cast<QComboBox*>(box))
        return combo->lineEdit();
    return box;
}

// The box's binding codec, for a box that a binding of the form names.
std::optional<Codec> codecOf(const ResultForm& form, const QWidget* box)
{
    for (const Binding& b : form.profile().bindings)
        if (b.kind == BindingKind::Control && b.control == box->objectName())
            return b.codec;
    return std::nullopt;
}

// A box that is typed and what the reopened result must show in it: what was typed, or for a
// doctor's name box, which looks the doctor up by the name typed, the doctor's name in it.
struct TypedBox {
    QString place;
    QString text;
    bool whole = true;
};

const QRegularExpression& doctorCodeBox()
{
    static const QRegularExpression re(QStringLiteral("(doctor|reader|cardiologist|physician|requesting|fellow)id$"),
                                       QRegularExpression::CaseInsensitiveOption);
    return re;
}

// Types a text of its own into every box the user can type into, each after choosing the tab
// pages that hold it, by keys as a keyboard does: what was there is selected and typed over.
// A doctor's code box takes a doctor's code, a time box a time, a date box a date, a spin box
// a number; a form's reader is one it has a report for. A page of the tabs that choose which
// result a save writes is typed only when chosen.
class Typist {
public:
    Typist(ResultForm& form, const QString& name) : m_form(form), m_name(name), m_choice(form, name) {}

    // Each box's place and what it shows once typed.
    QList<TypedBox> typeEverywhere()
    {
        chooseFromLists();
        QList<TypedBox> typed;
        for (QWidget* box : m_form.findChildren<QWidget*>()) {
            if (!typingBox(box) || !shownAfterPageChanges(box, &m_form) || !onChosenPage(box))
                continue;
            choosePagesOf(box);
            QApplication::processEvents();
            // A choice typed before may have hidden or locked the box.
            if (!box->isVisible() || !box->isEnabled() || !typingBox(box))
                continue;
            type(box);
            const bool doctorsName = doctorBox().match(box->objectName()).hasMatch() && !doctorCodeBox().match(box->objectName()).hasMatch();
            typed << TypedBox{placeOf(box, &m_form), shownText(box), !doctorsName};
        }
        return typed;
    }

private:
    // A choice from a list goes first (a patient type fills its defaults), as the user makes it
    // before typing: the first item of every bound list the user cannot type into.
    void chooseFromLists()
    {
        for (const Binding& b : m_form.profile().bindings)
            if (b.kind == BindingKind::Control && !b.column.isEmpty() && !b.readOnly)
                if (auto* combo = m_form.findChild<QComboBox*>(b.control);
                    combo && !combo->isEditable() && combo->isEnabled() && combo->count() > 0 && combo->currentIndex() < 0) {
                    combo->setCurrentIndex(0);
                    emit combo->activated(0);
                }
    }

    bool onChosenPage(const QWidget* widget) const { return m_choice.holds(widget); }

    QString textFor(QWidget* box)
    {
        ++m_count;
        const QString name = box->objectName();
        if (auto* dates = qobject_cast<QDateTimeEdit*>(box))
            return dates->dateTime().addDays(-m_count).toString(dates->displayFormat());
        if (auto* spin = qobject_cast<QSpinBox*>(box))
            return QString::number(std::min(spin->maximum(), spin->minimum() + m_count));
        if (auto* spin = qobject_cast<QDoubleSpinBox*>(box))
            return QString::number(std::min(spin->maximum(), spin->minimum() + m_count));
        if (box == m_form.txtReaderId)
            return readerOf(m_name);
        if (doctorCodeBox().match(name).hasMatch())
            return QStringLiteral("D1");
        // A doctor's name box: the last name of the doctor whose code its code box takes.
        if (box == m_form.txtReader)
            return readerOf(m_name) == QLatin1String("D2") ? QStringLiteral("LIM") : QStringLiteral("REYES");
        if (doctorBox().match(name).hasMatch())
            return QStringLiteral("CRUZ");
        if (codecOf(m_form, box) == Codec::ResultTime)
            return QTime(7, m_count % 60).toString(QStringLiteral("hh:mm:ss AP"));
        if (dateBox(m_name, name))
            return QDate(2001, 1, 1).addDays(m_count).toString(QStringLiteral("MM/dd/yyyy"));
        return QStringLiteral("Q%1").arg(m_count, 3, 10, QLatin1Char('0'));
    }

    void type(QWidget* box)
    {
        QWidget* target = keyTarget(box);
        QString text = textFor(box);
        if (auto* line = qobject_cast<QLineEdit*>(target); line && line->maxLength() < text.size())
            text = text.right(line->maxLength());
        target->setFocus();
        QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(target, text);
    }

    ResultForm& m_form;
    const QString m_name;
    ChosenTab m_choice;
    int m_count = 0;
};

// The command that saves the whole result, its result log with it: Save, or Print / Save
// where Save writes the exam record alone or nothing.
QPushButton* savingCommand(ResultForm& form)
{
    const QList<Step>& save = form.profile().commands.save;
    const bool savesAll = save.contains(Step::Save) || save.contains(Step::SaveQuiet) || save.contains(Step::SaveVerified);
    return savesAll ? form.cmdSave : form.cmdPrint;
}

// The boxes of a typed list that a window shows otherwise.
QStringList lostIn(QWidget* window, const QList<TypedBox>& typed)
{
    QStringList lost;
    for (const TypedBox& t : typed) {
        QWidget* box = atPlace(window, t.place);
        const QString shown = box ? shownText(box) : QStringLiteral("(no such box)");
        if (t.whole ? shown.trimmed() != t.text.trimmed() : !shown.contains(t.text.trimmed()))
            lost << QStringLiteral("%1 (%2) typed \"%3\" shows \"%4\"")
                        .arg(t.place, box ? QString::fromLatin1(box->metaObject()->className()) : QString(), t.text, shown);
    }
    return lost;
}

} // namespace

// The forms with a box that still loses what is typed into it, each with the box and why; the
// check holds every other box, and a form that keeps everything fails its entry, so that the
// table only shrinks.
const KnownGap kKnownLosses[] = {
    {"frmAdd2DEchoBroke", "txtLeftVentricle(58): box 58 is saved only at FEWZ"},
};

const char* knownLoss(const QString& form) { return lacksOf(kKnownLosses, form); }

// Every box the user can type into keeps what was typed: typed by keys, saved, and the result
// found again through the result inquiry, each box shows it again. A box that only shows what
// was read from elsewhere takes no typing. Where the inquiry views the result in another form
// (the view dispatch's choice, held by the dispatch tests), the form itself reopens the saved
// result as the inquiry opens it.
TEST_P(RegistryPrintTest, KeepsWhatIsTypedIntoEveryBox)
{
    if (printsNothingOfItsOwn(knownGap(GetParam())))
        GTEST_SKIP() << knownGap(GetParam());
    QList<TypedBox> typed;
    std::string entered;
    {
        // A form whose Save writes no result log saves with its Print / Save; its report is closed.
        PrintedReports reports;
        auto form = open(false);
        ASSERT_TRUE(form);
        entered = form->metaObject()->className();
        typed = Typist(*form, GetParam()).typeEverywhere();
        savingCommand(*form)->click();
        ASSERT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrtLogBook WHERE RequestNum = 'R1'"), 1)
            << "no result saved: " << prompts.texts().join(" | ").toStdString();
    }
    QStringList lost;
    bool viewedHere = false;
    frmResultInq& results = frmResultInq::instance();
    results.setPatHospNum(QStringLiteral("H1"));
    results.setCashPatient(QStringLiteral("N"));
    test::onNext<frmResultInq>([&](frmResultInq* list) {
        list->ssdbgrdExams->setCurrentCell(0, 1);
        test::onNext<QDialog>([&](QDialog* window) {
            viewedHere = window->metaObject()->className() == entered;
            if (viewedHere)
                lost = lostIn(window, typed);
            window->reject();
        });
        list->tlbView->click();
        list->tlbNextPatient->click();
    });
    results.exec();
    if (!viewedHere) {
        auto saved = open(true);
        ASSERT_TRUE(saved);
        lost = lostIn(saved.get(), typed);
    }
    if (const char* loss = knownLoss(GetParam()))
        EXPECT_FALSE(lost.isEmpty()) << "keeps everything now: remove its entry (" << loss << ")";
    else
        EXPECT_TRUE(lost.isEmpty()) << lost.size() << " of " << typed.size() << " typed boxes lost:\n"
                                    << lost.join(QLatin1Char('\n')).toStdString();
}

namespace {

// A text typed on two lines into a multi-line box: the box and its two lines.
struct TwoLines {
    QString box;
    QString first;
    QString second;
};

// Types two lines into every multi-line box of plain text that the user types into: on the form
// (a box of a page of the tabs that choose the result only when chosen) and on each page of its
// own, opened by its button and closed by OK. The lines are "LN" and a number of a fixed width,
// so that no line is part of another.
class TwoLineTypist {
public:
    TwoLineTypist(ResultForm& form, const QString& name) : m_form(form), m_choice(form, name) {}

    QList<TwoLines> typeEverywhere()
    {
        for (QWidget* box : m_form.findChildren<QWidget*>())
            if (!box->isHidden() && box->isEnabled() && m_choice.holds(box))
                type(box, box->objectName());
        for (const PageDeclaration& page : m_form.profile().pages) {
            auto* button = m_form.findChild<QPushButton*>(page.button);
            if (!button || !button->isVisible() || !button->isEnabled())
                continue;
            const OnPageShown typing([this, &page](QDialog* window) {
                for (QWidget* box : window->findChildren<QWidget*>())
                    if (!box->isHidden() && box->isEnabled())
                        type(box, page.button + QStringLiteral(" / ") + box->objectName());
                window->accept();
            });
            button->click();
        }
        return m_typed;
    }

private:
    // Acts on each modal window shown while it lives, once the window's own loop runs: a button
    // that opens no page (it asks for a reader first) leaves nothing waiting for the next window.
    class OnPageShown : public QObject {
    public:
        explicit OnPageShown(std::function<void(QDialog*)> act) : m_act(std::move(act)) { qApp->installEventFilter(this); }
        ~OnPageShown() override { qApp->removeEventFilter(this); }

    protected:
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (auto* dialog = qobject_cast<QDialog*>(watched); dialog && event->type() == QEvent::Show && dialog->isModal())
                QTimer::singleShot(0, dialog, [this, dialog] { m_act(dialog); });
            return false;
        }

    private:
        std::function<void(QDialog*)> m_act;
    };

    QString next() { return QStringLiteral("LN%1").arg(++m_count, 3, 10, QLatin1Char('0')); }

    void type(QWidget* box, const QString& name)
    {
        auto* memo = qobject_cast<QTextEdit*>(box);
        auto* plain = qobject_cast<QPlainTextEdit*>(box);
        if ((!memo || memo->isReadOnly()) && (!plain || plain->isReadOnly()))
            return;
        const TwoLines lines{name, next(), next()};
        const QString text = lines.first + QLatin1Char('\n') + lines.second;
        memo ? memo->setPlainText(text) : plain->setPlainText(text);
        m_typed << lines;
    }

    ResultForm& m_form;
    ChosenTab m_choice;
    QList<TwoLines> m_typed;
    int m_count = 0;
};

// How the prints show two typed lines: empty when each print that shows them shows them on two
// lines, a report shown in the viewer on two lines of its laid-out text, one printed at once
// (whose text alone is kept) with a line break between them; "not printed" when none shows them.
QString twoLinesFault(const PrintedReports& reports, const QStringList& printedAtOnce, const TwoLines& lines)
{
    const QString notPrinted = QStringLiteral("not printed");
    bool printed = false;
    for (const auto& document : reports.documents) {
        const QString fault = test::twoLinesFault(*document, lines.first, lines.second);
        if (fault != notPrinted && !fault.isEmpty())
            return fault;
        printed = printed || fault.isEmpty();
    }
    for (const QString& text : printedAtOnce) {
        const qsizetype first = text.indexOf(lines.first);
        if (first < 0)
            continue;
        const qsizetype second = text.indexOf(lines.second, first);
        if (second < 0 || !text.mid(first, second - first).contains(QLatin1Char('\n')))
            return QStringLiteral("run together on one line, or its second line missing, in a report printed at once");
        printed = true;
    }
    return printed ? QString() : notPrinted;
}

} // namespace

// A text typed on two lines in each multi-line box, saved and printed, prints on two lines of the
// laid-out report, never as one run-on line. A box the print lacks is one its entry of the known
// gaps names.
TEST_P(RegistryPrintTest, PrintsATextTypedOnTwoLinesOnTwoLines)
{
    PrintedReports reports;
    QList<TwoLines> typed;
    {
        auto form = open(false);
        ASSERT_TRUE(form);
        Filler(*form, GetParam()).fill();
        form->txtReaderId->setText(readerOf(GetParam()));
        reports.closesOtherWindows = false;
        typed = TwoLineTypist(*form, GetParam()).typeEverywhere();
        reports.closesOtherWindows = true;
        (form->profile().commands.save.isEmpty() ? form->cmdPrint : form->cmdSave)->click();
    }
    if (typed.isEmpty())
        GTEST_SKIP() << "no multi-line box";
    auto saved = open(true);
    ASSERT_TRUE(saved);
    saved->cmdPrint->click();
    const QStringList printedAtOnce = prompts.printed();
    const QStringList excused = knownGap(GetParam()) ? boxesOf(knownGap(GetParam())) : QStringList();
    QStringList faults;
    for (const TwoLines& lines : typed) {
        const QString fault = twoLinesFault(reports, printedAtOnce, lines);
        if (!fault.isEmpty() && !(fault == QLatin1String("not printed") && excused.contains(lines.box)))
            faults << lines.box + QStringLiteral(" (\"") + lines.first + QStringLiteral("\\n") + lines.second + QStringLiteral("\"): ") + fault;
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " of " << typed.size() << " multi-line boxes:\n"
                                  << faults.join(QLatin1Char('\n')).toStdString();
}

namespace {

// A box of a filled form that a user changes: a kept box where the form has one, else the first
// typed line or text box.
QWidget* boxToChange(ResultForm& form, const Filled& filled)
{
    for (const auto& kept : form.keptBoxes())
        if (kept.first->isEnabled() && !kept.first->isReadOnly())
            return kept.first;
    for (const QString& typed : filled.typed) {
        auto* box = form.findChild<QWidget*>(typed.section(QStringLiteral(": "), 0, 0));
        if (qobject_cast<QLineEdit*>(box) || qobject_cast<QTextEdit*>(box))
            return box;
    }
    return nullptr;
}

} // namespace

namespace {

// A tab of a page control as the user reaches it: the control's place in its window and the tab's number.
struct Tab {
    QString tabs;
    int index;
};

// The arrow of a tab bar that scrolls its tabs towards a tab out of sight.
QToolButton* scrollArrowTowards(QTabBar* bar, int index)
{
    const Qt::ArrowType towards = bar->tabRect(index).center().x() < 0 ? Qt::LeftArrow : Qt::RightArrow;
    for (auto* arrow : bar->findChildren<QToolButton*>())
        if (arrow->arrowType() == towards && arrow->isVisible() && arrow->isEnabled())
            return arrow;
    return nullptr;
}

// Clicks a tab on its tab bar, as the user does, first scrolling the bar by its arrows to a
// tab out of sight.
void clickTab(QTabWidget* tabs, int index)
{
    QTabBar* bar = tabs->tabBar();
    QApplication::processEvents();
    for (int scrolls = 0; !bar->rect().contains(bar->tabRect(index).center()) && scrolls < tabs->count(); ++scrolls)
        if (QToolButton* arrow = scrollArrowTowards(bar, index))
            QTest::mouseClick(arrow, Qt::LeftButton);
    const QPoint at = bar->tabRect(index).center();
    EXPECT_TRUE(bar->rect().contains(at)) << "tab " << index << " of " << tabs->objectName().toStdString() << " is out of reach";
    QTest::mouseClick(bar, Qt::LeftButton, {}, at);
    QApplication::processEvents();
}

// Shows the widget by clicking the tab of every page that holds it, outermost first.
void clickPagesOf(QWidget* widget)
{
    QList<QPair<QTabWidget*, QWidget*>> choices;
    for (QWidget* w = widget; w && w->parentWidget(); w = w->parentWidget())
        if (auto* tabs = qobject_cast<QTabWidget*>(w->parentWidget()->parentWidget()); tabs && qobject_cast<QStackedWidget*>(w->parentWidget()))
            choices.prepend({tabs, w});
    for (const auto& [tabs, page] : choices)
        if (tabs->currentWidget() != page)
            clickTab(tabs, tabs->indexOf(page));
}

// Every tab the user can choose, of every page control the window shows once its pages are
// chosen. A page control without a tab bar changes its page on a choice of the form's own.
QList<Tab> tabsOf(ResultForm& form)
{
    QList<Tab> tabs;
    for (QTabWidget* control : form.findChildren<QTabWidget*>()) {
        if (!shownAfterPageChanges(control, &form) || control->tabBar()->isHidden())
            continue;
        for (int i = 0; i < control->count(); ++i)
            if (control->isTabEnabled(i) && control->isTabVisible(i))
                tabs << Tab{placeOf(control, &form), i};
    }
    return tabs;
}

// Chooses a tab by clicks: its page control's own pages first, then the tab. False when the
// form kept another tab (a choice it asked about and was refused).
bool visit(ResultForm& form, const Tab& tab)
{
    auto* tabs = qobject_cast<QTabWidget*>(atPlace(&form, tab.tabs));
    if (!tabs)
        return false;
    clickPagesOf(tabs);
    clickTab(tabs, tab.index);
    return tabs->currentIndex() == tab.index;
}

// Looks at every page of the form: clicks every tab, then opens every page of its own window
// and closes it by OK with nothing changed. The tabs the form kept from being chosen are returned.
QStringList visitEveryPage(ResultForm& form, const QList<Tab>& tabs)
{
    QStringList kept;
    for (const Tab& tab : tabs)
        if (!visit(form, tab))
            kept << QStringLiteral("%1 tab %2").arg(tab.tabs).arg(tab.index);
    for (const PageDeclaration& page : form.profile().pages) {
        auto* button = form.findChild<QPushButton*>(page.button);
        if (!button || !button->isVisible() || !button->isEnabled())
            continue;
        test::onNext<QDialog>([](QDialog* window) { window->accept(); });
        button->click();
    }
    return kept;
}

// The page a widget stands on directly: the innermost tab page that holds it.
const QWidget* pageOf(const QWidget* widget)
{
    for (const QWidget* w = widget; w && w->parentWidget(); w = w->parentWidget())
        if (qobject_cast<const QStackedWidget*>(w->parentWidget()) && qobject_cast<const QTabWidget*>(w->parentWidget()->parentWidget()))
            return w;
    return nullptr;
}

// A change on the page of a tab: the first box there typed over by keys, else the first box there
// ticked, else the first cell of its first grid written anew; false when the page holds nothing
// to change. A doctor's box and a spin or date box are left alone: they look up or reformat what
// is typed.
bool changeOnPage(ResultForm& form, const Tab& tab)
{
    auto* tabs = qobject_cast<QTabWidget*>(atPlace(&form, tab.tabs));
    const QWidget* page = tabs ? tabs->widget(tab.index) : nullptr;
    if (!page)
        return false;
    const auto onPage = [&](QWidget* w) { return pageOf(w) == page && shownAfterPageChanges(w, &form); };
    for (QWidget* box : page->findChildren<QWidget*>()) {
        const bool typed = qobject_cast<QLineEdit*>(box) || qobject_cast<QTextEdit*>(box) || qobject_cast<QPlainTextEdit*>(box);
        if (!typed || !typingBox(box) || !onPage(box) || doctorBox().match(box->objectName()).hasMatch()
            || qobject_cast<QAbstractSpinBox*>(box->parentWidget()))
            continue;
        clickPagesOf(box);
        box->setFocus();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, QStringLiteral("97"));
        return true;
    }
    for (auto* tick : page->findChildren<QAbstractButton*>())
        if (tick->isCheckable() && onPage(tick)) {
            clickPagesOf(tick);
            tick->click();
            return true;
        }
    for (QWidget* control : page->findChildren<QWidget*>())
        if (CellGrid* cells = cellGrid(control); cells && cells->cellRows() > 0 && onPage(control)) {
            cells->setCell(0, 0, cells->cell(0, 0) == QLatin1String("9") ? QStringLiteral("8") : QStringLiteral("9"));
            return true;
        }
    return false;
}

} // namespace

// Verify asks for the supervisor only on a result saved as it stands: on a new result, and on a
// reopened one with a box changed since, on any page, it says so first, writes nothing and
// closes nothing; the saved result unchanged is verified, once every page of every page control
// was looked at by a click on its tab.
TEST_P(RegistryPrintTest, VerifiesOnlyAResultSavedAsItStands)
{
    if (auto probe = open(false); !probe || !probe->profile().commands.verify.contains(Step::SupervisorVerify))
        GTEST_SKIP() << "its Verify asks for no supervisor";
    addEncipheredUser(QStringLiteral("SUP1"), QStringLiteral("CODE1"), QStringLiteral("DOE"), QStringLiteral("JANE"), QStringLiteral("Q"));
    const auto verifier = [this] { return value("SELECT COALESCE(VerifiedBy, '') FROM Cardio..tbHrtLogBook WHERE RequestNum = 'R1'").toString(); };
    const auto refusesBeforeThePassword = [&](ResultForm& form, const QString& message) {
        PrintedReports windows;   // the supervisor's dialog, were it shown, is closed unanswered
        prompts.clear();
        form.cmdVerify->click();
        EXPECT_EQ(prompts.texts(), QStringList{message});
        EXPECT_TRUE(windows.otherWindows.isEmpty()) << windows.otherWindows.join(" | ").toStdString();
        EXPECT_TRUE(form.isVisible());
    };
    const QString unsaved = QStringLiteral("Result not verified: please save your changes first.");
    Filled filled;
    {
        PrintedReports reports;
        auto form = open(false);
        filled = Filler(*form, GetParam()).fill();
        form->txtReaderId->setText(readerOf(GetParam()));
        if (!m_viewOnly) {
            SCOPED_TRACE("new");
            refusesBeforeThePassword(*form, QStringLiteral("Result not verified: please save the result first."));
            EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrtLogBook"), 0);
        }
        savingCommand(*form)->click();
        ASSERT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrtLogBook WHERE RequestNum = 'R1'"), 1)
            << "no result saved: " << prompts.texts().join(" | ").toStdString();
    }
    {
        SCOPED_TRACE("changed");
        auto form = open(true);
        QWidget* box = boxToChange(*form, filled);
        ASSERT_TRUE(box);
        clickPagesOf(box);
        box->setFocus();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, QStringLiteral("97"));
        refusesBeforeThePassword(*form, unsaved);
    }
    const QList<Tab> tabs = tabsOf(*open(true));
    int changedPages = 0;
    for (const Tab& tab : tabs) {
        SCOPED_TRACE(QStringLiteral("changed on %1 tab %2").arg(tab.tabs).arg(tab.index).toStdString());
        auto form = open(true);
        prompts.clear();
        if (visit(*form, tab)) {
            if (changeOnPage(*form, tab)) {
                ++changedPages;
                refusesBeforeThePassword(*form, unsaved);
            }
        } else if (!prompts.texts().isEmpty()) {
            // A tab the form asks about before it is chosen is a choice of the result (a stress
            // test's protocol): chosen, it is a change.
            auto chosen = open(true);
            prompts.answer(ui::Answer::Yes);
            ASSERT_TRUE(visit(*chosen, tab)) << prompts.texts().join(" | ").toStdString();
            refusesBeforeThePassword(*chosen, unsaved);
        }
    }
    EXPECT_TRUE(tabs.isEmpty() || changedPages > 0) << "no page of its tabs was changed";
    EXPECT_EQ(verifier(), "");
    auto form = open(true);
    prompts.clear();
    const QStringList kept = visitEveryPage(*form, tabs);
    // Only a choice the form asked about keeps its tab (the protocol of a stress test, answered No).
    EXPECT_EQ(kept.isEmpty(), prompts.texts().isEmpty()) << kept.join(" | ").toStdString() << ": " << prompts.texts().join(" | ").toStdString();
    prompts.clear();
    prompts.answer(ui::Answer::Yes);
    test::typeSupervisorAtNextValidation();
    form->cmdVerify->click();
    EXPECT_TRUE(prompts.wasAsked(QStringLiteral("Result Successfully Verified!"))) << prompts.texts().join(" | ").toStdString();
    EXPECT_EQ(verifier(), "SUP1");
    EXPECT_FALSE(form->isVisible());
}

// Closing a saved result reopened and only looked at, every page of every page control chosen by
// a click on its tab, asks nothing about saving: nothing changed since it was saved.
TEST_P(RegistryPrintTest, ClosingAResultOnlyLookedAtAsksNothingAboutSaving)
{
    if (printsNothingOfItsOwn(knownGap(GetParam())))
        GTEST_SKIP() << knownGap(GetParam());
    {
        PrintedReports reports;
        auto form = open(false);
        ASSERT_TRUE(form);
        Filler(*form, GetParam()).fill();
        form->txtReaderId->setText(readerOf(GetParam()));
        savingCommand(*form)->click();
        ASSERT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrtLogBook WHERE RequestNum = 'R1'"), 1)
            << "no result saved: " << prompts.texts().join(" | ").toStdString();
    }
    auto form = open(true);
    ASSERT_TRUE(form);
    visitEveryPage(*form, tabsOf(*form));
    prompts.clear();
    form->close();
    EXPECT_FALSE(prompts.wasAsked(QStringLiteral("Save Changes?"))) << prompts.texts().join(" | ").toStdString();
}

namespace {

int columnLeft(const QAbstractItemView* grid, int column) { return grid->visualRect(grid->model()->index(0, column)).left(); }
int columnRight(const QAbstractItemView* grid, int column) { return grid->visualRect(grid->model()->index(0, column)).right() + 1; }
bool near(int a, int b) { return std::abs(a - b) <= 2; }

// The names shown over the grid that stand over no whole columns of it: on a grid of right and
// left pairs, over no one pair; on another, with an edge between two column edges (or at the
// edge of the view, where a column runs on out of it).
QStringList namesOffTheirColumns(const QAbstractItemView* grid, const QString& when)
{
    QStringList faults;
    const QList<QPair<int, int>> pairs = test::sidePairsOf(grid);
    for (const test::ShownName& name : test::namesOver(grid)) {
        bool whole = false;
        if (!pairs.isEmpty()) {
            for (const auto& [right, left] : pairs)
                whole = whole || (near(name.from, columnLeft(grid, right)) && near(name.to, columnRight(grid, left)));
        } else {
            bool fromEdge = false, toEdge = false;
            const int viewRight = grid->viewport()->width();
            for (int c = 0; c < grid->model()->columnCount(); ++c) {
                const bool runsOut = columnLeft(grid, c) < viewRight && columnRight(grid, c) > viewRight;
                fromEdge = fromEdge || near(name.from, columnLeft(grid, c));
                toEdge = toEdge || near(name.to, columnRight(grid, c)) || (runsOut && near(name.to, viewRight));
            }
            whole = fromEdge && toEdge;
        }
        if (!whole)
            faults << QStringLiteral("%1: \"%2\" stands at %3 to %4 px, over no %5 of its own")
                          .arg(when, name.text)
                          .arg(name.from)
                          .arg(name.to)
                          .arg(pairs.isEmpty() ? QStringLiteral("columns") : QStringLiteral("R and L pair"));
    }
    return faults;
}

// The names that stand in the grid's view, short of its right edge, and show their text cut
// short: a name read in part is no name of its columns.
QStringList namesCut(const QAbstractItemView* grid, const QString& when)
{
    QStringList faults;
    for (const test::ShownName& name : test::namesOver(grid))
        if (name.cut && name.to < grid->viewport()->width())
            faults << QStringLiteral("%1: \"%2\" is cut short in its %3 px").arg(when, name.text).arg(name.to - name.from);
    return faults;
}

// The name over each column of the grid (empty: none), each column scrolled into view in turn; a
// column under two names, or a right and left pair under no one name, is a fault.
QStringList columnNames(QAbstractItemView* grid, QStringList& faults)
{
    const QAbstractItemModel* model = grid->model();
    QStringList names(model->columnCount());
    QList<test::ShownName> shown = test::namesOver(grid);
    for (int c = 0; c < model->columnCount(); ++c) {
        const QString when = QStringLiteral("column %1 in view").arg(c);
        if (columnLeft(grid, c) < 0 || columnRight(grid, c) > grid->viewport()->width()) {
            grid->scrollTo(model->index(std::min(1, model->rowCount() - 1), c));
            QApplication::processEvents();
            faults << namesOffTheirColumns(grid, when);
            shown = test::namesOver(grid);
        }
        QStringList over;
        for (const test::ShownName& name : shown)
            if (name.from < columnRight(grid, c) && name.to > columnLeft(grid, c))
                over << name.text;
        if (over.size() > 1)
            faults << QStringLiteral("%1: under \"%2\"").arg(when, over.join(QStringLiteral("\", \"")));
        names[c] = over.value(0);
    }
    for (const auto& [right, left] : test::sidePairsOf(grid))
        if (names[right].isEmpty() || names[right] != names[left])
            faults << QStringLiteral("the pair at column %1: under \"%2\" and \"%3\"").arg(right).arg(names[right], names[left]);
    grid->scrollTo(model->index(0, 0));
    QApplication::processEvents();
    return names;
}

// Whether a save stores the grid's cell (row, column): a declared grid stores only the cells that
// its bindings map; another, every cell.
bool saved(const ResultFormProfile& profile, const QString& grid, int row, int column)
{
    bool declared = false;
    for (const Binding& b : profile.bindings)
        if (b.control == grid && b.kind == BindingKind::Grid) {
            declared = true;
            if (!b.cell || b.cell(row - 1, column - 1) >= 0)
                return true;
        }
    return !declared;
}

// A cell of a printed table: its text and where it stands.
struct PrintedCell {
    const QTextTable* table;
    QString text;
    int row, column, span;
};

void collectCells(QTextFrame* frame, QList<PrintedCell>& cells)
{
    if (auto* table = qobject_cast<QTextTable*>(frame))
        for (int r = 0; r < table->rows(); ++r)
            for (int c = 0; c < table->columns(); ++c) {
                const QTextTableCell cell = table->cellAt(r, c);
                if (cell.row() != r || cell.column() != c)
                    continue;
                QTextCursor text = cell.firstCursorPosition();
                text.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
                cells << PrintedCell{table, text.selectedText().trimmed(), r, c, cell.columnSpan()};
            }
    for (QTextFrame* child : frame->childFrames())
        collectCells(child, cells);
}

// The heading printed over a cell: a cell of a row above it, in its table, whose columns hold it.
QStringList headingsOver(const QList<PrintedCell>& cells, const PrintedCell& value)
{
    QStringList headings;
    for (const PrintedCell& c : cells)
        if (c.table == value.table && c.row < value.row && c.column <= value.column && value.column < c.column + c.span && !c.text.isEmpty())
            headings << c.text;
    return headings;
}

} // namespace

// Each name over a grid's columns (a vein over its right and left columns, a heading over a group
// of measures) stands over its own columns as the user sees the window: once shown, on every
// page, as each column is scrolled into view and when its page is shown again. What is typed
// under a name is saved and printed under that name, in the same place within its columns.
TEST_P(RegistryPrintTest, EachNameOverAGridsColumnsStandsOverThemAndPrintsItsValues)
{
    auto form = open(false);
    ASSERT_TRUE(form);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    QApplication::processEvents();
    QStringList faults;
    QList<QPair<QAbstractItemView*, QStringList>> named;
    const auto look = [&](const QString& when) {
        for (QAbstractItemView* grid : form->findChildren<QAbstractItemView*>()) {
            if (!grid->isVisible() || test::namesOver(grid).isEmpty())
                continue;
            const QString where = grid->parentWidget()->objectName() + QStringLiteral(", ") + when;
            faults << namesOffTheirColumns(grid, where) << namesCut(grid, where);
            const bool seen = std::any_of(named.begin(), named.end(), [grid](const auto& n) { return n.first == grid; });
            if (!seen)
                named.append({grid, columnNames(grid, faults)});
        }
    };
    look(QStringLiteral("shown"));
    for (int pass = 0; pass < 2; ++pass)
        for (QTabWidget* tabs : form->findChildren<QTabWidget*>())
            for (int i = 0; i < tabs->count(); ++i) {
                tabs->setCurrentIndex(i);
                QApplication::processEvents();
                look(QStringLiteral("page \"%1\" shown %2").arg(tabs->tabText(i), pass ? QStringLiteral("again") : QString()));
            }
    faults.removeDuplicates();
    EXPECT_EQ(faults, QStringList()) << faults.join(QStringLiteral("\n")).toStdString();

    // A value of its own in every value cell under a name.
    struct Typed {
        QString text, name;
        int offset, row;   // the column's place under its name, from 0
    };
    QList<Typed> typed;
    for (int g = 0; g < named.size(); ++g) {
        auto* cells = qobject_cast<TextGrid*>(named[g].first->parentWidget());
        const QStringList& names = named[g].second;
        const QAbstractItemModel* model = named[g].first->model();
        if (!cells)
            continue;
        for (int column = 0; column < names.size(); ++column) {
            if (names[column].isEmpty())
                continue;
            int first = column;
            while (first > 0 && names[first - 1] == names[column])
                --first;
            for (int row = 1; row < cells->Rows(); ++row) {
                const QString text = QStringLiteral("%1%2-%3").arg(QChar(u'k' + g)).arg(column).arg(row);
                const bool valueCell = (model->index(row, column).flags() & Qt::ItemIsSelectable)
                                       && saved(form->profile(), named[g].first->parentWidget()->objectName(), row, column);
                if (!valueCell || (cells->maxLength(row, column) > 0 && cells->maxLength(row, column) < text.size()))
                    continue;
                cells->setTextMatrix(row, column, text);
                typed << Typed{text, names[column], column - first, row};
            }
        }
    }
    if (typed.isEmpty())
        return;
    form->txtReaderId->setText(readerOf(GetParam()));
    savingCommand(*form)->click();
    form.reset();
    PrintedReports reports;
    auto saved = open(true);
    ASSERT_TRUE(saved);
    saved->cmdPrint->click();
    ASSERT_FALSE(reports.documents.empty()) << "nothing printed";
    QList<PrintedCell> cells;
    for (const auto& document : reports.documents)
        collectCells(document->rootFrame(), cells);
    QStringList misprinted;
    const auto sameName = [](const QString& a, const QString& b) { return a.simplified().compare(b.simplified(), Qt::CaseInsensitive) == 0; };
    for (const Typed& t : typed) {
        const QString where = QStringLiteral("\"%1\" typed in column %2 under %3, row %4").arg(t.text).arg(t.offset + 1).arg(t.name).arg(t.row);
        const auto value = std::find_if(cells.begin(), cells.end(), [&](const PrintedCell& c) { return c.text == t.text; });
        if (value == cells.end()) {
            misprinted << where + QStringLiteral(": not printed in a table");
            continue;
        }
        const QStringList headings = headingsOver(cells, *value);
        const auto heading = std::find_if(cells.begin(), cells.end(), [&](const PrintedCell& c) {
            return c.table == value->table && c.row < value->row && sameName(c.text, t.name) && c.column <= value->column
                   && value->column < c.column + c.span;
        });
        if (heading == cells.end() || value->column - heading->column != t.offset)
            misprinted << where + QStringLiteral(": printed under \"%1\"").arg(headings.join(QStringLiteral("\", \"")));
    }
    EXPECT_EQ(misprinted, QStringList()) << misprinted.join(QStringLiteral("\n")).toStdString();
}

namespace {

// The grids that the forms' descriptions size to show every row and column at once.
struct WholeGrid {
    const char* form;
    const char* grid;
};
const WholeGrid kWholeGrids[] = {{"frm2DEchoVer9", "flxDoppler"}, {"frmTranscranial", "gdTrans"}, {"frmCerebro", "gdCarotid"}};

// The forms whose value columns the walk still finds unnamed, each with what it lacks.
const KnownGap kUnnamedColumns[] = {
    {"frmPEDIATRIC_ECHOCARDIOGRAPHY_QRN", "grdDimension, grdFunction and grdSHUNTS: their caption rows are of no height or "
                                          "absent, and no text stands over their two and three columns"},
    {"frmStress", "grdBP: the recovery grid's caption row is all but hidden and nothing names its six columns of readings"},
};

// A column's name as the user reads it: the headings over its group (a name over its columns,
// or a caption cell that the empty caption cells beside it continue) and its own title.
struct ColumnName {
    int column;
    QString heading, title;
};

// The value columns of a grid with their names: a value cell is one the user may select that
// a new result leaves empty and a save stores; its title is what the caption rows above its
// first value cell show, each row high enough for its text. A column of fixed texts (row names
// within the grid) starts a new set of columns, which its own names tell apart.
QList<QList<ColumnName>> valueColumns(QTableView* grid, const QStringList& headings, const ResultFormProfile& profile)
{
    const QString name = grid->parentWidget()->objectName();
    const QAbstractItemModel* model = grid->model();
    const int lineHeight = grid->fontMetrics().height();
    const auto text = [model](int r, int c) { return model->index(r, c).data().toString().simplified(); };
    QList<QList<ColumnName>> sets{QList<ColumnName>()};
    QHash<int, QString> continued;   // caption row: the caption that its empty cells continue
    for (int c = 0; c < model->columnCount(); ++c) {
        if (grid->isColumnHidden(c) || grid->columnWidth(c) == 0)
            continue;
        int first = -1;
        bool texts = false;
        for (int r = 0; r < model->rowCount() && first < 0; ++r) {
            const QModelIndex cell = model->index(r, c);
            if ((cell.flags() & Qt::ItemIsSelectable) && text(r, c).isEmpty() && saved(profile, name, r, c))
                first = r;
            texts = texts || (r > 0 && !text(r, c).isEmpty());
        }
        if (first < 0) {
            if (texts && !sets.last().isEmpty())
                sets.append(QList<ColumnName>());
            continued.clear();
            continue;
        }
        QStringList heading{headings.value(c).simplified()}, title;
        for (int r = 0; r < first; ++r) {
            if (grid->rowHeight(r) < lineHeight || grid->isRowHidden(r))
                continue;
            if (!text(r, c).isEmpty()) {
                title << text(r, c);
                continued[r] = text(r, c);
            } else {
                heading << continued.value(r);
            }
        }
        heading.removeAll(QString());
        sets.last() << ColumnName{c, heading.join(QLatin1Char(' ')), title.join(QLatin1Char(' '))};
    }
    return sets;
}

// The value columns that the screen names by no title and no heading, and the columns whose
// titles read alike under the same headings. A value column alone beside its row names needs
// no name: the rows name its cells.
QStringList unnamedColumns(QTableView* grid, const QStringList& headings, const ResultFormProfile& profile, const QString& where)
{
    QStringList faults;
    for (const QList<ColumnName>& set : valueColumns(grid, headings, profile)) {
        QHash<QString, int> seen;
        for (const ColumnName& column : set) {
            if (column.heading.isEmpty() && column.title.isEmpty() && set.size() > 1)
                faults << QStringLiteral("%1: column %2 has no title on the screen").arg(where).arg(column.column);
            if (column.title.isEmpty())
                continue;
            const QString name = QStringLiteral("\"%1\" / \"%2\"").arg(column.heading, column.title);
            if (seen.contains(name))
                faults << QStringLiteral("%1: columns %2 and %3 both read %4").arg(where).arg(seen[name]).arg(column.column).arg(name);
            seen.insert(name, column.column);
        }
    }
    return faults;
}

// A grid that shows every row and column at once: no scroll bar, the last cell within view.
QStringList scrolledGrid(QTableView* grid, const QString& where)
{
    const QAbstractItemModel* model = grid->model();
    const QRect last = grid->visualRect(model->index(model->rowCount() - 1, model->columnCount() - 1));
    if (grid->horizontalScrollBar()->isVisible() || grid->verticalScrollBar()->isVisible() || last.right() >= grid->viewport()->width()
        || last.bottom() >= grid->viewport()->height())
        return {QStringLiteral("%1: scrolls (its last cell ends at %2 x %3 px in a view of %4 x %5)")
                    .arg(where)
                    .arg(last.right() + 1)
                    .arg(last.bottom() + 1)
                    .arg(grid->viewport()->width())
                    .arg(grid->viewport()->height())};
    return {};
}

bool fixedTexts(const QList<QWidget*>& boxes)
{
    return std::all_of(boxes.begin(), boxes.end(), [](const QWidget* box) {
        const auto* line = qobject_cast<const QLineEdit*>(box);
        return line && line->isReadOnly() && !line->text().trimmed().isEmpty();
    });
}

bool textLabel(const QWidget* widget)
{
    const auto* label = qobject_cast<const QLabel*>(widget);
    return label && label->isVisible() && !label->text().trimmed().isEmpty();
}

// A label that stands over the box, its lower edge at most two lines above the box's top, with
// no other box between.
bool headed(const QWidget* box, const QList<QLabel*>& labels)
{
    const QRect at(box->mapTo(box->window(), QPoint(0, 0)), box->size());
    const int reach = 2 * box->fontMetrics().height() + 8;
    return std::any_of(labels.begin(), labels.end(), [&](const QLabel* label) {
        const QRect r(label->mapTo(label->window(), QPoint(0, 0)), label->size());
        return r.bottom() <= at.top() + 2 && r.bottom() >= at.top() - reach && r.left() < at.right() && r.right() > at.left();
    });
}

// The columns of boxes in a table of boxes that stand beside other boxes (a normal value beside
// its measurement, whose caption names the row) and whose top box stands under no heading: the
// user cannot tell what they hold. A column of fixed texts (each box showing its unit or range
// on a new result, closed to typing) names itself.
QStringList unheadedBoxColumns(QWidget* page, const QString& where)
{
    QList<QLabel*> labels;
    for (QLabel* label : page->findChildren<QLabel*>())
        if (textLabel(label) && !test::insideItemView(label))
            labels << label;
    QStringList faults;
    for (QGridLayout* layout : page->findChildren<QGridLayout*>()) {
        QMap<int, QMap<int, QWidget*>> columns;   // layout column: its boxes by row
        QSet<int> captioned;                      // layout columns of which a box has no box beside it
        QMap<int, int> headings;                  // layout column: the row of its top label
        for (int i = 0; i < layout->count(); ++i) {
            QWidget* widget = layout->itemAt(i)->widget();
            int row, column, rows, span;
            layout->getItemPosition(i, &row, &column, &rows, &span);
            if (textLabel(widget))
                for (int c = column; c < column + span; ++c)
                    headings[c] = std::min(headings.value(c, row), row);
            if (!widget || !widget->isVisible() || !test::typedInto(widget))
                continue;
            columns[column][row] = widget;
            QLayoutItem* left = nullptr;
            for (int c = column - 1; c >= 0 && !left; --c)
                left = layout->itemAtPosition(row, c);
            if (!left || !left->widget() || !left->widget()->isVisible() || !test::typedInto(left->widget()))
                captioned << column;
        }
        for (auto it = columns.cbegin(); it != columns.cend(); ++it) {
            const int top = it.value().firstKey();
            const bool besideBoxes = it.value().size() >= 2 && !captioned.contains(it.key()) && !fixedTexts(it.value().values());
            const bool headingAbove = headings.value(it.key(), top) < top || headed(it.value().first(), labels);
            if (besideBoxes && !headingAbove)
                faults << QStringLiteral("%1: a column of %2 boxes (%3 ...) stands under no heading")
                              .arg(where)
                              .arg(it.value().size())
                              .arg(it.value().first()->objectName());
        }
    }
    return faults;
}

// A row of boxes under a grid's value columns, box i under column first + i, its caption under
// the column left of the first box.
struct RowUnderGrid {
    QString form, grid, boxes, caption;
    int first;
    bool operator==(const RowUnderGrid&) const = default;
};
// The forms whose screens stand a row of boxes under a grid's columns.
const RowUnderGrid kRowsUnderGrids[] = {{"frmTranscranial", "gdTrans", "txtMid", "(Mid)-M3", 1}};

// The rows of boxes that the form declares under a grid, and those it must.
QList<RowUnderGrid> rowsUnderGrids(const QString& form, const QList<Binding>& bindings)
{
    QList<RowUnderGrid> rows;
    for (const RowUnderGrid& row : kRowsUnderGrids)
        if (row.form == form)
            rows << row;
    for (const Binding& b : bindings)
        if (b.kind == BindingKind::ControlArray && !b.place.underGrid.isEmpty())
            if (const RowUnderGrid row{form, b.place.underGrid, b.control, b.captions.value(0), b.place.column}; !rows.contains(row))
                rows << row;
    return rows;
}

// Where a widget stands across a table's columns and below its bottom: its horizontal centre
// and its top against the table's visible cells.
bool standsUnder(const QWidget* widget, const QTableView* table, int column)
{
    const QWidget* viewport = table->viewport();
    const int centre = widget->mapToGlobal(QPoint(widget->width() / 2, 0)).x() - viewport->mapToGlobal(QPoint(0, 0)).x();
    const int start = table->columnViewportPosition(column);
    const int gap = widget->mapToGlobal(QPoint(0, 0)).y() - table->mapToGlobal(QPoint(0, table->height())).y();
    return widget->isVisible() && start >= 0 && centre >= start && centre < start + table->columnWidth(column) && gap >= 0
           && gap < widget->height();
}

// Each box of a row under a grid shown stands right under its column, and its caption under the
// column left of the first box.
QStringList rowsOffTheirColumns(const QWidget* form, const QList<RowUnderGrid>& rows, const QString& when)
{
    QStringList faults;
    for (const RowUnderGrid& row : rows) {
        const auto* cells = form->findChild<TextGrid*>(row.grid);
        const auto* table = cells ? cells->findChild<QTableView*>() : nullptr;
        if (!table || !table->isVisible())
            continue;
        const QString where = QStringLiteral("%1 under %2, %3").arg(row.boxes, row.grid, when);
        int count = 0;
        for (; const auto* box = form->findChild<QWidget*>(QStringLiteral("%1(%2)").arg(row.boxes).arg(count)); ++count)
            if (!standsUnder(box, table, row.first + count))
                faults << QStringLiteral("%1: box %2 does not stand right under column %3").arg(where).arg(count).arg(row.first + count);
        if (count == 0)
            faults << where + QStringLiteral(": no box");
        const QList<QLabel*> labels = form->findChildren<QLabel*>();
        if (std::none_of(labels.begin(), labels.end(), [&](const QLabel* label) {
                return label->text() == row.caption && standsUnder(label, table, row.first - 1);
            }))
            faults << QStringLiteral("%1: \"%2\" does not stand right under column %3").arg(where, row.caption).arg(row.first - 1);
    }
    return faults;
}

} // namespace

// Every value column of every grid and every table of boxes is named on the screen, by a title
// of its own or by a heading over its group, so that no two read alike; and a grid sized to
// show whole shows every row and column without scrolling; and a row of boxes under a grid's
// value columns stands each under its own; on every page as it is shown.
TEST_P(RegistryPrintTest, EveryValueColumnIsNamedOnTheScreen)
{
    if (const char* gap = lacksOf(kUnnamedColumns, GetParam()))
        GTEST_SKIP() << gap;
    auto form = open(false);
    ASSERT_TRUE(form);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    QApplication::processEvents();
    QStringList faults;
    const QList<RowUnderGrid> rowsUnder = rowsUnderGrids(GetParam(), form->profile().bindings);
    const auto look = [&](const QString& when) {
        faults << rowsOffTheirColumns(form.get(), rowsUnder, when);
        for (TextGrid* cells : form->findChildren<TextGrid*>()) {
            auto* grid = cells->findChild<QTableView*>();
            if (!grid || !grid->isVisible())
                continue;
            const QString where = cells->objectName() + QStringLiteral(", ") + when;
            faults << unnamedColumns(grid, columnNames(grid, faults), form->profile(), where);
            for (const WholeGrid& whole : kWholeGrids)
                if (GetParam() == QLatin1String(whole.form) && cells->objectName() == QLatin1String(whole.grid))
                    faults << scrolledGrid(grid, where);
        }
        QSet<QWidget*> pages;
        for (QWidget* box : form->findChildren<QWidget*>())
            if (box->isVisible() && test::typedInto(box))
                pages << test::pageOf(box);
        for (QWidget* page : pages)
            faults << unheadedBoxColumns(page, page->objectName() + QStringLiteral(", ") + when);
    };
    look(QStringLiteral("shown"));
    for (QTabWidget* tabs : form->findChildren<QTabWidget*>())
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            QApplication::processEvents();
            look(QStringLiteral("page \"%1\"").arg(tabs->tabText(i)));
        }
    faults.removeDuplicates();
    EXPECT_EQ(faults, QStringList()) << faults.join(QStringLiteral("\n")).toStdString();
}

// The table of forms with unnamed columns names registered result forms only.
TEST(RegistryUnnamedColumns, NameRegisteredResultForms)
{
    const std::vector<QString> forms = registeredForms();
    for (const KnownGap& gap : kUnnamedColumns)
        EXPECT_NE(std::find(forms.begin(), forms.end(), QString::fromLatin1(gap.form)), forms.end()) << gap.form;
}

// The table of known losses names registered result forms only.
TEST(RegistryKeepLosses, NameRegisteredResultForms)
{
    const std::vector<QString> forms = registeredForms();
    for (const KnownGap& loss : kKnownLosses)
        EXPECT_NE(std::find(forms.begin(), forms.end(), QString::fromLatin1(loss.form)), forms.end()) << loss.form;
}

INSTANTIATE_TEST_SUITE_P(Registry, RegistryPrintTest, ::testing::ValuesIn(registeredForms()),
                         [](const ::testing::TestParamInfo<QString>& info) { return test::testNameOf(info.param); });

// The table of known gaps names registered result forms only.
TEST(RegistryPrintGaps, NameRegisteredResultForms)
{
    const std::vector<QString> forms = registeredForms();
    for (const KnownGap& gap : kKnownGaps)
        EXPECT_NE(std::find(forms.begin(), forms.end(), QString::fromLatin1(gap.form)), forms.end()) << gap.form;
}

namespace {

// The first argument of every SUBSTR / SUBSTRING call of a statement.
QStringList substringArguments(const QString& sql)
{
    static const QRegularExpression call(QStringLiteral(R"(\bSUBSTR(?:ING)?\s*\()"), QRegularExpression::CaseInsensitiveOption);
    QStringList arguments;
    for (auto it = call.globalMatch(sql); it.hasNext();) {
        const qsizetype start = it.next().capturedEnd();
        int depth = 0;
        qsizetype end = start;
        for (; end < sql.size(); ++end) {
            const QChar c = sql[end];
            if (c == QLatin1Char('('))
                ++depth;
            else if (c == QLatin1Char(')') && depth-- == 0)
                break;
            else if (c == QLatin1Char(',') && depth == 0)
                break;
        }
        arguments << sql.mid(start, end - start);
    }
    return arguments;
}

// The tables a statement reads ("logon..table", lower case) by their aliases and their own
// names, in lower case.
QHash<QString, QString> tablesByName(const QString& sql)
{
    static const QRegularExpression tableRef(QStringLiteral(R"(\b(\w+\.\.\w+)(?:\s+(?:AS\s+)?(\w+))?)"),
                                             QRegularExpression::CaseInsensitiveOption);
    static const QSet<QString> keywords{"on", "where", "join", "left", "inner", "order", "group", "union", "and", "or"};
    QHash<QString, QString> tables;
    for (auto m = tableRef.globalMatch(sql); m.hasNext();) {
        const auto ref = m.next();
        const QString table = ref.captured(1).toLower();
        tables.insert(table, table);
        if (!ref.captured(2).isEmpty() && !keywords.contains(ref.captured(2).toLower()))
            tables.insert(ref.captured(2).toLower(), table);
    }
    return tables;
}

// Every template of the program's five folders, loaded, with its path.
template <typename Visit>
void forEachTemplate(Visit visit)
{
    for (const char* folder : {"Reports", "Results", "Reports_QRN", "Reports_VOKT", "Reports_Tavoro"}) {
        QDirIterator it(QStringLiteral(CARDIO_SOURCE_DIR "/") + QString::fromLatin1(folder), {QStringLiteral("*.rpt")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            visit(path, report::ReportTemplate::load(path));
        }
    }
}

} // namespace

class TemplateColumns : public test::ResultTest {
protected:
    // The columns, as "logon..table.column" in lower case, that a registered form's binding of
    // the kind stores.
    static QSet<QString> storedColumns(bool (*storedBy)(const Binding&))
    {
        QSet<QString> stored;
        for (const QString& name : registeredForms()) {
            auto form = openRegistered<ResultForm>(name, false, QStringLiteral("R1"));
            if (!form)
                continue;
            const ResultFormProfile& profile = form->profile();
            QList<RecordDeclaration> records = profile.companions;
            records.prepend(profile.exam);
            for (const Binding& b : profile.bindings) {
                if (!storedBy(b) || b.column.isEmpty())
                    continue;
                for (const RecordDeclaration& record : records)
                    for (const RecordColumn& column : record.columns)
                        if (column.name.compare(b.column, Qt::CaseInsensitive) == 0)
                            stored << record.table.toLower() + QLatin1Char('.') + b.column.toLower();
            }
        }
        return stored;
    }
};

class TemplateCheckLists : public TemplateColumns {};

// No template decodes a stored check list by hand: a SUBSTR over a column that a form's check
// list stores, or that the template itself shows with a "checks" format, prints boxes the user
// never ticked (or brackets for every box); the "checks" format prints the ticked captions.
TEST_F(TemplateCheckLists, NoTemplateDecodesAStoredCheckListBySubstr)
{
    const QSet<QString> stored = storedColumns([](const Binding& b) { return b.codec == Codec::CheckList; });
    // The site treadmill form's reasons for termination are one such list.
    ASSERT_TRUE(stored.contains(QStringLiteral("cardio..tbhrt_examtreadmill.reason")));
    static const QRegularExpression columnRef(QStringLiteral(R"(\b(?:(\w+)\.)?([A-Za-z_]\w*)\b(?!\s*\())"));
    QStringList faults;
    int templates = 0;
    forEachTemplate([&](const QString& path, const report::ReportTemplate& t) {
        ++templates;
        for (const report::DataSet& set : t.dataSets()) {
            const QHash<QString, QString> tables = tablesByName(set.sql);
            for (const QString& argument : substringArguments(set.sql))
                for (auto m = columnRef.globalMatch(argument); m.hasNext();) {
                    const auto ref = m.next();
                    const QString column = ref.captured(2).toLower();
                    QStringList candidates = ref.captured(1).isEmpty() ? QStringList(tables.cbegin(), tables.cend())
                                                                        : QStringList{tables.value(ref.captured(1).toLower())};
                    const auto format = t.formats().constFind(set.name.toLower() + QLatin1Char('.') + column);
                    bool decodes = format != t.formats().cend() && format->kind == report::Format::Checks;
                    for (const QString& table : candidates)
                        decodes = decodes || stored.contains(table + QLatin1Char('.') + column);
                    if (decodes)
                        faults << QFileInfo(path).fileName() + QLatin1Char(' ') + set.name + QStringLiteral(": SUBSTR(") + argument.trimmed()
                                      + QLatin1Char(')');
                }
        }
    });
    EXPECT_GT(templates, 100);
    faults.removeDuplicates();
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " decodings:\n" << faults.join(QLatin1Char('\n')).toStdString();
}

// Every check list a template shows is one that a registered form declares, under the name the
// template gives it: the captions are the form's alone.
TEST_F(TemplateCheckLists, EveryListATemplateShowsIsDeclaredByAForm)
{
    QSet<QString> declared;
    for (const QString& name : registeredForms())
        if (auto form = openRegistered<ResultForm>(name, false, QStringLiteral("R1")))
            for (const QString& list : printedCheckLists(form->profile().bindings).keys())
                declared << list;
    QStringList unknown;
    int shown = 0;
    forEachTemplate([&](const QString& path, const report::ReportTemplate& shape) {
        for (const report::Format& format : shape.formats()) {
            if (format.kind != report::Format::Checks)
                continue;
            ++shown;
            if (!declared.contains(format.pattern.toLower()))
                unknown << QFileInfo(path).fileName() + QStringLiteral(": ") + format.pattern;
        }
    });
    EXPECT_GT(shown, 100);
    EXPECT_TRUE(unknown.isEmpty()) << unknown.join(QLatin1Char('\n')).toStdString();
}

namespace {

// The stored columns ("logon..table.column") that the data set reads: a stored column of a
// table the statement reads, named in it or read with all the others.
QStringList storedColumnsRead(const report::DataSet& set, const QSet<QString>& stored)
{
    static const QRegularExpression everyColumn(QStringLiteral(R"((^|[\s,.])\*)"));
    QStringList read;
    for (const QString& table : tablesByName(set.sql))
        for (const QString& column : stored)
            if (column.startsWith(table + QLatin1Char('.'))) {
                const QRegularExpression named(QStringLiteral("\\b%1\\b").arg(column.mid(table.size() + 1)),
                                               QRegularExpression::CaseInsensitiveOption);
                if (set.sql.contains(named) || set.sql.contains(everyColumn))
                    read << column;
            }
    read.removeDuplicates();
    return read;
}

// The fixed values the data set asks of its rows' columns, by "logon..table.column" in lower
// case: a column compared with a literal (`x.FormVersion = 'M'`), or its COALESCE
// (`COALESCE(v.Layout, ...) = 167`): the shape or version of the form that wrote the row.
QHash<QString, QVariant> shapeAskedFor(const report::DataSet& set)
{
    static const QRegularExpression compared(QStringLiteral(R"(\b(\w+)\.(\w+)\s*(?:,[^=()]*(?:\([^()]*\))?[^=()]*\))?\s*=\s*(?:'([^']*)'|(-?\d+)\b))"),
                                             QRegularExpression::CaseInsensitiveOption);
    const QHash<QString, QString> tables = tablesByName(set.sql);
    QHash<QString, QVariant> asked;
    for (auto it = compared.globalMatch(set.sql); it.hasNext();) {
        const auto m = it.next();
        const QString table = tables.value(m.captured(1).toLower());
        if (!table.isEmpty())
            asked.insert(table + QLatin1Char('.') + m.captured(2).toLower(),
                         m.capturedLength(3) > 0 || m.captured(4).isEmpty() ? QVariant(m.captured(3)) : QVariant(m.captured(4).toInt()));
    }
    return asked;
}

} // namespace

// A rich text of its own for every column a form keeps rich text in: a bold word, then a second
// paragraph in italics, stored through the rich-text codec as a form stores it.
class TemplateRichText : public TemplateColumns {
protected:
    static QString boldWord(int i) { return QStringLiteral("RICH%1").arg(i, 3, 10, QLatin1Char('0')); }
    static QString italicLine(int i) { return QStringLiteral("second paragraph %1").arg(i, 3, 10, QLatin1Char('0')); }
    static QString stored(int i)
    {
        QTextDocument typed;
        typed.setHtml(QStringLiteral("<p><b>%1</b> typed in bold</p><p><i>%2</i></p>").arg(boldWord(i), italicLine(i)));
        return controls::toRtf(typed);
    }

    // What the print lacks of the rich text: its words, its bold and italics, its paragraphs.
    static QStringList lacks(const QTextDocument& printed, int i)
    {
        const QTextCursor word = printed.find(boldWord(i));
        if (word.isNull())
            return {QStringLiteral("not printed")};
        QStringList lacking;
        if (word.charFormat().fontWeight() < QFont::Bold)
            lacking << QStringLiteral("not bold");
        const QTextCursor line = printed.find(italicLine(i), word);
        if (line.isNull())
            return lacking << QStringLiteral("its second paragraph not printed after it");
        if (!line.charFormat().fontItalic())
            lacking << QStringLiteral("its second paragraph not in italics");
        if (line.block() == word.block())
            lacking << QStringLiteral("its paragraphs run together");
        return lacking;
    }
};

// Every template that reads a column a registered form keeps rich text in prints that text as
// it was typed, formatted, and never its source: the stored markup, or the HTML it is shown by,
// printed as characters. Each such template is printed over a saved row whose rich-text columns
// hold a formatted text of their own.
TEST_F(TemplateRichText, EveryTemplateWithARichTextFieldPrintsItFormatted)
{
    QStringList columns = storedColumns([](const Binding& b) { return richText(b.codec); }).values();
    columns.sort();
    // The carotid duplex impression is one of them.
    ASSERT_TRUE(columns.contains(QStringLiteral("cardio..tbhrt_carotidduplex.conclusion")));
    const QSet<QString> richText(columns.cbegin(), columns.cend());
    QStringList faults;
    QSet<QString> templates;
    forEachTemplate([&](const QString& path, const report::ReportTemplate& t) {
        const QString name = QFileInfo(path).fileName();
        // Printed once for each data set that reads rich text, over a row of the shape it asks for.
        for (const report::DataSet& set : t.dataSets()) {
            const QStringList read = storedColumnsRead(set, richText);
            if (read.isEmpty())
                continue;
            templates << name;
            const QHash<QString, QVariant> shape = shapeAskedFor(set);
            int n = 0;
            QTextDocument printed;
            test::printOverSavedRows(printed, path, connection(), [&](const QString& table, const QString& column, const QString& type) {
                const QString key = table + QLatin1Char('.') + column.toLower();
                if (const auto asked = shape.constFind(key); asked != shape.cend())
                    return *asked;
                const int rich = int(columns.indexOf(key));
                return rich >= 0 ? QVariant(stored(rich)) : test::distinctStoredValue(type, ++n);
            });
            const QString where = name + QLatin1Char(' ') + set.name;
            const QString text = printed.toPlainText();
            if (const auto markup = text.indexOf(kPrintedMarkup); markup >= 0)
                faults << where + QStringLiteral(": markup printed: \"") + text.mid(std::max<qsizetype>(0, markup - 20), 90) + QLatin1Char('"');
            for (const QString& column : read)
                if (const QStringList lacking = lacks(printed, int(columns.indexOf(column))); !lacking.isEmpty())
                    faults << where + QStringLiteral(", ") + column + QStringLiteral(": ") + lacking.join(QStringLiteral(", "));
        }
    });
    EXPECT_GT(templates.size(), 10);
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults in " << templates.size() << " templates:\n"
                                  << faults.join(QLatin1Char('\n')).toStdString();
}

// Every template that reads a column a registered form keeps a multi-line box's plain text in
// prints a text typed there on two lines on two lines, never run together. Each such template is
// printed over a saved row whose multi-line columns hold two lines of their own.
TEST_F(TemplateColumns, EveryTemplateWithAMultiLineFieldPrintsItsLinesApart)
{
    QStringList columns =
        storedColumns([](const Binding& b) { return (b.widget == Widget::Memo || b.widget == Widget::Rich) && !richText(b.codec); }).values();
    columns.sort();
    // The numbered results' conclusion and the VOKT adult echo's findings are among them.
    ASSERT_TRUE(columns.contains(QStringLiteral("cardio..tbhrtresults.interpretation"))) << columns.join(' ').toStdString();
    const QSet<QString> multiLine(columns.cbegin(), columns.cend());
    const auto line = [](qsizetype column, char part) { return QStringLiteral("LN%1%2").arg(column, 3, 10, QLatin1Char('0')).arg(QLatin1Char(part)); };
    QStringList faults;
    QSet<QString> printedApart;
    forEachTemplate([&](const QString& path, const report::ReportTemplate& t) {
        const QString name = QFileInfo(path).fileName();
        for (const report::DataSet& set : t.dataSets()) {
            const QStringList read = storedColumnsRead(set, multiLine);
            if (read.isEmpty())
                continue;
            const QHash<QString, QVariant> shape = shapeAskedFor(set);
            int n = 0;
            QTextDocument printed;
            test::printOverSavedRows(printed, path, connection(), [&](const QString& table, const QString& column, const QString& type) {
                const QString key = table + QLatin1Char('.') + column.toLower();
                if (const auto asked = shape.constFind(key); asked != shape.cend())
                    return *asked;
                const qsizetype at = columns.indexOf(key);
                return at >= 0 ? QVariant(line(at, 'A') + QLatin1Char('\n') + line(at, 'B')) : test::distinctStoredValue(type, ++n);
            });
            // A column the data set reads for a section it does not show is not printed.
            for (const QString& column : read) {
                const qsizetype at = columns.indexOf(column);
                const QString fault = test::twoLinesFault(printed, line(at, 'A'), line(at, 'B'));
                if (fault.isEmpty())
                    printedApart << name;
                else if (fault != QLatin1String("not printed"))
                    faults << name + QLatin1Char(' ') + set.name + QStringLiteral(", ") + column + QStringLiteral(": ") + fault;
            }
        }
    });
    EXPECT_GT(printedApart.size(), 100);
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults:\n" << faults.join(QLatin1Char('\n')).toStdString();
}

namespace {

// The text a template prints of its own, whatever the values: its layout without the names of
// values and sections, as the page shows it.
QString printedOfItsOwn(const report::ReportTemplate& t)
{
    static const QRegularExpression names(QStringLiteral(R"(\{\{\{?[^}]*\}?\}\})"));
    QTextDocument page;
    page.setHtml(QString(t.layout()).remove(names));
    return page.toPlainText();
}

// The caption of every button, frame and label with a buddy of a form that carries the mark of an
// access key ("&> 70 - 99% stenosis" shows "> 70 - 99% stenosis", its ">" the key).
QSet<QString> markedCaptions(const QWidget& form)
{
    QSet<QString> marked;
    const auto add = [&](const QString& caption) {
        if (ui::withoutAccessKey(caption) != QString(caption).replace(QStringLiteral("&&"), QStringLiteral("&")))
            marked << caption.trimmed();
    };
    for (const QAbstractButton* button : form.findChildren<QAbstractButton*>())
        add(button->text());
    for (const QGroupBox* frame : form.findChildren<QGroupBox*>())
        add(frame->title());
    for (const QLabel* label : form.findChildren<QLabel*>())
        if (label->buddy())
            add(label->text());
    return marked;
}

} // namespace

// A template that prints a form's caption prints it as the form shows it: no template's own text
// holds a caption of a registered form with the mark of its access key.
TEST_F(TemplateColumns, NoTemplatePrintsTheMarkOfACaptionsAccessKey)
{
    QSet<QString> marked;
    for (const QString& name : registeredForms())
        if (auto form = openRegistered<ResultForm>(name, false, QStringLiteral("R1")))
            marked += markedCaptions(*form);
    // The abdominal aorta's stenosis of the celiac artery is one of them.
    ASSERT_TRUE(marked.contains(QStringLiteral("&> 70 - 99% stenosis, celiac artery")));
    QStringList faults;
    int templates = 0;
    forEachTemplate([&](const QString& path, const report::ReportTemplate& t) {
        ++templates;
        const QString printed = printedOfItsOwn(t);
        for (const QString& caption : marked)
            if (printed.contains(caption))
                faults << QFileInfo(path).fileName() + QStringLiteral(": \"") + caption + QStringLiteral("\" (shown as \"")
                              + ui::withoutAccessKey(caption).trimmed() + QStringLiteral("\")");
    });
    EXPECT_GT(templates, 100);
    faults.sort();
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}
