#pragma once
#include "results/framework/ResultForm.h"

#include <QStringList>

namespace cardio::results::numbered {

// The frame the site forms on the numbered-results row share: Print / Save and Verify after a
// reader is chosen, the result log through sp_hrtaddlogbook2, the file number again in
// Result197, the report of the program folder under "ECHOCARDIOGRAPHY" and no Save/Preview.
ResultFormProfile numberedFrame(const QString& caption, const QString& reportFile);
// The named columns and the numbered columns first to last that a form keeps in its row.
void keepColumns(ResultFormProfile& profile, const QStringList& named, int first, int last);

// A box of a column of captioned boxes Result(box): the caption before it and the text after
// it (a normal range or a unit).
struct LabelledBox {
    int box;
    const char* caption;
    const char* after = "";
};
// Such boxes down one column of a frame's grid from a row.
struct BoxColumn {
    QString page;
    QString frame;
    int row;
    int column;
    QList<LabelledBox> boxes;
};
// The boxes of a column, stored trimmed with backticks: Result(i) in Result i + 1.
Binding boxColumn(const BoxColumn& column);

class GridEchoForm : public ResultForm {
    Q_OBJECT
public:
    GridEchoForm(const ResultFormProfile& profile, QWidget* parent = nullptr);

protected:
    // The control of the form's binding of that control name (null: none, or not of that kind).
    template <class Control>
    Control* bound(const QString& name) const
    {
        for (const Binding& b : profile().bindings)
            if (b.control == name)
                return control<Control>(b);
        return nullptr;
    }
    // The texts after the boxes of the columns.
    void textsAfter(const QList<BoxColumn>& columns);
    // Headings in row 0 of a frame's grid, by grid column.
    void headings(const QString& page, const QString& frame, const QList<QPair<int, QString>>& texts);

    void examValues(ResultRecord& record) override;
    void verifiedBeside(db::Connection& c) override;
    // Each save of the result log empties its FormTypeSel.
    void saveBeside(db::Connection& c) override;
    // Each flex grid's entry box opens over the grid's first value cell.
    void loaded() override;
};

} // namespace cardio::results::numbered
