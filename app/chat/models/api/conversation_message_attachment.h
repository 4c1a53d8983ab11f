#pragma once

#include "chat/models/api/chat_enums.h"

#include <QDateTime>
#include <QString>

#include <nlohmann/json.hpp>

#include <optional>

namespace melodeck {

// A song, songbook or set list attached to a message, or being shared into one.
class ConversationMessageAttachment
{
public:
    struct Fields
    {
        ConversationAttachmentType type = ConversationAttachmentType::song;
        std::optional<qint64> songId = {};
        std::optional<qint64> songbookId = {};
        std::optional<qint64> setlistId = {};
        QString title = {};
        std::optional<QString> author = {};
        std::optional<QString> originalKey = {};
        std::optional<QString> coverColor = {};
        std::optional<QString> coverIcon = {};
        std::optional<QString> coverImageUrl = {};
        std::optional<qint64> songCount = {};
        std::optional<QDateTime> performanceDate = {};
        std::optional<QString> setType = {};
        std::optional<qint64> organizationId = {};
        std::optional<QString> organizationName = {};
        std::optional<QString> organizationImageUrl = {};
        bool isAccessible = false;
        bool operator==(const Fields &) const = default;
    };

    ConversationMessageAttachment() = default;
    explicit ConversationMessageAttachment(Fields fields) : m_fields(std::move(fields)) {}
    static ConversationMessageAttachment fromJson(const nlohmann::ordered_json &json);

    const Fields &fields() const { return m_fields; }
    ConversationAttachmentType type() const { return m_fields.type; }
    // The id of the attachment's kind.
    std::optional<qint64> targetId() const;
    const QString &title() const { return m_fields.title; }
    std::optional<qint64> organizationId() const { return m_fields.organizationId; }
    bool isAccessible() const { return m_fields.isAccessible; }
    // The same attachment shown as not accessible.
    ConversationMessageAttachment inaccessible() const;

    // {"type": "SONG", "song_id": id} (or the songbook's or set list's key).
    nlohmann::ordered_json toSendJson() const;

    bool operator==(const ConversationMessageAttachment &) const = default;

private:
    Fields m_fields;
};

} // namespace melodeck
