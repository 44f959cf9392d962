/*
 * Holds what the treadmill result forms share: builders for the bindings of a profile, and the
 * form that runs on them. Each protocol has a stage grid on its own tab, and the chosen index,
 * m_protocol, decides which grid is stored, which tab stays open after a save and which report
 * prints. On saving, the protocol enters the record before the bindings run and the METS value
 * after them; on loading, the stored code picks the tab. A protocol's index must equal its
 * position in treadmillProtocols(), because tabs, grids and reports are looked up by it.
 */
#include "results/stress/TreadmillForm.h"
#include "controls/ctlGridEntry.h"
#include "controls/ctlTabStrip.h"
#include "platform/suite/clsCurrentUser.h"
#include "platform/suite/clscodesearch.h"
#include "platform/ui/FormBehaviour.h"
#include "records/clsLogBook.h"
#include "platform/ui/Prompts.h"
#include "reports/ReportRoutines.h"
#include "results/stress/frmStressTest.h"
#include "results/stress/frmTreadMill_Ver2.h"
#include "shared/Globals.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QAbstractButton>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

using cardio::ui::Answer;
using cardio::ui::Buttons;
using cardio::ui::Icon;
using cardio::ui::Prompts;

namespace cardio::results::stress {

namespace {

// The constructor finds the page to put first by this exact tab text, so it must match the page
// name used in the bindings.
const QString kScreen1 = QStringLiteral("Screen 1");

// Enter in a box runs an action instead of moving on.
class EnterRuns : public QObject {
public:
    // The filter is a child of the box, so it is deleted with it and the caller need not keep it.
    EnterRuns(QWidget* box, std::function<void()> action) : QObject(box), m_action(std::move(action)) { box->installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Qt reports the main Enter key as Key_Return and the keypad one as Key_Enter; both count.
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        // Returning true ends the handling of the key, so the box and the dialog do not act on it
        // as well.
        return ui::guardedEvent([this] {
            m_action();
            return true;
        });
    }

private:
    std::function<void()> m_action;
};

// The stage grid of one protocol, as stageGrids declares it.
Binding stageGrid(const StageGrids& g, const TreadmillProtocol& protocol)
{
    const StageTable& table = protocol.*(g.stages);
    // A protocol that gives no row or column count of its own, a zero, takes the family's. Both
    // counts include the heading row and the caption column, hence the "- 1" where captions and
    // cells are counted.
    const int rows = table.rows ? table.rows : g.rows;
    const int cols = table.cols ? table.cols : g.cols;
    FlexShape shape{.columnCaptions = QStringList{QString()} + g.headings, .rowCaptions = g.rowCaptions.mid(0, rows - 1), .columnWidths = {2000}};
    // Column 0 holds the row captions and the next ones the stage texts. With two stage columns,
    // columns 0, 1 and 2 are locked and typing starts at column 3.
    for (int c = 0; c <= g.stageColumns.size(); ++c)
        shape.lockedColumns << c;
    // Rows past the protocol's last open row stay visible but take no typing.
    for (int r = table.lastOpenRow + 1; r < rows; ++r)
        shape.lockedRows << r;
    // A row or column without a stored cell takes no typing, so that nothing typed is dropped.
    QSet<int> storedRows, storedCols;
    for (const GridValue& v : g.values) {
        storedRows << v.row;
        storedCols << v.col;
    }
    for (int r = 1; r < rows; ++r)
        if (!storedRows.contains(r))
            shape.lockedRows << r;
    for (int c = 1; c < cols; ++c)
        if (!storedCols.contains(c))
            shape.lockedColumns << c;
    for (int c = 0; c < g.stageColumns.size(); ++c) {
        // Blank texts fill the rows above the first stage: with firstRow 3, two blanks come first
        // and stage 1 lands in row 3. firstRow must be at least 1, or the list would get a
        // negative length.
        QStringList texts(table.firstRow - 1, QString());
        for (const StageText& stage : table.stages)
            texts << stage.*(g.stageColumns[c]);
        shape.columnTexts.insert(c + 1, texts);
    }
    // Typed cell i of the values is cell number i + 1.
    QHash<QPair<int, int>, int> numbers;
    // GridValue counts rows and columns with the headings, the binding without them: a value at
    // row 2, column 3 is looked up as cell (1, 2). If two values name the same cell, the later one
    // replaces the earlier.
    for (int i = 0; i < g.values.size(); ++i)
        numbers.insert({g.values[i].row - 1, g.values[i].col - 1}, i + 1);
    Binding grid = Binding::grid(QStringLiteral("grdProtocol(%1)").arg(protocol.index), QString(), rows - 1, cols - 1,
                                 [numbers](int r, int c) { return numbers.value({r, c}, -1); }, {.page = QStringLiteral("sstbProtocol")}, shape);
    // The names are added in the order of the values, so cell number i + 1 and name i belong to
    // the same value.
    for (const GridValue& v : g.values)
        grid.cellNames << v.column;
    // Of the stage grids, only the one of the record's protocol is moved. A code that is not known
    // counts as protocol 0, the same choice examLoaded makes, so the grid filled is the grid
    // shown. Column and index are captured by value, as the function is kept in the binding after
    // this call has returned.
    grid.movedWhen = [column = g.protocolColumn, index = protocol.index](const ResultRecord& record) {
        const TreadmillProtocol* stored = protocolOfCode(record.value(column));
        return (stored ? stored->index : 0) == index;
    };
    return grid;
}

} // namespace

ResultFormProfile TreadmillForm::family(const QString& caption, const RecordDeclaration& record)
{
    // The profile is returned by value, so a form can add to its copy without touching another
    // form's.
    ResultFormProfile p;
    p.caption = caption;
    p.exam = record;
    p.headerCaptions.insert(header::Doctor, QStringLiteral("Attending Physician"));
    p.headerCaptions.insert(header::Reader, QStringLiteral("Cardiologist"));
    p.hiddenHeaderRows = QStringList{header::ExamName, header::CardioFellow};
    p.reportParameters = ReportParameters::Request;
    p.doctorPicked = NameFormat::DrFirstMiddleLast;
    p.readerPicked = NameFormat::DrFirstMiddleLast;
    // Twelve arguments, up to the reader's code.
    p.logTail = {};
    // The treadmill forms take the request's own form type, as the request record gives it.
    p.requestFormType = true;
    // Print / Save saves and closes, then prints the protocol's report.
    p.commandRow = CommandRow::printSave();
    p.bindings << Binding::box(QStringLiteral("txtResultDate"), QString(), QStringLiteral("ResultDate"), Codec::Date);
    return p;
}

TreadmillForm::TreadmillForm(const ResultFormProfile& profile, const TreadmillShape& shape, QWidget* parent)
    : ResultForm(profile, parent), m_shape(shape)
{
    // The protocol tabs lead the first page, whichever page the bindings made first.
    for (int i = 0; i < tabResult->count(); ++i)
        if (tabResult->tabText(i) == kScreen1)
            tabResult->tabBar()->moveTab(i, 0);
    // Moving the tab can leave another page current, so the first page is selected explicitly.
    tabResult->setCurrentIndex(0);
    // stageGrids returns the tab panel first and then one grid per protocol, so after the split
    // m_grids[i] is the grid of protocol i.
    const QList<Binding> stages = stageGrids(shape.grids);
    sstbProtocol = control<ctlTabStrip>(stages.first());
    for (const Binding& grid : stages.mid(1))
        m_grids << control<ctlGridEntry>(grid);
    grdRecovery = control<ctlGridEntry>(shape.recovery);
    // The guard is asked before the tab changes; confirmChange both answers it and records the new
    // protocol.
    sstbProtocol->setChangeGuard([this](int, int to) { return confirmChange(to); });

    // Print Only prints without saving.
    cmdPrintOnly = ui::newButton(QStringLiteral("cmdPrintOnly"), QStringLiteral("&Print Only"));
    addToCommandRow(cmdPrintOnly, cmdCancel);
    onSignal(cmdPrintOnly, &QPushButton::clicked, [this] { cmdPrintOnly_Click(); });
    // The user's id stands beside the technician's name.
    txtUserID = new QLineEdit;
    txtUserID->setObjectName(QStringLiteral("txtUserID"));
    txtUserID->setReadOnly(true);
    // The cast is not checked: the last item of the form's layout must be a horizontal row. The
    // box goes right after txtTechnician; if that were not in the row, indexOf would give -1 and
    // the box would land at the front.
    auto* row = static_cast<QHBoxLayout*>(layout()->itemAt(layout()->count() - 1)->layout());
    row->insertWidget(row->indexOf(txtTechnician) + 1, txtUserID);
}

bool TreadmillForm::confirmChange(int to)
{
    if (Prompts::ask(QStringLiteral("Are you sure you want to change Protocol?"), QStringLiteral("Change Protocol"), Icon::None,
                     Buttons::YesNo, Answer::No)
        != Answer::Yes)
        return false;
    // The index is stored only after a Yes. On any other answer the old protocol stays in force,
    // in step with the tab that stays shown.
    m_protocol = to;
    return true;
}

// A change the form makes itself asks nothing.
void TreadmillForm::chooseProtocol(int index)
{
    // confirmChange is not asked on this path, so the index has to be set here, or the tab and
    // m_protocol would part.
    m_protocol = index;
    sstbProtocol->setTab(index);
}

void TreadmillForm::protocolValues(ResultRecord& record) const
{
    // The index is stored as text. The name goes along only for a form that declares a column for
    // it.
    record.setValue(m_shape.grids.protocolColumn, QString::number(m_protocol));
    if (!m_shape.nameColumn.isEmpty())
        record.setValue(m_shape.nameColumn, protocolName(m_protocol));
}

// The protocol goes first: it picks the grid whose values the bindings move. The tabs lock
// once saved.
void TreadmillForm::examValues(ResultRecord& record)
{
    // With the column still empty, movedWhen would take protocol 0, and values typed for protocol
    // 3 would not be moved.
    protocolValues(record);
    ResultForm::examValues(record);
    // This must follow the base call: store() reads the interpretation letter from the record,
    // where the bindings have just put it.
    if (m_mets)
        m_mets->store(record);
    for (int i = 0; i < sstbProtocol->count(); ++i)
        sstbProtocol->setTabEnabled(i, i == m_protocol);
}

void TreadmillForm::examLoaded(const ResultRecord& record)
{
    if (m_mets)
        m_mets->load(record);
    // An earlier save may have left a single tab open. All are opened again, so that the user can
    // choose another protocol, above all when the stored one is not known.
    for (int i = 0; i < sstbProtocol->count(); ++i)
        sstbProtocol->setTabEnabled(i, true);
    const TreadmillProtocol* protocol = protocolOfCode(record.value(m_shape.grids.protocolColumn));
    if (!protocol)
        Prompts::show(QStringLiteral("The protocol of this result is not known: the %1 protocol is shown. "
                                     "Please choose the protocol of the test before saving.")
                          .arg(protocolName(0)),
                      QStringLiteral("Message"), Icon::Information);
    // The fallback to 0 agrees with the message above and with the grid that movedWhen let the
    // bindings fill.
    chooseProtocol(protocol ? protocol->index : 0);
}

QString TreadmillForm::protocolName(int index) const
{
    const TreadmillProtocol& protocol = treadmillProtocols().at(index);
    // Without a separate name member the tab caption serves, with its access key mark taken out,
    // so that the mark does not reach the record or the message.
    return m_shape.name ? protocol.*(m_shape.name) : ui::withoutAccessKey(protocol.*(m_shape.grids.tab));
}

void TreadmillForm::loaded()
{
    // The current user is the starting value, empty if there is none. For a saved result with a
    // log book entry, the entry's user and technician replace it; without an entry the starting
    // value stays.
    txtUserID->setText(gblCurrentUser ? gblCurrentUser->EmployeeCode() : QString());
    clsLogBook& book = clsLogBook::instance();
    if (ShowRecord() && book.SearchHeartLogBook(PatRequestNum())) {
        txtUserID->setText(book.UserID());
        txtTechnician->setText(ui::shownText(book.Technician()));
    }
}

QList<Binding> responseColumns(const Placement& firstLine, const QString& prefix, int first, const QString& leads, const QString& stages)
{
    constexpr int kFindings = 6;
    QList<Binding> columns;
    for (int column = 0; column < 2; ++column) {
        QList<QPair<int, QString>> boxes;
        // Box numbers run on across the two columns: the first has 0 to 5, the second 6 to 11. The
        // third finding of the second column is 1 * 6 + 2 = 8.
        for (int i = 0; i < kFindings; ++i)
            boxes.append({column * kFindings + i, column == 0 ? leads : stages});
        Placement at = firstLine;
        at.column = 1 + column;
        columns << Binding::array(QStringLiteral("txtResponse"), boxes, prefix, first, 1, at);
    }
    return columns;
}

QList<GridValue> columnCells(int col, const QStringList& columns, int firstRow)
{
    QList<GridValue> cells;
    // The names go down one grid column: three names from firstRow 2 take rows 2, 3 and 4. Rows
    // are counted with the heading row as 0.
    for (int i = 0; i < columns.size(); ++i)
        cells << GridValue{firstRow + i, col, columns[i]};
    return cells;
}

QStringList stageCaptions(const QString& first, int from, int to, int width)
{
    QStringList captions{first};
    // Numbers are padded on the left with spaces: width 3 turns 7 into two spaces and "7". When to
    // is below from, only the first caption is returned.
    for (int stage = from; stage <= to; ++stage)
        captions << QString::number(stage).rightJustified(width);
    return captions;
}

Binding recoveryGrid(const Placement& place, const QStringList& headings, const QStringList& rows, int width, std::function<int(int, int)> cell)
{
    // The headings include the one over the row captions, while the rows hold no heading. Four
    // headings therefore give four widths but three value columns, and column 0 is locked.
    const FlexShape shape{.columnCaptions = headings, .rowCaptions = rows, .columnWidths = QList<int>(headings.size(), width), .lockedColumns = {0}};
    return Binding::grid(QStringLiteral("grdRecovery"), QStringLiteral("Recovery"), int(rows.size()), int(headings.size()) - 1, std::move(cell),
                         place, shape);
}

QList<Binding> stageGrids(const StageGrids& grids)
{
    // The panel must stay first in the list, as the constructor takes the first binding for the
    // tab strip. Its builder runs later, so it captures the tab member by value and not the grids
    // reference.
    QList<Binding> bindings{Binding::panel(
        QStringLiteral("sstbProtocol"),
        [tab = grids.tab](QWidget* owner, const QList<Binding>& placed) {
            auto* strip = new ctlTabStrip(owner);
            for (const TreadmillProtocol& protocol : treadmillProtocols()) {
                // A copy is changed, not the declared binding: its page becomes the protocol's tab
                // caption, so the grid is created on that tab of the strip. The placed grids must
                // come in protocol order, since they are picked by index.
                Binding grid = placed[protocol.index];
                grid.place = {.page = protocol.*tab};
                createControls({grid}, strip, strip);
            }
            return strip;
        },
        {.page = grids.page, .row = 0})};
    // One grid is declared for each protocol, in the order of treadmillProtocols(), which the
    // builder above and m_grids both rely on.
    for (const TreadmillProtocol& protocol : treadmillProtocols())
        bindings << stageGrid(grids, protocol);
    return bindings;
}

Binding printedRun(const QString& printName, const QString& control, const QStringList& captions, const QString& prefix,
                   const Placement& place, int across)
{
    return printedAs(checkRun(control, captions, prefix, place, across), printName);
}

Binding checkRun(const QString& control, const QStringList& captions, const QString& prefix, const Placement& place, int across)
{
    // The boxes store into columns numbered from 1, such as prefix1 for the first caption, so the
    // order of the captions decides which column each box uses.
    Binding b = Binding::array(control, captions, prefix, 1, place);
    b.columns = across;
    b.widget = Widget::Check;
    b.codec = Codec::CheckX;
    return b;
}

void readerTypedByName(ResultForm* form)
{
    form->txtReader->setReadOnly(false);
    ui::TypedTextFilter::install(form->txtReader, true, false);
    // Enter in the box now does what the reader button does. Qt asks the newest event filter
    // first, so this one sees the key before filters already on the box.
    new EnterRuns(form->txtReader, [form] { form->cmdReader_Click(); });
}

QList<Binding> exerciseResponses(const Placement& frame, const QString& bpBox, const QString& hrBox)
{
    // Options and codes pair by position, "Normal" with N and "Abnormal" with A. EXERCISE1 and
    // EXERCISE3 take the letter, EXERCISE2 and EXERCISE4 the text typed beside it.
    const QStringList options{"Normal", "Abnormal"};
    const QStringList codes{"N", "A"};
    return {Binding::options(QStringLiteral("optExercise"), QStringLiteral("BP"), QStringLiteral("EXERCISE1"), options, codes, frame),
            Binding::box(QStringLiteral("txtExercise(0)"), bpBox, QStringLiteral("EXERCISE2"), Codec::AsTyped, frame),
            Binding::options(QStringLiteral("optExercise1"), QStringLiteral("HR"), QStringLiteral("EXERCISE3"), options, codes, frame),
            Binding::box(QStringLiteral("txtExercise(1)"), hrBox, QStringLiteral("EXERCISE4"), Codec::AsTyped, frame)};
}

const QStringList& interpretationCodes()
{
    // The position of a letter is also the number of its option and of its METS box: E is at 2, so
    // it belongs to "Equivocal Stress Test at" and txtInter(2). Captions and letters must be
    // changed together.
    static const QStringList codes{"N", "A", "E", "I", "F"};
    return codes;
}

Binding interpretations(const QString& column, const Placement& place)
{
    return Binding::options(QStringLiteral("optInter"), QStringLiteral("Interpretations"), column,
                            {"Normal Stress Test at", "Abnormal Stress Test at", "Equivocal Stress Test at", "Inadequate Stress Test at",
                             "Functional Capacity at"},
                            interpretationCodes(), place);
}

Binding fitness(const QString& control, const QString& caption, const Placement& place)
{
    // The letters are stored, not the captions. They pair by position, so a new level needs an
    // entry at the same place in both lists.
    return Binding::options(control, caption, QStringLiteral("CRF"), {"High", "Good", "Average", "Fair", "Low", "Very Low"},
                            {"H", "G", "A", "F", "L", "V"}, place);
}

MetsBoxes::MetsBoxes(QGroupBox* options, const QList<QAbstractButton*>& buttons, const QString& letterColumn, const QString& valueColumn)
    : m_letterColumn(letterColumn), m_valueColumn(valueColumn)
{
    // A widget takes no second layout while it has one, so the old layout goes first. The buttons
    // survive this, as they belong to the group box and not to its layout, and are placed again
    // below.
    delete options->layout();
    auto* lines = new QGridLayout(options);
    for (int i = 0; i < buttons.size(); ++i) {
        auto* box = new QLineEdit;
        box->setObjectName(QStringLiteral("txtInter(%1)").arg(i));
        lines->addWidget(buttons[i], i, 0);
        lines->addWidget(box, i, 1);
        lines->addWidget(new QLabel(QStringLiteral("METS")), i, 2);
        m_boxes << box;
        // Only the chosen option's box is stored: the others take no typing.
        box->setEnabled(buttons[i]->isChecked());
        // The signal comes only when a button changes, which is why the state at the start is set
        // by hand above.
        QObject::connect(buttons[i], &QAbstractButton::toggled, box, &QWidget::setEnabled);
    }
}

void MetsBoxes::store(ResultRecord& record) const
{
    // The letter is turned back into a box number: "I" gives 3, so the text of box 3 is stored.
    // With no known letter, an empty value is stored and replaces a former one. There must be a
    // box for each letter.
    const qsizetype chosen = interpretationCodes().indexOf(record.value(m_letterColumn));
    record.setValue(m_valueColumn, chosen < 0 ? QString() : m_boxes[chosen]->text());
}

void MetsBoxes::load(const ResultRecord& record) const
{
    // The box is found from the record's letter, not from the buttons, so this does not depend on
    // their state. An empty or unknown letter fills no box.
    const qsizetype chosen = interpretationCodes().indexOf(record.value(m_letterColumn));
    if (chosen >= 0)
        m_boxes[chosen]->setText(record.value(m_valueColumn));
}

void TreadmillForm::addMets(const Binding& options, const QString& valueColumn)
{
    // The buttons are collected in caption order, which must be that of interpretationCodes(). The
    // option controls have to exist by now, since their group box is laid out anew.
    QList<QAbstractButton*> buttons;
    for (int i = 0; i < options.captions.size(); ++i)
        buttons << control<QAbstractButton>(options, i);
    m_mets = std::make_unique<MetsBoxes>(control<QGroupBox>(options), buttons, options.column, valueColumn);
}

// Gives null for a form that has not called addMets.
QLineEdit* TreadmillForm::txtInter(int index) const { return m_mets ? m_mets->box(index) : nullptr; }

void TreadmillForm::showSavedPhysician(const QString& code, QLineEdit* id, QLineEdit* name)
{
    // On an empty code or a failed search both boxes keep what they show. The doctor's row is read
    // only after a search that succeeded.
    if (code.isEmpty() || !gblCodeSearch->SearchListing(code, clscodesearch::Doctor))
        return;
    const DoctorRow& doctor = gblCodeSearch->DoctorRecord();
    id->setText(doctor.ResultCode);
    // All three parts are filled in by one arg() call, so a percent sign within a name is not
    // taken for a placeholder.
    name->setText(QStringLiteral("DR. %1 %2. %3").arg(doctor.FirstName, doctor.MiddleName.left(1), doctor.LastName));
}

void TreadmillForm::cmdPrintOnly_Click()
{
    // Only a Yes goes on to print, and nothing here puts the screen's values into a record first.
    if (Prompts::ask(QStringLiteral("You will not be able to save changes to the report! Are you sure you want to proceed?"),
                     QStringLiteral("Print without saving"), Icon::Question, Buttons::YesNo, Answer::No)
        == Answer::Yes)
        print();
}

// A protocol's report shows the result whichever form of the family saved it: it is handed the
// check lists of the site form and of the version-2 form.
void TreadmillForm::Print_Result()
{
    // The chosen tab, not the stored code, selects the report. The report itself is handed the
    // request number, not the values on the screen.
    const TreadmillProtocol& protocol = treadmillProtocols().at(m_protocol);
    const QString folder = m_shape.reportsUnderProgram ? QCoreApplication::applicationDirPath() + QStringLiteral("\\Reports") : gblReportsPath;
    // The lists depend only on the two forms' declarations, so they are built at the first print
    // and kept for later ones.
    static const report::CheckLists lists = printedCheckLists(frmStressTest::declaration().bindings + frmTreadMill_Ver2::declaration().bindings);
    modRedurIzadi::OpenReport(folder + QStringLiteral("\\") + protocol.*(m_shape.report), {PatRequestNum()}, lists);
    modRedurIzadi::ShowReport(false, protocol.title, false);
}

} // namespace cardio::results::stress
