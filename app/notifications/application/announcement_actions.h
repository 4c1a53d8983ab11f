#pragma once

#include "notifications/domain/announcement.h"
#include "shell/ports/notifications_port.h"

#include <QUrl>

#include <functional>
#include <optional>

namespace melodeck {

class ProviderContainer;

// The view an announcement's action is carried out from.
struct AnnouncementActionView
{
    // Whether the view is still on screen (a failure toast shows only then).
    std::function<bool()> onScreen = [] { return true; };
    // Whether the window's shortest side is below 600 logical pixels.
    std::function<bool()> phoneSized = [] { return false; };
    // Goes back once when the navigator nearest to the view can.
    std::function<void()> popIfPossible = [] {};
};

// The web page of a "url" action: an http or https address with a host.
std::optional<QUrl> announcementUrl(const nlohmann::ordered_json &action);
// The in-app place of a "screen" action: "library", "organizations" or
// "settings.notifications".
std::optional<NotificationTapDestination>
announcementDestination(const nlohmann::ordered_json &action);
bool announcementHasAction(const Announcement &announcement);

// Marks the announcement seen and opens its web page in the browser or publishes its place
// on the navigation channel (on phone-sized windows after going back once). Does nothing
// for an announcement no longer listed for `userId`; never fails.
void openAnnouncementAction(const AnnouncementActionView &view, ProviderContainer &container,
                            const Announcement &announcement, std::optional<qint64> userId);

// The root navigator's view: always on screen, phone-sized by its window, going back by
// popping its top route.
AnnouncementActionView rootNavigatorActionView(ProviderContainer &container);

} // namespace melodeck
