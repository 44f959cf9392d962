#include "platform/reportengine/ReportView.h"
#include "platform/reportengine/ReportDocument.h"

#include <QAbstractTextDocumentLayout>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <functional>

namespace cardio::report {

namespace {
constexpr int pageGap = 16;
}

// The pages of the document, one under the other, scaled.
class PageArea : public QWidget {
public:
    explicit PageArea(QWidget* parent) : QWidget(parent) { setAutoFillBackground(false); }

    // A preview shows the document's first page only and calls `painted` once it is drawn.
    void setDocument(const ReportDocument* document, std::function<void()> painted = {})
    {
        m_document = document;
        m_painted = std::move(painted);
        m_paintedCalled = false;
        updateSize();
    }
    bool isPreview() const { return bool(m_painted); }
    void setScale(double scale)
    {
        m_scale = scale;
        updateSize();
    }
    QSizeF pageSize() const { return m_document ? m_document->paperSize() : QSizeF(); }
    int pageCount() const { return !m_document ? 0 : isPreview() ? 1 : m_document->pages(); }
    int pageTop(int page) const { return pageGap + int(page * (pageSize().height() * m_scale + pageGap)); }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(this);
        painter.fillRect(event->rect(), QColor(128, 128, 128));
        if (!m_document)
            return;
        const QSizeF page = pageSize() * m_scale;
        const int left = std::max(pageGap, int((width() - page.width()) / 2));
        for (int i = 0; i < pageCount(); ++i) {
            const QRect target(left, pageTop(i), int(page.width()), int(page.height()));
            if (!target.intersects(event->rect()))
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

private:
    void updateSize()
    {
        if (!m_document) {
            setMinimumSize(0, 0);
            resize(0, 0);
            update();
            return;
        }
        const QSizeF page = pageSize() * m_scale;
        const QSize size(int(page.width()) + 2 * pageGap, pageTop(pageCount()));
        setMinimumSize(size);
        resize(size.expandedTo(parentWidget() ? parentWidget()->size() : size));
        update();
    }

    const ReportDocument* m_document = nullptr;
    double m_scale = 1.0;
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

    m_scroll = new QScrollArea(this);
    // The viewport's own resize comes after the scroll area's: the pages are fitted and
    // centred once the room they are shown in has its new size.
    m_scroll->viewport()->installEventFilter(this);
    m_scroll->setBackgroundRole(QPalette::Dark);
    m_area = new PageArea(m_scroll);
    m_scroll->setWidget(m_area);
    m_scroll->setWidgetResizable(false);

    auto* bar = new QHBoxLayout();
    bar->addWidget(m_zoomBox);
    bar->addWidget(m_pages);
    bar->addStretch(1);
    auto* splitter = new QSplitter(this);
    splitter->addWidget(m_groupTree);
    splitter->addWidget(m_scroll);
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
    const QPoint scrolledTo(m_scroll->horizontalScrollBar()->value(), m_scroll->verticalScrollBar()->value());
    m_area->setDocument(nullptr);
    m_document = std::move(document);
    m_area->setDocument(m_document.get());
    m_pages->setText(m_document ? tr("%n page(s)", nullptr, pageCount()) : QString());
    fillGroupTree();
    applyZoom();
    if (replacesPreview) {
        m_scroll->horizontalScrollBar()->setValue(scrolledTo.x());
        m_scroll->verticalScrollBar()->setValue(scrolledTo.y());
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
    const QSize room = m_scroll->contentsRect().size() - QSize(2 * pageGap + m_scroll->verticalScrollBar()->sizeHint().width(), 2 * pageGap);
    double scale = m_zoom / 100.0;
    if (m_zoom == 1)
        scale = room.width() / page.width();
    else if (m_zoom == 2)
        scale = std::min(room.width() / page.width(), room.height() / page.height());
    m_area->setScale(std::max(0.1, scale));
}

bool ReportView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_scroll->viewport() && event->type() == QEvent::Resize)
        applyZoom();
    return QWidget::eventFilter(watched, event);
}

void ReportView::setGroupTreeEnabled(bool enabled) { m_groupTree->setEnabled(enabled); }
void ReportView::setGroupTreeShown(bool shown) { m_groupTree->setVisible(shown); }
bool ReportView::isGroupTreeShown() const { return !m_groupTree->isHidden(); }

void ReportView::showPage(int page)
{
    m_scroll->verticalScrollBar()->setValue(m_area->pageTop(page) - pageGap);
}

void ReportView::fillGroupTree()
{
    m_groupTree->clear();
    if (!m_document)
        return;
    QTreeWidgetItem* parent = nullptr;
    for (QTextBlock block = m_document->begin(); block.isValid(); block = block.next()) {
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
