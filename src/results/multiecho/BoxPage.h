#pragma once
#include "controls/PageDialog.h"
#include "results/framework/Binding.h"

#include <QHash>

class QGridLayout;
class QLineEdit;
class QPushButton;

namespace cardio::results::multiecho {

// A page of typed values in box arrays: field "Stem n" shows in box txtStem(n - 1). Enter
// moves on as Tab does (a multi-line box keeps the line break), OK hands every box back, and
// each showing opens at the top left corner with the first box focused.
class BoxPage : public PageDialog {
    Q_OBJECT
public:
    // The box of a field: "Measure5" is txtMeasure(4).
    static QString boxName(const QString& field);

protected:
    BoxPage(QWidget* parent, bool titleBar);

    // An entry box for the field at a cell of the grid; boxes are walked in the order made.
    QWidget* entry(QGridLayout* grid, const QString& field, int row, int column, bool multiLine = false);
    // A box that looks like a caption: it takes focus and typing, but nothing fills or reads it;
    // Enter moves on from it only when it stands in an entry box's array.
    QLineEdit* captionBox(QGridLayout* grid, const QString& name, const QString& text, int row, int column, bool enterMoves = false);
    // The OK button, last in the walk (before the caption boxes).
    QPushButton* addOk(QGridLayout* grid, int row, int column);
    // Enter's walk: the entry boxes in the order made, OK, then the caption boxes.
    void walkInOrder();

    void setValues(const ::PageValues& values) override;
    ::PageValues values() const override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QHash<QString, QWidget*> m_boxes;   // by field
    QList<QWidget*> m_walk;
    QList<QWidget*> m_captions;
    QPushButton* m_ok = nullptr;
};

// A page declaration of the fields, opened as a new Page each time.
template <class Page>
PageDeclaration declarePage(const QString& button, const QString& caption, const QStringList& fields)
{
    PageDeclaration page{button, caption, {}, {}};
    for (const QString& name : fields)
        page.values << Binding::member(name, name);
    page.open = [](QWidget* parent, const PageDeclaration& declared, cardio::results::PageValues& values) {
        return exchangePage(declared, values, [&](QMap<QString, QString>& exchanged) { return PageDialog::open<Page>(parent, exchanged); });
    };
    return page;
}

} // namespace cardio::results::multiecho
