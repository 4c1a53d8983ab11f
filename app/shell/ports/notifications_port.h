#pragma once

#include "registry/provider.h"
#include "shell/ports/tab_screens.h"

#include <QCoroTask>
#include <QString>

#include <functional>
#include <optional>

namespace melodeck {

class ProviderContainer;

// Where a notification tap (or an announcement's in-app action) leads.
struct NotificationTapDestination
{
    enum class Type {
        Notifications,
        Announcements,
        AnnouncementContent,
        Imports,
        Account,
        OrganizationInvitation,
        OrganizationMembers,
        Song,
        Songs,
        Songbook,
        Sets,
        Setlist,
        LiveSetlist,
        ConversationChat,
    };
    Type type = Type::Notifications;
    std::optional<qint64> id;
    std::optional<qint64> organizationId;
    QString accountSection;
    QString conversationTitle;
    std::optional<qint64> messageId;

    bool operator==(const NotificationTapDestination &) const = default;
};

// A numbered command of the notification navigation channel (numbered from 1).
struct NotificationTapCommand
{
    int id = 0;
    NotificationTapDestination destination;
    bool operator==(const NotificationTapCommand &) const = default;
};

// A notification of the homes' attention digest as the home hands it to the main screen:
// its import (the notification's song import id, else its data's), whether it is an import
// issue judged against the imported songs' review batches, and the destination built from
// its type and data ("song_import_id" set to the import).
struct HomeAttentionNotification
{
    qint64 id = 0;
    std::optional<qint64> importId;
    bool importIssue = false;
    NotificationTapDestination destination;
};

// The notifications and announcements as the shell reaches them.
//
// Tab 6 (large only) and the pushed phone screen take no inputs.
struct NotificationsPort
{
    QUrl workspace = shellScreenUrl(QStringLiteral("NotificationsWorkspacePlaceholder"));
    QUrl phoneScreen = shellScreenUrl(QStringLiteral("NotificationsPlaceholder"));
    std::function<void(ProviderContainer &)> refreshNotifications = [](auto &) {};
    std::function<void(ProviderContainer &)> refreshAnnouncements = [](auto &) {};
    // Empties the channel and returns true only if it still holds the command `id`.
    std::function<bool(ProviderContainer &, int)> consumeTapCommand = [](auto &, auto) {
        return false;
    };
    // The inbox switches to its announcements tab.
    std::function<void(ProviderContainer &)> showAnnouncementsTab = [](auto &) {};
    // The announcements feed asks for all announcements and brings this one into view.
    std::function<void(ProviderContainer &, qint64)> revealAnnouncement = [](auto &, auto) {};
    // The first loaded notification about the song import, or none.
    std::function<std::optional<qint64>(ProviderContainer &, qint64)> notificationForImport =
        [](auto &, auto) { return std::optional<qint64>(); };
    // Marks a notification read at once and on the service; fails (restoring it) when the
    // service refuses.
    std::function<QCoro::Task<void>(ProviderContainer &, qint64)> markRead =
        [](auto &, auto) -> QCoro::Task<void> { co_return; };
    // Publishes a destination on the notification channel, to come back as a command.
    std::function<void(ProviderContainer &, NotificationTapDestination)> dispatch = [](auto &,
                                                                                       auto) {};
    // Waits for the signed-in user, refreshes the announcements and runs the action of the
    // announcement `id` when it still belongs to that user and has one; false when there
    // was nothing to run (the caller then shows the announcements).
    std::function<QCoro::Task<bool>(ProviderContainer &, std::optional<qint64>)> openAnnouncement =
        [](auto &, auto) -> QCoro::Task<bool> { co_return false; };
};

extern const Provider<NotificationsPort> notificationsPortProvider;

// Watched values: the owner overrides each with a provider that watches its state holder.
// The number of unread notifications plus unseen announcements.
extern const Provider<int> inboxUnseenCountProvider;
// The command the notification channel holds, or none.
extern const Provider<std::optional<NotificationTapCommand>> notificationTapCommandProvider;

} // namespace melodeck
