/*
 * Provides the common ground of the site ECG forms: a base profile, the exam record behind it,
 * binding factories and the keyboard handling of the two name boxes. A form builds its record()
 * first, passes it to family(), then adds its caption and bindings, which family() leaves unset.
 * The constructor prepares the doctor and reader boxes, and filterEvent() turns Enter in them into
 * the matching look-up.
 */
#include "results/ecg/SiteEcgForm.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace cardio::results::ecg {

namespace {

// Every key typed into the box lands upper case, where it was typed.
void typeUpperCase(QLineEdit* box)
{
    // textEdited fires for the user's edits and not for setText(), so the handler does not call
    // itself and names set by the program keep their case. setText() moves the cursor to the end,
    // so the position is taken before and restored after: a letter typed in the middle of a name
    // leaves the cursor right behind it.
    QObject::connect(box, &QLineEdit::textEdited, box, [box](const QString& text) {
        const int at = box->cursorPosition();
        box->setText(text.toUpper());
        box->setCursorPosition(at);
    });
}

} // namespace

SiteEcgForm::SiteEcgForm(const ResultFormProfile& profile, QWidget* parent) : ResultForm(profile, parent)
{
    txtReader->setReadOnly(false);   // a doctor's name or code is typed here
    for (QLineEdit* box : {txtDoctor, txtReader}) {
        typeUpperCase(box);
        // Lets the form see the box's key presses before the box handles them.
        box->installEventFilter(this);
    }
}

ResultFormProfile SiteEcgForm::family(const RecordDeclaration& record, const QString& reportFile, ReportParameters parameters)
{
    ResultFormProfile p;
    p.exam = record;
    p.headerCaptions.insert(header::Doctor, QStringLiteral("Attending Doctor"));
    p.headerCaptions.insert(header::Reader, QStringLiteral("Cardiologist"));
    p.hiddenHeaderRows = QStringList{header::CardioFellow, header::Technologist, QStringLiteral("HouseStreet"),
                                     QStringLiteral("Barangay"), header::Address};
    // Cleared explicitly, so no tail arguments are sent whatever a fresh profile starts with.
    p.logTail.clear();
    p.successText = QStringLiteral("Data has been successfully saved.");
    p.coded = CodedSource::RadiologySearch;
    // Has to match the control name that interpretation() gives the editor.
    p.codedTarget = QStringLiteral("txtInterpretation");
    p.readerPicked = NameFormat::LastCommaFirst;
    p.loadedName = NameFormat::LastCommaBlankFirst;
    p.doctorSearchByName = true;
    p.readerSearchByName = true;
    p.reportFile = reportFile;
    p.reportCaption = QStringLiteral("ECG");
    p.reportParameters = parameters;
    p.commandRow = {.printName = QStringLiteral("cmdSavePrint"), .printCaption = QStringLiteral("P&rint / Save"),
                    .cancelName = QStringLiteral("cmdexit")};
    // Enter looks the doctors up from their name boxes and moves the focus from no box.
    p.enter = ui::EnterRule::StaysPut;
    return p;
}

RecordDeclaration SiteEcgForm::record(const QString& table, const QString& procedure, const QString& interpretation,
                                      const QStringList& columns)
{
    RecordDeclaration r;
    r.table = table;
    r.procedure = procedure;
    r.columns = {{QStringLiteral("ResultDate"), ColumnRead::Moment}, {interpretation}};
    // The order is the procedure's parameter order. For columns A and B the arguments are key,
    // result date, interpretation, A, B, while the columns read are ResultDate, interpretation, A,
    // B.
    r.arguments = {RecordArgument::key(), RecordArgument::resultDate(),
                   RecordArgument::value(interpretation)};
    // One loop feeds both lists, so a column that is read is also written.
    for (const QString& column : columns) {
        r.columns << RecordColumn{column};
        r.arguments << RecordArgument::value(column);
    }
    return r;
}

Binding SiteEcgForm::aboveTabs(const QString& control, const QString& caption, const QString& column)
{
    return Binding::box(control, caption, column, Codec::AsTyped, {.page = header::Page});
}

Binding SiteEcgForm::measurement(const QString& control, const QString& caption, const QString& column, int row, int side)
{
    return Binding::box(control, caption, column, Codec::AsTyped, {.page = QStringLiteral("Screen 1"), .row = row, .column = side});
}

Binding SiteEcgForm::interpretation(const QString& column, const QString& page)
{
    return Binding::memo(QStringLiteral("txtInterpretation"), QString(), column, Codec::Backticks, {.page = page});
}

bool SiteEcgForm::filterEvent(QObject* watched, QEvent* event)
{
    // The event type is tested first because the cast to QKeyEvent below is valid only for key
    // events.
    if (event->type() == QEvent::KeyPress && (watched == txtDoctor || watched == txtReader)) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            watched == txtDoctor ? cmdDoctor_Click() : cmdReader_Click();
            // Returning true consumes the key, so the box and the window's default button do not
            // act on it as well. Other keys and other widgets go on to the base class.
            return true;
        }
    }
    return ResultForm::filterEvent(watched, event);
}

} // namespace cardio::results::ecg
