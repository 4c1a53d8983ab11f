/*
 * Sends one method call over the update channel and turns the three kinds of answer into a value
 * or an exception. The messenger is taken by value, so the coroutine keeps it alive until the
 * answer arrives.
 */
#include "features/app_updates/data/update_channel.h"

#include "features/app_updates/domain/app_update_errors.h"
#include "method_channel/in_process_messenger.h"

namespace melodeck {

QCoro::Task<QVariant> callUpdateChannel(std::shared_ptr<MethodMessenger> messenger, QString method)
{
    auto answering = invokeMethod(*messenger, QString::fromLatin1(kAppUpdatesChannelName),
                                  MethodCall{method, {}});
    const MethodResult answer = co_await answering;
    switch (answer.kind) {
    case MethodResult::Kind::Success:
        co_return answer.value;
    case MethodResult::Kind::Error:
        throw PlatformChannelError(answer.code, answer.message);
    case MethodResult::Kind::NotImplemented:
        break;
    }
    // Reached only for NotImplemented; desktopManifest relies on this separate type to fall back
    // to production.
    throw MissingPluginError(method);
}

} // namespace melodeck
