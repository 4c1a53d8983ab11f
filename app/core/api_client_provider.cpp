/*
 * Assembles the setup of the shared client from other providers and creates it, so that a change
 * in a watched provider leads to a new client.
 */
#include "core/api_client_provider.h"

#include "core/app_client_headers.h"
#include "core/app_config.h"
#include "core/device_identity_service.h"
#include "core/secure_storage_service.h"
#include "core/session_end_handler.h"
#include "core/shared_token_refresh.h"

using namespace Qt::StringLiterals;

namespace melodeck {

const Provider<std::shared_ptr<ApiClient>> apiClientProvider{
    u"apiClientProvider"_s, [](Ref &ref) {
        const AppConfig config = ref.watch(appConfigProvider);
        ApiClientSetup setup;
        setup.baseUrl = config.apiBaseUrl();
        setup.deviceId = ref.watch(deviceIdProvider);
        // Watched only for the dependency; the headers themselves come from the source below,
        // which the client calls for each request it prepares.
        ref.watch(appClientHeadersProvider);
        setup.clientHeaders = clientHeadersSource(ref.container());
        setup.tokens = ref.watch(secureStorageServiceProvider);
        setup.sessionEnd = ref.watch(sessionEndHandlerProvider);
        setup.refresh = ref.watch(sharedTokenRefreshProvider);
        // A plain pointer, so the clock must outlive each client, including one kept by a request
        // in flight.
        setup.clock = &ref.clock();
        return ApiClient::create(std::move(setup));
    }};

} // namespace melodeck
