#pragma once
#include <QWidget>
#include <memory>

class QComboBox;
class QLabel;
class QTreeWidget;

namespace cardio::report {

class PageArea;
class ReportDocument;

// Shows a rendered report page by page on a grey desk, with a zoom choice and a group
// tree that lists the report's headings (outside its tables) and jumps to their pages. Any
// number of pages can be shown and reached at any zoom.
class ReportView : public QWidget {
    Q_OBJECT
public:
    explicit ReportView(QWidget* parent = nullptr);
    ~ReportView() override;

    // The document shown; the view keeps it. Null shows an empty desk.
    void setReportSource(std::unique_ptr<ReportDocument> document);
    ReportDocument* reportSource() const { return m_document.get(); }
    // Hands the document shown back to the caller and shows an empty desk.
    std::unique_ptr<ReportDocument> takeReportSource();
    int pageCount() const;
    // Shows only the first page of a document while the whole report renders; the view keeps
    // it until setReportSource() replaces it. previewShown() follows its first paint.
    void setPreview(std::unique_ptr<ReportDocument> document);
    bool isPreview() const;

    // 1: the page's width fills the view; 2: a whole page fits; otherwise a percentage.
    void setZoom(int level);
    int zoom() const { return m_zoom; }

    void setGroupTreeEnabled(bool enabled);
    void setGroupTreeShown(bool shown);
    bool isGroupTreeShown() const;

    // Scrolls to the top of a page (counted from 0), or as near it as the end of the report allows.
    void showPage(int page);

signals:
    void previewShown();

protected:
    // The fitting zooms follow the visible area as it changes size.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyZoom();
    void fillGroupTree();

    std::unique_ptr<ReportDocument> m_document;
    int m_zoom = 1;
    QComboBox* m_zoomBox = nullptr;
    QLabel* m_pages = nullptr;
    QTreeWidget* m_groupTree = nullptr;
    PageArea* m_area = nullptr;
};

} // namespace cardio::report
