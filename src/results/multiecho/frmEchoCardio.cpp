/*
 * Runs an echo result form on which the reader's code decides both the values page and the printed
 * report. The code is looked up anew whenever a page is opened, a report is staged or a result is
 * printed, so a reader changed in between takes effect at once. Loading turns the stored
 * interpretation and study date into what the form shows, and saving adds the patient's name to
 * the record. Printing is a chain of steps in which the reader check comes before the save.
 */
#include "results/multiecho/frmEchoCardio.h"
#include "platform/database/RecordSet.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Prompts.h"
#include "reports/ReportRoutines.h"
#include "results/multiecho/GeneralEcho.h"
#include "shared/Globals.h"

#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

using namespace cardio::results;
using namespace cardio::results::multiecho;
using cardio::ui::Answer;
using cardio::ui::Buttons;
using cardio::ui::Icon;
using cardio::ui::Prompts;

namespace {

// Has to stand above the bindings that use it, since constants in one source file are initialised
// from top to bottom.
const Placement kResult{.page = QStringLiteral("&Result")};
const Binding kStudNo = Binding::box(QStringLiteral("txtStudNo"), QStringLiteral("Study No."), QStringLiteral("studno"), Codec::AsTyped, kResult);
const Binding kCfileNo =
    Binding::box(QStringLiteral("txtCfileNo"), QStringLiteral("File/Tape No"), QStringLiteral("cfileno"), Codec::AsTyped, kResult);
const Binding kHeight = Binding::box(QStringLiteral("txtHeight"), QStringLiteral("Height"), QStringLiteral("Height"), Codec::AsTyped, kResult);
const Binding kWeight = Binding::box(QStringLiteral("txtWeight"), QStringLiteral("Weight"), QStringLiteral("Weight"), Codec::AsTyped, kResult);
const Binding kRemark = Binding::memo(QStringLiteral("txtRemark"), QStringLiteral("Interpretation"), QStringLiteral("Interpretation"),
                                      Codec::PlainText, kResult);

// The doctors as the header shows them are stored in the row too, and shown from it.
Binding headerBox(const char* box, const char* column)
{
    // The empty caption marks these as boxes the header already labels; the binding only ties them
    // to their columns.
    return Binding::box(QString::fromLatin1(box), QString(), QString::fromLatin1(column));
}

} // namespace

namespace cardio::results {

const ResultFormProfile& frmEchoCardio::declaration()
{
    // Built once on first use and shared by all forms of this type, so it must not hold anything
    // that belongs to a single result.
    static const ResultFormProfile profile = [] {
        // The shared profile comes first, because the assignments below replace its log tail,
        // coded target and command row.
        ResultFormProfile p = family(general::record(),
                                     {kStudNo, kCfileNo, kHeight, kWeight, kRemark,
                                      // The date done is kept from the stored row and saved again; no box shows it.
                                      Binding::member(QStringLiteral("DateDone"), QStringLiteral("DateDone")),
                                      headerBox("txtDoctor", "Doctor"), headerBox("txtDoctorId", "DoctorID"),
                                      headerBox("txtReader", "Reader"), headerBox("txtReaderId", "ReaderID")},
                                     general::measurementFields() + general::valueFields());
        // Only the value page is declared, and its button becomes cmdNext; which page that button
        // really opens is decided in openPage.
        p.pages = {general::valuePage()};
        // Result log arguments 13 to 16: the fellow (this form has none), an empty one, the
        // technologist (none) and the verifier, which only a verifying form passes.
        p.logTail = {LogArgument::CardioFellow, LogArgument::Empty, LogArgument::Technologist, LogArgument::Verifier};
        p.codedTarget = QStringLiteral("txtRemark");
        // Replaces the shared command row as a whole: a setting not named here falls back to its
        // default, not to the shared value.
        p.commandRow = {.printName = QStringLiteral("cmdSavePrint"), .printCaption = QStringLiteral("Save and &Print"),
                        .cancelName = QStringLiteral("cmdExit"), .cancelCaption = QStringLiteral("&Exit"),
                        .codedCaption = QStringLiteral("List Interpretations")};
        // A reader without a report saves and prints nothing, silently.
        p.commands.print = {Step::Stage, Step::Save, Step::Close, Step::Print};
        return p;
    }();
    return profile;
}

frmEchoCardio::frmEchoCardio(QWidget* parent) : TwoPageEchoForm(declaration(), QString(), parent)
{
    setObjectName(QStringLiteral("frmEchoCardio"));
    // Controls are found through the same bindings the profile was built from, so these constants
    // and the profile's list must stay in step.
    txtStudNo = control<QLineEdit>(kStudNo);
    txtCfileNo = control<QLineEdit>(kCfileNo);
    txtHeight = control<QLineEdit>(kHeight);
    txtWeight = control<QLineEdit>(kWeight);
    txtRemark = control<QTextEdit>(kRemark);
    // The codes come from the look-ups only.
    txtDoctorId->setReadOnly(true);
    txtReaderId->setReadOnly(true);
    // The page hint isn't started on this form, so its label would only stand there unchanged.
    labelnext->hide();
    guardUnsavedChanges();
    // Second names for buttons the base form already made, not new buttons; the object names come
    // from the command row in the profile.
    cmdSavePrint = cmdPrint;
    cmdExit = cmdCancel;
    cmdIgnore = cardio::ui::newButton(QStringLiteral("cmdIgnore"), QStringLiteral("&Ignore"));
    addToCommandRow(cmdIgnore, cmdExit);
    onSignal(cmdIgnore, &QPushButton::clicked, [this] { cmdIgnore_Click(); });
}

void frmEchoCardio::openPage(const QString& button)
{
    // Only the page button is handled here; other buttons keep the base form's behaviour.
    if (button != QLatin1String("cmdNext")) {
        TwoPageEchoForm::openPage(button);
        return;
    }
    const QString reader = txtReaderId->text();
    // The code is taken as it stands in the box, without trimming. With no layout for it no page
    // opens, and the message tells an empty code from an unknown one.
    const general::ReaderLayout* layout = general::readerLayout(reader);
    if (!layout) {
        Prompts::show(reader.isEmpty() ? QStringLiteral("Please insert a Reader.") : QStringLiteral("Incorrect Reader."),
                      QStringLiteral("Message"));
        return;
    }
    // Both pages open from the same button; values go to and from the page that fits the reader at
    // this moment.
    exchange(layout->page == general::Page::Values ? general::valuePage() : general::measurementPage());
}

void frmEchoCardio::examValues(ResultRecord& record)
{
    // The base fills the record first, so the name set afterwards is the one that stands.
    TwoPageEchoForm::examValues(record);
    record.setValue(QStringLiteral("PatientName"),
                    storedPatientName());
}

void frmEchoCardio::examLoaded(const ResultRecord& record)
{
    // The stored text "patient`s" is shown as "patient's". The replacement covers the whole text,
    // so a backtick meant as such is shown as an apostrophe too.
    txtRemark->setPlainText(record.value(QStringLiteral("Interpretation")).replace(QLatin1Char('`'), QLatin1Char('\'')));
    // A row without a study date keeps the result log's date.
    const QDateTime study = cardio::db::parseDateTime(record.value(QStringLiteral("StudyDate")));
    // An empty or unreadable date is invalid after parsing and leaves the picker as it was.
    if (study.isValid())
        txtResultDate->setDateTime(study);
}

void frmEchoCardio::loaded()
{
    txtStudNo->setFocus();
    TwoPageEchoForm::loaded();
}

void frmEchoCardio::cmdIgnore_Click()
{
    // Yes is the preset answer, and anything but a clear No goes on to close the form.
    if (Prompts::ask(QStringLiteral("Changes will be ignored! Do you wish to ignore?"), QStringLiteral("Warning"), Icon::None,
                     Buttons::YesNo, Answer::Yes)
        != Answer::No)
        reject();
}

// Returning false for a reader without a layout ends the print command before anything is written.
bool frmEchoCardio::stageReport() { return general::readerLayout(txtReaderId->text()) != nullptr; }

void frmEchoCardio::printResult()
{
    const general::ReaderLayout* layout = general::readerLayout(txtReaderId->text());
    // The reader is looked up again here and not carried over from staging, so the result has to
    // be checked before its report name is used.
    if (!layout)
        return;
    // The folder and file name are joined with a backslash here. The report receives its
    // parameters by position: the company name, then the request number.
    modRedurIzadi::OpenReport(gblReportsPath + QStringLiteral("\\") + layout->report, {gblCompanyName, PatRequestNum()});
    modRedurIzadi::ShowReport(false, QStringLiteral("Echocardiography"), false);
}

} // namespace cardio::results
