#pragma once
#include "results/framework/ResultForm.h"

class ctlGridEntry;

namespace cardio::results::renal {

// The frame the renal artery Doppler and abdominal aorta forms share: the request through the
// request record, the attending doctor, reader and fellow lookups, a 13-value result log,
// Save and Print / Save, and the supervisor's verification of the saved result, after which
// the form stays open with whatever it shows.
ResultFormProfile verifiedDuplexProfile(const QString& caption);

// A result-entry grid's column widths (twips), its caption row from column 1 and its row
// captions from row 1; column 0 takes no typing.
void setUpEntryGrid(ctlGridEntry* grid, const QList<int>& widths, const QStringList& columnCaptions, const QStringList& rowCaptions);

} // namespace cardio::results::renal
