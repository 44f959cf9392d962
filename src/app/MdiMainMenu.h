#pragma once
#include <QMainWindow>

class QLabel;

// The program's one top-level window. Closing it runs the exit of the program.
class MdiMainMenu : public QMainWindow {
    Q_OBJECT
public:
    explicit MdiMainMenu(QWidget* parent = nullptr);

    // What the window does as it opens: status bar, splash, stock-card revenues and
    // today's holiday (errors in these steps are ignored).
    void Form_Load();

    // Replaces the current user through a new log-in; a cancelled log-in ends the program.
    void ChangeUser();

    QLabel* stbUser;
    QLabel* stbServer;
    QLabel* stbDate;
    QLabel* stbTime;

    // True once the program has been told to end.
    bool programEnded() const { return m_ended; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void showUserAndServer();
    void showClock();
    void endProgram();

    bool m_ended = false;
};
