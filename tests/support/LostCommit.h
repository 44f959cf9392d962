#pragma once
#include "platform/database/Connection.h"
#include "platform/database/ConnectionOptions.h"
#include "support/DroppingNetwork.h"
#include "support/TcpProxy.h"

#include <functional>
#include <memory>
#include <string>

namespace cardio::test {

// A workstation's road to the scratch server on which the next commit's answer, or the commit
// itself, is lost.
class LostCommit {
public:
    enum class Way {
        AnswerThenReset,        // the server commits; the client's side is reset before its answer
        NetworkDropsAnswer,     // the server commits; the network drops all it sends from then on
        CommitNeverArrives      // the connection is cut as the commit goes out: the server rolls back
    };
    struct Case {
        const char* name;
        Way way;
        bool committed() const { return way != Way::CommitNeverArrives; }
    };
    static constexpr Case kCases[] = {{"the answer lost, the connection reset", Way::AnswerThenReset},
                                      {"the answer dropped by the network", Way::NetworkDropsAnswer},
                                      {"the commit lost on its way", Way::CommitNeverArrives}};

    // Reaches the server the options name; they are changed to reach it this way. Null, with
    // the reason, where this machine cannot make the road (a network that drops takes root)
    // or on the embedded backend.
    static std::unique_ptr<LostCommit> to(Way way, db::ConnectionOptions& options, std::string& whyNot);
    // Runs `body` once for each way, traced by its name, with the scratch server's options
    // changed to reach it that way; a way this machine cannot make is told and passed over.
    using Body = std::function<void(const Case& lost, db::ConnectionOptions& options, LostCommit& road)>;
    static void forEachWay(const db::ConnectionOptions& scratch, const Body& body);

    // The next commit sent after `after` (a statement's text, any case; empty: any) is lost as
    // the way says.
    void loseNextCommit(const QByteArray& after = {});
    // The network passes again (a reset connection is opened again by its next statement).
    void passAgain();

    // Another window's Save meanwhile, of a save that has nothing to do with the one lost: a
    // code added to the exam list. Gives "written", or the sentence that held it back.
    static QString anotherWindowSaves(db::Connection& connection);

private:
    LostCommit(Way way) : m_way(way) {}

    Way m_way;
    std::unique_ptr<TcpProxy> m_loopback;
    std::unique_ptr<DroppingNetwork> m_network;
};

} // namespace cardio::test
