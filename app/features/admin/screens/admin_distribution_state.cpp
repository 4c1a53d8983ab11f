/*
 * Turns a list of counted keys into shares of their total and animates from the shares on screen
 * to the new ones. setItems takes what is shown as the start, works out the targets and runs the
 * animation; segments reads the blend through current() on the way, while tiles and legend carry
 * the final shares at once. Colour indexes are given out at first sight and outlive the items, so
 * a key that leaves and returns gets the same index.
 */
#include "admin_distribution_state.h"

#include "components/control_clock.h"
#include "components/easing_curves.h"
#include "features/admin/presentation/admin_format.h"
#include "localization/language_switch.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

double shareOf(const QList<AdminShare> &shares, const QString &key)
{
    for (const AdminShare &share : shares) {
        if (share.key == key)
            return share.share;
    }
    return 0;
}

bool hasKey(const QList<AdminShare> &shares, const QString &key)
{
    return std::any_of(shares.cbegin(), shares.cend(),
                       [&](const AdminShare &share) { return share.key == key; });
}

} // namespace

// With a at 1 before, and a at 0.25 and b at 0.75 after, t = 0.5 gives a as 1 + (0.25 - 1) * 0.5 =
// 0.625 and b as 0.75 * 0.5 = 0.375.
QList<AdminShare> adminSharesAt(const QList<AdminShare> &start, const QList<AdminShare> &target,
                                double t)
{
    QList<AdminShare> shown;
    for (const AdminShare &from : start) {
        const double to = shareOf(target, from.key);
        shown.append({from.key, from.share + (to - from.share) * t});
    }
    for (const AdminShare &to : target) {
        if (!hasKey(start, to.key))
            shown.append({to.key, to.share * t});
    }
    return shown;
}

AdminDistributionState::AdminDistributionState(QObject *parent) : QObject(parent)
{
    m_animation.setProperty("duration", kSharesDuration);
    connect(&m_animation, &ClockAnimation::valueChanged, this,
            &AdminDistributionState::sharesChanged);
    // current() also depends on whether the animation runs, so a change of that must refresh the
    // segments even without a new value.
    connect(&m_animation, &ClockAnimation::runningChanged, this,
            &AdminDistributionState::sharesChanged);
    connect(this, &AdminDistributionState::colorsChanged, this,
            &AdminDistributionState::entriesChanged);
    // The keys' names read in the interface language.
    onLanguageSwitch(this, &AdminDistributionState::entriesChanged);
    connect(this, &AdminDistributionState::colorsChanged, this,
            &AdminDistributionState::sharesChanged);
}

void AdminDistributionState::setClock(Clock *clock)
{
    m_clock = clock;
    m_animation.setClock(clock);
}

void AdminDistributionState::setItemsValue(const QVariant &value)
{
    if (value.canConvert<QList<AdminBreakdown>>())
        setItems(value.value<QList<AdminBreakdown>>());
}

void AdminDistributionState::setItems(const QList<AdminBreakdown> &items)
{
    // Counts are compared by key, so the same counts in another order change nothing and m_items
    // keeps its old order. The first list gets past this check even when it is empty.
    if (m_hasItems) {
        QHash<QString, qint64> old;
        for (const AdminBreakdown &item : std::as_const(m_items))
            old.insert(item.key(), item.count());
        const bool same =
            old.size() == items.size() &&
            std::all_of(items.cbegin(), items.cend(), [&](const AdminBreakdown &item) {
                return old.contains(item.key()) && old.value(item.key()) == item.count();
            });
        if (same)
            return;
    }
    // Must come before m_items and m_target change, since current() reads the old target; a list
    // arriving mid-animation thus continues from the shares on screen.
    m_start = m_hasItems ? current() : QList<AdminShare>();
    m_hasItems = true;
    m_items = items;
    updateShares();
    if (!m_clock)
        m_animation.setClock(&controlClock(this));
    m_animation.setValue(0);
    Q_EMIT itemsChanged();
    Q_EMIT entriesChanged();
    m_animation.forward();
}

void AdminDistributionState::updateShares()
{
    qint64 total = 0;
    for (const AdminBreakdown &item : std::as_const(m_items))
        total += item.count();
    m_target.clear();
    for (const AdminBreakdown &item : std::as_const(m_items)) {
        // Counts 3 and 1 give 0.75 and 0.25; with a total of 0 the division is skipped and the
        // shares are 0.
        m_target.append({item.key(), total == 0 ? 0.0 : double(item.count()) / double(total)});
        if (!m_colorIndexes.contains(item.key()))
            m_colorIndexes.insert(item.key(), int(m_colorIndexes.size()));
    }
}

QList<AdminShare> AdminDistributionState::current() const
{
    // Once finished, the target itself is returned, which drops the vanished keys that
    // adminSharesAt would still list with a share of 0.
    if (!m_animation.running() && m_animation.value() >= 1)
        return m_target;
    return adminSharesAt(m_start, m_target,
                         EasingCurves::easeOutCubic().valueForProgress(m_animation.value()));
}

QColor AdminDistributionState::colorFor(const QString &key) const
{
    if (m_singleColor)
        return m_primary;
    // The two keys with a fixed colour still use up an index, so the colours of the other keys
    // don't shift with barMode.
    if (m_barMode && key == u"completed"_s)
        return m_success;
    if (m_barMode && key == u"failed"_s)
        return m_danger;
    const QList<QColor> palette{m_primary, m_secondary, QColor::fromRgba(0xFF6C63FF),
                                QColor::fromRgba(0xFF8B94B3), QColor::fromRgba(0xFF61BCA2)};
    // The sixth key, index 5, wraps round to the first colour; an unseen key has index -1 and gets
    // the first one too.
    return palette.at(std::max(0, colorIndex(key)) % palette.size());
}

QVariantList AdminDistributionState::entries(bool featured) const
{
    // Without featured keys every item is a tile and the legend is empty.
    const bool all = m_featured.isEmpty();
    QVariantList list;
    for (const AdminBreakdown &item : m_items) {
        const bool isFeatured = all || m_featured.contains(item.key());
        if (isFeatured != featured)
            continue;
        list.append(QVariantMap{{u"key"_s, item.key()},
                                {u"label"_s, adminEnum(item.key())},
                                {u"count"_s, item.count()},
                                {u"share"_s, shareOf(m_target, item.key())},
                                {u"color"_s, colorFor(item.key())}});
    }
    return list;
}

QVariantList AdminDistributionState::segments() const
{
    QVariantList list;
    for (const AdminShare &share : current())
        list.append(QVariantMap{{u"color"_s, colorFor(share.key)}, {u"share"_s, share.share}});
    return list;
}

QString AdminDistributionState::accessibleLabel() const
{
    QStringList parts;
    for (const AdminBreakdown &item : m_items)
        parts.append(adminLabelValue(adminEnum(item.key()), adminCount(item.count())));
    return parts.join(u", "_s);
}

} // namespace melodeck
