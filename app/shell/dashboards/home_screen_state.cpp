/*
 * Turns one reading of the home sources into the values QML binds to, and announces them when the
 * picture differs from the last one announced. Source changes, the set lists port and language
 * switches all lead to update(), which fills the shared members, lets the subclass add its part
 * through derive() and then compares snapshots. The create actions run beside that path: they may
 * wait for an organisation list before they ask the screen for a dialog, so they check that the
 * home still exists when they resume.
 */
#include "shell/dashboards/home_screen_state.h"

#include "features/auth/application/app_text_lookup.h"
#include "features/library/song_providers.h"
#include "features/library/songbook_providers.h"
#include "localization/translator.h"
#include "organizations/application/organizations_notifier.h"
#include "organizations/screens/organization_variant.h"
#include "shell/dashboards/home_greeting.h"
#include "shell/dashboards/home_records.h"
#include "shell/dashboards/home_sections.h"
#include "shell/ports/live_sessions_port.h"
#include "shell/ports/setlists_port.h"
#include "shell/ports/songbook_screens_port.h"

#include <QMetaMethod>
#include <QMetaProperty>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

// Keeps zero and unknown apart for QML: a count of 0 becomes the number 0, an absent count becomes
// null.
QVariant countToVariant(std::optional<int> count)
{
    return count ? QVariant(*count) : QVariant::fromValue(nullptr);
}

QVariantList liveSessionsToVariant(const HomeSources &sources)
{
    QVariantList list;
    if (sources.liveSessions && sources.liveSessions->hasValue()) {
        for (const LiveSessionSummary &session : sources.liveSessions->value())
            list.append(session.toVariant());
    }
    return list;
}

const QUrl createOrganizationDialog(u"qrc:/Melodeck/Organizations/CreateOrganizationDialog.qml"_s);

} // namespace

// The co_await sits inside the try, so a failed load lands in the catch with `none` still false.
// An empty list gives -1, a list of two an invalid QVariant. Both reference parameters are used
// before the wait and not after it.
QCoro::Task<QVariant>
createDialogPreset(ProviderContainer &container,
                   const NotifierProvider<DerivedOrganizationsNotifier> &editable)
{
    bool none = false;
    try {
        // The future is a named local, so it lives in the coroutine frame for the whole wait.
        auto organizations = container.notifier(editable).future();
        none = (co_await organizations).isEmpty();
    } catch (...) {
        // The user chooses the scope, as with organisations to choose from.
    }
    co_return none ? QVariant(-1) : QVariant();
}

HomeScreenState::HomeScreenState(QObject *parent) : ScreenState(parent) {}

HomeScreenState::~HomeScreenState() = default;

// The set lists port is listened to separately because the views and the create dialog address
// come from it, and the home sources do not carry it. The closing update() makes the first
// derivation without waiting for a change.
void HomeScreenState::attached()
{
    listen(homeSourcesProvider, [this](const auto &, const auto &) { update(); });
    listen(setlistsPortProvider, [this](const auto &, const auto &) { update(); });
    update();
}

void HomeScreenState::update()
{
    // Without a registry there is nothing to read, so the values derived last stay in place.
    if (!registry())
        return;
    ProviderContainer &container = *registry();
    const HomeSources sources = container.read(homeSourcesProvider);
    // Taken once and passed on, so the greeting, the counts and the subclass's part agree on the
    // moment. It is local time because the greeting goes by the hour of the user's day.
    const QDateTime now = container.clock().now().toLocalTime();
    const HomeCounts counts = homeCounts(sources, now);

    // Two layers of absence are folded into one: the source may have no value yet, or hold a value
    // without a user. Either way `me` is empty, the greeting gets no first name and the user id is
    // -1.
    const auto &user = sources.user.valueOrNull();
    const std::optional<UserResponse> me = user ? *user : std::nullopt;
    const HomeGreeting greeting = homeGreetingFor(now.time().hour());
    m_greetingTitle =
        homeGreetingTitle(Tr::t(greeting.titleKey), me ? me->firstName() : std::nullopt);
    m_greetingDescription = Tr::t(greeting.descriptionKey);
    m_currentUserId = me ? me->id() : -1;

    m_counts = {{u"songs"_s, countToVariant(counts.songs)},
                {u"songbooks"_s, countToVariant(counts.songbooks)},
                {u"upcomingSets"_s, countToVariant(counts.upcomingSets)},
                {u"songsUnknown"_s, counts.songsUnknown},
                {u"songbooksUnknown"_s, counts.songbooksUnknown},
                {u"setsUnknown"_s, counts.setsUnknown},
                {u"setsAvailable"_s, counts.setsAvailable},
                {u"hasOrganizations"_s, counts.hasOrganizations}};

    const auto &organizations = sources.organizations;
    // The message is filled in only when there is no list to show, so a failed reload over an
    // earlier list keeps the list and leaves the message empty. `offline` looks at the error alone
    // and can be true beside a list.
    m_organizations = {{u"list"_s, organizations.hasValue()
                                       ? organizationRecordsToVariant(organizations.value())
                                       : QVariantList()},
                       {u"loading"_s, isFirstLoad(organizations)},
                       {u"errorMessage"_s, organizations.hasError() && !organizations.hasValue()
                                               ? apiFailureMessage(organizations.error())
                                               : QString()},
                       {u"offline"_s, isOfflineFailure(organizations)}};

    const NotificationsPort notifications = container.read(notificationsPortProvider);
    const HomeAttentionInputs inputs = homeAttentionInputs(sources);
    m_attention = {{u"shown"_s, homeAttentionShown(sources, notifications)},
                   {u"digest"_s, notifications.homeAttentionDigest},
                   {u"visibility"_s, notifications.homeAttentionVisibility},
                   {u"unreadChatCount"_s, inputs.unreadChatCount},
                   {u"notifications"_s, inputs.notifications.items},
                   {u"liveSessions"_s, liveSessionsToVariant(sources)},
                   {u"pendingInvitationCount"_s, inputs.pendingInvitationCount}};

    const SetlistsPort setlists = container.read(setlistsPortProvider);
    m_setlistViews = {{u"summaryCard"_s, setlists.summaryCard},
                      {u"heroSurface"_s, setlists.nextSetHeroSurface},
                      {u"liveBadge"_s, container.read(liveSessionsPortProvider).liveBadge}};
    // An empty dialog address means there is nothing to open, so the action is not offered.
    m_canCreateSetlist = !setlists.createEditDialog.isEmpty();
    m_canCreateSongbook =
        !container.read(songbookScreensPortProvider).createSongbookDialog.isEmpty();

    // Must come before the snapshot below, which also reads the subclass's properties; taken
    // earlier, it would compare their previous values.
    derive(sources, counts, now);
    // A source that reloads what the home already shows changes nothing on screen: telling
    // the screen would rebuild and cross-fade every section for an identical picture.
    QVariantList shown = shownValues();
    // m_shown starts empty while a snapshot has an entry for each announced property, so the first
    // derivation is always announced.
    if (shown == m_shown)
        return;
    // Stored before the signal, so an update() triggered by a receiver compares with the picture
    // being announced.
    m_shown = std::move(shown);
    Q_EMIT changed();
}

// Walks the properties of the object's actual class, because metaObject() is virtual, so a
// subclass's properties take part without being registered here. A property declared with another
// notify signal, or with none, is left out: a change in it alone does not cause `changed`.
QVariantList HomeScreenState::shownValues() const
{
    const QMetaMethod announced = QMetaMethod::fromSignal(&HomeScreenState::changed);
    const QMetaObject *meta = metaObject();
    QVariantList values;
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (property.notifySignal() == announced)
            values.append(comparableHomeValue(property.read(this)));
    }
    return values;
}

// Invalidates the library, set list and organisation providers; the user, invitation and attention
// sources are not named here.
void HomeScreenState::retry()
{
    if (!registry())
        return;
    ProviderContainer &container = *registry();
    container.invalidate(allAccessibleSongbooksProvider);
    container.invalidate(recentlyVisitedSongbooksProvider);
    container.invalidate(recentlyOpenedSongsPageProvider);
    container.invalidate(recentlyOpenedSongsApiProvider);
    // Goes through the port, so the home need not know which providers stand behind the set lists.
    container.read(setlistsPortProvider).invalidateSetlists(container);
    container.invalidate(accessibleOrganizationsProvider);
    container.invalidate(organizationsApiProvider);
}

// Needs no starting scope, so the request goes out at once with no properties.
void HomeScreenState::showCreateOrganization()
{
    if (registry())
        Q_EMIT dialogRequested(createOrganizationDialog, {});
}

// The returned task is dropped on purpose: a QCoro task starts at once and runs on without its
// handle.
void HomeScreenState::showCreateSetlist()
{
    if (registry())
        requestCreateDialog(registry()->read(setlistsPortProvider).createEditDialog,
                            editableSetlistOrganizationsProvider);
}

void HomeScreenState::showCreateSongbook()
{
    if (registry())
        requestCreateDialog(registry()->read(songbookScreensPortProvider).createSongbookDialog,
                            editableSongbookOrganizationsProvider);
}

// `dialog` is taken by value so that the coroutine owns it across the wait; a reference could
// outlive the port value it was read from.
QCoro::Task<void>
HomeScreenState::requestCreateDialog(QUrl dialog,
                                     const NotifierProvider<DerivedOrganizationsNotifier> &editable)
{
    if (dialog.isEmpty())
        co_return;
    // The home can be destroyed during the wait, so after it everything goes through this guarded
    // pointer and not through `this`.
    QPointer<HomeScreenState> self(this);
    auto preset = createDialogPreset(*registry(), editable);
    const QVariant organization = co_await preset;
    // Covers both a destroyed home and one that no longer has a registry.
    if (!self || !self->registry())
        co_return;
    // A preset of -1 is passed on as initialOrganizationId, while an invalid one leaves the map
    // empty, so the dialog is told no scope.
    QVariantMap properties;
    if (organization.isValid())
        properties.insert(u"initialOrganizationId"_s, organization);
    Q_EMIT self->dialogRequested(dialog, properties);
}

} // namespace melodeck
