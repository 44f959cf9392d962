#pragma once
#include <QMainWindow>
#include <functional>
#include <memory>

class QAction;
class QLabel;
class QMenu;
class QPainter;
class QPushButton;
class QTimer;
class QToolButton;
class QVBoxLayout;
class clsCheckAccess;

namespace cardio::agent { class Character; }
namespace cardio::db { class Connection; }
namespace cardio::app { class BackgroundPoll; class IdleMonitor; class PollPace; }

// The program's one top-level window: side bar, menus, the indicators of the pollers and
// the announcing characters. Closing it runs the exit of the program.
class MdiMainMenu : public QMainWindow {
    Q_OBJECT
public:
    explicit MdiMainMenu(QWidget* parent = nullptr);
    ~MdiMainMenu() override;

    // The "Bonzi" character; other windows stop its queued animations through it.
    cardio::agent::Character* Bonzi = nullptr;

    // Draws the background picture stretched over the inner area.
    void Form_Paint(QPainter& painter, const QRect& area);
    // Puts the side-bar headers back in the Request layout; the panel shown stays.
    void Form_Resize();
    // Kept for the report dialog that fills the same shared exam name.
    void setExamName(const QVariant& value);

    // What the window does as it opens: characters, picture, pollers, status bar, splash,
    // per-site visibility, stock-card revenues and today's holiday (errors ignored).
    void Form_Load();

    // Steps of the window's load: the characters, and the menus and indicators each site sees.
    void loadCharacters();
    void applySiteRules();

    // Replaces the current user through a new log-in; a cancelled log-in ends the program.
    void ChangeUser();

    // The main window open now, for the windows that switch its timers and characters.
    static MdiMainMenu* current();

    // Ends the program at once: no question, no trail entry.
    void endProgram();

    // The side bar.
    QWidget* pctMainMenu;
    QPushButton *cmdRequest, *cmdResult, *cmdMaintenance, *cmdExit;
    QWidget *pctRequest, *pctResults, *pctMaintenance, *pctExit;

    // Indicators along the top edge.
    QPushButton* cmdCommunication;
    QPushButton* imgIndustrial;
    QPushButton* cmdUnpaid;
    QPushButton* cmdPaidAssess;
    QLabel *Label1, *lblPackage, *lblUnpaid, *lblPaidAssess, *Label3;

    QLabel* stbUser;
    QLabel* stbServer;
    QLabel* stbSite;   // the site code, which decides the result forms
    QLabel* stbDate;
    QLabel* stbTime;

    // The characters: merlin announces discharge notices, Bonzi pending nurse requests.
    cardio::agent::Character* Agent1 = nullptr;
    cardio::agent::Character* Agent2 = nullptr;

    // Timers of the pollers, blinks and the idle lock.
    QTimer *Timer1, *Timer2, *Timer4, *Timer6, *Timer7, *Timer8, *tmrPaidAssessment, *tmrNotice, *tmrMerlin;

    // Their work, one routine per timer. The queries of the pollers run off the window's
    // thread (objects "pollPending", "pollUnpaid", "pollPaid", "pollNotice"); their answers
    // come back to the show... routines.
    void Timer1_Timer();              // pending nurse requests; prepaid packages at ZRVL
    void Timer2_Timer();              // blinks cmdCommunication
    void Timer4_Timer();              // idle measure and lock
    void Timer6_Timer();              // blinks imgIndustrial
    void Timer7_Timer();              // unpaid assessments (FEWZ)
    void Timer8_Timer();              // blinks cmdUnpaid
    void tmrPaidAssessment_Timer();   // paid assessments awaiting results (FEWZ)
    void tmrNotice_Timer();           // discharge notices
    void tmrMerlin_Timer();           // merlin repeats its announcement

    // The shared step of every blink, 0 to 11.
    int blinkStep() const { return m_blinkStep; }
    // Blink ticks from one paid-for-result query to the next, as its last duration decided.
    int paidPollTicks() const;

    // Every command of the menus, the side bar and the top edge that opens a window (one of
    // its control names each), the management reports' entries included.
    static QStringList commandNames();

    // The menu entry or submenu of a name; null when there is none.
    QAction* menuEntry(const QString& name) const;

    // Idle time, measured from the last keyboard or mouse input anywhere in the program.
    cardio::app::IdleMonitor& idleMonitor() { return *m_idle; }

    // True once the program has been told to end.
    bool programEnded() const { return m_ended; }

    // Nurse-request list from the Bonzi character's double-click.
    void OpenNurseRequestList();
    // Discharge notices from merlin's double-click, after the rights test.
    void OpenDischargeNotice();

protected:
    void closeEvent(QCloseEvent* event) override;
    static QString exitQuestion();
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Command {
        QStringList controls;
        QString right;                   // empty: no rights test
        std::function<void(MdiMainMenu&)> open;   // empty: the window is not part of the program yet
    };

    void buildSideBar();
    void buildTopEdge(QWidget* area);
    void buildMenus();
    void buildTimers();
    // The commands of the menus, the side bar and the top edge, each with its controls.
    static const std::vector<Command>& commands();
    void wireCommands();
    void showGroup(int group);
    void layOutSideBar();
    void runCommand(const Command& command);
    bool hasRight(const QString& right);
    void setEntryVisible(const QString& name, bool visible);
    void blink(QWidget* button);
    bool startPoll(cardio::app::BackgroundPoll* poll, std::function<QVariant(cardio::db::Connection&)> query);
    void showPending(const QVariant& answer);
    void showUnpaid(const QVariant& answer);
    void showPaid(const QVariant& answer);
    void showNotices(const QVariant& answer);
    void tellPollsCannotRun(const QString& reason);
    void AnnounceDischargeNotice();
    void AnnouncePendingRequest();
    void openNurseRequests();
    void openUnpaid();
    void openPaidAssessments();
    void openUserRights();
    void openStandBy();
    void showUserAndServer();
    void showClock();

    std::unique_ptr<clsCheckAccess> m_access;
    std::unique_ptr<cardio::app::IdleMonitor> m_idle;
    std::unique_ptr<cardio::app::PollPace> m_paidPace;   // the paid-for-result query on its blink timer
    cardio::app::BackgroundPoll *m_pendingPoll, *m_unpaidPoll, *m_paidPoll, *m_noticePoll;
    QImage m_background;
    QVBoxLayout* m_sideLayout = nullptr;
    int m_group = 0;        // the panel shown
    int m_split = 0;        // headers up to this one stand at the top
    int m_blinkStep = 0;
    bool m_standByOpen = false;
    bool m_toldPollsCannotRun = false;   // the side bar's polls share one sentence
    qint64 m_lockedInput = -1;   // the input after which the idle lock last fired
    QString m_examName;
    bool m_ended = false;
};
