#pragma once

namespace melodeck {

class ConversationSummaryResponse;
class ProviderContainer;

// A set-list conversation the service hands out again is no longer revoked: its open
// timeline unlocks and the set lists forget the revocation.
void restoreSetlistChatAccessFromResponse(ProviderContainer &container,
                                          const ConversationSummaryResponse &summary);

} // namespace melodeck
