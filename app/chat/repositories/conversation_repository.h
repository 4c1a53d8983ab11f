#pragma once

#include "chat/models/api/chat_instant.h"
#include "chat/models/api/conversation_message_attachment.h"
#include "chat/models/api/conversation_message_response.h"
#include "chat/models/api/conversation_replies.h"
#include "chat/models/api/conversation_summary_response.h"
#include "core/api_client.h"
#include "models/api/paginated_response.h"
#include "registry/provider.h"

#include <QCoroTask>

#include <memory>
#include <optional>

namespace melodeck {

// The service's chat resources under "/conversations". Each call sends one request through
// the shared client and reads the reply strictly; every failure is passed on unchanged.
class ConversationRepository
{
public:
    static constexpr qint64 kPageSize = 50;

    explicit ConversationRepository(std::shared_ptr<ApiClient> client) : m_client(std::move(client))
    {
    }

    QCoro::Task<PaginatedResponse<ConversationSummaryResponse>> listConversations(qint64 page);
    QCoro::Task<ConversationSummaryResponse> getConversation(qint64 conversationId);
    QCoro::Task<ConversationSummaryResponse> getOrganizationConversation(qint64 organizationId);
    // The service finds the direct conversation with the user, or creates it.
    QCoro::Task<ConversationSummaryResponse> getOrCreateDirectMessage(qint64 userId);
    QCoro::Task<ConversationSummaryResponse> getSetlistConversation(qint64 setlistId);
    // Newest first: page 1 holds the newest items.
    QCoro::Task<PaginatedResponse<ConversationMessageResponse>> listMessages(qint64 conversationId,
                                                                             qint64 page);
    QCoro::Task<ConversationMessageResponse> getMessage(qint64 conversationId, qint64 messageId);
    // 20 messages before and 20 after.
    QCoro::Task<ConversationContextResponse> getMessageContext(qint64 conversationId,
                                                               qint64 messageId);
    // The content goes as given; the caller trims and checks it.
    QCoro::Task<ConversationMessageResponse>
    sendMessage(qint64 conversationId, QString content, std::optional<qint64> replyToMessageId,
                std::optional<ConversationMessageAttachment> attachment);
    QCoro::Task<ConversationMessageResponse> editMessage(qint64 conversationId, qint64 messageId,
                                                         QString content);
    QCoro::Task<ConversationMessageResponse> deleteMessage(qint64 conversationId, qint64 messageId);
    QCoro::Task<ConversationMessageResponse> setReaction(qint64 conversationId, qint64 messageId,
                                                         QString emoji);
    QCoro::Task<ConversationMessageResponse> deleteReaction(qint64 conversationId, qint64 messageId,
                                                            QString emoji);
    // "last_read_at" in UTC with "Z", or null.
    QCoro::Task<ConversationReadResponse> markRead(qint64 conversationId,
                                                   std::optional<ChatInstant> lastReadAt);
    // Read from the bare reply body, without the envelope.
    QCoro::Task<ConversationUnreadSummaryResponse> getUnreadSummary();

private:
    std::shared_ptr<ApiClient> m_client;
};

extern const Provider<std::shared_ptr<ConversationRepository>> conversationRepositoryProvider;

} // namespace melodeck
