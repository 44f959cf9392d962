#pragma once
#include <QString>

#include <atomic>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace cardio::test {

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
    // Closes every relayed connection at once; later connections are relayed again.
    void cut();
    // Closes every relayed connection and turns later ones away, as a stopped server does,
    // until start().
    void stop();
    // Passes nothing either way and takes no new connection, as a network that is down: a
    // connection made meanwhile waits, and what was sent waits, until start().
    void hold();
    void start();

private:
    void run();
    void accept();
    bool relay(int from, int to);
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
    std::thread m_thread;
};

} // namespace cardio::test
