/*
 * Converts the signed-in user from and to JSON and works out the name to show for them. Both
 * directions use the same keys, so what toJson writes can be read again by fromJson; a key changed
 * in one must be changed in the other.
 */
#include "models/api/user_response.h"

#include "models/api/json_reader.h"

#include <QRegularExpression>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace melodeck {

UserResponse UserResponse::fromJson(const nlohmann::ordered_json &json)
{
    const JsonReader reader(json, "UserResponse");
    return UserResponse({
        .id = reader.requiredInt("id"),
        .email = reader.optionalText("email"),
        .firstName = reader.optionalText("first_name"),
        .lastName = reader.optionalText("last_name"),
        .profilePhotoUrl = reader.optionalText("profile_photo_url"),
        .languageCode = reader.requiredText("language_code"),
        .appSettings = reader.nestedObject<UserAppSettingsResponse>("app_settings"),
        .admin = reader.trueOnlyFlag("admin"),
    });
}

nlohmann::ordered_json UserResponse::toJson() const
{
    nlohmann::ordered_json json;
    json["id"] = m_fields.id;
    // An absent value leaves its key out altogether instead of writing null or an empty text.
    const auto putOptional = [&json](const char *key, const std::optional<QString> &value) {
        if (value)
            json[key] = value->toStdString();
    };
    putOptional("email", m_fields.email);
    putOptional("first_name", m_fields.firstName);
    putOptional("last_name", m_fields.lastName);
    putOptional("profile_photo_url", m_fields.profilePhotoUrl);
    json["language_code"] = m_fields.languageCode.toStdString();
    json["admin"] = m_fields.admin;
    if (m_fields.appSettings)
        json["app_settings"] = m_fields.appSettings->toJson();
    return json;
}

QString UserResponse::displayName() const
{
    // Each name is trimmed before joining and the result again after, so a missing first or last
    // name leaves no stray space.
    const QString name = (m_fields.firstName.value_or(QString()).trimmed() + u' ' +
                          m_fields.lastName.value_or(QString()).trimmed())
                             .trimmed();
    if (!name.isEmpty())
        return name;
    if (!m_fields.email)
        return u"Guest"_s;

    // Without an @ the whole text counts as the local part.
    const QString localPart = m_fields.email->section(u'@', 0, 0);
    // The hyphen stands last in the class, so it is a literal and not a range.
    static const QRegularExpression separators(u"[._-]"_s);
    QStringList words;
    // Only the first letter is raised and the rest is kept: "sound_desk" becomes "Sound Desk".
    // Empty parts are skipped, so "..." yields no words and ends as "Guest".
    for (const QString &part : localPart.split(separators, Qt::SkipEmptyParts))
        words.append(part.left(1).toUpper() + part.mid(1));
    const QString fromEmail = words.join(u' ');
    return fromEmail.isEmpty() ? u"Guest"_s : fromEmail;
}

} // namespace melodeck
