#pragma once

#include "features/library/paged_songs_notifier.h"
#include "models/api/setlist_response.h"
#include "models/api/songbook_response.h"
#include "registry/family.h"

#include <QList>

namespace melodeck {

// What the attach menu of a conversation picks from: organisation items only.
// The songs of an organisation-scoped query; any other query fails with an argument error
// and no list is made for it.
extern const NotifierFamily<PagedSongsQuery, PagedSongsNotifier> chatAttachmentSongsProvider;
// The organisation's set lists and songbooks; empty without a request when signed out.
extern const Family<qint64, FutureProvider<QList<SetlistResponse>>> chatAttachmentSetlistsProvider;
extern const Family<qint64, FutureProvider<QList<SongbookResponse>>>
    chatAttachmentSongbooksProvider;

} // namespace melodeck
