#pragma once
#include "platform/database/Connection.h"

#include <QString>
#include <QStringList>
#include <optional>

// The statements of the 2D echo forms, apart from their windows.
namespace cardio::results::echo2d {

// Whether the request has a saved 2D echo result.
bool hasSavedEcho(db::Connection& c, const QString& request);
// The protocol's default findings text for a patient type (form code "A"); empty when the
// protocol has no such row.
std::optional<QString> protocolFindings(db::Connection& c, bool pedia);
// The protocol row of a form code, the given columns (names of the form's declaration) in
// their order; empty when the protocol has no such row.
std::optional<QStringList> protocolValues(db::Connection& c, const QString& formCode, const QStringList& columns);

} // namespace cardio::results::echo2d
