#pragma once

#include "components/clock_animation.h"
#include "features/admin/domain/admin_stats_records.h"

#include <QAbstractListModel>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace melodeck {

class Clock;

// One bar, in fractions: centre and width of the chart's width, height of the tallest bar.
struct DailyBarGeometry
{
    QString date;
    double centre = 0;
    double width = 0;
    double height = 0;
    double value = 0;

    friend bool operator==(const DailyBarGeometry &, const DailyBarGeometry &) = default;
};

// The bars of a series keyed by date (a repeated date replaces the earlier one).
QList<DailyBarGeometry> dailyChartGeometry(const AdminTimeSeries &series);
// The bars as shown at eased time `t` from `start` to `target`: every start key, then the new
// ones; a new bar stands at its place at once, a gone one keeps its place until the end.
QList<DailyBarGeometry> dailyChartBarsAt(const QList<DailyBarGeometry> &start,
                                         const QList<DailyBarGeometry> &target, double t);

// The bars as rows, one per date, updated in place on every tick.
class AdminDailyBarsModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role {
        DateRole = Qt::UserRole + 1,
        CentreRole,
        WidthRole,
        HeightRole,
        ValueRole,
        LabelRole
    };
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void setBars(QList<DailyBarGeometry> bars);
    const QList<DailyBarGeometry> &bars() const { return m_bars; }

private:
    QList<DailyBarGeometry> m_bars;
};

// The daily chart: bars that grow from their previous place to the series' (300 ms, ease-out
// cubic), the selected point and its value card, which only an interactive chart shows and
// which nothing selects while the bars still move.
class AdminDailyChartState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant series READ seriesValue WRITE setSeriesValue NOTIFY seriesChanged)
    Q_PROPERTY(bool interactive READ interactive WRITE setInteractive NOTIFY interactiveChanged)
    Q_PROPERTY(QAbstractItemModel *bars READ barsModel CONSTANT)
    Q_PROPERTY(bool empty READ empty NOTIFY seriesChanged)
    Q_PROPERTY(qint64 maximum READ maximum NOTIFY seriesChanged)
    Q_PROPERTY(QStringList axisLabels READ axisLabels NOTIFY seriesChanged)
    Q_PROPERTY(int pointCount READ pointCount NOTIFY seriesChanged)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectionChanged)
    Q_PROPERTY(QString selectedDate READ selectedDate NOTIFY selectionChanged)
    Q_PROPERTY(bool cardVisible READ cardVisible NOTIFY selectionChanged)
    Q_PROPERTY(bool animateCardPosition READ animateCardPosition NOTIFY selectionChanged)
    Q_PROPERTY(QString cardDate READ cardDate NOTIFY selectionChanged)
    Q_PROPERTY(QString cardCount READ cardCount NOTIFY selectionChanged)
    Q_PROPERTY(QString cardMetric READ cardMetric NOTIFY seriesChanged)
    Q_PROPERTY(bool animating READ animating NOTIFY animatingChanged)
public:
    static constexpr int kBarsDuration = 300;
    static constexpr double kBarArea = 184;

    explicit AdminDailyChartState(QObject *parent = nullptr);

    // A test's clock; in a screen, the registry's.
    void setClock(Clock *clock);

    QVariant seriesValue() const;
    void setSeriesValue(const QVariant &value);
    void setSeries(const AdminTimeSeries &series);
    const AdminTimeSeries &series() const { return m_series; }
    bool interactive() const { return m_interactive; }
    void setInteractive(bool interactive);
    QAbstractItemModel *barsModel() { return &m_model; }
    const QList<DailyBarGeometry> &currentBars() const { return m_model.bars(); }
    bool empty() const { return m_series.points.isEmpty(); }
    qint64 maximum() const { return m_maximum; }
    QStringList axisLabels() const;
    int pointCount() const { return int(m_series.points.size()); }
    int selectedIndex() const { return m_selected; }
    QString selectedDate() const;
    bool cardVisible() const { return m_cardVisible; }
    bool animateCardPosition() const { return m_animateCard; }
    QString cardDate() const;
    QString cardCount() const;
    QString cardMetric() const;
    bool animating() const { return m_animation.running(); }

    Q_INVOKABLE void select(double x, double width);
    Q_INVOKABLE void hideValue();
    // Where the card stands for the chart's width and the card's width.
    Q_INVOKABLE double cardLeft(double width, double cardWidth) const;
    // The selected bar's height for the card: 1 for a count of 0.
    Q_INVOKABLE double selectedBarHeight() const;

Q_SIGNALS:
    void seriesChanged();
    void interactiveChanged();
    void selectionChanged();
    void animatingChanged();

private:
    void tick();
    double eased() const;

    AdminTimeSeries m_series;
    bool m_hasSeries = false;
    bool m_interactive = false;
    qint64 m_maximum = 0;
    QList<DailyBarGeometry> m_start;
    QList<DailyBarGeometry> m_target;
    AdminDailyBarsModel m_model;
    ClockAnimation m_animation;
    int m_selected = 0;
    bool m_cardVisible = false;
    bool m_animateCard = false;
    Clock *m_clock = nullptr;
};

} // namespace melodeck
