#pragma once
#include "platform/database/RecordSet.h"

#include <QHash>
#include <functional>
#include <mutex>
#include <optional>

namespace cardio::db {

class Connection;

// A stored procedure of the hospital's databases, written in C++: it gets the connection
// it runs on and its positional arguments, and returns the rows it selects (often none).
using Procedure = std::function<RecordSet(Connection&, const QVariantList&)>;

// Procedures by qualified name ("Cardio..sp_hrtaddlogbook"), looked up without regard to case,
// from any thread (pollers call them on threads of their own).
class ProcedureRegistry {
public:
    static ProcedureRegistry& instance();
    void add(const QString& qualifiedName, Procedure procedure);
    std::optional<Procedure> find(const QString& name) const;
    bool contains(const QString& name) const { return find(name).has_value(); }

private:
    mutable std::mutex m_mutex;
    QHash<QString, Procedure> m_procedures;
};

} // namespace cardio::db
