#pragma once

#include <QDateTime>
#include <QString>

#include <nlohmann/json.hpp>

#include <optional>

namespace melodeck {

// One line of a set list's session audit log.
class LiveSessionAuditEntry
{
public:
    struct Fields
    {
        qint64 id = 0;
        // The empty text when absent, never none.
        QString eventType;
        std::optional<QString> actorName = {};
        std::optional<QDateTime> occurredAt = {};
        // An empty object when "payload" is no object.
        nlohmann::ordered_json payload = nlohmann::ordered_json::object();

        bool operator==(const Fields &) const = default;
    };

    LiveSessionAuditEntry() = default;
    explicit LiveSessionAuditEntry(Fields fields) : m_fields(std::move(fields)) {}
    static LiveSessionAuditEntry fromJson(const nlohmann::ordered_json &json);

    qint64 id() const { return m_fields.id; }
    const QString &eventType() const { return m_fields.eventType; }
    const std::optional<QString> &actorName() const { return m_fields.actorName; }
    const std::optional<QDateTime> &occurredAt() const { return m_fields.occurredAt; }
    const nlohmann::ordered_json &payload() const { return m_fields.payload; }

    bool operator==(const LiveSessionAuditEntry &) const = default;

private:
    Fields m_fields;
};

} // namespace melodeck
