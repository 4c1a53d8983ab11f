#pragma once

#include "features/admin/domain/admin_announcement_records.h"
#include "registry/provider_container.h"

namespace melodeck {

// Tells the admin what a started test did: with push, a notification toast saying whether the
// push was queued; without, a success toast.
void showAnnouncementTestResult(ProviderContainer &container,
                                const AdminAnnouncementTestResult &result, bool push);

// Starts one reload of the signed-in user's own announcements, not waited for.
void refreshUserAnnouncements(ProviderContainer &container);
// Reloads the admin's list and starts one reload of the signed-in user's own announcements,
// not waited for.
void refreshAnnouncementsAfterAdminChange(ProviderContainer &container);

} // namespace melodeck
