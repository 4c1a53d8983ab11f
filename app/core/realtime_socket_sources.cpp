/*
 * Ties a socket's callbacks to the registry through a guarded pointer, so a socket that outlives
 * the container finds it gone instead of reading freed memory. Values are looked up when a
 * callback runs, not while the sources are built, so building them needs no loaded configuration.
 */
#include "core/realtime_socket_sources.h"

#include "core/app_config.h"
#include "core/secure_storage_service.h"
#include "core/shared_token_refresh.h"
#include "core/state_error.h"
#include "registry/provider_container.h"

#include <QPointer>
#include <QRandomGenerator>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

// The pointer comes by value because the coroutine's frame needs its own copy, independent of the
// calling lambda.
QCoro::Task<std::optional<QString>> storedAccessTokenOf(QPointer<ProviderContainer> container)
{
    if (!container)
        co_return std::nullopt;
    const auto tokens = container->read(secureStorageServiceProvider);
    co_return co_await tokens->getAccessToken();
}

QCoro::Task<QString> refreshedAccessTokenOf(QPointer<ProviderContainer> container)
{
    // Thrown inside a coroutine, this reaches the caller when the task is awaited, not at the
    // call.
    if (!container)
        throw StateError("The registry is gone");
    const auto refresh = container->read(sharedTokenRefreshProvider);
    auto refreshing = refresh->refreshAccessToken();
    co_return co_await refreshing;
}

} // namespace

const Provider<std::function<Milliseconds()>> realtimeJitterProvider{
    u"realtimeJitterProvider"_s, [](Ref &) {
        return std::function<Milliseconds()>(
            [] { return Milliseconds(QRandomGenerator::global()->bounded(350)); });
    }};

RealtimeSocketSources
realtimeSocketSources(ProviderContainer &container,
                      std::function<std::optional<QString>()> sessionAccessToken)
{
    const QPointer<ProviderContainer> guarded(&container);
    RealtimeSocketSources sources;
    sources.baseUrl = [guarded] {
        if (!guarded)
            throw StateError("The registry is gone");
        return guarded->read(appConfigProvider).apiBaseUrl();
    };
    sources.storedAccessToken = [guarded] { return storedAccessTokenOf(guarded); };
    sources.refreshAccessToken = [guarded] { return refreshedAccessTokenOf(guarded); };
    sources.sessionAccessToken = std::move(sessionAccessToken);
    // Without a registry the delay just loses its random part; the base address and the refresh
    // throw instead, having no usable substitute.
    sources.jitter = [guarded] {
        return guarded ? guarded->read(realtimeJitterProvider)() : Milliseconds(0);
    };
    return sources;
}

} // namespace melodeck
