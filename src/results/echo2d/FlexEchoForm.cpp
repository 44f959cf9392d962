/*
 * Turns the general result form into the flex-grid echo form: screen buttons in place of tabs, a
 * line for the saving user, a date performed and optional normal values. frame() prepares the
 * profile that a layout completes, and the constructor rearranges the pages the base class has
 * built from it. After a load, loaded() shows the current user and the normal values first, then
 * either the saved header or, for a new result, the defaults. addPdfPrint() and readNormals() are
 * extras that a layout asks for itself.
 */
#include "results/echo2d/FlexEchoForm.h"
#include "results/echo2d/Echo2dLayout.h"
#include "platform/suite/clsCurrentUser.h"
#include "platform/ui/FormBehaviour.h"
#include "results/framework/ResultData.h"
#include "shared/Connections.h"
#include "shared/Globals.h"

#include <QDateTimeEdit>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace cardio::results::echo2d {

const Binding& FlexEchoForm::datePerformed()
{
    // One shared binding serves both frame(), which declares the box, and the constructor, which
    // finds it again.
    static const Binding performed = [] {
        Binding b = Binding::box(QStringLiteral("txtDatePerformed"), QStringLiteral("Date Performed"), QStringLiteral("DatePerformed"),
                                 Codec::Date, {.page = header::Page});
        b.widget = Widget::DateTime;
        return b;
    }();
    return performed;
}

ResultFormProfile FlexEchoForm::frame(int version, const RecordDeclaration& layout)
{
    // Version 5 prints with Exam_2DEcho_Ver5.rpt, so the version number has to match a report of
    // that name.
    const QString report = QStringLiteral("Exam_2DEcho_Ver%1.rpt").arg(version);
    ResultFormProfile p;
    p.caption = QStringLiteral("2DEcho Exam");
    p.exam = layout;
    p.examAlwaysRead = true;
    p.headerCaptions = {{header::Doctor, QStringLiteral("Referring Physician")}, {header::Reader, QStringLiteral("Reader")}};
    p.hiddenHeaderRows = {header::ExamName};
    // Arguments 13 on: fellow, two empty, technologist, the verifier of this form (none: these
    // forms never verify), two empty, the date performed.
    p.logTail = {LogArgument::Empty, LogArgument::Empty, LogArgument::Empty, LogArgument::Verifier,
                 LogArgument::Empty, LogArgument::Empty, LogArgument::DatePerformed};
    p.coded = CodedSource::RadiologySearch;
    p.codedTarget = QStringLiteral("rtfConclusion");
    p.bindings << datePerformed();
    p.reportFile = report;
    p.reportCaption = QStringLiteral("2D Echo Exam");
    p.reportParameters = ReportParameters::RequestAndHospital;
    p.doctorPicked = NameFormat::DrLastCommaFirst;
    p.readerPicked = NameFormat::LastCommaFirst;
    p.commandRow.printName = QStringLiteral("cmdPrintSave");
    p.commandRow.cancelName = QStringLiteral("cmdClose");
    p.commandRow.technicianShown = false;
    // Enter moves on only from the layout's measurement boxes that send it on; the other boxes
    // keep the focus, a grid's entry box walks its grid and a code box looks its doctor up.
    p.enter = ui::EnterRule::StaysPut;
    // Versions below 5 get neither exception, 5 to 7 get the one for Result, and from 8 on both
    // apply.
    if (version >= 5)
        p.enterIn.insert(QStringLiteral("Result"), ui::EnterRule::MovesOn);
    if (version >= 8)
        p.enterIn.insert(QStringLiteral("txtResult"), ui::EnterRule::MovesOn);
    return p;
}

FlexEchoForm::FlexEchoForm(const ResultFormProfile& profile, QWidget* parent) : ResultForm(profile, parent)
{
    buildUserLine();
    buildScreens();
    // Works on the pages' grids, which exist once the base constructor has run.
    closeLines(tabResult);
    txtDatePerformed = control<QDateTimeEdit>(datePerformed());
    txtDatePerformed->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    txtDatePerformed->setCalendarPopup(true);
    txtDoctorId->setReadOnly(true);
    ui::TypedTextFilter::install(txtReaderId, true, false);
    // frame() turns the technician off, which makes this box read-only unless a layout turns it on
    // again in its profile.
    txtTechnician->setReadOnly(!profile.commandRow.technicianShown);
}

void FlexEchoForm::buildUserLine()
{
    auto* line = new QHBoxLayout;
    // The texts given here and for the name are placeholders until loaded() replaces them.
    txtUserID = new QLineEdit(QStringLiteral("User ID"));
    txtUserID->setObjectName(QStringLiteral("txtUserID"));
    txtUserName = new QLineEdit(QStringLiteral("Technician Name"));
    txtUserName->setObjectName(QStringLiteral("txtUserName"));
    // The saving user, shown: the result log keeps the user who saves.
    txtUserID->setReadOnly(true);
    txtUserName->setReadOnly(true);
    line->addWidget(txtUserID);
    line->addWidget(txtUserName, 1);
    // Position 0 puts the line at the top of the form. The cast isn't checked at run time, so the
    // form's own layout has to be a vertical box.
    static_cast<QVBoxLayout*>(layout())->insertLayout(0, line);
}

void FlexEchoForm::buildScreens()
{
    const int pages = tabResult->count();
    tabResult->setObjectName(QStringLiteral("SSTab1"));
    // With the tab bar hidden, the buttons below take over switching pages, one button for each
    // page.
    tabResult->tabBar()->hide();
    auto* buttons = new QHBoxLayout;
    for (int i = 0; i < pages; ++i) {
        QPushButton* button = ui::newButton(QStringLiteral("cmdScreen%1").arg(i + 1), QStringLiteral("Screen %1").arg(i + 1));
        // The index is captured by value, so each button keeps its own page number after the loop
        // has moved on.
        onSignal(button, &QPushButton::clicked, [this, i] { showScreen(i); });
        buttons->addWidget(button);
        cmdScreen << button;
    }
    buttons->addStretch();
    auto* top = static_cast<QVBoxLayout*>(layout());
    // Inserting at the tab widget's own position pushes it down by one, which places the buttons
    // directly above the pages.
    top->insertLayout(top->indexOf(tabResult), buttons);
    // Comes after the loop, since it colours the buttons collected there.
    showScreen(0);
}

void FlexEchoForm::addPdfPrint(const QString& report)
{
    cmdPrintPDF = ui::newButton(QStringLiteral("cmdPrintPDF"), QStringLiteral("PDF"));
    addToCommandRow(cmdPrintPDF, cmdCancel);
    // The report name is copied into the handler, because the caller's string may be gone by the
    // time of the click.
    onSignal(cmdPrintPDF, &QPushButton::clicked, [this, report] { printWith(report); });
}

// Just keeps the declaration; loadNormals() reads the row at each load, so this must be called
// before the first one.
void FlexEchoForm::readNormals(const RecordDeclaration& row) { m_normals = row; }

void FlexEchoForm::showScreen(int index)
{
    // Every button is recoloured on a change, so the one shown before turns black again as the new
    // one turns red.
    tabResult->setCurrentIndex(index);
    for (int i = 0; i < cmdScreen.size(); ++i)
        cmdScreen[i]->setStyleSheet(i == index ? QStringLiteral("color: #ff0000") : QStringLiteral("color: #000000"));
}

void FlexEchoForm::loaded()
{
    // Set before loadSavedHeader(), which overwrites these two boxes for a saved result.
    txtUserID->setText(gblCurrentUser->EmployeeCode());
    txtUserName->setText(ui::shownText(gblCurrentUser->EmployeeName()));
    loadNormals();
    if (ShowRecord()) {
        loadSavedHeader();
    } else if (!txtRequestNum->text().isEmpty()) {
        // A new result takes the exam's name as window title, or keeps the title if there is none,
        // and its date performed starts as the result date.
        setWindowTitle(txtExamName->text().isEmpty() ? windowTitle() : txtExamName->text());
        txtDatePerformed->setDateTime(txtResultDate->dateTime());
    }
}

// The saved result's date performed and saving user, with that user's own name: no name
// when the user has no account, never the name of the user now logged in.
void FlexEchoForm::loadSavedHeader()
{
    db::Connection& c = sharedConnection();
    db::RecordSet log = data::logRow(c, PatRequestNum());
    if (!log.isEmpty()) {
        const QDateTime performed = log.dateTime(QStringLiteral("DatePerformed"));
        // A log row without a valid date leaves the date box as it was.
        if (performed.isValid())
            txtDatePerformed->setDateTime(performed);
        const QString user = log.text(QStringLiteral("UserID"));
        if (!user.isEmpty())
            txtUserID->setText(user);
    }
    // The name is looked up by the code now in the box, so this has to follow the assignment
    // above.
    txtUserName->setText(ui::shownText(data::staffName(c, txtUserID->text())));
}

// The row of normal values; a failing read leaves the boxes as they are.
void FlexEchoForm::loadNormals()
{
    if (!m_normals)
        return;
    // Keeps just the bindings that hold at least one column of the normals row, so that loading
    // this row passes over the boxes of the exam itself. A binding counts as holding a column when
    // boxOf() finds a box for it.
    QList<Binding> holding;
    for (const Binding& b : profile().bindings)
        if (std::any_of(m_normals->columns.begin(), m_normals->columns.end(),
                        [&b](const RecordColumn& column) { return !boxOf({b}, column.name).isEmpty(); }))
            holding << b;
    ResultRecord row(*m_normals);
    PageValues none;
    // Only database errors are swallowed here; other exceptions pass on to the caller. A search
    // that finds no row also leaves the boxes untouched.
    try {
        if (row.search(sharedConnection(), PatRequestNum()))
            loadValues(holding, this, none, row);
    } catch (const db::DatabaseError&) {
    }
}

} // namespace cardio::results::echo2d
