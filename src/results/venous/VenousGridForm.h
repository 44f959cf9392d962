#pragma once
#include "controls/ctlFlexGrid.h"
#include "results/framework/ResultForm.h"

class QDateTimeEdit;
class QLineEdit;

namespace cardio::results::venous {

// A venous result grid: the flex grid's shape (Enter walks along its rows unless it says
// otherwise), its value cells, and the names of findings over its column pairs.
struct VenousGrid : FlexShape {
    VenousGrid() { rowWise = true; }
    int rows = 0, columns = 0;   // value cells
    QStringList pairNames;       // over the pairs from column 1 on
};

// The "R" and "L" captions over column pairs, after an empty caption over column 0.
QStringList sidePairs(int pairs);
// Each name over its own right and left columns of the grid, the first pair at column 1; a
// name is the label Label3(i) of the form's array where `labels` gives its index i.
void nameSidePairs(TextGrid* grid, const QStringList& names, const QList<int>& labels = {});
// The grid binding: cells stored column by column, cell (r, c) (from 1) as Cell(rows*(c-1)+r).
Binding gridBinding(const VenousGrid& grid, const QString& page);
// The grid's cell columns, read and sent in storage order.
QList<RecordColumn> gridColumns(const VenousGrid& grid);
QList<RecordArgument> gridArguments(const VenousGrid& grid);

// What one venous grid form declares over the frame.
struct VenousGridLayout {
    ResultFormProfile profile;
    VenousGrid grid;
    QString gridPage = QStringLiteral("Screen 1");
    bool labels = false;          // the captions come from the lower-limb label table
    bool datePerformed = false;   // the date performed picker, the result log's last argument
};

// The frame of the venous grid result forms: the user line, the exam header with the
// reader lookups, the grid under the names of its pairs with the floating entry box, and the
// save of the result log, the exam row and the statuses in one transaction. The exam row is
// read on every opening, a new result's too.
class VenousGridForm : public ResultForm {
    Q_OBJECT
public:
    VenousGridForm(const VenousGridLayout& layout, QWidget* parent = nullptr);

    // The family's profile: caption, exam record, report and its viewer caption; the result
    // log's 15 arguments ending with "L", an empty text and the verifier.
    static ResultFormProfile frame(const QString& caption, const RecordDeclaration& exam, const QString& report,
                                   const QString& reportCaption);
    // The second generation: the 19-argument result log ending with the date performed, the
    // XP buttons "&Save", "P&rint", "&Close" and "&Coded", and the coded interpretation
    // appended to the conclusion.
    static ResultFormProfile scanFrame(const QString& caption, const RecordDeclaration& exam, const QString& report,
                                       const QString& reportCaption, const QString& conclusion);

    QLineEdit *txtUserID, *txtUserName;
    QDateTimeEdit* txtDatePerformed = nullptr;
    ctlFlexGrid* flxNormal;

protected:
    void loaded() override;
    void examLoaded(const ResultRecord& record) override;
    void examValues(ResultRecord& record) override;

private:
    void buildUserLine();
    void buildDatePerformed();
    void detachLookups();
    void loadSavedUser();
    void loadLabels();

    const VenousGridLayout& m_layout;
};

} // namespace cardio::results::venous
