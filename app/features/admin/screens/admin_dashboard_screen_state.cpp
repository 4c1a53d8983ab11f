/*
 * Backs the admin dashboard in QML: it turns the watched overview into a figures map, status texts
 * and an error text, and holds which section is open. Both subscriptions made in attached() end in
 * overviewArrived(), which decides whether the kept overview is replaced or forgotten, rebuilds
 * the figures and then signals. Section, scroll and growth setters change only local state and
 * signal when something changed. A refresh invalidates the providers and waits for them, while the
 * new values themselves come in through the subscriptions and not through the coroutine.
 */
#include "admin_dashboard_screen_state.h"

#include "admin_screens.h"
#include "core/api_error_message.h"
#include "features/admin/presentation/admin_format.h"
#include "features/admin/presentation/admin_overview_figures.h"
#include "features/auth/application/app_text_lookup.h"
#include "features/auth/presentation/root_navigator.h"
#include "localization/locale_format.h"
#include "localization/translator.h"
#include "models/api/record_format_error.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcAdminDashboard, "melodeck.admin", QtInfoMsg)

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

const QList<AdminSection> kSections{AdminSection::overview, AdminSection::users,
                                    AdminSection::organizations};

// Gives nullopt for a name that matches no section, so callers can ignore unknown names coming
// from QML.
std::optional<AdminSection> sectionNamed(const QString &name)
{
    for (const AdminSection section : kSections) {
        if (adminSectionName(section) == name)
            return section;
    }
    return std::nullopt;
}

} // namespace

AdminDashboardScreenState::AdminDashboardScreenState(QObject *parent) : ScreenState(parent)
{
    // Fills the map before any provider is read, so bindings find the figure keys even while no
    // overview is held.
    rebuildFigures();
}

void AdminDashboardScreenState::languageSwitched()
{
    // The map is rebuilt before the signals, because bindings read it again as soon as
    // overviewChanged fires. That signal also covers the translated time and error texts.
    rebuildFigures();
    Q_EMIT labelsChanged();
    Q_EMIT overviewChanged();
}

void AdminDashboardScreenState::attached()
{
    // The value held when the admin changes is the previous admin's: only what the provider
    // builds afterwards is kept.
    m_adminSubscription =
        registry()->listen(adminUiUserIdProvider,
                           [this](const auto &, const auto &) { overviewArrived(m_value, false); });
    m_overviewSubscription =
        registry()->listen(adminOverviewProvider,
                           [this](const auto &, const auto &next) { overviewArrived(next, true); });
    // Listeners report later changes, so the value already present has to be read once by hand.
    overviewArrived(registry()->read(adminOverviewProvider), true);
}

// `fresh` is false when only the admin changed: m_value then still belongs to the previous admin
// and must not be stored as the new one's overview.
void AdminDashboardScreenState::overviewArrived(const AsyncValue<AdminStatsOverview> &value,
                                                bool fresh)
{
    m_value = value;
    const std::optional<qint64> adminId =
        registry() ? registry()->read(adminUiUserIdProvider) : std::nullopt;
    // m_adminSeen makes the first arrival count as a change even when there is no admin, since an
    // empty m_adminId alone can't tell "not read yet" from "nobody signed in".
    if (!m_adminSeen || adminId != m_adminId) {
        m_adminSeen = true;
        m_adminId = adminId;
        m_overview.reset();
        if (m_languagesExpanded) {
            m_languagesExpanded = false;
            Q_EMIT languagesChanged();
        }
    }
    // Only a settled value without an error replaces the kept overview. While a reload runs or
    // after it fails, the last figures therefore stay, and m_value alone carries the loading or
    // error state.
    if (fresh && m_adminId && m_value.hasValue() && !m_value.isLoading() && !m_value.hasError())
        m_overview = m_value.value();
    rebuildFigures();
    Q_EMIT overviewChanged();
}

void AdminDashboardScreenState::rebuildFigures()
{
    try {
        m_figures = adminOverviewFiguresMap(m_overview);
    } catch (const RecordFormatError &error) {
        // The service sent an overview without a key the column reads: zeros, and the
        // load error says the request failed.
        qCWarning(lcAdminDashboard) << "The overview lacks a figure:" << error.what();
        m_figures = adminOverviewFiguresMap(std::nullopt);
        // The flag travels inside the map and is read by overviewError(). It disappears by itself
        // with the next successful rebuild, which replaces the whole map.
        m_figures.insert(u"incomplete"_s, true);
    }
}

// Names come in the order of the first visit, not in that of kSections: opening organizations
// before users gives overview, organizations, users.
QStringList AdminDashboardScreenState::visitedSections() const
{
    QStringList names;
    for (const AdminSection section : m_visited)
        names.append(adminSectionName(section));
    return names;
}

QVariantList AdminDashboardScreenState::sections() const
{
    QVariantList list;
    for (const AdminSection section : kSections)
        list.append(QVariantMap{{u"value"_s, adminSectionName(section)},
                                {u"label"_s, adminLabel(adminSectionName(section))}});
    return list;
}

// Without an admin the variant is invalid, which QML sees as undefined rather than as an id of 0.
QVariant AdminDashboardScreenState::adminIdValue() const
{
    return m_adminId ? QVariant::fromValue(*m_adminId) : QVariant();
}

QString AdminDashboardScreenState::overviewError() const
{
    // An incomplete overview arrived without a request error, so there is no error object to
    // describe and the general text is used. A real request error takes precedence and is
    // described below.
    if (m_figures.value(u"incomplete"_s).toBool() && !overviewFailed())
        return Tr::t(u"admin.request_failed"_s);
    if (!overviewFailed())
        return {};
    return buildApiErrorMessage(m_value.error(), Tr::t(u"admin.request_failed"_s), appTextLookup());
}

// Loading wins over a kept overview, so during a reload the old time is hidden although the old
// figures remain. With neither, a dash stands in for the time.
QString AdminDashboardScreenState::statisticsTime() const
{
    if (m_value.isLoading())
        return Tr::t(u"common.loading"_s);
    if (!m_overview)
        return u"—"_s;
    return adminLabel(u"updated"_s) + u' ' +
           formatDateSkeleton(m_overview->generatedAt().toLocalTime(), u"Hm"_s,
                              Translator::instance().intlLocaleName());
}

// From overview, "users" selects it, adds it to the visited list and returns true; a second
// "users" returns false without a signal. An unknown name also returns false.
bool AdminDashboardScreenState::selectSection(const QString &name)
{
    const auto section = sectionNamed(name);
    if (!section || *section == m_section)
        return false;
    m_section = *section;
    if (!m_visited.contains(*section))
        m_visited.append(*section);
    Q_EMIT sectionChanged();
    return true;
}

bool AdminDashboardScreenState::desktopScrollbars(bool workspaceLayout, const QString &platform)
{
    return workspaceLayout &&
           (platform == u"linux"_s || platform == u"osx"_s || platform == u"windows"_s);
}

// Positions are keyed by the section's enum value; a section with none stored reads back as 0.0.
void AdminDashboardScreenState::keepScrollPosition(const QString &name, double position)
{
    if (const auto section = sectionNamed(name))
        m_scroll.insert(int(*section), position);
}

double AdminDashboardScreenState::scrollPosition(const QString &name) const
{
    const auto section = sectionNamed(name);
    return section ? m_scroll.value(int(*section), 0.0) : 0.0;
}

void AdminDashboardScreenState::toggleLanguages()
{
    // With no overview there is no list to unfold, so the flag stays false until one has arrived.
    if (!m_overview)
        return;
    m_languagesExpanded = !m_languagesExpanded;
    Q_EMIT languagesChanged();
}

void AdminDashboardScreenState::setGrowthDays(int days)
{
    if (days == m_growth.days)
        return;
    m_growth.days = days;
    Q_EMIT growthSelectionChanged();
}

void AdminDashboardScreenState::setGrowthMetric(const QString &metric)
{
    if (metric == m_growth.metric)
        return;
    m_growth.metric = metric;
    Q_EMIT growthSelectionChanged();
}

void AdminDashboardScreenState::openAnnouncements(QQuickItem *from, bool workspaceLayout)
{
    if (registry())
        registry()
            ->read(rootNavigatorProvider)
            ->push(RootNavigator::stackOf(from), adminScreenUrl(u"AdminScreen"_s),
                   {{u"workspaceLayout"_s, workspaceLayout}}, u"admin/announcements"_s);
}

void AdminDashboardScreenState::openUnusedAccounts(QQuickItem *from, bool workspaceLayout)
{
    if (registry())
        openAdminUnusedAccounts(*registry(), from, workspaceLayout);
}

void AdminDashboardScreenState::refresh()
{
    // The coroutine runs on after its task object is dropped; nobody here waits for it, and its
    // end is told by `refreshed`.
    auto running = runRefresh();
    Q_UNUSED(running);
}

QCoro::Task<> AdminDashboardScreenState::runRefresh()
{
    if (!registry())
        co_return;
    // This object and the container can both go away while the coroutine is suspended. Until
    // `alive` has been checked, the code after the first await uses only locals of the coroutine.
    const auto alive = aliveGuard();
    QPointer<ProviderContainer> container = registry();
    // The key is copied because the growth selection may change during the wait; the series
    // invalidated and the series awaited must be the same one.
    const AdminSeriesKey key = m_growth;
    m_refreshing = true;
    Q_EMIT refreshingChanged();
    container->invalidate(adminOverviewProvider);
    container->invalidate(adminTimeSeriesProvider(key));
    // Failures reach the screen through the watched values; the refresh only ends.
    try {
        auto overview = container->notifier(adminOverviewProvider).future();
        static_cast<void>(co_await overview);
    } catch (...) {
    }
    // A separate try block lets the series be awaited even when the overview failed.
    try {
        if (container) {
            auto series = container->notifier(adminTimeSeriesProvider(key)).future();
            static_cast<void>(co_await series);
        }
    } catch (...) {
    }
    if (!alive)
        co_return;
    m_refreshing = false;
    Q_EMIT refreshingChanged();
    Q_EMIT refreshed();
}

} // namespace melodeck
