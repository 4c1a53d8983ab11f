#pragma once

#include "async/clock.h"
#include "core/app_config.h"
#include "features/auth/data/google_identity_client.h"
#include "features/auth/data/loopback_callback_listener.h"

#include <QFuture>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPromise>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

namespace melodeck {

// Google sign-in through the system browser: OAuth 2.0 authorisation code flow with
// PKCE and a nonce, answered on a loopback listener, then the code exchanged for an
// OpenID Connect identity token at Google's token endpoint. Google's endpoint
// addresses, the client id and the client secret come from the configuration file.
class DesktopGoogleIdentityClient final
    : public QObject,
      public GoogleIdentityClient,
      public std::enable_shared_from_this<DesktopGoogleIdentityClient>
{
    Q_OBJECT
public:
    struct Dependencies
    {
        // The configuration file; empty when it is not loaded.
        std::function<AppConfig()> configuration;
        // Opens a URL in the system browser; false when it could not.
        std::function<bool(const QUrl &)> openUrl;
        // Brings the application window to the front.
        std::function<void()> focusWindow;
        // The application logo as base64 PNG text.
        std::function<QString()> loadLogo;
        Clock *clock = nullptr;
        Milliseconds callbackTimeout = Milliseconds(180'000);
        Milliseconds requestTimeout = Milliseconds(15'000);
    };

    static std::shared_ptr<DesktopGoogleIdentityClient> create(Dependencies dependencies);
    ~DesktopGoogleIdentityClient() override;

    QCoro::Task<void> initialize() override;
    QCoro::Task<std::optional<QString>> authenticate() override;
    QCoro::Task<void> cancel() override;
    QCoro::Task<void> signOut() override;
    QCoro::Task<void> disconnect() override;

private:
    struct Run;
    struct InFlight;
    struct Endpoints
    {
        QUrl authorization;
        QUrl token;
        QUrl revocation;
    };

    explicit DesktopGoogleIdentityClient(Dependencies dependencies);

    Endpoints requireConfiguration() const;
    QCoro::Task<void> settle(std::shared_ptr<InFlight> inFlight,
                             std::shared_ptr<QPromise<std::optional<QString>>> promise);
    QCoro::Task<std::optional<QString>> runOnce();
    QCoro::Task<std::optional<QString>> runStages(std::shared_ptr<Run> run);
    void handleCallback(const std::shared_ptr<Run> &run, const LoopbackRequest &request,
                        const LoopbackCallbackListener::Respond &respond);
    void endRun(const std::shared_ptr<Run> &run);

    Dependencies m_deps;
    QNetworkAccessManager m_network;
    std::shared_ptr<Run> m_run;
    std::shared_ptr<InFlight> m_inFlight;
    std::optional<QString> m_googleAccessToken;
};

} // namespace melodeck
