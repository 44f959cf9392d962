#pragma once
#include <QDialog>
#include <exception>
#include <functional>
#include <memory>

class QAbstractButton;
class QLabel;
class QProgressBar;
class QPushButton;
class QToolButton;
class QWidget;

namespace cardio::report {
class Report;
class ReportDocument;
class ReportView;
} // namespace cardio::report

// The report viewer: shows the current report in pages, prints it, exports it to a
// spreadsheet or a rich-text file. A new window for every report; opens maximized.
class frmReportViewer : public QDialog {
    Q_OBJECT
public:
    explicit frmReportViewer(QWidget* parent = nullptr);
    ~frmReportViewer() override;

    bool ShowGroupTree() const { return m_showGroupTree; }
    void setShowGroupTree(bool value) { m_showGroupTree = value; }
    bool DirectPrint() const { return m_directPrint; }
    void setDirectPrint(bool value) { m_directPrint = value; }
    // What the window says when the report cannot be shown or printed, in place of its own
    // sentence: a report printed after a save is told with what the save stored.
    // How a report that follows a stored save tells its failure (none: as the report's own).
    void setAfterSave(std::function<QString(const std::exception&)> told) { m_afterSave = std::move(told); }

    // Loads the current report, then waits until the window is closed.
    int exec() override;
    // Prints the current report at once and shows a small window that says so, which blocks
    // no other window and stays until the user closes it (one such window at a time).
    static frmReportViewer* printDirectly(const QString& caption, std::function<QString(const std::exception&)> afterSave = {});
    // Closing releases the current report.
    void done(int result) override;
    // Whether the report's first page is still to come: the window opens on an empty desk
    // while the rows are read apart from it.
    bool awaitsFirstPage() const;

    cardio::report::ReportView* crViewer1 = nullptr;
    QPushButton* cmdMore = nullptr;
    QPushButton* cmdPrint = nullptr;
    QWidget* pctMore = nullptr;
    QToolButton* imgPrint = nullptr;
    QToolButton* imgExcel = nullptr;
    QToolButton* imgRTF = nullptr;
    QLabel* lblPrinted = nullptr;
    QProgressBar* prgPrint = nullptr;   // the pages printed, while a print is under way

protected:
    // Esc stops a print under way, or gives up waiting for the whole report, before it closes
    // the window.
    void keyPressEvent(QKeyEvent* event) override;

private:
    // What is done with the whole report once it is laid out.
    enum class Action { None, Print, PrintAndClose, Spreadsheet, RichText };

    void Form_Load();
    // Reads the rows and lays the report out apart from the window's thread: a long report's
    // first page is shown as soon as it is laid out, the whole report once it is done.
    void startWholeLayout();
    void showFirstPage();
    void showWholeLayout();
    // Stops a layout under way without waiting for it: its statement is cancelled, and what it
    // made is let go on its own thread.
    void stopWholeLayout();
    void failed(const std::exception& e);
    void printReport();
    void exportReport(bool spreadsheet);
    // Does an action on the whole report: at once when it is shown, otherwise once it is laid
    // out, while the button pressed stays down. Every button pressed meanwhile waits its turn;
    // a button pressed again while it waits (a double click) asks nothing more.
    void onWholeReport(Action action, QAbstractButton* button);
    // Puts a press in the line of those that wait for the whole report.
    void queue(Action action, QAbstractButton* button, bool choosingFile);
    bool waits(const QAbstractButton* button) const;
    // Does the presses waiting, in the order pressed, once the whole report is shown, up to an
    // export whose file is still being chosen: the presses after it wait for it. A Print that
    // closes the window closes it once every other press is done.
    void performWaiting();
    void perform(Action action, const QString& file);
    // How far a watched piece of work went: its parts done and in all.
    struct Progress {
        int done = 0;
        int count = 0;
    };
    // Runs long work on the report shown (a print, an export), with its parts counted in the
    // progress bar as they are done; meanwhile the window takes only Esc, which stops the work,
    // and its close box, which stops it and closes the window.
    Progress watched(const QString& progressFormat, const std::function<void()>& work);
    void print(cardio::report::ReportDocument& document);
    void exportTo(cardio::report::ReportDocument& document, Action action, const QString& file);
    void stopWaiting();

    bool m_showGroupTree = false;
    bool m_directPrint = false;
    std::function<QString(const std::exception&)> m_afterSave;
    bool m_loaded = false;
    bool m_closedByFailure = false;   // a failure closed it, with nothing to show
    bool m_watching = false;     // a print or an export runs
    bool m_closeAsked = false;   // while a print or an export ends: no other press is done
    bool m_closesWhenDone = false;   // a Print that closes the window was done
    std::shared_ptr<cardio::report::Report> m_report;
    const cardio::report::Report* m_loadedReport = nullptr;   // the current report when this window loaded
    // The whole report being laid out on a layout thread, shared with it: the window lets go
    // of it without waiting, and the thread finishes alone.
    struct WholeLayout;
    std::shared_ptr<WholeLayout> m_layout;
    // The actions that wait for the whole report, in the order their buttons were pressed.
    struct Waiting {
        Action action;
        QAbstractButton* button;
        QString file;   // the file an export writes
        bool choosingFile = false;   // an export's Save As is still open
    };
    QList<Waiting> m_waiting;
};
