#include "support/DroppingNetwork.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QRegularExpression>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace cardio::test {

namespace {

// Runs a network command, its output let go; false when it fails. Spawned rather than forked,
// which the thread sanitizer does not follow in a process that runs threads.
bool tryRun(const QStringList& command)
{
    std::vector<QByteArray> words;
    for (const QString& word : command)
        words.push_back(word.toLocal8Bit());
    std::vector<char*> arguments;
    for (QByteArray& word : words)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);
    posix_spawn_file_actions_t output;
    posix_spawn_file_actions_init(&output);
    posix_spawn_file_actions_addopen(&output, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&output, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = -1;
    const int spawned = posix_spawnp(&child, arguments[0], &output, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&output);
    int status = 0;
    return spawned == 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void run(const QStringList& command)
{
    if (!tryRun(command))
        throw std::runtime_error((command.join(QLatin1Char(' ')) + QStringLiteral(" failed")).toStdString());
}

QStringList in(const QString& networkNamespace, const QString& commandLine)
{
    return QStringList{QStringLiteral("ip"), QStringLiteral("netns"), QStringLiteral("exec"), networkNamespace}
         + commandLine.split(QLatin1Char(' '));
}

QStringList here(const QString& commandLine) { return commandLine.split(QLatin1Char(' ')); }

// The addresses come from the range kept for network tests (198.18.0.0/15), eight for each
// network: the two ends of the first link, then of the second. Networks are told apart by
// the process and its count of them.
QString address(int network, int which)
{
    const quint32 base = (198u << 24) | (18u << 16);
    const quint32 value = base + (quint32(network) % 16384u) * 8u + quint32(which);
    return QStringLiteral("%1.%2.%3.%4").arg(value >> 24).arg((value >> 16) & 255).arg((value >> 8) & 255).arg(value & 255);
}

// The hardware address of the end that has the address of the same number: locally
// administered, the network's number in the middle.
QString mac(int network, int which)
{
    const quint32 value = quint32(network) % 16384u;
    return QStringLiteral("02:cd:00:%1:%2:%3")
        .arg(value >> 8, 2, 16, QLatin1Char('0'))
        .arg(value & 255, 2, 16, QLatin1Char('0'))
        .arg(which, 2, 16, QLatin1Char('0'));
}

// The namespaces that a test run which ended before its networks did (a crash) left behind.
void removeLeftBehind()
{
    static const QRegularExpression made(QStringLiteral("^cardio-(router|far)-(\\d+)x\\d+$"));
    for (const QString& name : QDir(QStringLiteral("/run/netns")).entryList(QDir::Files)) {
        const QRegularExpressionMatch match = made.match(name);
        if (match.hasMatch() && ::kill(pid_t(match.captured(2).toInt()), 0) != 0 && errno == ESRCH)
            tryRun(here(QStringLiteral("ip netns delete ") + name));
    }
}

} // namespace

DroppingNetwork::DroppingNetwork(int serverPort)
{
    if (::geteuid() != 0)
        throw std::runtime_error("only root can make network namespaces");
    removeLeftBehind();
    static std::atomic<int> made{0};
    const int count = ++made % 8;
    const int pid = int(::getpid());
    const int network = pid * 8 + count;
    const QString name = QStringLiteral("%1x%2").arg(pid).arg(count);
    m_router = QStringLiteral("cardio-router-") + name;
    m_far = QStringLiteral("cardio-far-") + name;
    m_nearLink = QStringLiteral("cdn") + name;
    m_routerLinks[0] = QStringLiteral("cdr") + name;
    m_routerLinks[1] = QStringLiteral("cds") + name;
    const QString farLink = QStringLiteral("cdf") + name;
    m_farAddress = address(network, 6);
    run(here(QStringLiteral("ip netns add ") + m_router));
    try {
        run(here(QStringLiteral("ip netns add ") + m_far));
        run(here(QStringLiteral("ip link add %1 address %2 type veth peer name %3 address %4 netns %5")
                     .arg(m_nearLink, mac(network, 1), m_routerLinks[0], mac(network, 2), m_router)));
        run(here(QStringLiteral("ip -n %1 link add %2 address %3 type veth peer name %4 address %5 netns %6")
                     .arg(m_router, m_routerLinks[1], mac(network, 5), farLink, mac(network, 6), m_far)));
        run(here(QStringLiteral("ip addr add %1/30 dev %2").arg(address(network, 1), m_nearLink)));
        run(here(QStringLiteral("ip -n %1 addr add %2/30 dev %3").arg(m_router, address(network, 2), m_routerLinks[0])));
        run(here(QStringLiteral("ip -n %1 addr add %2/30 dev %3").arg(m_router, address(network, 5), m_routerLinks[1])));
        run(here(QStringLiteral("ip -n %1 addr add %2/30 dev %3").arg(m_far, m_farAddress, farLink)));
        run(here(QStringLiteral("ip link set %1 up").arg(m_nearLink)));
        run(here(QStringLiteral("ip -n %1 link set %2 up").arg(m_router, m_routerLinks[0])));
        run(here(QStringLiteral("ip -n %1 link set %2 up").arg(m_router, m_routerLinks[1])));
        run(here(QStringLiteral("ip -n %1 link set %2 up").arg(m_far, farLink)));
        run(in(m_router, QStringLiteral("sysctl -qw net.ipv4.ip_forward=1")));
        // Each end knows its neighbours' hardware addresses, so that no neighbour's question goes
        // unanswered while the router drops: the network beyond the first hop is what is down.
        run(here(QStringLiteral("ip neigh replace %1 lladdr %2 dev %3 nud permanent").arg(address(network, 2), mac(network, 2), m_nearLink)));
        run(here(QStringLiteral("ip -n %1 neigh replace %2 lladdr %3 dev %4 nud permanent")
                     .arg(m_router, address(network, 1), mac(network, 1), m_routerLinks[0])));
        run(here(QStringLiteral("ip -n %1 neigh replace %2 lladdr %3 dev %4 nud permanent")
                     .arg(m_router, address(network, 6), mac(network, 6), m_routerLinks[1])));
        run(here(QStringLiteral("ip -n %1 neigh replace %2 lladdr %3 dev %4 nud permanent").arg(m_far, address(network, 5), mac(network, 5), farLink)));
        run(here(QStringLiteral("ip route add %1/30 via %2").arg(address(network, 4), address(network, 2))));
        run(here(QStringLiteral("ip -n %1 route add default via %2").arg(m_far, address(network, 5))));
        m_relay = std::make_unique<TcpProxy>(serverPort, TcpProxy::ListenAt{QStringLiteral("/run/netns/") + m_far, m_farAddress});
    } catch (...) {
        tryRun(here(QStringLiteral("ip netns delete ") + m_far));
        tryRun(here(QStringLiteral("ip netns delete ") + m_router));
        throw;
    }
}

// A namespace takes its ends of the links with it, and a link's other end with them; the
// route through the first link goes with it.
DroppingNetwork::~DroppingNetwork()
{
    m_relay.reset();
    for (const QString& name : {m_far, m_router})
        tryRun(here(QStringLiteral("ip netns delete ") + name));
}

void DroppingNetwork::drop() { dropAtTheRouter(2); }

void DroppingNetwork::dropAnswers() { dropAtTheRouter(1); }

void DroppingNetwork::passAgain() { dropAtTheRouter(0); }

// A queue that holds no packet drops every one it is given: the router's queues, where neither
// end hears of it. The router's link to the program carries the server's side's packets.
void DroppingNetwork::dropAtTheRouter(int links)
{
    const std::lock_guard lock(m_mutex);
    for (int link = 0; link < 2; ++link) {
        const bool was = link < m_dropping;
        const bool dropping = link < links;
        if (was != dropping)
            run(in(m_router, dropping ? QStringLiteral("tc qdisc add dev %1 root pfifo limit 0").arg(m_routerLinks[link])
                                      : QStringLiteral("tc qdisc del dev %1 root").arg(m_routerLinks[link])));
    }
    m_dropping = links;
}

std::unique_ptr<DroppingNetwork> droppingNetworkTo(db::ConnectionOptions& options, std::string& whyNot)
{
    if (testBackend() != db::Backend::PostgreSQL) {
        whyNot = "the embedded backend has no network";
        return nullptr;
    }
    try {
        auto network = std::make_unique<DroppingNetwork>(options.port);
        options.host = network->host();
        options.port = network->port();
        return network;
    } catch (const std::runtime_error& e) {
        whyNot = std::string("no network that drops packets here: ") + e.what();
        return nullptr;
    }
}

} // namespace cardio::test
