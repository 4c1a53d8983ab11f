#include "features/admin/presentation/admin_user_profile.h"

#include "features/admin/presentation/admin_format.h"

#include <QStringList>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

qint64 countIn(const AdminStatsGroup &group, const QString &key)
{
    const QByteArray name = key.toLatin1();
    const auto &json = group.json();
    if (!json.is_object() || !json.contains(name.constData()) ||
        !json.at(name.constData()).is_number_integer())
        return 0;
    return group.count(name.constData());
}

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
    if (detail)
        return countIn(detail->counts, key);
    if (user && rowKeys.contains(key))
        return countIn(user->figures, key);
    return 0;
}

AdminStorageFigure adminStorageFigure(qint64 bytes)
{
    static const QStringList letters{QString(), u"K"_s, u"M"_s, u"G"_s, u"T"_s};
    const AdminScaledBytes scaled = adminScaledBytes(double(bytes));
    return {scaled.value, scaled.divisions > 0 ? 1 : 0, letters.at(scaled.divisions)};
}

QList<AdminActivityEvent> adminLatestActivity(const AdminUserDetail &detail)
{
    QList<AdminActivityEvent> events{{adminLabel(u"last_song"_s), detail.lastSongCreatedAt},
                                     {adminLabel(u"last_setlist"_s), detail.lastSetlistCreatedAt},
                                     {adminLabel(u"last_live"_s), detail.lastLiveJoinedAt}};
    std::stable_sort(events.begin(), events.end(),
                     [](const AdminActivityEvent &a, const AdminActivityEvent &b) {
                         if (a.date && b.date)
                             return *a.date > *b.date;
                         return a.date.has_value() && !b.date.has_value();
                     });
    return events;
}

QList<AdminStatsGroup> adminDevicesBySight(const QList<AdminStatsGroup> &devices)
{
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
