/*
 * Lists the credit memo items of one cash receipt in a grid, lets the user tick the open ones and
 * stores the ticked ones as a memo whose slip is then shown. The receipt, assessment and patient
 * come from shared globals, which have to be set before the window is constructed because the
 * constructor already loads the grid. The grid is also the working state: hidden columns carry
 * each row's state, tick and memo number, and loading, clicking, painting and saving all read them
 * as text. A save asks for a validated user first, then reloads the grid and shows the slip; a
 * pending row offers a reprint of its memo instead.
 */
#include "requests/assessment/frmCashCM.h"

#include "login/frmTransaction_UserValidation.h"
#include "platform/database/Connection.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Prompts.h"
#include "reports/ReportRoutines.h"
#include "requests/ChargeHeld.h"
#include "requests/assessment/AssessmentSave.h"
#include "shared/Connections.h"
#include "shared/Globals.h"
#include "shared/SaveTold.h"

#include <optional>
#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPalette>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using cardio::ui::connectGuarded;
using cardio::ui::Answer;
using cardio::ui::Buttons;
using cardio::ui::Icon;
using cardio::ui::Prompts;

namespace {

// Positions in the procedure's result as well as in the grid, so the order has to match the
// columns it returns. Counting starts at 1 because column 0 is loaded but stays hidden; ColMemo is
// therefore 9, the last of the ten columns.
enum Column { ColPicture = 1, ColItem, ColRevenue, ColDescription, ColQuantity, ColAmount, ColState, ColTick, ColMemo };
const QString kMessage = QStringLiteral("Message");

// The pictures of the tick column, by their keys.
QString picture(const QString& key)
{
    // Keys are matched exactly, and one that is not listed gives the empty box. "Unchecked" relies
    // on that fallback.
    if (key == QLatin1String("Checked"))
        return QStringLiteral("[x]");
    if (key == QLatin1String("Crossed"))
        return QStringLiteral("X");
    if (key == QLatin1String("Pending"))
        return QStringLiteral("...");
    return QStringLiteral("[ ]");
}

// The owner becomes the label's Qt parent and deletes it, so callers keep plain pointers.
QLabel* label(QWidget* owner, const char* name, const QString& caption = {})
{
    auto* l = new QLabel(caption, owner);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

} // namespace

namespace {

// This window's saves, among the program's windows that save.
const cardio::db::SavingWindow kSaves("the credit memo");

} // namespace

// Builds the widgets, wires them and loads the items last, since the load writes into the grid and
// both patient labels.
frmCashCM::frmCashCM(QWidget* parent) : QDialog(parent), m_saveOnce(kSaves)
{
    setObjectName(QStringLiteral("frmCashCM"));
    lblPatient0 = label(this, "lblPatient_0");
    lblPatient1 = label(this, "lblPatient_1");
    lblExit0 = cardio::ui::newButton(this, "lblExit_0", QStringLiteral("Exit"));
    lblExit1 = cardio::ui::newButton(this, "lblExit_1", QStringLiteral("Save/Print"));
    for (QPushButton* b : {lblExit0, lblExit1})
        b->setFlat(true);
    zivFlexCashCM = new QTableWidget(this);
    zivFlexCashCM->setObjectName(QStringLiteral("zivFlexCashCM"));
    zivFlexCashCM->setEditTriggers(QAbstractItemView::NoEditTriggers);
    zivFlexCashCM->setSelectionBehavior(QAbstractItemView::SelectRows);
    zivFlexCashCM->verticalHeader()->hide();
    // The menu is not attached to the grid; itemClicked pops it up by hand, for pending rows.
    mnuReprint = new QMenu(QStringLiteral("Reprint CM"), this);
    mnuReprint->setObjectName(QStringLiteral("mnuReprint"));
    mnuReprintCM = mnuReprint->addAction(QStringLiteral("Re-print CM"));
    mnuReprintCM->setObjectName(QStringLiteral("mnuReprintCM"));

    auto* patient = new QVBoxLayout;
    patient->addWidget(lblPatient0);
    patient->addWidget(lblPatient1);
    auto* legend = new QHBoxLayout;
    legend->addWidget(new QLabel(QStringLiteral("LEGEND:"), this));
    legend->addWidget(new QLabel(picture(QStringLiteral("Checked")) + QStringLiteral(" Selected Item"), this));
    legend->addWidget(new QLabel(picture(QStringLiteral("Crossed")) + QStringLiteral(" Processed CM by Cashier"), this));
    legend->addWidget(new QLabel(picture(QStringLiteral("Pending")) + QStringLiteral(" Pending CM"), this));
    legend->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(new QLabel(QStringLiteral("Guideline: Click on the item to Select/Unselect........."), this), 1);
    buttons->addWidget(lblExit1);
    buttons->addWidget(lblExit0);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(patient);
    layout->addWidget(zivFlexCashCM, 1);
    layout->addLayout(legend);
    layout->addLayout(buttons);
    resize(620, 400);

    // The clicked column is dropped, so a click anywhere in a row acts on the whole row.
    connectGuarded(zivFlexCashCM, &QTableWidget::cellClicked, this, [this](int row, int) { itemClicked(row); });
    connectGuarded(lblExit1, &QPushButton::clicked, this, [this] { SavePrint(); });
    connectGuarded(lblExit0, &QPushButton::clicked, this, [this] { close(); });
    connectGuarded(mnuReprintCM, &QAction::triggered, this, [this] { ReprintCM(); });
    Load_CreditMemoItems();
}

// A cell without an item reads as an empty string, so callers can compare states and ticks without
// a null check.
QString frmCashCM::cell(int row, int col) const
{
    const QTableWidgetItem* item = zivFlexCashCM->item(row, col);
    return item ? item->text() : QString();
}

// Refills the grid from the database and rewrites the patient labels. Ticks made since the last
// load are lost, because the tick column is filled again from the result.
void frmCashCM::Load_CreditMemoItems()
{
    zivFlexCashCM->setUpdatesEnabled(false);
    // Clearing drops the items and headers but keeps the table's dimensions, which is why the
    // column and row counts are set again.
    zivFlexCashCM->clear();
    zivFlexCashCM->setColumnCount(10);
    const cardio::db::RecordSet rows = cardio::userConnection().callProcedure(
        QStringLiteral("PATIENT_DATA..sp_AOPD_Get_CreditMemo_Details"),
        {gblAssessNum.trimmed(), QStringLiteral("HS"), gblAssessORNumber.trimmed()});
    zivFlexCashCM->setHorizontalHeaderLabels(rows.columns());
    zivFlexCashCM->setRowCount(rows.rowCount());
    for (int r = 0; r < rows.rowCount(); ++r) {
        // Stops at ten columns or at the result's own width, whichever is smaller.
        for (int c = 0; c < 10 && c < rows.columns().size(); ++c)
            zivFlexCashCM->setItem(r, c, new QTableWidgetItem(rows.rows()[size_t(r)].value(c).toString()));
        const QString state = cell(r, ColState).trimmed();
        // "0" is an open item and "1" a processed one; any other text, blank included, gets the
        // pending picture.
        const QString key = state == QLatin1String("0") ? QStringLiteral("Unchecked")
                          : state == QLatin1String("1") ? QStringLiteral("Crossed")
                                                        : QStringLiteral("Pending");
        // Replaces whatever the result held in this column, so the picture follows the state
        // alone.
        zivFlexCashCM->item(r, ColPicture)->setText(picture(key));
        zivFlexCashCM->setRowHeight(r, cardio::ui::twips(280));
    }
    // Widths in twips by column index, where 0 hides the column. Index 4, the description, gets
    // 4000, while index 6, the amount, is hidden yet still read when saving.
    const int widths[] = {0, 300, 1000, 1000, 4000, 500, 0, 0, 0, 0};
    for (int c = 0; c < 10; ++c) {
        zivFlexCashCM->setColumnWidth(c, cardio::ui::twips(widths[c]));
        zivFlexCashCM->setColumnHidden(c, widths[c] == 0);
    }
    paintRows();
    zivFlexCashCM->setUpdatesEnabled(true);
    lblPatient0->setText(QLatin1Char(' ') + gblAssessPatientName);
    lblPatient1->setText(QLatin1Char(' ') + gblAssessORNumber);
}

// Colours each row from its state and tick text, so it has to run after either changes. An open
// row is green when ticked and in the normal text colour otherwise, a processed one is red, and
// the rest are dark yellow.
void frmCashCM::paintRows()
{
    const QColor windowText = QApplication::palette().color(QPalette::WindowText);
    for (int r = 0; r < zivFlexCashCM->rowCount(); ++r) {
        const QString state = cell(r, ColState).trimmed();
        QColor colour(192, 192, 0);
        if (state == QLatin1String("0"))
            colour = cell(r, ColTick) == QLatin1String("1") ? QColor(0, 128, 0) : windowText;
        else if (state == QLatin1String("1"))
            colour = QColor(255, 0, 0);
        for (int c = 1; c <= ColMemo; ++c)
            if (QTableWidgetItem* item = zivFlexCashCM->item(r, c))
                item->setForeground(colour);
    }
}

// State "2" opens the reprint menu, state "0" toggles the tick, and a row in another state ignores
// the click.
void frmCashCM::itemClicked(int row)
{
    if (row < 0 || row >= zivFlexCashCM->rowCount())
        return;
    const QString state = cell(row, ColState).trimmed();
    if (state == QLatin1String("2")) {
        // The row is made current before the menu opens, because popup returns at once and
        // ReprintCM later takes the memo number from the current row.
        zivFlexCashCM->setCurrentCell(row, ColPicture);
        mnuReprint->popup(QCursor::pos());
        return;
    }
    if (state != QLatin1String("0"))
        return;
    // A blank tick cell turns into "1" and a filled one into blank. Picture and tick text change
    // together, since saving reads the text and the user sees the picture.
    const bool tick = cell(row, ColTick).trimmed().isEmpty();
    zivFlexCashCM->item(row, ColPicture)->setText(picture(tick ? QStringLiteral("Checked") : QStringLiteral("Unchecked")));
    zivFlexCashCM->item(row, ColTick)->setText(tick ? QStringLiteral("1") : QString());
    zivFlexCashCM->setUpdatesEnabled(false);
    paintRows();
    zivFlexCashCM->setUpdatesEnabled(true);
    zivFlexCashCM->setCurrentCell(row, ColPicture);
}

// Collects the ticked rows, gets a validated user, saves, then reloads and shows the slip. Every
// early return comes before the reload and slip steps.
void frmCashCM::SavePrint()
{
    std::vector<cardio::requests::CreditMemoItem> items;
    for (int r = 0; r < zivFlexCashCM->rowCount(); ++r)
        if (cell(r, ColTick).trimmed() == QLatin1String("1"))
            items.push_back({cell(r, ColItem), cell(r, ColRevenue), cell(r, ColQuantity), cell(r, ColAmount), cell(r, ColDescription)});
    if (items.empty()) {
        Prompts::show(QStringLiteral("Please select item(s) to Process Cash Credit Memo!"), kMessage, Icon::Information);
        return;
    }
    // Repeats until a user is validated. Answering Yes opens the validation again; any other
    // answer leaves with nothing saved and the ticks intact.
    for (;;) {
        frmTransaction_UserValidation::instance().exec();
        if (!gblValidatedUser.trimmed().isEmpty())
            break;
        const Answer again = Prompts::ask(QStringLiteral("Selected item(s) to be Cash CM will not be saved! ") + QLatin1Char('\n')
                                              + QStringLiteral("Are you sure you want to save this item(s) for Cash CM?"),
                                          kMessage, Icon::Information, Buttons::YesNo);
        if (again != Answer::Yes)
            return;
    }
    std::optional<QString> saved;
    try {
        // An item goes into one memo only, which the save itself holds to: the same memo stored by
        // any Save of the station whose answer was lost is told stored.
        const cardio::SaveNaming<QString> naming{
            kMessage, cardio::requests::creditMemoContent(lblPatient1->text(), items),
            &cardio::requests::creditMemoName,
            [](const QString&) { return QStringLiteral("Item(s) Successfully Saved!"); }};
        // The receipt number and the ticked items form the content by which a repeated save is
        // recognised, so both are taken from the same values that are passed to the save.
        saved = cardio::saveAndTell(m_saveOnce, cardio::userConnection(), naming,
                                    [&] {
                                        return cardio::requests::saveCreditMemo(
                                            cardio::userConnection(), lblPatient1->text(),
                                            {lblPatient0->text(), {gblAssessHospNum, gblAssessPatientNum}}, gblValidatedUser, items);
                                    });
    } catch (const cardio::requests::ChargeGone& gone) {
        // The items stay ticked as the window shows them.
        Prompts::show(QStringLiteral("Item(s) not saved.\n") + gone.message(), kMessage, Icon::Critical);
        return;
    } catch (const cardio::requests::ChargeOfAnotherPatient& another) {
        Prompts::show(QStringLiteral("Item(s) not saved.\n") + another.message(), kMessage, Icon::Critical);
        return;
    } catch (const std::exception& e) {
        Prompts::show(QStringLiteral("Item(s) not saved.\n") + QString::fromUtf8(e.what()), kMessage, Icon::Critical);
        // Unlike the two handlers above, this one reloads, so the grid shows what the database now
        // holds and the user has to tick again.
        Load_CreditMemoItems();
        return;
    }
    // Not saved now, the items stay ticked as they were.
    if (!saved)
        return;
    const QString number = *saved;
    // The memo is stored: what fails after it is told with it.
    const QString notShown = cardio::saveTold::storedThenFailed(
        cardio::requests::creditMemoName(number), QStringLiteral("its slip was not shown"),
        QStringLiteral("Open this window again and print it from the memo's line with \"Re-print CM\"."));
    cardio::saveTold::afterStored(
        [&] {
            // Reloading first lets the grid show the stored memo even if the slip fails. The slip
            // takes its number from the save's result, not from a grid row.
            Load_CreditMemoItems();
            showSlip(number, notShown);
        },
        notShown, kMessage);
}

void frmCashCM::ReprintCM()
{
    // The receipt may now be another patient's: no memo of hers prints under this one's name.
    cardio::records::requireHeldForOpening(cardio::userConnection(), cardio::records::HeldNumber::Receipt, lblPatient1->text(),
                                           {gblAssessHospNum, gblAssessPatientNum}, lblPatient0->text().trimmed(),
                                           QStringLiteral("nothing was printed"));
    showSlip(cell(zivFlexCashCM->currentRow(), ColMemo));
}

void frmCashCM::showSlip(const QString& memoNumber, const QString& notShown)
{
    // The label text starts with a space added at loading, so it is trimmed before it becomes a
    // report parameter.
    modRedurIzadi::OpenReport(gblReportsPath + QStringLiteral("\\CashCM_Slip.rpt"),
                              {lblPatient1->text().trimmed(), memoNumber.trimmed()});
    // A reprint (no sentence) fails as the report's own.
    std::optional<modRedurIzadi::ReportAfterSave> afterSave;
    // The object is declared outside this condition so that it still exists while ShowReport runs,
    // and the sentence is captured by value.
    if (!notShown.isEmpty())
        afterSave.emplace([notShown](const std::exception&) { return notShown; });
    modRedurIzadi::ShowReport(false, QStringLiteral("CASH CREDIT MEMO PRINTING"), false);
}
