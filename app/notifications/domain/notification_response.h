#pragma once

#include "notifications/domain/notification_type_rules.h"

#include <QDateTime>
#include <QMetaType>
#include <QString>

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>

namespace melodeck {

// One notification of the inbox. Reading never fails: a missing or mistyped value takes
// its default. Copies share one set of fields, so lists of thousands copy cheaply.
class NotificationResponse
{
public:
    struct Fields
    {
        qint64 id = 0;
        QString type = QStringLiteral("GENERAL");
        QString title = {};
        QString message = {};
        // The notification's "data" object with the known ids of the top level added.
        nlohmann::ordered_json data = nlohmann::ordered_json::object();
        bool isRead = false;
        std::optional<qint64> songImportId = {};
        QDateTime createdAt = {};
    };

    NotificationResponse() : NotificationResponse(Fields{}) {}
    explicit NotificationResponse(Fields fields);
    // `now` stands in for a missing or unreadable creation time.
    static NotificationResponse fromJson(const nlohmann::ordered_json &json, const QDateTime &now);

    qint64 id() const { return m_fields->id; }
    const QString &type() const { return m_fields->type; }
    AppNotificationCategory category() const { return m_category; }
    const QString &title() const { return m_fields->title; }
    const QString &message() const { return m_fields->message; }
    const nlohmann::ordered_json &data() const { return m_fields->data; }
    bool isRead() const { return m_fields->isRead; }
    std::optional<qint64> songImportId() const { return m_fields->songImportId; }
    // In UTC.
    const QDateTime &createdAt() const { return m_fields->createdAt; }

    // The set list, song, songbook or organisation it is about, else its import.
    std::optional<qint64> entityId() const;
    std::optional<QDateTime> dueAt() const;
    bool requiresReview() const;
    AppNotificationPriority priority() const { return priorityForNotificationType(type()); }
    NotificationGroup notificationGroup() const { return notificationGroupForType(type()); }

    NotificationResponse markRead() const;

    // The same fields (a shared copy is equal without comparing them).
    bool operator==(const NotificationResponse &other) const;

private:
    std::shared_ptr<const Fields> m_fields;
    AppNotificationCategory m_category = AppNotificationCategory::system;
};

} // namespace melodeck

Q_DECLARE_METATYPE(melodeck::NotificationResponse)
