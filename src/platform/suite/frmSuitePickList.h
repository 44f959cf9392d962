#pragma once
#include <QDialog>
#include <QStringList>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

// The pick list of the suite components: a filter box over a table of rows. Typing in
// the filter keeps the rows that hold every typed word; Enter or a double click picks
// the current row, Esc closes without a choice.
class frmSuitePickList : public QDialog {
    Q_OBJECT
public:
    frmSuitePickList(const QString& caption, const QString& heading, const QStringList& headers,
                     std::vector<QStringList> rows, const QString& filter, QWidget* parent = nullptr);

    // Shows the list modally; the index of the picked row, or -1 when closed without a choice.
    static int pick(const QString& caption, const QString& heading, const QStringList& headers,
                    std::vector<QStringList> rows, const QString& filter);

    // Whether a row holds every word of the filter (case ignored).
    static bool matches(const QStringList& row, const QString& filter);

    int chosenRow() const { return m_chosen; }

    QLabel* lblHeading;
    QLineEdit* txtFilter;
    QTableWidget* grdList;
    QPushButton* cmdSelect;
    QPushButton* cmdCancel;

private:
    void applyFilter();
    void choose();
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool filterEvent(QObject* watched, QEvent* event);

    std::vector<QStringList> m_rows;
    int m_chosen = -1;
};
