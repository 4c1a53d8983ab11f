/*
 * Defines the providers that announce song changes; the two id events share a notifier type, but
 * each counts its own sequence.
 */
#include "features/library/song_change_events.h"

using namespace Qt::StringLiterals;

namespace melodeck {

const NotifierProvider<SongUpdatedNotifier> songUpdatedProvider{u"songUpdatedProvider"_s};
const NotifierProvider<SongIdEventNotifier> songDeletedProvider{u"songDeletedProvider"_s};
const NotifierProvider<SongIdEventNotifier> recentlyDeletedSongRemovedProvider{
    u"recentlyDeletedSongRemovedProvider"_s};

} // namespace melodeck
