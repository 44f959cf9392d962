#pragma once
#include <QLayout>
#include <QList>

#include <functional>

// Lays its widgets out top to bottom in columns, left to right: a widget that would make its
// column taller than the height budget starts the next column. A page of many frames thus
// stands in columns across a wide screen instead of one column taller than it. A column that
// would make the row of columns wider than the width budget starts the next row below, so
// that the page grows downwards rather than past the screen's side.
class ColumnFlowLayout : public QLayout {
public:
    // The budgets are asked each time the layout measures itself (0 or less: no bound).
    explicit ColumnFlowLayout(QWidget* parent, std::function<int()> heightBudget = {}, std::function<int()> widthBudget = {});
    ~ColumnFlowLayout() override;

    void setHeightBudget(std::function<int()> budget) { m_budget = std::move(budget); }
    void setWidthBudget(std::function<int()> budget) { m_widthBudget = std::move(budget); }

    void addItem(QLayoutItem* item) override;
    int count() const override { return int(m_items.size()); }
    QLayoutItem* itemAt(int index) const override { return m_items.value(index); }
    QLayoutItem* takeAt(int index) override;
    Qt::Orientations expandingDirections() const override { return Qt::Horizontal | Qt::Vertical; }
    QSize sizeHint() const override { return measure(false); }
    QSize minimumSize() const override { return measure(true); }
    void setGeometry(const QRect& rect) override;

private:
    using Column = QList<QLayoutItem*>;
    // The items of each column, in order, for the height budget.
    QList<Column> columns(bool minimum) const;
    // The columns in rows across, for the width budget.
    QList<QList<Column>> rows() const;
    QSize measure(bool minimum) const;
    void placeRow(const QList<Column>& row, const QRect& area);

    QList<QLayoutItem*> m_items;
    std::function<int()> m_budget;
    std::function<int()> m_widthBudget;
};
