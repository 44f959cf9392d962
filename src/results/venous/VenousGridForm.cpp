#include "results/venous/VenousGridForm.h"
#include "platform/suite/clsCurrentUser.h"
#include "platform/ui/FormBehaviour.h"
#include "results/framework/ResultData.h"
#include "results/venous/VenousData.h"
#include "shared/Connections.h"
#include "shared/Globals.h"

#include <QDateTimeEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QTabWidget>

namespace cardio::results::venous {

namespace {

const QString kGridFrame = QStringLiteral("Grid");
const QString kDatePerformed = QStringLiteral("DatePerformed");

int cellNumber(const VenousGrid& grid, int row, int column) { return grid.rows * column + row + 1; }

} // namespace

QStringList sidePairs(int pairs)
{
    QStringList captions{QString()};
    for (int p = 0; p < pairs; ++p)
        captions << QStringLiteral("R") << QStringLiteral("L");
    return captions;
}

void nameSidePairs(TextGrid* grid, const QStringList& names, const QList<int>& labels)
{
    QList<TextGrid::SpanCaption> spans;
    for (int k = 0; k < names.size(); ++k) {
        const QString label = k < labels.size() ? QStringLiteral("Label3(%1)").arg(labels[k]) : QString();
        spans << TextGrid::SpanCaption{names[k], label, 1 + 2 * k, 2};
    }
    grid->setSpanCaptions(spans);
}

Binding gridBinding(const VenousGrid& grid, const QString& page)
{
    return Binding::flexGrid(QStringLiteral("flxNormal"), QStringLiteral("Cell"), grid, grid.rows, grid.columns,
                             [grid](int r, int c) { return cellNumber(grid, r, c); }, {page, kGridFrame, 1, 0});
}

QList<RecordColumn> gridColumns(const VenousGrid& grid) { return cellColumns(QStringLiteral("Cell"), 1, grid.rows * grid.columns); }
QList<RecordArgument> gridArguments(const VenousGrid& grid) { return cells(QStringLiteral("Cell"), 1, grid.rows * grid.columns); }

ResultFormProfile VenousGridForm::frame(const QString& caption, const RecordDeclaration& exam, const QString& report,
                                        const QString& reportCaption)
{
    ResultFormProfile p;
    p.caption = caption;
    p.exam = exam;
    p.examAlwaysRead = true;
    p.headerCaptions = {{header::Doctor, QStringLiteral("Referring Physician")}, {header::Reader, QStringLiteral("Reader")}};
    p.hiddenHeaderRows = {header::ExamName};
    // Arguments 13 on: the letter "L", an empty text, the verifier (none: these forms never verify).
    p.logTail = {LogValue::text(QStringLiteral("L")), LogArgument::Empty, LogArgument::Verifier};
    p.reportFile = report;
    p.reportCaption = reportCaption;
    p.readerPicked = NameFormat::LastCommaFirst;
    p.readerSearchByName = true;
    // The technician's name shows in the user line; a form's own technologist box takes the name.
    p.commandRow = CommandRow::printSave();
    p.commandRow.technicianName = QStringLiteral("txtTechnicianName");
    p.commandRow.technicianShown = false;
    // The forms see no key before their boxes: Enter walks the grid's entry box, looks the
    // reader up, and keeps the focus in every other box.
    p.enter = ui::EnterRule::StaysPut;
    return p;
}

ResultFormProfile VenousGridForm::scanFrame(const QString& caption, const RecordDeclaration& exam, const QString& report,
                                            const QString& reportCaption, const QString& conclusion)
{
    ResultFormProfile p = frame(caption, exam, report, reportCaption);
    // Arguments 13 on: three empty texts, the verifier, two empty texts, the date performed.
    p.logTail = {LogArgument::Empty, LogArgument::Empty, LogArgument::Empty, LogArgument::Verifier,
                 LogArgument::Empty, LogArgument::Empty, LogArgument::DatePerformed};
    p.coded = CodedSource::RadiologySearch;
    p.codedTarget = conclusion;
    p.commandRow.printCaption = QStringLiteral("P&rint");
    p.commandRow.cancelCaption = QStringLiteral("&Close");
    return p;
}

VenousGridForm::VenousGridForm(const VenousGridLayout& layout, QWidget* parent) : ResultForm(layout.profile, parent), m_layout(layout)
{
    buildUserLine();
    flxNormal = control<ctlFlexGrid>(gridBinding(layout.grid, layout.gridPage));
    nameSidePairs(flxNormal, layout.grid.pairNames);
    if (layout.datePerformed)
        buildDatePerformed();
    detachLookups();
    tabResult->setObjectName(QStringLiteral("SSTab1"));
    tabResult->setCurrentIndex(0);
}

void VenousGridForm::buildUserLine()
{
    auto* line = new QHBoxLayout;
    txtUserID = new QLineEdit(QStringLiteral("User ID"));
    txtUserID->setObjectName(QStringLiteral("txtUserID"));
    txtUserName = new QLineEdit(QStringLiteral("Technician Name"));
    txtUserName->setObjectName(QStringLiteral("txtUserName"));
    // The saving user, shown: the result log keeps the user who saves.
    txtUserID->setReadOnly(true);
    txtUserName->setReadOnly(true);
    line->addWidget(txtUserID);
    line->addWidget(txtUserName, 1);
    static_cast<QVBoxLayout*>(layout())->insertLayout(0, line);
}

void VenousGridForm::buildDatePerformed()
{
    txtDatePerformed = new QDateTimeEdit;
    txtDatePerformed->setObjectName(QStringLiteral("txtDatePerformed"));
    txtDatePerformed->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    txtDatePerformed->setCalendarPopup(true);
    // Below the rows of the header's details frame, the frame of the result date's row.
    auto* grid = static_cast<QGridLayout*>(txtResultDate->parentWidget()->layout());
    const int row = grid->rowCount();
    grid->addWidget(new QLabel(QStringLiteral("Date Performed")), row, 0);
    grid->addWidget(txtDatePerformed, row, 1);
}

// The referring physician's boxes and the second "..." take no action here; a reader code is
// typed in capitals.
void VenousGridForm::detachLookups()
{
    disconnect(cmdDoctor, &QPushButton::clicked, this, nullptr);
    disconnect(cmdReader1, &QPushButton::clicked, this, nullptr);
    txtDoctorId->removeEventFilter(this);
    ui::TypedTextFilter::install(txtReaderId, true, false);
}

void VenousGridForm::loaded()
{
    txtUserID->setText(gblCurrentUser->EmployeeCode());
    txtUserName->setText(ui::shownText(gblCurrentUser->EmployeeName()));
    if (m_layout.labels)
        loadLabels();
    if (ShowRecord()) {
        loadSavedUser();
        return;
    }
    if (txtRequestNum->text().isEmpty())
        return;
    if (!txtExamName->text().isEmpty())
        setWindowTitle(txtExamName->text());
    if (txtDatePerformed)
        txtDatePerformed->setDateTime(txtResultDate->dateTime());
}

// The user who saved the result, with the name of that user's account when there is one.
void VenousGridForm::loadSavedUser()
{
    db::Connection& c = sharedConnection();
    db::RecordSet log = data::logRow(c, PatRequestNum());
    if (!log.isEmpty())
        txtUserID->setText(log.text(QStringLiteral("UserID")));
    const QString name = data::staffName(c, txtUserID->text());
    if (!name.isEmpty())
        txtUserName->setText(ui::shownText(name));
}

// The segment names over the pairs and the flow characteristics down column 0, as the label
// table holds them on this opening.
void VenousGridForm::loadLabels()
{
    const std::optional<VenousLabels> labels = readVenousLabels(sharedConnection());
    if (!labels)
        return;
    nameSidePairs(flxNormal, labels->segments);
    for (int r = 0; r < labels->characteristics.size(); ++r)
        flxNormal->setTextMatrix(r + 1, 0, labels->characteristics[r]);
}

// The date performed picker is built by the form after its pages, so that it comes last in
// the Tab and Enter order (a header binding would stand among the header boxes): its value
// moves here, as no binding holds it.
void VenousGridForm::examLoaded(const ResultRecord& record)
{
    if (txtDatePerformed && record.dateValue(kDatePerformed).isValid())
        txtDatePerformed->setDateTime(record.dateValue(kDatePerformed));
}

void VenousGridForm::examValues(ResultRecord& record)
{
    ResultForm::examValues(record);
    if (txtDatePerformed)
        record.setDateValue(kDatePerformed, txtDatePerformed->dateTime());
}

} // namespace cardio::results::venous
