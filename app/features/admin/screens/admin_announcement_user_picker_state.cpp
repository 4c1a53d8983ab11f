/*
 * Searches the admin directory for users and keeps animated chips in step with the selection it is
 * given. Typing restarts a debounce timer that ends in load(), while submit, loadMore and retry
 * call load() directly. New text and each started request raise a generation counter, so a reply
 * that belongs to an older one is dropped. Timer, clock and subscription come from the registry
 * and exist only after attached(), so code that can run earlier checks for them.
 */
#include "admin_announcement_user_picker_state.h"

#include "accessibility_settings.h"
#include "components/clock_animation.h"
#include "core/api_client_error.h"
#include "core/api_error_message.h"
#include "features/admin/application/admin_access.h"
#include "features/admin/data/admin_stats_repository.h"
#include "features/auth/application/app_text_lookup.h"
#include "localization/translator.h"

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

// A missing key and a null value both become nullopt, while an empty string stays a present value.
std::optional<QString> optionalEntry(const QVariantMap &map, const QString &key)
{
    const QVariant value = map.value(key);
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    return value.toString();
}

// Rethrowing is how the type behind an exception_ptr is reached. Any error other than
// ApiClientError counts as not cancelled.
bool wasCancelled(const std::exception_ptr &error)
{
    try {
        std::rethrow_exception(error);
    } catch (const ApiClientError &failure) {
        return failure.kind() == ApiErrorKind::Cancelled;
    } catch (...) {
        return false;
    }
}

} // namespace

AdminAnnouncementAudienceUser adminAudienceUserOf(const QVariantMap &map)
{
    // A map without "active" gives an active user, and one without "id" gives id 0.
    return {map.value(u"id"_s).toLongLong(), optionalEntry(map, u"email"_s),
            optionalEntry(map, u"firstName"_s), optionalEntry(map, u"lastName"_s),
            map.value(u"active"_s, true).toBool()};
}

QVariantMap adminAudienceUserMap(const AdminAnnouncementAudienceUser &user)
{
    return {{u"id"_s, user.id},
            {u"email"_s, user.email ? QVariant(*user.email) : QVariant()},
            {u"firstName"_s, user.firstName ? QVariant(*user.firstName) : QVariant()},
            {u"lastName"_s, user.lastName ? QVariant(*user.lastName) : QVariant()},
            {u"active"_s, user.active},
            {u"name"_s, user.name()}};
}

AdminAnnouncementUserPickerState::AdminAnnouncementUserPickerState(QObject *parent)
    : AdminAnnouncementDialogHost(parent)
{
}

AdminAnnouncementUserPickerState::~AdminAnnouncementUserPickerState()
{
    ++m_requestGeneration;
    if (m_cancel)
        m_cancel->cancel();
}

void AdminAnnouncementUserPickerState::attached()
{
    // searchChanged() and submit() test this pointer, since QML may call them before the
    // registry's clock is known.
    m_debounce = std::make_unique<ClockTimer>(registry()->clock());
    m_adminSubscription = registry()->listen(
        adminUiUserIdProvider, [this](const auto &, const auto &) { Q_EMIT changed(); });
    // The users chosen before the picker opened show at once.
    reconcileChips(false);
    Q_EMIT changed();
}

void AdminAnnouncementUserPickerState::setSelectedUsers(const QVariantList &users)
{
    m_selectedUsers = users;
    Q_EMIT selectedUsersChanged();
    // Chip controllers need the registry's clock. A selection set earlier is only stored, and
    // attached() builds its chips.
    if (registry())
        reconcileChips(true);
    Q_EMIT changed();
}

QVariantList AdminAnnouncementUserPickerState::invalidUserIds() const
{
    QVariantList ids;
    for (const qint64 id : m_invalidIds)
        ids.append(id);
    return ids;
}

void AdminAnnouncementUserPickerState::setInvalidUserIds(const QVariantList &ids)
{
    m_invalidIds.clear();
    for (const QVariant &id : ids)
        m_invalidIds.insert(id.toLongLong());
    Q_EMIT changed();
    // The invalid flag is worked out inside chips(), so the chip list has to be read again too.
    Q_EMIT chipsChanged();
}

QSet<qint64> AdminAnnouncementUserPickerState::selectedIds() const
{
    QSet<qint64> ids;
    for (const QVariant &user : m_selectedUsers)
        ids.insert(user.toMap().value(u"id"_s).toLongLong());
    return ids;
}

int AdminAnnouncementUserPickerState::chipDuration() const
{
    return registry() && registry()->read(reducedMotionProvider) ? 0 : kChipDuration;
}

ClockAnimation *AdminAnnouncementUserPickerState::chipController(double value)
{
    // The picker is the parent, so controllers of chips still held when it goes are deleted with
    // it; Chip itself only points to its controller.
    auto *controller = new ClockAnimation(this);
    controller->setClock(&registry()->clock());
    controller->setProperty("duration", chipDuration());
    controller->setValue(value);
    return controller;
}

void AdminAnnouncementUserPickerState::reconcileChips(bool animate)
{
    const QSet<qint64> chosen = selectedIds();
    const int duration = chipDuration();
    for (const std::shared_ptr<Chip> &chip : std::as_const(m_chips)) {
        chip->controller->setProperty("duration", duration);
        // A chip already on its way out keeps its first dismissal handler and is not reversed
        // again.
        if (chosen.contains(chip->user.id) || chip->removing)
            continue;
        chip->removing = true;
        // The handler holds the chip weakly, so m_chips alone decides how long it lives.
        std::weak_ptr<Chip> weak = chip;
        connect(
            chip->controller, &ClockAnimation::dismissed, this,
            [this, weak] {
                const auto held = weak.lock();
                // A chip chosen again while shrinking has removing cleared and must stay. A
                // handler left over from an earlier removal finds the chip gone and does nothing.
                if (!held || !held->removing)
                    return;
                m_chips.removeOne(held);
                // The handler runs inside a signal of this very controller, so deletion waits for
                // the event loop.
                held->controller->deleteLater();
                Q_EMIT chipsChanged();
            },
            Qt::SingleShotConnection);
        chip->controller->reverse();
    }
    for (const QVariant &entry : std::as_const(m_selectedUsers)) {
        const AdminAnnouncementAudienceUser user = adminAudienceUserOf(entry.toMap());
        const auto held = std::find_if(m_chips.begin(), m_chips.end(),
                                       [&](const auto &chip) { return chip->user.id == user.id; });
        if (held == m_chips.end()) {
            // An animated chip starts at 0 and grows; one present from the start stands at 1.
            auto chip = std::make_shared<Chip>(Chip{user, chipController(animate ? 0 : 1), false});
            m_chips.append(chip);
            if (animate)
                chip->controller->forward();
            continue;
        }
        (*held)->user = user;
        // A user chosen again mid-removal turns the same chip round, which keeps one chip per id.
        if ((*held)->removing) {
            (*held)->removing = false;
            (*held)->controller->forward();
        }
    }
    Q_EMIT chipsChanged();
}

QVariantList AdminAnnouncementUserPickerState::chips() const
{
    QVariantList list;
    for (const std::shared_ptr<Chip> &chip : m_chips) {
        list.append(QVariantMap{
            {u"id"_s, chip->user.id},
            {u"user"_s, adminAudienceUserMap(chip->user)},
            {u"removing"_s, chip->removing},
            {u"invalid"_s, !chip->user.active || m_invalidIds.contains(chip->user.id)},
            {u"controller"_s, QVariant::fromValue(static_cast<QObject *>(chip->controller))}});
    }
    return list;
}

QVariantList AdminAnnouncementUserPickerState::results() const
{
    // Chosen users are filtered out on reading, not removed from m_results, so one who is
    // deselected reappears without a new search.
    const QSet<qint64> chosen = selectedIds();
    QVariantList list;
    for (const AdminAnnouncementAudienceUser &user : m_results) {
        if (!chosen.contains(user.id))
            list.append(adminAudienceUserMap(user));
    }
    return list;
}

bool AdminAnnouncementUserPickerState::showNoResults() const
{
    // Tests m_results rather than results(): if every match is already chosen the list is empty,
    // yet the search did find users.
    return m_errorText.isEmpty() && !m_loading && !m_searchText.trimmed().isEmpty() &&
           m_results.isEmpty();
}

void AdminAnnouncementUserPickerState::searchChanged(const QString &text)
{
    m_searchText = text;
    if (m_debounce)
        m_debounce->stop();
    if (m_cancel)
        m_cancel->cancel();
    m_cancel.reset();
    // Cancelling asks the running request to stop; the new generation also shuts out a reply that
    // arrives all the same.
    ++m_requestGeneration;
    m_results.clear();
    m_page = 0;
    m_hasMore = false;
    m_errorText.clear();
    // Loading is already true during the debounce, which keeps the no-results state from showing
    // before the request starts.
    m_loading = !text.trimmed().isEmpty();
    Q_EMIT changed();
    if (text.trimmed().isEmpty() || !m_debounce || !authorized())
        return;
    m_debounce->start(kDebounce, [this] {
        auto loading = load(false);
        static_cast<void>(loading);
    });
}

void AdminAnnouncementUserPickerState::submit()
{
    // Otherwise the pending timer would send the same search a second time.
    if (m_debounce)
        m_debounce->stop();
    auto loading = load(false);
    static_cast<void>(loading);
}

void AdminAnnouncementUserPickerState::loadMore()
{
    auto loading = load(true);
    static_cast<void>(loading);
}

void AdminAnnouncementUserPickerState::retry()
{
    // m_page advances only on success. If page 3 fails it is still 2, so load(true) asks for page
    // 3 again; if the first page of a new text fails it is 0, so load(false) asks for page 1.
    auto loading = load(m_page > 0);
    static_cast<void>(loading);
}

QCoro::Task<> AdminAnnouncementUserPickerState::load(bool more)
{
    const QString search = m_searchText.trimmed();
    if (!registry() || !authorized() || search.isEmpty())
        co_return;
    // The picker may be destroyed during the co_await. After it, life must be tested before any
    // member is touched, which is why it stands first in each condition.
    const auto life = aliveGuard();
    ProviderContainer &container = *registry();
    const int generation = ++m_requestGeneration;
    const int page = more ? m_page + 1 : 1;
    if (m_cancel)
        m_cancel->cancel();
    // Each request gets its own token, because the previous one may already be cancelled.
    const CancelToken cancel;
    m_cancel = cancel;
    m_loading = true;
    m_errorText.clear();
    Q_EMIT changed();
    const AdminDirectoryQuery query{
        .search = search, .sort = u"last_active"_s, .order = u"desc"_s, .includeDeleted = false};
    try {
        auto repository = container.read(adminStatsRepositoryProvider);
        auto reading = repository->directory(query, page, kPageSize, cancel);
        const PaginatedResponse<AdminDirectoryItem> reply = co_await reading;
        // The signed-in admin may have changed while the reply was under way, so authorization is
        // checked again.
        if (life && m_requestGeneration == generation && authorized()) {
            // Old results are cleared only once page 1 has arrived, so a repeated submit does not
            // blank the list meanwhile.
            if (!more)
                m_results.clear();
            for (const AdminDirectoryItem &item : reply.content()) {
                const AdminUser *user = item.user();
                // The order by last activity can shift between two requests and bring a user back
                // on the next page, so ids already held are skipped.
                if (!user || !user->active ||
                    std::any_of(m_results.cbegin(), m_results.cend(),
                                [&](const auto &held) { return held.id == user->id; }))
                    continue;
                m_results.append({user->id, user->email, user->firstName, user->lastName, true});
            }
            m_page = page;
            // Counted from the reply's paging data, as skipped rows make m_results shorter. With
            // 45 users and 20 a page, page 2 gives 40 < 45 and there is more; page 3 gives 60 and
            // there is not.
            m_hasMore = reply.meta().page() * reply.meta().pageSize() < reply.meta().totalItems();
        }
    } catch (...) {
        const std::exception_ptr error = std::current_exception();
        if (life && m_requestGeneration == generation && authorized() && !wasCancelled(error)) {
            reportAdminWidgetError(container, error, m_adminUserId);
            // Asked once more after reporting, so no error text is set if the admin has changed by
            // then.
            if (authorized())
                m_errorText = buildApiErrorMessage(error, Tr::t(u"admin.audience_search_failed"_s),
                                                   appTextLookup());
        }
    }
    // Only the newest request may end the loading state; a superseded one must not switch it off
    // for its successor. Authorization is not required here, so loading ends even after the admin
    // changed.
    if (life && m_requestGeneration == generation) {
        m_loading = false;
        Q_EMIT changed();
    }
}

} // namespace melodeck
