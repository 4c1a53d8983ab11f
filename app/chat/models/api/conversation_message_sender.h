#pragma once

#include <QString>

#include <nlohmann/json.hpp>

#include <optional>

namespace melodeck {

// A user as the chat shows one: sender, actor, subject, peer, participant, reacting user.
class ConversationMessageSender
{
public:
    struct Fields
    {
        qint64 id = 0;
        std::optional<QString> firstName = {};
        std::optional<QString> lastName = {};
        std::optional<QString> profilePhotoUrl = {};
        // The user's accent theme in its stored form ("303CFB-A950FB"), for the avatar.
        std::optional<QString> appThemeIndex = {};
        bool operator==(const Fields &) const = default;
    };

    ConversationMessageSender() = default;
    explicit ConversationMessageSender(Fields fields) : m_fields(std::move(fields)) {}
    static ConversationMessageSender fromJson(const nlohmann::ordered_json &json);
    // Who stands in for the sender of an item that names no user: id 0, "Melodeck".
    static ConversationMessageSender systemSender();

    const Fields &fields() const { return m_fields; }
    qint64 id() const { return m_fields.id; }
    const std::optional<QString> &firstName() const { return m_fields.firstName; }
    const std::optional<QString> &lastName() const { return m_fields.lastName; }
    const std::optional<QString> &profilePhotoUrl() const { return m_fields.profilePhotoUrl; }
    const std::optional<QString> &appThemeIndex() const { return m_fields.appThemeIndex; }
    bool isSystem() const { return m_fields.id == 0; }

    // The trimmed first and last names joined by a space, or "Guest".
    QString displayName() const;

    bool operator==(const ConversationMessageSender &) const = default;

private:
    Fields m_fields;
};

// The display rule of every chat user: "Guest" when both names are blank.
QString chatDisplayName(const std::optional<QString> &firstName,
                        const std::optional<QString> &lastName);

} // namespace melodeck
