#pragma once

#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QString>

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>

namespace melodeck {

// The admin statistics are read strictly: one JSON kind per key, no number read from a text,
// and a missing required key fails the whole reply with a RecordFormatError.

// An optional date: absent or null stays none; any other value must be an ISO-8601 text.
std::optional<QDateTime> adminStatsDate(const nlohmann::ordered_json *value, const char *recordName,
                                        const char *key);

// One bucket of a breakdown.
class AdminBreakdown
{
public:
    AdminBreakdown() = default;
    AdminBreakdown(QString key, qint64 count) : m_key(std::move(key)), m_count(count) {}
    static AdminBreakdown fromJson(const nlohmann::ordered_json &json);

    const QString &key() const { return m_key; }
    qint64 count() const { return m_count; }

    friend bool operator==(const AdminBreakdown &, const AdminBreakdown &) = default;

private:
    QString m_key;
    qint64 m_count = 0;
};

// One named group of figures over a read-only copy of its object; which keys a screen reads is
// the screen's business, so a missing key fails only the reading.
class AdminStatsGroup
{
public:
    AdminStatsGroup();
    explicit AdminStatsGroup(nlohmann::ordered_json object);
    static AdminStatsGroup fromJson(const nlohmann::ordered_json &json)
    {
        return AdminStatsGroup(json);
    }

    qint64 count(const char *key) const;
    QList<AdminBreakdown> breakdown(const char *key) const;
    const nlohmann::ordered_json &json() const { return *m_json; }

    friend bool operator==(const AdminStatsGroup &a, const AdminStatsGroup &b)
    {
        return a.m_json == b.m_json || *a.m_json == *b.m_json;
    }

private:
    std::shared_ptr<const nlohmann::ordered_json> m_json;
};

// The users of one device platform.
struct AdminPlatformStats
{
    QString platform;
    qint64 users = 0;
    qint64 usersActive30d = 0;

    static AdminPlatformStats fromJson(const nlohmann::ordered_json &json);
    friend bool operator==(const AdminPlatformStats &, const AdminPlatformStats &) = default;
};

// The installations of the application on one platform; versions are buckets of version and
// users.
struct AdminClientPlatformStats
{
    QString platform;
    qint64 users = 0;
    qint64 usersActive30d = 0;
    std::optional<QString> latestVersion;
    QList<AdminBreakdown> versions;

    static AdminClientPlatformStats fromJson(const nlohmann::ordered_json &json);
    friend bool operator==(const AdminClientPlatformStats &,
                           const AdminClientPlatformStats &) = default;
};

// The reply of the overview request.
class AdminStatsOverview
{
public:
    struct Fields
    {
        QDateTime generatedAt;
        AdminStatsGroup users;
        AdminStatsGroup loginProviders;
        AdminStatsGroup organizations;
        AdminStatsGroup content;
        AdminStatsGroup live;
        AdminStatsGroup imports;
        AdminStatsGroup chat;
        QList<AdminPlatformStats> platforms;
        QList<AdminClientPlatformStats> clients;
    };

    AdminStatsOverview() = default;
    explicit AdminStatsOverview(Fields fields)
        : m_fields(std::make_shared<const Fields>(std::move(fields)))
    {
    }
    static AdminStatsOverview fromJson(const nlohmann::ordered_json &json);

    const QDateTime &generatedAt() const { return fields().generatedAt; }
    const AdminStatsGroup &users() const { return fields().users; }
    const AdminStatsGroup &loginProviders() const { return fields().loginProviders; }
    const AdminStatsGroup &organizations() const { return fields().organizations; }
    const AdminStatsGroup &content() const { return fields().content; }
    const AdminStatsGroup &live() const { return fields().live; }
    const AdminStatsGroup &imports() const { return fields().imports; }
    const AdminStatsGroup &chat() const { return fields().chat; }
    const QList<AdminPlatformStats> &platforms() const { return fields().platforms; }
    const QList<AdminClientPlatformStats> &clients() const { return fields().clients; }

    // Copies share their fields: the same reply compares equal without a walk.
    friend bool operator==(const AdminStatsOverview &a, const AdminStatsOverview &b)
    {
        return a.m_fields == b.m_fields;
    }

private:
    const Fields &fields() const;
    std::shared_ptr<const Fields> m_fields;
};

// One day of a series: the calendar day as the service sends it (YYYY-MM-DD) and its count.
struct AdminSeriesPoint
{
    QString date;
    qint64 count = 0;

    static AdminSeriesPoint fromJson(const nlohmann::ordered_json &json);
    friend bool operator==(const AdminSeriesPoint &, const AdminSeriesPoint &) = default;
};

// The reply of the time-series request.
struct AdminTimeSeries
{
    QString metric;
    qint64 total = 0;
    QList<AdminSeriesPoint> points;

    static AdminTimeSeries fromJson(const nlohmann::ordered_json &json);
    friend bool operator==(const AdminTimeSeries &, const AdminTimeSeries &) = default;
};

} // namespace melodeck

// Carried through QML between the screens' states.
Q_DECLARE_METATYPE(melodeck::AdminTimeSeries)
Q_DECLARE_METATYPE(QList<melodeck::AdminBreakdown>)
