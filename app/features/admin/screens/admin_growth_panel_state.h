#pragma once

#include "components/screen_state.h"
#include "features/admin/application/admin_stats_providers.h"
#include "registry/provider_container.h"

#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace melodeck {

// The growth panel: the series of the selected (days, metric) for the current admin, and the
// series it shows meanwhile: the last one that arrived for this admin, or zeros for the
// selection while nothing arrived. A change of metric or range keeps the retained bars until
// the new series comes.
class AdminGrowthPanelState : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int days READ days WRITE setDays NOTIFY selectionChanged)
    Q_PROPERTY(QString metric READ metric WRITE setMetric NOTIFY selectionChanged)
    Q_PROPERTY(QVariant shownSeries READ shownSeriesValue NOTIFY shownChanged)
    Q_PROPERTY(qint64 total READ total NOTIFY shownChanged)
    Q_PROPERTY(QString shownMetric READ shownMetric NOTIFY shownChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY seriesStateChanged)
    Q_PROPERTY(bool failed READ failed NOTIFY seriesStateChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY seriesStateChanged)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY seriesStateChanged)
    Q_PROPERTY(QVariant adminId READ adminIdValue NOTIFY adminChanged)
    Q_PROPERTY(QStringList metrics READ metrics CONSTANT)
    Q_PROPERTY(QStringList metricLabels READ metricLabels NOTIFY labelsChanged)
    Q_PROPERTY(QVariantList ranges READ ranges NOTIFY labelsChanged)
public:
    explicit AdminGrowthPanelState(QObject *parent = nullptr);
    ~AdminGrowthPanelState() override;

    int days() const { return m_days; }
    void setDays(int days);
    QString metric() const { return m_metric; }
    void setMetric(const QString &metric);
    const AdminTimeSeries &shownSeries() const;
    QVariant shownSeriesValue() const;
    qint64 total() const { return shownSeries().total; }
    QString shownMetric() const { return shownSeries().metric; }
    bool loading() const { return m_series.isLoading(); }
    bool failed() const { return m_series.hasError() && !m_series.isLoading(); }
    bool busy() const { return loading() || failed(); }
    QString errorMessage() const;
    QVariant adminIdValue() const;
    QStringList metrics() const;
    QStringList metricLabels() const;
    QVariantList ranges() const;

    // Asks the selected series again.
    Q_INVOKABLE void retry();
    // The admin a menu was opened for; its answer counts only for the same admin.
    Q_INVOKABLE QVariant captureAdmin() const { return adminIdValue(); }
    // A metric menu's answer: passed on as metricChosen only when the admin is the captured
    // one and the metric differs from the selected one.
    Q_INVOKABLE void answerMetricMenu(const QVariant &capturedAdmin, const QString &metric);

Q_SIGNALS:
    void selectionChanged();
    void shownChanged();
    void seriesStateChanged();
    void adminChanged();
    void metricChosen(const QString &metric);
    // The interface language switched: the metric and range names read again.
    void labelsChanged();

private:
    void attached() override;
    void languageSwitched() override;
    void watch();
    void configure(std::optional<qint64> adminId, const QString &metric, int days);
    void resetInitialSeries();
    void retainData();
    QDate todayUtc() const;

    Subscription m_seriesSubscription;
    Subscription m_adminSubscription;
    int m_days = 30;
    QString m_metric = QStringLiteral("signups");
    std::optional<qint64> m_adminId;
    AsyncValue<AdminTimeSeries> m_series = AsyncValue<AdminTimeSeries>::loading();
    AdminTimeSeries m_initialSeries;
    std::optional<AdminTimeSeries> m_retained;
};

} // namespace melodeck
