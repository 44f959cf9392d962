#pragma once

namespace cardio::db { class Connection; }

// Reads the first row of the department's settings into the site-setting globals.
// A missing row, a null value (other than isAllowUnrestricted, which reads as empty)
// or a value that is no truth value raises an error with a clear text; the globals
// are then left as they were.
void readSiteSettings(cardio::db::Connection& connection);
