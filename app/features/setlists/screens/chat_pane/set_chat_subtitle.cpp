/*
 * Turns an optional performance date into one localized line of text.
 */
#include "set_chat_subtitle.h"

#include "core/date_formatting.h"
#include "localization/translator.h"

using namespace Qt::StringLiterals;

namespace melodeck {

QString formatSetChatSubtitle(const std::optional<QDateTime> &performanceDate,
                              const QString &intlLocale)
{
    if (!performanceDate)
        return Tr::t(u"sets.unscheduled"_s);
    // Converted first, so the midnight test below sees local time: 22:00 UTC viewed at UTC+2 is
    // 00:00 and shows no time.
    const QDateTime local = performanceDate->toLocalTime();
    const QString date = toFormattedShortDate(local, intlLocale);
    if (!hasTimeOfDay(local))
        return date;
    return date + u", "_s + toFormattedTime(local, intlLocale);
}

} // namespace melodeck
