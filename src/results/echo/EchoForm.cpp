/*
 * Forms the common base of the echo forms: helpers for bindings, two profile builders and the
 * exchange of some values with the record. line() and text() each make one binding, family()
 * surrounds a list of them with the shared record, pages and commands, and stressFamily() arranges
 * the boxes of a stress study before calling family(). The finished profile goes to the
 * constructor, which then opens the doctor and reader boxes for typing. examValues() adds to what
 * ResultForm puts in the record, and examLoaded() writes the stored interpretation back to the
 * screen.
 */
#include "results/echo/EchoForm.h"
#include "results/echo/EchoPages.h"
#include "results/echo/EchoRecord.h"
#include "platform/ui/FormBehaviour.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

namespace cardio::results::echo {

namespace {

const QString kInterpretation = QStringLiteral("Interpretation");

} // namespace

Binding EchoForm::line(const char* control, const char* caption, const char* column, const QString& page)
{
    // The literals are read as Latin-1, so a caption with characters outside that set would be
    // shown wrongly.
    return Binding::box(QString::fromLatin1(control), QString::fromLatin1(caption), QString::fromLatin1(column), Codec::AsTyped,
                        {.page = page});
}

Binding EchoForm::text(const char* control, const char* caption, const char* column, Widget widget, const QString& page)
{
    // The caption doubles as the page name when no page is given, so a text captioned "Findings"
    // lands on a page called "Findings".
    const QString name = QString::fromLatin1(caption);
    Binding b = Binding::memo(QString::fromLatin1(control), name, QString::fromLatin1(column), Codec::PlainText,
                              {.page = page.isEmpty() ? name : page});
    // The requested widget is set after memo() has built the binding; the codec stays PlainText
    // whichever widget is chosen.
    b.widget = widget;
    return b;
}

ResultFormProfile EchoForm::family(const QString& caption, const QList<Binding>& bindings)
{
    ResultFormProfile p;
    p.caption = caption;
    p.exam = echoRecord(EchoList::Site);
    p.bindings = pageMembers() + bindings;
    // The header's result date, doctor and reader are saved on the row as well.
    p.bindings << Binding::box(QStringLiteral("txtResultDate"), QString(), QStringLiteral("ResultDate"), Codec::Date)
               << Binding::box(QStringLiteral("txtDoctor"), QString(), QStringLiteral("Doctor"))
               << Binding::box(QStringLiteral("txtDoctorId"), QString(), QStringLiteral("DoctorID"))
               << Binding::box(QStringLiteral("txtReader"), QString(), QStringLiteral("Reader"))
               << Binding::box(QStringLiteral("txtReaderId"), QString(), QStringLiteral("ReaderID"));
    p.pages = {dimensionPage(), dopplerPage()};
    p.hiddenHeaderRows = QStringList{header::CardioFellow, QStringLiteral("HouseStreet"), QStringLiteral("Barangay"), header::Address};
    p.technicianList = true;
    p.reportParameters = ReportParameters::Request;
    p.successText = QStringLiteral("Data has been successfully saved.");
    p.commands.save = {Step::RequireReader, Step::Save, Step::Close};
    // Close comes before Print, so the print step cannot count on the form still being open.
    p.commands.print = {Step::RequireReader, Step::Save, Step::Close, Step::Print};
    p.doctorSearchByName = true;
    p.readerSearchByName = true;
    p.loadedName = NameFormat::LastCommaBlankFirst;
    return p;
}

ResultFormProfile EchoForm::stressFamily(const QString& caption, bool diagnosis, const QList<Binding>& screen1,
                                         const QList<Binding>& results)
{
    const QString study = QStringLiteral("Study");
    const QString baseline = QStringLiteral("Baseline Study");
    QList<Binding> bindings{line("txtPrevious", "Previous Study", "Previous", study)};
    // Dx is optional and is appended at this point so that it stands between the previous study
    // and the height.
    if (diagnosis)
        bindings << line("txtDx", "Dx", "Dx", study);
    // The list order is study boxes, the caller's screen1, baseline boxes, then the caller's
    // results.
    bindings << line("txtHeight", "Height", "Height", study) << line("txtWeight", "Weight", "Weight", study)
             << line("txtBP", "BP", "BP", study) << line("txtBSA", "BSA (m2)", "BSA", study) << line("txttape", "Tape #", "tapeno", study)
             << line("txtCFileNo", "File #", "cfileno", study) << screen1 << line("txtBaseline", "BASELINE ECG:", "Baseline", baseline)
             << line("txtBaselineBP", "BASELINE BP:", "BaselineBP", baseline) << line("txtCR", "CR:", "CR", baseline) << results;
    ResultFormProfile p = family(caption, bindings);
    // Set on the profile that family() returns, which leaves these four formats unset. The
    // doctor's formats carry "Dr" and the reader's do not; picked names put the last name first,
    // names from a typed code the first name.
    p.doctorPicked = NameFormat::DrLastCommaFirst;
    p.readerPicked = NameFormat::LastCommaFirst;
    p.doctorCodeEntered = NameFormat::DrFirstLast;
    p.readerCodeEntered = NameFormat::FirstLast;
    return p;
}

EchoForm::EchoForm(const ResultFormProfile& profile, QWidget* parent) : ResultForm(profile, parent)
{
    // The boxes belong to the base class, so they can be changed only once its constructor has
    // run. Typing in them goes with the search by name that family() turns on.
    txtDoctor->setReadOnly(false);
    txtReader->setReadOnly(false);
}

void EchoForm::examValues(ResultRecord& record)
{
    // The base class goes first, so the three values below are set on top of its own.
    ResultForm::examValues(record);
    record.setValue(QStringLiteral("PatientName"),
                    storedPatientName());
    record.setValue(QStringLiteral("ExamName"), ui::storedText(txtExamName));
    record.setValue(QStringLiteral("Technician"), ui::storedText(txtTechnician));
}

void EchoForm::examLoaded(const ResultRecord& record)
{
    // Stored text has backticks for apostrophes, so "patient`s" is shown as "patient's".
    const QString shown = record.value(kInterpretation).replace(QLatin1Char('`'), QLatin1Char('\''));
    for (const Binding& b : profile().bindings) {
        if (b.column != kInterpretation)
            continue;
        // The control type depends on how the profile bound the column, so a text editor is tried
        // first and a line edit next; a control of neither type is passed over. The loop does not
        // stop at a match, so every box bound to the interpretation gets the text.
        if (auto* memo = control<QTextEdit>(b))
            memo->setPlainText(shown);
        else if (auto* box = control<QLineEdit>(b))
            box->setText(shown);
    }
}

} // namespace cardio::results::echo
