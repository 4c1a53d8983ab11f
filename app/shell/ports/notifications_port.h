#pragma once

#include "registry/provider.h"
#include "shell/ports/tab_screens.h"

#include <QCoroTask>
#include <QList>
#include <QSet>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

namespace melodeck {

class ProviderContainer;
class Ref;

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
    // The announcement, import, song, organisation whose songs to show, songbook, set list
    // or conversation.
    std::optional<qint64> id;
    // Invitations, members and conversations.
    std::optional<qint64> organizationId;
    // "organizations", "profile" or "notifications"; empty opens the account workspace.
    QString accountSection;
    // The rest are a conversation's.
    QString conversationTitle;
    QString conversationType;
    std::optional<qint64> setlistId;
    std::optional<qint64> messageId;
    std::optional<qint64> actorUserId;
    QString chatEventType;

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

// The notifications the homes' attention digest lists: the inbox's loaded items chosen by
// the attention rules against the imports with review batches, in inbox order.
struct HomeAttentionNotifications
{
    // Each a QVariant holding the notifications area's record, which the digest reads.
    QVariantList items;
    // Each item's import (the notification's song import id, else its data's), in order.
    QList<std::optional<qint64>> importIds;
    // The inbox is on its first load.
    bool initialLoading = false;
    bool operator==(const HomeAttentionNotifications &) const = default;
};

// What decides whether the digest has a card of its own to show.
struct HomeAttentionInputs
{
    int liveSessionCount = 0;
    HomeAttentionNotifications notifications;
    std::optional<qint64> activeImportId;
    bool importActive = false;
    // The inbox's first load, or the live sessions or invitations loading without a value.
    bool loading = false;
    int pendingInvitationCount = 0;
    int unreadChatCount = 0;
};

// The notifications and announcements as the shell reaches them.
//
// Tab 6 (large only) and the pushed phone screen take no inputs.
//
// The homes' attention digest: `unreadChatCount`, `notifications` (the items above),
// `liveSessions` (LiveSessionSummary::toVariant maps), `pendingInvitationCount`,
// `horizontalPadding`, and the actions `openChats()`, `notificationTap(notification)`,
// `openLiveSession(summary)`, `openInvitations()` and `openImportActivity(importId, name,
// notificationId)` (null on the phone). Its visibility wrapper: `revealed` and `content` (a
// Component, the digest). Both empty until the notification screens land: the homes then
// show no attention module.
struct NotificationsPort
{
    QUrl homeAttentionDigest;
    QUrl homeAttentionVisibility;
    // The attention notifications, given the imports with review batches; called inside a
    // provider, so what it watches through `Ref` keeps them current. None until filled.
    std::function<std::optional<HomeAttentionNotifications>(Ref &, const QSet<qint64> &)>
        homeAttentionNotifications =
            [](auto &, auto &) { return std::optional<HomeAttentionNotifications>(); };
    // Whether the digest has a card of its own to show; false until filled.
    std::function<bool(const HomeAttentionInputs &)> hasRenderableHomeAttention = [](auto &) {
        return false;
    };
    // The notification the digest hands back on a tap, as the main screen opens it; none for
    // one it cannot read.
    std::function<std::optional<HomeAttentionNotification>(ProviderContainer &, const QVariant &)>
        homeAttentionNotification =
            [](auto &, auto &) { return std::optional<HomeAttentionNotification>(); };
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
// Whether some announcement is not dismissed from the home; false until the notifications
// land.
extern const Provider<bool> homeAnnouncementsPortProvider;

} // namespace melodeck
