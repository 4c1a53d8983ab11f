#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace melodeck {

// A set's date under its chat's title: "sets.unscheduled" without one, else the short date,
// followed by ", " and the time when the hour or minute is not 0.
QString formatSetChatSubtitle(const std::optional<QDateTime> &performanceDate,
                              const QString &intlLocale);

} // namespace melodeck
