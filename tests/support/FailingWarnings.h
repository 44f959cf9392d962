#pragma once
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <gtest/gtest.h>

namespace cardio::test {

// While it lives, Qt's messages that hold one of the given texts are kept, and the test fails on
// them when it ends; other messages pass on to the handler that was installed before.
class FailingWarnings {
public:
    explicit FailingWarnings(QStringList texts)
    {
        watched() = std::move(texts);
        seen().clear();
        previous() = qInstallMessageHandler(&collect);
    }
    ~FailingWarnings()
    {
        qInstallMessageHandler(previous());
        EXPECT_TRUE(seen().isEmpty()) << seen().join(QLatin1Char('\n')).toStdString();
    }
    FailingWarnings(const FailingWarnings&) = delete;
    FailingWarnings& operator=(const FailingWarnings&) = delete;

private:
    static void collect(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        for (const QString& text : watched())
            if (message.contains(text)) {
                seen() << message;
                return;
            }
        if (previous())
            previous()(type, context, message);
    }
    static QStringList& watched()
    {
        static QStringList texts;
        return texts;
    }
    static QStringList& seen()
    {
        static QStringList messages;
        return messages;
    }
    static QtMessageHandler& previous()
    {
        static QtMessageHandler handler = nullptr;
        return handler;
    }
};

} // namespace cardio::test
