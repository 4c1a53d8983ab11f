/*
 * Turns a daily series into bar fractions, moves the shown bars to a new layout and keeps a
 * selected point with its value card. setSeries() computes the target bars, takes the bars now in
 * the model as the start and restarts the animation. Each value change runs tick(), which mixes
 * both lists and hands the result to the model. Bars are matched by date, while the selection is
 * an index into the series' points, so a new series resets it.
 */
#include "admin_daily_chart_state.h"

#include "components/control_clock.h"
#include "components/easing_curves.h"
#include "features/admin/presentation/admin_format.h"
#include "localization/language_switch.h"
#include "localization/locale_format.h"
#include "localization/translator.h"

#include <QDate>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

// Noon keeps the local time clear of clock changes around midnight, when 00:00 may not exist on
// some days.
QDateTime dayOf(const QString &date)
{
    return QDateTime(QDate::fromString(date, Qt::ISODate), QTime(12, 0));
}

} // namespace

QList<DailyBarGeometry> dailyChartGeometry(const AdminTimeSeries &series)
{
    qint64 maximum = 0;
    for (const AdminSeriesPoint &point : series.points)
        maximum = std::max(maximum, point.count);
    QList<DailyBarGeometry> bars;
    const double n = double(series.points.size());
    for (qsizetype i = 0; i < series.points.size(); ++i) {
        const AdminSeriesPoint &point = series.points.at(i);
        // With counts 2, 8, 0, 4 the second bar has centre 1.5 / 4 = 0.375, width 0.25 and height
        // 1, and the first has height 0.25. A series of zeros gives height 0 instead of dividing
        // by zero.
        DailyBarGeometry bar{point.date, (double(i) + 0.5) / n, 1.0 / n,
                             maximum == 0 ? 0.0 : double(point.count) / double(maximum),
                             double(point.count)};
        const auto same = std::find_if(bars.begin(), bars.end(), [&](const DailyBarGeometry &b) {
            return b.date == point.date;
        });
        // The later point overwrites the bar in the earlier one's list position but brings its own
        // centre. Dates stay unique, which the lookup by date in dailyChartBarsAt() relies on.
        if (same != bars.end())
            *same = bar;
        else
            bars.append(bar);
    }
    return bars;
}

QList<DailyBarGeometry> dailyChartBarsAt(const QList<DailyBarGeometry> &start,
                                         const QList<DailyBarGeometry> &target, double t)
{
    // Gives the first bar at t = 0 and the second at t = 1; heights 0.2 and 1.0 at t = 0.5 give
    // 0.6.
    const auto mix = [t](const DailyBarGeometry &from, const DailyBarGeometry &to) {
        return DailyBarGeometry{from.date, from.centre + (to.centre - from.centre) * t,
                                from.width + (to.width - from.width) * t,
                                from.height + (to.height - from.height) * t,
                                from.value + (to.value - from.value) * t};
    };
    QList<DailyBarGeometry> shown;
    shown.reserve(start.size() + target.size());
    // Every tick of a range that keeps its days pairs the bars by place.
    const bool samePlaces = start.size() == target.size() &&
                            std::equal(start.cbegin(), start.cend(), target.cbegin(),
                                       [](const DailyBarGeometry &a, const DailyBarGeometry &b) {
                                           return a.date == b.date;
                                       });
    if (samePlaces) {
        for (qsizetype i = 0; i < start.size(); ++i)
            shown.append(mix(start.at(i), target.at(i)));
        return shown;
    }
    QHash<QString, qsizetype> inTarget;
    inTarget.reserve(target.size());
    for (qsizetype i = 0; i < target.size(); ++i)
        inTarget.insert(target.at(i).date, i);
    // The dates and their order do not depend on t, so during one run the model sees the same keys
    // on each tick and keeps its rows.
    QSet<QString> inStart;
    inStart.reserve(start.size());
    for (const DailyBarGeometry &from : start) {
        inStart.insert(from.date);
        const auto to = inTarget.constFind(from.date);
        // A bar missing from the target is mixed with itself and so stands still until tick()
        // switches to the target list.
        shown.append(mix(from, to == inTarget.cend() ? from : target.at(*to)));
    }
    for (const DailyBarGeometry &to : target) {
        if (!inStart.contains(to.date))
            shown.append(to);
    }
    return shown;
}

int AdminDailyBarsModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat, so a valid parent, being a row, has no children.
    return parent.isValid() ? 0 : int(m_bars.size());
}

QVariant AdminDailyBarsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_bars.size())
        return {};
    const DailyBarGeometry &bar = m_bars.at(index.row());
    switch (role) {
    case DateRole:
        return bar.date;
    case CentreRole:
        return bar.centre;
    case WidthRole:
        return bar.width;
    case HeightRole:
        return bar.height;
    case ValueRole:
        return bar.value;
    case LabelRole:
        // The value is fractional while the bars move, so it is rounded: 12.6 reads as 13.
        return bar.date + u": "_s + adminCount(std::llround(bar.value));
    default:
        return {};
    }
}

QHash<int, QByteArray> AdminDailyBarsModel::roleNames() const
{
    // QML delegates bind to these names. The width and height roles have longer ones, clear of an
    // Item's own width and height.
    return {{DateRole, "date"},           {CentreRole, "centre"},
            {WidthRole, "widthFraction"}, {HeightRole, "heightFraction"},
            {ValueRole, "value"},         {LabelRole, "label"}};
}

void AdminDailyBarsModel::setBars(QList<DailyBarGeometry> bars)
{
    const bool sameKeys = bars.size() == m_bars.size() &&
                          std::equal(bars.cbegin(), bars.cend(), m_bars.cbegin(),
                                     [](const auto &a, const auto &b) { return a.date == b.date; });
    // Rows are identified by date and order. If either differs the model is reset; otherwise the
    // rows stay and only their data changes.
    if (!sameKeys) {
        beginResetModel();
        m_bars = std::move(bars);
        endResetModel();
        return;
    }
    // Also catches two empty lists, so the row range below always has at least one row.
    if (bars == m_bars)
        return;
    m_bars = std::move(bars);
    Q_EMIT dataChanged(index(0), index(int(m_bars.size()) - 1));
}

AdminDailyChartState::AdminDailyChartState(QObject *parent) : QObject(parent)
{
    m_animation.setProperty("duration", kBarsDuration);
    connect(&m_animation, &ClockAnimation::valueChanged, this, &AdminDailyChartState::tick);
    connect(&m_animation, &ClockAnimation::runningChanged, this,
            &AdminDailyChartState::animatingChanged);
    // The axis, the card's date and its metric read in the interface language.
    onLanguageSwitch(this, [this] {
        // The text getters format on each read, so the signals alone make bindings fetch them in
        // the new language.
        Q_EMIT seriesChanged();
        Q_EMIT selectionChanged();
    });
}

void AdminDailyChartState::setClock(Clock *clock)
{
    m_clock = clock;
    m_animation.setClock(clock);
}

QVariant AdminDailyChartState::seriesValue() const
{
    return QVariant::fromValue(m_series);
}

void AdminDailyChartState::setSeriesValue(const QVariant &value)
{
    // A value of another type is ignored and the current series stays.
    if (value.canConvert<AdminTimeSeries>())
        setSeries(value.value<AdminTimeSeries>());
}

void AdminDailyChartState::setSeries(const AdminTimeSeries &series)
{
    // An equal series does not restart the animation. m_hasSeries lets an empty first series
    // through, although it equals the default one.
    if (m_hasSeries && series == m_series) {
        if (!m_interactive)
            hideValue();
        return;
    }
    const bool first = !m_hasSeries;
    m_hasSeries = true;
    m_series = series;
    m_maximum = 0;
    for (const AdminSeriesPoint &point : series.points)
        m_maximum = std::max(m_maximum, point.count);
    m_target = dailyChartGeometry(series);
    if (first) {
        m_start = m_target;
        // The first bars grow from zero width and height at their final centres.
        for (DailyBarGeometry &bar : m_start)
            bar = DailyBarGeometry{bar.date, bar.centre, 0, 0, 0};
    } else {
        // Starting from what is shown now, even in the middle of a run, avoids a jump.
        m_start = m_model.bars();
    }
    m_selected = 0;
    m_cardVisible = false;
    m_animateCard = false;
    // A clock given through setClock() is kept; without one the control clock is looked up for
    // each new series.
    if (!m_clock)
        m_animation.setClock(&controlClock(this));
    m_animation.setValue(0);
    // Puts the start bars into the model before the signals go out, whether or not setValue(0)
    // reported a change.
    tick();
    Q_EMIT seriesChanged();
    Q_EMIT selectionChanged();
    m_animation.forward();
}

void AdminDailyChartState::setInteractive(bool interactive)
{
    if (interactive == m_interactive)
        return;
    m_interactive = interactive;
    if (!interactive)
        hideValue();
    Q_EMIT interactiveChanged();
}

double AdminDailyChartState::eased() const
{
    return EasingCurves::easeOutCubic().valueForProgress(m_animation.value());
}

void AdminDailyChartState::tick()
{
    // At rest the target itself is used, which drops the bars that are gone and puts new ones in
    // series order.
    if (!m_animation.running() && m_animation.value() >= 1)
        m_model.setBars(m_target);
    else
        m_model.setBars(dailyChartBarsAt(m_start, m_target, eased()));
}

QStringList AdminDailyChartState::axisLabels() const
{
    const qsizetype n = m_series.points.size();
    QList<qsizetype> indexes;
    // First, middle and last point: 7 points give 0, 3, 6. Two points give 0, 1, 1 and so two
    // labels, one point gives one, and an empty series none.
    for (const qsizetype index : {qsizetype(0), n / 2, n - 1}) {
        if (index >= 0 && index < n && !indexes.contains(index))
            indexes.append(index);
    }
    QStringList labels;
    const QString locale = Translator::instance().intlLocaleName();
    for (const qsizetype index : indexes)
        labels.append(formatDateSkeleton(dayOf(m_series.points.at(index).date), u"Md"_s, locale));
    return labels;
}

QString AdminDailyChartState::selectedDate() const
{
    // The index is 0 even for an empty series, so it is checked before use.
    return m_selected < m_series.points.size() ? m_series.points.at(m_selected).date : QString();
}

QString AdminDailyChartState::cardDate() const
{
    if (m_selected >= m_series.points.size())
        return {};
    return formatDateSkeleton(dayOf(m_series.points.at(m_selected).date), u"yMMMMd"_s,
                              Translator::instance().intlLocaleName());
}

QString AdminDailyChartState::cardCount() const
{
    return m_selected < m_series.points.size() ? adminCount(m_series.points.at(m_selected).count)
                                               : QString();
}

QString AdminDailyChartState::cardMetric() const
{
    return m_series.metric.isEmpty() ? QString() : adminLabel(m_series.metric);
}

void AdminDailyChartState::select(double x, double width)
{
    const qsizetype n = m_series.points.size();
    if (!m_interactive || m_animation.running() || width <= 0 || n == 0)
        return;
    // With 7 points and a width of 700, x = 250 gives 2.5 and so index 2. The right edge gives 7
    // and is clamped to 6; a negative x gives 0.
    const int index = int(std::clamp<qint64>(qint64(std::floor(x / width * double(n))), 0, n - 1));
    if (index == m_selected && m_cardVisible)
        return;
    // Read before m_cardVisible is set: a card already shown moves with animation, a newly shown
    // one appears in place.
    m_animateCard = m_cardVisible;
    m_selected = index;
    m_cardVisible = true;
    Q_EMIT selectionChanged();
}

void AdminDailyChartState::hideValue()
{
    if (!m_cardVisible)
        return;
    // The index is kept, so selecting the same point later shows the card again.
    m_cardVisible = false;
    Q_EMIT selectionChanged();
}

double AdminDailyChartState::cardLeft(double width, double cardWidth) const
{
    const double n = std::max<double>(1, double(m_series.points.size()));
    const double left = (m_selected + 0.5) * width / n - cardWidth / 2;
    // For 7 points, width 700 and a card of 160, index 3 gives 270, index 0 gives -30 and is held
    // at 0, and index 6 gives 570 and is held at 540. The inner max keeps the upper bound from
    // falling below 0 when the card is wider than the chart.
    return std::clamp(left, 0.0, std::max(0.0, width - cardWidth));
}

double AdminDailyChartState::selectedBarHeight() const
{
    if (m_selected >= m_series.points.size() || m_maximum == 0)
        return 1;
    const qint64 count = m_series.points.at(m_selected).count;
    // In the units of kBarArea: a count of 5 with a maximum of 10 gives 92.
    return count == 0 ? 1 : double(count) / double(m_maximum) * kBarArea;
}

} // namespace melodeck
