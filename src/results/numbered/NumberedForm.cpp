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
#include <QGridLayout>
#include <QGroupBox>
#include <QTabBar>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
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
    QString notesPage;
    QList<HeaderBox> header;
    bool notesOnOneLine;
    QString reportFolder;
    // The reader's "..." empties both reader boxes and opens the pick list without a code.
    bool readerEmptiedFirst;
    // How result boxes are stored, and their length (0: any).
    Codec resultCodec = Codec::TrimBackticks;
    int boxLength = 0;
};

const QList<HeaderBox> kFirstSiteHeader{{"txtHeight", "Height", "Height"}, {"txtWeight", "Weight", "Weight"},
                                        {"txtBP", "BP", "Result200"}, {"txtFileNumber", "File #", "FileNum"}};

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
                                 true};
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

// Header values are stored as typed, the Result columns among them trimmed.
QList<Binding> headerBindings(const NumberedDeclaration& d)
{
    QList<Binding> bindings;
    for (const HeaderBox& h : d.header.isEmpty() ? rules(d.site).header : d.header)
        bindings << Binding::box(QString::fromLatin1(h.control), QString::fromLatin1(h.caption), QString::fromLatin1(h.column),
                                 QByteArray(h.column).startsWith("Result") ? Codec::TypedPlainTrimmed : Codec::AsTyped,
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
    Placement at{notesPage(d), QString::fromLatin1(frame)};
    if (!declared.frame.isEmpty())
        at = {declared.page.isEmpty() ? at.page : declared.page, declared.frame};
    const QString name = QString::fromLatin1(control);
    return rules(d.site).notesOnOneLine && !d.multiLineNotes ? Binding::box(name, QString(), QString::fromLatin1(column), Codec::AsTyped, at)
                                        : Binding::memo(name, QString(), QString::fromLatin1(column), Codec::AsTyped, at);
}

RecordDeclaration rowOf(const NumberedDeclaration& d, const QList<Binding>& bindings)
{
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
    p.bindings = headerBindings(d);
    p.bindings << resultArray(kTxtResult, 1, d, false);
    if (d.checkCount() > 0)
        p.bindings << resultArray(kChkResult, d.boxCount() + 1, d, true);
    p.bindings << note(d, "txtRemarks", "COMMENTS:", "Remarks", d.remarksAt)
               << note(d, "txtInterpretation", "CONCLUSION:", "Interpretation", d.conclusionAt);
    p.exam = rowOf(d, p.bindings);
    p.examAlwaysRead = true;
    p.headerCaptions.insert(header::Reader, QStringLiteral("Reader"));
    p.headerCaptions.insert(header::ResultDate, QStringLiteral("Date/Time:"));
    p.hiddenHeaderRows = QStringList{header::ExamName, header::CardioFellow};
    p.technicianList = true;
    p.requestSource = RequestSource::LogBookRecord;
    p.logProcedure = QStringLiteral("Cardio..sp_hrtaddlogbook2");
    p.logTail = {LogArgument::Empty, LogArgument::Empty, LogArgument::Technologist, LogArgument::Verifier};
    p.reportFolder = ReportFolder::Program;
    p.reportFile = rules(d.site).reportFolder + d.reportFile;
    p.reportCaption = d.reportCaption;
    p.reportParameters = ReportParameters::KeyedRequest;
    p.commands.save = {Step::SaveRecord, Step::Print};
    p.commands.print = {Step::Save, Step::Print};
    p.commands.verify = {Step::PasswordVerify};
    p.commands.verifyCaption = QStringLiteral("&Verify");
    return p;
}

QLabel* heading(const QString& text)
{
    auto* label = new QLabel(text);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

// A column's heading wraps, so that its boxes and not its words set its width; it is never
// narrower than two lines of it need, and its row keeps the height of those lines, so that
// a narrow column never cuts it.
QLabel* columnHeading(const QString& text)
{
    QLabel* label = heading(text);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    if (text.trimmed().isEmpty())
        return label;
    const int twoLines = label->heightForWidth(QWIDGETSIZE_MAX) * 2;
    const int whole = label->fontMetrics().horizontalAdvance(text);
    int width = whole / 2;
    for (const QString& word : text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
        width = std::max(width, label->fontMetrics().horizontalAdvance(word));
    while (width < whole && label->heightForWidth(width) > twoLines)
        width += 4;
    label->setMinimumSize(width, label->heightForWidth(width));
    return label;
}

// The result box of a Result number: txtResult(number - 1), its text centred.
QLineEdit* newResultBox(int number, const NumberedDeclaration& d)
{
    auto* box = new QLineEdit;
    box->setObjectName(indexed(kTxtResult, number - 1));
    box->setAlignment(Qt::AlignCenter);
    if (rules(d.site).boxLength > 0)
        box->setMaxLength(rules(d.site).boxLength);
    return box;
}

} // namespace

RecordDeclaration numberedRow(const QString& keyPrefix)
{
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
    c.execute(QStringLiteral("UPDATE Cardio..tbhrtResults SET resultdate = ? WHERE Requestnum = ?"),
              {db::canonicalDateTime(c.serverNow()), key});
}

void markFormTypeSel(db::Connection& c, const QString& request, const QString& mark)
{
    // An empty mark is written as an empty text, not as no value.
    c.execute(QStringLiteral("UPDATE Cardio..tbHrtLogBook SET FormTypeSel = ? WHERE RequestNum = ?"),
              {mark.isEmpty() ? QStringLiteral("") : mark, request});
}

QList<BoxRow> numberedRows(const QStringList& captions, int columns, int first)
{
    QList<BoxRow> rows;
    for (const QString& caption : captions) {
        BoxRow row{caption, {}};
        for (int c = 0; c < columns; ++c)
            row.cells << first++;
        rows << row;
    }
    return rows;
}

int NumberedDeclaration::boxCount() const
{
    int highest = 0;
    for (const BoxTable& table : tables)
        for (const BoxRow& row : table.rows)
            for (int cell : row.cells)
                highest = std::max(highest, cell);
    for (const CheckGroup& group : checks)
        for (const QList<int>& beside : group.details)
            for (int detail : beside)
                highest = std::max(highest, detail);
    return highest;
}

int NumberedDeclaration::checkCount() const
{
    int count = 0;
    for (const CheckGroup& group : checks)
        count += int(group.captions.size());
    return count;
}

const ResultFormProfile& NumberedForm::profileOf(const NumberedDeclaration& declaration)
{
    static std::map<QString, ResultFormProfile> profiles;
    auto found = profiles.find(declaration.name);
    if (found == profiles.end())
        found = profiles.emplace(declaration.name, makeProfile(declaration)).first;
    return found->second;
}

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
    for (const QString& name : declaration.hidden)
        findChild<QWidget*>(name)->setVisible(false);
    orderPages();
    if (auto* conclusion = findChild<QGroupBox*>(QStringLiteral("frame:CONCLUSION:")))
        conclusion->setTitle(declaration.conclusionFrame);
    cmdSave->setText(QStringLiteral("&Save/Preview"));
    cmdPrint->setText(QStringLiteral("&Print / Save"));
    cmdCancel->setText(QStringLiteral("&Cancel"));
    closesWithoutAsking();
    if (rules(declaration.site).readerEmptiedFirst) {
        disconnect(cmdReader, nullptr, this, nullptr);
        connect(cmdReader, &QPushButton::clicked, this, &NumberedForm::pickReaderAfresh);
    }
    tabResult->setCurrentIndex(0);
    for (int i = 0; i < tabResult->count(); ++i)
        if (tabResult->tabText(i) == declaration.openingPage)
            tabResult->setCurrentIndex(i);
}

void NumberedForm::orderPages()
{
    for (int to = 0; to < m_declaration.pageOrder.size(); ++to)
        for (int from = to; from < tabResult->count(); ++from)
            if (tabResult->tabText(from) == m_declaration.pageOrder[to])
                tabResult->tabBar()->moveTab(from, to);
}

void NumberedForm::addOccupation()
{
    auto* grid = static_cast<QGridLayout*>(findChild<QWidget*>(QStringLiteral("fraDetails"))->layout());
    txtOccupation = new QLineEdit;
    txtOccupation->setObjectName(QStringLiteral("txtOccupation"));
    txtOccupation->setReadOnly(true);
    const int row = grid->rowCount();
    grid->addWidget(new QLabel(QStringLiteral("Occupation")), row, 0);
    grid->addWidget(txtOccupation, row, 1);
}

void NumberedForm::addExpandButton()
{
    cmdExpand = new QPushButton(QStringLiteral("\u2197"));
    cmdExpand->setObjectName(QStringLiteral("cmdExpand"));
    QFont bold = cmdExpand->font();
    bold.setBold(true);
    bold.setPointSizeF(15.75);
    cmdExpand->setFont(bold);
    // Top right, beside the hospital and patient frames.
    static_cast<QBoxLayout*>(layout()->itemAt(0)->layout())->addWidget(cmdExpand, 0, Qt::AlignTop);
    connect(cmdExpand, &QPushButton::clicked, this, &NumberedForm::cmdExpand_Click);
}

QWidget* NumberedForm::lowerHeader() const { return findChild<QWidget*>(QStringLiteral("fraDetails")); }

bool NumberedForm::compact() const { return lowerHeader()->isHidden(); }

void NumberedForm::cmdExpand_Click()
{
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
    if (page == header::Page)
        return static_cast<QGridLayout*>(lowerHeader()->layout());
    return frameGrid(tabResult, page, frame);
}

void NumberedForm::buildTables()
{
    for (const BoxTable& table : m_declaration.tables)
        buildTable(table);
}

// Each block of a table: the group headings, the corner and the column headings, then its
// share of the rows.
void NumberedForm::buildTable(const BoxTable& table)
{
    QGridLayout* grid = gridOf(table.page, table.frame);
    // A page's table stands close together, its boxes nearly touching, as on a ruled sheet.
    if (table.page != header::Page) {
        grid->setVerticalSpacing(kBoxSpacing);
        grid->setHorizontalSpacing(kBoxSpacing);
    }
    int top = table.row >= 0 ? table.row : grid->rowCount();
    // Rows in groups take a second caption column: the group's name, then the row's own.
    const bool grouped = std::any_of(table.rows.cbegin(), table.rows.cend(), [](const BoxRow& row) { return !row.group.isEmpty(); });
    const int first = grouped ? 2 : 1;
    const int blocks = std::max(1, table.columns);
    const int down = std::max(1, int((table.rows.size() + blocks - 1) / blocks));
    int width = first + int(table.headings.size());
    for (const BoxRow& row : table.rows)
        width = std::max(width, first + int(row.cells.size()));
    if (!table.groups.isEmpty()) {
        for (int b = 0; b < blocks; ++b) {
            int column = table.column + b * width + first;
            for (const auto& [caption, span] : table.groups) {
                grid->addWidget(columnHeading(caption), top, column, 1, span);
                column += span;
            }
        }
        ++top;
    }
    for (int b = 0; b < blocks; ++b) {
        const int left = table.column + b * width;
        // A corner without a text takes no place (the header's details pair their captions
        // and boxes by place).
        if (!table.corner.isEmpty()) {
            QLabel* corner = columnHeading(table.corner);
            corner->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
            grid->addWidget(corner, top, left, 1, first);
        }
        for (int c = 0; c < table.headings.size(); ++c)
            grid->addWidget(columnHeading(table.headings[c]), top, left + c + first);
    }
    for (int r = 0; r < table.rows.size(); ++r) {
        const BoxRow& row = table.rows[r];
        const int y = top + 1 + r % down;
        const int left = table.column + (r / down) * width;
        if (row.group.isEmpty()) {
            grid->addWidget(heading(row.caption), y, left, 1, first);
        } else {
            // A group's name beside its rows of the block, again at the top of a block.
            if (r % down == 0 || table.rows[r - 1].group != row.group) {
                int span = 1;
                while (r + span < table.rows.size() && (r + span) % down != 0 && table.rows[r + span].group == row.group)
                    ++span;
                QLabel* name = heading(row.group);
                name->setWordWrap(true);
                grid->addWidget(name, y, left, span, 1, Qt::AlignVCenter);
            }
            grid->addWidget(heading(row.caption), y, left + 1);
        }
        for (int c = 0; c < row.cells.size(); ++c) {
            const bool toEdge = table.lastBoxToEdge && c + 1 == row.cells.size();
            if (row.cells[c] > 0) {
                QLineEdit* box = newResultBox(row.cells[c], m_declaration);
                // A line of free text across the frame widens with what is typed, so a
                // narrow window that scrolls still shows it whole.
                if (toEdge)
                    ui::showsWholeText(box);
                grid->addWidget(box, y, left + c + first, 1, toEdge ? -1 : 1);
            }
            else if (!row.labels.value(c).isEmpty())
                grid->addWidget(new QLabel(row.labels[c]), y, left + c + first, Qt::AlignHCenter);
        }
    }
}

// A frame taller than its boxes keeps them at its top: the spare height goes below them.
void NumberedForm::keepTablesAtTop()
{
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
    int index = 0;
    for (const CheckGroup& group : m_declaration.checks) {
        QGridLayout* grid = gridOf(group.page, group.frame);
        const int top = group.row >= 0 ? group.row : grid->rowCount();
        // Down each column, then across.
        const int down = int((group.captions.size() + std::max(1, group.columns) - 1) / std::max(1, group.columns));
        // Each column of check boxes: the box, then a caption and a result box per detail.
        int mostDetails = 0;
        for (const QList<int>& beside : group.details)
            mostDetails = std::max(mostDetails, int(beside.size()));
        const int width = 2 + 2 * mostDetails;
        for (int k = 0; k < group.headings.size(); ++k)
            grid->addWidget(heading(group.headings[k]), top - 1, group.column + width * k);
        for (int i = 0; i < group.captions.size(); ++i, ++index) {
            auto* box = new QCheckBox(group.captions[i]);
            box->setObjectName(indexed(kChkResult, index));
            box->setVisible(group.visible);
            const int row = top + i % down;
            const int column = group.column + width * (i / down);
            const QList<int> beside = group.details.value(i);
            // A check box without boxes beside it reaches across its column's detail columns,
            // so that a long caption does not widen the boxes' column.
            grid->addWidget(box, row, column, 1, beside.isEmpty() ? width - 1 : 1);
            for (int k = 0; k < beside.size(); ++k) {
                if (beside[k] <= 0)
                    continue;
                if (!group.detailCaptions.value(k).isEmpty())
                    grid->addWidget(new QLabel(group.detailCaptions[k]), row, column + 1 + 2 * k);
                grid->addWidget(newResultBox(beside[k], m_declaration), row, column + 2 + 2 * k);
                if (k + 1 == beside.size() && !group.detailCaptions.value(k + 1).isEmpty())
                    grid->addWidget(new QLabel(group.detailCaptions[k + 1]), row, column + 3 + 2 * k);
            }
        }
    }
}

QLineEdit* NumberedForm::txtResult(int index) const { return findChild<QLineEdit*>(indexed(kTxtResult, index)); }
QCheckBox* NumberedForm::chkResult(int index) const { return findChild<QCheckBox*>(indexed(kChkResult, index)); }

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
    ResultForms::add(declaration.name, [&declaration](const ResultFormOpening& opening, QWidget* owner) -> std::unique_ptr<QDialog> {
        std::unique_ptr<NumberedForm> window =
            declaration.window ? declaration.window(declaration, owner) : std::make_unique<NumberedForm>(declaration, owner);
        ResultForms::applyOpening(*window, opening);
        return window;
    });
}

} // namespace cardio::results::numbered
