#pragma once
#include "platform/database/SaveOnce.h"

namespace cardio::test {

// A save of the data layer that a test calls without its window: under way on this thread as a
// window's Save puts it, so that its commit goes out as a window's would (the data layer refuses
// a save's commit otherwise). A thread of the test that saves holds one of its own.
class SaveUnderWay {
public:
    SaveUnderWay() : m_underWay(this, m_content, [](const std::any&) { return QStringLiteral("a test's save"); }) {}
    SaveUnderWay(const SaveUnderWay&) = delete;
    SaveUnderWay& operator=(const SaveUnderWay&) = delete;

private:
    db::SaveContent m_content;
    db::UnconfirmedSaves::UnderWay m_underWay;
};

} // namespace cardio::test
