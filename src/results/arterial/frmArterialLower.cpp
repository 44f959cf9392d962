/*
 * Lets one form edit two stored rows of the same request. The duplex row goes through the profile
 * and is handled by ResultForm, while the ankle-brachial row is created, loaded and saved by the
 * code here. The constructor lets the base build the duplex pages, adds the controls of
 * abiBindings() and then puts those pages in front. loaded() fills these controls from the second
 * row and saveBeside() stores them again. All three steps use the same binding list, so a control
 * added to it takes part in each.
 */
#include "results/arterial/frmArterialLower.h"
#include "results/arterial/AbiRecord.h"
#include "results/arterial/UserLine.h"
#include "controls/ctlFlexGrid.h"
#include "platform/ui/FormBehaviour.h"
#include "shared/Connections.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QDateTimeEdit>

using namespace cardio::results;
using namespace cardio::results::arterial;

namespace {

// The pages in their order, by the names the declaration places them on, and their captions.
const QString kAbiGrid = QStringLiteral("ABI grid");
// The page names have to stay above the bindings that copy them, since constants in one file are
// initialised from top to bottom. They are also the tab texts that arrangePages() searches for.
const QString kAbiTexts = QStringLiteral("ABI texts");
const QString kRightLeg = QStringLiteral("ADS right");
const QString kLeftLeg = QStringLiteral("ADS left");
const QString kAdsTexts = QStringLiteral("ADS texts");
constexpr int kTextHeight = cardio::ui::twips(2400);

// A leg's duplex grid: five measures at eleven segments, cells row by row from the prefix's 1.
Binding legGrid(const QString& control, const QString& leg, const QString& prefix, const QString& page)
{
    // Six column captions for five measures, because the leg's name heads the row captions.
    const FlexShape shape{.columnCaptions = {leg, "B-mode Image", "Color Flow", "PSV", "EDV", "Waveform"},
                          .rowCaptions = {"DEIV", "CFV", "DFA", "SFA P", "SFA M", "SFA D", "POP ", "ATA", "DPA", "PTA", "PERONEAL"},
                          .columnWidths = {1500, 1900, 1900, 1900, 1900, 1900}};
    // With no numbering function given, cells count across each row. PSV of SFA P is row 3, column
    // 2 from zero, so 1 + 3 * 5 + 2 = 18, stored as RightCell18 or LeftCell18. The last cell is 1
    // + 10 * 5 + 4 = 55.
    return Binding::flexGrid(control, prefix, shape, 11, 5, nullptr, {.page = page});
}

Binding memo(const QString& control, const QString& frame, const QString& column, const QString& page)
{
    // The frame text is both the memo's label and part of its place on the page. The constructor
    // passes the same text to page() to reach the interpretation's layout.
    return Binding::memo(control, frame, column, Codec::PlainBackticks, {page, frame});
}

const Binding kAbiRemarks = memo(QStringLiteral("txtRemarks"), QStringLiteral("Remarks"), QStringLiteral("Remarks"), kAbiTexts);
const Binding kAbiInterpretation =
    memo(QStringLiteral("txtInterpretation"), QStringLiteral("Interpretation"), QStringLiteral("Conclusion"), kAbiTexts);
const Binding kLeftGrid = legGrid(QStringLiteral("flxArterial"), QStringLiteral("Left Leg"), QStringLiteral("LeftCell"), kLeftLeg);
// The column names repeat those of the ankle-brachial memos but belong to the duplex row. The
// control names differ, and the two sets are kept in separate binding lists.
const Binding kAdsRemarks = memo(QStringLiteral("rtfRemarks"), QStringLiteral("Remarks"), QStringLiteral("Remarks"), kAdsTexts);
const Binding kAdsConclusion = memo(QStringLiteral("rtfConclusion"), QStringLiteral("Conclusion"), QStringLiteral("Conclusion"), kAdsTexts);

RecordDeclaration duplexRow()
{
    RecordDeclaration d;
    d.table = QStringLiteral("Cardio..tbHrt_ArterialLower");
    // 55 is the 11 segments times 5 measures of legGrid(). A change to the grid's size has to be
    // repeated in these ranges and in those of the arguments. The result date is sent to the
    // procedure but is not among the columns read.
    d.columns = QList<RecordColumn>{{QStringLiteral("RequestNum")}} + cellColumns(QStringLiteral("RightCell"), 1, 55) + cellColumns(QStringLiteral("LeftCell"), 1, 55);
    d.procedure = QStringLiteral("Cardio..sp_HrtArterialLowerExam");
    d.arguments = QList<RecordArgument>{RecordArgument::key()} + cells(QStringLiteral("RightCell"), 1, 55)
                  + cells(QStringLiteral("LeftCell"), 1, 55) + QList<RecordArgument>{RecordArgument::resultDate()};
    for (const char* name : {"Reason", "Remarks", "Conclusion"}) {
        d.columns << RecordColumn{QString::fromLatin1(name)};
        d.arguments << RecordArgument::value(QString::fromLatin1(name));
    }
    return d;
}

} // namespace

namespace cardio::results {

const QList<Binding>& frmArterialLower::abiBindings()
{
    // Kept out of the profile's bindings on purpose of storage: Remarks and Conclusion are columns
    // of both rows, and in one list the two studies' texts would claim the same names. The grid
    // has to stay first, as the constructor takes it with front().
    static const QList<Binding> bindings{abiGrid(kAbiGrid), kAbiRemarks, kAbiInterpretation};
    return bindings;
}

const ResultFormProfile& frmArterialLower::declaration()
{
    static const ResultFormProfile p = [] {
        ResultFormProfile p;
        p.caption = QStringLiteral("ADS + ABI Lower");
        p.exam = duplexRow();
        p.examAlwaysRead = true;
        p.headerCaptions = {{header::Doctor, QStringLiteral("Referring Physician")}, {header::Reader, QStringLiteral("Reader")}};
        p.hiddenHeaderRows = {header::ExamName};
        p.bindings << Binding::box(QStringLiteral("txtReason"), QStringLiteral("Reason"), QStringLiteral("Reason"), Codec::Backticks,
                                   {header::Page, {}})
                   << legGrid(QStringLiteral("flxNormal"), QStringLiteral("Right Leg"), QStringLiteral("RightCell"), kRightLeg)
                   << kLeftGrid << kAdsRemarks << kAdsConclusion;
        // Arguments 13 on: the form's letter, empty, the verifier (none: this form never verifies).
        p.logTail = {LogValue::text(QStringLiteral("L")), LogArgument::Empty, LogArgument::Verifier};
        p.coded = CodedSource::RadiologySearch;
        // Taken from the binding, so it follows a renamed control. The profile has this one
        // target; the ankle-brachial interpretation gets its own button in the constructor.
        p.codedTarget = kAdsConclusion.control;
        p.reportFile = QStringLiteral("ArterialDuplexLower.rpt");
        p.reportCaption = QStringLiteral("ADS + ABI Exam Lower");
        p.reportParameters = ReportParameters::RequestAndHospital;
        p.readerPicked = NameFormat::LastCommaFirst;
        p.readerSearchByName = true;
        p.commandRow = CommandRow::printSave();
        p.commandRow.technicianShown = false;
        // Enter walks the grids' entry boxes and looks the reader up; every other box keeps the focus.
        p.enter = ui::EnterRule::StaysPut;
        return p;
    }();
    return p;
}

frmArterialLower::frmArterialLower(QWidget* parent) : ResultForm(declaration(), parent)
{
    // Needs tabResult, which the base constructor has made. The returned handle is kept for the
    // lookups below, because these controls are not part of the profile that control() serves.
    const BoundControls abi = createControls(abiBindings(), this, tabResult);
    cmdInter = cardio::ui::newButton(QStringLiteral("cmdInter"), QStringLiteral("Coded"));
    QGridLayout* interpretation = page(kAbiTexts, QStringLiteral("Interpretation"));
    // rowCount() is one past the last row of the layout, so the button lands below what the frame
    // already holds.
    interpretation->addWidget(cmdInter, interpretation->rowCount(), 1);
    onSignal(cmdInter, &QPushButton::clicked, [this] { codedInto(kAbiInterpretation.control); });
    // The two texts of a study stand side by side, each as high as the page: a box this high
    // leaves no room for the other below it on the smallest screen.
    for (QTextEdit* text : {abi.of<QTextEdit>(kAbiRemarks), abi.of<QTextEdit>(kAbiInterpretation), control<QTextEdit>(kAdsRemarks),
                            control<QTextEdit>(kAdsConclusion)})
        text->setMinimumHeight(kTextHeight);
    arrangePages();
    m_user = addUserLine(this);
    control<ctlFlexGrid>(kLeftGrid)->entry()->setObjectName(QStringLiteral("txtArterial"));
    abi.of<ctlFlexGrid>(abiBindings().front())->entry()->setObjectName(QStringLiteral("txtMode"));
    txtDoctorId->setReadOnly(true);
    cardio::ui::TypedTextFilter::install(txtReaderId, true, false);
}

// Two ankle-brachial pages first, then three duplex pages, captioned by their study.
void frmArterialLower::arrangePages()
{
    tabResult->setObjectName(QStringLiteral("SSTab1"));
    // A tab is found by its text and moved to its place; the inner search starts at that place, so
    // tabs already set are not disturbed. From right, left, ADS texts, ABI grid, ABI texts, the
    // first pass moves the grid from 3 to 0 and the second moves the ABI texts from 4 to 1.
    // QTabWidget moves the page along with its tab.
    const QStringList order{kAbiGrid, kAbiTexts, kRightLeg, kLeftLeg, kAdsTexts};
    for (int to = 0; to < order.size(); ++to)
        for (int from = to; from < tabResult->count(); ++from)
            if (tabResult->tabText(from) == order[to])
                tabResult->tabBar()->moveTab(from, to);
    // Must follow the ordering, because afterwards the texts no longer tell the pages apart. The 2
    // is the number of ankle-brachial pages at the head of the order list and has to change with
    // it.
    for (int i = 0; i < tabResult->count(); ++i)
        tabResult->setTabText(i, i < 2 ? QStringLiteral("ABI") : QStringLiteral("ADS"));
    tabResult->setCurrentIndex(0);
}

// The ankle-brachial row of the request in both modes, and the user line.
void frmArterialLower::loaded()
{
    // The search does not ask whether a saved result is shown, so an existing row fills a new
    // result as well. If no row is found, the controls stay as they were built.
    ResultRecord abi(abiRecord());
    PageValues none;
    if (abi.search(cardio::sharedConnection(), PatRequestNum()))
        loadValues(abiBindings(), this, none, abi);
    showOpened(*this, m_user);
}

void frmArterialLower::saveBeside(cardio::db::Connection& c)
{
    ResultRecord abi(abiRecord());
    // The request number and the result date are set by hand because abiBindings() has no control
    // for either. storeValues() adds the grid and the two texts, and only then is the row saved.
    abi.setValue(QStringLiteral("RequestNum"), txtRequestNum->text().trimmed());
    abi.setDateValue(QStringLiteral("ResultDate"), txtResultDate->dateTime());
    storeValues(abiBindings(), this, pageValues(), abi);
    // Uses the connection passed in, not the shared one that loaded() reads through, so the row is
    // written on the caller's connection.
    abi.save(c);
}

} // namespace cardio::results
