/*
 * Answers questions about a set list from the list the container already holds, with the title and
 * the home check both going through the same linear search by id.
 */
#include "features/live/application/cached_setlists.h"

#include "features/auth/application/user_me_notifier.h"
#include "features/setlists/application/setlists_notifier.h"
#include "registry/provider_container.h"

namespace melodeck {

std::optional<SetlistResponse> cachedSetlist(ProviderContainer &container, qint64 setlistId)
{
    const auto list = container.readIfExists(setlistsApiProvider);
    if (!list || !list->hasValue())
        return std::nullopt;
    for (const SetlistResponse &setlist : list->value()) {
        if (setlist.id() == setlistId)
            return setlist;
    }
    return std::nullopt;
}

std::optional<QString> cachedSetlistTitle(ProviderContainer &container, qint64 setlistId)
{
    const auto setlist = cachedSetlist(container, setlistId);
    // A title of nothing but spaces counts as none, while a usable one is returned untrimmed.
    if (!setlist || setlist->title().trimmed().isEmpty())
        return std::nullopt;
    return setlist->title();
}

bool isHomeLiveAttentionEligible(ProviderContainer &container, qint64 setlistId,
                                 const std::optional<SetlistResponse> &setlist)
{
    const auto user = container.read(userMeProvider);
    const std::optional<SetlistResponse> record =
        setlist ? setlist : cachedSetlist(container, setlistId);
    // Without a loaded user or a record the answer is false, so a later call may answer true once
    // both are there.
    if (!user.hasValue() || !user.value() || !record)
        return false;
    if (record->userId() == user.value()->id())
        return true;
    return record->isChatParticipant();
}

} // namespace melodeck
