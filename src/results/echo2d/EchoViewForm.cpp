/*
 * Supplies the common frame of the saved echo results opened for viewing: profile, record, header
 * rows, and the form that fills them. A derived form starts from frame() and examRow() and puts
 * studyRows() or requesting(), and shownRows(), among its bindings, because the constructor looks
 * those boxes up by their bindings. On a load, examLoaded() takes the requesting physician and the
 * result date from the exam row, and loaded() adds the patient's telephone. Both use the shared
 * lookup objects, whose current record changes with each search.
 */
#include "results/echo2d/EchoViewForm.h"
#include "platform/suite/clsPatient.h"
#include "platform/suite/clscodesearch.h"
#include "platform/ui/FormBehaviour.h"
#include "shared/Globals.h"

#include <QDateTimeEdit>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>

namespace cardio::results::echo2d {

namespace {

// Used for the binding and again for the doctor lookup, which must name the same box.
const QString kRequestingCode = QStringLiteral("txtRequestingID");
// The patient's occupation and telephone, and an idle fellow's box: shown, never typed.
const Binding kOccupation = EchoViewForm::shown(QStringLiteral("txtOccupation"), QStringLiteral("Occupation"), true);
const Binding kPhone = EchoViewForm::shown(QStringLiteral("txtPhoneNum"), QStringLiteral("Phone #"), true);
const Binding kFellow = EchoViewForm::shown(QStringLiteral("txtCardioFellowID"), QStringLiteral("Cardio-Fellow"), true);
// The typed blood pressure, kept in the column of that name (see keptBeside).
const Binding kBP = Binding::box(QStringLiteral("txtBP"), QStringLiteral("BP"), QStringLiteral("BP"), Codec::AsTyped, {.page = header::Page});

} // namespace

ResultFormProfile EchoViewForm::frame(const QString& caption, const RecordDeclaration& exam, const QString& report,
                                      const QString& reportCaption)
{
    // Starts from the shared profile and overrides parts of it, so what isn't set below stays as
    // examGeneration() gives it.
    ResultFormProfile p = examGeneration();
    p.caption = caption;
    p.exam = exam;
    p.hiddenHeaderRows = {header::ExamName};
    // Inserted rather than assigned, which keeps other header captions the shared profile may
    // hold.
    p.headerCaptions.insert(header::Reader, QStringLiteral("Reader"));
    p.commands.save = {Step::Save};
    // Print saves, prints and then closes the form, in that order; a plain save leaves it open.
    p.commands.print = {Step::Save, Step::Print, Step::Close};
    p.commandRow.printCaption = QStringLiteral("&Print / Save");
    p.commandRow.cancelCaption = QStringLiteral("&Cancel");
    p.reportFile = report;
    p.reportCaption = reportCaption;
    return p;
}

RecordDeclaration EchoViewForm::examRow(const QString& table, const QString& procedure, const QList<RecordArgument>& values,
                                        bool readsResultDate)
{
    RecordDeclaration d = procedureRecord(table, procedure, values, readsResultDate);
    d.searchProcedure = QStringLiteral("Cardio..sp_hrtsearchresult");
    return d;
}

Binding EchoViewForm::requesting()
{
    return Binding::box(kRequestingCode, QStringLiteral("Requesting Physician"), QStringLiteral("RequestDocID"), Codec::AsTyped,
                        {header::Page});
}

QList<Binding> EchoViewForm::studyRows()
{
    return {Binding::box(QStringLiteral("txtFileNum"), QStringLiteral("File #"), QStringLiteral("FileNum"), Codec::AsTyped, {.page = header::Page}),
            Binding::box(QStringLiteral("txtTapeNum"), QStringLiteral("Tape #"), QStringLiteral("TapeNum"), Codec::AsTyped, {.page = header::Page}),
            requesting()};
}

Binding EchoViewForm::shown(const QString& box, const QString& caption, bool readOnly)
{
    // The empty column name is what keeps the row from being saved; read-only merely stops typing.
    Binding b = Binding::box(box, caption, {}, Codec::AsTyped, {.page = header::Page});
    b.readOnly = readOnly;
    return b;
}

QList<Binding> EchoViewForm::shownRows(const ResultFormProfile& profile, bool readOnly)
{
    QList<Binding> rows{kOccupation, kPhone, kBP};
    // Swaps the blood pressure for a box of the same name and caption without a column. It relies
    // on that row being the last one so far, so it must come before the fellow's row is added.
    if (readOnly)
        rows.last() = shown(kBP.control, kBP.caption, true);
    if (!profile.cardioFellow)
        rows << kFellow;
    return rows;
}

EchoViewForm::EchoViewForm(const ResultFormProfile& profile, NameFormat requestingLoaded, QWidget* parent)
    : ResultForm(profile, parent), m_requestingLoaded(requestingLoaded)
{
    // The base constructor has built the boxes by now, so the profile must already hold
    // requesting() and the rows of shownRows().
    txtRequestingID = control<QLineEdit>(requesting());
    txtRequesting = addDoctorLookup(kRequestingCode, QStringLiteral("cmdRequesting"), QStringLiteral("txtRequesting"),
                                    NameFormat::DrLastCommaFirst, &cmdRequesting);
    // Enter in the code box looks the doctor up in search mode; a found one moves the focus on.
    disconnect(txtRequestingID, &QLineEdit::returnPressed, this, nullptr);
    // The disconnect above removes what is connected from this signal to the form, so Enter runs
    // this one handler and not a second lookup beside it. It must therefore stay after
    // addDoctorLookup() and before this connection.
    onSignal(txtRequestingID, &QLineEdit::returnPressed, [this] {
        gblCodeSearch->setSearchMode(true);
        // The name is noted before the lookup and compared after it: the focus moves on only if
        // the name has changed.
        const QString before = txtRequesting->text();
        pickDoctor(txtRequestingID, txtRequesting, NameFormat::DrLastCommaFirst, txtRequestingID->text());
        if (txtRequesting->text() != before)
            focusNextChild();
    });
    // Leaves the focus to the handler above instead of a general Enter rule.
    ui::declareEnter(txtRequestingID, ui::EnterRule::StaysPut);
    txtOccupation = control<QLineEdit>(kOccupation);
    txtPhoneNum = control<QLineEdit>(kPhone);
    txtBP = control<QLineEdit>(kBP);
    if (!profile.cardioFellow) {
        // Shown, but never filled, looked up or saved.
        txtCardioFellowID = control<QLineEdit>(kFellow);
        txtCardioFellow = new QLineEdit;
        txtCardioFellow->setObjectName(QStringLiteral("txtCardioFellow"));
        txtCardioFellow->setReadOnly(true);
        cmdCardioFellow = ui::newButton(QStringLiteral("cmdCardioFellow"), QStringLiteral("..."));
        // The button and the name box are created without a parent; adding them to this layout
        // makes the row's widget their parent, which then owns them.
        QLayout* row = txtCardioFellowID->parentWidget()->layout();
        row->addWidget(cmdCardioFellow);
        row->addWidget(txtCardioFellow);
    }
}

void EchoViewForm::examLoaded(const ResultRecord& record)
{
    const QString code = record.value(QStringLiteral("RequestDocID"));
    // Cleared first, so that an empty or unknown code doesn't leave the previous record's
    // physician on view. The doctor record is read only after a successful search, as it is the
    // search that fills it.
    txtRequesting->clear();
    if (!code.isEmpty() && gblCodeSearch->SearchListing(code, clscodesearch::Doctor))
        txtRequesting->setText(doctorName(gblCodeSearch->DoctorRecord(), m_requestingLoaded));
    // The exam row's result date replaces the result log's.
    const QDateTime saved = record.dateValue(QStringLiteral("ResultDate"));
    // An empty or unreadable date in the exam row leaves the date already shown.
    if (!record.value(QStringLiteral("ResultDate")).isEmpty() && saved.isValid())
        txtResultDate->setDateTime(saved);
}

void EchoViewForm::loaded()
{
    // Without a hospital number, or when the patient isn't found, the telephone box keeps its
    // content.
    if (!txtHospNum->text().isEmpty() && gblPatientMaster->LoadPatient(txtHospNum->text()))
        txtPhoneNum->setText(gblPatientMaster->TelNumber());
}

} // namespace cardio::results::echo2d
