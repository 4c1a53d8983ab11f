#include "core/api_client_provider.h"

#include "core/app_client_headers.h"
#include "core/app_config.h"
#include "core/device_identity_service.h"
#include "core/secure_storage_service.h"
#include "core/session_end_handler.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

// The registry may be gone before the last request of a replaced client ends.
QCoro::Task<ClientHeaders> clientHeadersOf(QPointer<ProviderContainer> container)
{
    if (!container)
        co_return ClientHeaders();
    try {
        co_return co_await container->notifier(appClientHeadersProvider).future();
    } catch (...) {
    }
    co_return ClientHeaders();
}

} // namespace

const Provider<std::shared_ptr<ApiClient>> apiClientProvider{
    u"apiClientProvider"_s, [](Ref &ref) {
        const AppConfig config = ref.watch(appConfigProvider);
        ApiClientSetup setup;
        setup.baseUrl = config.apiBaseUrl();
        setup.deviceId = ref.watch(deviceIdProvider);
        ref.watch(appClientHeadersProvider);
        setup.clientHeaders = [container = QPointer<ProviderContainer>(&ref.container())] {
            return clientHeadersOf(container);
        };
        setup.tokens = ref.watch(secureStorageServiceProvider);
        setup.sessionEnd = ref.watch(sessionEndHandlerProvider);
        setup.clock = &ref.clock();
        return ApiClient::create(std::move(setup));
    }};

} // namespace melodeck
