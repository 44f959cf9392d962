#pragma once
#include <QDialog>
#include <exception>
#include <memory>

class QLabel;
class QPushButton;
class QToolButton;
class QWidget;

namespace cardio::report {
class Report;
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
    // Replaces the preview of a long report's first page with the whole report.
    void renderWhole();
    void failed(const std::exception& e);
    void printReport();
    void exportReport(bool spreadsheet);

    bool m_showGroupTree = false;
    bool m_directPrint = false;
    bool m_loaded = false;
    std::shared_ptr<cardio::report::Report> m_report;
    const cardio::report::Report* m_loadedReport = nullptr;   // the current report when this window loaded
};
