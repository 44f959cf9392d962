#pragma once
#include "platform/database/ConnectionOptions.h"

#include <QString>

#include <QByteArray>

#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace cardio::test {

// The server option that a server older than 14, or one on a system that cannot offer it,
// refuses; and a name as long that no server knows, for a relay that plays such a server.
inline const QByteArray kConnectionCheckOption = "client_connection_check_interval";
inline const QByteArray kOptionNoServerKnows = "client_connection_check_intervax";

// A relay on a loopback port of its own to a server on this machine, so that a test can cut
// its connections as a network drop or a server restart would, without touching the server.
class TcpProxy {
public:
    // Where the relay listens when not on the loopback: an address of another network
    // namespace (the file that names it, as /run/netns/NAME).
    struct ListenAt {
        QString networkNamespace;
        QString address;
    };
    explicit TcpProxy(int targetPort) : TcpProxy(targetPort, ListenAt{}) {}
    TcpProxy(int targetPort, const ListenAt& listenAt);
    ~TcpProxy();
    TcpProxy(const TcpProxy&) = delete;
    TcpProxy& operator=(const TcpProxy&) = delete;

    int port() const { return m_port; }
    // `options` reaching their server through this relay on the loopback.
    db::ConnectionOptions relayed(db::ConnectionOptions options) const
    {
        options.host = QStringLiteral("127.0.0.1");
        options.port = m_port;
        return options;
    }
    // Closes every relayed connection at once; later connections are relayed again.
    void cut();
    // Closes every relayed connection and turns later ones away, as a stopped server does,
    // until start().
    void stop();
    // Passes nothing either way and takes no new connection, as a network that is down: a
    // connection made meanwhile waits, and what was sent waits, until start().
    void hold();
    void start();
    // Once, on the first connection whose client sends `clientText` (a statement; compared
    // without regard to case) after it sent `after` (any text when empty): that statement
    // reaches the server, and nothing the server sends on that connection from then on reaches
    // the client. `lost` runs on the relay's thread at that moment; without it the client's
    // side is reset once the server has answered, as a connection lost in between.
    void loseAnswersAfter(const QByteArray& clientText, const QByteArray& after = {}, std::function<void()> lost = {});
    // The same, but that statement never reaches the server, and the connection is cut both
    // ways, as a network lost just before.
    void loseStatement(const QByteArray& clientText, const QByteArray& after = {});
    // The statements (each query or execution of a prepared one) the clients sent so far.
    int statementsSent() const { return m_statements; }
    // The `number`-th statement sent from now on (1: the next; 0: none) never reaches the server,
    // and its connection is cut both ways, as a network lost just before it.
    void cutAtStatement(int number);
    bool cutPending() const { return m_cutAt > 0; }
    // From now on every text `from` that a client sends reaches the server as `to`, which is as
    // long, so that the messages' lengths still hold: a start-up packet's option renamed into
    // one the server does not know, or a statement's.
    void renameInClientText(const QByteArray& from, const QByteArray& to);

private:
    void run();
    void accept();
    bool relay(int from, int to, bool fromClient);
    void closeAll();

    int m_targetPort;
    int m_listen = -1;
    int m_port = 0;
    int m_wake[2] = {-1, -1};
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_cut{false};
    std::atomic<bool> m_down{false};
    std::atomic<bool> m_held{false};
    std::atomic<bool> m_holding{false};   // until the relay thread has seen the hold
    std::vector<std::pair<int, int>> m_pairs;   // client, server
    // What each client has sent of the message it is in, to count its statements.
    struct ClientMessages {
        bool started = false;   // past the start-up messages, which carry no type
        QByteArray partial;     // the head of a message not yet whole
        qint64 skip = 0;        // what is left of the message under way
    };
    int statementsIn(int client, const char* data, qint64 size);   // relay thread
    std::map<int, ClientMessages> m_clients;
    std::atomic<int> m_statements{0};
    std::atomic<int> m_cutAt{0};                // the statement count at which to cut; 0: none
    std::mutex m_losingMutex;
    QByteArray m_loseAfter;                     // armed while not empty
    QByteArray m_sentBefore;                    // what the client sends first; empty once sent
    int m_sentBeforeBy = -1;                    // the client that sent it
    std::function<void()> m_lost;
    QByteArray m_renamedFrom;                   // renaming while not empty
    QByteArray m_renamedTo;
    bool m_loseStatement = false;
    int m_losingServer = -1;                    // the server side whose answers are lost (relay thread)
    bool m_resetClient = false;
    std::thread m_thread;
};

} // namespace cardio::test
