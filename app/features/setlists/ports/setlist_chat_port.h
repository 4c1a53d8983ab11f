#pragma once

#include "models/api/setlist_detail_response.h"
#include "registry/provider.h"

#include <QCoroTask>

#include <functional>

namespace melodeck {

class ProviderContainer;

// What a set list's page asks of the chat. Until the chat fills it the page has no chat entry
// and no share action.
struct SetlistChatPort
{
    // Resolves the set's conversation and pushes its page, completing when the page closes;
    // fails with the resolution's error.
    std::function<QCoro::Task<void>(ProviderContainer &, SetlistDetailResponse)> openConversation;
    // Offers the set to a conversation (personal sets are refused with the chat's own notice)
    // for the calling screen (the QObject): gone meanwhile, nothing opens.
    std::function<QCoro::Task<void>(ProviderContainer &, QObject *, SetlistDetailResponse)>
        shareSetlist;
};

extern const Provider<SetlistChatPort> setlistChatPortProvider;

} // namespace melodeck
