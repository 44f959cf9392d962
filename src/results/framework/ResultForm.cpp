// A result form: its header, its bound pages and its commands put together.
#include "results/framework/ResultForm.h"
#include "controls/ColumnFlowLayout.h"
#include "platform/suite/clscodesearch.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Prompts.h"
#include "shared/Globals.h"

#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>
#include <functional>

namespace cardio::results {

QString doctorName(const DoctorRow& d, NameFormat format)
{
    switch (format) {
    case NameFormat::LastCommaFirst: return d.LastName + QStringLiteral(",") + d.FirstName + QStringLiteral(" ") + d.MiddleName;
    case NameFormat::LastCommaBlankFirst: return d.LastName + QStringLiteral(", ") + d.FirstName + QStringLiteral(" ") + d.MiddleName;
    case NameFormat::FirstLast: return d.FirstName + QStringLiteral(" ") + d.LastName;
    case NameFormat::DrLastCommaFirst: return QStringLiteral("DR. ") + doctorName(d, NameFormat::LastCommaFirst);
    case NameFormat::DrFirstLast: return QStringLiteral("DR. ") + d.FirstName + QStringLiteral(" ") + d.LastName;
    case NameFormat::DrFirstMiddleLast:
        return QStringLiteral("DR. ") + d.FirstName + QStringLiteral(" ") + d.MiddleName + QStringLiteral(" ") + d.LastName;
    case NameFormat::DrLastCommaBlankFirstOnly: return QStringLiteral("DR. ") + d.LastName + QStringLiteral(", ") + d.FirstName;
    case NameFormat::DrLastCommaBlankFirst: return QStringLiteral("DR. ") + doctorName(d, NameFormat::LastCommaBlankFirst);
    }
    return {};
}

ResultFormProfile examGeneration()
{
    ResultFormProfile p;
    p.reportFolder = ReportFolder::Results;
    p.reportParameters = ReportParameters::Request;
    p.logTail = {};
    p.doctorPicked = NameFormat::DrLastCommaFirst;
    return p;
}

ResultForm::ResultForm(const ResultFormProfile& profile, QWidget* parent)
    : QDialog(parent), m_exam(profile.exam), m_asksOnCancel(profile.commandRow.cancelAsks), m_profile(profile)
{
    setWindowTitle(profile.caption);
    auto* layout = new QVBoxLayout(this);
    buildHeader();
    auto* pages = new FlowingPages;
    pages->pageHeight = [this] { return pageHeight(); };
    pages->pageWidth = [this] { return pageWidth(); };
    tabResult = pages;
    tabResult->setObjectName(QStringLiteral("tabResult"));
    layout->addWidget(tabResult, 1);
    // The header and the command row build their own boxes; a binding may name one of them.
    const QString& technician = profile.commandRow.technicianName;
    QList<Binding> onPages;
    for (const Binding& b : profile.bindings)
        if (b.place.page != header::Page && (technician.isEmpty() || b.control != technician))
            onPages << b;
    m_controls.merge(createControls(onPages, this, tabResult));
    buildCommands();
    if (!technician.isEmpty())
        m_controls.add(technician, txtTechnician);

    onSignal(cmdDoctor, &QPushButton::clicked, [this] { cmdDoctor_Click(); });
    onSignal(cmdReader, &QPushButton::clicked, [this] { cmdReader_Click(); });
    onSignal(cmdReader1, &QPushButton::clicked, [this] { cmdReader1_Click(); });
    if (profile.checksResultDate)
        onSignal(txtResultDate, &QDateTimeEdit::editingFinished, [this] { txtResultDate_Validate(); });
    // An unknown zip code keeps the focus in a box the user can correct; a read-only box lets it go.
    onSignal(txtZipCode, &QLineEdit::editingFinished, [this] {
        if (!txtZipCode_Validate() && !txtZipCode->isReadOnly())
            txtZipCode->setFocus();
    });
}

QGridLayout* ResultForm::page(const QString& caption, const QString& frame)
{
    return frameGrid(tabResult, caption, frame);
}

QTabWidget* ResultForm::gatherPages(const QString& name, const QStringList& captions)
{
    auto* inner = new QTabWidget;
    inner->setObjectName(name);
    // The inner pages get the height the form's pages get, less the inner tab bar and frame.
    const auto height = [this, inner] {
        return pageHeight() - inner->tabBar()->sizeHint().height() - 2 * inner->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    };
    for (const QString& caption : captions)
        for (int i = 0; i < tabResult->count(); ++i) {
            if (tabResult->tabText(i) != caption)
                continue;
            QWidget* page = tabResult->widget(i);
            tabResult->removeTab(i);
            inner->addTab(page, caption);
            if (auto* flow = dynamic_cast<ColumnFlowLayout*>(page->layout())) {
                flow->setHeightBudget(height);
                flow->setWidthBudget([this, inner] { return widthLeftFor(inner); });
            }
            break;
        }
    return inner;
}

namespace {

bool holds(QLayoutItem* item, const QWidget* target)
{
    if (QWidget* w = item->widget())
        return w == target || w->isAncestorOf(target);
    if (QLayout* inner = item->layout()) {
        for (int i = 0; i < inner->count(); ++i)
            if (holds(inner->itemAt(i), target))
                return true;
    }
    return false;
}

// The room a layout's other items take around the one that holds the target, at every nested
// level: vertically the heights of those above and below it (items beside it in a row take
// none), horizontally the least widths of those beside it (items above or below it in a column
// take none), as the fit measures them.
int roomAround(QLayout* layout, const QWidget* target, Qt::Orientation orientation)
{
    const auto* box = qobject_cast<QBoxLayout*>(layout);
    const bool row = box && (box->direction() == QBoxLayout::LeftToRight || box->direction() == QBoxLayout::RightToLeft);
    const bool vertical = orientation == Qt::Vertical;
    const QMargins margins = layout->contentsMargins();
    int others = vertical ? margins.top() + margins.bottom() : margins.left() + margins.right();
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (holds(item, target)) {
            if (item->layout())
                others += roomAround(item->layout(), target, orientation);
        } else if (row != vertical && !item->isEmpty()) {
            others += (vertical ? item->sizeHint().height() : item->minimumSize().width()) + layout->spacing();
        }
    }
    return others;
}

// Forgets the sizes a layout and the layouts nested in it measured last.
void invalidateNested(QLayout* layout)
{
    for (int i = 0; i < layout->count(); ++i)
        if (QLayout* nested = layout->itemAt(i)->layout())
            invalidateNested(nested);
    layout->invalidate();
}

// Whether the window's layout fits the smallest screen, its pages measured afresh (their
// columns follow the height left for them).
bool fitsTheScreen(QLayout* layout, QTabWidget* pages)
{
    for (int i = 0; i < pages->count(); ++i)
        pages->widget(i)->updateGeometry();
    pages->updateGeometry();
    invalidateNested(layout);
    const QSize least = layout->totalMinimumSize();
    return least.width() <= ui::kSmallestClientArea.width() && least.height() <= ui::kSmallestClientArea.height();
}

// Moves an item of one box layout to a place in another (-1: the end), with its stretch.
void moveItem(QBoxLayout* from, int index, QBoxLayout* to, int place = -1)
{
    const int stretch = from->stretch(index);
    QLayoutItem* item = from->takeAt(index);
    if (QWidget* w = item->widget()) {
        to->insertWidget(place, w, stretch, item->alignment());
        delete item;
    } else if (QLayout* l = item->layout()) {
        to->insertLayout(place, l, stretch);
    } else {
        to->insertItem(place, item);
    }
}

// The box layout that holds a widget as its own item, anywhere under a layout.
QBoxLayout* boxHolding(QLayout* layout, const QWidget* widget)
{
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item->widget() == widget)
            return qobject_cast<QBoxLayout*>(layout);
        if (item->layout())
            if (QBoxLayout* found = boxHolding(item->layout(), widget))
                return found;
    }
    return nullptr;
}

// Moves every item of the window's layout but the command row, in order, into the layout
// `into` picks for it; returns where the first of them stood.
int moveContent(QBoxLayout* top, const QList<const QWidget*>& commands, const std::function<QBoxLayout*(QLayoutItem*)>& into)
{
    int at = -1;
    for (int i = 0; i < top->count();) {
        QLayoutItem* item = top->itemAt(i);
        if (std::any_of(commands.cbegin(), commands.cend(), [item](const QWidget* command) { return holds(item, command); })) {
            ++i;
            continue;
        }
        if (at < 0)
            at = i;
        moveItem(top, i, into(item));
    }
    return std::max(at, 0);
}

// Sets the details frame's rows (a caption and its boxes each) so many to a line, in order.
void restackDetails(QWidget* details, int perLine)
{
    auto* grid = details ? qobject_cast<QGridLayout*>(details->layout()) : nullptr;
    if (!grid)
        return;
    QList<QLayoutItem*> items;
    for (int row = 0; row < grid->rowCount(); ++row)
        for (int column = 0; column < grid->columnCount(); ++column)
            if (QLayoutItem* item = grid->itemAtPosition(row, column))
                items << item;
    for (QLayoutItem* item : items)
        grid->takeAt(grid->indexOf(item));
    for (int i = 0; i < items.size(); ++i) {
        const int slot = i / 2;
        grid->addItem(items[i], slot / perLine, 2 * (slot % perLine) + i % 2);
    }
    details->updateGeometry();
}

} // namespace

int ResultForm::pageHeight() const
{
    // The window's height on the smallest screen, less what stands above and below the pages,
    // at every level between them and the window (a scroll area of the content among them).
    // A page that a form moved elsewhere is measured while this is: it gets no budget then.
    static bool measuring = false;
    if (measuring)
        return 0;
    const QScopedValueRollback guard(measuring, true);
    int others = 0;
    for (const QWidget* child = tabResult; child && child != this; child = child->parentWidget())
        if (QLayout* around = child->parentWidget() ? child->parentWidget()->layout() : nullptr)
            others += roomAround(around, child, Qt::Vertical);
    const int tabFrame = tabResult->tabBar()->sizeHint().height() + 2 * tabResult->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    return ui::kSmallestClientArea.height() - others - tabFrame;
}

int ResultForm::pageWidth() const { return widthLeftFor(tabResult); }

int ResultForm::widthLeftFor(const QTabWidget* pages) const
{
    // The window's width on the smallest screen, less what stands beside the pages at every
    // level between them and the window, and the scroll bar of content that scrolls.
    int others = 0;
    for (const QWidget* child = pages; child && child != this; child = child->parentWidget()) {
        if (QLayout* around = child->parentWidget() ? child->parentWidget()->layout() : nullptr)
            others += roomAround(around, child, Qt::Horizontal);
        if (const auto* scroll = qobject_cast<const QScrollArea*>(child))
            others += scroll->verticalScrollBar()->sizeHint().width();
    }
    const int tabFrame = 2 * pages->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    return ui::kSmallestClientArea.width() - others - tabFrame;
}

// A window larger than the smallest screen tries the header's other places: the details
// beside the patient's boxes (the pages get their height), then the whole header in a column
// at the left of the result's own content. When neither fits, the header stays above and the
// content scrolls.
void ResultForm::fitTheScreen()
{
    auto* top = qobject_cast<QBoxLayout*>(layout());
    if (!top || fitsTheScreen(top, tabResult))
        return;
    if (!placeDetailsBesidePatient(top) && !placeHeaderBeside(top)) {
        scrollWhatCannotFit(top);
        return;
    }
    top->activate();
    resize(top->totalSizeHint().boundedTo(ui::kSmallestClientArea));
}

bool ResultForm::placeDetailsBesidePatient(QBoxLayout* top)
{
    QWidget* details = findChild<QWidget*>(QStringLiteral("fraDetails"), Qt::FindDirectChildrenOnly);
    QBoxLayout* patientRow = boxHolding(top, txtHospNum->parentWidget());
    const int detailsAt = details ? top->indexOf(details) : -1;
    if (!patientRow || patientRow == top || detailsAt < 0)
        return false;
    moveItem(top, detailsAt, patientRow);
    if (fitsTheScreen(top, tabResult))
        return true;
    moveItem(patientRow, patientRow->count() - 1, top, detailsAt);
    return false;
}

bool ResultForm::placeHeaderBeside(QBoxLayout* top)
{
    auto* details = findChild<QWidget*>(QStringLiteral("fraDetails"), Qt::FindDirectChildrenOnly);
    auto* row = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    // Which column each moved item went to, in the window's order, to put them back.
    QList<QBoxLayout*> went;
    const int at = moveContent(top, {cmdSave, cmdCancel}, [&](QLayoutItem* item) {
        const bool header = holds(item, txtHospNum) || (details && holds(item, details));
        went << (header ? left : right);
        return went.last();
    });
    // The patient's two groups stand one above the other in the column.
    QBoxLayout* patientRow = boxHolding(left, txtHospNum->parentWidget());
    if (patientRow)
        patientRow->setDirection(QBoxLayout::TopToBottom);
    left->addStretch(1);
    row->addLayout(left);
    row->addLayout(right, 1);
    top->insertLayout(at, row, 1);
    // The details one to a line leave the pages the most width, two to a line the most height.
    for (const int perLine : {1, 2}) {
        restackDetails(details, perLine);
        if (fitsTheScreen(top, tabResult))
            return true;
    }
    // Back above, in the window's own order.
    if (patientRow)
        patientRow->setDirection(QBoxLayout::LeftToRight);
    for (int k = 0; k < went.size(); ++k)
        moveItem(went[k], 0, top, at + k);
    delete top->takeAt(top->indexOf(row));
    return false;
}

// A form whose pages are still larger than the smallest screen after the layout's columns and
// rows scrolls them up and down, with the header kept in view above them (the boxes a save
// asks for stand there) and the command buttons below.
void ResultForm::scrollWhatCannotFit(QBoxLayout* top)
{
    const QSize wanted = top->totalSizeHint();
    // A moved control is hidden by its move; those that were shown are shown again at once.
    QList<QWidget*> shown;
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!child->isHidden())
            shown << child;
    // The scroll area stands in the window before anything moves into it, so that the moved
    // controls never leave the window and keep their places in its focus chain.
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("scrContent"));
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    auto* content = new QWidget;
    scroll->setWidget(content);
    auto* inner = new QVBoxLayout(content);
    inner->setContentsMargins(0, 0, 0, 0);
    const QWidget* details = findChild<QWidget*>(QStringLiteral("fraDetails"), Qt::FindDirectChildrenOnly);
    const int at = moveContent(top, {cmdSave, cmdCancel, txtHospNum, details}, [inner](QLayoutItem*) { return inner; });
    top->insertWidget(at, scroll, 1);
    for (QWidget* child : shown)
        if (content->isAncestorOf(child))
            child->show();
    scroll->show();
    top->activate();
    resize((wanted + QSize(scroll->verticalScrollBar()->sizeHint().width(), 0)).boundedTo(ui::kSmallestClientArea));
}

bool ResultForm::stillFitsTheScreen(const QWidget* changed)
{
    auto* top = layout();
    if (!m_fitted || !top)
        return true;
    // The changed sizes carried up to the window's layout, which is not laid out here (a window
    // grows to its layout's least size, and never shrinks back).
    for (QWidget* w = changed->parentWidget(); w && w != this; w = w->parentWidget())
        QCoreApplication::sendPostedEvents(w, QEvent::LayoutRequest);
    if (!fitsTheScreen(top, tabResult))
        return false;
    // Content that scrolls, under the header, may not grow wider than the window beside its scroll bar.
    const auto* scroll = findChild<QScrollArea*>(QStringLiteral("scrContent"));
    const QMargins margins = top->contentsMargins();
    return !scroll
           || scroll->widget()->minimumSizeHint().width() + scroll->verticalScrollBar()->sizeHint().width() + margins.left() + margins.right()
                  <= ui::kSmallestClientArea.width();
}

int ResultForm::wantedHeight() const
{
    int wanted = sizeHint().height();
    if (const auto* scroll = findChild<QScrollArea*>(QStringLiteral("scrContent")))
        wanted += scroll->widget()->sizeHint().height() - scroll->sizeHint().height();
    return std::min(wanted, ui::kSmallestClientArea.height());
}

namespace {

const QString kRequestUnread = QStringLiteral("\n\nThe request could not be read, so this window closes before anything is typed "
                                              "into it. Please open it again once the database answers.");

} // namespace

void ResultForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!m_loaded) {
        m_loaded = true;
        bindControls(m_profile.bindings, this, [this](const QString& column) { return columnLength(column); });
        // A failing read shows its text; the form opens all the same, unless the connection was
        // lost before it read its request: nothing typed there could be saved, so it closes at once.
        try {
            Form_Load();
        } catch (const std::exception& e) {
            if (!txtRequestNum->text().trimmed().isEmpty() || !gblConnection || !gblConnection->lost()) {
                ui::showFailedCommand(QString::fromUtf8(e.what()));
            } else {
                ui::showFailedCommand(QString::fromUtf8(e.what()) + kRequestUnread);
                QMetaObject::invokeMethod(this, [this] { closeUnsaved(); }, Qt::QueuedConnection);
            }
        }
        ui::keylessBoxesPassTabOn(this);
        declareEnter();
        // Fitted with what it loaded: a loaded name widens its box.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        fitTheScreen();
        m_fitted = true;
    }
}

// The form's Enter as its profile declares it, once its controls are all made.
void ResultForm::declareEnter()
{
    ui::declareEnter(this, m_profile.enter);
    // Where the header keeps the focus, the zip code's check runs only as the focus leaves it.
    if (m_profile.headerEnter.value_or(m_profile.enter) == ui::EnterRule::StaysPut)
        ui::declareEnter(txtZipCode, ui::EnterRule::StaysPut);
    if (m_profile.headerEnter)
        for (const char* frame : {"fraHospital", "fraPatient", "fraDetails"})
            ui::declareEnter(findChild<QWidget*>(QString::fromLatin1(frame)), *m_profile.headerEnter);
    for (auto it = m_profile.enterIn.cbegin(); it != m_profile.enterIn.cend(); ++it) {
        const QRegularExpression named(QStringLiteral("^%1(\\(\\d+\\))?$").arg(QRegularExpression::escape(it.key())));
        for (QWidget* control : findChildren<QWidget*>(named))
            ui::declareEnter(control, it.value());
    }
}

// A key's work that fails shows its text, and the key goes no further.
bool ResultForm::eventFilter(QObject* watched, QEvent* event)
{
    return ui::guardedEvent([&] { return filterEvent(watched, event); });
}

bool ResultForm::filterEvent(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched == txtDoctorId)
                enterCode(txtDoctorId, txtDoctor, m_profile.doctorCodeEntered, m_profile.doctorPicked);
            else if (watched == txtReaderId)
                enterCode(txtReaderId, txtReader, m_profile.readerCodeEntered, m_profile.readerPicked);
            else if (watched == txtCardioFellowID)
                pickDoctor(txtCardioFellowID, txtCardioFellow, m_profile.fellowPicked, txtCardioFellowID->text());
            else
                return QDialog::eventFilter(watched, event);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace cardio::results
