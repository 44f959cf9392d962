#pragma once
#include "support/FailingWarnings.h"

namespace cardio::test {

// Fails the test on the item views' warnings that a cell editor went astray: an editor handed
// over to a view that no longer holds it, or an editor asked for that did not open. Either way
// typed text may be lost.
class EditorWarnings : public FailingWarnings {
public:
    EditorWarnings() : FailingWarnings({QStringLiteral("does not belong to this view"), QStringLiteral("editing failed")}) {}
};

} // namespace cardio::test
