/*
 * Gives the installation an id that lasts between starts: a stored id that passes the check is
 * returned, otherwise a generated one is stored and returned.
 */
#include "core/device_identity_service.h"

#include "preferences/shared_preferences_provider.h"

#include <QLoggingCategory>
#include <QRegularExpression>
#include <QUuid>

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcDeviceIdentity, "melodeck.device_identity", QtInfoMsg)

namespace melodeck {

const QString deviceIdPreferenceKey = u"melodeck_device_id"_s;

bool isValidDeviceId(const std::optional<QString> &value)
{
    // `\z` matches only at the very end, while `$` would also accept a line break after the id.
    static const QRegularExpression pattern(u"^[A-Za-z0-9._:-]{8,64}\\z"_s);
    return value && pattern.match(*value).hasMatch();
}

DeviceIdentityService::DeviceIdentityService(PreferencesStore &preferences,
                                             UuidGenerator generateUuid)
    : m_preferences(preferences), m_generateUuid(std::move(generateUuid))
{
}

QString DeviceIdentityService::getOrCreate()
{
    const auto stored = m_preferences.getString(deviceIdPreferenceKey);
    if (isValidDeviceId(stored))
        return *stored;
    // An invalid stored id is replaced like a missing one. The generated id is not checked here,
    // so a custom generator must give text that passes isValidDeviceId(); otherwise the next call
    // makes another id.
    const QString created = m_generateUuid();
    // The id is usable at once; a failed write only means a new id next start.
    try {
        m_preferences.setString(deviceIdPreferenceKey, created);
    } catch (const PreferencesError &error) {
        qCWarning(lcDeviceIdentity) << "Could not store the device id:" << error.what();
    }
    return created;
}

QString DeviceIdentityService::randomUuid()
{
    // Braces would fail isValidDeviceId(); the 36 characters left are hex digits and hyphens and
    // pass.
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

const Provider<QString> deviceIdProvider{
    u"deviceIdProvider"_s, [](Ref &ref) {
        PreferencesStore *preferences = ref.watch(sharedPreferencesProvider);
        return DeviceIdentityService(*preferences).getOrCreate();
    }};

} // namespace melodeck
