#pragma once

#include "preferences/preferences_store.h"
#include "registry/provider.h"

#include <QString>

#include <functional>
#include <optional>

namespace melodeck {

// True for 8 to 64 letters, digits, ".", "_", ":" or "-".
bool isValidDeviceId(const std::optional<QString> &value);

// The preference that holds the device id. The service keeps it in its sign-in records, so it
// outlives a preferences file that does not read (a key to keep when the store is opened).
extern const QString deviceIdPreferenceKey;

// The installation's stable device id, kept in the preference `melodeck_device_id`.
class DeviceIdentityService
{
public:
    using UuidGenerator = std::function<QString()>;

    explicit DeviceIdentityService(PreferencesStore &preferences,
                                   UuidGenerator generateUuid = randomUuid);

    // The stored id when it is valid; otherwise a new version 4 UUID, stored for next time.
    QString getOrCreate();

    static QString randomUuid();

private:
    PreferencesStore &m_preferences;
    UuidGenerator m_generateUuid;
};

extern const Provider<QString> deviceIdProvider;

} // namespace melodeck
