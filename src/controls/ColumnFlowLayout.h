#pragma once
#include <QLayout>
#include <QList>

#include <functional>

// Lays its widgets out top to bottom in columns, left to right: a widget that would make its
// column taller than the height budget starts the next column. A page of many frames thus
// stands in columns across a wide screen instead of one column taller than it.
class ColumnFlowLayout : public QLayout {
public:
    // The budget is asked each time the layout measures itself (0 or less: one column).
    explicit ColumnFlowLayout(QWidget* parent, std::function<int()> heightBudget = {});
    ~ColumnFlowLayout() override;

    void setHeightBudget(std::function<int()> budget) { m_budget = std::move(budget); }

    void addItem(QLayoutItem* item) override;
    int count() const override { return int(m_items.size()); }
    QLayoutItem* itemAt(int index) const override { return m_items.value(index); }
    QLayoutItem* takeAt(int index) override;
    Qt::Orientations expandingDirections() const override { return Qt::Horizontal | Qt::Vertical; }
    QSize sizeHint() const override { return measure(false); }
    QSize minimumSize() const override { return measure(true); }
    void setGeometry(const QRect& rect) override;

private:
    // The items of each column, in order, for the budget.
    QList<QList<QLayoutItem*>> columns(bool minimum) const;
    QSize measure(bool minimum) const;

    QList<QLayoutItem*> m_items;
    std::function<int()> m_budget;
};
