#pragma once
#include "results/framework/ResultForm.h"
#include "results/stress/TreadmillProtocols.h"

#include <memory>

class ctlGridEntry;
class ctlTabStrip;
class QAbstractButton;
class QGroupBox;
class QLineEdit;

namespace cardio::results::stress {

// A typed grid cell and the record column it moves to and from.
struct GridValue {
    int row, col;
    QString column;
};

// A generation's stage grids: the protocol tabs sstbProtocol on a page, on the tab of each
// protocol its grid grdProtocol(i) of the form's headings (row 0, columns 1 on) and row
// captions (column 0, rows 1 on), the protocol's stage texts in the stage columns (1 on,
// closed to typing) and its rows below the last open one closed. Only the grid of the protocol
// whose code the record's protocol column holds moves its typed cells (the first protocol's
// for a code that is none of theirs).
struct StageGrids {
    QString page = {};
    QString TreadmillProtocol::*tab = &TreadmillProtocol::tab;
    StageTable TreadmillProtocol::*stages = nullptr;
    int rows = 0, cols = 0;   // unless the protocol's table gives its own
    QStringList headings = {};
    QStringList rowCaptions = {};
    QList<QString StageText::*> stageColumns = {};
    QList<GridValue> values = {};   // the typed cells and their columns
    QString protocolColumn = QStringLiteral("Protocol");
};
// The tab strip's panel binding, then the five grids' bindings in protocol order.
QList<Binding> stageGrids(const StageGrids& grids);
// Column col's typed cells from grid row firstRow down, stored in the columns named.
QList<GridValue> columnCells(int col, const QStringList& columns, int firstRow = 1);
// A stage grid's row captions: first, then the stage numbers from to to, right-justified to width.
QStringList stageCaptions(const QString& first, int from, int to, int width);

// What differs between the generations of the treadmill form: the stage grids, the recovery
// grid, the stored protocol and the report.
struct TreadmillShape {
    StageGrids grids;
    Binding recovery;   // the recovery grid, bound with the form's values (recoveryGrid)
    bool reportsUnderProgram = false;   // "<program>\Reports" rather than the reports folder
    // The protocol's name and the column it is saved in (none: not saved).
    QString TreadmillProtocol::*name = nullptr;
    QString nameColumn;
    QString TreadmillProtocol::*report = &TreadmillProtocol::report;
    // The stage grids and the recovery grid after them, in the order the form places them.
    QList<Binding> bindings() const { return stageGrids(grids) << recovery; }
};

// The response frame's lines: leads box txtResponse(i) and stages box txtResponse(i + 6) on
// the line of finding i, the findings' lines from firstLine's row on, the boxes in the frame's
// columns 1 and 2. They store in prefix first on, as one array of twelve would.
QList<Binding> responseColumns(const Placement& firstLine, const QString& prefix, int first, const QString& leads, const QString& stages);

// The recovery grid grdRecovery in row 0 of a frame: its headings in row 0 from column 0, its
// rows' captions in column 0, every column width twips wide and the caption column closed; value
// cell (r, c) stores in Recovery cell(r, c) (empty: row by row from Recovery1).
Binding recoveryGrid(const Placement& place, const QStringList& headings, const QStringList& rows, int width,
                     std::function<int(int, int)> cell = {});

// Check boxes control(0), control(1), ... across columns: "X" ticked, empty clear, in
// columns prefix1 on.
Binding checkRun(const QString& control, const QStringList& captions, const QString& prefix, const Placement& place, int across = 1);
// A run of check boxes that the print shows as the check list `printName`.
Binding printedRun(const QString& printName, const QString& control, const QStringList& captions, const QString& prefix,
                   const Placement& place, int across = 1);

// The reader's name box takes typing in capitals, and Enter in it looks the reader up by the
// name typed, as its "..." button does (the profile's readerSearchByName).
void readerTypedByName(ResultForm* form);

// The exercise frame's blood pressure and heart rate responses: options "BP" (EXERCISE1) and
// "HR" (EXERCISE3), "Normal" or "Abnormal" stored as "N" or "A", each followed by its box
// (EXERCISE2, EXERCISE4) of the caption given.
QList<Binding> exerciseResponses(const Placement& frame, const QString& bpBox, const QString& hrBox);

// The interpretation letters "N", "A", "E", "I", "F".
const QStringList& interpretationCodes();
// The interpretation options "Normal Stress Test at" to "Functional Capacity at", stored as
// their letters.
Binding interpretations(const QString& column, const Placement& place);
// The cardiorespiratory fitness options "High" to "Very Low", stored as their initials in CRF.
Binding fitness(const QString& control, const QString& caption, const Placement& place);

// The METS box txtInter(i) beside each interpretation option, one option to a line. The chosen
// option's box holds the value column and takes typing; the other boxes are not stored and
// take none.
class MetsBoxes {
public:
    MetsBoxes(QGroupBox* options, const QList<QAbstractButton*>& buttons, const QString& letterColumn, const QString& valueColumn);
    QLineEdit* box(int index) const { return m_boxes.value(index); }
    void store(ResultRecord& record) const;
    void load(const ResultRecord& record) const;

private:
    QList<QLineEdit*> m_boxes;
    QString m_letterColumn, m_valueColumn;
};

// A treadmill result form: the protocol tabs with one stage grid per protocol, the recovery
// grid, and the report of the protocol in use. The protocol is the tab shown; a change the
// user makes is asked first, and only the grid of the protocol in use is saved.
class TreadmillForm : public ResultForm {
    Q_OBJECT
public:
    TreadmillForm(const ResultFormProfile& profile, const TreadmillShape& shape, QWidget* parent = nullptr);

    ctlTabStrip* sstbProtocol;
    ctlGridEntry* grdRecovery;
    QPushButton* cmdPrintOnly;
    QLineEdit* txtUserID;
    ctlGridEntry* grdProtocol(int index) const { return m_grids.value(index); }
    int protocolIndex() const { return m_protocol; }

    void cmdPrintOnly_Click();
    // The report of the protocol in use for the request.
    virtual void Print_Result();
    // The name of a protocol on this form.
    QString protocolName(int index) const;
    // The METS box beside interpretation i.
    QLineEdit* txtInter(int index) const;

    // The family's frame: the header's captions and rows, the doctor and the reader picked as
    // "DR. First Middle Last", a result log of twelve arguments, the request's own form type,
    // Print / Save's steps and the saved row's result date.
    static ResultFormProfile family(const QString& caption, const RecordDeclaration& record);

protected:
    // The protocol in use (and its name), which picks the grid whose values move.
    void protocolValues(ResultRecord& record) const;
    void examValues(ResultRecord& record) override;
    void examLoaded(const ResultRecord& record) override;
    // The user of a saved result beside the name: the saved one's, else the current user's.
    void loaded() override;
    // The report of the protocol in use, for the inquiry's reprint too.
    void printResult() override { Print_Result(); }
    // A saved physician: "DR. ", the first name, the middle initial and the last name.
    void showSavedPhysician(const QString& code, QLineEdit* id, QLineEdit* name);
    // The METS boxes beside the interpretation options, the value stored in valueColumn.
    void addMets(const Binding& options, const QString& valueColumn);

private:
    bool confirmChange(int to);
    void chooseProtocol(int index);

    const TreadmillShape& m_shape;
    QList<ctlGridEntry*> m_grids;
    std::unique_ptr<MetsBoxes> m_mets;
    int m_protocol = 0;
};

} // namespace cardio::results::stress
