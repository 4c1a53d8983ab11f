#include "features/setlists/application/setlists_overrides.h"

#include "features/library/song_change_consumers.h"
#include "features/setlists/application/setlist_cleanup.h"
#include "registry/provider_container.h"

namespace melodeck {

std::vector<Override> setlistsProviderOverrides()
{
    return {
        setlistCleanupPortProvider.overrideWith([](Ref &ref) -> std::shared_ptr<SetlistCleanupPort> {
            return std::make_shared<SetlistCleanup>(ref.container());
        }),
        setlistViewsInvalidationProvider.overrideWithValue(
            std::function<void(ProviderContainer &)>(invalidateSetlistViews)),
    };
}

} // namespace melodeck
