/*
 * Turns a declared list of captions, value boxes, frames and widgets into a dialog page. The
 * chained calls on a Sheet only collect declarations; declare() copies the sheet into a page
 * opener, and each opening builds a new SheetPage from that copy. The page's constructor makes the
 * frames first, because everything else finds its grid by frame name, and then sets the tab order
 * from the order in which the boxes were declared. Values enter and leave as strings keyed by
 * field through setValues() and values(), while the page's event filter moves Enter along that tab
 * order.
 */
#include "results/framework/Sheet.h"
#include "controls/PageDialog.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Prompts.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>

namespace cardio::results {

namespace {

// Reads either kind of value box. The static cast holds because addBox() puts nothing but line
// edits and plain text edits among the boxes, so a third kind of box needs its own branch here.
QString textOf(const QWidget* box)
{
    if (auto* line = qobject_cast<const QLineEdit*>(box))
        return line->text();
    return static_cast<const QPlainTextEdit*>(box)->toPlainText();
}

// Typing stops at the box's limit; a longer text the form puts in is kept whole.
class TypingLimit : public QObject {
public:
    // The box is the filter's parent and deletes it, so nobody else has to keep the pointer.
    TypingLimit(QLineEdit* box, int limit) : QObject(box), m_limit(limit) { box->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const QString typed = static_cast<QKeyEvent*>(event)->text();
        // Keys that type nothing printable, such as arrows, Backspace and Enter, pass even when
        // the box is full; otherwise the user could not shorten the text.
        if (typed.isEmpty() || !typed.front().isPrint())
            return false;
        const auto* box = static_cast<QLineEdit*>(watched);
        // Selected characters are not counted because the key replaces them. With a limit of 5 and
        // "12345" in the box, one more digit makes 6 and is swallowed, but with two characters
        // selected it makes 4 and goes in.
        return box->text().size() - box->selectedText().size() + typed.size() > m_limit;
    }

private:
    int m_limit;
};

// The dialog of a sheet: its boxes by field, Enter walking them as declared, OK handing every
// box back; each showing opens at the top left corner with the first box focused.
class SheetPage : public PageDialog {
public:
    SheetPage(QWidget* parent, const Sheet& sheet) : PageDialog(parent)
    {
        setObjectName(sheet.name());
        setWindowFlags(sheet.titleBar() ? Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                                        : Qt::Dialog | Qt::FramelessWindowHint);
        if (!sheet.title.isEmpty())
            setWindowTitle(sheet.title);
        setStyleSheet(sheet.look);
        // The dialog's own grid is filed under the empty name, so a Placement that names no frame
        // lands in it.
        m_grids.insert(QString(), new QGridLayout(this));
        // A frame placed inside another must be declared after it: gridOf() finds just the grids
        // made so far and gives null for a name it does not know. Each grid joins its parent
        // before it gets widgets, so that these become children of the dialog as they are added.
        for (const Sheet::Frame& frame : sheet.frames()) {
            auto* grid = new QGridLayout;
            if (frame.spacing >= 0)
                grid->setSpacing(frame.spacing);
            gridOf(frame.at)->addLayout(grid, frame.at.row, frame.at.column, frame.at.rowSpan, frame.at.columnSpan);
            m_grids.insert(frame.name, grid);
        }
        for (const Binding& b : sheet.boxes())
            addBox(b, sheet);
        for (const Sheet::Piece& piece : sheet.pieces())
            put(piece.make(this), piece.at);
        // Caption boxes are kept apart from m_walk so that they come last in the tab order,
        // wherever they were declared.
        QList<QWidget*> captionBoxes;
        for (const Sheet::Text& text : sheet.captions())
            if (QWidget* box = addText(text, sheet.textAlignment))
                captionBoxes << box;
        m_ok = ui::newButton(sheet.okName(), QStringLiteral("&OK"));
        put(m_ok, sheet.okCell(), sheet.okAlignment);
        // The space a frame at the top does not need goes to a row below its last.
        for (const Sheet::Frame& frame : sheet.frames())
            if (frame.top)
                m_grids.value(frame.name)->setRowStretch(m_grids.value(frame.name)->rowCount(), 1);
        ui::connectGuarded(m_ok, &QPushButton::clicked, this, [this] { accept(); });
        // The place of OK in the walk. With five boxes and okAfter() naming the third, indexOf
        // gives 2 and okAt is 3: three boxes, OK, then the other two. A field that has no box
        // gives -1 + 1 = 0, which puts OK first.
        const qsizetype okAt = sheet.okAfter().isEmpty() ? m_walk.size() : m_walk.indexOf(m_boxes.value(sheet.okAfter())) + 1;
        const QList<QWidget*> walk = m_walk.mid(0, okAt) + QList<QWidget*>{m_ok} + m_walk.mid(okAt) + captionBoxes;
        // Each call links one pair, so the pairs must run from front to back to form a single
        // chain. focusNextChild() in the event filter follows this chain.
        for (qsizetype i = 1; i < walk.size(); ++i)
            setTabOrder(walk[i - 1], walk[i]);
    }

protected:
    void setValues(const ::PageValues& values) override
    {
        PageDialog::setValues(values);
        for (auto it = values.cbegin(); it != values.cend(); ++it) {
            // A key without a box gives null, both casts then fail and the value is passed over;
            // it stays with the values handed to PageDialog.
            QWidget* box = m_boxes.value(it.key());
            if (auto* line = qobject_cast<QLineEdit*>(box))
                line->setText(it.value());
            else if (auto* text = qobject_cast<QPlainTextEdit*>(box))
                text->setPlainText(it.value());
        }
    }

    ::PageValues values() const override
    {
        ::PageValues values = PageDialog::values();
        // Only keys that PageDialog already holds are refreshed from their boxes. A value without
        // a box goes back as it came, and a box whose key is not among them adds nothing.
        for (auto it = values.begin(); it != values.end(); ++it)
            if (const QWidget* box = m_boxes.value(it.key()))
                it.value() = textOf(box);
        return values;
    }

    void showEvent(QShowEvent* event) override
    {
        PageDialog::showEvent(event);
        move(0, 0);
        // A hidden first box is left alone, since focus set on it would not show.
        if (!m_walk.isEmpty() && m_walk.first()->isVisible())
            m_walk.first()->setFocus();
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                // A multi-line box gets its line break at the cursor and then loses the focus like
                // the other boxes, so one Enter does both.
                if (auto* text = qobject_cast<QPlainTextEdit*>(watched))
                    text->insertPlainText(QStringLiteral("\n"));
                focusNextChild();
                // The key ends here. Passed on, it could reach the dialog, where Enter may press a
                // default button and close the page in the middle of the walk.
                return true;
            }
        }
        return PageDialog::eventFilter(watched, event);
    }

private:
    QGridLayout* gridOf(const Placement& at) const { return m_grids.value(at.frame); }

    void put(QWidget* widget, const Placement& at, Qt::Alignment align = {})
    {
        gridOf(at)->addWidget(widget, at.row, at.column, at.rowSpan, at.columnSpan, align);
    }

    void addBox(const Binding& b, const Sheet& sheet)
    {
        QWidget* box = nullptr;
        // The alignment and the typing limit below are for single-line boxes; a memo takes
        // neither.
        if (b.widget == Widget::Memo) {
            box = new QPlainTextEdit;
            box->setFixedHeight(ui::twips(580));
        } else {
            auto* line = new QLineEdit;
            if (sheet.boxAlignment)
                line->setAlignment(sheet.boxAlignment);
            // The binding's own limit wins over the sheet's: maxLength 3 with typingLimit 10 stops
            // at 3, and 0 in both means no filter. QLineEdit's own maximum length would not do, as
            // it also cuts text set by the program.
            if (const int limit = b.maxLength > 0 ? b.maxLength : sheet.typingLimit; limit > 0)
                new TypingLimit(line, limit);
            box = line;
        }
        box->setObjectName(b.control);
        box->installEventFilter(this);
        put(box, b.place);
        // The field must be unique within the sheet: a second box for it would replace the first
        // here, and the first would no longer be filled or read although it stays in the walk.
        m_boxes.insert(b.column, box);
        m_walk << box;
    }

    // A label, or a caption box (returned).
    QWidget* addText(const Sheet::Text& text, Qt::Alignment align)
    {
        if (text.box.isEmpty()) {
            auto* label = new QLabel(text.text);
            label->setObjectName(text.name);
            if (text.heading)
                label->setProperty("heading", true);
            // The text's own alignment comes before the sheet's; with neither, the label keeps its
            // default.
            if (const Qt::Alignment chosen = text.align ? text.align : align)
                label->setAlignment(chosen);
            put(label, text.at);
            return nullptr;
        }
        auto* box = new QLineEdit(text.text);
        // Wide enough for the whole caption plus two average characters for the box's margins.
        box->setMinimumWidth(box->fontMetrics().horizontalAdvance(text.text) + box->fontMetrics().averageCharWidth() * 2);
        // Without the filter the box is still reached by the walk, but Enter in it is not turned
        // into a move.
        if (text.enterMoves)
            box->installEventFilter(this);
        box->setObjectName(text.box);
        box->setProperty("caption", true);
        put(box, text.at);
        return box;
    }

    QHash<QString, QGridLayout*> m_grids;   // by frame; the sheet's own under no name
    QHash<QString, QWidget*> m_boxes;       // by field
    // The value boxes in declared order, without OK and the caption boxes.
    QList<QWidget*> m_walk;
    QPushButton* m_ok = nullptr;
};

} // namespace

Sheet::Sheet(const QString& name, bool titleBar) : m_name(name), m_titleBar(titleBar) {}

// Fields count from 1 and box names from 0, so "Measure12" becomes txtMeasure(11). The pattern
// wants non-digits followed by a closing number; a field of another shape needs its name set
// through the binding that box() returns.
QString Sheet::boxName(const QString& field)
{
    static const QRegularExpression split(QStringLiteral("^(\\D+)(\\d+)$"));
    const QRegularExpressionMatch m = split.match(field);
    return QStringLiteral("txt%1(%2)").arg(m.captured(1)).arg(m.captured(2).toInt() - 1);
}

QString Sheet::field(const char* stem, int n) { return QString::fromLatin1(stem) + QString::number(n); }

Placement Sheet::cell(int row, int column, int columnSpan, const QString& frame)
{
    return {.frame = frame, .row = row, .column = column, .columnSpan = columnSpan};
}

Sheet& Sheet::value(const QString& field, Placement at, bool multiLine)
{
    box(field, std::move(at), multiLine);
    return *this;
}

// The reference points into m_boxes and may dangle once another box is added, so finish with it
// before the next declaration.
Binding& Sheet::box(const QString& field, Placement at, bool multiLine)
{
    Binding b = Binding::member(field, field);
    b.control = boxName(field);
    b.place = std::move(at);
    if (multiLine)
        b.widget = Widget::Memo;
    m_boxes << b;
    return m_boxes.last();
}

Sheet& Sheet::text(const QString& text, Placement at, Qt::Alignment align, const QString& name)
{
    m_texts << Text{.text = text, .at = std::move(at), .name = name, .align = align};
    return *this;
}

Sheet& Sheet::heading(const QString& text, Placement at)
{
    m_texts << Text{.text = text, .at = std::move(at), .heading = true};
    return *this;
}

// A non-empty `box` is what makes addText() build an edit box instead of a label.
Sheet& Sheet::captionBox(const QString& box, const QString& text, Placement at, bool enterMoves)
{
    m_texts << Text{.text = text, .at = std::move(at), .box = box, .enterMoves = enterMoves};
    return *this;
}

Sheet& Sheet::frame(const QString& name, Placement at, int spacing, bool top)
{
    m_frames << Frame{name, std::move(at), spacing, top};
    return *this;
}

Sheet& Sheet::piece(std::function<QWidget*(QDialog*)> make, Placement at, Qt::Alignment align)
{
    m_pieces << Piece{std::move(make), std::move(at), align};
    return *this;
}

// The position moves on for an empty text too: "A", "" and "C" from row 2 put A in row 2 and C in
// row 4.
Sheet& Sheet::texts(const QStringList& texts, Placement from, bool across)
{
    for (const QString& t : texts) {
        if (!t.isEmpty())
            text(t, from);
        (across ? from.column : from.row) += 1;
    }
    return *this;
}

Sheet& Sheet::values(const QStringList& fields, Placement from)
{
    for (const QString& f : fields) {
        value(f, from);
        ++from.row;
    }
    return *this;
}

// Both ends are included: 3 to 5 from row 1 puts the fields in rows 1, 2 and 3. Nothing is added
// when `first` is greater than `last`.
Sheet& Sheet::values(const char* stem, int first, int last, Placement from)
{
    for (int n = first; n <= last; ++n, ++from.row)
        value(field(stem, n), from);
    return *this;
}

// A row takes three columns from `from` on. A null normal text leaves the third cell free, and the
// next row still starts one row down.
Sheet& Sheet::measures(const QList<Measure>& rows, const char* stem, int first, Placement from)
{
    for (qsizetype i = 0; i < rows.size(); ++i) {
        Placement at = from;
        at.row += int(i);
        text(QString::fromUtf8(rows[i].caption), at);
        ++at.column;
        value(field(stem, first + int(i)), at);
        ++at.column;
        if (rows[i].normal)
            text(QString::fromUtf8(rows[i].normal), at);
    }
    return *this;
}

// The pair gets a small frame of its own, named after the field, so that it fills one cell of the
// outer grid. The prefix keeps that name apart from the frames a form names itself.
Sheet& Sheet::captioned(const QString& caption, const QString& field, Placement at)
{
    const QString name = QStringLiteral("captioned:") + field;
    frame(name, std::move(at));
    text(caption, cell(0, 0, 1, name));
    value(field, cell(0, 1, 1, name));
    return *this;
}

// `byRow` changes the walk, not the cells. Two rows by three columns are declared as (0,0), (1,0),
// (0,1) and so on by default, and as (0,0), (0,1), (0,2), (1,0) by row.
Sheet& Sheet::grid(int rows, int columns, const std::function<QString(int, int)>& fieldAt, Placement from, bool byRow)
{
    const int outer = byRow ? rows : columns, inner = byRow ? columns : rows;
    for (int o = 0; o < outer; ++o)
        for (int i = 0; i < inner; ++i) {
            const int r = byRow ? o : i, c = byRow ? i : o;
            if (const QString f = fieldAt(r, c); !f.isEmpty()) {
                Placement at = from;
                at.row += r;
                at.column += c;
                value(f, at);
            }
        }
    return *this;
}

Sheet& Sheet::ok(Placement at, const QString& name, const QString& after)
{
    m_ok = std::move(at);
    m_okName = name;
    m_okAfter = after;
    return *this;
}

PageDeclaration Sheet::declare(const QString& button, const QString& caption) const
{
    PageDeclaration page{button, caption, m_boxes, {}};
    // The opener holds a copy of the sheet as it is now, so it outlives the sheet and does not see
    // later changes to it; complete the sheet, its public settings included, before calling
    // declare().
    page.open = [sheet = std::make_shared<const Sheet>(*this)](QWidget* parent, const PageDeclaration& declared, PageValues& values) {
        return exchangePage(declared, values,
                            [&](QMap<QString, QString>& exchanged) { return PageDialog::open<SheetPage>(parent, exchanged, *sheet); });
    };
    return page;
}

} // namespace cardio::results
