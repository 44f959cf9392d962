/*
 * Shows the previous patients that match a search text and keeps the admission number of the row
 * the user picks. A caller sets type, option and search text, runs exec, and then reads Idnumber
 * and Cancelled, as clsFunction::GetPatient does. exec resets the window and searches once before
 * showing it; further searches from the text box or the button go through the same Load_Patient.
 * Grid column 0 stays blank, so the procedure's columns sit one place to the right.
 */
#include "shared/frmListPrevPatients.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/SessionWindow.h"
#include "shared/Connections.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

using cardio::ui::connectGuarded;

namespace {

// Header row of the list; each header's padding sets its column's width.
const QString kHeaderFormat = QStringLiteral(
    " |HospNum    |Idnum        |FullName                                                  |AdmDate                                   ");
// One more than the five headers in the format text, so the last column starts without a title.
constexpr int kColumns = 6;
// The procedure's second column, moved one place right by the blank first column. It must change
// if the procedure's column order does, since selectCurrent reads the chosen number from here.
constexpr int kIdNumColumn = 2;

} // namespace

frmListPrevPatients& frmListPrevPatients::instance()
{
    // What the caller reads after the window closed stays readable until the next opening.
    return cardio::ui::sessionWindow<frmListPrevPatients>(
        [] { return new frmListPrevPatients; },
        [](frmListPrevPatients& fresh, const frmListPrevPatients& closed) {
            // Only the results are carried over. Type, option and search text are not, so a caller
            // sets them before each opening.
            fresh.m_idNumber = closed.m_idNumber;
            fresh.m_cancelled = closed.m_cancelled;
        });
}

frmListPrevPatients::frmListPrevPatients()
{
    setWindowTitle(QStringLiteral("List of Patients"));

    auto* searchLabel = new QLabel(QStringLiteral("Search Text"), this);
    txtTextSearch = new QLineEdit(this);
    txtTextSearch->setObjectName(QStringLiteral("txtTextSearch"));
    searchLabel->setBuddy(txtTextSearch);
    cardio::ui::TypedTextFilter::install(txtTextSearch, true);
    // Sends the box's events through eventFilter, which makes the Down key move into the list.
    txtTextSearch->installEventFilter(this);

    auto* toolbar = new QToolBar(this);
    tlbbtnSearch = new QToolButton(toolbar);
    tlbbtnSearch->setObjectName(QStringLiteral("tlbbtnSearch"));
    tlbbtnSearch->setText(QStringLiteral("Search"));
    toolbar->addWidget(tlbbtnSearch);

    gridList = new QTableWidget(this);
    gridList->setObjectName(QStringLiteral("gridList"));
    gridList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    gridList->setSelectionBehavior(QAbstractItemView::SelectRows);
    gridList->setSelectionMode(QAbstractItemView::SingleSelection);
    gridList->verticalHeader()->hide();

    cmdSelect = cardio::ui::newButton(this, "cmdSelect", QStringLiteral("&Select"));
    cmdCancel = cardio::ui::newButton(this, "cmdCancel", QStringLiteral("&Cancel"));

    auto* searchRow = new QHBoxLayout();
    searchRow->addWidget(searchLabel);
    searchRow->addWidget(txtTextSearch, 1);
    searchRow->addWidget(toolbar);
    auto* buttons = new QHBoxLayout();
    buttons->addStretch(1);
    buttons->addWidget(cmdSelect);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(searchRow);
    layout->addWidget(gridList, 1);
    layout->addLayout(buttons);

    cardio::ui::declareEnter(txtTextSearch, cardio::ui::EnterRule::StaysPut);
    connectGuarded(txtTextSearch, &QLineEdit::returnPressed, this, [this] { searchTyped(); });
    connectGuarded(tlbbtnSearch, &QToolButton::clicked, this, [this] { searchTyped(); });
    connectGuarded(cmdSelect, &QPushButton::clicked, this, [this] { selectCurrent(); });
    connectGuarded(gridList, &QTableWidget::cellDoubleClicked, this, [this] { selectCurrent(); });
    connectGuarded(cmdCancel, &QPushButton::clicked, this, [this] { cancel(); });

    Init_Table();
    resize(cardio::ui::twips(11000), cardio::ui::twips(6000));
}

void frmListPrevPatients::Init_Table()
{
    // clear() removes the header items as well as the cells, so the headers are built again below.
    gridList->clear();
    gridList->setRowCount(0);
    gridList->setColumnCount(kColumns);
    const QStringList headers = kHeaderFormat.split(QLatin1Char('|'));
    const QFontMetrics metrics(gridList->font());
    for (int column = 0; column < kColumns; ++column) {
        // The format text splits into five parts for six columns; the sixth gets an empty title
        // and keeps the default width. For the others the untrimmed text is measured, so its
        // trailing blanks widen the column, while the title shown is trimmed.
        const QString header = column < headers.size() ? headers[column] : QString();
        gridList->setHorizontalHeaderItem(column, new QTableWidgetItem(header.trimmed()));
        if (column < headers.size())
            gridList->setColumnWidth(column, metrics.horizontalAdvance(header) + 8);
    }
}

void frmListPrevPatients::Load_Patient(const QString& strPType, const QString& strOption, const QString& strSearch)
{
    // The call comes before any change to the grid, so a failing search leaves the rows on show
    // untouched.
    const cardio::db::RecordSet found = cardio::userConnection().callProcedure(
        QStringLiteral("Cardio.dbo.spHrt_SearchPreviousPatient"), {strPType, strOption, strSearch});
    if (found.isEmpty())
        return;
    // Columns beyond the header row's own show the procedure's column names.
    const int columns = int(found.columns().size()) + 1;
    // Four bars make five named columns. If the procedure returns seven columns, the grid needs
    // eight, and columns 5 to 7 take their titles from the procedure's columns 4 to 6, counted
    // from 0.
    const int named = int(kHeaderFormat.count(QLatin1Char('|'))) + 1;
    // The count is set before the titles because a header item for a column that does not exist
    // yet is not stored. It never falls below kColumns, so the admission number's column is always
    // present.
    gridList->setColumnCount(std::max(columns, kColumns));
    for (int column = named; column < columns; ++column)
        gridList->setHorizontalHeaderItem(column, new QTableWidgetItem(found.columns().at(column - 1)));
    // The rows must exist before setItem can place cells in them.
    gridList->setRowCount(found.rowCount());
    for (int row = 0; row < found.rowCount(); ++row) {
        gridList->setItem(row, 0, new QTableWidgetItem());
        const QVariantList& values = found.rows()[size_t(row)];
        for (int column = 0; column < values.size(); ++column)
            gridList->setItem(row, column + 1, cardio::ui::storedItem(values[column].isNull() ? QString() : values[column].toString()));
    }
    // Makes the first match current, so the select button works at once. Column 1 is used because
    // column 0 is blank.
    gridList->setCurrentCell(0, 1);
}

int frmListPrevPatients::exec()
{
    // The reset has to come before the search: a search without rows changes nothing, and the rows
    // of the last opening would stay on show. The number and the cancel flag are cleared so that a
    // window closed without a choice reports none.
    Init_Table();
    m_idNumber.clear();
    m_cancelled = false;
    setWindowTitle(m_patientType == QLatin1String("I") ? QStringLiteral("Inpatient List")
                                                       : QStringLiteral("OutPatient/CashPatient List"));
    txtTextSearch->setText(m_searchString);
    // An error in this first search goes to the caller and the window does not open; searchTyped
    // shows its errors instead.
    Load_Patient(m_patientType, QString::number(m_option), txtTextSearch->text());
    cardio::ui::centreOnScreen(this);
    txtTextSearch->setFocus();
    return QDialog::exec();
}

// A failure of the handling shows its text, and the event goes no further.
bool frmListPrevPatients::eventFilter(QObject* watched, QEvent* event)
{
    return cardio::ui::guardedEvent([&] { return filterEvent(watched, event); });
}

bool frmListPrevPatients::filterEvent(QObject* watched, QEvent* event)
{
    if (watched == txtTextSearch && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Down) {
        gridList->setFocus();
        if (gridList->rowCount() > 0) {
            // Returns to the row that was current, or takes the first if there is none.
            const int row = gridList->currentRow() < 0 ? 0 : gridList->currentRow();
            gridList->setCurrentCell(row, 1);
            gridList->scrollToItem(gridList->item(row, 1), QAbstractItemView::PositionAtTop);
        }
        // The key is used up even when the list is empty, so the text box does not handle it as
        // well.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void frmListPrevPatients::searchTyped()
{
    try {
        Load_Patient(m_patientType, QString::number(m_option), txtTextSearch->text());
    } catch (const std::exception& e) {
        // The message is shown and the window stays open, so the user can change the text and
        // search again.
        cardio::ui::Prompts::show(QString::fromUtf8(e.what()), QString(), cardio::ui::Icon::Critical);
    }
}

void frmListPrevPatients::selectCurrent()
{
    // Without a current row the number is empty and the window still closes. GetPatient takes that
    // as no choice and keeps the patient it had, because the cancel flag is not set.
    m_idNumber = gridList->currentRow() < 0 ? QString() : cardio::ui::cellText(gridList, gridList->currentRow(), kIdNumColumn).trimmed();
    accept();
}

void frmListPrevPatients::cancel()
{
    // Set only here. A window closed without passing through this method leaves the flag false, as
    // exec set it.
    m_cancelled = true;
    reject();
}
