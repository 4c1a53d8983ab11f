/*
 * Carries a live add through QML as a plain map and reads it back, refusing a map without a
 * positive song id.
 */
#include "features/setlists/domain/live_add_song_draft.h"

using namespace Qt::StringLiterals;

namespace melodeck {

QVariantMap LiveAddSongToSetlistDraft::toVariant() const
{
    return {{u"songId"_s, songId}, {u"position"_s, wireForm(position)}};
}

std::optional<LiveAddSongToSetlistDraft>
LiveAddSongToSetlistDraft::fromVariant(const QVariant &value)
{
    if (value.typeId() != QMetaType::QVariantMap)
        return std::nullopt;
    const QVariantMap map = value.toMap();
    bool ok = false;
    const qint64 songId = map.value(u"songId"_s).toLongLong(&ok);
    if (!ok || songId <= 0)
        return std::nullopt;
    // An absent or unreadable position does not refuse the draft; it arrives as `unknown`, so the
    // receiver has to handle that value.
    return LiveAddSongToSetlistDraft{
        songId, liveSongRequestPositionFromWire(map.value(u"position"_s).toString())};
}

} // namespace melodeck
