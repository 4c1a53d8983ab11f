/*
 * Gives the announcement views their list and actions on top of shared providers. attached()
 * listens to the announcements and the reading target; a change in either runs update(), which
 * rebuilds m_items as plain maps and emits changed(), while the other getters read the provider
 * state directly. Actions take an announcement id and mostly go to a notifier, with the state's
 * user id where the announcements are concerned, so changes to the list come back through the same
 * listeners. Without a registry the getters return fallbacks and the actions do nothing.
 */
#include "notifications/screens/announcements/announcements_feed_state.h"

#include "components/app_toast_notifier.h"
#include "core/api_error_message.h"
#include "core/api_image.h"
#include "features/auth/application/app_text_lookup.h"
#include "localization/translator.h"
#include "notifications/application/announcement_actions.h"
#include "notifications/application/announcement_reading_target.h"
#include "notifications/application/announcements_notifier.h"
#include "notifications/application/notification_tap_navigation_notifier.h"
#include "notifications/domain/announcement_kind.h"
#include "shell/main_screen/detached.h"

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

QString kindGlyphName(AnnouncementKindGlyph glyph)
{
    switch (glyph) {
    case AnnouncementKindGlyph::feature:
        return u"feature"_s;
    case AnnouncementKindGlyph::maintenance:
        return u"maintenance"_s;
    case AnnouncementKindGlyph::general:
        break;
    }
    return u"general"_s;
}

QVariantMap itemOf(const Announcement &announcement)
{
    const QString imageUrl = announcement.imageUrl().value_or(QString());
    const QString ctaLabel = announcement.ctaLabel().value_or(QString());
    const bool hasAction = announcementHasAction(announcement);
    // showsCta is narrower than hasAction: an announcement with an action but a label of spaces
    // has hasAction true and showsCta false.
    return {{u"id"_s, announcement.id()},
            {u"kind"_s, announcement.kind()},
            {u"kindLabel"_s, announcementKindLabel(announcement.kind())},
            {u"kindGlyph"_s, kindGlyphName(announcementKindGlyph(announcement.kind()))},
            {u"title"_s, announcement.title()},
            {u"body"_s, announcement.body()},
            {u"imageUrl"_s, imageUrl},
            {u"hasImage"_s, hasApiImage(announcement.imageUrl())},
            {u"ctaLabel"_s, ctaLabel},
            {u"showsCta"_s, hasAction && !ctaLabel.trimmed().isEmpty()},
            {u"hasAction"_s, hasAction},
            {u"seen"_s, announcement.seen()},
            {u"pinned"_s, announcement.pinned()}};
}

// Waits for a dismissal and shows an error toast if it throws. The callers drop the returned task,
// so the exception has to be caught here to be reported. The QPointers cover a screen or container
// destroyed during the wait, in which case the toast is skipped.
QCoro::Task<> dismissing(QPointer<AnnouncementsFeedState> self,
                         QPointer<ProviderContainer> container, QCoro::Task<> request)
{
    std::exception_ptr failure;
    try {
        co_await std::move(request);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure && self && container)
        container->notifier(appToastProvider)
            .showErrorToast(buildApiErrorMessage(failure, Tr::t(u"announcements.dismiss_failed"_s),
                                                 appTextLookup()));
}

} // namespace

AnnouncementsFeedState::AnnouncementsFeedState(QObject *parent) : ScreenState(parent) {}

AnnouncementsFeedState::~AnnouncementsFeedState() = default;

void AnnouncementsFeedState::attached()
{
    // Both listeners ignore the old and new values, as update() reads the state itself; the direct
    // call after them fills the items without waiting for a first change.
    const auto onChange = [this](const auto &, const auto &) { update(); };
    listen(announcementsProvider, onChange);
    listen(announcementReadingTargetProvider, onChange);
    update();
}

void AnnouncementsFeedState::update()
{
    if (!registry())
        return;
    const AnnouncementsState state = registry()->read(announcementsProvider);
    const QList<Announcement> shown = m_homeItems ? state.homeItems() : state.items;
    QVariantList items;
    for (const Announcement &announcement : shown)
        items.append(itemOf(announcement));
    m_items = items;
    Q_EMIT changed();
}

bool AnnouncementsFeedState::isLoading() const
{
    return registry() && registry()->read(announcementsProvider).isLoading;
}

bool AnnouncementsFeedState::isRefreshing() const
{
    return registry() && registry()->read(announcementsProvider).isRefreshing;
}

bool AnnouncementsFeedState::hasError() const
{
    return registry() && registry()->read(announcementsProvider).error;
}

QString AnnouncementsFeedState::errorMessage() const
{
    const QString fallback = Tr::t(u"announcements.load_failed"_s);
    if (!registry())
        return fallback;
    return buildApiErrorMessage(registry()->read(announcementsProvider).error, fallback,
                                appTextLookup());
}

// Gives -1 both without a target and without a registry, so a view needs just one test.
qint64 AnnouncementsFeedState::readingTarget() const
{
    if (!registry())
        return -1;
    return registry()->read(announcementReadingTargetProvider).value_or(-1);
}

std::optional<qint64> AnnouncementsFeedState::userId() const
{
    return registry() ? registry()->read(announcementsProvider).userId : std::nullopt;
}

// Searches the state's full items even when m_homeItems is set. The result is a copy, so it stays
// valid when the provider's state is replaced.
std::optional<Announcement> AnnouncementsFeedState::find(qint64 id) const
{
    if (!registry())
        return std::nullopt;
    const AnnouncementsState state = registry()->read(announcementsProvider);
    for (const Announcement &announcement : state.items) {
        if (announcement.id() == id)
            return announcement;
    }
    return std::nullopt;
}

void AnnouncementsFeedState::refresh()
{
    if (!registry())
        return;
    auto refreshing = registry()->notifier(announcementsProvider).refresh();
    runDetached(std::move(refreshing));
}

void AnnouncementsFeedState::markSeen(qint64 id)
{
    if (!registry())
        return;
    auto marking = registry()->notifier(announcementsProvider).markSeen(id, userId());
    runDetached(std::move(marking));
}

void AnnouncementsFeedState::dismiss(qint64 id)
{
    // contains() is false without a registry, so passing it also covers the dereferences below.
    if (!contains(id))
        return;
    auto request = registry()->notifier(announcementsProvider).dismiss(id, userId());
    dismissing(this, registry(), std::move(request));
}

void AnnouncementsFeedState::dismissHome(qint64 id)
{
    if (!contains(id))
        return;
    auto request = registry()->notifier(announcementsProvider).dismissHome(id, userId());
    dismissing(this, registry(), std::move(request));
}

// Asks the notifier, with the user id of the current state, rather than searching m_items, which
// may hold just the home selection.
bool AnnouncementsFeedState::contains(qint64 id) const
{
    return registry() && registry()->notifier(announcementsProvider).contains(id, userId());
}

void AnnouncementsFeedState::openAction(qint64 id)
{
    const auto announcement = find(id);
    if (!announcement || !registry())
        return;
    AnnouncementActionView view = rootNavigatorActionView(*registry());
    // The callback may outlive this object; capturing a QPointer instead of this lets it answer
    // false then.
    QPointer<AnnouncementsFeedState> self(this);
    view.onScreen = [self] { return !self.isNull(); };
    openAnnouncementAction(view, *registry(), *announcement, userId());
}

// Opens nothing itself: it dispatches a content destination to the tap navigation notifier. The
// check comes first so that an id the announcements notifier doesn't contain leads nowhere.
void AnnouncementsFeedState::readMore(qint64 id)
{
    if (!contains(id))
        return;
    NotificationTapDestination destination;
    destination.type = NotificationTapDestination::Type::AnnouncementContent;
    destination.id = id;
    registry()->notifier(notificationTapNavigationProvider).dispatch(destination);
}

void AnnouncementsFeedState::clearReadingTarget(qint64 id)
{
    if (registry())
        registry()->notifier(announcementReadingTargetProvider).clearIfActive(id);
}

} // namespace melodeck
