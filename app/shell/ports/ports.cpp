#include "shell/ports/account_port.h"
#include "shell/ports/app_updates_port.h"
#include "shell/ports/chat_port.h"
#include "shell/ports/chat_screens_port.h"
#include "shell/ports/dashboards_port.h"
#include "shell/ports/import_port.h"
#include "shell/ports/live_sessions_port.h"
#include "shell/ports/notifications_port.h"
#include "shell/ports/organization_screens_port.h"
#include "shell/ports/setlists_port.h"
#include "shell/ports/song_editor_port.h"
#include "shell/ports/song_library_port.h"
#include "shell/ports/song_screens_port.h"
#include "shell/ports/song_viewer_port.h"
#include "shell/ports/songbook_screens_port.h"

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

// `T{}` keeps the default member initialisers of a port struct, so its placeholder URLs and
// do-nothing functions apply. For plain types it gives 0, false, an empty set or an empty
// optional. A new port member therefore needs a usable default, or callers reach an empty
// `std::function`, which throws when called.
template <typename T> const Provider<T> defaultPort(const QString &name)
{
    return Provider<T>{name, [](Ref &) { return T{}; }};
}

} // namespace

const Provider<SongLibraryPort> songLibraryPortProvider =
    defaultPort<SongLibraryPort>(u"songLibraryPortProvider"_s);
const Provider<SongViewerPort> songViewerPortProvider =
    defaultPort<SongViewerPort>(u"songViewerPortProvider"_s);
const Provider<SongScreensPort> songScreensPortProvider =
    defaultPort<SongScreensPort>(u"songScreensPortProvider"_s);
const Provider<SongbookScreensPort> songbookScreensPortProvider =
    defaultPort<SongbookScreensPort>(u"songbookScreensPortProvider"_s);
const Provider<SongEditorPort> songEditorPortProvider =
    defaultPort<SongEditorPort>(u"songEditorPortProvider"_s);
const Provider<SetlistsPort> setlistsPortProvider =
    defaultPort<SetlistsPort>(u"setlistsPortProvider"_s);
const Provider<LiveSessionsPort> liveSessionsPortProvider =
    defaultPort<LiveSessionsPort>(u"liveSessionsPortProvider"_s);
const Provider<ChatPort> chatPortProvider = defaultPort<ChatPort>(u"chatPortProvider"_s);
const Provider<ChatScreensPort> chatScreensPortProvider =
    defaultPort<ChatScreensPort>(u"chatScreensPortProvider"_s);
const Provider<NotificationsPort> notificationsPortProvider =
    defaultPort<NotificationsPort>(u"notificationsPortProvider"_s);
const Provider<ImportPort> importPortProvider = defaultPort<ImportPort>(u"importPortProvider"_s);
const Provider<AccountPort> accountPortProvider =
    defaultPort<AccountPort>(u"accountPortProvider"_s);
const Provider<OrganizationScreensPort> organizationScreensPortProvider =
    defaultPort<OrganizationScreensPort>(u"organizationScreensPortProvider"_s);

const Provider<int> chatUnreadCountProvider = defaultPort<int>(u"chatUnreadCountProvider"_s);
const Provider<std::optional<ChatWorkspaceCommand>> chatWorkspaceCommandProvider =
    defaultPort<std::optional<ChatWorkspaceCommand>>(u"chatWorkspaceCommandProvider"_s);
const Provider<std::optional<ChatAttachmentCommand>> chatAttachmentCommandProvider =
    defaultPort<std::optional<ChatAttachmentCommand>>(u"chatAttachmentCommandProvider"_s);
const Provider<int> inboxUnseenCountProvider = defaultPort<int>(u"inboxUnseenCountProvider"_s);
const Provider<std::optional<NotificationTapCommand>> notificationTapCommandProvider =
    defaultPort<std::optional<NotificationTapCommand>>(u"notificationTapCommandProvider"_s);
const Provider<std::optional<QList<SetlistResponse>>> accessibleSetlistsPortProvider =
    defaultPort<std::optional<QList<SetlistResponse>>>(u"accessibleSetlistsPortProvider"_s);
const Provider<ImportedSongsRequest> importedSongsRequestProvider =
    defaultPort<ImportedSongsRequest>(u"importedSongsRequestProvider"_s);
const Provider<RunningSongImport> songImportStatusPortProvider =
    defaultPort<RunningSongImport>(u"songImportStatusPortProvider"_s);
const Provider<QSet<qint64>> importReviewImportIdsPortProvider =
    defaultPort<QSet<qint64>>(u"importReviewImportIdsPortProvider"_s);
const Provider<ImportReviewState> importReviewStatePortProvider =
    defaultPort<ImportReviewState>(u"importReviewStatePortProvider"_s);
const Provider<bool> homeAnnouncementsPortProvider =
    defaultPort<bool>(u"homeAnnouncementsPortProvider"_s);
const Provider<bool> visibleAppUpdatePortProvider =
    defaultPort<bool>(u"visibleAppUpdatePortProvider"_s);
// The outer optional is empty until the area fills it, which differs from a filled value that is
// still loading: the homes take no room for the former.
const Provider<std::optional<AsyncValue<QList<SetlistResponse>>>> setlistsApiPortProvider =
    defaultPort<std::optional<AsyncValue<QList<SetlistResponse>>>>(u"setlistsApiPortProvider"_s);
const Provider<std::optional<AsyncValue<QList<LiveSessionSummary>>>> liveSetlistsPortProvider =
    defaultPort<std::optional<AsyncValue<QList<LiveSessionSummary>>>>(
        u"liveSetlistsPortProvider"_s);

// Watching the port recomputes the count when the port is replaced. Passing this provider's own
// `ref` on ties whatever `songCount` watches to this one set list's count. With the default port
// the count is 0.
const Family<qint64, Provider<int>> setlistSongCountPortProvider = makeProviderFamily<qint64, int>(
    u"setlistSongCountPortProvider"_s, [](Ref &ref, const qint64 &setlistId) {
        return ref.watch(setlistsPortProvider).songCount(ref, setlistId);
    });

// `defaultPort` does not fit here, because the home tab needs its own two placeholders. The order
// matters: large form first, then phone form.
const Provider<TabScreens> homeScreensPortProvider{
    u"homeScreensPortProvider"_s, [](Ref &) {
        return TabScreens{shellScreenUrl(u"DesktopHomePlaceholder"_s),
                          shellScreenUrl(u"MobileDashboardPlaceholder"_s)};
    }};

// The keys are plain strings that the attention digest looks up, so the compiler won't catch a
// renamed one.
QVariantMap LiveSessionSummary::toVariant() const
{
    return {{u"setlistId"_s, setlistId},
            {u"sessionId"_s, sessionId},
            {u"setlistTitle"_s, setlistTitle}};
}

namespace {

constexpr QLatin1StringView kSetlistRoutePrefix("setlist-");
constexpr QLatin1StringView kConversationRoutePrefix("chat-conversation-");

// The id a route's name carries after its prefix ("setlist-7").
std::optional<qint64> idOfRoute(QLatin1StringView prefix, const QString &routeName)
{
    // Without this check another page's name could be cut at the wrong place: "chat-threads" fails
    // the "chat-conversation-" prefix and gives none.
    if (!routeName.startsWith(prefix))
        return std::nullopt;
    bool ok = false;
    // For "setlist-7" the eight-character prefix is skipped and "7" gives 7. A failed conversion
    // returns 0, so only `ok` tells "setlist-" or "setlist-x" from a real id 0.
    const qint64 id = QStringView(routeName).mid(prefix.size()).toLongLong(&ok);
    return ok ? std::optional(id) : std::nullopt;
}

} // namespace

QString setlistDetailRouteName(qint64 setlistId)
{
    return kSetlistRoutePrefix + QString::number(setlistId);
}

std::optional<qint64> setlistIdOfDetailRoute(const QString &routeName)
{
    return idOfRoute(kSetlistRoutePrefix, routeName);
}

QString chatConversationRouteName(qint64 conversationId)
{
    return kConversationRoutePrefix + QString::number(conversationId);
}

std::optional<qint64> conversationIdOfRoute(const QString &routeName)
{
    return idOfRoute(kConversationRoutePrefix, routeName);
}

// Builds "account/organizations", "account/organizations/7" or "account/organizations/7/members".
// The section must be non-empty and free of slashes for `accountRouteOf` to read it back.
QString accountRouteName(const AccountRoute &route)
{
    QString name = u"account/"_s + route.section;
    if (route.organizationId)
        name += u'/' + QString::number(*route.organizationId);
    // The members flag is dropped without an organisation, since the reader expects an id in the
    // third place.
    if (route.organizationId && route.organizationMembers)
        name += u"/members"_s;
    return name;
}

std::optional<AccountRoute> accountRouteOf(const QString &routeName)
{
    const QStringList parts = routeName.split(u'/');
    // The size test comes first because `at()` requires a valid index.
    if (parts.size() < 2 || parts.size() > 4 || parts.at(0) != u"account"_s ||
        parts.at(1).isEmpty())
        return std::nullopt;
    AccountRoute route{parts.at(1), std::nullopt, false};
    if (parts.size() >= 3) {
        // A third part that is not a number rejects the whole name instead of opening the section
        // without its organisation.
        bool ok = false;
        route.organizationId = parts.at(2).toLongLong(&ok);
        if (!ok)
            return std::nullopt;
    }
    if (parts.size() == 4) {
        if (parts.at(3) != u"members"_s)
            return std::nullopt;
        route.organizationMembers = true;
    }
    return route;
}

QString chatThreadsRouteName()
{
    return u"chat-threads"_s;
}

QVariantMap ChatAttachment::toVariant() const
{
    // Indexed by the numeric value of `type`, so the names must keep the enumerators' order, and a
    // new enumerator needs a name here.
    static const QString names[] = {u"song"_s, u"songbook"_s, u"setlist"_s};
    return {{u"type"_s, names[static_cast<int>(type)]},
            {u"targetId"_s, targetId},
            {u"organizationId"_s, organizationId.value_or(-1)}};
}

} // namespace melodeck
