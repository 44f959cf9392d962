#pragma once
#include "platform/database/ConnectionOptions.h"
#include "support/TcpProxy.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <string>
#include <mutex>

namespace cardio::test {

// A network between the program and a server on this machine that can drop every packet
// either way, as a network that is down does: the program reaches the server through a relay
// that stands in a network namespace of its own, two virtual links away, and the router
// between the links drops what it would pass on while the network is dropping. Unlike a relay
// on the loopback, which takes and acknowledges whatever it is sent, the program's side then
// hears nothing at all; and unlike a queue on its own link that drops, which the program's
// system sees and soon gives the connection up for, nothing tells it of the drops.
// Making one takes root; the constructor throws std::runtime_error saying why it cannot.
class DroppingNetwork {
public:
    explicit DroppingNetwork(int serverPort);
    ~DroppingNetwork();
    DroppingNetwork(const DroppingNetwork&) = delete;
    DroppingNetwork& operator=(const DroppingNetwork&) = delete;

    // Where the program connects to reach the server.
    QString host() const { return m_farAddress; }
    int port() const { return m_relay->port(); }

    // Every packet either way is dropped from now on, until passAgain().
    void drop();
    // Every packet from the server's side to the program is dropped from now on, until
    // passAgain(): what the program sends still reaches the server.
    void dropAnswers();
    void passAgain();
    // The relay in the far namespace.
    TcpProxy& relay() { return *m_relay; }

private:
    void dropAtTheRouter(int links);

    QString m_router;       // the namespaces
    QString m_far;
    QString m_nearLink;     // the links' names: this side's end of the first
    QString m_routerLinks[2];   // the router's ends of both
    QString m_farAddress;
    std::mutex m_mutex;     // the relay's thread may drop the answers
    int m_dropping = 0;     // how many of the router's links drop, the program's first
    std::unique_ptr<TcpProxy> m_relay;
};

// The scratch server through a network that can drop every packet, and the options that reach
// it that way; null (with the reason given to the test's skip) on the embedded backend or where
// this machine cannot make one.
std::unique_ptr<DroppingNetwork> droppingNetworkTo(db::ConnectionOptions& options, std::string& whyNot);

} // namespace cardio::test
