#pragma once

#include "incoming_links/incoming_links.h"
#include "registry/notifier.h"
#include "registry/provider.h"
#include "shell/deep_links/deep_link_parser.h"

#include <QMetaObject>
#include <QUrl>

#include <memory>
#include <optional>

namespace melodeck {

// The links that parsed into a destination, and the one waiting to be opened.
struct DeepLinkState
{
    std::optional<MelodeckProfileDeepLink> pendingDestination;
    std::optional<QUrl> lastUri;
    int sequence = 0;
    bool isInitialized = false;
    bool pendingIsInitialLink = false;

    bool operator==(const DeepLinkState &) const = default;
};

// Receives links for the whole run, so one that arrives before sign-in waits for the main
// screen; a link the running instance refused is told in a toast. The service's two web hosts come
// from the configuration ("WEB_LINK_HOST", "WEB_APP_LINK_HOST").
class DeepLinkNotifier : public Notifier<DeepLinkState>
{
    Q_OBJECT
public:
    explicit DeepLinkNotifier(Ref &ref);
    ~DeepLinkNotifier() override;

    // Connects the link sources once: later links, then the link the program started with.
    void initialize();
    void handleUri(const QUrl &uri, bool isInitialLink = false);
    void consumePendingDestination();

private:
    QStringList webHosts();

    std::shared_ptr<IncomingLinks> m_links;
    QMetaObject::Connection m_subscription;
    QMetaObject::Connection m_refusals;
};

extern const NotifierProvider<DeepLinkNotifier> deepLinkProvider;

} // namespace melodeck
