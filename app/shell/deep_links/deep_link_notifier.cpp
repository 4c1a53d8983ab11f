/*
 * Turns incoming links into a pending destination that stays in the state until it is consumed.
 * initialize() connects the sources, handleUri() parses and stores, and
 * consumePendingDestination() clears what was stored.
 */
#include "shell/deep_links/deep_link_notifier.h"

#include "components/app_toast_notifier.h"
#include "core/app_config.h"
#include "localization/translator.h"
#include "platform_providers.h"

using namespace Qt::StringLiterals;

namespace melodeck {

DeepLinkNotifier::DeepLinkNotifier(Ref &ref) : Notifier<DeepLinkState>(ref, {}) {}

DeepLinkNotifier::~DeepLinkNotifier()
{
    QObject::disconnect(m_subscription);
    QObject::disconnect(m_refusals);
}

void DeepLinkNotifier::initialize()
{
    if (state().isInitialized)
        return;
    m_links = ref().read(incomingLinksProvider);
    // The flag is stored before a link is handled, so the copy handleUri() makes of the state
    // already carries it.
    DeepLinkState next = state();
    next.isInitialized = true;
    setState(next);
    m_subscription = connect(m_links.get(), &IncomingLinks::linkReceived, this,
                             [this](const QUrl &link) { handleUri(link); });
    m_refusals = connect(m_links.get(), &IncomingLinks::linkRefused, this, [this] {
        ref().notifier(appToastProvider).showErrorToast(Tr::t(u"shell.link_refused"_s));
    });
    if (const auto initial = m_links->initialLink())
        handleUri(*initial, true);
}

QStringList DeepLinkNotifier::webHosts()
{
    try {
        const AppConfig config = ref().read(appConfigProvider);
        return {config.value(u"WEB_LINK_HOST"_s).value_or(QString()),
                config.value(u"WEB_APP_LINK_HOST"_s).value_or(QString())};
    } catch (const std::exception &) {
        // Without a configuration only the custom scheme is understood.
        return {};
    }
}

void DeepLinkNotifier::handleUri(const QUrl &uri, bool isInitialLink)
{
    const auto destination = parseMelodeckDeepLink(uri, webHosts());
    // An unrecognised link changes nothing, so a destination already waiting stays.
    if (!destination)
        return;
    DeepLinkState next = state();
    next.pendingDestination = destination;
    next.lastUri = uri;
    // The same link arriving twice while pending would otherwise give an equal state; the raised
    // number tells the two apart.
    next.sequence += 1;
    next.pendingIsInitialLink = isInitialLink;
    setState(next);
}

void DeepLinkNotifier::consumePendingDestination()
{
    if (!state().pendingDestination)
        return;
    // Only the destination and its initial-link flag are cleared; lastUri and sequence stay as a
    // record of the last link.
    DeepLinkState next = state();
    next.pendingDestination.reset();
    next.pendingIsInitialLink = false;
    setState(next);
}

const NotifierProvider<DeepLinkNotifier> deepLinkProvider{u"deepLinkProvider"_s};

} // namespace melodeck
