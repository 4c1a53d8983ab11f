#pragma once

#include "chat/models/api/conversation_summary_response.h"
#include "chat/screens/threads/chat_thread_rows.h"
#include "registry/subscription.h"

#include <functional>
#include <optional>
#include <vector>

namespace melodeck {

class ProviderContainer;

// What the chat screens read beside the threads, each without starting a load of its own
// beyond what showing it needs.
std::optional<qint64> chatCurrentUserId(ProviderContainer &container);
QList<OrganizationResponse> chatAccessibleOrganizations(ProviderContainer &container);
QList<SetlistResponse> chatLoadedSetlists(ProviderContainer &container);
ChatThreadRowContext chatThreadRowContext(ProviderContainer &container, bool workspace);
// The conversation in the loaded threads, else in the resolution cache.
std::optional<ConversationSummaryResponse> findChatThread(ProviderContainer &container,
                                                          qint64 conversationId);
// Calls `onChange` on every change of the threads, the resolution cache, the signed-in user,
// the organisations and the set lists.
std::vector<Subscription> listenToChatSources(ProviderContainer &container,
                                              std::function<void()> onChange);
// The threads' body: "loading", "error", "empty" or "data", and the error's message.
QString chatThreadsPhase(ProviderContainer &container);
QString chatThreadsErrorMessage(ProviderContainer &container);
// Within `distance` of the end: the next page, once at a time, while there are more.
void loadMoreThreadsNearEnd(ProviderContainer &container, double offset, double maxExtent,
                            double distance);

} // namespace melodeck
