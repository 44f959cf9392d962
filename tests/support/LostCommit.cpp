/*
 * Puts a relay between a test's connections and the PostgreSQL server, so that a commit's outcome
 * can be lost on demand. The options are rewritten first, and only connections opened with them
 * afterwards pass through the relay; a test then arms the loss just before the save it wants to
 * hit. The road owns its relay, so it has to outlive those connections' use of it.
 */
#include "support/LostCommit.h"
#include "support/TestDatabase.h"
#include "platform/database/SaveOnce.h"

#include <gtest/gtest.h>

#include <iostream>

namespace cardio::test {

std::unique_ptr<LostCommit> LostCommit::to(Way way, db::ConnectionOptions& options, std::string& whyNot)
{
    if (testBackend() != db::Backend::PostgreSQL) {
        whyNot = "the embedded database knows its commits' outcome";
        return nullptr;
    }
    std::unique_ptr<LostCommit> road(new LostCommit(way));
    if (way == Way::NetworkDropsAnswer) {
        // Exactly one of m_network and m_loopback is set, chosen by the way; loseNextCommit
        // dereferences the matching one unchecked.
        road->m_network = droppingNetworkTo(options, whyNot);
        if (!road->m_network)
            return nullptr;
        return road;
    }
    // The relay takes the server's port before the options are overwritten with the relay's own.
    road->m_loopback = std::make_unique<TcpProxy>(options.port);
    options.host = QStringLiteral("127.0.0.1");
    options.port = road->m_loopback->port();
    return road;
}

void LostCommit::forEachWay(const db::ConnectionOptions& scratch, const Body& body)
{
    for (const Case& lost : kCases) {
        SCOPED_TRACE(lost.name);
        // A fresh copy each time, since to() rewrites it: otherwise the next way would aim at the
        // relay destroyed with the previous road.
        db::ConnectionOptions options = scratch;
        std::string whyNot;
        const std::unique_ptr<LostCommit> road = to(lost.way, options, whyNot);
        if (!road) {
            std::cout << "skipped (" << lost.name << "): " << whyNot << "\n";
            continue;
        }
        body(lost, options, *road);
    }
}

void LostCommit::loseNextCommit(const QByteArray& after)
{
    // The statement as the driver sends it, without values.
    const QByteArray commit("COMMIT");
    switch (m_way) {
    case Way::AnswerThenReset: m_loopback->loseAnswersAfter(commit, after); break;
    case Way::NetworkDropsAnswer: m_network->relay().loseAnswersAfter(commit, after, [this] { m_network->dropAnswers(); }); break;
    case Way::CommitNeverArrives: m_loopback->loseStatement(commit, after); break;
    }
}

void LostCommit::passAgain()
{
    if (m_network)
        m_network->passAgain();
}

QString LostCommit::anotherWindowSaves(db::Connection& connection)
{
    static const db::SavingWindow another("test: another window");
    static int added = 0;
    db::SaveOnce<int> window{another};
    // The code is named before the insert raises the counter: with added at 0, both this step and
    // the ++added below give ANOTHER1, and the next written save gives ANOTHER2.
    const db::SaveOnce<int>::Steps steps{db::addingContent(QStringLiteral("exam"), {}, {{QStringLiteral("ANOTHER%1").arg(added + 1), {}, {}}}),
                                         [](const int& n) { return QString::number(n); }};
    const auto outcome = window.save(connection, steps, [&] {
        db::Transaction transaction(connection);
        connection.execute(QStringLiteral("INSERT INTO Build_File..tbCoHsExam (HsExamID, HsExam) VALUES (?, 'ANOTHER')"),
                           {QStringLiteral("ANOTHER%1").arg(++added)});
        db::commitSave(transaction, added);
        return added;
    });
    return outcome.result == db::SaveOnce<int>::Result::Written ? QStringLiteral("written") : outcome.told;
}

} // namespace cardio::test
