#pragma once
#include "support/TcpProxy.h"

#include <QString>

namespace cardio::test {

// How a test's database fails and comes back.
class Outage {
public:
    virtual ~Outage() = default;
    virtual void begin() = 0;
    virtual void end() = 0;
    // Whether a shown text is the failure's own.
    virtual bool isTheFailure(const QString& text) const = 0;
};

// The server stopped: the program's connections reach it through a relay that stops as a
// server does. What its failure says is the test's to tell.
class StoppedServer : public Outage {
public:
    explicit StoppedServer(TcpProxy& relay) : m_relay(relay) {}
    void begin() override { m_relay.stop(); }
    void end() override { m_relay.start(); }

private:
    TcpProxy& m_relay;
};

} // namespace cardio::test
