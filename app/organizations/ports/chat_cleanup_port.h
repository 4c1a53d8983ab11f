#pragma once

#include "registry/provider.h"

#include <QList>

#include <memory>

namespace melodeck {

// What the organisation access cleanup asks of the chat's caches. The chat subsystem
// overrides chatCleanupPortProvider with its own; until then nothing of it is cached, so the
// default finds no conversations and has nothing to drop.
class ChatCleanupPort
{
public:
    virtual ~ChatCleanupPort() = default;

    // The cached conversations of the organisation or of one of those set lists.
    virtual QList<qint64> cachedConversationIds(qint64 organizationId,
                                                const QList<qint64> &setlistIds);
    // Drops them from the loaded threads.
    virtual void removeOrganizationConversationsLocally(qint64 organizationId,
                                                        const QList<qint64> &setlistIds);
    // Drops the organisation's resolved conversations.
    virtual void removeOrganizationConversations(qint64 organizationId);
    // Start reloads without waiting for them.
    virtual void refreshAllThreads();
    virtual void refreshUnreadSummary();
};

extern const Provider<std::shared_ptr<ChatCleanupPort>> chatCleanupPortProvider;

} // namespace melodeck
