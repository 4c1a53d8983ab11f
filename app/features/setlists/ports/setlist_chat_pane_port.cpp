/*
 * Defines the providers through which the chat fills the set-list chat pane, each empty by
 * default. The conversation lookup watches the data port and asks it per set list, while the
 * availability check reads the port and the view once.
 */
#include "features/setlists/ports/setlist_chat_pane_port.h"

#include "registry/provider_container.h"
#include "registry/ref.h"

using namespace Qt::StringLiterals;

namespace melodeck {

QVariantMap SetlistConversation::toTarget() const
{
    // An absent id becomes an invalid QVariant, which QML sees as undefined, and not 0.
    return {{u"conversationId"_s, conversationId},
            {u"type"_s, type},
            {u"setlistId"_s, setlistId ? QVariant(*setlistId) : QVariant()},
            {u"organizationId"_s, organizationId ? QVariant(*organizationId) : QVariant()}};
}

const Provider<SetlistChatPanePort> setlistChatPanePortProvider{
    u"setlistChatPanePortProvider"_s, [](Ref &) { return SetlistChatPanePort(); }};

const Provider<QUrl> setlistConversationPanelProvider{u"setlistConversationPanelProvider"_s,
                                                      [](Ref &) { return QUrl(); }};

const Provider<SetlistChatInfoViews> setlistChatInfoViewsProvider{
    u"setlistChatInfoViewsProvider"_s, [](Ref &) { return SetlistChatInfoViews(); }};

const Family<qint64, Provider<std::optional<SetlistConversation>>> setlistConversationProvider =
    makeProviderFamily<qint64, std::optional<SetlistConversation>>(
        u"setlistConversationProvider"_s,
        [](Ref &ref, const qint64 &setlistId) -> std::optional<SetlistConversation> {
            // Watched, so filling the port later recomputes the lookup.
            const SetlistChatPanePort port = ref.watch(setlistChatPanePortProvider);
            // Calling an empty `std::function` throws, hence the test.
            return port.findConversation ? port.findConversation(ref, setlistId) : std::nullopt;
        });

bool setlistChatPaneAvailable(ProviderContainer &container)
{
    // Read and not watched: the answer holds for this moment, and a caller asks again after a port
    // changes.
    const SetlistChatPanePort port = container.read(setlistChatPanePortProvider);
    return port.findConversation && port.resolveConversation &&
           !container.read(setlistConversationPanelProvider).isEmpty();
}

} // namespace melodeck
