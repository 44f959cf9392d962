#pragma once
#include "controls/PageDialog.h"

#include <QPoint>
#include <QString>

#include <functional>

class ctlGridEntry;
class QPlainTextEdit;
class QPushButton;

namespace cardio::results::legs {

// A findings grid: its size and column widths (twips), the rows and columns closed to
// typing, its fixed texts, and the cell (row, column) of finding n, counted from 1.
struct FindingsLayout {
    QString name, caption;
    QString prefix;
    int count = 0;
    QString comments, impression;   // the fields of the two texts
    int rows = 0, columns = 0;
    QList<QPair<int, int>> widths;
    QList<int> lockedRows, lockedColumns;
    struct Text {
        int row, column;
        const char* text;
    };
    QList<Text> texts;
    std::function<QPoint(int n)> cell;   // x: column, y: row
};

// The venous findings, "Venous Lower": per finding column the right leg's eight vein
// segments, then the left leg's.
const FindingsLayout& venousFindings();
// The arterial findings, "Arterial Lower": per leg and measurement the eleven arteries.
const FindingsLayout& arterialFindings();

// A findings dialog: the grid of the numbered findings on "Screen 1", the comments and the
// impression on "Screen 2". A new dialog for each opening; OK hands every value back.
class FindingsPage : public PageDialog {
    Q_OBJECT
public:
    FindingsPage(QWidget* parent, const FindingsLayout& layout);

    ctlGridEntry* gdDetails;
    QPlainTextEdit *txtComments, *txtImpressions;
    QPushButton* cmdOK;

protected:
    void setValues(const ::PageValues& values) override;
    ::PageValues values() const override;

private:
    void SetupDetailsGrid();

    const FindingsLayout& m_layout;
};

} // namespace cardio::results::legs
