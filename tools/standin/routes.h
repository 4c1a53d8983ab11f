#pragma once

#include "router.h"
#include "service_state.h"
#include "sessions.h"

namespace melodeck::standin {

class LiveChanges;

// One function per endpoint group.
void addAuthRoutes(Router &router, ServiceState &state, Sessions &sessions);
void addUserRoutes(Router &router, ServiceState &state, Sessions &sessions);
void addMediaRoutes(Router &router, ServiceState &state);
void addOrganizationRoutes(Router &router, ServiceState &state);
void addSongRoutes(Router &router, ServiceState &state);
void addSongSettingsRoutes(Router &router, ServiceState &state);
void addSongbookRoutes(Router &router, ServiceState &state);
// The live sessions; every change goes out through `changes`.
void addLiveRoutes(Router &router, ServiceState &state, LiveChanges &changes);
void addNotificationRoutes(Router &router, ServiceState &state);
void addAnnouncementRoutes(Router &router, ServiceState &state);
void addDeviceTokenRoutes(Router &router, ServiceState &state);
void addImportRoutes(Router &router, ServiceState &state);

// Refuses a request that carries a body it does not take (400 BAD_REQUEST).
void requireNoBody(RouteContext &context);
void addSetlistRoutes(Router &router, ServiceState &state);
void addChatRoutes(Router &router, ServiceState &state, class ChatSocketHub &socket);
// With --test-controls: a test ends the chat sockets and lets them back.
void addChatControlRoutes(Router &router, class ChatSocketHub &socket);
void addVenueRoutes(Router &router, ServiceState &state);

// The largest image an upload may carry, and the largest profile photo.
inline constexpr qsizetype maxImageBytes = 10 * 1024 * 1024;
inline constexpr qsizetype maxProfilePhotoBytes = 5 * 1024 * 1024;
void addRecordingRoutes(Router &router, ServiceState &state);
// The admin statistics under "/admin/", open to users with the admin flag only.
void addAdminRoutes(Router &router, ServiceState &state);
bool isAdminUser(Database &db, qint64 userId);
// The user and organisation directories, the unused accounts and their purge.
void addAdminDirectoryRoutes(Router &router, ServiceState &state);
// How many accounts at least this old the unused list holds (what the overview can purge).
qint64 unusedAccountCount(ServiceState &state, qint64 minAgeHours);
// The announcements' admin side under "/admin/announcements", on the users' announcements.
void addAdminAnnouncementRoutes(Router &router, ServiceState &state);
// The release manifest "/melodeck/latest.json", its artifact files and the "/download" page.
void addReleaseRoutes(Router &router, ServiceState &state);

// A set list's presentation settings, its organisation's defaults, its venue's aspect ratio
// and the background templates.
void addPresentationSettingsRoutes(Router &router, ServiceState &state);
// The organisations' media libraries, the set lists' slideshows and their public files.
void addPresentationMediaRoutes(Router &router, ServiceState &state);

// Stores an uploaded image part and returns its address; a 422 FILE_INVALID_TYPE for
// anything but an image, a 413 FILE_TOO_LARGE above `maxBytes`.
QString storeImage(ServiceState &state, const struct FormPart &part,
                   qsizetype maxBytes = maxImageBytes);

} // namespace melodeck::standin
