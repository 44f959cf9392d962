/*
 * Three dialogs collect the start and end date of a report, two of them with an exam or a section
 * as well, and pass the dates on as text in shared globals. frmDateEntry and frmReport are reached
 * through instance() and run by exec(), which resets their fields; their cancel buttons put CANCEL
 * in the start date, so a caller has to test for it before using the dates. frmReportSection
 * starts its report itself from the OK button and does not close. The helpers at the top build the
 * date fields, picture buttons and rows that more than one dialog uses.
 */
#include "app/ReportDialogs.h"
#include "app/ManagementReports.h"
#include "platform/suite/clscodesearch.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/SessionWindow.h"
#include "shared/Connections.h"
#include "shared/Globals.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

using cardio::ui::connectGuarded;

namespace cardio::app {

QString pickedDate(const QDate& date)
{
    // Month and day carry no leading zeros: the seventh of March starts with 3/7. formattedDate()
    // parses this same pattern, so the two have to change together.
    return date.toString(QStringLiteral("M/d/yyyy"));
}

QString formattedDate(const QString& picked)
{
    const QDate date = QDate::fromString(picked, QStringLiteral("M/d/yyyy"));
    // Text that is no date in that pattern, such as CANCEL or an empty string, comes back
    // unchanged; 3/7 at the start becomes 03/07.
    return date.isValid() ? date.toString(QStringLiteral("MM/dd/yyyy")) : picked;
}

} // namespace cardio::app

namespace {

QDateEdit* datePicker(const char* name, QWidget* parent)
{
    auto* picker = new QDateEdit(parent);
    picker->setObjectName(QString::fromLatin1(name));
    picker->setCalendarPopup(true);
    // This pattern governs the display only; what the dialogs store goes through pickedDate().
    picker->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    return picker;
}

// The accept and cancel picture buttons: a tick and a cross.
QIcon mark(bool accept)
{
    QPixmap pixmap(24, 24);
    // A new pixmap has undefined content, so it is cleared before the strokes are drawn.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(accept ? QColor(0x2E, 0x7D, 0x32) : QColor(0xC6, 0x28, 0x28), 3, Qt::SolidLine, Qt::RoundCap));
    if (accept) {
        p.drawLine(QPointF(4, 13), QPointF(10, 19));
        p.drawLine(QPointF(10, 19), QPointF(20, 5));
    } else {
        p.drawLine(QPointF(5, 5), QPointF(19, 19));
        p.drawLine(QPointF(19, 5), QPointF(5, 19));
    }
    return QIcon(pixmap);
}

QPushButton* pictureButton(const char* name, bool accept, QWidget* parent)
{
    QPushButton* button = cardio::ui::newButton(parent, name, QString());
    button->setIcon(mark(accept));
    // The same size as the pixmap drawn in mark(), so the icon is not scaled down.
    button->setIconSize(QSize(24, 24));
    return button;
}

// Fills rows 0 and 1 and leaves the rows below free; frmReportSection puts its section box in row
// 2. The grid has no parent until the caller adds it to a layout, which then owns it.
QGridLayout* dateRows(QWidget* parent, QDateEdit* start, QDateEdit* end)
{
    auto* grid = new QGridLayout();
    grid->addWidget(new QLabel(QStringLiteral("Start Date"), parent), 0, 0);
    grid->addWidget(start, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("End Date"), parent), 1, 0);
    grid->addWidget(end, 1, 1);
    return grid;
}

} // namespace

// ---- frmDateEntry ----------------------------------------------------------------------------

frmDateEntry& frmDateEntry::instance()
{
    return cardio::ui::sessionWindow<frmDateEntry>([] { return new frmDateEntry; });
}

frmDateEntry::frmDateEntry()
{
    setObjectName(QStringLiteral("frmDateEntry"));
    setWindowTitle(QStringLiteral("Date Entry"));
    dtStart = datePicker("dtStart", this);
    dtEnd = datePicker("dtEnd", this);
    cmdDate[0] = pictureButton("cmdDate0", true, this);
    cmdDate[1] = pictureButton("cmdDate1", false, this);
    auto* buttons = new QHBoxLayout();
    buttons->addStretch(1);
    buttons->addWidget(cmdDate[0]);
    buttons->addWidget(cmdDate[1]);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Report Date   "), this));
    layout->addLayout(dateRows(this, dtStart, dtEnd));
    layout->addLayout(buttons);
    connectGuarded(cmdDate[0], &QPushButton::clicked, this, [this] {
        // The globals are filled before accept() ends the dialog, so they are ready when exec()
        // returns to the caller.
        gblReportStartDate = cardio::app::pickedDate(dtStart->date());
        gblReportEndDate = cardio::app::pickedDate(dtEnd->date());
        accept();
    });
    connectGuarded(cmdDate[1], &QPushButton::clicked, this, [this] { cancel(); });
}

int frmDateEntry::exec()
{
    // Both dates go back to today on each run, whatever was picked in an earlier one.
    dtStart->setDate(QDate::currentDate());
    dtEnd->setDate(QDate::currentDate());
    return QDialog::exec();
}

void frmDateEntry::cancel()
{
    // Only the start date carries the mark; the end date keeps its former value and means nothing
    // after a cancel.
    gblReportStartDate = QStringLiteral("CANCEL");
    reject();
}

void frmDateEntry::keyPressEvent(QKeyEvent* event)
{
    // QDialog answers Esc with a plain reject(), which would leave the start date without its
    // mark, so the key is taken here and not passed on.
    if (event->key() == Qt::Key_Escape) {
        cancel();
        return;
    }
    QDialog::keyPressEvent(event);
}

// ---- frmReport --------------------------------------------------------------------------------

frmReport& frmReport::instance()
{
    return cardio::ui::sessionWindow<frmReport>([] { return new frmReport; });
}

frmReport::frmReport()
{
    setObjectName(QStringLiteral("frmReport"));
    setWindowTitle(QStringLiteral("Statistical Report"));
    txtSearch = new QLineEdit(this);
    txtSearch->setObjectName(QStringLiteral("txtSearch"));
    cardio::ui::TypedTextFilter::install(txtSearch, true);
    cmdSearch = cardio::ui::newButton(this, "cmdSearch", QStringLiteral("..."));
    dtStart = datePicker("dtStart", this);
    dtEnd = datePicker("dtEnd", this);
    cmdOk = pictureButton("cmdOk", true, this);
    cmdCancel = pictureButton("cmdCancel", false, this);
    auto* exam = new QHBoxLayout();
    exam->addWidget(new QLabel(QStringLiteral("Exam"), this));
    exam->addWidget(txtSearch, 1);
    exam->addWidget(cmdSearch);
    auto* buttons = new QHBoxLayout();
    buttons->addStretch(1);
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Report Date   "), this));
    layout->addLayout(exam);
    layout->addLayout(dateRows(this, dtStart, dtEnd));
    layout->addLayout(buttons);

    connectGuarded(cmdSearch, &QPushButton::clicked, this, [this] { searchExam(); });
    cardio::ui::declareEnter(txtSearch, cardio::ui::EnterRule::StaysPut);
    // Enter in the exam box runs the same search as the button beside it.
    connectGuarded(txtSearch, &QLineEdit::returnPressed, this, [this] { searchExam(); });
    connectGuarded(cmdOk, &QPushButton::clicked, this, [this] {
        // The code comes from the last successful search, not from the text in the box; it is
        // empty when no exam was found during this run.
        gblReportExamCode = m_examCode;
        gblReportStartDate = cardio::app::pickedDate(dtStart->date());
        gblReportEndDate = cardio::app::pickedDate(dtEnd->date());
        accept();
    });
    connectGuarded(cmdCancel, &QPushButton::clicked, this, [this] {
        gblReportStartDate = QStringLiteral("CANCEL");
        reject();
    });
}

int frmReport::exec()
{
    // Set before the dialog opens, so that every way out except cmdOk, the window's own close
    // button included, counts as a cancel. cmdOk overwrites it with the chosen date.
    gblReportStartDate = QStringLiteral("CANCEL");
    dtStart->setDate(QDate::currentDate());
    dtEnd->setDate(QDate::currentDate());
    txtSearch->clear();
    // Cleared along with the text, so that an exam from an earlier run cannot slip into this
    // report.
    m_examCode.clear();
    return QDialog::exec();
}

void frmReport::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (txtSearch->isVisible())
        txtSearch->setFocus();
}

void frmReport::searchExam()
{
    try {
        // When the search reports no choice, the earlier code and text both stay.
        if (!gblCodeSearch->SearchListing(txtSearch->text(), clscodesearch::HSExam))
            return;
        // Code and name are taken from the same record, so the box shows the exam whose code will
        // be handed over.
        m_examCode = gblCodeSearch->HSExamRecord().ResultCode;
        txtSearch->setText(gblCodeSearch->HSExamRecord().HSExam);
    } catch (const std::exception& e) {
        // A failed search is shown as a message and the dialog stays open for another try.
        cardio::ui::Prompts::show(QString::fromUtf8(e.what()), QString(), cardio::ui::Icon::Critical);
    }
}

// ---- frmReportSection ----------------------------------------------------------------------------

frmReportSection::frmReportSection(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmReportSection"));
    setWindowTitle(QStringLiteral("Monthly Report by Section"));
    cboSection = new QComboBox(this);
    cboSection->setObjectName(QStringLiteral("cboSection"));
    cboSection->setEditable(true);
    dtStart = datePicker("dtStart", this);
    dtEnd = datePicker("dtEnd", this);
    cmdOk = cardio::ui::newButton(this, "cmdOk", QStringLiteral("&OK"));
    cmdCancel = cardio::ui::newButton(this, "cmdCancel", QStringLiteral("&Cancel"));
    QGridLayout* grid = dateRows(this, dtStart, dtEnd);
    grid->addWidget(new QLabel(QStringLiteral("Section"), this), 2, 0);
    grid->addWidget(cboSection, 2, 1);
    auto* buttons = new QHBoxLayout();
    buttons->addStretch(1);
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Report Date   "), this));
    layout->addLayout(grid);
    layout->addLayout(buttons);
    connectGuarded(cmdOk, &QPushButton::clicked, this, [this] { print(); });
    connectGuarded(cmdCancel, &QPushButton::clicked, this, [this] { reject(); });

    // The dates are set once, at construction, so they keep their values from one print to the
    // next while the dialog stays open.
    dtStart->setDate(QDate::currentDate());
    dtEnd->setDate(QDate::currentDate());
    Init_Section();
}

void frmReportSection::Init_Section()
{
    // Emptied first, so a repeated call does not list the sections twice.
    cboSection->clear();
    // The query asks for no sort order, so the names appear as the server returns them.
    cardio::db::RecordSet rows = cardio::userConnection().openRecordset(
        QStringLiteral("SELECT SectionName FROM BUILD_FILE..tbcoSection WHERE revenueid = 'HS'"));
    for (; !rows.eof(); rows.moveNext())
        cboSection->addItem(rows.text(QStringLiteral("SectionName")));
    // An empty combo box makes its first added item current; undoing that leaves no section chosen
    // until the user picks or types one.
    cboSection->setCurrentIndex(-1);
    cboSection->setEditText(QString());
}

void frmReportSection::print()
{
    gblReportStartDate = cardio::app::pickedDate(dtStart->date());
    gblReportEndDate = cardio::app::pickedDate(dtEnd->date());
    // The dates travel in the globals, which are therefore set first, while the section goes as an
    // argument. The box is editable, so this may be typed text that is not in the list, or empty.
    cardio::app::printSectionReport(cboSection->currentText().trimmed());
}
