/*
 * Connects the notifications to providers declared by other areas and lists the holders that QML
 * finds by name. The overrides take effect only in a container built with the returned list. Their
 * callbacks look up notifiers and the registration coordinator when they are called, in the
 * container they are given or were created for.
 */
#include "notifications/notifications_overrides.h"

#include "features/auth/application/notification_tap_navigation.h"
#include "features/library/song_change_consumers.h"
#include "notifications/application/announcement_reading_target.h"
#include "notifications/application/announcements_notifier.h"
#include "notifications/application/inbox_tab_notifier.h"
#include "notifications/application/notification_device_registration_coordinator.h"
#include "notifications/application/notification_tap_navigation_notifier.h"
#include "notifications/application/notifications_notifier.h"
#include "notifications/application/notifications_shell_port.h"
#include "organizations/screens/organization_neighbours_port.h"
#include "registry/qml_holder.h"
#include "shell/main_screen/detached.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace melodeck {

std::vector<Override> notificationsProviderOverrides()
{
    // The shell's overrides come first in the same list, so a caller needs only this one function.
    std::vector<Override> overrides = notificationsShellOverrides();
    overrides.push_back(notificationTapNavigationClearProvider.overrideWith(
        [](Ref &ref) -> NotificationTapNavigationClear {
            // The returned function can outlive the container. The QPointer turns null when the
            // container is destroyed, and a late call then does nothing.
            QPointer<ProviderContainer> container(&ref.container());
            return [container] {
                if (container)
                    container->notifier(notificationTapNavigationProvider).clear();
            };
        }));
    overrides.push_back(songChangeNotificationReaderProvider.overrideWithValue(
        [](ProviderContainer &container, qint64 id) {
            // The reader's callback returns nothing, so the marking is started detached and its
            // caller does not wait for it.
            runDetached(container.notifier(notificationsProvider).markReadById(id));
        }));
    overrides.push_back(notificationDeviceRegistrationProvider.overrideWith(
        [](Ref &ref) -> std::shared_ptr<NotificationDeviceRegistration> {
            // Watched, not read, so this provider follows the coordinator provider if its value is
            // replaced.
            return ref.watch(deviceRegistrationCoordinatorProvider);
        }));
    // Both marks take the same pair of ids, so a cancel must repeat the organisation and user that
    // its begin was given. They capture nothing and work with whichever container is passed.
    OrganizationDeletionMarks marks;
    marks.begin = [](ProviderContainer &container, qint64 organizationId, qint64 userId) {
        container.read(deviceRegistrationCoordinatorProvider)
            ->beginLocalOrganizationDeletion(organizationId, userId);
    };
    marks.cancel = [](ProviderContainer &container, qint64 organizationId, qint64 userId) {
        container.read(deviceRegistrationCoordinatorProvider)
            ->cancelLocalOrganizationDeletion(organizationId, userId);
    };
    overrides.push_back(organizationDeletionMarksProvider.overrideWithValue(marks));
    return overrides;
}

void registerNotificationsQmlHolders()
{
    // The texts are the lookup keys, so renaming one also means changing the screens that use it.
    QmlHolderCatalog::addProvider(u"notificationsProvider"_s, notificationsProvider);
    QmlHolderCatalog::addProvider(u"inboxTabProvider"_s, inboxTabProvider);
    QmlHolderCatalog::addProvider(u"announcementsProvider"_s, announcementsProvider);
    QmlHolderCatalog::addProvider(u"announcementReadingTargetProvider"_s,
                                  announcementReadingTargetProvider);
}

} // namespace melodeck
