#pragma once

#include "registry/provider.h"

#include <QUrl>

#include <functional>

namespace melodeck {

class ProviderContainer;

// What the set lists ask of the lyrics presentation: the control screen of a set list
// (`setlistId`, `title`, `songs`: the entries as QVariants in set order, `organizationId`:
// -1 for a personal set list). Empty until the presentation area fills it, and nothing opens.
struct SetlistPresentationPort
{
    QUrl controlScreen;
};

// What a deleted set list makes stale of the presentation media; nothing until that area
// fills it.
struct SetlistMediaPort
{
    std::function<void(ProviderContainer &, qint64)> invalidateSetlistMedia =
        [](ProviderContainer &, qint64) {};
    std::function<void(ProviderContainer &)> invalidateOrganizationMedia = [](ProviderContainer &) {
    };
};

extern const Provider<SetlistPresentationPort> setlistPresentationPortProvider;
extern const Provider<SetlistMediaPort> setlistMediaPortProvider;

} // namespace melodeck
