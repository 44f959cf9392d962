#pragma once
#include <QDialog>
#include <exception>
#include <latch>
#include <memory>
#include <stop_token>

class QLabel;
class QThread;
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

    // Loads the current report, then waits until the window is closed.
    int exec() override;
    // Prints the current report at once and shows a small window that says so, which blocks
    // no other window and stays until the user closes it (one such window at a time).
    static frmReportViewer* printDirectly(const QString& caption);
    // Closing releases the current report.
    void done(int result) override;

    cardio::report::ReportView* crViewer1 = nullptr;
    QPushButton* cmdMore = nullptr;
    QPushButton* cmdPrint = nullptr;
    QWidget* pctMore = nullptr;
    QToolButton* imgPrint = nullptr;
    QToolButton* imgExcel = nullptr;
    QToolButton* imgRTF = nullptr;
    QLabel* lblPrinted = nullptr;

private:
    void Form_Load();
    // Replaces the preview of a long report's first page with the whole report: at once, or
    // (startWholeLayout) laid out apart from the window's thread and shown when done.
    void renderWhole();
    void startWholeLayout();
    void showWholeLayout();
    // Stops a layout under way, lets go of the document it made and waits for its thread: no
    // thread outlives the window.
    void stopWholeLayout();
    void failed(const std::exception& e);
    void printReport();
    void exportReport(bool spreadsheet);

    bool m_showGroupTree = false;
    bool m_directPrint = false;
    bool m_loaded = false;
    std::shared_ptr<cardio::report::Report> m_report;
    const cardio::report::Report* m_loadedReport = nullptr;   // the current report when this window loaded
    // The whole report being laid out on its own thread. The fonts a document was laid out
    // with belong to the thread that laid it out and die with it: the thread waits, idle,
    // until a stop is asked, and the document is let go before that.
    struct WholeLayout {
        std::stop_source stop;
        std::unique_ptr<QThread> worker;
        std::unique_ptr<cardio::report::ReportDocument> document;
        std::exception_ptr error;
        std::latch laidOut{1};   // the document or the error is there
        bool shown = false;      // the view shows the document
    };
    std::unique_ptr<WholeLayout> m_layout;
};
