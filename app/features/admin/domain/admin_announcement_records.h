#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include <nlohmann/json.hpp>

#include <optional>
#include <utility>
#include <vector>

namespace melodeck {

// A text per language code, in the service's order.
using AdminLanguageTexts = std::vector<std::pair<QString, QString>>;

// One user an announcement targets.
struct AdminAnnouncementAudienceUser
{
    qint64 id = 0;
    std::optional<QString> email;
    std::optional<QString> firstName;
    std::optional<QString> lastName;
    bool active = false;

    static AdminAnnouncementAudienceUser fromJson(const nlohmann::ordered_json &json);
    // The trimmed first and last names that are not blank, joined by one space.
    QString name() const;
    friend bool operator==(const AdminAnnouncementAudienceUser &,
                           const AdminAnnouncementAudienceUser &) = default;
};

// The push message of a test to administrators; its times are checked, not kept.
struct AdminAnnouncementTestPush
{
    QString status;
    std::optional<qint64> recipients;
    std::optional<qint64> notified;
    std::optional<qint64> failed;

    static AdminAnnouncementTestPush fromJson(const nlohmann::ordered_json &json);
    // "queued" or "sending".
    bool isPending() const;
    friend bool operator==(const AdminAnnouncementTestPush &,
                           const AdminAnnouncementTestPush &) = default;
};

// The admin view of one announcement, read strictly. Every parse is a new copy: screens tell
// copies apart by `serial`, never by their fields, so a refetched copy counts as new.
struct AdminAnnouncement
{
    quint64 serial = 0;
    qint64 id = 0;
    QString slug;
    QString kind;
    bool enabled = false;
    QDateTime startsAt;
    std::optional<QDateTime> endsAt;
    qint64 priority = 0;
    bool pinned = false;
    AdminLanguageTexts title;
    AdminLanguageTexts body;
    std::optional<AdminLanguageTexts> ctaLabel;
    std::optional<QString> imageUrl;
    nlohmann::ordered_json action = nlohmann::ordered_json::object();
    std::optional<nlohmann::ordered_json> audience;
    std::optional<QList<AdminAnnouncementAudienceUser>> audienceUsers;
    std::optional<QDateTime> pushAt;
    std::optional<QDateTime> pushSentAt;
    std::optional<QDateTime> testStartedAt;
    std::optional<QString> translationStatus;
    std::optional<AdminAnnouncementTestPush> testPush;
    std::optional<qint64> createdBy;
    QDateTime createdAt;
    QDateTime updatedAt;

    static AdminAnnouncement fromJson(const nlohmann::ordered_json &json);

    // The title in `languageCode`, else the English one, else the first, else the slug.
    QString titleFor(const QString &languageCode) const;
    // The targeted users' ids; nothing without "audience" or its "user_ids".
    std::optional<QList<qint64>> audienceUserIds() const;
    // The audience's "created_after", when it holds a time.
    std::optional<QDateTime> audienceCreatedAfter() const;
    // A translation that runs, or a test whose push is still on its way.
    bool hasPendingJobs() const;
    bool testRunning() const { return testStartedAt.has_value(); }
};

// The reply to starting a test.
struct AdminAnnouncementTestResult
{
    AdminAnnouncement announcement;
    bool pushQueued = false;

    static AdminAnnouncementTestResult fromJson(const nlohmann::ordered_json &json);
};

// The reply to sending a push.
struct AdminAnnouncementPushResult
{
    bool queued = false;

    static AdminAnnouncementPushResult fromJson(const nlohmann::ordered_json &json);
};

// What one user would see at one moment; `item` is the announcement as that user gets it.
struct AdminAnnouncementPreview
{
    bool visible = false;
    std::optional<QString> reason;
    std::optional<nlohmann::ordered_json> item;

    static AdminAnnouncementPreview fromJson(const nlohmann::ordered_json &json);
};

// The English entry of a language map; nothing when it has none.
std::optional<QString> englishText(const AdminLanguageTexts &texts);

} // namespace melodeck
