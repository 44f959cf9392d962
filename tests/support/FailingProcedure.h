#pragma once
#include "platform/database/DatabaseError.h"
#include "platform/database/Procedure.h"

#include <QList>
#include <QVariantList>

#include <memory>

namespace cardio::test {

// Replaces a stored procedure for the life of the object by one that fails on its n-th call:
// the way tests inject a failure at one step of a save.
class FailingProcedure {
public:
    FailingProcedure(const QString& name, int failOnCall) : m_name(name)
    {
        m_original = *db::ProcedureRegistry::instance().find(name);
        auto calls = std::make_shared<int>(0);
        db::ProcedureRegistry::instance().add(name, [original = m_original, calls, failOnCall, name](db::Connection& c,
                                                                                                    const QVariantList& a) {
            if (++*calls == failOnCall)
                throw db::DatabaseError(QStringLiteral("%1 failed").arg(name));
            return original(c, a);
        });
    }
    ~FailingProcedure() { db::ProcedureRegistry::instance().add(m_name, m_original); }
    FailingProcedure(const FailingProcedure&) = delete;
    FailingProcedure& operator=(const FailingProcedure&) = delete;

private:
    QString m_name;
    db::Procedure m_original;
};

// Records the arguments of every call of a stored procedure while it lives, and still runs it.
class ProcedureSpy {
public:
    explicit ProcedureSpy(const QString& name) : m_name(name)
    {
        auto& registry = db::ProcedureRegistry::instance();
        m_original = *registry.find(name);
        registry.add(name, [this](db::Connection& c, const QVariantList& args) {
            calls << args;
            return m_original(c, args);
        });
    }
    ~ProcedureSpy() { db::ProcedureRegistry::instance().add(m_name, m_original); }
    QList<QVariantList> calls;

private:
    QString m_name;
    db::Procedure m_original;
};

} // namespace cardio::test
