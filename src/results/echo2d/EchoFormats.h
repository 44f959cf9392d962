#pragma once
#include "platform/database/Connection.h"

#include <QString>

// The 2-D echo result formats: which window a format letter opens at a site, and the
// formats of a format group.
namespace cardio::results::echo2d {

// The window of a format letter at a site; empty when the site has none for it. Letter and
// site are compared exactly.
QString echoFormatWindow(const QString& letter, const QString& site);

// The formats of group "B" for "B", of group "A" for any other group code: FormType and
// Description.
db::RecordSet groupFormats(db::Connection& c, const QString& groupCode);

} // namespace cardio::results::echo2d
