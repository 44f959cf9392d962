/*
 * Gives echo forms their common profile and behaviour: typed name look-ups, a moving hint beside
 * the page button, an extra format row on saving and a question before unsaved changes are lost. A
 * derived form starts its profile from the shared one, adjusts it and passes it to the
 * constructor, which finds the controls made from it. The hint and the unsaved-changes question
 * are off until the derived form turns them on. From then on, a guarded form sends both ways of
 * closing through one method.
 */
#include "results/multiecho/TwoPageEchoForm.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Prompts.h"

#include <QDateTimeEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>

namespace cardio::results::multiecho {

// Returns the profile by value, so a form can replace parts of it, such as the log tail or the
// command row, without touching other forms. The bindings keep their order: the given boxes, the
// page values, then the result date.
ResultFormProfile TwoPageEchoForm::family(const RecordDeclaration& exam, const QList<Binding>& boxes, const QStringList& fields)
{
    ResultFormProfile p;
    p.examCaption = true;
    p.exam = exam;
    p.bindings = boxes;
    // The page values have no box on the form itself; each is kept as a member whose name is also
    // its column name.
    for (const QString& name : fields)
        p.bindings << Binding::member(name, name);
    // The date box is bound only if the row has such a column; for other rows the profile gets no
    // date binding.
    for (const RecordColumn& column : exam.columns)
        if (column.name == QLatin1String("ResultDate"))
            p.bindings << Binding::box(QStringLiteral("txtResultDate"), QString(), column.name, Codec::Date);
    p.headerCaptions.insert(header::Doctor, QStringLiteral("Attending Doctor"));
    p.headerCaptions.insert(header::Reader, QStringLiteral("Cardiologist"));
    p.hiddenHeaderRows = QStringList{header::CardioFellow, header::Technologist, QStringLiteral("HouseStreet"), QStringLiteral("Barangay"),
                                     header::Address};
    // The result log takes its first twelve arguments only: no fellow, technologist or verifier.
    p.logTail = {};
    p.successText = QStringLiteral("Data has been successfully saved.");
    p.reportParameters = ReportParameters::RequestAndHospital;
    p.coded = CodedSource::RadiologySearch;
    p.codedTarget = QStringLiteral("txtInterpretation");
    p.readerPicked = NameFormat::LastCommaFirst;
    p.doctorSearchByName = true;
    p.readerSearchByName = true;
    p.loadedName = NameFormat::LastCommaBlankFirst;
    p.commandRow = {.printCaption = QStringLiteral("P&rint / Save"),
                    .cancelCaption = QStringLiteral("&Cancel"),
                    .codedCaption = QStringLiteral("Coded")};
    return p;
}

// The same object serves the profile and the constructor's control look-up, so the box name can't
// differ between the two.
const Binding& TwoPageEchoForm::clinical()
{
    static const Binding box = Binding::memo(QStringLiteral("txtClinical"), QStringLiteral("Clinical Diagnosis"), QStringLiteral("Clinical"),
                                             Codec::PlainText, {.page = QStringLiteral("&Result")});
    return box;
}

const Binding& TwoPageEchoForm::interpretation()
{
    static const Binding box = Binding::memo(QStringLiteral("txtInterpretation"), QStringLiteral("Interpretation"),
                                             QStringLiteral("Interpretation"), Codec::PlainText, {.page = QStringLiteral("&Result")});
    return box;
}

TwoPageEchoForm::TwoPageEchoForm(const ResultFormProfile& profile, const QString& echoFormat, QWidget* parent)
    : ResultForm(profile, parent), m_echoFormat(echoFormat)
{
    txtClinical = control<QTextEdit>(clinical());
    txtInterpretation = control<QTextEdit>(interpretation());
    // The profile must hold at least one page, because first() may not be called on an empty list.
    cmdNext = pageButton(profile.pages.first());
    labelnext = new QLabel(QStringLiteral("Next Form..."));
    labelnext->setObjectName(QStringLiteral("labelnext"));
    // The hint stands right after the first page's button: before the next page's, else the coded list.
    addToCommandRow(labelnext, profile.pages.size() > 1 ? pageButton(profile.pages[1]) : cmdList);
    // Names are typed in capitals and looked up with Enter.
    for (QLineEdit* name : {txtDoctor, txtReader}) {
        // Both names become typeable here; a derived constructor runs later and can make one
        // read-only again, while the Enter look-up keeps working.
        name->setReadOnly(false);
        ui::TypedTextFilter::install(name, true, false);
        name->installEventFilter(this);
    }
}

void TwoPageEchoForm::saveBeside(db::Connection& c)
{
    // The format is fixed at construction, so a form either writes this row with every save or not
    // at all.
    if (m_echoFormat.isEmpty())
        return;
    c.callProcedure(QStringLiteral("Cardio..spEchoFormat"),
                    {txtRequestNum->text().trimmed(), m_echoFormat, txtHospNum->text().trimmed(), txtIdNum->text().trimmed()});
}

void TwoPageEchoForm::startHint()
{
    // The form is the timer's parent and deletes it with itself.
    tmrLight = new QTimer(this);
    tmrLight->setObjectName(QStringLiteral("tmrLight"));
    onSignal(tmrLight, &QTimer::timeout, [this] { tmrLight_Timer(); });
    tmrLight->start(50);
}

void TwoPageEchoForm::tmrLight_Timer()
{
    static const QString hint = QStringLiteral("Next Form...");
    // The text has 12 letters, so the count reaches 13 before it returns to 1. A full round takes
    // 13 ticks, about 650 ms. The count starts at 0, so the very first tick empties the label.
    if (intLetter > hint.size()) {
        intLetter = 1;
        return;
    }
    labelnext->setText(hint.left(intLetter));
    ++intLetter;
}

void TwoPageEchoForm::reject()
{
    // A form without the "Save Changes?" rule closes as its Cancel does.
    if (m_guarded)
        unload();
    else
        ResultForm::reject();
}

void TwoPageEchoForm::unload()
{
    // A save closes the form by accepting it, so only an unsaved close comes here.
    if (m_guarded && hasUnsavedChanges()
        && ui::Prompts::ask(QStringLiteral("Save Changes?"), QStringLiteral("Warning"), ui::Icon::None, ui::Buttons::YesNo,
                            ui::Answer::Yes)
               == ui::Answer::Yes) {
        // After Yes the save takes over, and returning here keeps closeUnsaved from running as
        // well. With no changes, or after another answer, the form closes without saving.
        cmdSave_Click();
        return;
    }
    closeUnsaved();
}

bool TwoPageEchoForm::filterEvent(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && (watched == txtDoctor || watched == txtReader)) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            auto* name = static_cast<QLineEdit*>(watched);
            // The code box must be the partner of the name box: the doctor's name goes with
            // txtDoctorId, the other with txtReaderId.
            pickDoctor(name == txtDoctor ? txtDoctorId : txtReaderId, name, NameFormat::LastCommaFirst, name->text());
            // Enter is consumed here; passed on, it could also press the dialog's default button.
            return true;
        }
    }
    return ResultForm::filterEvent(watched, event);
}

} // namespace cardio::results::multiecho
