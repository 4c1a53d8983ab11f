#pragma once

#include "models/api/song_response.h"
#include "registry/notifier.h"
#include "registry/provider.h"

#include <optional>

namespace melodeck {

// One removal of a song id; the sequence tells two removals of the same id apart.
struct SongIdEvent
{
    qint64 sequence = 0;
    qint64 songId = 0;

    friend bool operator==(const SongIdEvent &, const SongIdEvent &) = default;
};

// The last song published as changed; every publish tells the listeners.
class SongUpdatedNotifier : public Notifier<std::optional<SongResponse>>
{
    Q_OBJECT
public:
    explicit SongUpdatedNotifier(Ref &ref) : Notifier(ref, std::nullopt) {}
    void publish(const SongResponse &song) { Notifier::publish(song); }
};

// Events that carry a song id: each publish makes a new (sequence, id) state.
class SongIdEventNotifier : public Notifier<std::optional<SongIdEvent>>
{
    Q_OBJECT
public:
    explicit SongIdEventNotifier(Ref &ref) : Notifier(ref, std::nullopt) {}
    void publish(qint64 songId) { Notifier::publish(SongIdEvent{++m_counter, songId}); }

private:
    qint64 m_counter = 0;
};

extern const NotifierProvider<SongUpdatedNotifier> songUpdatedProvider;
// A song was deleted.
extern const NotifierProvider<SongIdEventNotifier> songDeletedProvider;
// A song left the recently deleted list (restored, gone or expired).
extern const NotifierProvider<SongIdEventNotifier> recentlyDeletedSongRemovedProvider;

} // namespace melodeck
