/*
 * Supplies what the ECG forms share: a base profile, factories for their bindings, and the widgets
 * common to them. A form's declaration() calls family(), changes and extends the returned copy,
 * and passes the result to the constructor, which hands it to ResultForm before looking the
 * widgets up. Boxes that are not in the profile are added later by the form's own constructor
 * through addBox() and addKeptBox(), which share one running position on the details page.
 */
#include "results/ecg/EcgForm.h"
#include "platform/ui/FormBehaviour.h"
#include "shared/Globals.h"

#include <QDateTimeEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QTime>

namespace cardio::results::ecg {

namespace {

// Stands before the bindings below because they read it while they are constructed, in file order.
// The forms place their own boxes on this page by the same text.
const QString kDetails = QStringLiteral("&Details");
const Binding kFileNum = Binding::box("txtFileNum", "File #", "FileNum", Codec::AsTyped, {.page = kDetails});
const Binding kResultTime = Binding::box("txtResultTime", "Result Time", "ResultTime", Codec::ResultTime, {.page = kDetails});
const Binding kStudyNum = Binding::box("txtStudyNum", "Study Num", "StudyNum", Codec::AsTyped, {.page = kDetails});
const Binding kResident = Binding::box("txtResident", "Resident Doctor", "Resident", Codec::AsTyped, {.page = kDetails});
// The interpretation editor, whichever page and kind of box a form gives it.
const Binding kInterpretation = Binding::memo("txtInterpretation", {}, "Interpretation", Codec::PlainText);

} // namespace

// Forms relabel entries of the returned list by index, 0 for the file number and 1 for the result
// time, so a new shared binding belongs at the end.
ResultFormProfile EcgForm::family(const QString& caption, const RecordDeclaration& record)
{
    ResultFormProfile p;
    p.caption = caption;
    p.exam = record;
    p.headerCaptions.insert(header::Reader, QStringLiteral("Reader"));
    p.hiddenHeaderRows = QStringList{header::ExamName, header::CardioFellow};
    // The saved row's result date is shown in the header's picker.
    p.bindings = {kFileNum, kResultTime, kStudyNum, kResident, Binding::date("txtResultDate", {}, "ResultDate")};
    p.reportFile = QStringLiteral("ResultECG.rpt");
    p.reportCaption = QStringLiteral("ECG Examination");
    p.reportParameters = ReportParameters::Request;
    p.requestSource = RequestSource::LogBookRecord;
    p.cardioFellow = true;
    p.cashTownFromZip = true;
    p.coded = CodedSource::Picker;
    p.codedTarget = QStringLiteral("txtInterpretation");
    p.doctorPicked = NameFormat::DrLastCommaFirst;
    p.doctorCodeEntered = NameFormat::DrFirstLast;
    p.readerCodeEntered = NameFormat::DrFirstLast;
    p.doctorSearchByName = true;
    p.commandRow = {.printCaption = QStringLiteral("&Print / Save"), .cancelCaption = QStringLiteral("&Cancel"),
                    .codedName = QStringLiteral("cmdCoded"), .codedCaption = QStringLiteral("Coded")};
    return p;
}

// The number in a pair picks the column and the position in the list picks the place: {3,
// "RHYTHM"} is txtResult(3) and column Result4 wherever it is listed.
Binding EcgForm::results(const QList<QPair<int, QString>>& boxes, int columns)
{
    return Binding::array("txtResult", boxes, "Result", 1, columns, {.page = kDetails});
}

Binding EcgForm::interpretation(const QString& caption, const QString& page, Widget widget)
{
    // Works on a copy that keeps the control name, so the constructor's look-up by kInterpretation
    // and the profile's codedTarget still find the editor.
    Binding b = kInterpretation;
    b.caption = caption;
    b.place.page = page;
    b.widget = widget;
    if (widget == Widget::Rich)
        b.codec = Codec::Rtf;
    return b;
}

EcgForm::EcgForm(const ResultFormProfile& profile, QWidget* parent) : ResultForm(profile, parent)
{
    txtResultTime = control<QLineEdit>(kResultTime);
    txtFileNum = control<QLineEdit>(kFileNum);
    txtStudyNum = control<QLineEdit>(kStudyNum);
    txtResident = control<QLineEdit>(kResident);
    txtInterpretation = control<QTextEdit>(kInterpretation);
    // AP makes hh a twelve-hour field: 14:05:09 is shown as 02:05:09 PM.
    txtResultTime->setText(QTime::currentTime().toString(QStringLiteral("hh:mm:ss AP")));
    txtResultDate->setMinimumDate(QDate(1996, 1, 1));
    txtResultDate->setMaximumDate(QDate(2100, 12, 31));
}

RecordDeclaration EcgForm::keptBeside(const QStringList& columns)
{
    // The qualifier is needed: inside the class the plain name means this one-argument member,
    // which hides the framework's function.
    return results::keptBeside(QStringLiteral("Cardio..tbHrt_ExamECG"), columns);
}

QLineEdit* EcgForm::addKeptBox(const QString& name, const QString& caption, const QString& column)
{
    return keep(addBox(name, caption), column);
}

QLineEdit* EcgForm::addBox(const QString& name, const QString& caption, bool readOnly)
{
    QGridLayout* grid = page(kDetails);
    // Runs for the first box only. Each box widens the grid, so reading columnCount() again would
    // push the next box further right. With File # in row 1 of a two-column grid, the captions go
    // to column 2 and the boxes to column 3, from row 1 down.
    if (m_ownColumn < 0) {
        int span = 0;
        grid->getItemPosition(grid->indexOf(txtFileNum), &m_ownRow, &span, &span, &span);
        m_ownColumn = grid->columnCount();
    }
    auto* box = new QLineEdit;
    box->setObjectName(name);
    box->setReadOnly(readOnly);
    ui::declareEnter(box, ui::EnterRule::MovesOn);
    grid->addWidget(new QLabel(caption), m_ownRow, m_ownColumn);
    grid->addWidget(box, m_ownRow, m_ownColumn + 1);
    ++m_ownRow;
    return box;
}

} // namespace cardio::results::ecg
