#pragma once

#include "registry/provider.h"
#include "shell/ports/tab_screens.h"

namespace melodeck {

// The home tab (tab 0): the desktop home from 600 of layout width, the mobile dashboard
// below. Both take the actions the main screen hands tab 0: `openSets()`, `openSongs()`,
// `openSongbooks()`, `openChats()`, `openOrganizations()`, `openOrganization(id)`,
// `writeSong()`, `addSong()`, `openLiveSet(setlistId)` and
// `openAttentionNotification(notification)` (a digest item); the large form also
// `openImportResults(importId, name, notificationId)`, `openSong(song)`, `openSet(setlist)`
// and `openSongbook(songbook)` (QVariants holding the records); the phone form also
// `openNotifications()`. Until the dashboards fill it, the shell's placeholders.
extern const Provider<TabScreens> homeScreensPortProvider;

} // namespace melodeck
