#pragma once

#include "features/setlists/ports/setlist_live_port.h"

#include <QVariantMap>

#include <optional>

namespace melodeck {

// A song and where it goes in a running set, as the song picker's live add returns it; the
// live controls apply it.
struct LiveAddSongToSetlistDraft
{
    qint64 songId = 0;
    LiveSongRequestPosition position = LiveSongRequestPosition::next;

    // { songId, position: "NOW" | "NEXT" | "END" } for QML, the position in the service's
    // spelling.
    QVariantMap toVariant() const;
    // None for anything but such a map with a song id.
    static std::optional<LiveAddSongToSetlistDraft> fromVariant(const QVariant &value);

    bool operator==(const LiveAddSongToSetlistDraft &) const = default;
};

} // namespace melodeck
