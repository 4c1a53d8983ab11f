/*
 * Gives QML static helpers that turn announcement dates into texts and picker values, mostly by
 * handing over to the shared admin functions after valueOf() has sorted out missing dates.
 */
#include "admin_announcement_format.h"

#include "features/admin/presentation/admin_announcement_fields.h"
#include "features/admin/presentation/admin_format.h"
#include "localization/locale_format.h"
#include "localization/translator.h"

#include <QLocale>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

// Undefined, null and anything that does not convert to a valid date all count as no value, so
// callers have one empty case to handle.
std::optional<QDateTime> valueOf(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    const QDateTime time = value.toDateTime();
    return time.isValid() ? std::optional<QDateTime>(time) : std::nullopt;
}

} // namespace

QString AdminAnnouncementFormat::date(const QDateTime &time)
{
    return adminDate(time);
}

QString AdminAnnouncementFormat::dayText(const QVariant &value)
{
    const auto time = valueOf(value);
    if (!time)
        return Tr::t(u"common.date"_s);
    // Converted to local time first, as the day can differ: 23:30 UTC is already the next day at
    // UTC+2. The locale is the interface language's, while timeText() follows the system's.
    return formatDateSkeleton(time->toLocalTime(), u"yMd"_s,
                              Translator::instance().intlLocaleName());
}

QString AdminAnnouncementFormat::timeText(const QVariant &value)
{
    const auto time = valueOf(value);
    if (!time)
        return Tr::t(u"common.time"_s);
    return QLocale::system().toString(time->toLocalTime().time(), QLocale::ShortFormat);
}

QVariantMap AdminAnnouncementFormat::dateBounds(const QVariant &value, const QDateTime &now)
{
    const AdminDatePickerBounds bounds = adminDatePickerBounds(valueOf(value), now);
    return {{u"first"_s, bounds.first}, {u"initial"_s, bounds.initial}, {u"last"_s, bounds.last}};
}

QDateTime AdminAnnouncementFormat::pickedDate(const QVariant &value, const QDate &day,
                                              const QDateTime &now)
{
    return adminPickedDate(valueOf(value), day, now);
}

// Takes a real date-time, not a QVariant, so valueOf() does not filter it; check hasValue() first.
QDateTime AdminAnnouncementFormat::pickedTime(const QDateTime &value, int hour, int minute)
{
    return adminPickedTime(value, hour, minute);
}

QStringList AdminAnnouncementFormat::choices(const QStringList &options, const QString &value)
{
    return adminChoiceOptions(options, value);
}

// Uses the same test as dayText() and timeText(), so it is false exactly when they show their
// placeholders.
bool AdminAnnouncementFormat::hasValue(const QVariant &value)
{
    return valueOf(value).has_value();
}

} // namespace melodeck
