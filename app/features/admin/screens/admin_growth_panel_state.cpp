/*
 * Keeps the growth panel's selection and admin in step with the time series provider, and decides
 * which series is drawn. The selection setters and the admin listener all go through configure,
 * which subscribes anew through watch; arriving states pass through retainData, and shownSeries
 * then picks the retained series or the zeros. Before the state is attached, configure only stores
 * and signals the selection, and attached does the first load.
 */
#include "admin_growth_panel_state.h"

#include "core/api_error_message.h"
#include "features/admin/application/admin_access.h"
#include "features/admin/presentation/admin_format.h"
#include "features/admin/presentation/admin_growth_series.h"
#include "features/auth/application/app_text_lookup.h"
#include "localization/translator.h"

using namespace Qt::StringLiterals;

namespace melodeck {

AdminGrowthPanelState::AdminGrowthPanelState(QObject *parent) : ScreenState(parent) {}

void AdminGrowthPanelState::languageSwitched()
{
    Q_EMIT labelsChanged();
    // The error message holds translated text too, so it has to be read again along with the
    // labels.
    Q_EMIT seriesStateChanged();
}

AdminGrowthPanelState::~AdminGrowthPanelState() = default;

void AdminGrowthPanelState::attached()
{
    m_adminSubscription =
        registry()->listen(adminUiUserIdProvider, [this](const auto &, const auto &) {
            configure(registry()->read(adminUiUserIdProvider), m_metric, m_days);
        });
    // Set before retainData runs, which discards the series while there is no admin.
    m_adminId = registry()->read(adminUiUserIdProvider);
    // Start: zeros for the selection, then whatever the provider already holds.
    resetInitialSeries();
    watch();
    retainData();
    Q_EMIT adminChanged();
    Q_EMIT shownChanged();
}

void AdminGrowthPanelState::setDays(int days)
{
    if (days == m_days)
        return;
    configure(m_adminId, m_metric, days);
}

void AdminGrowthPanelState::setMetric(const QString &metric)
{
    if (metric == m_metric)
        return;
    configure(m_adminId, metric, m_days);
}

void AdminGrowthPanelState::configure(std::optional<qint64> adminId, const QString &metric,
                                      int days)
{
    // Compared before the fields are overwritten: the admin listener passes m_metric itself, so
    // metric can be the very field assigned below.
    const bool adminChanged = adminId != m_adminId;
    const bool unchanged = !adminChanged && metric == m_metric && days == m_days;
    const bool selection = metric != m_metric || days != m_days;
    m_adminId = adminId;
    m_metric = metric;
    m_days = days;
    if (selection)
        Q_EMIT selectionChanged();
    if (adminChanged) {
        m_retained.reset();
        Q_EMIT this->adminChanged();
    }
    if (!isAttached())
        return;
    watch();
    if (!m_retained && !unchanged)
        resetInitialSeries();
    // Until the provider builds again, what it holds is the previous admin's series.
    if (!adminChanged)
        retainData();
    Q_EMIT shownChanged();
}

void AdminGrowthPanelState::watch()
{
    if (!registry())
        return;
    const auto &provider = adminTimeSeriesProvider({m_days, m_metric});
    // The listener brings later changes, while the read below fetches the state held now. Callers
    // emit shownChanged themselves, once they have settled what is retained.
    m_seriesSubscription = registry()->listen(provider, [this](const auto &, const auto &next) {
        m_series = next;
        retainData();
        Q_EMIT seriesStateChanged();
        Q_EMIT shownChanged();
    });
    m_series = registry()->read(provider);
    Q_EMIT seriesStateChanged();
}

void AdminGrowthPanelState::resetInitialSeries()
{
    m_initialSeries = adminZeroSeries(m_metric, m_days, todayUtc());
}

void AdminGrowthPanelState::retainData()
{
    if (!m_adminId) {
        m_retained.reset();
        return;
    }
    // A loading or failed state leaves the previous series in place, even if it carries a value.
    if (!m_series.isLoading() && !m_series.hasError() && m_series.hasValue())
        m_retained = m_series.value();
}

QDate AdminGrowthPanelState::todayUtc() const
{
    const QDateTime now = registry() ? registry()->clock().now() : QDateTime::currentDateTimeUtc();
    // The day is taken in UTC: 23:30 at UTC-5 already belongs to the next day.
    return now.toUTC().date();
}

const AdminTimeSeries &AdminGrowthPanelState::shownSeries() const
{
    // The result refers to a member, so don't hold it across a change of m_retained or
    // m_initialSeries.
    return m_retained ? *m_retained : m_initialSeries;
}

QVariant AdminGrowthPanelState::shownSeriesValue() const
{
    return QVariant::fromValue(shownSeries());
}

QString AdminGrowthPanelState::errorMessage() const
{
    if (!m_series.hasError())
        return {};
    return buildApiErrorMessage(m_series.error(), Tr::t(u"admin.request_failed"_s),
                                appTextLookup());
}

QVariant AdminGrowthPanelState::adminIdValue() const
{
    return m_adminId ? QVariant::fromValue(*m_adminId) : QVariant();
}

QStringList AdminGrowthPanelState::metrics() const
{
    return adminGrowthMetrics();
}

QStringList AdminGrowthPanelState::metricLabels() const
{
    QStringList labels;
    for (const QString &metric : adminGrowthMetrics())
        labels.append(adminLabel(metric));
    return labels;
}

QVariantList AdminGrowthPanelState::ranges() const
{
    QVariantList ranges;
    for (const int days : adminGrowthRanges())
        ranges.append(
            QVariantMap{{u"value"_s, days}, {u"label"_s, adminLabel(u"days_%1"_s.arg(days))}});
    return ranges;
}

void AdminGrowthPanelState::retry()
{
    // Only the selected series is invalidated and m_retained is left alone, so bars already
    // retained stay up while it loads.
    if (registry())
        registry()->invalidate(adminTimeSeriesProvider({m_days, m_metric}));
}

void AdminGrowthPanelState::answerMetricMenu(const QVariant &capturedAdmin, const QString &metric)
{
    // Without an admin both ids can be invalid variants, which compare equal, so m_adminId needs
    // its own test. A menu opened under admin 7 and answered under admin 8 is dropped.
    if (!m_adminId || capturedAdmin != adminIdValue() || metric.isEmpty() || metric == m_metric)
        return;
    Q_EMIT metricChosen(metric);
}

} // namespace melodeck
