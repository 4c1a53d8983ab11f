/*
 * Reports a started announcement test through a toast and reloads announcement data after an admin
 * change. The admin's list is invalidated in the container, while the user feed is reloaded
 * through its notifier by a task that is not awaited.
 */
#include "admin_announcement_test_result.h"

#include "components/app_toast_notifier.h"
#include "features/admin/application/admin_announcement_providers.h"
#include "localization/translator.h"
#include "notifications/application/announcements_notifier.h"

using namespace Qt::StringLiterals;

namespace melodeck {

void showAnnouncementTestResult(ProviderContainer &container,
                                const AdminAnnouncementTestResult &result, bool push)
{
    auto &toasts = container.notifier(appToastProvider);
    // result is read only when a push was asked for; a silent test gets the same text whatever it
    // holds.
    if (push)
        toasts.showNotificationToast(
            Tr::t(result.pushQueued ? u"admin.test_push_queued"_s : u"admin.push_not_queued"_s));
    else
        toasts.showSuccessToast(Tr::t(u"admin.test_started_silent"_s));
}

void refreshUserAnnouncements(ProviderContainer &container)
{
    // Runs on by itself; the admin screens do not wait for the users' feed.
    auto refreshing = container.notifier(announcementsProvider).refreshAfterAdminChange();
    static_cast<void>(refreshing);
}

void refreshAnnouncementsAfterAdminChange(ProviderContainer &container)
{
    container.invalidate(adminAnnouncementsProvider);
    refreshUserAnnouncements(container);
}

} // namespace melodeck
