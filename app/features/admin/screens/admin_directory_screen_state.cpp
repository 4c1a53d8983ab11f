/*
 * Drives a searchable, filterable directory of users or organizations. The whole request is one
 * AdminDirectoryQuery, and it is also the key of the provider that loads the pages: search, menus
 * and chips each build a changed copy, and a copy that differs is stored and watched through
 * watchQuery(). Pages then arrive in stateArrived(), which updates the list model and the totals
 * before signalling. The menus work on a separate selection map that reaches the query only
 * through applyMenu().
 */
#include "admin_directory_screen_state.h"

#include "admin_screens.h"
#include "core/api_error_message.h"
#include "features/admin/presentation/admin_format.h"
#include "features/auth/application/app_text_lookup.h"
#include "localization/translator.h"

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

constexpr auto kSearchDebounce = std::chrono::milliseconds(300);
// Distance left below the visible part at which the next page is asked for; see scrolled().
constexpr double kLoadMoreDistance = 350;

QVariantMap optionMap(const DirectoryMenuOption &option)
{
    // The position in this list is the integer value of the option's kind. The order must follow
    // the enum, and the list in optionOf() must be the same, or an option changes its kind on the
    // way through QML.
    static const QStringList kinds{u"choice"_s, u"sort"_s, u"order"_s, u"deletedToggle"_s};
    return {{u"kind"_s, kinds.at(int(option.kind))},
            {u"field"_s, option.field},
            {u"value"_s, option.value},
            {u"label"_s, option.label},
            {u"icon"_s, option.icon}};
}

DirectoryMenuOption optionOf(const QVariantMap &map)
{
    static const QStringList kinds{u"choice"_s, u"sort"_s, u"order"_s, u"deletedToggle"_s};
    // An unknown or missing kind gives index -1, which is raised to 0 and so read as "choice".
    return {DirectoryMenuOption::Kind(
                std::max<qsizetype>(0, kinds.indexOf(map.value(u"kind"_s).toString()))),
            map.value(u"field"_s).toString(), map.value(u"value"_s).toString(),
            map.value(u"label"_s).toString(), map.value(u"icon"_s).toInt()};
}

} // namespace

AdminDirectoryScreenState::AdminDirectoryScreenState(QObject *parent) : ScreenState(parent) {}

AdminDirectoryScreenState::~AdminDirectoryScreenState() = default;

void AdminDirectoryScreenState::attached()
{
    // The timer runs on the registry's clock, so it can't exist before the screen is attached;
    // other methods test it for null for that reason.
    m_debounce = std::make_unique<ClockTimer>(registry()->clock());
    m_searchText = m_initialSearch;
    // The query has to be complete before watchQuery(), since it selects the provider; filling it
    // in afterwards would first watch a different list.
    m_query.organizations = m_organizations;
    m_query.search = m_initialSearch;
    m_query.status = m_initialStatus;
    m_query.sort = defaultDirectorySort(m_organizations);
    m_query.order = u"desc"_s;
    // When the admin changes, the state already held is run through stateArrived() again, which
    // resets the total if the id differs.
    m_adminSubscription = registry()->listen(
        adminUiUserIdProvider, [this](const auto &, const auto &) { stateArrived(m_state); });
    Q_EMIT searchTextChanged();
    watchQuery();
}

// Must follow each change of m_query. It replaces the listener on the former query's provider, so
// late pages of that query no longer reach the list.
void AdminDirectoryScreenState::watchQuery()
{
    if (!registry())
        return;
    const auto &member = adminDirectoryProvider(m_query);
    m_subscription = registry()->listen(
        member, [this](const auto &, const AdminDirectoryPage &next) { stateArrived(next); });
    // The old query's rows go before the list jumps to the top: jumping first, it would start
    // making rows that are removed while it makes them.
    stateArrived(registry()->read(member));
    Q_EMIT queryChanged();
}

void AdminDirectoryScreenState::stateArrived(const AdminDirectoryPage &state)
{
    m_state = state;
    const std::optional<qint64> adminId =
        registry() ? registry()->read(adminUiUserIdProvider) : std::nullopt;
    if (adminId != m_shownAdminId) {
        m_shownAdminId = adminId;
        // The former admin's total must not stay visible to the next one.
        m_shownTotal = 0;
    }
    // A query still loading has no total yet, so the last one is kept: a label showing 42 results
    // stays at 42 until the new number arrives instead of dropping to 0 in between.
    if (adminId && state.list.totalItems())
        m_shownTotal = *state.list.totalItems();
    // The model is brought up to date before the signal, so handlers of listChanged find rows and
    // totals that belong together.
    m_model.show(state.list.items());
    Q_EMIT listChanged();
}

// The notifier belongs to the current query, so look it up for each call; one kept from before a
// filter change would load pages for the old query.
AdminDirectoryNotifier *AdminDirectoryScreenState::holder() const
{
    return registry() ? &registry()->notifier(adminDirectoryProvider(m_query)) : nullptr;
}

// Tells whether the order differs from the one attached() starts with, which is also what
// menuReset() restores. The two must agree, or a reset menu would still count as sorted.
bool AdminDirectoryScreenState::hasSort() const
{
    return m_query.sort != defaultDirectorySort(m_organizations) || m_query.order != u"desc"_s;
}

// Search text and sort order don't count as filters. Only the fields that the shown kind of
// directory offers are examined.
bool AdminDirectoryScreenState::hasFilters() const
{
    if (m_organizations)
        return !m_query.organizationType.isEmpty() || !m_query.status.isEmpty();
    return !m_query.platform.isEmpty() || !m_query.appPlatform.isEmpty() ||
           !m_query.appVersion.isEmpty() || m_query.activeWithinDays.has_value() ||
           m_query.includeDeleted;
}

QString AdminDirectoryScreenState::sortLabel() const
{
    return m_query.sort.isEmpty() ? QString() : adminLabel(u"sort_"_s + m_query.sort);
}

// Lists every chip of the directory kind, hidden ones included, so an id keeps its place while its
// visibility changes. The ids end in the suffixes that removeFilter() looks for. For 30 days the
// activity chip uses the label key active_days_30.
QVariantList AdminDirectoryScreenState::filterChips() const
{
    // A hidden chip keeps its last label while it shrinks away.
    const auto chip = [this](const QString &id, const QString &label, bool visible) {
        if (visible)
            m_chipLabels.insert(id, label);
        return QVariant(QVariantMap{
            {u"id"_s, id}, {u"label"_s, m_chipLabels.value(id)}, {u"visible"_s, visible}});
    };
    const AdminDirectoryQuery &q = m_query;
    if (m_organizations)
        return {
            chip(u"admin-organization-filter-type"_s, adminEnum(q.organizationType),
                 !q.organizationType.isEmpty()),
            chip(u"admin-organization-filter-status"_s, adminEnum(q.status), !q.status.isEmpty())};
    const QString days = q.activeWithinDays ? QString::number(*q.activeWithinDays) : QString();
    return {
        chip(u"admin-user-filter-platform"_s,
             adminLabelValue(adminLabel(u"push_platforms"_s), adminEnum(q.platform)),
             !q.platform.isEmpty()),
        chip(u"admin-user-filter-app-platform"_s,
             adminLabelValue(adminLabel(u"application"_s), adminEnum(q.appPlatform)),
             !q.appPlatform.isEmpty()),
        chip(u"admin-user-filter-app-version"_s,
             adminLabelValue(adminLabel(u"app_version"_s), q.appVersion), !q.appVersion.isEmpty()),
        chip(u"admin-user-filter-activity"_s,
             days.isEmpty() ? QString() : adminLabel(u"active_days_"_s + days),
             q.activeWithinDays.has_value()),
        chip(u"admin-user-filter-deleted"_s, adminLabel(u"include_deleted"_s), q.includeDeleted)};
}

QString AdminDirectoryScreenState::errorMessage() const
{
    if (!hasError())
        return {};
    return buildApiErrorMessage(m_state.list.error(), Tr::t(u"admin.request_failed"_s),
                                appTextLookup());
}

// An empty item list also occurs before anything has loaded, so a page must have arrived before
// the list is reported as empty.
bool AdminDirectoryScreenState::empty() const
{
    return !initialLoading() && !hasError() && m_state.list.items().isEmpty() && m_state.loadedPage;
}

// With 50 rows loaded of 120 this reads "50 / 120"; while the total is unknown the loaded count
// serves for both, "50 / 50".
QString AdminDirectoryScreenState::footerText() const
{
    const qint64 loaded = m_state.list.items().size();
    return adminNumber(loaded) + u" / "_s + adminNumber(m_state.list.totalItems().value_or(loaded));
}

QString AdminDirectoryScreenState::resultsLabel() const
{
    return Tr::plural(u"admin_dashboard.results"_s, double(m_shownTotal));
}

QVariant AdminDirectoryScreenState::adminIdValue() const
{
    return m_shownAdminId ? QVariant(*m_shownAdminId) : QVariant();
}

// Applies a menu or chip change together with any search text still waiting. Typing "anna" and
// choosing a filter within 300 ms gives a single new query with both; the timer is stopped because
// its work is done here.
void AdminDirectoryScreenState::change(const std::function<void(AdminDirectoryQuery &)> &action)
{
    if (m_debounce)
        m_debounce->stop();
    AdminDirectoryQuery next = m_query;
    next.search = m_searchText.trimmed();
    // The action runs after the search text is set, so it sees the current search and has the last
    // word on it.
    action(next);
    // An unchanged query needs no new listener, and the list keeps its rows and its place.
    if (next == m_query)
        return;
    m_query = next;
    watchQuery();
}

void AdminDirectoryScreenState::searchChanged(const QString &text)
{
    if (text != m_searchText) {
        m_searchText = text;
        Q_EMIT searchTextChanged();
    }
    if (!m_debounce)
        return;
    m_debounce->start(kSearchDebounce, [this] {
        // The query is copied when the timer fires, not when the key is pressed, so it includes
        // changes made in the meantime. Trimming means that a space typed after "anna" leaves the
        // query equal and loads nothing.
        AdminDirectoryQuery next = m_query;
        next.search = m_searchText.trimmed();
        if (next == m_query)
            return;
        m_query = next;
        watchQuery();
    });
}

void AdminDirectoryScreenState::clearSearch()
{
    // The text is cleared before change(), which reads it. Going through change() makes the full
    // list load at once, without the typing delay.
    m_searchText.clear();
    Q_EMIT searchTextChanged();
    change([](AdminDirectoryQuery &query) { query.search.clear(); });
}

void AdminDirectoryScreenState::loadMore()
{
    if (auto *notifier = holder()) {
        // The task is dropped on purpose: its outcome, page or error, arrives through the
        // subscription.
        auto loading = notifier->loadMore();
        Q_UNUSED(loading);
    }
}

void AdminDirectoryScreenState::refresh()
{
    if (auto *notifier = holder()) {
        auto loading = notifier->refresh();
        Q_UNUSED(loading);
    }
}

void AdminDirectoryScreenState::retry()
{
    // If no page was ever loaded, the list starts from the beginning. If pages 1 and 2 are there
    // and page 3 failed, only the next page is asked for again and the rows stay.
    if (m_state.list.lastLoadedPage() < 1)
        refresh();
    else
        loadMore();
}

void AdminDirectoryScreenState::scrolled(double remaining)
{
    // At 349 left the next page is requested, at 350 not yet; overshooting the end counts as 0.
    // After an error scrolling stops asking, so a failing page isn't requested with every movement
    // and waits for retry().
    if (std::max(0.0, remaining) < kLoadMoreDistance && !hasError())
        loadMore();
}

// The values are positional and must keep the order of DirectorySelection's fields. The search
// text is left out, so menus can't alter it; no activity limit is an empty string, which
// applyMenu() turns back into nullopt.
DirectorySelection AdminDirectoryScreenState::currentSelection() const
{
    return {m_query.organizationType,
            m_query.status,
            m_query.platform,
            m_query.appPlatform,
            m_query.appVersion,
            m_query.activeWithinDays ? QString::number(*m_query.activeWithinDays) : QString(),
            m_query.sort,
            m_query.order,
            m_query.includeDeleted};
}

QVariantMap AdminDirectoryScreenState::menuSelection() const
{
    return currentSelection().toMap();
}

// Each menu resets its own half: the filter menu clears the filters and keeps sort and order, the
// sort menu does the opposite.
QVariantMap AdminDirectoryScreenState::menuReset(bool filters) const
{
    DirectorySelection reset = currentSelection();
    if (filters) {
        const DirectorySelection cleared{{}, {}, {}, {}, {}, {}, reset.sort, reset.order, false};
        return cleared.toMap();
    }
    reset.sort = defaultDirectorySort(m_organizations);
    reset.order = u"desc"_s;
    return reset.toMap();
}

QVariantList AdminDirectoryScreenState::menuSections(bool filters, bool phone) const
{
    const QList<DirectoryMenuSection> sections =
        filters ? directoryFilterSections(m_organizations, phone)
                : directorySortSections(m_organizations);
    const DirectorySelection current = currentSelection();
    QVariantList list;
    for (const DirectoryMenuSection &section : sections) {
        QVariantList options;
        for (const DirectoryMenuOption &option : section.options) {
            QVariantMap map = optionMap(option);
            // The option's own value: what pressing it makes of the selection at opening.
            map.insert(u"selection"_s, pressDirectoryOption(current, option).toMap());
            options.append(map);
        }
        list.append(QVariantMap{{u"title"_s, section.title},
                                {u"options"_s, options},
                                {u"joinPrevious"_s, section.joinPrevious}});
    }
    return list;
}

// Gives one name per menu, such as "admin/dialog/user-filters" or
// "admin/dialog/organization-sort".
QString AdminDirectoryScreenState::menuRouteName(bool filters) const
{
    return u"admin/dialog/"_s + (m_organizations ? u"organization"_s : u"user"_s) + u'-' +
           (filters ? u"filters"_s : u"sort"_s);
}

// Works on the selection passed in and leaves m_query alone, so an open menu can be changed freely
// and dropped without loading anything.
QVariantMap AdminDirectoryScreenState::pressOption(const QVariantMap &selection,
                                                   const QVariantMap &option) const
{
    return pressDirectoryOption(DirectorySelection::fromMap(selection), optionOf(option)).toMap();
}

bool AdminDirectoryScreenState::optionSelected(const QVariantMap &selection,
                                               const QVariantMap &option) const
{
    return isDirectoryOptionSelected(DirectorySelection::fromMap(selection), optionOf(option));
}

QString AdminDirectoryScreenState::optionLabel(const QVariantMap &selection,
                                               const QVariantMap &option) const
{
    return directoryOptionLabel(DirectorySelection::fromMap(selection), optionOf(option));
}

QString AdminDirectoryScreenState::orderLabel(const QString &sort, const QString &order) const
{
    return directoryOrderLabel(sort, order);
}

// Taken when a menu opens and handed back to applyMenu(). It reads the provider directly, not the
// id last shown, so the comparison uses the admin of that moment.
QVariant AdminDirectoryScreenState::captureAdmin() const
{
    if (!registry())
        return {};
    const std::optional<qint64> adminId = registry()->read(adminUiUserIdProvider);
    return adminId ? QVariant(*adminId) : QVariant();
}

void AdminDirectoryScreenState::applyMenu(const QVariant &capturedAdmin, bool filters,
                                          const QVariantMap &selection)
{
    // A choice made under one admin isn't applied under another. The validity test is needed as
    // well, since two missing admins would compare as equal.
    if (!capturedAdmin.isValid() || captureAdmin() != capturedAdmin)
        return;
    const DirectorySelection chosen = DirectorySelection::fromMap(selection);
    change([&](AdminDirectoryQuery &query) {
        // Only the fields of the menu in question are copied; the other half of the selection
        // dates from its opening and could undo a newer change.
        if (filters) {
            query.organizationType = chosen.type;
            query.status = chosen.status;
            query.platform = chosen.platform;
            query.appPlatform = chosen.appPlatform;
            query.appVersion = chosen.appVersion.trimmed();
            bool ok = false;
            // "30" becomes a limit of 30 days. An empty or non-numeric text fails to convert and
            // means no limit, not a limit of 0.
            const int days = chosen.activity.toInt(&ok);
            query.activeWithinDays = ok ? std::optional<int>(days) : std::nullopt;
            query.includeDeleted = chosen.includeDeleted;
        } else {
            query.sort = chosen.sort;
            query.order = chosen.order;
        }
    });
}

void AdminDirectoryScreenState::removeFilter(const QString &id)
{
    change([&id](AdminDirectoryQuery &query) {
        // Suffixes serve both directory kinds. The leading "-filter-" keeps similar ones apart:
        // "admin-user-filter-app-platform" doesn't end in "-filter-platform". An unknown id
        // changes no filter, though change() still applies a waiting search.
        if (id.endsWith(u"-filter-type"_s))
            query.organizationType.clear();
        else if (id.endsWith(u"-filter-status"_s))
            query.status.clear();
        else if (id.endsWith(u"-filter-platform"_s))
            query.platform.clear();
        else if (id.endsWith(u"-filter-app-platform"_s))
            query.appPlatform.clear();
        else if (id.endsWith(u"-filter-app-version"_s))
            query.appVersion.clear();
        else if (id.endsWith(u"-filter-activity"_s))
            query.activeWithinDays.reset();
        else if (id.endsWith(u"-filter-deleted"_s))
            query.includeDeleted = false;
    });
}

void AdminDirectoryScreenState::openUser(QQuickItem *from, int row, bool workspaceLayout)
{
    const AdminDirectoryItem *item = m_model.itemAt(row);
    // The row may be out of range or hold an organization; both do nothing. The loaded user is
    // passed along with the id.
    if (registry() && item && item->user())
        openAdminUser(*registry(), from, item->id(), workspaceLayout, *item->user());
}

void AdminDirectoryScreenState::openOwner(QQuickItem *from, int row, bool workspaceLayout)
{
    const AdminDirectoryItem *item = m_model.itemAt(row);
    // The row knows its owner only in short form, not as an AdminUser, so the user screen is
    // opened with the id alone.
    if (registry() && item && item->organization())
        openAdminUser(*registry(), from, item->organization()->owner.id, workspaceLayout,
                      std::nullopt);
}

} // namespace melodeck
