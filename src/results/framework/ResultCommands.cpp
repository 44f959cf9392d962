// The commands of a result form: its buttons, the steps each runs, the save and the print.
#include "controls/ctlTabStrip.h"
#include "login/frmDeletePassword.h"
#include "login/frmTransaction_UserValidation.h"
#include "platform/suite/clsCurrentUser.h"
#include "platform/suite/clsRexolook.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Prompts.h"
#include "results/framework/ResultData.h"
#include "results/framework/ResultForm.h"
#include "results/framework/VascularHistory.h"
#include "results/framework/frmCodedValues.h"
#include "platform/hospitaldb/HospitalDatabases.h"
#include "shared/Connections.h"
#include "shared/Globals.h"
#include "shared/SaveTold.h"
#include "reports/ReportRoutines.h"
#include "shared/modRedurIzadi.h"

#include <QAbstractItemView>
#include <QCloseEvent>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSet>
#include <QTextEdit>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

using cardio::ui::Answer;
using cardio::ui::Buttons;
using cardio::ui::Icon;
using cardio::ui::Prompts;

namespace cardio::results {

namespace {

const QString kMessage = QStringLiteral("Message");

// The steps after which the command's result is stored.
bool stores(Step step)
{
    // PasswordVerify counts because verifyPassword saves the whole result with its verifier.
    // SupervisorVerify does not, since it only marks a result that is already saved.
    return step == Step::Save || step == Step::SaveQuiet || step == Step::SaveRecord || step == Step::SaveVerified
           || step == Step::PasswordVerify;
}

} // namespace

CommandRow CommandRow::printSave()
{
    CommandRow row;
    row.printName = QStringLiteral("cmdPrintSave");
    row.printCaption = QStringLiteral("P&rint / Save");
    row.cancelName = QStringLiteral("cmdClose");
    row.cancelCaption = QStringLiteral("&Cancel");
    return row;
}

// Builds the row from left to right: technician box, stretch, page buttons, the optional coded and
// Verify buttons, then Save, Print and Cancel. The form's layout must already be a QVBoxLayout,
// because the cast below is unchecked.
void ResultForm::buildCommands()
{
    const CommandRow& row = m_profile.commandRow;
    auto* bottom = new QHBoxLayout;
    m_commandRow = bottom;
    txtTechnician = new QLineEdit;
    txtTechnician->setObjectName(row.technicianName);
    txtTechnician->setReadOnly(true);
    bottom->addWidget(txtTechnician);
    bottom->addStretch();
    for (const PageDeclaration& page : m_profile.pages) {
        QPushButton* button = ui::newButton(page.button, page.caption);
        m_pageButtons.insert(page.button, button);
        bottom->addWidget(button);
        onSignal(button, &QPushButton::clicked, [this, name = page.button] { openPage(name); });
    }
    cmdSave = ui::newButton(row.saveName, row.saveCaption);
    cmdPrint = ui::newButton(row.printName, row.printCaption);
    cmdCancel = ui::newButton(row.cancelName, row.cancelCaption);
    // cmdList exists only for a form with a coded source, and cmdVerify below only when the
    // profile lists verify steps.
    if (m_profile.coded != CodedSource::None) {
        cmdList = ui::newButton(row.codedName, row.codedCaption);
        bottom->addWidget(cmdList);
        onSignal(cmdList, &QPushButton::clicked, [this] { cmdList_Click(); });
    }
    if (!m_profile.commands.verify.isEmpty()) {
        cmdVerify = ui::newButton(QStringLiteral("cmdVerify"), m_profile.commands.verifyCaption);
        bottom->addWidget(cmdVerify);
        onSignal(cmdVerify, &QPushButton::clicked, [this] { cmdVerify_Click(); });
    }
    for (QPushButton* button : {cmdSave, cmdPrint, cmdCancel})
        bottom->addWidget(button);
    static_cast<QVBoxLayout*>(layout())->addLayout(bottom);
    // Hidden rather than left out, because verifyPassword still reads and writes this box.
    if (!row.technicianShown)
        txtTechnician->hide();
    onSignal(cmdSave, &QPushButton::clicked, [this] { cmdSave_Click(); });
    onSignal(cmdPrint, &QPushButton::clicked, [this] { cmdPrint_Click(); });
    onSignal(cmdCancel, &QPushButton::clicked, [this] { cmdCancel_Click(); });
}

void ResultForm::addToCommandRow(QWidget* control, const QWidget* before)
{
    // Without a control to stand before, or with one that is not in the row, the index is -1 and
    // the layout appends the new control at the end.
    const int at = before ? m_commandRow->indexOf(before) : -1;
    m_commandRow->insertWidget(at, control);
}

// Goes through all the pages, so several pages declared for the same button are opened one after
// the other, in profile order. The outcome of one page does not stop the next.
void ResultForm::openPage(const QString& button)
{
    for (const PageDeclaration& page : m_profile.pages) {
        if (page.button != button)
            continue;
        exchange(page);
    }
}

bool ResultForm::exchange(const PageDeclaration& page)
{
    // Works on a copy, so the limits fitted here do not change the profile. For a column of 50
    // characters, a declared maximum of 0 or 80 becomes 50, while 30 stays 30; a column without a
    // known length leaves the declared value alone.
    PageDeclaration fitted = page;
    for (Binding& value : fitted.values)
        if (const int most = columnLength(value.column); most > 0 && (value.maxLength <= 0 || value.maxLength > most))
            value.maxLength = most;
    // A page with an opener of its own uses it, the others use the common page dialog. Both work
    // on m_members, from which the page values are later saved.
    return (page.open ? page.open : pageDialog())(this, fitted, m_members);
}

void ResultForm::cmdSave_Click() { run(m_profile.commands.save); }
void ResultForm::cmdPrint_Click() { run(m_profile.commands.print); }
void ResultForm::cmdVerify_Click()
{
    // The saves of a Verify are told as the Verify's.
    const QScopedValueRollback pressed(m_command, QStringLiteral("Verify"));
    run(m_profile.commands.verify);
}

void ResultForm::printWith(const QString& file)
{
    // While m_printFile is set, printResult takes this file and skips the profile's report
    // choices. It is cleared after the run so that the next ordinary print chooses its report
    // again.
    m_printFile = file;
    run(m_profile.commands.print);
    m_printFile.clear();
}

// Runs the steps in order and stops at the first that returns false, so a refused save is not
// followed by its print or close. The view-only answer is carried from step to step: with
// AskViewOnly, Save, Print and the answer Yes, the save is passed over as if done and the print
// still runs.
void ResultForm::run(const QList<Step>& steps)
{
    bool viewOnly = false;
    bool stored = false;
    for (Step step : steps) {
        // Starts as false so that a step which does not finish inside reportAfterSave ends the
        // run.
        bool goesOn = false;
        // Once the result is stored, what fails after it (its report) is told as failing after it.
        if (stored)
            reportAfterSave(m_patRequestNum, [&] { goesOn = runStep(step, viewOnly); });
        else
            goesOn = runStep(step, viewOnly);
        if (!goesOn)
            return;
        // A save passed over for viewing stored nothing, so it must not make later failures read
        // as failures after a save.
        stored = stored || (!viewOnly && stores(step));
    }
}

bool ResultForm::runStep(Step step, bool& viewOnly)
{
    switch (step) {
    case Step::RequireReader: return readerPresent();
    case Step::RequireResultTime: return resultTimeReadable();
    case Step::AskViewOnly:
        // The question is put only in inquiry mode; otherwise viewOnly becomes false and the saves
        // that follow are carried out.
        viewOnly = gblInquiryMode == QLatin1String("Y")
                   && Prompts::ask(QStringLiteral("Do You want to View Result without saving?"), kMessage, Icon::Question,
                                   Buttons::YesNo, Answer::No)
                          == Answer::Yes;
        return true;
    case Step::Save: return viewOnly || save(QString());
    case Step::SaveQuiet: return viewOnly || save(QString(), false);
    case Step::SaveRecord: return viewOnly || saveRecord();
    // The current user's code goes into the log's Verifier column, which the plain saves fill with
    // an empty text.
    case Step::SaveVerified: return viewOnly || save(gblCurrentUser->EmployeeCode());
    case Step::Stage: return stageReport();
    case Step::Print:
        // The owner is checked here rather than through print(), because a refusal has to stop the
        // run before a later Close.
        if (!printsForShownPatient())
            return false;
        printResult();
        return true;
    case Step::Close: accept(); return true;
    case Step::SupervisorVerify: return verifySupervisor();
    case Step::PasswordVerify: return verifyPassword();
    }
    return false;
}

// ---------------------------------------------------------------- save

void ResultForm::examValues(ResultRecord& record)
{
    // The kept boxes are written after the bindings, so a kept box decides the value when both
    // name the same column.
    storeValues(m_profile.bindings, this, m_members, record);
    for (const auto& [box, column] : m_kept)
        record.setValue(column, box->text());
}

QDateTime ResultForm::logResultDate(const ResultRecord& exam) const
{
    // Without a time column the date box supplies both day and time. With one, only its day is
    // used: a box at 5 March 08:00 and a column read as 14:30 give 5 March 14:30. QDateTime turns
    // an unreadable time into midnight, which is why resultTimeReadable can be run as a step
    // before the save.
    if (m_profile.logTimeColumn.isEmpty())
        return txtResultDate->dateTime();
    return QDateTime(txtResultDate->date(), readResultTime(exam.value(m_profile.logTimeColumn)));
}

ResultRecord ResultForm::logRecord(const QString& verifier, const ResultRecord& exam) const
{
    const LogHeader header{txtHospNum->text(), txtIdNum->text(), txtRequestNum->text(), m_examCode, m_transDate, logResultDate(exam),
                           m_patientType, txtDoctorId->text(), m_formType, txtReaderId->text()};
    ResultRecord log = results::logRecord(logDeclaration(m_profile.logTail, ArgumentFormat::DayAndTime, m_profile.logProcedure), header, exam);
    // The fellow and technician boxes are optional: a form without them has null pointers here and
    // stores empty texts.
    log.setValue(QStringLiteral("CardioFellowID"), txtCardioFellowID ? txtCardioFellowID->text() : QString());
    log.setValue(QStringLiteral("Technologist"), cboTechnician ? ui::storedText(cboTechnician) : QString());
    log.setValue(QStringLiteral("Verifier"), verifier);
    return log;
}

// Passes no confirmed verifier: the verifier given here reaches only the log's column, not
// ResultSave::verifier, which verifyPassword fills.
bool ResultForm::save(const QString& verifier, bool confirm) { return saveResult(verifier, QString(), confirm); }

// The exam record as it stands on the screen, for the key of the request box.
ResultRecord ResultForm::screenExam()
{
    // Works on a copy: m_exam keeps the last read or saved values until commit takes over the new
    // ones after a successful write.
    ResultRecord exam = m_exam.redeclared(examDeclaration());
    exam.setValue(exam.declaration().key, txtRequestNum->text().trimmed());
    exam.setDateValue(QStringLiteral("ResultDate"), txtResultDate->dateTime());
    examValues(exam);
    return exam;
}

// The part that both kinds of save share. saveRecord writes just this, while saveResult adds the
// log, the statuses, the verifier and the form's own writes.
ResultSave ResultForm::examSave(const ResultRecord& exam) const
{
    return {.request = txtRequestNum->text(), .shown = shownOwner(), .exam = exam, .companions = m_profile.companions};
}

// Taken from the members that hold the shown patient and exam, not from the text boxes. Saving,
// printing and verifying all pass it on, so they work against the same identity.
records::RowOwner ResultForm::shownOwner() const
{
    return {m_patHospNum, m_patIdNum, m_examCode};
}

// The common end of saveResult and saveRecord. m_exam and the remembered screen values change only
// after a successful write, so after a failure hasUnsavedChanges still reports the edits.
bool ResultForm::commit(ResultSave& save, bool confirm)
{
    // Saved here, another exam's result would gain a row of this form's table.
    if (m_anotherExamsResult) {
        Prompts::show(QStringLiteral("Request %1 holds the result of another exam, so it was not saved in this form.")
                          .arg(m_patRequestNum.trimmed()),
                      kMessage);
        return false;
    }
    // A save without confirmation passes an empty success text; the database's failures are still
    // handled by saveWithMessages.
    if (!saveWithMessages(sharedConnection(), save, m_asRead, m_saveOnce, kMessage, confirm ? m_profile.successText : QString(), m_command))
        return false;
    m_exam = save.exam;
    rememberSavedValues();
    return true;
}

// Renews the stored rows that later saves and verifications are given, reading the same exam
// tables as before.
void ResultForm::readRowsAgain()
{
    m_asRead = data::storedResult(sharedConnection(), m_patRequestNum, m_asRead.examTables);
}

bool ResultForm::saveResult(const QString& verifier, const QString& confirmedVerifier, bool confirm)
{
    ResultRecord exam = screenExam();
    // Checked before the save is put together, so an overlong value stops it while nothing has
    // been written.
    if (!fitsColumns(exam))
        return false;
    ResultSave save = examSave(exam);
    save.log = logRecord(verifier, exam);
    // The resulted marks are prepared only when the form is not showing an existing record. They
    // carry both the patient ID held by the form and the one in the box.
    if (!m_showRecord)
        save.statuses = data::ResultedMarks{txtRequestNum->text().trimmed(), m_patientType, m_profile.nurseRevenue, m_examCode, m_patIdNum,
                                            txtIdNum->text(), m_nurseRequestNum, gblCurrentUser->EmployeeCode(), txtResultDate->dateTime()};
    save.verifier = confirmedVerifier;
    // The form's additional writes are handed over as functions that take the connection, so they
    // run when the save calls them and not here.
    save.beside = [this](db::Connection& c) { saveBeside(c); };
    save.besideVerifier = [this](db::Connection& c) { verifiedBeside(c); };
    return commit(save, confirm);
}

// Saves the exam and its companions only: no log, no statuses and no verifier, and no success
// message.
bool ResultForm::saveRecord()
{
    ResultRecord exam = screenExam();
    if (!fitsColumns(exam))
        return false;
    ResultSave save = examSave(exam);
    return commit(save, false);
}

bool ResultForm::readerPresent()
{
    if (!txtReaderId->text().isEmpty())
        return true;
    // The step fails even if the user picks a reader in the window opened here, so the command has
    // to be pressed again once the box is filled.
    Prompts::show(QStringLiteral("Please fill up the entry for the Cardiologist."), QString(), Icon::Information);
    cmdReader_Click();
    txtReaderId->setFocus();
    return false;
}

bool ResultForm::resultTimeReadable()
{
    // Reads the time through the same bindings as the save, on a copy of m_exam, so that the check
    // sees what would be stored and leaves the form's record unchanged.
    ResultRecord exam = m_exam;
    examValues(exam);
    if (readResultTime(exam.value(m_profile.logTimeColumn)).isValid())
        return true;
    Prompts::show(QStringLiteral("Please enter a valid result time."), kMessage, Icon::Information);
    return false;
}

// ---------------------------------------------------------------- print, cancel, coded

bool ResultForm::printsForShownPatient() const
{
    // An empty answer means that the request still belongs to the shown patient and exam.
    // Otherwise the returned text is shown and the print is refused.
    const QString another = data::ownerChanged(sharedConnection(), m_patRequestNum, shownOwner(), QStringLiteral("nothing was printed"));
    if (!another.isEmpty())
        Prompts::show(another, kMessage, Icon::Critical);
    return another.isEmpty();
}

void ResultForm::print()
{
    if (printsForShownPatient())
        printResult();
}

// Opens the report without checking the owner, so a caller must run printsForShownPatient first,
// as print() and the Print step do.
void ResultForm::printResult()
{
    const QString folder = m_profile.reportFolder == ReportFolder::Results   ? gblResultsPath
                           : m_profile.reportFolder == ReportFolder::Program ? QCoreApplication::applicationDirPath()
                                                                             : gblReportsPath;
    QString file = m_printFile.isEmpty() ? m_profile.reportFile : m_printFile;
    QString caption = m_profile.reportCaption;
    // A file set by printWith replaces the list with an empty one, so that no choice can override
    // it.
    for (const ReportChoice& choice : m_printFile.isEmpty() ? m_profile.reportChoices : QList<ReportChoice>{}) {
        const QString held = choice.by == ReportBy::Site     ? gblClientName
                             : choice.by == ReportBy::Reader ? txtReaderId->text().trimmed()
                             : choice.by == ReportBy::Exam   ? m_examCode.trimmed()
                                                             : m_exam.value(choice.column);
        // A choice with a site applies only there, one without applies everywhere. An empty match
        // fits an empty value, so such a choice covers results where the column was left blank.
        if ((choice.site.isEmpty() || choice.site == gblClientName) && held.compare(choice.match, choice.sensitivity) == 0) {
            file = choice.file;
            if (!choice.caption.isEmpty())
                caption = choice.caption;
            // The first fitting choice wins, so a narrow choice must be declared before a broader
            // one that would also fit.
            break;
        }
    }
    modRedurIzadi::OpenReport(folder + QStringLiteral("\\") + file, reportValues(), checkListsToPrint());
    modRedurIzadi::ShowReport(false, caption, false);
}

report::CheckLists ResultForm::checkListsToPrint() const
{
    // Built once, on the first call, and shared by all forms, since the vascular lists do not
    // depend on the profile. The form's own lists are worked out at each print.
    static const report::CheckLists vascular = printedCheckLists({vascularHistory({}, {}, {}, {})});
    report::CheckLists lists = printedCheckLists(m_profile.bindings);
    lists.insert(vascular);
    return lists;
}

void ResultForm::printSavedResult()
{
    // Must be set before show(): Qt then treats the form as shown, so that the report can be
    // staged from it, without putting a window on the screen. The attribute stays set afterwards.
    setAttribute(Qt::WA_DontShowOnScreen);
    show();
    if (stageReport())
        print();
    hide();
}

// The report takes its values by position, so the order matters: HospitalAndRequest gives name,
// address, request, while RequestAndHospital gives request, name, address. KeyedRequest puts the
// exam's key prefix directly before the request number.
QVariantList ResultForm::reportValues() const
{
    if (m_profile.reportParameters == ReportParameters::FormTypeAndRequest)
        return {m_formType.trimmed(), m_patRequestNum.trimmed()};
    if (m_profile.reportParameters == ReportParameters::RequestAndValue)
        return {m_patRequestNum, m_exam.value(m_profile.reportValue)};
    QVariantList values;
    if (m_profile.reportParameters == ReportParameters::HospitalAndRequest)
        values << gblCompanyName << gblCompanyAddress;
    values << (m_profile.reportParameters == ReportParameters::KeyedRequest ? m_profile.exam.keyPrefix + m_patRequestNum
                                                                              : m_patRequestNum);
    if (m_profile.reportParameters == ReportParameters::RequestAndHospital)
        values << gblCompanyName << gblCompanyAddress;
    return values;
}

void ResultForm::cmdCancel_Click()
{
    // A form that does not ask closes at once; one that asks stays open only on the answer No.
    if (!m_asksOnCancel
        || Prompts::ask(QStringLiteral("Changes will be ignored! Do you wish to exit?"), QStringLiteral("Warning"), Icon::None,
                        Buttons::YesNo, Answer::Yes)
               != Answer::No)
        unload();
}

// The window's close box reaches here: Cancel's road, unless a form has a closing rule of its own.
void ResultForm::reject() { cmdCancel_Click(); }

void ResultForm::closeEvent(QCloseEvent* event)
{
    // QDialog::closeEvent calls reject() for a visible dialog, so Cancel's question and the
    // unloading run inside this guard. When the guard reports a failure, the event is ignored and
    // the window stays open.
    if (!ui::guardedCommand([&] { QDialog::closeEvent(event); }))
        event->ignore();
}

// Esc presses Cancel where Cancel asks before it throws the typed result away; where the
// form closes at once, or has no Cancel to press, Esc does nothing.
void ResultForm::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Cancel)) {
        if (m_asksOnCancel && cmdCancel->isVisible() && cmdCancel->isEnabled())
            cmdCancel->click();
        // Returns even when Cancel was not pressed, because QDialog's own handler would answer Esc
        // by calling reject().
        return;
    }
    QDialog::keyPressEvent(event);
}

void ResultForm::cmdList_Click() { codedInto(m_profile.codedTarget); }

void ResultForm::codedInto(const QString& box)
{
    // Only a QTextEdit with this object name is filled; without one the command does nothing.
    auto* target = findChild<QTextEdit*>(box);
    if (!target)
        return;
    if (m_profile.coded == CodedSource::Picker) {
        // A picker closed without a choice leaves the box as it was.
        frmCodedValues& picker = frmCodedValues::instance();
        if (picker.exec() == QDialog::Accepted)
            target->setPlainText(picker.Interpretation());
        return;
    }
    try {
        gblRexolook->setSectionID(QStringLiteral("HS"));
        if (!gblRexolook->SearchListing(QString(), clsRexolook::CodedInterpretations, true))
            return;
        QString text = gblRexolook->Interpretation().Interpretation;
        // Removes character 236 only where a line feed follows it directly, together with that
        // line feed. A line feed standing alone is kept.
        text.remove(QString(QChar(236)) + QChar(10));
        // Depending on the profile, the chosen text replaces the box or is added to its end. Both
        // ways go through plain text, so formatting in the box is not kept.
        target->setPlainText(m_profile.codedReplaces ? text : target->toPlainText() + text);
    } catch (const db::DatabaseError&) {
        // The picker's own failures leave the box as it was.
    }
}

// ---------------------------------------------------------------- verification

int ResultForm::columnLength(const QString& column) const
{
    // The same value may be written to several tables, so the shortest known length counts: 50 in
    // the exam and 30 in a companion give 30. The result is 0 when no table gives a length, which
    // exchange takes as no limit.
    int most = 0;
    QList<RecordDeclaration> records{m_profile.exam, examDeclaration()};
    records << m_profile.companions;
    for (const RecordDeclaration& record : records)
        if (const int length = results::columnLength(record, column); length > 0 && (most == 0 || length < most))
            most = length;
    return most;
}

// A value longer than its column is refused before anything is written, naming its box.
bool ResultForm::fitsColumns(const ResultRecord& exam)
{
    // The exam is also laid out as each companion, because a companion may hold the same column
    // with a shorter length.
    QList<ResultRecord> records{exam};
    for (const RecordDeclaration& companion : m_profile.companions)
        records << exam.redeclared(companion);
    for (const ResultRecord& record : records) {
        for (const auto& [column, text] : record.storedTexts()) {
            const int most = results::columnLength(record.declaration(), column);
            // With a length of 50, a text of 50 characters passes and one of 51 is refused. A
            // column without a known length is not checked.
            if (most <= 0 || text.size() <= most)
                continue;
            // A column that has no box in the bindings is named by its own name in the message.
            const QString box = boxOf(m_profile.bindings, column);
            Prompts::show(QStringLiteral("The entry \"%1\" is longer than %2 characters and cannot be saved.")
                              .arg(box.isEmpty() ? column : box)
                              .arg(most),
                          kMessage);
            return false;
        }
    }
    return true;
}

// A column written to both the exam and a companion is listed once.
QStringList ResultForm::savedColumns() const
{
    QStringList columns = examDeclaration().writtenColumns();
    for (const RecordDeclaration& companion : m_profile.companions)
        columns << companion.writtenColumns();
    columns.removeDuplicates();
    return columns;
}

namespace {

// A control of the window's own: neither the editor of a grid's or a list's cell (the cell
// holds its value) nor a control of a window of its own (a list's popup, a page's dialog).
bool ownControl(const QWidget* widget, const QWidget* window)
{
    // Climbs from the control to the form and stops before the form itself, which is a window too.
    // A cell editor sits in the view's viewport, so the climb meets a widget whose parent is the
    // view; the view itself passes and is read as a whole.
    for (const QWidget* w = widget; w && w != window; w = w->parentWidget())
        if (w->isWindow() || qobject_cast<const QAbstractItemView*>(w->parentWidget()))
            return false;
    return true;
}

// What a control shows, as one text; nothing for a control that holds no value. The page a
// page control shows is none, but the tab of a tab strip is the choice it holds (a stress test's
// protocol, changed only once confirmed).
std::optional<QString> shownValue(const QWidget* widget)
{
    if (const auto* strip = qobject_cast<const ctlTabStrip*>(widget))
        return QString::number(strip->Tab());
    if (const auto* line = qobject_cast<const QLineEdit*>(widget))
        return line->text();
    // Compared as HTML, so a change of formatting alone also counts as a change.
    if (const auto* memo = qobject_cast<const QTextEdit*>(widget))
        return memo->toHtml();
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(widget))
        return plain->toPlainText();
    // Only checkable buttons hold a value; a plain push button is left out.
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget); button && button->isCheckable())
        return QString::number(button->isChecked());
    if (const auto* combo = qobject_cast<const QComboBox*>(widget))
        return combo->currentText();
    if (const auto* view = qobject_cast<const QAbstractItemView*>(widget); view && view->model()) {
        const QAbstractItemModel& cells = *view->model();
        QStringList texts;
        for (int row = 0; row < cells.rowCount(); ++row)
            for (int column = 0; column < cells.columnCount(); ++column)
                texts << cells.index(row, column).data().toString();
        // The separator keeps cells apart, so that "ab" and "c" do not read the same as "a" and
        // "bc".
        return texts.join(QChar(0x1f));
    }
    // Differs from an empty text: the control is left out of the comparison altogether, while an
    // empty box takes part with its empty value.
    return std::nullopt;
}

} // namespace

ResultForm::ShownValues ResultForm::shownValues() const
{
    ShownValues shown;
    for (const QWidget* widget : findChildren<QWidget*>())
        if (ownControl(widget, this))
            if (std::optional<QString> value = shownValue(widget))
                shown.controls.insert(widget, *value);
    // Page values are taken from m_members, since a page's dialog is a window of its own and its
    // controls are skipped above.
    shown.pages = m_members;
    return shown;
}

// Each control against itself, each page value against the value of its name (a value a page
// never held reads as empty): where a control stands among its siblings, which a page shown
// changes, counts for nothing.
bool ResultForm::ShownValues::operator==(const ShownValues& other) const
{
    if (controls != other.controls)
        return false;
    QSet<QString> names{pages.keyBegin(), pages.keyEnd()};
    names.unite(QSet<QString>{other.pages.keyBegin(), other.pages.keyEnd()});
    return std::all_of(names.cbegin(), names.cend(), [&](const QString& name) { return pages.value(name) == other.pages.value(name); });
}

void ResultForm::rememberSavedValues() { m_savedValues = shownValues(); }

// Compares values and does not track keystrokes, so a line edit changed and then set back to its
// saved text counts as unchanged.
bool ResultForm::hasUnsavedChanges() const { return !(shownValues() == m_savedValues); }

// Nothing is written until all the checks have passed: not yet verified, saved before, no changes
// since, confirmed by the user, and a supervisor named. Each refusal returns false and so ends the
// command's run.
bool ResultForm::verifySupervisor()
{
    db::Connection& c = sharedConnection();
    if (data::isVerified(c, m_patRequestNum)) {
        Prompts::show(QStringLiteral("Result already verified!"), kMessage);
        return false;
    }
    // A verification records the supervisor on the result as saved: a result never saved, or
    // one whose boxes were changed since, is saved first.
    if (m_asRead.log.isEmpty()) {
        Prompts::show(QStringLiteral("Result not verified: please save the result first."), kMessage);
        return false;
    }
    if (hasUnsavedChanges()) {
        Prompts::show(QStringLiteral("Result not verified: please save your changes first."), kMessage);
        return false;
    }
    if (Prompts::ask(QStringLiteral("Are you sure you want to verify the result?"), kMessage, Icon::Question, Buttons::YesNo,
                     Answer::No)
        != Answer::Yes)
        return false;
    frmTransaction_UserValidation::instance().exec();
    const QString supervisor = gblValidatedUser.trimmed();
    // Without a validated user the step ends with no message, and the result stays unverified.
    if (supervisor.isEmpty())
        return false;
    int written = 0;
    QString changed;
    try {
        const QString request = m_patRequestNum.trimmed();
        SaveNaming<data::StoredResult> naming{kMessage, db::replacingContent(QStringLiteral("verify"), request, {supervisor}),
                                              [request](const data::StoredResult&) {
                                                  return QStringLiteral("the verification of the result of request ") + request;
                                              }};
        // A Verify rests on the rows the window's earlier try left.
        naming.earlierStored = [this](const data::StoredResult& left) { m_asRead = left; };
        naming.command = QStringLiteral("Verify");
        // The lambda fills written and changed by reference, and they are judged below once
        // saveAndTell has returned. An empty optional means that there is no verification to
        // confirm, so the step fails there.
        const std::optional<data::StoredResult> verified = saveAndTell(m_saveOnce, c, naming, [&] {
            written = data::recordSupervisor(c, m_patRequestNum, shownOwner(), supervisor, m_asRead, changed);
            return m_asRead;
        });
        if (!verified)
            return false;
    } catch (const db::DatabaseError& e) {
        ui::showFailedSave(QStringLiteral("Result not verified."), e, kMessage);
        return false;
    }
    // A text in changed outranks the count: it is shown in place of the success message, and the
    // form stays open.
    if (!changed.isEmpty()) {
        Prompts::show(changed, kMessage);
        return false;
    }
    // No row took the supervisor, so success must not be reported.
    if (written == 0) {
        Prompts::show(QStringLiteral("Result not verified: please save the result first."), kMessage);
        return false;
    }
    Prompts::show(QStringLiteral("Result Successfully Verified!"), kMessage);
    // A verified result is done with: the form closes, whatever was typed since the save.
    accept();
    // The form is already accepted, but returning true still lets steps listed after the
    // verification run.
    return true;
}

bool ResultForm::verifyPassword()
{
    // m_verifier is set once a verification has been stored, so a second press is refused before
    // the password is asked for.
    if (!m_verifier.isEmpty()) {
        Prompts::show(QStringLiteral("Result is already verified.."), kMessage, Icon::Information);
        return false;
    }
    frmDeletePassword& password = frmDeletePassword::instance();
    password.exec();
    if (!password.OKProceed()) {
        Prompts::show(QStringLiteral("You are not allowed to verify result."), kMessage, Icon::Information);
        return false;
    }
    // The result and its verifier are written together, or neither.
    const QString verifier = password.VerifyID().trimmed();
    // The log's Verifier column gets an empty text here; the verifier travels as
    // ResultSave::verifier instead. The box and m_verifier are updated only after this succeeds,
    // so a failed save can be tried again.
    if (!saveResult(QString(), verifier))
        return false;
    // The verifier's name is added to what the box holds: "A" verified by "B" shows as "A / B".
    ui::showStored(txtTechnician, ui::storedText(txtTechnician) + QStringLiteral(" / ") + password.VerifyName());
    m_verifier = verifier;
    return true;
}

} // namespace cardio::results
