/*
 * Supplies the do-nothing chat cleanup and its provider, so the access cleanup can call the port
 * without checking whether a chat subsystem is present.
 */
#include "organizations/ports/chat_cleanup_port.h"

using namespace Qt::StringLiterals;

namespace melodeck {

QList<qint64> ChatCleanupPort::cachedConversationIds(qint64, const QList<qint64> &)
{
    return {};
}

void ChatCleanupPort::removeOrganizationConversationsLocally(qint64, const QList<qint64> &) {}
void ChatCleanupPort::removeOrganizationConversations(qint64) {}
void ChatCleanupPort::refreshAllThreads() {}
void ChatCleanupPort::refreshUnreadSummary() {}

// Typed as a pointer to the base class, so an override can hand out a subclass.
const Provider<std::shared_ptr<ChatCleanupPort>> chatCleanupPortProvider{
    u"chatCleanupPortProvider"_s, [](Ref &) { return std::make_shared<ChatCleanupPort>(); }};

} // namespace melodeck
