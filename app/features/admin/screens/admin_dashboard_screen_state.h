#pragma once

#include "components/screen_state.h"
#include "features/admin/application/admin_access.h"
#include "features/admin/application/admin_stats_providers.h"
#include "registry/provider_container.h"

#include <QObject>
#include <QQuickItem>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace melodeck {

// The dashboard: the chosen section and those shown once (a directory is made only when
// first chosen, and then kept), each section's scroll position, the last overview of the
// current admin (kept on screen while another loads), the language list's expansion and the
// growth chart's (days, metric). Another admin forgets the overview and folds the languages.
class AdminDashboardScreenState : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString section READ section NOTIFY sectionChanged)
    Q_PROPERTY(int sectionIndex READ sectionIndex NOTIFY sectionChanged)
    Q_PROPERTY(QStringList visitedSections READ visitedSections NOTIFY sectionChanged)
    Q_PROPERTY(QVariantList sections READ sections NOTIFY labelsChanged)
    Q_PROPERTY(QVariant adminId READ adminIdValue NOTIFY overviewChanged)
    Q_PROPERTY(bool hasOverview READ hasOverview NOTIFY overviewChanged)
    Q_PROPERTY(bool overviewLoading READ overviewLoading NOTIFY overviewChanged)
    Q_PROPERTY(bool overviewFailed READ overviewFailed NOTIFY overviewChanged)
    Q_PROPERTY(QString overviewError READ overviewError NOTIFY overviewChanged)
    Q_PROPERTY(QString statisticsTime READ statisticsTime NOTIFY overviewChanged)
    Q_PROPERTY(QVariantMap figures READ figures NOTIFY overviewChanged)
    Q_PROPERTY(bool languagesExpanded READ languagesExpanded NOTIFY languagesChanged)
    Q_PROPERTY(int growthDays READ growthDays NOTIFY growthSelectionChanged)
    Q_PROPERTY(QString growthMetric READ growthMetric NOTIFY growthSelectionChanged)
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY refreshingChanged)
public:
    explicit AdminDashboardScreenState(QObject *parent = nullptr);

    QString section() const { return adminSectionName(m_section); }
    int sectionIndex() const { return int(m_section); }
    QStringList visitedSections() const;
    QVariantList sections() const;
    QVariant adminIdValue() const;
    bool hasOverview() const { return m_overview.has_value(); }
    bool overviewLoading() const { return m_value.isLoading(); }
    bool overviewFailed() const { return m_value.hasError() && !m_value.isLoading(); }
    QString overviewError() const;
    QString statisticsTime() const;
    QVariantMap figures() const { return m_figures; }
    bool languagesExpanded() const { return m_languagesExpanded; }
    int growthDays() const { return m_growth.days; }
    QString growthMetric() const { return m_growth.metric; }
    bool refreshing() const { return m_refreshing; }

    // False when the section was already selected (the caller keeps its focus then).
    Q_INVOKABLE bool selectSection(const QString &section);
    Q_INVOKABLE void keepScrollPosition(const QString &section, double position);
    // Each section gets a scrollbar of its own in the workspace layout of a desktop platform
    // (`platform` as Qt names it: "linux", "osx", "windows", ...).
    Q_INVOKABLE static bool desktopScrollbars(bool workspaceLayout, const QString &platform);
    Q_INVOKABLE double scrollPosition(const QString &section) const;
    Q_INVOKABLE void toggleLanguages();
    Q_INVOKABLE void setGrowthDays(int days);
    Q_INVOKABLE void setGrowthMetric(const QString &metric);
    // Push the announcement list and the unused accounts on the navigator that shows `from`,
    // in the same layout.
    Q_INVOKABLE void openAnnouncements(QQuickItem *from, bool workspaceLayout);
    Q_INVOKABLE void openUnusedAccounts(QQuickItem *from, bool workspaceLayout);
    // Asks the overview and the growth series again; `refreshed` once both have ended.
    Q_INVOKABLE void refresh();

Q_SIGNALS:
    void sectionChanged();
    void overviewChanged();
    void languagesChanged();
    void growthSelectionChanged();
    void refreshingChanged();
    void refreshed();
    // The interface language switched: the section names and the figures read again.
    void labelsChanged();

private:
    void attached() override;
    void languageSwitched() override;
    void overviewArrived(const AsyncValue<AdminStatsOverview> &value, bool fresh);
    void rebuildFigures();
    QCoro::Task<> runRefresh();

    Subscription m_overviewSubscription;
    Subscription m_adminSubscription;
    AdminSection m_section = AdminSection::overview;
    QList<AdminSection> m_visited{AdminSection::overview};
    QHash<int, double> m_scroll;
    std::optional<qint64> m_adminId;
    bool m_adminSeen = false;
    AsyncValue<AdminStatsOverview> m_value = AsyncValue<AdminStatsOverview>::loading();
    std::optional<AdminStatsOverview> m_overview;
    QVariantMap m_figures;
    bool m_languagesExpanded = false;
    AdminSeriesKey m_growth{30, QStringLiteral("signups")};
    bool m_refreshing = false;
};

} // namespace melodeck
