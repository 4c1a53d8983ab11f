#include "chat/models/api/conversation_message_sender.h"

#include "models/api/json_reader.h"

using namespace Qt::StringLiterals;

namespace melodeck {

ConversationMessageSender ConversationMessageSender::fromJson(const nlohmann::ordered_json &json)
{
    const JsonReader reader(json, "ConversationMessageSender");
    return ConversationMessageSender({
        .id = reader.requiredInt("id"),
        .firstName = reader.optionalText("first_name"),
        .lastName = reader.optionalText("last_name"),
        .profilePhotoUrl = reader.optionalText("profile_photo_url"),
        .appThemeIndex = reader.optionalText("app_theme_index"),
    });
}

ConversationMessageSender ConversationMessageSender::systemSender()
{
    // The id 0 is what isSystem() tests for, so it must stay in step with that check.
    return ConversationMessageSender({.id = 0, .firstName = u"Melodeck"_s});
}

QString ConversationMessageSender::displayName() const
{
    return chatDisplayName(m_fields.firstName, m_fields.lastName);
}

QString chatDisplayName(const std::optional<QString> &firstName,
                        const std::optional<QString> &lastName)
{
    // The outer trim removes the joining space when one name is missing: " Ana " with no last name
    // gives "Ana", and two blank names give an empty text.
    const QString name =
        (firstName.value_or(QString()).trimmed() + u' ' + lastName.value_or(QString()).trimmed())
            .trimmed();
    return name.isEmpty() ? u"Guest"_s : name;
}

} // namespace melodeck
