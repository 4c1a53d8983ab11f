#pragma once

#include "features/admin/domain/admin_user_records.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace melodeck {

// What a user's detail page shows: the user and, once loaded, the detail. Until the detail
// arrives the directory row's counts stand in for the keys a row carries; every other count
// is 0.
struct AdminProfileData
{
    std::optional<AdminUser> user;
    std::optional<AdminUserDetail> detail;

    qint64 count(const QString &key) const;
};

// The storage figure: the scaled value, its fraction digits (one above bytes) and the unit
// letter ("" for bytes, then "K" to "T") that stands before "B".
struct AdminStorageFigure
{
    double value = 0;
    int fractionDigits = 0;
    QString unitLetter;
};
AdminStorageFigure adminStorageFigure(qint64 bytes);

// The latest activity's three events, newest first; undated ones last, in their given order.
struct AdminActivityEvent
{
    QString key; // "last_song", "last_setlist" or "last_live"
    QString label;
    std::optional<QDateTime> date;
};
QList<AdminActivityEvent> adminLatestActivity(const AdminUserDetail &detail);

// The three activity bars of the last 30 days, each filled to its count over the largest of
// the three (0 when all are 0).
struct AdminActivityBar
{
    QString key;
    QString label;
    qint64 count = 0;
    double fraction = 0;
};
QList<AdminActivityBar> adminActivityBars(const AdminProfileData &data);

// The installations' expanded platform after a new list arrived: kept while one installation
// still has it, else none.
std::optional<QString> adminExpandedPlatform(const QList<AdminAppClient> &clients,
                                             const std::optional<QString> &expanded);

// A copy of the devices by last sight, newest first; devices never seen come last.
QList<AdminStatsGroup> adminDevicesBySight(const QList<AdminStatsGroup> &devices);

} // namespace melodeck
