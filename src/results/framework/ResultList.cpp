/*
 * A patient list dialog with a text search and a grid, and the steps that lead from a chosen row
 * to a result form. The window loads when first shown and again after it has been closed. Its
 * commands go to searchList and cmdProcess_Click from buttons, double clicks and keys alike.
 * takeChoice turns a dispatch choice into a message, a menu or a pending target, and openPending
 * then opens that target and empties it. The pending target is held by the caller and passed by
 * reference between these steps.
 */
#include "results/framework/ResultList.h"
#include "login/RecordGrid.h"
#include "platform/database/RecordSet.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Prompts.h"
#include "shared/WindowSize.h"

#include <QComboBox>
#include <QCursor>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace cardio::results {

using ui::connectGuarded;
using ui::guardedCommand;

PatientListWindow::PatientListWindow(const QString& name, const QString& caption, QWidget* parent) : QDialog(parent)
{
    setObjectName(name);
    setWindowTitle(caption);
    keepWindowSize(this);
    auto* layout = new QVBoxLayout(this);
    topRow = new QHBoxLayout;
    searchBoxes = new QGridLayout;
    cboSearchBy = new QComboBox;
    cboSearchBy->setObjectName(QStringLiteral("cboSearchBy"));
    txtTextSearch = new QLineEdit;
    txtTextSearch->setObjectName(QStringLiteral("txtTextSearch"));
    tlbbtnSearch = new QToolButton;
    tlbbtnSearch->setObjectName(QStringLiteral("tlbbtnSearch"));
    tlbbtnSearch->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    searchBoxes->addWidget(new QLabel(QStringLiteral("Search By")), 0, 0);
    searchBoxes->addWidget(cboSearchBy, 0, 1);
    searchBoxes->addWidget(new QLabel(QStringLiteral("Text Search")), 1, 0);
    searchBoxes->addWidget(txtTextSearch, 1, 1);
    searchBoxes->addWidget(tlbbtnSearch, 1, 2);
    topRow->addLayout(searchBoxes);
    layout->addLayout(topRow);

    mfgrdPatient = ui::newGrid(QStringLiteral("mfgrdPatient"), this);
    layout->addWidget(mfgrdPatient, 1);
    auto* bottom = new QHBoxLayout;
    auto* hint = new QLabel(QStringLiteral("Double click the patient's name or click Process button."));
    hint->setObjectName(QStringLiteral("Label2"));
    bottom->addWidget(hint);
    bottom->addStretch();
    cmdProcess = ui::newButton(QStringLiteral("cmdProcess"), QStringLiteral("&Process"));
    cmdClose = ui::newButton(QStringLiteral("cmdClose"), QStringLiteral("&Close"));
    bottom->addWidget(cmdProcess);
    bottom->addWidget(cmdClose);
    layout->addLayout(bottom);

    ui::TypedTextFilter::install(txtTextSearch, true);
    txtTextSearch->installEventFilter(this);
    // The search box and the grid both send their events through filterEvent, which tells them
    // apart by the watched object.
    mfgrdPatient->installEventFilter(this);
    // The commands that reach the database run guarded: a failure shows its text and the list stays usable.
    connectGuarded(tlbbtnSearch, &QToolButton::clicked, this, [this] { searchList(); });
    connectGuarded(cmdProcess, &QPushButton::clicked, this, [this] { cmdProcess_Click(); });
    connectGuarded(mfgrdPatient, &QTableWidget::cellDoubleClicked, this, [this] { cmdProcess_Click(); });
    connectGuarded(cmdClose, &QPushButton::clicked, this, [this] { reject(); });
    connectGuarded(cboSearchBy, &QComboBox::activated, this, [this] { txtTextSearch->setFocus(); });
}

void PatientListWindow::fillList(const db::RecordSet& rows, const QList<int>& widths)
{
    ui::bindGrid(mfgrdPatient, rows, false);
    ui::setColumnWidths(mfgrdPatient, widths);
}

void PatientListWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A dialog can be shown more than once without being closed, for example after being hidden;
    // the list loads on the first showing.
    if (m_loaded)
        return;
    // Set before the load, so that a load that fails is not repeated at the next show event.
    m_loaded = true;
    guardedCommand([this] {
        Form_Load();
        // Set after the load, so focus is not pulled to the search box while the load is still at
        // work.
        m_focusFlag = true;
    });
}

void PatientListWindow::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // The event comes when the window loses activation as well as when it gains it, hence the
    // isActiveWindow test.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && m_focusFlag)
        txtTextSearch->setFocus();
}

// Accepting and rejecting both end here. Resetting the flags makes the next showing load the list
// afresh.
void PatientListWindow::done(int result)
{
    m_loaded = false;
    m_focusFlag = false;
    QDialog::done(result);
}

// A failure of the handling shows its text, and the event goes no further.
bool PatientListWindow::eventFilter(QObject* watched, QEvent* event)
{
    return ui::guardedEvent([&] { return filterEvent(watched, event); });
}

// Enter searches from the search box and processes from the grid; Down moves from the box to the
// grid, and Escape in the box closes the list. Returning true stops the key there, so the dialog
// does not also act on it, for example by pressing a default button.
bool PatientListWindow::filterEvent(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
        if (watched == txtTextSearch) {
            if (enter) {
                searchList();
                return true;
            }
            if (key == Qt::Key_Down) {
                mfgrdPatient->setFocus();
                return true;
            }
            if (key == Qt::Key_Escape) {
                reject();
                return true;
            }
        } else if (watched == mfgrdPatient && enter) {
            cmdProcess_Click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// The menu actions keep a reference to pending, so it must live as long as the menu bar can be
// used. Choosing an action records the form without opening it.
EchoFormatMenu addEchoFormatMenu(QMenuBar* bar, PendingTarget& pending)
{
    EchoFormatMenu echo;
    echo.menu = bar->addMenu(QStringLiteral("EchoFormat"));
    echo.menu->setObjectName(QStringLiteral("mnuEchoFormat"));
    echo.adult = echo.menu->addAction(QStringLiteral("EchoAdult"));
    echo.adult->setObjectName(QStringLiteral("mnuEchoAdult"));
    echo.pedia = echo.menu->addAction(QStringLiteral("EchoPedia"));
    echo.pedia->setObjectName(QStringLiteral("mnuEchoPedia"));
    QObject::connect(echo.adult, &QAction::triggered, bar, [&pending] { pending = DispatchChoice::window(QStringLiteral("frmEchoCardiosonogram")); });
    QObject::connect(echo.pedia, &QAction::triggered, bar, [&pending] { pending = DispatchChoice::window(QStringLiteral("frmEchoPedia")); });
    return echo;
}

// Returns false when a message was shown and there is nothing to open. A fallback returns true and
// leaves pending as it stands.
bool takeChoice(const DispatchChoice& choice, PendingTarget& pending, const std::function<QMenu*(const QString& name)>& menus)
{
    switch (choice.kind) {
    case DispatchChoice::Kind::Message:
        ui::Prompts::show(choice.message, QString(), ui::Icon::Information);
        return false;
    case DispatchChoice::Kind::Menu:
        // The call returns once the menu is closed. An action chosen in it may have set pending by
        // then; a menu dismissed without a choice leaves it unchanged.
        menus(choice.menu)->exec(QCursor::pos());
        break;
    case DispatchChoice::Kind::Form:
        pending = choice;
        break;
    case DispatchChoice::Kind::Fallback:
        break;
    }
    return true;
}

void openPending(const DispatchChoice& choice, PendingTarget& pending, QDialog& list, const ResultFormOpening& opening, const QString& examId)
{
    QWidget* owner = &list;
    // A list about to close cannot own the new window, so its parent takes over.
    if (choice.closeList) {
        owner = list.parentWidget();
        list.reject();
    }
    // Copied before the reset below empties pending. When nothing was chosen, the window named
    // frmExit is the target.
    const DispatchChoice target = pending.value_or(DispatchChoice::window(QStringLiteral("frmExit")));
    pending.reset();
    openResultForm(target, opening, examId, owner);
}

} // namespace cardio::results
