/*
 * Routes method calls between the two sides of one process by looking the channel name up in a
 * table of handlers. There is one table per direction, and both go through the same registration
 * and dispatch code. A call runs its handler directly inside send, on the sender's stack, and the
 * answer comes back through a callback. invokeMethod wraps that callback in a coroutine, so a
 * caller can await the answer whether it comes during the call or later.
 */
#include "method_channel/in_process_messenger.h"

#include <QLoggingCategory>
#include <QPointer>
#include <QTimer>

#include <coroutine>
#include <optional>

Q_LOGGING_CATEGORY(lcMethodChannel, "melodeck.method_channel", QtInfoMsg)

namespace melodeck {

void InProcessMessenger::setMethodCallHandler(const QString &channel, MethodCallHandler handler)
{
    setHandler(m_handlers, channel, std::move(handler));
}

void InProcessMessenger::send(const QString &channel, const MethodCall &call,
                              MethodReplyCallback reply)
{
    dispatch(m_handlers, channel, call, std::move(reply));
}

void InProcessMessenger::setApplicationCallHandler(const QString &channel,
                                                   MethodCallHandler handler)
{
    setHandler(m_applicationHandlers, channel, std::move(handler));
}

void InProcessMessenger::sendToApplication(const QString &channel, const MethodCall &call,
                                           MethodReplyCallback reply)
{
    dispatch(m_applicationHandlers, channel, call, std::move(reply));
}

void InProcessMessenger::setHandler(Handlers &handlers, const QString &channel,
                                    MethodCallHandler handler)
{
    if (handler)
        handlers.insert(channel, std::move(handler));
    else
        handlers.remove(channel);
}

// Arguments are checked before the channel is looked up, so a value outside the codec's kinds
// never reaches a handler. Both early exits answer at once; otherwise the PendingReply takes the
// callback over and the handler decides when to answer.
void InProcessMessenger::dispatch(const Handlers &handlers, const QString &channel,
                                  const MethodCall &call, MethodReplyCallback reply)
{
    if (!isStandardCodecValue(call.arguments)) {
        qCWarning(lcMethodChannel).noquote() << "A call of" << call.method << "on" << channel
                                             << "carries a value the method codec cannot hold";
        reply(MethodResult::notImplemented());
        return;
    }
    const auto handler = handlers.constFind(channel);
    if (handler == handlers.cend()) {
        reply(MethodResult::notImplemented());
        return;
    }
    // A copy: the handler may replace itself while it runs.
    const MethodCallHandler run = *handler;
    run(call, PendingReply(std::move(reply)));
}

MethodMessenger &processMessenger()
{
    static InProcessMessenger messenger;
    return messenger;
}

// Named, not anonymous: the coroutine's frame holds them.
namespace method_channel_detail {

// Owned jointly by the reply callback and the awaiting coroutine, so a late answer still finds it.
struct ReplyWait
{
    std::optional<MethodResult> result;
    std::coroutine_handle<> waiter;
};

struct ReplyAwaiter
{
    std::shared_ptr<ReplyWait> wait;

    // An answer given inside send is already stored here, so the coroutine goes on without
    // suspending and waiter stays null.
    bool await_ready() const noexcept { return wait->result.has_value(); }
    void await_suspend(std::coroutine_handle<> handle) noexcept { wait->waiter = handle; }
    MethodResult await_resume() const { return *wait->result; }
};

} // namespace method_channel_detail

using method_channel_detail::ReplyAwaiter;
using method_channel_detail::ReplyWait;

QCoro::Task<MethodResult> invokeMethod(MethodMessenger &messenger, QString channel, MethodCall call)
{
    auto wait = std::make_shared<ReplyWait>();
    messenger.send(channel, call, [wait](const MethodResult &result) {
        wait->result = result;
        // Taking the handle out leaves null behind, so the coroutine is resumed at most once. It
        // is null already when the answer came before the co_await.
        if (const std::coroutine_handle<> waiter = std::exchange(wait->waiter, {})) {
            // Not inside the handler that answers: it may still be changing its own state.
            QTimer::singleShot(0, [waiter] { waiter.resume(); });
        }
    });
    ReplyAwaiter awaiter{wait};
    co_return co_await awaiter;
}

} // namespace melodeck
