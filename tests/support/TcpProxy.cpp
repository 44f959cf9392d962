/*
 * Relays bytes between clients and a local server on one thread that polls all sockets. Test
 * threads steer it by setting atomic flags and then writing a byte to a pipe that ends the poll;
 * cut() and hold() also wait until the relay thread clears their flag. The socket pairs and
 * message states belong to that thread, so they need no lock, while the texts to lose or rename
 * are set from outside and are guarded by the mutex. Each chunk read passes through relay(), which
 * counts statements, applies the armed faults and sends on the rest.
 */
#include "support/TcpProxy.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <sched.h>
#include <netinet/in.h>
#include <poll.h>
#include <algorithm>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>
#include <utility>

namespace cardio::test {

namespace {

sockaddr_in loopback(int port)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(uint16_t(port));
    return address;
}

// A socket of another network namespace: made with the calling thread in it for the moment.
// The relay's thread, made afterwards, stays in this one, where the server is.
int socketIn(const QString& networkNamespace)
{
    if (networkNamespace.isEmpty())
        return ::socket(AF_INET, SOCK_STREAM, 0);
    // Opened before the switch, as it is the only way back. The path names the calling thread
    // because setns() moves that thread alone.
    const int own = ::open("/proc/thread-self/ns/net", O_RDONLY | O_CLOEXEC);
    const int other = ::open(networkNamespace.toLocal8Bit().constData(), O_RDONLY | O_CLOEXEC);
    int made = -1;
    if (own >= 0 && other >= 0 && ::setns(other, CLONE_NEWNET) == 0) {
        made = ::socket(AF_INET, SOCK_STREAM, 0);
        // Going on in the wrong namespace would misplace every later socket of this thread, so
        // this throws instead of returning -1.
        if (::setns(own, CLONE_NEWNET) != 0)
            throw std::runtime_error("the test proxy cannot return to its network namespace");
    }
    for (const int fd : {own, other})
        if (fd >= 0)
            ::close(fd);
    return made;
}

} // namespace

TcpProxy::TcpProxy(int targetPort, const ListenAt& listenAt) : m_targetPort(targetPort)
{
    m_listen = socketIn(listenAt.networkNamespace);
    // Port 0 lets the system pick a free one; getsockname() below reads back which.
    sockaddr_in address = loopback(0);
    if (!listenAt.address.isEmpty())
        ::inet_pton(AF_INET, listenAt.address.toLatin1().constData(), &address.sin_addr);
    socklen_t length = sizeof address;
    if (m_listen < 0 || ::bind(m_listen, reinterpret_cast<sockaddr*>(&address), length) != 0
        || ::listen(m_listen, 16) != 0 || ::getsockname(m_listen, reinterpret_cast<sockaddr*>(&address), &length) != 0
        || ::pipe(m_wake) != 0)
        throw std::runtime_error("the test proxy cannot listen");
    m_port = ntohs(address.sin_port);
    // Started last, when the socket and the pipe are ready, so a constructor that throws leaves no
    // running thread behind.
    m_thread = std::thread([this] { run(); });
}

TcpProxy::~TcpProxy()
{
    m_stop = true;
    (void)::write(m_wake[1], "s", 1);
    // Joined before closeAll(), which touches the pairs that the relay thread uses until it ends.
    m_thread.join();
    closeAll();
    ::close(m_listen);
    ::close(m_wake[0]);
    ::close(m_wake[1]);
}

void TcpProxy::cut()
{
    m_cut = true;
    (void)::write(m_wake[1], "c", 1);
    // The relay thread closes the sockets; wait until it has.
    while (m_cut)
        std::this_thread::yield();
}

void TcpProxy::stop()
{
    // Set before the cut, so that a client reconnecting at once is already turned away.
    m_down = true;
    cut();
}

void TcpProxy::hold()
{
    m_held = true;
    m_holding = true;
    (void)::write(m_wake[1], "h", 1);
    // The relay thread passes nothing more once it has seen the hold; wait until it has.
    while (m_holding)
        std::this_thread::yield();
}

void TcpProxy::start()
{
    m_down = false;
    m_held = false;
    (void)::write(m_wake[1], "g", 1);
}

void TcpProxy::run()
{
    while (!m_stop) {
        // Held, only a wake is listened to.
        std::vector<pollfd> fds{{m_listen, POLLIN, 0}, {m_wake[0], POLLIN, 0}};
        // poll() skips a negative descriptor, so the wake pipe keeps index 1. New connections wait
        // in the listen queue meanwhile.
        if (m_held)
            fds[0].fd = -1;
        for (const auto& [client, server] : m_pairs) {
            if (m_held)
                continue;
            fds.push_back({client, POLLIN, 0});
            fds.push_back({server, POLLIN, 0});
        }
        // The timeout of one second only leads to another look at the flags.
        if (::poll(fds.data(), fds.size(), 1000) <= 0)
            continue;
        if (fds[1].revents) {
            char drained[16];
            (void)::read(m_wake[0], drained, sizeof drained);
        }
        if (m_cut) {
            closeAll();
            // Cleared after the closing, as this releases cut(). The polled list now names closed
            // sockets, hence the new pass.
            m_cut = false;
            continue;
        }
        // A hold may arrive after the list was built with sockets in it. Their data stays unread
        // and is reported again after start().
        if (m_held) {
            m_holding = false;
            continue;
        }
        if (fds[0].revents & POLLIN)
            accept();
        // Pair 0 has entries 2 and 3, pair 1 has 4 and 5. A pair just accepted has no entry yet
        // and waits for the next pass.
        for (std::size_t i = 2; i + 1 < fds.size(); i += 2) {
            const std::size_t pair = (i - 2) / 2;
            const auto [client, server] = m_pairs[pair];
            const bool open = !(fds[i].revents && !relay(client, server, true))
                           && !(fds[i + 1].revents && !relay(server, client, false));
            if (!open) {
                if (server == m_losingServer)
                    m_losingServer = -1;
                // The system may give the same descriptor number to the next client, which must
                // begin with a fresh message state.
                m_clients.erase(client);
                ::close(client);
                ::close(server);
                // Only marked here, since erasing inside the loop would shift the later pairs
                // against their poll entries.
                m_pairs[pair] = {-1, -1};
            }
        }
        std::erase_if(m_pairs, [](const auto& pair) { return pair.first < 0; });
    }
}

void TcpProxy::accept()
{
    const int client = ::accept(m_listen, nullptr, nullptr);
    if (client < 0)
        return;
    if (m_down) {
        ::close(client);
        return;
    }
    const int server = ::socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in target = loopback(m_targetPort);
    if (server < 0 || ::connect(server, reinterpret_cast<const sockaddr*>(&target), sizeof target) != 0) {
        ::close(client);
        if (server >= 0)
            ::close(server);
        return;
    }
    m_pairs.emplace_back(client, server);
}

void TcpProxy::loseAnswersAfter(const QByteArray& clientText, const QByteArray& after, std::function<void()> lost)
{
    const std::lock_guard lock(m_losingMutex);
    m_loseAfter = clientText.toLower();
    m_sentBefore = after.toLower();
    // Arming again replaces whatever was armed before, including a half-met `after`.
    m_sentBeforeBy = -1;
    m_lost = std::move(lost);
    m_loseStatement = false;
}

void TcpProxy::loseStatement(const QByteArray& clientText, const QByteArray& after)
{
    loseAnswersAfter(clientText, after);
    const std::lock_guard lock(m_losingMutex);
    // Set after the call, which clears it, and under a second lock, because the mutex is not
    // recursive.
    m_loseStatement = true;
}

void TcpProxy::cutAtStatement(int number)
{
    // With 7 statements counted, 1 gives 8, which the very next statement reaches.
    m_cutAt = number > 0 ? m_statements + number : 0;
}

// The statements that start in what a client sent: its messages after the start-up, each a type
// byte and a length that counts itself; a query ('Q') or an execution ('E') is a statement.
int TcpProxy::statementsIn(int client, const char* data, qint64 size)
{
    // Kept per client between calls, as a message may be split over several reads at any byte.
    ClientMessages& messages = m_clients[client];
    int statements = 0;
    for (qint64 at = 0; at < size;) {
        if (messages.skip > 0) {
            const qint64 skipped = std::min(messages.skip, size - at);
            messages.skip -= skipped;
            at += skipped;
            continue;
        }
        // Five bytes are the type and the length; the eight of a start-up message are the length
        // and a code.
        const int headLength = messages.started ? 5 : 8;
        const qint64 taken = std::min<qint64>(headLength - messages.partial.size(), size - at);
        messages.partial.append(data + at, taken);
        at += taken;
        // The chunk ended inside a head; the next call completes it.
        if (messages.partial.size() < headLength)
            break;
        const auto* head = reinterpret_cast<const unsigned char*>(messages.partial.constData());
        const auto word = [head](int i) { return (quint32(head[i]) << 24) | (quint32(head[i + 1]) << 16) | (quint32(head[i + 2]) << 8) | head[i + 3]; };
        if (messages.started) {
            if (head[0] == 'Q' || head[0] == 'E')
                ++statements;
            // The four length bytes are already read: a length of 12 leaves 8 bytes to skip.
            messages.skip = qint64(word(1)) - 4;
        } else {
            // A request for encryption is answered by a byte; the start-up message (protocol 3.0) comes after.
            messages.started = word(4) == 196608u;
            // An encryption request has length 8, so nothing is skipped and the next head is again
            // read as a start-up one.
            messages.skip = qint64(word(0)) - 8;
        }
        messages.partial.clear();
    }
    return statements;
}

void TcpProxy::renameInClientText(const QByteArray& from, const QByteArray& to)
{
    if (from.size() != to.size())
        throw std::invalid_argument("the test proxy renames a text only into one as long");
    const std::lock_guard lock(m_losingMutex);
    m_renamedFrom = from;
    m_renamedTo = to;
}

// False tells run() to close both sides of the pair.
bool TcpProxy::relay(int from, int to, bool fromClient)
{
    char buffer[65536];
    const ssize_t got = ::recv(from, buffer, sizeof buffer, 0);
    if (got <= 0)
        return false;
    if (fromClient) {
        m_statements += statementsIn(from, buffer, got);
        // One read may carry several statements and step past the number, hence `>=`. The whole
        // chunk is dropped.
        if (m_cutAt > 0 && m_statements >= m_cutAt) {
            m_cutAt = 0;
            // Lingering for zero seconds makes the later close send a reset instead of an orderly
            // end.
            const linger reset{1, 0};
            ::setsockopt(from, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
            return false;
        }
    }
    if (!fromClient && from == m_losingServer) {
        if (!m_resetClient)
            return true;
        // No network loses the answer here: the client's side is reset instead.
        const linger reset{1, 0};
        ::setsockopt(to, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
        return false;
    }
    // Moved out under the lock but called after it is released, so it may arm another loss. It
    // must not call cut(), stop() or hold(), which would wait for this same thread.
    std::function<void()> lost;
    if (fromClient) {
        const std::lock_guard lock(m_losingMutex);
        if (!m_renamedFrom.isEmpty()) {
            const QByteArray renamed = QByteArray(buffer, got).replace(m_renamedFrom, m_renamedTo);
            std::copy(renamed.cbegin(), renamed.cend(), buffer);
        }
        const QByteArray sent = QByteArray(buffer, got).toLower();
        // Checked before the text to lose, so both may come in one chunk. From then on only this
        // client can trigger the loss.
        if (!m_sentBefore.isEmpty() && sent.contains(m_sentBefore)) {
            m_sentBefore.clear();
            m_sentBeforeBy = from;
        }
        if (!m_loseAfter.isEmpty() && m_sentBefore.isEmpty() && (m_sentBeforeBy < 0 || m_sentBeforeBy == from)
            && sent.contains(m_loseAfter)) {
            m_loseAfter.clear();
            if (m_loseStatement) {
                const linger reset{1, 0};
                ::setsockopt(from, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
                return false;
            }
            m_losingServer = to;
            // Read before the exchange below empties m_lost.
            m_resetClient = !m_lost;
            lost = std::exchange(m_lost, {});
        }
    }
    // Runs before the statement is sent on, so the server gets it only once the callback has
    // returned.
    if (lost)
        lost();
    // send() may take only part of the data. MSG_NOSIGNAL turns a closed peer into an error
    // instead of a signal that would end the test program.
    for (ssize_t sent = 0; sent < got;) {
        const ssize_t n = ::send(to, buffer + sent, std::size_t(got - sent), MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        sent += n;
    }
    return true;
}

void TcpProxy::closeAll()
{
    m_clients.clear();
    for (const auto& [client, server] : m_pairs) {
        ::shutdown(client, SHUT_RDWR);
        ::close(client);
        ::close(server);
    }
    m_pairs.clear();
    m_losingServer = -1;
}

} // namespace cardio::test
