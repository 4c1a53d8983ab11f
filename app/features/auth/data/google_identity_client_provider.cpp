/*
 * Builds the desktop Google client and hands it the application's parts as callbacks:
 * configuration, browser, window focus and logo. The configuration is looked up each time its
 * callback runs, while the URL opener is taken once, when the provider is built. Disposal cancels
 * the client.
 */
#include "features/auth/data/google_identity_client_provider.h"

#include "core/app_config.h"
#include "features/auth/data/desktop_google_identity_client.h"
#include "platform_providers.h"

#include <QFile>
#include <QGuiApplication>
#include <QPointer>
#include <QWindow>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

const auto kLogoResource = u":/Melodeck/Auth/assets/app_logo.png"_s;

void focusMainWindow()
{
    for (QWindow *window : QGuiApplication::topLevelWindows()) {
        // Dialogs and popups are passed over, so the first independent top-level window is the one
        // brought forward.
        if (window->transientParent() || window->flags().testFlag(Qt::Popup))
            continue;
        // Only the minimized bit is cleared, so a window that was also maximized comes back
        // maximized.
        if (window->windowStates().testFlag(Qt::WindowMinimized))
            window->setWindowStates(window->windowStates() & ~Qt::WindowMinimized);
        window->show();
        window->raise();
        window->requestActivate();
        return;
    }
}

QString loadLogo()
{
    QFile logo(kLogoResource);
    if (!logo.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(logo.readAll().toBase64());
}

} // namespace

const Provider<std::shared_ptr<GoogleIdentityClient>> googleIdentityClientProvider{
    u"googleIdentityClientProvider"_s, [](Ref &ref) -> std::shared_ptr<GoogleIdentityClient> {
        // The client is shared and may outlive the container, hence the guarded pointer. A
        // container that is gone, or a read that throws, gives a default AppConfig.
        QPointer<ProviderContainer> container(&ref.container());
        auto launcher = ref.watch(urlOpenerProvider);
        auto client = DesktopGoogleIdentityClient::create({
            .configuration = [container]() -> AppConfig {
                try {
                    return container ? container->read(appConfigProvider) : AppConfig();
                } catch (...) {
                    return AppConfig();
                }
            },
            .openUrl = [launcher](const QUrl &url) { return launcher->open(url); },
            .focusWindow = focusMainWindow,
            .loadLogo = loadLogo,
            .clock = &ref.clock(),
        });
        ref.onDispose([client] { client->cancel(); });
        return client;
    }};

} // namespace melodeck
