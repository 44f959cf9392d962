/*
 * Keeps entry boxes in two shared structures: m_boxes finds a box by its field for filling and
 * reading, m_walk holds the order for Enter and Tab. A derived page first makes its boxes and the
 * OK button on the grid, then calls walkInOrder, which links only what exists by then. Values come
 * in through setValues and go out through values, with PageDialog holding the set of fields.
 */
#include "results/multiecho/BoxPage.h"
#include "platform/ui/FormBehaviour.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>

namespace cardio::results::multiecho {

namespace {

const char* const kLook = "QDialog, QFrame, QLabel { background: rgb(62, 118, 210); color: rgb(192, 255, 255); }"
                          "QLineEdit, QPlainTextEdit { background: rgb(192, 255, 255); color: black; font-weight: bold; }"
                          "QLineEdit[caption=\"true\"] { background: rgb(62, 118, 210); color: rgb(192, 255, 255); }";

QString textOf(const QWidget* box)
{
    // entry() puts only these two kinds of box into m_boxes, which is what the static cast below
    // relies on; a third kind needs its own branch here.
    if (auto* line = qobject_cast<const QLineEdit*>(box))
        return line->text();
    return static_cast<const QPlainTextEdit*>(box)->toPlainText();
}

} // namespace

QString BoxPage::boxName(const QString& field)
{
    // The field must be a stem without digits followed by a number: "Measure5" splits into
    // "Measure" and 5, giving txtMeasure(4).
    static const QRegularExpression split(QStringLiteral("^(\\D+)(\\d+)$"));
    const QRegularExpressionMatch m = split.match(field);
    return QStringLiteral("txt%1(%2)").arg(m.captured(1)).arg(m.captured(2).toInt() - 1);
}

BoxPage::BoxPage(QWidget* parent, bool titleBar) : PageDialog(parent)
{
    setWindowFlags(titleBar ? Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint : Qt::Dialog | Qt::FramelessWindowHint);
    setStyleSheet(QString::fromLatin1(kLook));
}

QWidget* BoxPage::entry(QGridLayout* grid, const QString& field, int row, int column, bool multiLine)
{
    QWidget* box = multiLine ? static_cast<QWidget*>(new QPlainTextEdit) : new QLineEdit;
    box->setObjectName(boxName(field));
    if (multiLine)
        box->setFixedHeight(ui::twips(580));
    box->installEventFilter(this);
    grid->addWidget(box, row, column);
    m_boxes.insert(field, box);
    m_walk << box;
    return box;
}

QLineEdit* BoxPage::captionBox(QGridLayout* grid, const QString& name, const QString& text, int row, int column, bool enterMoves)
{
    auto* box = new QLineEdit(text);
    if (enterMoves)
        box->installEventFilter(this);
    box->setObjectName(name);
    // Set before the box joins the styled page, since a style sheet does not re-evaluate a
    // property selector when the property changes later.
    box->setProperty("caption", true);
    grid->addWidget(box, row, column);
    m_captions << box;
    return box;
}

QPushButton* BoxPage::addOk(QGridLayout* grid, int row, int column)
{
    m_ok = ui::newButton(QStringLiteral("cmdOK"), QStringLiteral("&OK"));
    // Buttons in a QDialog are auto-default, so Enter in a box without the event filter would
    // otherwise press OK and close the page.
    m_ok->setAutoDefault(false);
    grid->addWidget(m_ok, row, column);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    return m_ok;
}

void BoxPage::walkInOrder()
{
    // Neighbours are linked in pairs: entries a and b with caption c give a-b, b-OK, OK-c.
    const QList<QWidget*> walk = m_walk + QList<QWidget*>{m_ok} + m_captions;
    for (qsizetype i = 1; i < walk.size(); ++i)
        setTabOrder(walk[i - 1], walk[i]);
}

void BoxPage::setValues(const ::PageValues& values)
{
    PageDialog::setValues(values);
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        QWidget* box = m_boxes.value(it.key());
        if (auto* line = qobject_cast<QLineEdit*>(box))
            line->setText(it.value());
        else if (auto* text = qobject_cast<QPlainTextEdit*>(box))
            text->setPlainText(it.value());
    }
}

::PageValues BoxPage::values() const
{
    ::PageValues values = PageDialog::values();
    // A field without a box keeps the value PageDialog holds, so it survives the exchange
    // unchanged.
    for (auto it = values.begin(); it != values.end(); ++it)
        if (const QWidget* box = m_boxes.value(it.key()))
            it.value() = textOf(box);
    return values;
}

void BoxPage::showEvent(QShowEvent* event)
{
    PageDialog::showEvent(event);
    move(0, 0);
    if (!m_walk.isEmpty() && m_walk.first()->isVisible())
        m_walk.first()->setFocus();
}

bool BoxPage::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (auto* text = qobject_cast<QPlainTextEdit*>(watched))
                text->insertPlainText(QStringLiteral("\n"));
            // The event is consumed below, so the multi-line box never sees Enter itself; that is
            // why its line break is inserted by hand before focus moves.
            focusNextChild();
            return true;
        }
    }
    return PageDialog::eventFilter(watched, event);
}

} // namespace cardio::results::multiecho
