#include "platform/reportengine/ReportView.h"
#include "platform/reportengine/ReportDocument.h"

#include <QAbstractTextDocumentLayout>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QAbstractScrollArea>
#include <QKeyEvent>
#include <QScrollBar>
#include <QSplitter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>
#include <limits>

namespace cardio::report {

namespace {
constexpr int pageGap = 16;
// The scroll bar's range stays well inside an int, however tall the desk.
constexpr qint64 longestScrollRange = std::numeric_limits<int>::max() / 2;
}

// The pages of the document, one under the other, scaled, on a grey desk. The desk is never a
// widget of its own: only the pages in sight are painted, and the vertical scroll bar counts
// its height in steps of one or more pixels, so that any number of pages fits its range.
class PageArea : public QAbstractScrollArea {
public:
    explicit PageArea(QWidget* parent) : QAbstractScrollArea(parent)
    {
        setObjectName(QStringLiteral("pageArea"));
        viewport()->setAutoFillBackground(false);
    }

    // A preview shows the document's first page only and calls `painted` once it is drawn.
    void setDocument(const ReportDocument* document, std::function<void()> painted = {})
    {
        m_document = document;
        m_painted = std::move(painted);
        m_paintedCalled = false;
        updateScrollBars();
        scrollTo(0);
        viewport()->update();
    }
    bool isPreview() const { return bool(m_painted); }
    // The page that was at the top of the view stays there.
    void setScale(double scale)
    {
        const double pagesAbove = scrolledTo() / pageStride();
        m_scale = scale;
        updateScrollBars();
        scrollTo(qint64(pagesAbove * pageStride()));
        viewport()->update();
    }
    QSizeF pageSize() const { return m_document ? m_document->paperSize() : QSizeF(); }
    int pageCount() const { return !m_document ? 0 : isPreview() ? 1 : m_document->pages(); }

    // How far down the desk the view starts, in pixels.
    qint64 scrolledTo() const { return std::min(qint64(verticalScrollBar()->value()) * m_step, lowestTop()); }
    void scrollTo(qint64 y) { verticalScrollBar()->setValue(int((std::clamp(y, qint64(0), lowestTop()) + m_step - 1) / m_step)); }
    void showPage(int page) { scrollTo(pageTop(page) - pageGap); }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(viewport());
        painter.fillRect(event->rect(), QColor(128, 128, 128));
        if (!m_document)
            return;
        const QSize page = scaledPage();
        const int left = std::max(pageGap, (viewport()->width() - page.width()) / 2) - horizontalScrollBar()->value();
        const qint64 top = scrolledTo();
        for (int i = std::max(0, int(top / pageStride()) - 1); i < pageCount(); ++i) {
            const qint64 y = pageTop(i) - top;
            if (y >= viewport()->height())
                break;
            const QRect target(QPoint(left, int(y)), page);
            if (!target.adjusted(0, 0, 3, 3).intersects(event->rect()))
                continue;
            painter.fillRect(target.translated(3, 3), QColor(96, 96, 96));
            painter.fillRect(target, Qt::white);
            painter.save();
            painter.translate(target.topLeft());
            painter.scale(m_scale, m_scale);
            m_document->drawPage(painter, i);
            painter.restore();
        }
        if (m_painted && !m_paintedCalled) {
            m_paintedCalled = true;
            m_painted();
        }
    }
    void resizeEvent(QResizeEvent* event) override
    {
        QAbstractScrollArea::resizeEvent(event);
        updateScrollBars();
    }
    void scrollContentsBy(int, int) override { viewport()->update(); }
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Home || event->key() == Qt::Key_End) {
            verticalScrollBar()->triggerAction(event->key() == Qt::Key_Home ? QAbstractSlider::SliderToMinimum : QAbstractSlider::SliderToMaximum);
            event->accept();
            return;
        }
        QAbstractScrollArea::keyPressEvent(event);
    }

private:
    QSize scaledPage() const { return (pageSize() * m_scale).toSize(); }
    // From the top of one page to the top of the next.
    double pageStride() const { return pageSize().height() * m_scale + pageGap; }
    qint64 pageTop(int page) const { return pageGap + qint64(page * pageStride()); }
    qint64 deskHeight() const { return m_document ? pageTop(pageCount()) : 0; }
    // The furthest the view scrolls down: the last page's foot just in sight.
    qint64 lowestTop() const { return std::max(qint64(0), deskHeight() - viewport()->height()); }

    void updateScrollBars()
    {
        const qint64 height = viewport()->height();
        m_step = lowestTop() / longestScrollRange + 1;
        QScrollBar* down = verticalScrollBar();
        down->setRange(0, int((lowestTop() + m_step - 1) / m_step));
        down->setPageStep(int(std::max(qint64(1), height / m_step)));
        down->setSingleStep(int(std::max(qint64(1), 20 / m_step)));
        const int deskWidth = m_document ? scaledPage().width() + 2 * pageGap : 0;
        QScrollBar* across = horizontalScrollBar();
        across->setRange(0, std::max(0, deskWidth - viewport()->width()));
        across->setPageStep(viewport()->width());
        across->setSingleStep(20);
    }

    const ReportDocument* m_document = nullptr;
    double m_scale = 1.0;
    qint64 m_step = 1;   // desk pixels a step of the vertical scroll bar
    std::function<void()> m_painted;
    bool m_paintedCalled = false;
};

ReportView::ReportView(QWidget* parent) : QWidget(parent)
{
    m_zoomBox = new QComboBox(this);
    m_zoomBox->setObjectName(QStringLiteral("cboZoom"));
    const std::pair<const char*, int> levels[] = {{"Page Width", 1}, {"Whole Page", 2}, {"50%", 50}, {"75%", 75},
                                                  {"100%", 100}, {"150%", 150}, {"200%", 200}};
    for (const auto& [text, level] : levels)
        m_zoomBox->addItem(QString::fromLatin1(text), level);
    m_pages = new QLabel(this);
    m_pages->setObjectName(QStringLiteral("lblPages"));

    m_groupTree = new QTreeWidget(this);
    m_groupTree->setObjectName(QStringLiteral("groupTree"));
    m_groupTree->setHeaderHidden(true);
    m_groupTree->hide();
    m_groupTree->setEnabled(false);

    m_area = new PageArea(this);
    // The viewport's own resize comes after the scroll area's: the pages are fitted and
    // centred once the room they are shown in has its new size.
    m_area->viewport()->installEventFilter(this);

    auto* bar = new QHBoxLayout();
    bar->addWidget(m_zoomBox);
    bar->addWidget(m_pages);
    bar->addStretch(1);
    auto* splitter = new QSplitter(this);
    splitter->addWidget(m_groupTree);
    splitter->addWidget(m_area);
    splitter->setStretchFactor(1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(bar);
    layout->addWidget(splitter, 1);

    connect(m_zoomBox, &QComboBox::activated, this, [this](int index) { setZoom(m_zoomBox->itemData(index).toInt()); });
    connect(m_groupTree, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) { showPage(item->data(0, Qt::UserRole).toInt()); });
}

ReportView::~ReportView()
{
    // The page area paints the document: let it go first.
    m_area->setDocument(nullptr);
}

void ReportView::setReportSource(std::unique_ptr<ReportDocument> document)
{
    // The whole report takes its first page's place where the user scrolled to on that page.
    const bool replacesPreview = document && m_area->isPreview();
    const int scrolledAcross = m_area->horizontalScrollBar()->value();
    const qint64 scrolledDown = m_area->scrolledTo();
    m_area->setDocument(nullptr);
    m_document = std::move(document);
    m_area->setDocument(m_document.get());
    m_pages->setText(m_document ? tr("%n page(s)", nullptr, pageCount()) : QString());
    fillGroupTree();
    applyZoom();
    if (replacesPreview) {
        m_area->horizontalScrollBar()->setValue(scrolledAcross);
        m_area->scrollTo(scrolledDown);
    }
}

std::unique_ptr<ReportDocument> ReportView::takeReportSource()
{
    m_area->setDocument(nullptr);
    std::unique_ptr<ReportDocument> document = std::move(m_document);
    setReportSource(nullptr);
    return document;
}

void ReportView::setPreview(std::unique_ptr<ReportDocument> document)
{
    m_area->setDocument(nullptr);
    m_document = std::move(document);
    m_area->setDocument(m_document.get(), [this] { emit previewShown(); });
    m_pages->clear();
    m_groupTree->clear();
    applyZoom();
}

bool ReportView::isPreview() const { return m_area->isPreview(); }

int ReportView::pageCount() const { return m_area->pageCount(); }

void ReportView::setZoom(int level)
{
    m_zoom = level;
    const int index = m_zoomBox->findData(level);
    if (index >= 0)
        m_zoomBox->setCurrentIndex(index);
    applyZoom();
}

void ReportView::applyZoom()
{
    const QSizeF page = m_area->pageSize();
    if (page.isEmpty()) {
        m_area->setScale(1.0);
        return;
    }
    const QSize room = m_area->contentsRect().size() - QSize(2 * pageGap + m_area->verticalScrollBar()->sizeHint().width(), 2 * pageGap);
    double scale = m_zoom / 100.0;
    if (m_zoom == 1)
        scale = room.width() / page.width();
    else if (m_zoom == 2)
        scale = std::min(room.width() / page.width(), room.height() / page.height());
    m_area->setScale(std::max(0.1, scale));
}

bool ReportView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_area->viewport() && event->type() == QEvent::Resize)
        applyZoom();
    return QWidget::eventFilter(watched, event);
}

void ReportView::setGroupTreeEnabled(bool enabled) { m_groupTree->setEnabled(enabled); }
void ReportView::setGroupTreeShown(bool shown) { m_groupTree->setVisible(shown); }
bool ReportView::isGroupTreeShown() const { return !m_groupTree->isHidden(); }

void ReportView::showPage(int page)
{
    m_area->showPage(page);
}

void ReportView::fillGroupTree()
{
    m_groupTree->clear();
    if (!m_document)
        return;
    QTreeWidgetItem* parent = nullptr;
    // The headings are the report's own paragraphs: its tables, cell after cell the whole
    // length of a long report, are passed over as one.
    for (auto it = m_document->rootFrame()->begin(); !it.atEnd(); ++it) {
        const QTextBlock block = it.currentBlock();
        const int level = block.blockFormat().headingLevel();
        if (level < 1 || level > 2 || block.text().trimmed().isEmpty())
            continue;
        const int page = m_document->pageOf(m_document->topOf(block));
        auto* item = level == 1 || !parent ? new QTreeWidgetItem(m_groupTree) : new QTreeWidgetItem(parent);
        if (level == 1)
            parent = item;
        item->setText(0, block.text().trimmed());
        item->setData(0, Qt::UserRole, page);
    }
    m_groupTree->expandAll();
}

} // namespace cardio::report
