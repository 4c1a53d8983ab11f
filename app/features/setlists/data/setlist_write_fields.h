#pragma once

#include "models/api/setlist_type.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace melodeck {

// A set list's own fields as the form writes them; the owner is chosen only at creation.
struct SetlistWriteFields
{
    QString title = {};
    std::optional<QDateTime> performanceDate = {};
    std::optional<qint64> reminderMinutesBefore = {};
    SetlistType setType = SetlistType::performance;
    std::optional<qint64> venueId = {};
};

// The instant in UTC with milliseconds and "Z", as the service reads dates.
QString setlistDateText(const QDateTime &time);

} // namespace melodeck
