#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Prompts.h"

#include <QAbstractItemView>
#include <QAbstractPrintDialog>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTableWidget>
#include <QTextEdit>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <optional>
#include <vector>

namespace cardio::ui {

namespace {

// The frame moved as little as it takes to stand whole in the area (its top-left corner in it
// when the frame is larger).
QPoint wholeIn(const QRect& frame, const QRect& area)
{
    const int left = std::max(area.left(), std::min(frame.left(), area.right() + 1 - frame.width()));
    const int top = std::max(area.top(), std::min(frame.top(), area.bottom() + 1 - frame.height()));
    return {left, top};
}

// Holds a window's frame where it was placed and whole on the screen. The frame's size is
// known only once the window manager has framed the shown window (a window created earlier is
// moved by its client area until then), so the place is taken again on every move, and a moment
// after each until the window is framed and active (the manager's frame may come without any
// move of the window); after that only growing moves it.
class FrameKeeper : public QObject {
public:
    static FrameKeeper& of(QWidget* window)
    {
        for (QObject* child : window->children()) {
            if (auto* keeper = dynamic_cast<FrameKeeper*>(child))
                return *keeper;
        }
        return *new FrameKeeper(window);
    }

    void placeAt(const QPoint& frameTopLeft)
    {
        m_placed = frameTopLeft;
        m_framed = false;
        m_window->move(frameTopLeft);
        keepOnScreen();
        settleSoon();
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Show:
            m_framed = false;
            keepOnScreen();
            settleSoon();
            break;
        case QEvent::Move:
            if (!m_framed) {
                keepOnScreen();
                m_framed = framedAndActive();
                settleSoon();
            }
            break;
        case QEvent::Resize:
            keepOnScreen();
            break;
        case QEvent::WindowActivate:
            keepOnScreen();
            m_framed = framedAndActive();
            break;
        default:
            break;
        }
        return false;
    }

private:
    explicit FrameKeeper(QWidget* window) : QObject(window), m_window(window)
    {
        window->installEventFilter(this);
        m_settle.setSingleShot(true);
        m_settle.setInterval(kSettleStepMs);
        connect(&m_settle, &QTimer::timeout, this, [this] { settle(); });
    }

    // Looked at again a moment later while the window is shown and not yet framed and active.
    void settleSoon()
    {
        if (!m_framed && m_window->isVisible() && !m_settle.isActive())
            m_settle.start();
    }
    void settle()
    {
        keepOnScreen();
        m_framed = m_framed || framedAndActive();
        if (!m_framed && m_window->isVisible() && ++m_settleSteps < kSettleSteps)
            settleSoon();
        else
            m_settleSteps = 0;
    }

    void keepOnScreen()
    {
        const QScreen* screen = m_window->screen() ? m_window->screen() : QGuiApplication::primaryScreen();
        if (!screen || m_window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
            return;
        const QRect frame = m_window->frameGeometry();
        const QPoint wanted = m_placed && !m_framed ? *m_placed : frame.topLeft();
        const QPoint whole = wholeIn(QRect(wanted, frame.size()), screen->availableGeometry());
        if (whole != frame.topLeft())
            m_window->move(whole);
    }

    // A loaded machine may activate the window before its manager has drawn the frame, which
    // then grows around the client area and past the screen's edge: the place holds until then.
    bool framedAndActive() const { return m_window->isActiveWindow() && m_window->frameGeometry() != m_window->geometry(); }

    // How often, and how many times, an unframed window is looked at again: ten seconds in all,
    // far above a loaded machine's wait for its window manager.
    static constexpr int kSettleStepMs = 50;
    static constexpr int kSettleSteps = 200;

    QWidget* m_window;
    QTimer m_settle;
    int m_settleSteps = 0;
    std::optional<QPoint> m_placed;   // the frame's top-left corner asked for, if any
    bool m_framed = false;            // shown, framed and active since the last placing
};

} // namespace

void keepWholeOnScreen(QWidget* window)
{
    FrameKeeper::of(window);
}

void placeAt(QWidget* window, int leftTwips, int topTwips)
{
    FrameKeeper::of(window).placeAt(QPoint(twips(leftTwips), twips(topTwips)));
}

QString withoutAccessKey(const QString& caption)
{
    QString plain;
    for (int i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size() && !caption[i + 1].isSpace())
            ++i;
        plain += caption[i];
    }
    return plain;
}

void centreOnScreen(QWidget* window)
{
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    window->adjustSize();
    const QRect frame = window->frameGeometry();
    FrameKeeper::of(window).placeAt(area.center() - QRect(QPoint(), frame.size()).center());
}

QPushButton* newButton(const QString& name, const QString& caption)
{
    auto* button = new QPushButton(caption);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

QPushButton* newButton(QWidget* owner, const char* name, const QString& caption)
{
    QPushButton* button = newButton(QString::fromLatin1(name), caption);
    button->setParent(owner);
    return button;
}

QPushButton* newDefaultButton(QWidget* owner, const char* name, const QString& caption)
{
    QPushButton* button = newButton(owner, name, caption);
    button->setDefault(true);
    enterPresses(owner, button);
    return button;
}

namespace {

constexpr char kEnterRule[] = "cardioEnterRule";
constexpr char kEnterPresses[] = "cardioEnterPresses";

bool isEnter(const QKeyEvent* key)
{
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    return enter && (key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier);
}

bool isPrompt(const QWidget* window)
{
    return qobject_cast<const QMessageBox*>(window) || qobject_cast<const QFileDialog*>(window)
        || qobject_cast<const QInputDialog*>(window) || qobject_cast<const QProgressDialog*>(window)
        || qobject_cast<const QAbstractPrintDialog*>(window);
}

// The declaration that holds for a control: its own, else that of the nearest frame or window
// around it that declares one.
struct Declared {
    EnterRule rule = EnterRule::MovesOn;
    QPointer<QAbstractButton> button;
    std::function<bool()> check;
    bool own = false;
};

// The check a control's Enter runs, kept by the control.
class EnterCheck : public QObject {
public:
    EnterCheck(QObject* control, std::function<bool()> passes) : QObject(control), passes(std::move(passes))
    {
        setObjectName(QString::fromLatin1(kEnterCheck));
    }
    static constexpr char kEnterCheck[] = "cardioEnterCheck";
    std::function<bool()> passes;
};
Declared declaredFor(QWidget* control)
{
    for (QWidget* at = control; at; at = at->isWindow() ? nullptr : at->parentWidget()) {
        const QVariant rule = at->property(kEnterRule);
        if (!rule.isValid())
            continue;
        const auto* check = at->findChild<EnterCheck*>(QString::fromLatin1(EnterCheck::kEnterCheck), Qt::FindDirectChildrenOnly);
        return {EnterRule(rule.toInt()), at->property(kEnterPresses).value<QPointer<QAbstractButton>>(),
                check ? check->passes : std::function<bool()>(), at == control};
    }
    return {};
}

void press(QAbstractButton* button)
{
    if (button && button->isVisible() && button->isEnabled())
        button->click();
}

void moveOnAsTab(QWidget* window)
{
    QWidget* focused = window->focusWidget();
    if (!focused)
        return;
    // Tab inside a date or a number walks its parts; Enter leaves the box.
    if (qobject_cast<QAbstractSpinBox*>(focused)) {
        focusNextField(focused);
        return;
    }
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QCoreApplication::sendEvent(focused, &tab);
}

// Gives each Enter pressed in a dialog's control to the control, and what the control leaves
// unused to its declaration; the window itself never sees the key, so it presses no default of
// Qt's own.
class EnterByDeclaration : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType() || !isEnter(static_cast<QKeyEvent*>(event)))
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        if (!m_giving.empty() && m_giving.back().control == widget)
            return false;
        if (!m_giving.empty() && m_giving.back().window == widget) {
            m_giving.back().leftUnused = true;
            return true;
        }
        if (!m_giving.empty() && m_giving.back().control && widget->isAncestorOf(m_giving.back().control))
            return false;   // on its way up from the control
        QWidget* window = widget->window();
        if (widget == window || !qobject_cast<QDialog*>(window) || isPrompt(window))
            return false;
        enter(widget, window, *static_cast<QKeyEvent*>(event));
        return true;
    }

private:
    void enter(QWidget* control, QWidget* window, const QKeyEvent& key)
    {
        const Declared declared = declaredFor(control);
        if (declared.own && declared.rule == EnterRule::Presses) {
            press(declared.button);
            return;
        }
        if (declared.rule == EnterRule::Checks) {
            bool passed = false;
            guardedCommand([&] { passed = declared.check(); });
            if (passed)
                moveOnAsTab(window);
            return;
        }
        if (auto* button = qobject_cast<QAbstractButton*>(control); button && !button->isCheckable() && !declared.own) {
            button->click();
            return;
        }
        if (!giveToControl(control, window, key))
            return;
        switch (declared.rule) {
        case EnterRule::MovesOn: moveOnAsTab(window); break;
        case EnterRule::StaysPut: break;
        case EnterRule::Presses: press(declared.button); break;
        case EnterRule::Checks: break;
        }
    }

    // The control's own Enter; true when the key came back unused to the window.
    bool giveToControl(QWidget* control, QWidget* window, const QKeyEvent& key)
    {
        QPointer<QWidget> shown = window;
        m_giving.push_back({control, window});
        QKeyEvent copy(key.type(), key.key(), key.modifiers(), key.text(), key.isAutoRepeat(), ushort(key.count()));
        QCoreApplication::sendEvent(control, &copy);
        const bool unused = m_giving.back().leftUnused;
        m_giving.pop_back();
        return unused && shown && shown->isVisible();
    }

    // The Enters being given to their controls, the latest last: a control's Enter may open a
    // window whose own Enter is given meanwhile.
    struct Giving {
        QPointer<QWidget> control;
        QPointer<QWidget> window;
        bool leftUnused = false;
    };
    std::vector<Giving> m_giving;
};

} // namespace

void enterFollowsDeclarations(QCoreApplication& application)
{
    application.installEventFilter(new EnterByDeclaration(&application));
}

void declareEnter(QWidget* control, EnterRule rule)
{
    control->setProperty(kEnterRule, int(rule));
}

void enterChecks(QWidget* control, std::function<bool()> passes)
{
    delete control->findChild<EnterCheck*>(QString::fromLatin1(EnterCheck::kEnterCheck), Qt::FindDirectChildrenOnly);
    new EnterCheck(control, std::move(passes));
    declareEnter(control, EnterRule::Checks);
}

void enterPresses(QWidget* control, QAbstractButton* button)
{
    declareEnter(control, EnterRule::Presses);
    control->setProperty(kEnterPresses, QVariant::fromValue(QPointer<QAbstractButton>(button)));
}

QLineEdit* newField(QWidget* owner, const char* name, bool readOnly)
{
    auto* field = new QLineEdit(owner);
    field->setObjectName(QString::fromLatin1(name));
    field->setReadOnly(readOnly);
    return field;
}

QCheckBox* newCheckBox(QWidget* owner, const char* name, const QString& caption)
{
    auto* box = new QCheckBox(caption, owner);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

QGroupBox* fieldFrame(QWidget* owner, const QString& title, std::initializer_list<std::pair<const char*, QLineEdit*>> rows)
{
    auto* frame = new QGroupBox(title, owner);
    auto* layout = new QFormLayout(frame);
    for (const auto& [caption, field] : rows)
        layout->addRow(QString::fromLatin1(caption), field);
    return frame;
}

void maximize(QWidget* window)
{
    if (const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen())
        window->setGeometry(screen->availableGeometry());
    window->setWindowState(window->windowState() | Qt::WindowMaximized);
}

int widthForText(const QLineEdit* box, const QString& text)
{
    QStyleOptionFrame option;
    option.initFrom(box);
    option.lineWidth = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
    // The text, the line edit's own two pixels each side, one for the cursor, and the margins.
    const QMargins margins = box->textMargins() + box->contentsMargins();
    const int inner = box->fontMetrics().horizontalAdvance(text) + 2 * 2 + 1 + margins.left() + margins.right();
    return box->style()->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(inner, box->fontMetrics().height()), box).width();
}

void showLines(QTextEdit* box, int lines)
{
    if (lines == 1) {
        box->setLineWrapMode(QTextEdit::NoWrap);
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    const int margins = 2 * (box->frameWidth() + int(box->document()->documentMargin()));
    box->setFixedHeight(lines * box->fontMetrics().lineSpacing() + margins);
}

namespace {
const char* const kWidensForText = "widensForText";
}

// The box's least width raised towards the width wanted, as far as its window still fits the
// screen (found by halving: the window's least width follows the box's, not always one for one).
void widenWithinTheScreen(QLineEdit* box, int wanted)
{
    auto* window = dynamic_cast<ScreenBound*>(box->window());
    const auto fitsAt = [box, window](int width) {
        box->setMinimumWidth(width);
        return window->stillFitsTheScreen(box);
    };
    int fits = box->minimumWidth();
    if (!window) {
        box->setMinimumWidth(wanted);
        return;
    }
    if (fitsAt(wanted))
        return;
    int over = wanted;
    while (over - fits > 1) {
        const int middle = (fits + over) / 2;
        (fitsAt(middle) ? fits : over) = middle;
    }
    // Measured once more, so that the window's layout sees the width kept, not the last one tried.
    fitsAt(fits);
}

void showsWholeText(QLineEdit* box)
{
    box->setProperty(kWidensForText, true);
    QObject::connect(box, &QLineEdit::textChanged, box, [box](const QString& text) {
        const int wanted = widthForText(box, text);
        if (wanted > box->minimumWidth())
            widenWithinTheScreen(box, wanted);
        const bool cut = wanted > box->minimumWidth();
        box->setToolTip(cut ? text : QString());
        if (cut && box->isReadOnly())
            box->setCursorPosition(0);
    });
}

bool widensForText(const QLineEdit* box) { return box->property(kWidensForText).toBool(); }

namespace {
class EscIgnored : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        return event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Cancel);
    }
};
} // namespace

void ignoresEsc(QWidget* window) { window->installEventFilter(new EscIgnored(window)); }

void focusNextField(QWidget* from)
{
    // As Tab does: on to the next control that takes the focus, past captions and past
    // controls that do not keep it (a tab widget whose tabs take none).
    for (QWidget* next = from->nextInFocusChain(); next != from; next = next->nextInFocusChain()) {
        if (!((next->focusPolicy() & Qt::TabFocus) && next->isVisible() && next->isEnabled()))
            continue;
        next->setFocus(Qt::TabFocusReason);
        if (from->window()->focusWidget() != from)
            return;
    }
}

namespace {
// A control that keeps what is typed into it: no button, no read-only box.
bool takesTyping(const QWidget* control)
{
    if (qobject_cast<const QAbstractButton*>(control))
        return false;
    if (const auto* line = qobject_cast<const QLineEdit*>(control))
        return !line->isReadOnly();
    if (const auto* text = qobject_cast<const QTextEdit*>(control))
        return !text->isReadOnly();
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(control))
        return !plain->isReadOnly();
    return true;
}
} // namespace

void focusNextTypedField(QWidget* from)
{
    for (QWidget* next = from->nextInFocusChain(); next != from; next = next->nextInFocusChain()) {
        if (!((next->focusPolicy() & Qt::TabFocus) && next->isVisible() && next->isEnabled() && takesTyping(next)))
            continue;
        next->setFocus(Qt::TabFocusReason);
        if (from->window()->focusWidget() == next)
            return;
    }
}

namespace {

// A control that Tab stops at, as Qt's own walk finds it.
bool tabStop(const QWidget* control)
{
    return (control->focusPolicy() & Qt::TabFocus) && control->isVisible() && control->isEnabled() && !control->focusProxy();
}

// A box of text of its own: not the inner box of a spin box, a pick list or a list's cell editor.
bool ownTextBox(const QWidget* w)
{
    if (!qobject_cast<const QLineEdit*>(w) && !qobject_cast<const QTextEdit*>(w) && !qobject_cast<const QPlainTextEdit*>(w))
        return false;
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (qobject_cast<const QAbstractSpinBox*>(p) || qobject_cast<const QComboBox*>(p) || qobject_cast<const QAbstractItemView*>(p))
            return false;
    return true;
}

// The control a box stands beside: the nearest one left of it on its line, in its own frame,
// that Tab stops at; none when nothing stands there.
QWidget* controlBeside(const QWidget* box)
{
    const QWidget* window = box->window();
    const QRect at(box->mapTo(window, QPoint()), box->size());
    QWidget* beside = nullptr;
    int nearest = 0;
    for (QWidget* w : box->parentWidget()->findChildren<QWidget*>()) {
        const QRect r(w->mapTo(window, QPoint()), w->size());
        if (w == box || !tabStop(w) || r.right() >= at.left() || r.top() > at.center().y() || r.bottom() < at.center().y())
            continue;
        if (!beside || r.right() > nearest) {
            beside = w;
            nearest = r.right();
        }
    }
    return beside;
}

// The focus moved on from a control as Tab (forward) or Shift+Tab moves it, past the keyless
// box that was clicked.
void tabOnFrom(QWidget* from, const QWidget* passed, bool forward)
{
    const QWidget* was = from->window()->focusWidget();
    for (QWidget* next = forward ? from->nextInFocusChain() : from->previousInFocusChain(); next != from;
         next = forward ? next->nextInFocusChain() : next->previousInFocusChain()) {
        if (next == passed || passed->isAncestorOf(next) || !tabStop(next))
            continue;
        next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        if (from->window()->focusWidget() != was)
            return;
    }
}

// Watches the text boxes of one window, and holds the stand-in (a control of no size, which
// ignores the keys) that takes the focus for a disabled box that was clicked.
class KeylessBoxes : public QObject {
public:
    explicit KeylessBoxes(QWidget* window) : QObject(window), m_standIn(new QWidget(window))
    {
        m_standIn->setObjectName(QStringLiteral("keysStandIn"));
        m_standIn->setFixedSize(0, 0);
        m_standIn->installEventFilter(this);
        m_standIn->show();
        for (QWidget* box : window->findChildren<QWidget*>())
            if (ownTextBox(box))
                box->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* box = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::MouseButtonPress && box != m_standIn && !box->isEnabled()) {
            m_clicked = box;
            m_standIn->setFocus(Qt::MouseFocusReason);
            return false;
        }
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool forward = key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier);
        const bool backward = key->key() == Qt::Key_Backtab || (key->key() == Qt::Key_Tab && (key->modifiers() & Qt::ShiftModifier));
        if ((!forward && !backward) || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
            return false;
        QWidget* from = box == m_standIn ? m_clicked.data() : box;
        if (!from || (from == box && (takesTyping(box) || tabStop(box))))
            return false;
        QWidget* beside = controlBeside(from);
        if (beside && !forward)
            beside->setFocus(Qt::BacktabFocusReason);
        else
            tabOnFrom(beside ? beside : from, from, forward);
        return true;
    }

private:
    QWidget* m_standIn;
    QPointer<QWidget> m_clicked;   // the disabled box the stand-in took the keys for
};

} // namespace

void keylessBoxesPassTabOn(QWidget* window)
{
    new KeylessBoxes(window);
}

QString shownText(QString stored)
{
    return stored.replace(QLatin1Char('`'), QLatin1Char('\''));
}

namespace {
constexpr int kStoredTextRole = Qt::UserRole + 0x100;
} // namespace

QTableWidgetItem* storedItem(const QString& stored)
{
    auto* item = new QTableWidgetItem(shownText(stored));
    if (item->text() != stored)
        item->setData(kStoredTextRole, stored);
    return item;
}

QString cellText(const QTableWidget* grid, int row, int column)
{
    const QTableWidgetItem* item = grid->item(row, column);
    if (!item)
        return {};
    const QVariant stored = item->data(kStoredTextRole);
    return stored.isValid() ? stored.toString() : item->text();
}

namespace {
constexpr char kStoredText[] = "cardioStoredText";
constexpr char kShownStoredText[] = "cardioShownStoredText";
} // namespace

void showStored(QLineEdit* box, const QString& stored)
{
    const QString shown = box->isReadOnly() ? shownText(stored) : stored;
    box->setProperty(kStoredText, stored);
    box->setProperty(kShownStoredText, shown);
    box->setText(shown);
}

QString storedText(const QLineEdit* box)
{
    const QVariant shown = box->property(kShownStoredText);
    if (shown.isValid() && shown.toString() == box->text())
        return box->property(kStoredText).toString();
    return box->text();
}

namespace {
constexpr int kStoredItemRole = Qt::UserRole + 0x101;
} // namespace

void addStoredItems(QComboBox* list, const QStringList& stored)
{
    for (const QString& text : stored) {
        list->addItem(shownText(text));
        list->setItemData(list->count() - 1, text, kStoredItemRole);
    }
}

void showStored(QComboBox* list, const QString& stored)
{
    const int item = list->findData(stored, kStoredItemRole, Qt::MatchExactly);
    if (item >= 0)
        list->setCurrentIndex(item);
    else
        list->setCurrentText(stored);
}

QString storedText(const QComboBox* list)
{
    const int item = list->findText(list->currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive);
    const QVariant stored = item >= 0 ? list->itemData(item, kStoredItemRole) : QVariant();
    return stored.isValid() ? stored.toString() : list->currentText();
}

bool leftForAnotherField(const QEvent* event)
{
    if (event->type() != QEvent::FocusOut)
        return false;
    const Qt::FocusReason reason = static_cast<const QFocusEvent*>(event)->reason();
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

void TypedTextFilter::install(QWidget* field, bool upperCase, bool backticks)
{
    // A second install replaces the rules of the first: the binding that stores the field,
    // fitted last, decides what its typing becomes.
    if (auto* present = field->findChild<TypedTextFilter*>(QStringLiteral("TypedTextFilter"), Qt::FindDirectChildrenOnly)) {
        present->m_upperCase = upperCase;
        present->m_backticks = backticks;
        return;
    }
    auto* filter = new TypedTextFilter(field, upperCase, backticks);
    filter->setObjectName(QStringLiteral("TypedTextFilter"));
    field->installEventFilter(filter);
}

bool TypedTextFilter::upperCases(const QWidget* field)
{
    const auto* present = field->findChild<TypedTextFilter*>(QStringLiteral("TypedTextFilter"), Qt::FindDirectChildrenOnly);
    return present && present->m_upperCase;
}

bool TypedTextFilter::installed(const QWidget* field)
{
    return field->findChild<QObject*>(QStringLiteral("TypedTextFilter"), Qt::FindDirectChildrenOnly) != nullptr;
}

bool TypedTextFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    QString text = key->text();
    if (text.isEmpty() || !text.at(0).isPrint())
        return QObject::eventFilter(watched, event);
    QString changed = text;
    if (m_backticks)
        changed.replace(QLatin1Char('\''), QLatin1Char('`'));
    if (m_upperCase)
        changed = changed.toUpper();
    if (changed == text)
        return QObject::eventFilter(watched, event);
    QKeyEvent replacement(QEvent::KeyPress, key->key(), key->modifiers(), changed, key->isAutoRepeat(), ushort(key->count()));
    QApplication::sendEvent(watched, &replacement);
    return true;
}

} // namespace cardio::ui
