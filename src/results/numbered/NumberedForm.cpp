/*
 * Builds a result window from a NumberedDeclaration and keeps its values in one row of
 * Cardio..tbhrtResults. makeProfile combines the declaration with its site's rules into the
 * bindings, row columns, report and commands that the ResultForm base runs on, and profileOf keeps
 * that profile under the form's name. The constructor then creates the boxes the bound arrays
 * stand for, in an order its layout steps depend on. Box n is txtResult(n - 1) and is stored in
 * Result n; check boxes take the columns after the highest box. Saving also marks the log book,
 * and verifying stamps the row.
 */
#include "results/numbered/NumberedForm.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/suite/clsCurrentUser.h"
#include "platform/suite/clsPatient.h"
#include "records/ResultForms.h"
#include "results/framework/ResultData.h"
#include "shared/Connections.h"
#include "shared/Globals.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QTabBar>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTabWidget>

#include <algorithm>
#include <map>

namespace cardio::results::numbered {

namespace {

const QString kTable = QStringLiteral("Cardio..tbhrtResults");
const QString kResult = QStringLiteral("Result");
const QString kTxtResult = QStringLiteral("txtResult");
const QString kChkResult = QStringLiteral("chkResult");
// The space between the rows and the columns of a table of boxes.
constexpr int kBoxSpacing = 2;

QString indexed(const QString& name, int i) { return QStringLiteral("%1(%2)").arg(name).arg(i); }

// What differs between the sites: the page of the notes, the header values kept in the row,
// whether the notes are one line, and the report folder.
struct SiteRules {
    // rules() fills these members by position, so a member inserted or moved here shifts the
    // values after it. A new one belongs at the end, with a default.
    QString notesPage;
    QList<HeaderBox> header;
    bool notesOnOneLine;
    QString reportFolder;
    // The reader's "..." empties both reader boxes and opens the pick list without a code.
    bool readerEmptiedFirst;
    // How result boxes are stored, and their length (0: any).
    Codec resultCodec = Codec::TrimBackticks;
    // newResultBox sets a limit only for a positive length, because a QLineEdit maximum of 0 would
    // stop all typing.
    int boxLength = 0;
    // How the header values kept in Result columns are stored.
    Codec headerResultCodec = Codec::TypedPlainTrimmed;
};

const QList<HeaderBox> kFirstSiteHeader{{"txtHeight", "Height", "Height"}, {"txtWeight", "Weight", "Weight"},
                                        {"txtBP", "BP", "Result200"}, {"txtFileNumber", "File #", "FileNum"}};

// The rules are function statics, so the returned reference stays valid for the whole run. Blv and
// Wkt differ only in the report folder, Futb from them in the notes page too.
const SiteRules& rules(Site site)
{
    static const SiteRules blv{QStringLiteral("Part2"), kFirstSiteHeader, true, QStringLiteral("Reports\\Reports_BLV\\"), false};
    static const SiteRules wkt{QStringLiteral("Part2"), kFirstSiteHeader, true, QStringLiteral("Reports\\Reports_WKT\\"), false};
    static const SiteRules futb{QStringLiteral("Interpretation"), kFirstSiteHeader, true, QStringLiteral("Reports\\"), false};
    static const SiteRules zepko{QStringLiteral("Part2"),
                                 {{"txtFileNum", "ECG #", "FileNum"},
                                  {"txtHeight", "Height", "Height"},
                                  {"txtWeight", "Weight", "Weight"},
                                  {"txtBP", "BP", "Result200"},
                                  {"txtHRate", "HR", "Result198"},
                                  {"txtTapeNum", "Tape #", "Result199"},
                                  {"txtFileNumber", "Study #", "Result197"},
                                  {"txtPrevStudy", "Previous Study", "Result196"}},
                                 false,
                                 QStringLiteral("Reports_Tavoro\\"),
                                 true,
                                 // No box filters typing: a result box's apostrophe becomes a
                                 // backtick only in the row, a header value's stays.
                                 Codec::TrimStoredBackticks,
                                 0,
                                 Codec::Trimmed};
    // The older site form stores its boxes exactly as typed, ten characters at most.
    static const SiteRules mirt{QStringLiteral("Interpretation"),
                                {{"txtHeight", "Height", "Height"}, {"txtWeight", "Weight", "Weight"}, {"txtBP", "BP", "Result200"},
                                 {"txtFileNum", "ECG #", "FileNum"}},
                                false,
                                QStringLiteral("Reports\\"),
                                false,
                                Codec::AsTyped,
                                10};
    switch (site) {
    case Site::Blv: return blv;
    case Site::Futb: return futb;
    case Site::Mirt: return mirt;
    case Site::Zepko: return zepko;
    case Site::Wkt: return wkt;
    }
    return blv;
}

// Header values are stored as typed, the Result columns among them trimmed as the site says.
QList<Binding> headerBindings(const NumberedDeclaration& d)
{
    // The codec follows the column's name: BP in Result200 gets the site's headerResultCodec,
    // while Height and FileNum stay as typed. A declaration's own header replaces the site's list
    // and is not added to it.
    QList<Binding> bindings;
    for (const HeaderBox& h : d.header.isEmpty() ? rules(d.site).header : d.header)
        bindings << Binding::box(QString::fromLatin1(h.control), QString::fromLatin1(h.caption), QString::fromLatin1(h.column),
                                 QByteArray(h.column).startsWith("Result") ? rules(d.site).headerResultCodec : Codec::AsTyped,
                                 {.page = header::Page});
    return bindings;
}

QString notesPage(const NumberedDeclaration& d)
{
    return d.notesPage.isEmpty() ? rules(d.site).notesPage : d.notesPage;
}

// Where the result arrays are declared: the first table's frame, so that no frame of their
// own stands empty on the page (the tables and check groups place the boxes).
Placement firstFrame(const NumberedDeclaration& d)
{
    if (d.tables.isEmpty())
        return {.page = notesPage(d)};
    return {.page = d.tables.first().page, .frame = d.tables.first().frame};
}

// The check boxes of the notes page stand above the comments: their array is declared in
// their frame, which comes before the notes' frames then.
Placement checksFrame(const NumberedDeclaration& d)
{
    if (!d.checks.isEmpty() && d.checks.first().page == notesPage(d))
        return {.page = d.checks.first().page, .frame = d.checks.first().frame};
    return firstFrame(d);
}

Binding resultArray(const QString& control, int first, const NumberedDeclaration& d, bool checks)
{
    Binding b = Binding::array(control, QStringList(), kResult, first, checks ? checksFrame(d) : firstFrame(d));
    b.codec = checks ? Codec::CheckXO : rules(d.site).resultCodec;
    b.widget = checks ? Widget::Check : Widget::Line;
    return b;
}

Binding note(const NumberedDeclaration& d, const char* control, const char* frame, const char* column, const Placement& declared)
{
    // A placement counts only if it names a frame; with an empty frame its page is ignored too.
    Placement at{notesPage(d), QString::fromLatin1(frame)};
    if (!declared.frame.isEmpty())
        at = {declared.page.isEmpty() ? at.page : declared.page, declared.frame};
    const QString name = QString::fromLatin1(control);
    // One line needs both the site's rule and no multiLineNotes: the flag can widen the notes but
    // not narrow them.
    return rules(d.site).notesOnOneLine && !d.multiLineNotes ? Binding::box(name, QString(), QString::fromLatin1(column), Codec::AsTyped, at)
                                        : Binding::memo(name, QString(), QString::fromLatin1(column), Codec::AsTyped, at);
}

RecordDeclaration rowOf(const NumberedDeclaration& d, const QList<Binding>& bindings)
{
    // The columns come from three sources: the owner columns of numberedRow, the column of each
    // single control, and the run of Result columns up to the last check box. Array bindings are
    // passed over because that run covers them. With 99 boxes and one check box it is Result1 to
    // Result100, so header columns such as Result197 must lie beyond it or they would be listed
    // twice.
    RecordDeclaration row = numberedRow(d.keyLetter);
    for (const Binding& b : bindings)
        if (b.kind == BindingKind::Control)
            row.columns << RecordColumn{b.column};
    row.columns << cellColumns(kResult, 1, d.boxCount() + d.checkCount());
    return row;
}

ResultFormProfile makeProfile(const NumberedDeclaration& d)
{
    ResultFormProfile p;
    p.caption = d.caption;
    p.enter = d.enter;
    p.bindings = headerBindings(d);
    p.bindings << resultArray(kTxtResult, 1, d, false);
    if (d.checkCount() > 0)
        p.bindings << resultArray(kChkResult, d.boxCount() + 1, d, true);
    p.bindings << note(d, "txtRemarks", "COMMENTS:", "Remarks", d.remarksAt)
               << note(d, "txtInterpretation", "CONCLUSION:", "Interpretation", d.conclusionAt);
    // Taken only now that p.bindings is complete: a control bound after this step would stand on
    // the form without a column in the row.
    p.exam = rowOf(d, p.bindings);
    p.examAlwaysRead = true;
    p.checksResultDate = true;
    p.headerCaptions.insert(header::Reader, QStringLiteral("Reader"));
    p.headerCaptions.insert(header::ResultDate, QStringLiteral("Date/Time:"));
    p.hiddenHeaderRows = QStringList{header::ExamName, header::CardioFellow};
    p.technicianList = true;
    p.requestSource = RequestSource::LogBookRecord;
    p.logProcedure = QStringLiteral("Cardio..sp_hrtaddlogbook2");
    p.logTail = {LogArgument::Empty, LogArgument::Empty, LogArgument::Technologist, LogArgument::Verifier};
    p.reportFolder = ReportFolder::Program;
    // The parts are joined as they stand, so a site's report folder must end in its separator.
    p.reportFile = rules(d.site).reportFolder + d.reportFile;
    p.reportCaption = d.reportCaption;
    p.reportParameters = ReportParameters::KeyedRequest;
    p.commands.save = {Step::SaveRecord, Step::Print};
    p.commands.print = {Step::Save, Step::Print};
    p.commands.verify = {Step::PasswordVerify};
    p.commands.verifyCaption = QStringLiteral("&Verify");
    p.commandRow = {.saveCaption = QStringLiteral("&Save/Preview"), .printCaption = QStringLiteral("&Print / Save"),
                    .cancelCaption = QStringLiteral("&Cancel")};
    return p;
}

} // namespace

RecordDeclaration numberedRow(const QString& keyPrefix)
{
    // The owner columns are named alike in insertOnly, in columns and in setRowOwner, and must be
    // changed together. The prefix must equal what rowKey puts before the request number, or
    // stampVerified would look for another row than the one saved.
    RecordDeclaration row;
    row.table = kTable;
    row.key = QStringLiteral("Requestnum");
    row.write = RecordWrite::InsertUpdate;
    row.insertOnly = QStringList{QStringLiteral("Idnum"), QStringLiteral("UserID")};
    row.keyPrefix = keyPrefix;
    row.columns = {{QStringLiteral("Idnum"), ColumnRead::HeldOnly}, {QStringLiteral("UserID"), ColumnRead::HeldOnly}};
    return row;
}

void setRowOwner(ResultRecord& record, const QString& idNum)
{
    record.setValue(QStringLiteral("Idnum"), idNum);
    record.setValue(QStringLiteral("UserID"), gblCurrentUser ? gblCurrentUser->EmployeeCode() : QString());
}

void stampVerified(db::Connection& c, const QString& key)
{
    // The server's clock is used so that workstations whose clocks differ stamp alike. The key is
    // the prefixed one; if no row has it, nothing changes.
    c.execute(QStringLiteral("UPDATE Cardio..tbhrtResults SET resultdate = ? WHERE Requestnum = ?"),
              {db::canonicalDateTime(c.serverNow()), key});
}

// A form that declares no mark still writes here, so whatever mark the log row held before is
// replaced.
void markFormTypeSel(db::Connection& c, const QString& request, const QString& mark)
{
    // An empty mark is written as an empty text, not as no value.
    c.execute(QStringLiteral("UPDATE Cardio..tbHrtLogBook SET FormTypeSel = ? WHERE RequestNum = ?"),
              {mark.isEmpty() ? QStringLiteral("") : mark, request});
}

// This is the highest number, not a count, so gaps do not lower it. The check groups are searched
// too because they can place result boxes as well.
int NumberedDeclaration::boxCount() const { return highestBox(tables, checks); }

// The results:: prefix reaches the framework's function; the bare name would find this member
// instead.
int NumberedDeclaration::checkCount() const { return results::checkCount(checks); }

const ResultFormProfile& NumberedForm::profileOf(const NumberedDeclaration& declaration)
{
    // Names must be unique: a second declaration with the same name would get the first one's
    // profile. std::map leaves its elements in place when others are added, so references handed
    // out earlier stay valid.
    static std::map<QString, ResultFormProfile> profiles;
    auto found = profiles.find(declaration.name);
    if (found == profiles.end())
        found = profiles.emplace(declaration.name, makeProfile(declaration)).first;
    return found->second;
}

// The declaration is held by reference and must outlive the form. The steps below build on each
// other: the boxes must exist before keepTablesAtTop counts grid rows and before hidden names are
// looked up, and the pages must be in their final order before the opening page is sought.
NumberedForm::NumberedForm(const NumberedDeclaration& declaration, QWidget* parent)
    : ResultForm(profileOf(declaration), parent), m_declaration(declaration)
{
    setObjectName(declaration.name);
    addOccupation();
    if (declaration.expandButton)
        addExpandButton();
    buildTables();
    buildChecks();
    keepTablesAtTop();
    // Each name must be known to boundControl, since its result is used at once. Only the display
    // changes; the control keeps its binding.
    for (const QString& name : declaration.hidden)
        boundControl(name)->setVisible(false);
    orderPages();
    // The conclusion's own frame bears the form's caption.
    if (auto* frame = qobject_cast<QGroupBox*>(boundControl(QStringLiteral("txtInterpretation"))->parentWidget());
        frame && frame->objectName() == QStringLiteral("frame:CONCLUSION:"))
        frame->setTitle(declaration.conclusionFrame);
    closesWithoutAsking();
    if (rules(declaration.site).readerEmptiedFirst) {
        // Drops what was connected from the button to this form, so that a click runs
        // pickReaderAfresh alone.
        disconnect(cmdReader, nullptr, this, nullptr);
        onSignal(cmdReader, &QPushButton::clicked, [this] { pickReaderAfresh(); });
    }
    // The first page is set beforehand and remains if openingPage is empty or matches no tab.
    tabResult->setCurrentIndex(0);
    for (int i = 0; i < tabResult->count(); ++i)
        if (tabResult->tabText(i) == declaration.openingPage)
            tabResult->setCurrentIndex(i);
}

void NumberedForm::orderPages()
{
    // Each name pulls its tab to the next slot, and the search starts at that slot so that tabs
    // already placed stay put. Tabs A, B, C with the order C, A become C, A, B; pages not named
    // follow in the order they had. QTabWidget moves the page along with its tab.
    for (int to = 0; to < m_declaration.pageOrder.size(); ++to)
        for (int from = to; from < tabResult->count(); ++from)
            if (tabResult->tabText(from) == m_declaration.pageOrder[to])
                tabResult->tabBar()->moveTab(from, to);
}

void NumberedForm::addOccupation()
{
    auto* grid = static_cast<QGridLayout*>(lowerHeader()->layout());
    // Occupation has no binding and so no column in the row; loaded() fills it for display.
    txtOccupation = new QLineEdit;
    txtOccupation->setObjectName(QStringLiteral("txtOccupation"));
    txtOccupation->setReadOnly(true);
    // Read once before adding, because the label raises rowCount and the box would otherwise land
    // a row below it.
    const int row = grid->rowCount();
    grid->addWidget(new QLabel(QStringLiteral("Occupation")), row, 0);
    grid->addWidget(txtOccupation, row, 1);
}

void NumberedForm::addExpandButton()
{
    cmdExpand = ui::newButton(QStringLiteral("cmdExpand"), QStringLiteral("\u2197"));
    QFont bold = cmdExpand->font();
    bold.setBold(true);
    bold.setPointSizeF(15.75);
    cmdExpand->setFont(bold);
    // Top right, beside the hospital and patient frames.
    static_cast<QBoxLayout*>(layout()->itemAt(0)->layout())->addWidget(cmdExpand, 0, Qt::AlignTop);
    onSignal(cmdExpand, &QPushButton::clicked, [this] { cmdExpand_Click(); });
}

// The header's details frame: the frame of the result date's row.
QWidget* NumberedForm::lowerHeader() const { return txtResultDate->parentWidget(); }

// A result box by its name "txtResult(i)", else a control of the form's bindings.
QWidget* NumberedForm::boundControl(const QString& name) const
{
    // Result boxes are sought by object name because the bindings know them only as the array
    // txtResult: the name txtResult(4) matches no binding.
    for (auto it = m_results.cbegin(); it != m_results.cend(); ++it)
        if (it.value()->objectName() == name)
            return it.value();
    for (const Binding& b : profile().bindings)
        if (b.control == name)
            return control<QWidget>(b);
    return nullptr;
}

// isHidden tells whether the frame itself was hidden; isVisible would also be false while the
// window is not yet shown.
bool NumberedForm::compact() const { return lowerHeader()->isHidden(); }

void NumberedForm::cmdExpand_Click()
{
    // compact() is read before the change, which makes this a toggle. The layout is activated
    // first so that wantedHeight can reckon with the new arrangement; the width stays as it is.
    lowerHeader()->setVisible(compact());
    layout()->activate();
    resize(width(), wantedHeight());
}

void NumberedForm::pickReaderAfresh()
{
    txtReader->clear();
    txtReaderId->clear();
    pickDoctor(txtReaderId, txtReader, profile().readerPicked, QString());
    readerLookedUp();
}

// The grid of a frame of a page, or of the header's details frame.
QGridLayout* NumberedForm::gridOf(const QString& page, const QString& frame) const
{
    // The header has a single grid, so a frame name given with its page is ignored.
    if (page == header::Page)
        return static_cast<QGridLayout*>(lowerHeader()->layout());
    return frameGrid(tabResult, page, frame);
}

// A page's table stands close together, its boxes nearly touching, as on a ruled sheet.
void NumberedForm::buildTables()
{
    // Tables with the same page and frame share one grid. The header's grid keeps its own spacing
    // because it holds the header's other rows too.
    for (const BoxTable& table : m_declaration.tables) {
        QGridLayout* grid = gridOf(table.page, table.frame);
        if (table.page != header::Page) {
            grid->setVerticalSpacing(kBoxSpacing);
            grid->setHorizontalSpacing(kBoxSpacing);
        }
        placeTable(grid, table, [this](int number) { return newResultBox(number); });
    }
}

// The result box of a Result number: txtResult(number - 1), its text centred.
QLineEdit* NumberedForm::newResultBox(int number)
{
    // Result 5 becomes txtResult(4), kept under index 4. A number may be used once per form: a
    // repeat would replace the earlier box in m_results and leave it on the page out of reach of
    // txtResult().
    auto* box = new QLineEdit;
    box->setObjectName(indexed(kTxtResult, number - 1));
    box->setAlignment(Qt::AlignCenter);
    if (rules(m_declaration.site).boxLength > 0)
        box->setMaxLength(rules(m_declaration.site).boxLength);
    m_results.insert(number - 1, box);
    return box;
}

// A frame taller than its boxes keeps them at its top: the spare height goes below them.
void NumberedForm::keepTablesAtTop()
{
    // A set, because several tables can share a grid. Stretching row rowCount() adds that row, so
    // a second pass over the same grid would add another stretched one. For the same reason this
    // runs after the last box is placed.
    QSet<QGridLayout*> grids;
    for (const BoxTable& table : m_declaration.tables)
        if (table.page != header::Page)
            grids << gridOf(table.page, table.frame);
    for (const CheckGroup& group : m_declaration.checks)
        if (group.page != header::Page)
            grids << gridOf(group.page, group.frame);
    for (QGridLayout* grid : grids)
        grid->setRowStretch(grid->rowCount(), 1);
}

void NumberedForm::buildChecks()
{
    for (const CheckGroup& group : m_declaration.checks) {
        // The index is the size of m_checks before the box is added, so numbering runs on across
        // groups: after a first group of three boxes the second starts at chkResult(3).
        const auto check = [this, &group](int i) {
            auto* box = new QCheckBox(group.captions[i]);
            box->setObjectName(indexed(kChkResult, int(m_checks.size())));
            m_checks << box;
            return box;
        };
        placeChecks(gridOf(group.page, group.frame), group, check, [this](int number) { return newResultBox(number); });
    }
}

// An index without a box gives a null pointer, here and in chkResult, so callers must be ready for
// it.
QLineEdit* NumberedForm::txtResult(int index) const { return m_results.value(index); }
QCheckBox* NumberedForm::chkResult(int index) const { return m_checks.value(index); }

QString NumberedForm::rowKey() const { return m_declaration.keyLetter + txtRequestNum->text().trimmed(); }

void NumberedForm::examValues(ResultRecord& record)
{
    ResultForm::examValues(record);
    setRowOwner(record, txtIdNum->text());
}

// The verifier goes to the result log of the plain request number, the verification time to
// the form's own row.
void NumberedForm::verifiedBeside(db::Connection& c) { stampVerified(c, rowKey()); }

void NumberedForm::saveBeside(db::Connection& c)
{
    markFormTypeSel(c, txtRequestNum->text().trimmed(), m_declaration.formTypeSel);
}

void NumberedForm::loaded()
{
    // Without a hospital number the occupation box is left alone. Otherwise the patient master is
    // asked first, and the cash patient's data serve only when it does not load the patient; they
    // may lack a row or the Occupation column, hence both tests.
    if (txtHospNum->text().isEmpty())
        return;
    if (gblPatientMaster->LoadPatient(txtHospNum->text())) {
        txtOccupation->setText(gblPatientMaster->Occupation());
        return;
    }
    db::RecordSet cash = data::cashPatient(sharedConnection(), txtHospNum->text());
    if (!cash.isEmpty() && cash.columnIndex(QStringLiteral("Occupation")) >= 0)
        txtOccupation->setText(cash.text(QStringLiteral("Occupation")));
}

void registerForm(const NumberedDeclaration& declaration)
{
    // The declaration is captured by reference and used at each opening of the window, so it must
    // live as long as the registry; a local one would dangle. Its own window function, if set,
    // takes the place of the plain form.
    ResultForms::add(declaration.name, [&declaration](const ResultFormOpening& opening, QWidget* owner) -> std::unique_ptr<QDialog> {
        std::unique_ptr<NumberedForm> window =
            declaration.window ? declaration.window(declaration, owner) : std::make_unique<NumberedForm>(declaration, owner);
        ResultForms::applyOpening(*window, opening);
        return window;
    });
}

} // namespace cardio::results::numbered
