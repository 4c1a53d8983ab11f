#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include <nlohmann/json.hpp>

#include <optional>

namespace melodeck {

// A message the service publishes to its users, valid from `startsAt` until before
// `endsAt`. Read strictly: a missing or mistyped value fails the read (and the feed).
class Announcement
{
public:
    struct Fields
    {
        qint64 id = 0;
        // "NEWS", "FEATURE", "MAINTENANCE" or one the client does not know.
        QString kind;
        QString title;
        QString body;
        std::optional<QString> imageUrl = {};
        std::optional<QString> ctaLabel = {};
        // What it leads to; "type" selects the rule.
        nlohmann::ordered_json action = nlohmann::ordered_json::object();
        QDateTime startsAt;
        std::optional<QDateTime> endsAt = {};
        bool pinned = false;
        bool seen = false;
        bool homeDismissed = false;
    };

    Announcement() = default;
    explicit Announcement(Fields fields) : m_fields(std::move(fields)) {}
    // Throws RecordFormatError.
    static Announcement fromJson(const nlohmann::ordered_json &json);

    qint64 id() const { return m_fields.id; }
    const QString &kind() const { return m_fields.kind; }
    const QString &title() const { return m_fields.title; }
    const QString &body() const { return m_fields.body; }
    const std::optional<QString> &imageUrl() const { return m_fields.imageUrl; }
    const std::optional<QString> &ctaLabel() const { return m_fields.ctaLabel; }
    const nlohmann::ordered_json &action() const { return m_fields.action; }
    const QDateTime &startsAt() const { return m_fields.startsAt; }
    const std::optional<QDateTime> &endsAt() const { return m_fields.endsAt; }
    bool pinned() const { return m_fields.pinned; }
    bool seen() const { return m_fields.seen; }
    bool homeDismissed() const { return m_fields.homeDismissed; }

    // Active from its start (included) to its end (excluded).
    bool isActiveAt(const QDateTime &instant) const;
    Announcement copyWith(bool seen, std::optional<bool> homeDismissed = std::nullopt) const;

    bool operator==(const Announcement &other) const;

private:
    Fields m_fields;
};

// The reply of the announcements list: the user's announcements and the service's time.
struct AnnouncementFeed
{
    QList<Announcement> content;
    QDateTime serverTime;

    // Throws RecordFormatError; "meta"."unseen_count" must be an integer (it is not kept).
    static AnnouncementFeed fromJson(const nlohmann::ordered_json &json);
};

} // namespace melodeck
