#pragma once
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <gtest/gtest.h>

namespace cardio::test {

// Fails the test on the item views' warnings that a cell editor went astray: an editor handed
// over to a view that no longer holds it, or an editor asked for that did not open. Either way
// typed text may be lost. Other messages pass on to the handler that was installed before.
class EditorWarnings {
public:
    EditorWarnings()
    {
        seen().clear();
        previous() = qInstallMessageHandler(&collect);
    }
    ~EditorWarnings()
    {
        qInstallMessageHandler(previous());
        EXPECT_TRUE(seen().isEmpty()) << seen().join(QLatin1Char('\n')).toStdString();
    }
    EditorWarnings(const EditorWarnings&) = delete;
    EditorWarnings& operator=(const EditorWarnings&) = delete;

private:
    static void collect(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (message.contains(QLatin1String("does not belong to this view")) || message.contains(QLatin1String("editing failed")))
            seen() << message;
        else if (previous())
            previous()(type, context, message);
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
