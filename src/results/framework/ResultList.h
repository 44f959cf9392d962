#pragma once
#include "results/framework/ResultDispatch.h"

#include <QDialog>
#include <functional>
#include <optional>

class QAction;
class QComboBox;
class QGridLayout;
class QHBoxLayout;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QTableWidget;
class QToolButton;

namespace cardio::db {
class RecordSet;
}

// What the result lists share: the patient lists of result entry and inquiry, and the way
// a list opens the result window that its dispatch chose.
namespace cardio::results {

// A patient list: a search by the field chosen in "Search By" over the list of patients, and
// Process, which acts on the list's current row. Enter in the search box searches, Down moves
// to the list, Esc closes the window; Enter or a double click in the list processes. A window
// loads itself on the first show of each opening; from then on until it clears its focus flag,
// each activation puts the focus into the search box.
class PatientListWindow : public QDialog {
    Q_OBJECT
public:
    virtual void cmdProcess_Click() = 0;
    bool focusFlag() const { return m_focusFlag; }

    QComboBox* cboSearchBy;
    QLineEdit* txtTextSearch;
    QToolButton* tlbbtnSearch;
    QTableWidget* mfgrdPatient;
    QPushButton* cmdProcess;
    QPushButton* cmdClose;

protected:
    PatientListWindow(const QString& name, const QString& caption, QWidget* parent);

    virtual void Form_Load() = 0;
    // The search of the search button and of Enter in the search box.
    virtual void searchList() = 0;

    // Shows the rows as they come, with the widths (twips) of the first columns.
    void fillList(const db::RecordSet& rows, const QList<int>& widths);
    void clearFocusFlag() { m_focusFlag = false; }

    QHBoxLayout* topRow;        // the search boxes; a window puts its own controls beside them
    QGridLayout* searchBoxes;

    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool filterEvent(QObject* watched, QEvent* event);

private:
    bool m_focusFlag = false;
    bool m_loaded = false;
};

// The window that a list's next dispatch opens: set by the list's click and menus and by the
// dispatch's choice, emptied once it has opened.
using PendingTarget = std::optional<DispatchChoice>;

// The "EchoFormat" menu of a list's menu bar: "EchoAdult" and "EchoPedia" make the two-page
// adult or pediatric echo form the pending target.
struct EchoFormatMenu {
    QMenu* menu;
    QAction* adult;
    QAction* pedia;
};
EchoFormatMenu addEchoFormatMenu(QMenuBar* bar, PendingTarget& pending);

// Acts on the dispatch's choice: a message is shown and ends the dispatch (false); a menu
// (the list's, by its name) pops up and the item chosen sets the pending target; a form
// becomes the pending target; the fallback keeps the target the list's click set.
bool takeChoice(const DispatchChoice& choice, PendingTarget& pending, const std::function<QMenu*(const QString& name)>& menus);

// Opens the pending target, or the fallback window without one, and empties the target. A
// choice that closes the list closes it first, and the window opens over the list's owner.
void openPending(const DispatchChoice& choice, PendingTarget& pending, QDialog& list, const ResultFormOpening& opening,
                 const QString& examId);

} // namespace cardio::results
