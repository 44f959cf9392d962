/*
 * Builds and runs the program's main window: side bar, top-edge indicators, menus, status bar,
 * timers and exit. Controls are tied to their work by object name: a command table joins names, an
 * optional access right and an opener, and a click passes the right check before the opener runs.
 * The constructor makes the controls; Form_Load then sends the first queries and fits the menus to
 * the site. Timers start background polls, whose answers come back to the show methods that set
 * the indicators and the two characters. Closing asks first, writes the exit, then stops the
 * timers and releases the shared objects.
 */
#include "app/MdiMainMenu.h"
#include "platform/database/SaveOnce.h"
#include "app/AssessmentLists.h"
#include "app/BackgroundPoll.h"
#include "app/DischargeWindows.h"
#include "app/IdleMonitor.h"
#include "app/ManagementReports.h"
#include "app/PollPace.h"
#include "app/MarkupWindows.h"
#include "app/ProgramEnd.h"
#include "app/ReportDialogs.h"
#include "app/Startup.h"
#include "app/frmCommunication.h"
#include "app/frmHeartShow.h"
#include "app/frmStandBy.h"
#include "login/clsCheckAccess.h"
#include "login/frmUserRights.h"
#include "patients/frmListPatient.h"
#include "platform/agent/Character.h"
#include "platform/database/Connection.h"
#include "platform/suite/clsCurrentUser.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Prompts.h"
#include "platform/ThreadRefused.h"
#include "requests/assessment/frmAssesment.h"
#include "requests/assessment/frmListAssessment.h"
#include "requests/supplies/frmSupplyEntry.h"
#include "records/clsLogBook.h"
#include "requests/outpatient/frmReceivableSearch.h"
#include "requests/packages/frmAddPackage.h"
#include "requests/packages/frmRequestFormPackage.h"
#include "requests/maintenance/frmCancellation.h"
#include "requests/maintenance/frmPatientLedger.h"
#include "requests/maintenance/frmRePrinting.h"
#include "results/framework/frmCodedValues.h"
#include "results/framework/frmResultEntry.h"
#include "results/framework/frmResultInquiry.h"
#include "results/maintenance/frmBuildFormtype.h"
#include "results/maintenance/frmBuildHrtForms.h"
#include "results/maintenance/frmCancelResult.h"
#include "results/maintenance/frmTavoroEchoNormalValuesTemplate.h"
#include "shared/Connections.h"
#include "shared/Globals.h"
#include "shared/modRedurIzadi.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QLabel>
#include <QLocale>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <cmath>
#include <utility>

using cardio::results::frmBuildFormtype;
using cardio::results::frmBuildHrtForms;
using cardio::results::frmCancelResult;
using cardio::results::frmTavoroEchoNormalValuesTemplate;
using cardio::ui::Answer;
using cardio::ui::connectGuarded;
using cardio::ui::Icon;
using cardio::ui::Prompts;
using cardio::ui::placeAt;
using cardio::ui::twips;

namespace {

// The window that current() hands out; it is not owned here. The constructor sets it, and the
// destructor clears it if it still points to the window being destroyed, so a window built later
// keeps its place.
MdiMainMenu* g_current = nullptr;

const QColor kStartColour(0xE0, 0xE0, 0xE0);
// blink() indexes these with steps 0 to 7 and relies on there being eight. The last one equals
// kStartColour, so a button rests in its starting grey between two rounds.
const QColor kBlinkColours[8] = {QColor(0xFF, 0x80, 0x80), QColor(0x80, 0x80, 0xFF), QColor(0xFF, 0xFF, 0x80),
                                 QColor(0x80, 0xFF, 0x80), QColor(0x80, 0xFF, 0xFF), QColor(0xFF, 0xC0, 0x80),
                                 QColor(0xFF, 0x80, 0xFF), QColor(0xE0, 0xE0, 0xE0)};

// Changes one role in a copy of the widget's palette and sets the copy back, so the other colours
// stay as they were. Automatic filling has Qt paint the background before the widget draws itself.
void setBackColour(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Button, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

// The pictures of the side-bar and top-edge buttons: a rounded tile with a sign on it.
QIcon tile(const QColor& colour, const QString& sign)
{
    QPixmap pixmap(40, 32);
    // The transparent start lets the button show through at the rounded corners. The tile is drawn
    // one pixel in from the edge, which leaves room for its outline within 40 by 32.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(colour);
    p.setPen(colour.darker(140));
    p.drawRoundedRect(QRectF(1, 1, 38, 30), 6, 6);
    p.setPen(Qt::white);
    QFont font = p.font();
    font.setBold(true);
    font.setPixelSize(16);
    p.setFont(font);
    p.drawText(pixmap.rect(), Qt::AlignCenter, sign);
    return QIcon(pixmap);
}

// The picture built into the window, shown when "Heart_test.jpg" cannot be loaded.
QImage builtInBackground()
{
    QImage image(800, 600, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 600);
    sky.setColorAt(0, QColor(0xF6, 0xF8, 0xFC));
    sky.setColorAt(1, QColor(0xD8, 0xE2, 0xF0));
    p.fillRect(image.rect(), sky);
    // The heart starts at its lower tip (400,470), rises to the notch (400,220) and comes back.
    // Its control points mirror each other about x = 400: 180 and 620 lie 220 to either side, 260
    // and 540 lie 140.
    QPainterPath heart;
    heart.moveTo(400, 470);
    heart.cubicTo(180, 340, 260, 120, 400, 220);
    heart.cubicTo(540, 120, 620, 340, 400, 470);
    p.fillPath(heart, QColor(0xC0, 0x1F, 0x2F, 60));
    // A trace of heart beats across the picture.
    QPainterPath trace;
    trace.moveTo(0, 330);
    // One beat is 160 wide, so five of them (x = 0, 160, 320, 480, 640) fill the width of 800.
    // Each ends on the base line at 330, where the next begins.
    for (int x = 0; x < 800; x += 160) {
        trace.lineTo(x + 60, 330);
        trace.lineTo(x + 75, 300);
        trace.lineTo(x + 90, 380);
        trace.lineTo(x + 105, 250);
        trace.lineTo(x + 120, 330);
        trace.lineTo(x + 160, 330);
    }
    p.setPen(QPen(QColor(0xC0, 0x1F, 0x2F, 120), 3));
    p.drawPath(trace);
    return image;
}

// The area right of the side bar, where the background picture is drawn.
class Backdrop : public QWidget {
public:
    Backdrop(MdiMainMenu* window, QWidget* parent) : QWidget(parent), m_window(window) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        // The picture stays with the main window, which may replace it in Form_Load. Asking the
        // window at paint time means no copy held here can go out of date.
        m_window->Form_Paint(painter, rect());
    }

private:
    MdiMainMenu* m_window;
};

// True when the configured client name equals one of the codes. The comparison is exact, upper and
// lower case included, and an empty list gives false.
bool isSite(std::initializer_list<const char*> codes)
{
    for (const char* code : codes) {
        if (gblClientName == QLatin1String(code))
            return true;
    }
    return false;
}

} // namespace

MdiMainMenu* MdiMainMenu::current()
{
    return g_current;
}

// Needs no server and no logged-in user: the work that uses them waits for Form_Load. The idle
// monitor exists from the start because Timer4 asks it once a second as soon as events are
// handled.
MdiMainMenu::MdiMainMenu(QWidget* parent) : QMainWindow(parent), m_idle(std::make_unique<cardio::app::IdleMonitor>())
{
    g_current = this;
    setObjectName(QStringLiteral("MdiMainMenu"));
    setWindowTitle(QStringLiteral("Trevanta Console"));
    m_background = builtInBackground();
    auto* bar = new QStatusBar(this);
    bar->setObjectName(QStringLiteral("stbMain"));
    setStatusBar(bar);
    auto panel = [bar](const char* name, int stretch) {
        auto* label = new QLabel(bar);
        label->setObjectName(QString::fromLatin1(name));
        bar->addWidget(label, stretch);
        return label;
    };
    stbUser = panel("stbUser", 2);
    stbServer = panel("stbServer", 2);
    stbSite = panel("stbSite", 1);
    stbDate = panel("stbDate", 1);
    stbTime = panel("stbTime", 1);
    auto* clock = new QTimer(this);
    connectGuarded(clock, &QTimer::timeout, this, [this] { showClock(); });
    clock->start(1000);
    // Fills the date and time panels at once; the timer would leave them empty for the first
    // second. Both labels must exist by now, as showClock() writes to them without a check.
    showClock();

    auto* centre = new QWidget(this);
    auto* row = new QHBoxLayout(centre);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    pctMainMenu = new QWidget(centre);
    pctMainMenu->setObjectName(QStringLiteral("pctMainMenu"));
    pctMainMenu->setFixedWidth(twips(2085) + 40);
    pctMainMenu->setAutoFillBackground(true);
    row->addWidget(pctMainMenu);
    auto* backdrop = new Backdrop(this, centre);
    row->addWidget(backdrop, 1);
    setCentralWidget(centre);

    // wireCommands() comes last because it looks up buttons and menu entries by object name. A
    // control built after it would be neither connected nor enabled or disabled by the command
    // table.
    buildSideBar();
    buildTopEdge(backdrop);
    buildMenus();
    buildTimers();
    wireCommands();
}

MdiMainMenu::~MdiMainMenu()
{
    if (g_current == this)
        g_current = nullptr;
    // The characters are deleted by hand. Bonzi points to the same object as Agent2 and must not
    // be deleted as well.
    delete Agent1;
    delete Agent2;
}

// Builds four groups, each a header button and a panel of tool buttons. The object names given
// here are the keys by which wireCommands() later finds the buttons, so a renamed button needs the
// same change in the command table.
void MdiMainMenu::buildSideBar()
{
    struct Group {
        const char* header;
        const char* caption;
        const char* panel;
        QColor colour;
        std::vector<std::pair<const char*, const char*>> buttons;
    };
    const std::vector<Group> groups = {
        {"cmdRequest", "&Request", "pctRequest", QColor(0x2E, 0x7D, 0x32),
         {{"btnAssessment", "Assessment"}, {"btnOutRequest", "Out-Patient Request"}, {"btnInRequest", "In-Patient Request"},
          {"btnReceivable", "Receivable Entry"}}},
        {"cmdResult", "R&esult", "pctResults", QColor(0x15, 0x65, 0xC0),
         {{"btnResultEntry", "Result Entry"}, {"btnInquiry", "Inquiry / Retrieve"}}},
        {"cmdMaintenance", "&Maintenance", "pctMaintenance", QColor(0x6A, 0x1B, 0x9A),
         {{"btnCancellation", "Cancellation"}, {"ToolbarButton2", "Re-print Chargeslip"}, {"ToolbarButton1", "Patient's Ledger"},
          {"ToolbarButton3", "Coded"}, {"ToolbarButton6", "Assessment Status"}}},
        {"cmdExit", "E&xit Application", "pctExit", QColor(0xB7, 0x1C, 0x1C),
         {{"ToolbarButton7", "Change User"}, {"ToolbarButton4", "User Rights"}, {"ToolbarButton5", "Exit Application"}}},
    };
    // Both arrays follow the order of the groups, and the loop runs over the groups without
    // checking the arrays' length. A fifth group needs an entry in both, in the two arrays of
    // layOutSideBar(), and in that method's bound of 4.
    QPushButton** headers[] = {&cmdRequest, &cmdResult, &cmdMaintenance, &cmdExit};
    QWidget** panels[] = {&pctRequest, &pctResults, &pctMaintenance, &pctExit};
    for (size_t g = 0; g < groups.size(); ++g) {
        const Group& group = groups[g];
        QPushButton* header = cardio::ui::newButton(pctMainMenu, group.header, QString::fromUtf8(group.caption));
        header->setFixedHeight(twips(375));
        *headers[g] = header;
        auto* panel = new QWidget(pctMainMenu);
        panel->setObjectName(QString::fromLatin1(group.panel));
        auto* column = new QVBoxLayout(panel);
        column->setContentsMargins(4, 4, 4, 4);
        for (const auto& [name, caption] : group.buttons) {
            auto* button = new QToolButton(panel);
            button->setObjectName(QString::fromLatin1(name));
            button->setText(QString::fromUtf8(caption));
            // The sign on the tile is the first byte of the caption, so "Result Entry" gets an R.
            // Captions therefore have to begin with a plain Latin letter and not with an
            // ampersand.
            button->setIcon(tile(group.colour, QString(QChar(QLatin1Char(caption[0])))));
            button->setIconSize(QSize(40, 32));
            button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
            button->setAutoRaise(true);
            button->setMinimumWidth(twips(1800));
            column->addWidget(button, 0, Qt::AlignHCenter);
        }
        column->addStretch(1);
        *panels[g] = panel;
        // The group's number is captured by value, since the loop counter is gone by the time the
        // header is clicked.
        connectGuarded(header, &QPushButton::clicked, this, [this, g] { showGroup(int(g)); });
    }
    m_sideLayout = new QVBoxLayout(pctMainMenu);
    m_sideLayout->setContentsMargins(2, 2, 2, 2);
    m_sideLayout->setSpacing(1);
    layOutSideBar();
}

// Rebuilds the bar's order from m_split and m_group: headers 0 to m_split, the open panel, then
// the other headers. With both at 2 this gives Request, Result, Maintenance, the maintenance
// panel, and Exit at the bottom.
void MdiMainMenu::layOutSideBar()
{
    // takeAt() hands over the layout item, which has to be deleted here. The widget inside
    // survives, as it belongs to pctMainMenu, and is added again below.
    while (QLayoutItem* item = m_sideLayout->takeAt(0))
        delete item;
    QPushButton* headers[] = {cmdRequest, cmdResult, cmdMaintenance, cmdExit};
    QWidget* panels[] = {pctRequest, pctResults, pctMaintenance, pctExit};
    for (int g = 0; g <= m_split; ++g)
        m_sideLayout->addWidget(headers[g]);
    // A panel taken out of the layout is still a child of the bar and would stay drawn at its old
    // place. Hiding the three closed ones prevents that.
    for (int g = 0; g < 4; ++g)
        panels[g]->setVisible(g == m_group);
    // The stretch of 1 gives the open panel the spare height, which pushes the remaining headers
    // to the lower edge.
    m_sideLayout->addWidget(panels[m_group], 1);
    for (int g = m_split + 1; g < 4; ++g)
        m_sideLayout->addWidget(headers[g]);
    // Applies the new order at once, without waiting for the next layout event.
    m_sideLayout->activate();
}

// Opens a group by setting both numbers, so its panel stands directly under its own header. The
// value must be 0 to 3, since layOutSideBar() uses it as an index.
void MdiMainMenu::showGroup(int group)
{
    m_group = group;
    m_split = group;
    layOutSideBar();
}

// Moves the split back to the first header but leaves m_group alone. After a resize the group that
// was open is still shown, now placed under the Request header.
void MdiMainMenu::Form_Resize()
{
    m_split = 0;
    layOutSideBar();
}

// Form_Resize() works on the side bar's layout, so buildSideBar() must have run before the first
// resize event is delivered.
void MdiMainMenu::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    Form_Resize();
}

// Called by the backdrop for its whole area. The picture is stretched to the rectangle, so its
// proportions follow those of the window.
void MdiMainMenu::Form_Paint(QPainter& painter, const QRect& area)
{
    painter.drawImage(area, m_background);
}

// A null value becomes an empty name.
void MdiMainMenu::setExamName(const QVariant& value)
{
    m_examName = value.toString();
}

// Places the indicators on the backdrop itself, so the background picture shows behind them. They
// are built for every site; applySiteRules() and the show methods decide later which of them are
// seen.
void MdiMainMenu::buildTopEdge(QWidget* area)
{
    auto indicator = [area](const char* name, const QString& tip, const QColor& colour, const QString& sign) {
        QPushButton* button = cardio::ui::newButton(area, name, QString());
        button->setIcon(tile(colour, sign));
        button->setIconSize(QSize(40, 32));
        button->setFixedSize(twips(855), twips(615));
        button->setToolTip(tip);
        return button;
    };
    auto label = [area](const char* name, const char* text) {
        auto* l = new QLabel(QString::fromUtf8(text), area);
        l->setObjectName(QString::fromLatin1(name));
        QFont font = l->font();
        font.setBold(true);
        l->setFont(font);
        return l;
    };
    imgIndustrial = indicator("imgIndustrial", QStringLiteral("Nurse Pending Requests"), QColor(0x00, 0x69, 0x5C), QStringLiteral("P"));
    lblPackage = label("lblPackage", "Package Requests!");
    Label1 = label("Label1", "There are pending requests!");
    cmdCommunication = indicator("cmdCommunication", QString(), QColor(0xE6, 0x51, 0x00), QStringLiteral("N"));
    setBackColour(cmdCommunication, kStartColour);
    cmdUnpaid = indicator("cmdUnpaid", QString(), QColor(0xAD, 0x14, 0x57), QStringLiteral("U"));
    setBackColour(cmdUnpaid, kStartColour);
    lblUnpaid = label("lblUnpaid", "Unpaid Assessment!");
    cmdPaidAssess = indicator("cmdPaidAssess", QString(), QColor(0x28, 0x35, 0x93), QStringLiteral("$"));
    setBackColour(cmdPaidAssess, kStartColour);
    lblPaidAssess = label("lblPaidAssess", "Paid Assessment!");
    // Has no place in the layout and stays hidden. Timer4_Timer() writes the idle time into it as
    // text and reads it back from there.
    Label3 = new QLabel(area);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->hide();
    // These four stay out of sight until showUnpaid() or showPaid() has an answer that calls for
    // them.
    for (QWidget* hidden : std::initializer_list<QWidget*>{cmdUnpaid, cmdPaidAssess, lblUnpaid, lblPaidAssess})
        hidden->hide();

    // Hidden widgets take no room in a box layout, so the visible indicators close up to the left,
    // while the stretch keeps the pending-request pair at the right edge.
    auto* top = new QHBoxLayout();
    for (QWidget* w : std::initializer_list<QWidget*>{imgIndustrial, lblPackage, cmdUnpaid, lblUnpaid, cmdPaidAssess, lblPaidAssess})
        top->addWidget(w);
    top->addStretch(1);
    top->addWidget(Label1);
    top->addWidget(cmdCommunication);
    auto* column = new QVBoxLayout(area);
    column->addLayout(top);
    column->addStretch(1);
}

// Searches the whole tree below the window by object name and gives null when there is no such
// action. Submenus and separators are found too, because buildMenus() names their actions.
QAction* MdiMainMenu::menuEntry(const QString& name) const
{
    return findChild<QAction*>(name);
}

void MdiMainMenu::buildMenus()
{
    QMenuBar* bar = menuBar();
    auto menu = [](QWidget* parent, const char* name, const char* caption) {
        // The parent is either the menu bar or a menu. What is not a menu bar is cast to QMenu
        // unchecked, so no other widget may be passed in.
        QMenu* m = parent->inherits("QMenuBar") ? static_cast<QMenuBar*>(parent)->addMenu(QString::fromUtf8(caption))
                                                : static_cast<QMenu*>(parent)->addMenu(QString::fromUtf8(caption));
        m->setObjectName(QString::fromLatin1(name));
        // The menu's own action carries the name as well. That action is what menuEntry() finds,
        // and hiding it removes the whole submenu, as applySiteRules() does with mnuMonthlyRpt.
        m->menuAction()->setObjectName(QString::fromLatin1(name));
        return m;
    };
    auto item = [](QMenu* parent, const char* name, const char* caption, const QKeySequence& key = {}) {
        QAction* a = parent->addAction(QString::fromUtf8(caption));
        a->setObjectName(QString::fromLatin1(name));
        if (!key.isEmpty())
            a->setShortcut(key);
        return a;
    };
    // Separators are named so that a site rule can hide them like entries; sep1001 is hidden this
    // way.
    auto separator = [](QMenu* parent, const char* name) { parent->addSeparator()->setObjectName(QString::fromLatin1(name)); };

    QMenu* data = menu(bar, "mnuDataEntry", "&Data Entry");
    item(data, "mnuAssessment", "&Assessment Entry (OPD Rate)");
    separator(data, "mnuSeparator");
    QMenu* request = menu(data, "mnuRequestEntry", "&Request Entry");
    QMenu* outPatient = menu(request, "mnuOutPatient", "Out Patient Request Entry");
    item(outPatient, "mnuChargeEntry", "Charge Entry", Qt::Key_F5);
    item(request, "mnuInPatientRequestEntry", "In Patient Request Entry", Qt::Key_F4);
    item(data, "mnuPharmacy", "Pharmacy Request", Qt::Key_F7);
    item(data, "mnuCSR", "CSR Request", Qt::Key_F8);
    item(data, "mnuResultEntry", "Result Entry", Qt::Key_F12);
    separator(data, "mnuSep2");
    item(data, "mnuReceivebleEntry", "Receivable Entry");

    QMenu* inquiry = menu(bar, "mnuResultInquiry", "&Result Inquiry");
    item(inquiry, "mnuVieweditResults", "Editing/Viewing of Results", Qt::Key_F11);

    QMenu* files = menu(bar, "mnuFileMaintenance", "&File Maintenance");
    item(files, "mnuRequestCancel", "&Request Cancellation", Qt::Key_F9);
    item(files, "mnuReprintCharge", "R&e - Print Chargeslip");
    item(files, "mnupatientLedger", "&Patient's Ledger", Qt::Key_F1);
    item(files, "mnuCode", "Coded Interpretation", Qt::Key_F2);
    item(files, "mnuTest", "Interpretation Echocardiography and Color Flow Doppler");
    item(files, "mnuSettings", "Cardio Settings");
    item(files, "mnuMarkupSettings", "Mark Up Settings");
    item(files, "mnuMarkup", "Markup Settings");
    item(files, "mnuBuildFormType", "Build Form Type");
    item(files, "mnuPackageEntry", "Package Entry");
    item(files, "mnuCancelResult", "Cancel Result");
    item(files, "mnuLock", "Lock", QKeySequence(Qt::CTRL | Qt::Key_L));

    QMenu* reports = menu(bar, "mnuReports", "R&eports");
    item(reports, "cmdDailyReport", "Daily Report");
    item(reports, "cmbEcgRep", "ECG Report");
    item(reports, "mnuCommission", "Commission Report");
    item(reports, "mnuTransReport", "&Audit Report");
    QMenu* monthly = menu(reports, "mnuMonthlyRpt", "&Monthly Income Report");
    item(monthly, "mnuMonthlyIncomeByExam", "Monthly Income Report By Exam");
    item(monthly, "mnuMonthlyIncomeByDoctor", "Monthly Income Report By Doctor");
    item(reports, "mnuInPatientRep", "Monthly &Report");
    item(reports, "mnuSection", "Monthly Report by Section");
    item(reports, "mnuSummaryTransaction", "Summary Transaction Report");
    item(reports, "mnuStatisticalReport", "&Statistical Report");
    item(reports, "mnuDailyTrans", "&Daily Transaction Report");
    item(reports, "mnuExecutive", "Monthly Income Report (Executive)");
    item(reports, "mnuPrepaid", "Income Report (Prepaid)");
    QMenu* byResult = menu(reports, "mnuResult", "Monthly Report By Result");
    item(byResult, "Prepaid", "Prepaid");
    item(byResult, "mnuNonPrepaid", "Non-prepaid");
    item(reports, "mnuReferringDoctorReport", "Referring Doctor Report");
    item(reports, "mnuIncomeAudit", "Income Audit Report");
    QMenu* income = menu(reports, "mnuIncome", "Income Report");
    item(income, "mnuInPatientIncome", "In Patient");
    item(income, "mnuOutPatientIncome", "Out Patient");
    item(reports, "mnuReportCensus", "Census Report (Monthly)");
    QMenu* bySection = menu(reports, "mnuReportCensusSection1", "Census Report (By Section)");
    item(bySection, "mnuReportEcho", "Echocardiogram");
    item(bySection, "mnuReportTET", "Stress test/ Treadmill");
    item(bySection, "mnuReportCarotid", "Carotid");
    item(bySection, "mnuReportArterial", "Arterial");
    item(bySection, "mnureportVenous", "Venous");
    item(bySection, "mnuReportOthers", "Others");
    item(reports, "mnuCensusReport", "Monthly Census Report");
    item(reports, "mnuIncomeReport", "Income Report");
    item(reports, "mnuCensusExam", "Census Report by Exam");
    separator(reports, "sep1001");
    QMenu* commission = menu(reports, "mnuReportDoctorsCommision", "Doctor's Commision Report");
    item(commission, "mnuDoctorsReportPaid", "All Paid Charges (based on Transaction Date)");
    item(commission, "mnuDoctorsReportPayDate", "Paid Charges (Based on Payment Date)");
    separator(reports, "sep1002");
    item(reports, "mnuAssessmentStatus", "&Assessment Status");
    item(reports, "mnuCanceledRequests", "Canceled Requests");
    QMenu* ecg = menu(reports, "menuECG", "ECG Report");
    item(ecg, "mnuAdultRavendi", "Adult Ravendi");
    item(ecg, "mnuPediaRavendi", "Pedia Ravendi");
    item(ecg, "mnuPedia", "Pedia");
    QMenu* census = menu(reports, "mnuInpatientCensus", "Inpatient Census");
    item(census, "mnuCensusStation", "Census by Station");
    item(census, "mnuAllCensus", "All Patient Census");

    QMenu* cardiology = menu(bar, "cmdCardiology", "Cardiologist Reports");
    item(cardiology, "cmdCardiologyReader", "Cardiology Reader Report");
    item(cardiology, "mnuReadersFee", "Readers Fee");

    // Hidden by the window's design until a site rule shows them.
    for (const char* name : {"mnuDailyTrans", "mnuIncomeAudit", "mnuIncome", "menuECG", "mnuInpatientCensus"})
        setEntryVisible(QString::fromLatin1(name), false);
}

// A name without an entry is passed over silently, so a misspelt name in a site rule shows up just
// as a rule without effect.
void MdiMainMenu::setEntryVisible(const QString& name, bool visible)
{
    if (QAction* entry = menuEntry(name))
        entry->setVisible(visible);
}

namespace {

// The patient list for request entry, its patient type locked on the given entry and
// without its "&Add Cash Patient" button.
void openPatientLookup(int patientType)
{
    // The list is one shared window, so the type and the lock are set again at each opening: the
    // out-patient command passes 1, the in-patient command 0. The type is set before the box is
    // disabled, and the user cannot change it afterwards.
    frmListPatient& lookup = frmListPatient::instance();
    lookup.cboPatientType->setCurrentIndex(patientType);
    lookup.cboPatientType->setEnabled(false);
    lookup.cmdAddCashPatient->hide();
    lookup.exec();
}

// Whether requests wait for results; a failing test counts as none.
bool resultsPending()
{
    try {
        return !cardio::sharedConnection().callProcedure(QStringLiteral("Cardio..sp_hrtgetresultsentry"), {gblRevenueID}).isEmpty();
    } catch (const std::exception&) {
        return false;
    }
}

// The caller chooses the height of the window. The side-bar button passes 700 when requests wait
// for results and 1180 when none do or the test fails; the menu entry passes 700 without asking
// the server.
void openResultEntry(int topTwips)
{
    frmResultEntry& entry = frmResultEntry::instance();
    placeAt(&entry, 2120, topTwips);
    entry.exec();
}

void openReprinting()
{
    // The window is a shared one, so Form_Load() is called by hand before it is shown;
    // openPatientLedger() does the same.
    frmRePrinting& reprinting = frmRePrinting::instance();
    reprinting.Form_Load();
    reprinting.exec();
}

void openPatientLedger()
{
    frmPatientLedger& ledger = frmPatientLedger::instance();
    ledger.Form_Load();
    placeAt(&ledger, 2120, 700);
    ledger.exec();
}

// The pharmacy and central-supply request windows open afresh each time.
void openSupplyEntry(frmSupplyEntry& window)
{
    window.Form_Load();
    window.exec();
}

// The echo normal-value templates: one window, shown without waiting; a closed one opens empty.
void openEchoTemplates(QWidget* owner)
{
    static QPointer<frmTavoroEchoNormalValuesTemplate> window;
    // WA_DeleteOnClose destroys the window when it is closed, and the QPointer then turns null by
    // itself. A second call while it is open finds it and brings it to the front; a plain pointer
    // would be left dangling here.
    if (!window) {
        window = new frmTavoroEchoNormalValuesTemplate(owner);
        window->setAttribute(Qt::WA_DeleteOnClose);
    }
    window->show();
    // Set at each call, so a window that is already open is also put back into this state.
    window->chkEnabled->setVisible(true);
    window->cmdLoadEntry = false;
    window->raise();
    window->activateWindow();
}

void openResultInquiry()
{
    // Set before the window is fetched, so that the mode already holds while the window is built
    // and shown.
    gblInquiryMode = QStringLiteral("Y");
    frmResultInquiry& inquiry = frmResultInquiry::instance();
    placeAt(&inquiry, 2120, 700);
    inquiry.exec();
}

} // namespace

// One table serves the buttons and the menus. An entry holds the control names, the access right
// (empty for none) and the opener. The table is static because wireCommands() keeps references to
// its entries for as long as the controls live.
const std::vector<MdiMainMenu::Command>& MdiMainMenu::commands()
{
    const QString none;
    // Turns a function that makes a window into an opener. The window is made anew at each use
    // with the main window as argument, runs modally, and is destroyed when exec() returns, so
    // nothing typed into it carries over to the next opening.
    auto modal = [](auto makeWindow) {
        return [makeWindow](MdiMainMenu& main) {
            auto window = makeWindow(&main);
            window->exec();
        };
    };
    // A command without an opener waits for its window, which another part of the program
    // brings; until then its controls stay disabled.
    static const std::vector<Command> table = {
        {{"btnAssessment", "mnuAssessment"}, "1", [](MdiMainMenu&) { frmAssesment::instance().showModal(); }},
        {{"btnOutRequest", "mnuChargeEntry"}, "2", [](MdiMainMenu&) { openPatientLookup(1); }},
        {{"btnInRequest", "mnuInPatientRequestEntry"}, "3", [](MdiMainMenu&) { openPatientLookup(0); }},
        {{"btnReceivable", "mnuReceivebleEntry"}, none, modal([](QWidget* parent) { return std::make_unique<frmReceivableSearch>(parent); })},
        {{"mnuPharmacy"}, "5", [](MdiMainMenu&) { openSupplyEntry(frmPHEntry::instance()); }},
        {{"mnuCSR"}, none, [](MdiMainMenu&) { openSupplyEntry(frmCSEntry::instance()); }},
        {{"btnResultEntry"}, "6", [](MdiMainMenu&) { openResultEntry(resultsPending() ? 700 : 1180); }},
        {{"mnuResultEntry"}, "6", [](MdiMainMenu&) { openResultEntry(700); }},
        {{"btnInquiry", "mnuVieweditResults"}, "7", [](MdiMainMenu&) { openResultInquiry(); }},
        {{"btnCancellation", "mnuRequestCancel"}, "8", [](MdiMainMenu&) { frmCancellation::instance().exec(); }},
        {{"ToolbarButton2", "mnuReprintCharge"}, "9", [](MdiMainMenu&) { openReprinting(); }},
        {{"ToolbarButton1", "mnupatientLedger"}, "10", [](MdiMainMenu&) { openPatientLedger(); }},
        {{"ToolbarButton6", "mnuAssessmentStatus"}, "18", [](MdiMainMenu&) { frmListAssessment::instance().showList(); }},
        {{"ToolbarButton3", "mnuCode"}, none, modal([](QWidget*) { return std::make_unique<frmNormalValues>(); })},
        {{"mnuTest"}, none, [](MdiMainMenu& main) { openEchoTemplates(&main); }},
        {{"mnuSettings"}, none, modal([](QWidget* p) { return std::make_unique<frmBuildHrtForms>(p); })},
        {{"mnuBuildFormType"}, none, modal([](QWidget* p) { return std::make_unique<frmBuildFormtype>(p); })},
        {{"mnuPackageEntry"}, none, modal([](QWidget* p) {
             // Form_Load() must run before the window is handed back, since the opener goes
             // straight on to exec().
             auto window = std::make_unique<frmAddPackage>(p);
             window->Form_Load();
             return window;
         })},
        {{"mnuCancelResult"}, none, modal([](QWidget* p) { return std::make_unique<frmCancelResult>(p); })},
        {{"imgIndustrial"}, none, modal([](QWidget* p) {
             auto window = std::make_unique<frmRequestFormPackage>(p);
             window->Form_Load();
             return window;
         })},
        {{"mnuMarkupSettings"}, none, modal([](QWidget* p) { return std::make_unique<frmMarkupSettings>(p); })},
        {{"mnuMarkup"}, none, modal([](QWidget* p) { return std::make_unique<frmMarkup>(p); })},
        {{"mnuLock"}, none, [](MdiMainMenu& main) { main.openStandBy(); }},
        {{"mnuSection"}, none, modal([](QWidget* p) { return std::make_unique<frmReportSection>(p); })},
        {{"cmdCommunication"}, none, [](MdiMainMenu& main) { main.openNurseRequests(); }},
        {{"cmdUnpaid"}, none, [](MdiMainMenu& main) { main.openUnpaid(); }},
        {{"cmdPaidAssess"}, none, [](MdiMainMenu& main) { main.openPaidAssessments(); }},
        {{"ToolbarButton4"}, none, [](MdiMainMenu& main) { main.openUserRights(); }},
        {{"ToolbarButton7"}, none, [](MdiMainMenu& main) { main.ChangeUser(); }},
        {{"ToolbarButton5"}, none, [](MdiMainMenu& main) { main.close(); }},
    };
    return table;
}

// Connects the table to the controls built earlier. A name is looked up first among the menu
// entries, then among the buttons; one that matches neither is skipped without a message.
void MdiMainMenu::wireCommands()
{
    for (const Command& command : commands()) {
        for (const QString& name : command.controls) {
            if (QAction* action = menuEntry(name)) {
                action->setEnabled(bool(command.open));
                // The command is captured by reference, which holds because it refers to an entry
                // of the static table and not to something local to the loop.
                connectGuarded(action, &QAction::triggered, this, [this, &command] { runCommand(command); });
            } else if (auto* button = findChild<QAbstractButton*>(name)) {
                button->setEnabled(bool(command.open));
                connectGuarded(button, &QAbstractButton::clicked, this, [this, &command] { runCommand(command); });
            }
        }
    }
    // The management reports are kept outside the table. Their names are captured by value, as the
    // loop variable does not outlive the loop, and the right check is passed along as a function
    // so that the report code can call it with the right it needs.
    for (const QString& name : cardio::app::managementReportEntries()) {
        if (QAction* action = menuEntry(name))
            connectGuarded(action, &QAction::triggered, this, [this, name] {
                cardio::app::runManagementReport(name, [this](const QString& right) { return hasRight(right); });
            });
    }
}

// A command with several controls appears once, under its first name: the assessment command is
// listed as btnAssessment, not also as mnuAssessment.
QStringList MdiMainMenu::commandNames()
{
    QStringList names;
    for (const Command& command : commands())
        if (command.open)
            names << command.controls.first();
    return names + cardio::app::managementReportEntries();
}

// Tells the user about a refusal itself, so callers just stop and show nothing more. The employee
// code is read at each call, which makes a change of user take effect at once.
bool MdiMainMenu::hasRight(const QString& right)
{
    // The checker is made at the first question and kept for later ones.
    if (!m_access)
        m_access = std::make_unique<clsCheckAccess>();
    if (m_access->WithRights(gblCurrentUser->EmployeeCode(), right))
        return true;
    Prompts::show(QStringLiteral("Access denied"), QString(), Icon::Critical);
    return false;
}

// The right is asked before the opener runs, so a refused user does not see the window at all.
// Assessment entry asks for right "1"; the CSR request has an empty right and opens directly.
void MdiMainMenu::runCommand(const Command& command)
{
    if (!command.open)
        return;
    if (!command.right.isEmpty() && !hasRight(command.right))
        return;
    command.open(*this);
}

// Creates the timers and the four background polls as children of the window. No tick arrives
// before control returns to the event loop, so the order within this method is free as long as the
// objects exist at its end.
void MdiMainMenu::buildTimers()
{
    auto timer = [this](const char* name, int interval, void (MdiMainMenu::*work)()) {
        auto* t = new QTimer(this);
        t->setObjectName(QString::fromLatin1(name));
        t->setInterval(interval);
        connectGuarded(t, &QTimer::timeout, this, [this, work] { (this->*work)(); });
        return t;
    };
    Timer1 = timer("Timer1", 10000, &MdiMainMenu::Timer1_Timer);
    Timer2 = timer("Timer2", 50, &MdiMainMenu::Timer2_Timer);
    Timer4 = timer("Timer4", 1000, &MdiMainMenu::Timer4_Timer);
    Timer6 = timer("Timer6", 50, &MdiMainMenu::Timer6_Timer);
    Timer7 = timer("Timer7", 10000, &MdiMainMenu::Timer7_Timer);
    Timer8 = timer("Timer8", 50, &MdiMainMenu::Timer8_Timer);
    tmrPaidAssessment = timer("tmrPaidAssessment", 50, &MdiMainMenu::tmrPaidAssessment_Timer);
    // Takes its pace from the timer's interval of 50 ms, so the timer has to be created first.
    m_paidPace = std::make_unique<cardio::app::PollPace>(tmrPaidAssessment->interval());
    tmrNotice = timer("tmrNotice", 30000, &MdiMainMenu::tmrNotice_Timer);
    tmrMerlin = timer("tmrMerlin", 3000, &MdiMainMenu::tmrMerlin_Timer);
    // Timer1 is missing here on purpose of order: Form_Load() starts it. Timer7 does start, and
    // applySiteRules() stops it again where the site does not use it.
    for (QTimer* on : {Timer2, Timer4, Timer6, Timer7, Timer8, tmrPaidAssessment, tmrNotice, tmrMerlin})
        on->start();
    // Joins a poll to the method that shows its answer. The four polls share tellPollsCannotRun()
    // as their way of reporting that they cannot work.
    auto poll = [this](const char* name, void (MdiMainMenu::*show)(const QVariant&)) {
        auto* p = new cardio::app::BackgroundPoll(QString::fromLatin1(name), this);
        connectGuarded(p, &cardio::app::BackgroundPoll::answered, this, [this, show](const QVariant& answer) { (this->*show)(answer); });
        connectGuarded(p, &cardio::app::BackgroundPoll::cannotRun, this, [this](const QString& reason) { tellPollsCannotRun(reason); });
        return p;
    };
    m_pendingPoll = poll("pollPending", &MdiMainMenu::showPending);
    m_unpaidPoll = poll("pollUnpaid", &MdiMainMenu::showUnpaid);
    m_paidPoll = poll("pollPaid", &MdiMainMenu::showPaid);
    m_noticePoll = poll("pollNotice", &MdiMainMenu::showNotices);
}

// Runs after login, as it shows the user's name and server in the status bar. The polls started
// here can be answered while the splash window is still open, because its exec() handles events.
void MdiMainMenu::Form_Load()
{
    // Comes before the first polls, since their answers make the characters speak or hide.
    loadCharacters();
    const QImage picture(QCoreApplication::applicationDirPath() + QStringLiteral("/Heart_test.jpg"));
    if (!picture.isNull())
        m_background = picture;

    Timer1->start();
    // Both are called directly so that the first counts are asked for now; the timers alone would
    // wait 30 and 10 seconds.
    tmrNotice_Timer();
    Timer1_Timer();
    showUserAndServer();
    frmHeartShow splash(this);
    splash.exec();
    applySiteRules();
    // Each of the two steps has its own try block, so a failure in the first does not skip the
    // second, and neither keeps the window from opening.
    try {
        modRedurIzadi::LoadStockCardRevenues();
    } catch (const std::exception&) {
    }
    try {
        modRedurIzadi::CheckHolidayToday();
    } catch (const std::exception&) {
    }
}

// A character may be missing after loading, which is why the code that uses Agent1, Agent2 or
// Bonzi tests for null first. Bonzi is a second name for Agent2, not another object.
void MdiMainMenu::loadCharacters()
{
    Agent1 = cardio::agent::Character::load(QStringLiteral("merlin"));
    Agent2 = cardio::agent::Character::load(QStringLiteral("Bonzi"));
    Bonzi = Agent2;
    if (Agent1)
        connectGuarded(Agent1, &cardio::agent::Character::doubleClicked, this, [this] {
            // A double click does not pass through runCommand(), so the right has to be checked
            // here.
            if (hasRight(QStringLiteral("4")))
                OpenDischargeNotice();
        });
    if (Agent2)
        connectGuarded(Agent2, &cardio::agent::Character::doubleClicked, this, [this] { OpenNurseRequestList(); });
}

// The rules run from top to bottom and a later one overrides an earlier one, so their order
// counts. They change just the entries they name; the rest keep the state that buildMenus() gave
// them.
void MdiMainMenu::applySiteRules()
{
    const bool zrvl = isSite({"ZRVL"});
    imgIndustrial->setVisible(zrvl);
    lblPackage->setVisible(zrvl);
    // The switches here and below can take an entry away but do not bring one back, so this method
    // expects menus that are freshly built.
    if (!gblBuildHrtForm)
        setEntryVisible(QStringLiteral("mnuSettings"), false);
    if (!gblIsMarkup)
        setEntryVisible(QStringLiteral("mnuMarkup"), false);
    if (!gblIsBuildFormType)
        setEntryVisible(QStringLiteral("mnuBuildFormType"), false);
    // For TAMBRI this swaps one set of reports for another. The rule for sites other than NRX then
    // applies to it too and hides mnuPrepaid, mnuExecutive and others.
    if (isSite({"QESTAN", "TAMBRI"})) {
        for (const char* name : {"mnuMonthlyRpt", "mnuDailyTrans", "mnuReportCensus"})
            setEntryVisible(QString::fromLatin1(name), false);
        for (const char* name : {"mnuIncomeAudit", "mnuIncome", "menuECG", "mnuInpatientCensus"})
            setEntryVisible(QString::fromLatin1(name), true);
    }
    if (isSite({"HOLWE"}))
        setEntryVisible(QStringLiteral("mnuSummaryTransaction"), true);
    // Applies to every site but NRX. mnuInpatientCensus was hidden when the menus were built, so
    // at NRX it stays hidden.
    if (!isSite({"NRX"})) {
        for (const char* name : {"mnuMonthlyIncomeByDoctor", "mnuInPatientRep", "mnuExecutive", "mnuPrepaid", "mnuResult",
                                 "mnuReferringDoctorReport", "mnuReportCensus", "mnuReportCensusSection1",
                                 "mnuReportDoctorsCommision", "sep1001", "mnuPackageEntry"})
            setEntryVisible(QString::fromLatin1(name), false);
        setEntryVisible(QStringLiteral("mnuInpatientCensus"), true);
    }
    if (!gblIsAllowMarkup)
        setEntryVisible(QStringLiteral("mnuMarkupSettings"), false);
    // Comes after the general rules so that its two choices stand.
    if (isSite({"VUQ"})) {
        setEntryVisible(QStringLiteral("mnuSummaryTransaction"), false);
        setEntryVisible(QStringLiteral("mnuDailyTrans"), true);
    }
    // The unpaid count belongs to FEWZ alone. Calling Timer7_Timer() directly gets the first count
    // without a wait of 10 seconds; elsewhere the timer, running since buildTimers(), is stopped.
    if (isSite({"FEWZ"})) {
        Timer7->start();
        Timer7_Timer();
    } else {
        Timer7->stop();
    }
}

// ---- pollers -------------------------------------------------------------------------------

void MdiMainMenu::blink(QWidget* button)
{
    // A round has 12 steps: 0 to 7 set a colour, 8 to 11 leave the last one standing. At one call
    // per 50 ms that is 600 ms, the final third of it in grey with nothing set. The step is shared
    // by the blinking buttons, so with two of them running each call moves both along.
    if (m_blinkStep <= 7)
        setBackColour(button, kBlinkColours[m_blinkStep]);
    m_blinkStep = (m_blinkStep + 1) % 12;
}

// A poll without a thread leaves the side bar as it last stood; the user is told so once.
void MdiMainMenu::tellPollsCannotRun(const QString& reason)
{
    // The flag is set before the message appears, so the other polls reporting the same trouble
    // while it is still open stay quiet. It is not reset here, which makes it one message per
    // window.
    if (std::exchange(m_toldPollsCannotRun, true))
        return;
    Prompts::show(cardio::threads::refusedThread(QStringLiteral("The side bar's counts and notices cannot be kept up to date"), reason),
                  QString(), Icon::Warning);
}

// Gives false when there is no connection or the poll does not start; then no answer will follow.
// The query must work on the Connection passed to it and leave the widgets alone, because it runs
// in the background; its result is shown through the poll's answer.
bool MdiMainMenu::startPoll(cardio::app::BackgroundPoll* poll, std::function<QVariant(cardio::db::Connection&)> query)
{
    return gblConnection && poll->start(gblConnection->options(), std::move(query));
}

// A count that cannot be read comes back null.
static QVariant countOf(cardio::db::Connection& c, const QString& procedure, const QString& column)
{
    try {
        // Null and 0 mean different things to the callers: 0 is a true count and hides an
        // indicator, while null leaves it as it is.
        return c.callProcedure(procedure, {}).value(column).toInt();
    } catch (const std::exception&) {
        return {};
    }
}

void MdiMainMenu::Timer1_Timer()
{
    // The site is looked up here and captured as a plain bool, so the background query does not
    // read the global name.
    const bool prepaid = isSite({"ZRVL"});
    startPoll(m_pendingPoll, [prepaid](cardio::db::Connection& c) {
        QVariantMap answer{{QStringLiteral("pending"), countOf(c, QStringLiteral("Cardio..sp_HrtCheckPending"), QStringLiteral("TotalPending"))}};
        if (prepaid) {
            // The key "prepaid" is added just when this call succeeds. A failure leaves it out and
            // does not spoil the pending count already in the answer.
            try {
                answer.insert(QStringLiteral("prepaid"),
                              !c.callProcedure(QStringLiteral("cardio..spCardio_CheckPrepaidRequest"), {QStringLiteral("HS")}).isEmpty());
            } catch (const std::exception&) {
            }
        }
        return QVariant(answer);
    });
}

void MdiMainMenu::showPending(const QVariant& answer)
{
    // The answer is a map with "pending" and, at one site, "prepaid". An unreadable count becomes
    // -1, which meets neither branch below.
    const QVariantMap counts = answer.toMap();
    const QVariant count = counts.value(QStringLiteral("pending"));
    // A count that cannot be read leaves the indicators as they were.
    const int pending = count.isNull() ? -1 : count.toInt();
    if (pending > 0) {
        cmdCommunication->show();
        Label1->show();
        Timer2->start();
        // This is reached at each answer with a count above 0, about every 10 seconds.
        // AnnouncePendingRequest() drops the request if the character is still busy with the last
        // one.
        if (gblIsAllowBonzi)
            AnnouncePendingRequest();
        else if (Bonzi)
            Bonzi->Hide();
    } else if (pending == 0) {
        // The running announcement is stopped before the character is hidden, since there is
        // nothing left to announce.
        if (Bonzi)
            Bonzi->StopAll();
        cmdCommunication->hide();
        Timer2->stop();
        Label1->hide();
        if (Bonzi)
            Bonzi->Hide();
    }
    if (isSite({"ZRVL"})) {
        imgIndustrial->hide();
        // contains() tells a failed query apart from a true "no": without the key, the label and
        // Timer6 are left alone.
        if (counts.contains(QStringLiteral("prepaid"))) {
            const bool any = counts.value(QStringLiteral("prepaid")).toBool();
            imgIndustrial->setVisible(any);
            lblPackage->setVisible(any);
            if (any)
                Timer6->start();
            else
                Timer6->stop();
        }
    }
}

void MdiMainMenu::Timer2_Timer() { blink(cmdCommunication); }
void MdiMainMenu::Timer6_Timer() { blink(imgIndustrial); }
void MdiMainMenu::Timer8_Timer() { blink(cmdUnpaid); }

void MdiMainMenu::Timer7_Timer()
{
    startPoll(m_unpaidPoll, [](cardio::db::Connection& c) {
        return countOf(c, QStringLiteral("Cardio..sp_HrtCheckUnpaid"), QStringLiteral("TotalPending"));
    });
}

// Shows or hides the unpaid pair and runs their blinking to match. An answer of 3 shows them and
// starts Timer8; 0 hides them and stops it.
void MdiMainMenu::showUnpaid(const QVariant& answer)
{
    if (answer.isNull())
        return;   // the next tick tries again
    const bool any = answer.toInt() > 0;
    cmdUnpaid->setVisible(any);
    lblUnpaid->setVisible(any);
    if (any) {
        Timer8->start();
        blink(cmdUnpaid);
    } else {
        Timer8->stop();
    }
}

// Ticks every 50 ms, as it also drives the blinking. The pace object decides which of these ticks
// may send a query, which keeps the server from being asked twenty times a second.
void MdiMainMenu::tmrPaidAssessment_Timer()
{
    if (!isSite({"FEWZ"}))
        return;
    blink(cmdPaidAssess);
    // The blink keeps its pace; the query runs on fewer ticks when it answers slowly.
    if (!m_paidPace->tick())
        return;
    // The lambda gives true just when a row came back and its "Pending" is above 0.
    const bool started = startPoll(m_paidPoll, [](cardio::db::Connection& c) -> QVariant {
        const cardio::db::RecordSet paid = c.callProcedure(QStringLiteral("Cardio..spCardio_PaidforResult"), {2});
        return !paid.isEmpty() && paid.value(QStringLiteral("Pending")).toInt() > 0;
    });
    // A poll that did not start will not reach showPaid(), so the pace is told here that the wait
    // is over. Otherwise it would go on waiting for an answer that does not come.
    if (!started)
        m_paidPace->answered();
}

void MdiMainMenu::showPaid(const QVariant& answer)
{
    // Comes before the test for null, so that a query without a usable answer also counts as
    // answered.
    m_paidPace->answered();
    if (answer.isNull())
        return;
    lblPaidAssess->setVisible(answer.toBool());
    cmdPaidAssess->setVisible(answer.toBool());
}

int MdiMainMenu::paidPollTicks() const
{
    return m_paidPace->ticksPerPoll();
}

// Serves both as the timer's handler and as a direct call to ask for the count at once.
void MdiMainMenu::tmrNotice_Timer()
{
    startPoll(m_noticePoll, [](cardio::db::Connection& c) {
        return countOf(c, QStringLiteral("Cardio..spCardio_LoadDischargeNoticeCount"), QStringLiteral("recCount"));
    });
    // Starts a full 30 seconds again from now, and also sets the timer going after
    // OpenDischargeNotice() has stopped it.
    tmrNotice->start();
}

void MdiMainMenu::showNotices(const QVariant& answer)
{
    // A count that cannot be read leaves the announcement as it was; the next poll tries again.
    if (!answer.isNull() && answer.toInt() > 0) {
        // Stopping and starting the repeat timer around the announcement puts the next repeat a
        // full 3 seconds away.
        tmrMerlin->stop();
        AnnounceDischargeNotice();
        tmrMerlin->start();
    } else if (!answer.isNull()) {
        // A true count of 0 ends the repeats first, then silences and hides the character.
        tmrMerlin->stop();
        if (Agent1) {
            Agent1->StopAll();
            Agent1->Hide();
        }
    }
}

// Repeats the announcement every 3 seconds for as long as showNotices() keeps the timer running.
void MdiMainMenu::tmrMerlin_Timer()
{
    AnnounceDischargeNotice();
}

void MdiMainMenu::AnnounceDischargeNotice()
{
    // One announcement at a time: a repeat asked for while one still plays is dropped, so
    // that the queue cannot grow without end.
    if (!Agent1 || Agent1->busy())
        return;
    Agent1->Show();
    Agent1->MoveTo(950, 500);
    Agent1->Play(QStringLiteral("announce"));
    Agent1->Speak(QStringLiteral("You have a discharge notice!"));
    Agent1->Speak(QStringLiteral("Double Click on the wizard."));
}

void MdiMainMenu::AnnouncePendingRequest()
{
    // The same rule as for the discharge notice: a request that arrives while the character is
    // busy is dropped, not queued.
    if (!Bonzi || Bonzi->busy())
        return;
    const QString pending = QStringLiteral("You have a pending request!");
    const QString check = QStringLiteral("Check your pending request list!");
    Bonzi->Play(QStringLiteral("Wave"));
    Bonzi->Hide();
    Bonzi->MoveTo(640, 125);
    Bonzi->Show();
    Bonzi->Play(QStringLiteral("MailCheckFull"));
    Bonzi->Speak(pending);
    Bonzi->Play(QStringLiteral("MailNext"));
    Bonzi->Speak(pending);
    Bonzi->Play(QStringLiteral("MailReturn"));
    Bonzi->Speak(check);
    Bonzi->Play(QStringLiteral("GetAttention"));
    // With the lines spoken above, the user hears the pending message four times and the advice to
    // check the list three times in one announcement.
    for (const QString& text : {pending, check, pending, check})
        Bonzi->Speak(text);
    Bonzi->setIdleOn();
}

// Runs once a second and measures the time without input. The idle time is shown and rounded for
// every site, but just three of them lock.
void MdiMainMenu::Timer4_Timer()
{
    const double idle = m_idle->idleMilliseconds() / 1000.0;
    // The time is rounded twice, first to two decimals in the text and then to whole seconds. An
    // idle time of 599.496 s becomes "599.50" and then 600, which locks; 598.50 becomes 598.
    // Writing and reading must use the same locale, or the decimal sign would not be understood.
    Label3->setText(QLocale().toString(idle, 'f', 2));
    // Nearest whole second, a half going to the even second.
    const double seconds = std::nearbyint(QLocale().toDouble(Label3->text()));
    // The lock fires once the idle time has reached 600 s, whatever second the tick lands
    // on, once per stretch without input, and never over a stand-by window already open.
    if (isSite({"TAMBRI", "QESTAN", "KELNU"}) && seconds >= 600 && !m_standByOpen
        && m_lockedInput != m_idle->lastInput()) {
        // Must be stored before the stand-by window opens, because openStandBy() returns after
        // that window has closed. By then the last input would be the one that ended the lock, and
        // the idle stretch that follows it would not lock again.
        m_lockedInput = m_idle->lastInput();
        openStandBy();
    }
}

void MdiMainMenu::openStandBy()
{
    // Both the menu command and the idle timer come here. exec() keeps handling events, so timer
    // ticks go on while the window is open, and the flag stops a second window from being laid
    // over the first.
    if (m_standByOpen)
        return;
    m_standByOpen = true;
    frmStandBy standBy(this);
    standBy.exec();
    m_standByOpen = false;
}

// ---- commands of the top edge and the characters ---------------------------------------------

void MdiMainMenu::openNurseRequests()
{
    // Asks the server first so that an empty list is answered with a message and not an empty
    // window. An error is not caught here and goes to the caller, unlike in
    // OpenNurseRequestList().
    if (gblConnection->callProcedure(QStringLiteral("Cardio..sp_HrtCommunication"), {}).isEmpty()) {
        Prompts::show(QStringLiteral("No data found."), QStringLiteral("Message"));
        return;
    }
    frmCommunication& list = frmCommunication::instance();
    placeAt(&list, 2120, 700);
    list.open();
}

// The double click on the second character leads here. Errors are dropped, and the character then
// repeats its announcement if the setting allows it, whether or not the list was shown.
void MdiMainMenu::OpenNurseRequestList()
{
    try {
        frmCommunication& list = frmCommunication::instance();
        placeAt(&list, 2120, 700);
        if (gblConnection->callProcedure(QStringLiteral("Cardio..sp_HrtCommunication"), {}).isEmpty())
            Prompts::show(QStringLiteral("No data found."), QStringLiteral("Message"));
        else
            list.open();
    } catch (const std::exception&) {
    }
    if (gblIsAllowBonzi)
        AnnouncePendingRequest();
}

void MdiMainMenu::OpenDischargeNotice()
{
    // Keeps the timer from asking for a new count while the user works through the notices.
    tmrNotice->stop();
    frmDischargeNotice& notices = frmDischargeNotice::instance();
    notices.exec();
    // The number is read just when the first window reports a valid choice, and it is handed over
    // before the second window is shown.
    if (notices.Valid()) {
        frmClearPatient clear(this);
        clear.setIDNum(notices.IDNum());
        clear.exec();
    }
    // Asks for the count straight away, since the user may just have changed it, and starts the
    // timer stopped above.
    tmrNotice_Timer();
}

void MdiMainMenu::openUnpaid()
{
    if (gblConnection->callProcedure(QStringLiteral("Cardio..sp_HrtlistUnpaid"), {}).isEmpty()) {
        Prompts::show(QStringLiteral("No data found."), QStringLiteral("Message"));
        return;
    }
    // Made with new and owned by the main window, because the list is shown with open() and not
    // exec() and has to outlive this method.
    auto* list = new frmUnpaid(this);
    placeAt(list, 2120, 700);
    list->open();
}

void MdiMainMenu::openPaidAssessments()
{
    // Unlike openUnpaid(), this method drops an error from the server without a message. It calls
    // the same procedure with the same argument as the paid poll.
    try {
        if (gblConnection->callProcedure(QStringLiteral("Cardio..spCardio_PaidforResult"), {2}).isEmpty()) {
            Prompts::show(QStringLiteral("No data found."), QStringLiteral("Message"));
            return;
        }
        (new frmPaidPatients(this))->open();
    } catch (const std::exception&) {
    }
}

void MdiMainMenu::openUserRights()
{
    // The table gives this command no right, so the check is made here by the user object itself,
    // with its own message on refusal.
    if (!gblCurrentUser->CheckUserSettings()) {
        Prompts::show(QStringLiteral("Access Denied"), QStringLiteral("ALERT!"), Icon::Critical);
        return;
    }
    frmUserRights rights(this);
    placeAt(&rights, 2120, 700);
    rights.exec();
}

// ---- status bar, change of user, exit ------------------------------------------------------------

void MdiMainMenu::showUserAndServer()
{
    // Called at loading and again after a change of user, so the status bar follows the current
    // user object.
    stbUser->setText(QStringLiteral("USER: ") + cardio::ui::shownText(gblCurrentUser->EmployeeName()));
    stbServer->setText(QStringLiteral("SERVER: ") + gblCurrentUser->ServerName());
    stbSite->setText(QStringLiteral("SITE: ") + gblClientName);
}

void MdiMainMenu::showClock()
{
    // The time is read once for both panels. Two readings could fall on either side of midnight
    // and show yesterday's date with today's time.
    const QDateTime now = QDateTime::currentDateTime();
    stbDate->setText(now.toString(QStringLiteral("MM/dd/yyyy")));
    stbTime->setText(now.toString(QStringLiteral("h:mm AP")));
}

// A login that does not succeed ends the program without the exit question. After a successful one
// the status bar is refreshed; the site rules are not run again, as they depend on the site and
// its settings.
void MdiMainMenu::ChangeUser()
{
    if (!cardio::app::logInUser()) {
        endProgram();
        return;
    }
    showUserAndServer();
}

// The exit's question names the saves the server has not confirmed yet: this station keeps
// them, and the same typed again later is told before anything is written; those its settings
// file could not keep are named apart, as the exit forgets them.
QString MdiMainMenu::exitQuestion()
{
    QStringList kept = cardio::db::UnconfirmedSaves::notKnown(gblConnection.get());
    const QStringList notKept = cardio::db::UnconfirmedSaves::notKept();
    // removeOne() takes out one match per entry, so equal descriptions are counted correctly: A,
    // A, B with one A not kept leaves A and B. Each save is thus named under one heading.
    for (const QString& save : notKept)
        kept.removeOne(save);
    QStringList told;
    if (!kept.isEmpty())
        told << QStringLiteral("The server has not told yet whether these saves were stored: %1. This workstation keeps them, and "
                               "the same typed again is first told what became of them.")
                    .arg(kept.join(QStringLiteral("; ")));
    if (!notKept.isEmpty())
        told << QStringLiteral("This workstation could not keep these saves in its settings file: %1; keep the program open until "
                               "the server has told whether they were stored, or the same typed again after the exit may be "
                               "stored twice.")
                    .arg(notKept.join(QStringLiteral("; ")));
    // Added in every case, so with no open saves the text is this question alone. The parts are
    // joined with a blank line between them.
    told << QStringLiteral("Are you sure you want to exit?");
    return told.join(QStringLiteral("\n\n"));
}

// Handles the user's wish to close as well as the close() made by endProgram(). In the second case
// m_ended is already set and the question is skipped, as the decision has been taken.
void MdiMainMenu::closeEvent(QCloseEvent* event)
{
    if (m_ended) {
        event->accept();
        return;
    }
    // "No" is the default answer, and anything other than a clear yes keeps the window open.
    const Answer answer = Prompts::ask(exitQuestion(), QStringLiteral("Message"), cardio::ui::Icon::Question,
                                       cardio::ui::Buttons::YesNo, Answer::No);
    if (answer != Answer::Yes) {
        event->ignore();
        return;
    }
    // The log-book comes first, then the login record, so a failure of the first skips the second.
    // Either failure is shown to the user, but the exit goes on.
    try {
        const QString employee = gblCurrentUser->EmployeeCode();
        clsLogBook::instance().Update_LogFile(employee, QStringLiteral("Exit program;"));
        gblConnection->callProcedure(QStringLiteral("Cardio..SP_Hrt_UserLogin_Update"), {employee});
    } catch (const cardio::db::ServerNotAnswering& e) {
        // Nothing is tried again: the program ends.
        Prompts::show(e.cause() + QStringLiteral(", so your exit was not written in the log-book. The program ends now."), QString(),
                      cardio::ui::Icon::Critical);
    } catch (const std::exception& e) {
        Prompts::show(QString::fromUtf8(e.what()), QString(), cardio::ui::Icon::Critical);
    }
    event->accept();
    // Follows the accepted event and the log entry, since the log and the server call need shared
    // objects that endProgram() releases.
    endProgram();
}

// Reached from closeEvent() and from a failed change of user. The order matters: the flag first,
// then the timers, the characters, the shared objects, and last the program itself.
void MdiMainMenu::endProgram()
{
    // Set before close() below, which would otherwise bring up the exit question.
    m_ended = true;
    // Finds the timers by type, so the unnamed clock timer is stopped too. This comes before the
    // shared objects are released, because the timer handlers use them.
    for (QTimer* t : findChildren<QTimer*>())
        t->stop();
    if (Agent1)
        Agent1->hide();
    if (Agent2)
        Agent2->hide();
    cardio::app::releaseSharedObjects();
    close();
    cardio::app::endProgram();
}
