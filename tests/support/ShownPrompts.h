#pragma once
#include "support/ScriptedPrompts.h"

namespace cardio::test {

// Shows every message as a real message box on the active window and closes it with Enter,
// as a user does, recording each one. Window activation and keys then behave as in the
// program. A message that keeps coming back is answered without a box after `limit`
// boxes, so that a test of a message that never lets go ends.
class ShownPrompts : public ScriptedPrompts {
public:
    explicit ShownPrompts(int limit = 5) : m_limit(limit) {}

    ui::Answer ask(const ui::Message& message) override;

private:
    int m_limit;
    int m_shown = 0;
};

} // namespace cardio::test
