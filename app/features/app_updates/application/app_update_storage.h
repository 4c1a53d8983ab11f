#pragma once

#include "features/app_updates/domain/app_update.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace melodeck {

inline constexpr auto kAppUpdatesPreferenceKey = "app_updates.v1";

// What the update state holder keeps across restarts, under "app_updates.v1".
struct StoredAppUpdates
{
    std::optional<QString> installed;
    std::optional<QDateTime> checkedAt;
    std::optional<AppUpdate> update;
    std::optional<QString> skipped;
    std::optional<QString> snoozed;
    std::optional<QDateTime> snoozedUntil;

    // The JSON object, every key present (null without a value), times as local ISO-8601
    // without zone and with milliseconds.
    QString encode() const;
};

// Reads the stored text into `into`, key by key: what was read before a failure stays.
// "checkedAt" is taken only when "installed" equals `installed`, the offer only when its
// JSON is an object. Throws on text that is not a JSON object or a value of the wrong kind.
void readStoredAppUpdates(const QString &text, const QString &installed, StoredAppUpdates &into);

} // namespace melodeck
