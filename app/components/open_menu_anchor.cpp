/*
 * Forwards what QML reads and writes on the singleton to the anchor notifier in the engine's
 * provider container. The notifier is looked up on first use, and its stateChanged is relayed as
 * anchorChanged. Without a container, reads give null and writes are dropped.
 */
#include "components/open_menu_anchor.h"

#include "components/open_action_popup_menu_anchor_notifier.h"
#include "registry/qml_holder.h"

namespace melodeck {

OpenMenuAnchor::OpenMenuAnchor(QQmlEngine *engine, QObject *parent)
    : QObject(parent), m_engine(engine)
{
}

OpenMenuAnchor *OpenMenuAnchor::create(QQmlEngine *engine, QJSEngine *)
{
    return new OpenMenuAnchor(engine);
}

OpenActionPopupMenuAnchorNotifier *OpenMenuAnchor::notifier() const
{
    // The cached pointer also keeps the connection single. While no container is found, or once
    // the notifier has been destroyed, the next call looks it up again.
    if (!m_notifier) {
        if (ProviderContainer *container = containerForEngine(m_engine)) {
            m_notifier = &container->notifier(openActionPopupMenuAnchorProvider);
            connect(m_notifier, &NotifierBase::stateChanged, this, &OpenMenuAnchor::anchorChanged);
        }
    }
    return m_notifier;
}

QObject *OpenMenuAnchor::anchor() const
{
    auto *holder = notifier();
    return holder ? holder->anchor() : nullptr;
}

void OpenMenuAnchor::open(QObject *anchor)
{
    if (auto *holder = notifier())
        holder->open(anchor);
}

void OpenMenuAnchor::clearIfOpen(QObject *anchor)
{
    if (auto *holder = notifier())
        holder->clearIfOpen(anchor);
}

} // namespace melodeck
