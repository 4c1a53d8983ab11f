/*
 * Turns the JSON action of an announcement into either a web link or a place in the app, and
 * carries it out. The two parsers are free of side effects, so announcementHasAction can ask them
 * whether there is anything to open. openAnnouncementAction runs them again, marks the
 * announcement seen, and then uses the URL opener or the navigation channel. What depends on the
 * window reaches it through the callbacks of an AnnouncementActionView.
 */
#include "notifications/application/announcement_actions.h"

#include "components/app_toast_notifier.h"
#include "features/auth/presentation/root_navigator.h"
#include "localization/translator.h"
#include "notifications/application/announcements_notifier.h"
#include "notifications/application/notification_tap_navigation_notifier.h"
#include "platform_providers.h"
#include "shell/size_classes.h"

#include <QLoggingCategory>
#include <QQuickItem>
#include <QQuickWindow>

Q_LOGGING_CATEGORY(lcAnnouncements, "melodeck.announcements", QtInfoMsg)

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace melodeck {

namespace {

// Yields nothing when the action is not an object, the key is missing or its value is not a
// string, so the parsers below can probe malformed actions without an exception.
std::optional<QString> textAt(const Json &action, const char *key)
{
    if (!action.is_object())
        return std::nullopt;
    const auto found = action.find(key);
    if (found == action.end() || !found->is_string())
        return std::nullopt;
    return QString::fromStdString(found->get<std::string>());
}

} // namespace

std::optional<QUrl> announcementUrl(const Json &action)
{
    // An empty optional differs from any text, so an action without a type is turned away here
    // too.
    if (textAt(action, "type") != u"url"_s)
        return std::nullopt;
    const std::optional<QString> text = textAt(action, "url");
    if (!text)
        return std::nullopt;
    const QUrl url(*text, QUrl::TolerantMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != "http"_L1 && scheme != "https"_L1) || url.host().isEmpty())
        return std::nullopt;
    return url;
}

std::optional<NotificationTapDestination> announcementDestination(const Json &action)
{
    if (textAt(action, "type") != u"screen"_s)
        return std::nullopt;
    const std::optional<QString> screen = textAt(action, "screen");
    NotificationTapDestination destination;
    if (screen == u"library"_s) {
        destination.type = NotificationTapDestination::Type::Songs;
    } else if (screen == u"organizations"_s) {
        destination.type = NotificationTapDestination::Type::Account;
        destination.accountSection = u"profile"_s;
    } else if (screen == u"settings.notifications"_s) {
        destination.type = NotificationTapDestination::Type::Account;
        destination.accountSection = u"notifications"_s;
    } else {
        // An unknown or missing screen gives no destination, so such an action counts as no
        // action.
        return std::nullopt;
    }
    return destination;
}

bool announcementHasAction(const Announcement &announcement)
{
    return announcementDestination(announcement.action()) || announcementUrl(announcement.action());
}

void openAnnouncementAction(const AnnouncementActionView &view, ProviderContainer &container,
                            const Announcement &announcement, std::optional<qint64> userId)
{
    auto &announcements = container.notifier(announcementsProvider);
    if (!announcements.contains(announcement.id(), userId))
        return;
    // Opening an announcement always counts as seeing it; not waited for.
    announcements.markSeen(announcement.id(), userId);
    // The two kinds exclude each other, since each parser demands a different "type".
    if (const std::optional<QUrl> url = announcementUrl(announcement.action())) {
        bool opened = false;
        // An exception from the opener is logged and leaves opened false, so it ends in the same
        // toast as a plain refusal.
        try {
            opened = container.read(urlOpenerProvider)->open(*url);
        } catch (const std::exception &error) {
            qCWarning(lcAnnouncements) << "Opening an announcement's link failed:" << error.what();
        }
        if (!opened && view.onScreen())
            container.notifier(appToastProvider)
                .showErrorToast(Tr::t(u"announcements.action_failed"_s));
        return;
    }
    if (const auto destination = announcementDestination(announcement.action())) {
        // Going back comes before the dispatch; the other way round, the pop could take away the
        // page the dispatch has just brought up.
        if (view.phoneSized())
            view.popIfPossible();
        container.notifier(notificationTapNavigationProvider).dispatch(*destination);
    }
}

AnnouncementActionView rootNavigatorActionView(ProviderContainer &container)
{
    const std::shared_ptr<RootNavigator> navigator = container.read(rootNavigatorProvider);
    AnnouncementActionView view;
    // The lambdas share ownership of the navigator and ask it for its stack at each call, so a
    // view may be kept while the stack comes and goes. Without a stack or window the answer is
    // false.
    view.phoneSized = [navigator] {
        const QQuickItem *stack = navigator->navigator();
        const QQuickWindow *window = stack ? stack->window() : nullptr;
        return window && ShellLayout::isPhoneSized(window->width(), window->height());
    };
    view.popIfPossible = [navigator] {
        QQuickItem *stack = navigator->navigator();
        // A depth of 1 means only the root page is left, which must stay.
        if (stack && stack->property("depth").toInt() > 1)
            QMetaObject::invokeMethod(stack, "pop");
    };
    return view;
}

} // namespace melodeck
