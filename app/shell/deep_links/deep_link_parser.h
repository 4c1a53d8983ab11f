#pragma once

#include <QStringList>
#include <QUrl>

#include <optional>

namespace melodeck {

// The one destination a link can have: the signed-in user's profile.
struct MelodeckProfileDeepLink
{
    bool operator==(const MelodeckProfileDeepLink &) const = default;
};

// The destination of a web link on one of `webHosts` (https only) or of a "melodeckapp"
// link, or none. Scheme and host compare in lower case.
std::optional<MelodeckProfileDeepLink> parseMelodeckDeepLink(const QUrl &uri,
                                                             const QStringList &webHosts);

} // namespace melodeck
