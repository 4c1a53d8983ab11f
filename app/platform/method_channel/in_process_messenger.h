#pragma once

#include "method_channel/method_channel.h"

#include <QCoroTask>
#include <QHash>

namespace melodeck {

// The messenger of one process: handlers run on the thread that sends the call.
class InProcessMessenger final : public MethodMessenger
{
public:
    void setMethodCallHandler(const QString &channel, MethodCallHandler handler) override;
    void send(const QString &channel, const MethodCall &call, MethodReplyCallback reply) override;
    void setApplicationCallHandler(const QString &channel, MethodCallHandler handler) override;
    void sendToApplication(const QString &channel, const MethodCall &call,
                           MethodReplyCallback reply) override;

private:
    using Handlers = QHash<QString, MethodCallHandler>;
    static void setHandler(Handlers &handlers, const QString &channel, MethodCallHandler handler);
    static void dispatch(const Handlers &handlers, const QString &channel, const MethodCall &call,
                         MethodReplyCallback reply);

    Handlers m_handlers;
    Handlers m_applicationHandlers;
};

// The program's one messenger, shared by the application and the host.
MethodMessenger &processMessenger();

// Calls `method` on `channel` and waits for the answer; a call whose reply is dropped
// unanswered never completes. Answers given later resume the caller on a later turn.
QCoro::Task<MethodResult> invokeMethod(MethodMessenger &messenger, QString channel,
                                       MethodCall call);

} // namespace melodeck
