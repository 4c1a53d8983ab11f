#pragma once

#include "models/api/song_response.h"

#include <QList>
#include <QSet>

namespace melodeck {

class ProviderContainer;

// The one place that carries a confirmed song change into every cache and list. Each
// function returns at once; the reloads it causes run later.

void propagateSongUpdated(ProviderContainer &container, const SongResponse &before,
                          const SongResponse &after);
// An edit whose previous copy is not at hand; songbook song lists are not reloaded.
void propagateRealtimeSongUpdated(ProviderContainer &container, const SongResponse &song);
// Returns the song stamped as just opened.
SongResponse propagateSongCreated(ProviderContainer &container, const SongResponse &song);
void propagateSongsCopied(ProviderContainer &container, const QList<SongResponse> &songs);
// One song deleted from its own screen: loaded lists drop it without reloading.
void propagateSongDeleted(ProviderContainer &container, qint64 songId);
// A bulk delete: the song lists reload, no deletion event is published.
void propagateSongsDeleted(ProviderContainer &container, const QSet<qint64> &songIds);
void propagateSongRestored(ProviderContainer &container, const SongResponse &song);

// Whether an edit can move the song within, into or out of a filtered or sorted list.
bool songUpdateAffectsPagedSongQueries(const SongResponse &before, const SongResponse &after);

} // namespace melodeck
