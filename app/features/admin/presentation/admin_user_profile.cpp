/*
 * Prepares a user's profile for display: counts, storage, latest activity, activity bars and
 * devices. Counts come from the loaded detail when there is one and otherwise from the list row,
 * so figures can be shown before the detail arrives. Missing or malformed fields turn into 0 or an
 * absent date instead of an error, and undated entries sort last.
 */
#include "features/admin/presentation/admin_user_profile.h"

#include "features/admin/presentation/admin_format.h"

#include <QStringList>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

// Checks the JSON before calling count(), so a missing key or a value that isn't an integer reads
// as 0. `name` keeps the converted bytes alive for the lookups.
qint64 countIn(const AdminStatsGroup &group, const QString &key)
{
    const QByteArray name = key.toLatin1();
    const auto &json = group.json();
    if (!json.is_object() || !json.contains(name.constData()) ||
        !json.at(name.constData()).is_number_integer())
        return 0;
    return group.count(name.constData());
}

// An absent, non-text or unparseable time gives no date, which the device order treats as never
// seen.
std::optional<QDateTime> lastSeen(const AdminStatsGroup &device)
{
    const auto &json = device.json();
    const auto found = json.find("last_seen_at");
    if (found == json.end() || !found->is_string())
        return std::nullopt;
    const QDateTime date =
        QDateTime::fromString(QString::fromStdString(found->get<std::string>()), Qt::ISODate);
    return date.isValid() ? std::optional<QDateTime>(date) : std::nullopt;
}

} // namespace

qint64 AdminProfileData::count(const QString &key) const
{
    static const QStringList rowKeys{u"songs"_s,
                                     u"setlists"_s,
                                     u"songbooks"_s,
                                     u"orgs_owned"_s,
                                     u"orgs_member"_s,
                                     u"live_sessions_30d"_s,
                                     u"ai_imports_this_month"_s};
    // A loaded detail decides alone: a key it lacks gives 0, with no return to the row's figure.
    // Without a detail only `rowKeys` are read, so "messages_30d" is 0 until then.
    if (detail)
        return countIn(detail->counts, key);
    if (user && rowKeys.contains(key))
        return countIn(user->figures, key);
    return 0;
}

AdminStorageFigure adminStorageFigure(qint64 bytes)
{
    // Indexed by the number of divisions, so the list must match the five units of
    // adminScaledBytes: 1,536 bytes give 1.5, one decimal and "K".
    static const QStringList letters{QString(), u"K"_s, u"M"_s, u"G"_s, u"T"_s};
    const AdminScaledBytes scaled = adminScaledBytes(double(bytes));
    return {scaled.value, scaled.divisions > 0 ? 1 : 0, letters.at(scaled.divisions)};
}

QList<AdminActivityEvent> adminLatestActivity(const AdminUserDetail &detail)
{
    QList<AdminActivityEvent> events{
        {u"last_song"_s, adminLabel(u"last_song"_s), detail.lastSongCreatedAt},
        {u"last_setlist"_s, adminLabel(u"last_setlist"_s), detail.lastSetlistCreatedAt},
        {u"last_live"_s, adminLabel(u"last_live"_s), detail.lastLiveJoinedAt}};
    // Newest first. Two undated events compare as equal, as the sort requires, and the stable sort
    // then keeps them in the order song, setlist, live.
    std::stable_sort(events.begin(), events.end(),
                     [](const AdminActivityEvent &a, const AdminActivityEvent &b) {
                         if (a.date && b.date)
                             return *a.date > *b.date;
                         return a.date.has_value() && !b.date.has_value();
                     });
    return events;
}

QList<AdminActivityBar> adminActivityBars(const AdminProfileData &data)
{
    QList<AdminActivityBar> bars{
        {u"live_sessions_30d"_s, adminLabel(u"live_participations_short"_s)},
        {u"live_sessions_led_30d"_s, adminLabel(u"sessions_led_short"_s)},
        {u"messages_30d"_s, adminLabel(u"messages"_s)}};
    // The largest count must be known before any fraction is set, hence two passes: counts 4, 2
    // and 0 give 1, 0.5 and 0. When all are 0 the bars stay empty.
    qint64 largest = 0;
    for (AdminActivityBar &bar : bars) {
        bar.count = data.count(bar.key);
        largest = std::max(largest, bar.count);
    }
    for (AdminActivityBar &bar : bars)
        bar.fraction = largest > 0 ? double(bar.count) / double(largest) : 0;
    return bars;
}

std::optional<QString> adminExpandedPlatform(const QList<AdminAppClient> &clients,
                                             const std::optional<QString> &expanded)
{
    if (!expanded)
        return std::nullopt;
    // Drops an expansion whose platform is no longer among the clients, so the screen doesn't keep
    // a vanished section open.
    const bool present = std::any_of(clients.begin(), clients.end(), [&](const AdminAppClient &c) {
        return c.platform == *expanded;
    });
    return present ? expanded : std::nullopt;
}

QList<AdminStatsGroup> adminDevicesBySight(const QList<AdminStatsGroup> &devices)
{
    // Sorts a copy, leaving the caller's list as it was; devices without a usable time go last in
    // their given order.
    QList<AdminStatsGroup> sorted = devices;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const AdminStatsGroup &a, const AdminStatsGroup &b) {
                         const auto left = lastSeen(a);
                         const auto right = lastSeen(b);
                         if (left && right)
                             return *left > *right;
                         return left.has_value() && !right.has_value();
                     });
    return sorted;
}

} // namespace melodeck
