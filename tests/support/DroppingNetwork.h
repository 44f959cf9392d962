#pragma once
#include "support/TcpProxy.h"

#include <QString>
#include <QStringList>

#include <memory>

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
    void passAgain();

private:
    void dropAtTheRouter(bool dropping);

    QString m_router;       // the namespaces
    QString m_far;
    QString m_nearLink;     // the links' names: this side's end of the first
    QString m_routerLinks[2];   // the router's ends of both
    QString m_farAddress;
    bool m_dropping = false;
    std::unique_ptr<TcpProxy> m_relay;
};

} // namespace cardio::test
