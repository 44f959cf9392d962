/*
 * Runs the venous page as a dialog around one list of bindings: the constructor builds the
 * controls from it, load() fills them from the request's saved row and Save_Heart() reads them
 * back into a new record. The opener sets the public fields before showing the page or calling
 * Save_Heart(), because the request number, dates and codes come from those fields and not from
 * controls. Printing goes through Save_Heart() first and stops when that returns false.
 */
#include "results/venous/frmPeripheralVenous.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/suite/clsCurrentUser.h"
#include "platform/ui/Prompts.h"
#include "reports/ReportRoutines.h"
#include "results/framework/ResultSave.h"
#include "results/venous/frmVenousDuplex.h"
#include "shared/Connections.h"
#include "shared/Globals.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

namespace cardio::results {
using namespace venous;

namespace {

// Apostrophes are kept as typed on this page.
const QList<Binding>& pageBindings()
{
    // Built on the first call and kept, so creating, loading and storing work from the same list
    // and a control cannot drift from its column.
    static const QList<Binding> bindings = venousLegBindings(Codec::PlainText);
    return bindings;
}

QPushButton* button(const char* name, const char* caption)
{
    return ui::newButton(QString::fromLatin1(name), QString::fromLatin1(caption));
}

} // namespace

frmPeripheralVenous::frmPeripheralVenous(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmPeripheralVenous"));
    setWindowTitle(QStringLiteral("Peripheral Both (Venous Duplex)"));
    // Its closing binds nothing to Esc: Esc throws nothing typed away.
    ui::ignoresEsc(this);
    auto* layout = new QVBoxLayout(this);
    SSTab1 = new QTabWidget;
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    layout->addWidget(SSTab1);
    // The tab widget must exist by now, since the bindings' pages are placed in it.
    createControls(pageBindings(), this, SSTab1);
    auto* band = new QHBoxLayout;
    auto* title = new QLabel(QStringLiteral("  Peripheral Both - Venous Duplex"));
    title->setObjectName(QStringLiteral("Label1"));
    title->setStyleSheet(QStringLiteral("background-color: rgb(0, 192, 192); color: white;"));
    band->addWidget(title, 1);
    // The ampersands make Alt+P, Alt+S and Alt+C press the buttons.
    cmdPrint = button("cmdPrint", "&Print / Save");
    cmdSave = button("cmdSave", "&Save");
    cmdCancel = button("cmdCancel", "&Cancel");
    for (QPushButton* b : {cmdPrint, cmdSave, cmdCancel})
        band->addWidget(b);
    layout->addLayout(band);
    ui::connectGuarded(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    ui::connectGuarded(cmdSave, &QPushButton::clicked, this, [this] { Save_Heart(); });
    ui::connectGuarded(cmdCancel, &QPushButton::clicked, this, [this] { reject(); });
}

void frmPeripheralVenous::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A spontaneous show comes from the window system, for instance when a minimised window is
    // restored. Loading then would replace what was typed with the saved row, so only a show made
    // by the program loads.
    if (!event->spontaneous()) {
        SSTab1->setCurrentIndex(0);
        // A failing read shows its text; the form opens all the same.
        ui::guardedCommand([this] { load(); });
    }
}

// The request's saved venous cells, remarks and interpretation, whatever ShowRecord says:
// a row saved earlier by the same opener is shown and saved again rather than emptied.
void frmPeripheralVenous::load()
{
    ResultRecord saved(venousDuplexRecord());
    PageValues none;
    saved.search(cardio::sharedConnection(), RequestNum);
    loadValues(pageBindings(), this, none, saved);
    // Set last, so a read that ends in an exception leaves it false and the next Save_Heart()
    // reads the row before it writes.
    m_loaded = true;
}

bool frmPeripheralVenous::Save_Heart()
{
    // The opener can save the page without showing it; the controls are still empty then and must
    // take the saved row first.
    if (!m_loaded)
        load();
    ResultRecord exam(venousDuplexRecord());
    // The bindings cover only the leg cells, interpretation and remarks. The other columns of the
    // row are set below from the opener's fields.
    storeValues(pageBindings(), this, {}, exam);
    const QString request = RequestNum.trimmed();
    const QDateTime resultDate = cardio::db::parseDateTime(ResultDate);
    exam.setValue(QStringLiteral("RequestNum"), request);
    exam.setDateValue(QStringLiteral("ResultDate"), resultDate);
    for (const auto& [column, value] : QList<QPair<const char*, QString>>{{"FileNum", FileNum}, {"TapeNum", TapeNum}, {"ReasonForExam", Reason},
                                                                           {"RequestDocID", RequestingID}, {"MedHistory", MedHistory}})
        exam.setValue(QLatin1String(column), value);
    // The log record is made from exam, so every column must be set before this point. The one
    // parsed result date serves the row, the log and the statuses alike.
    const LogHeader header{HospNum, IDNum, request, ExamCode, TransDate, resultDate, PatientType, DoctorID, FormType, ReaderID};
    ResultSave save{.request = request, .shown = {HospNum, IDNum, ExamCode}, .log = logRecord(logDeclaration({}), header, exam), .exam = exam};
    // Statuses go only with a new result. ShowRecord turns true after a successful save, so a
    // second save from the same page leaves them out. This branch needs a logged-in user.
    if (!ShowRecord)
        save.statuses = data::ResultedMarks{request, PatientType, QStringLiteral("HS"), ExamCode, IDNum, IDNum, NurseRequestNum,
                                            gblCurrentUser->EmployeeCode(), resultDate};
    if (!saveWithMessages(cardio::sharedConnection(), save, AsRead, Once, QStringLiteral("Peripheral (Venous)"),
                          QStringLiteral("Data Successfully Saved.")))
        return false;
    ShowRecord = true;
    return true;
}

void frmPeripheralVenous::cmdPrint_Click()
{
    // The report runs only after a successful save, so a failed one prints nothing.
    if (Save_Heart())
        reportAfterSave(RequestNum, [this] { printReport(); });
}

void frmPeripheralVenous::printReport() const
{
    // The separator is added here, so gblResultsPath is expected without a trailing backslash.
    modRedurIzadi::OpenReport(gblResultsPath + QStringLiteral("\\ExamVenousDuplex.rpt"), {RequestNum});
    modRedurIzadi::ShowReport(false, QStringLiteral("Venous-Duplex Study (Lower Extremity)"), false);
}

} // namespace cardio::results
