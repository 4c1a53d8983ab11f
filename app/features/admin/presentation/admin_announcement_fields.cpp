/*
 * Computes the limits, results and choices for the date, time and choice fields of a form, in
 * local time and without reading the clock.
 */
#include "features/admin/presentation/admin_announcement_fields.h"

namespace melodeck {

AdminDatePickerBounds adminDatePickerBounds(const std::optional<QDateTime> &value,
                                            const QDateTime &now)
{
    // A value from 1995 gives 1 January 1995 to 31 December 2100, so the opening day lies within
    // the bounds.
    const QDate initial = (value ? *value : now).toLocalTime().date();
    return {QDate(std::min(initial.year(), 2000), 1, 1), initial,
            QDate(std::max(initial.year(), 2100), 12, 31)};
}

QDateTime adminPickedDate(const std::optional<QDateTime> &value, const QDate &picked,
                          const QDateTime &now)
{
    const QTime time = (value ? *value : now).toLocalTime().time();
    return QDateTime(picked, QTime(time.hour(), time.minute()), Qt::LocalTime);
}

QDateTime adminPickedTime(const QDateTime &value, int hour, int minute)
{
    // Converted before the day is taken: 23:30 UTC is already the next day at UTC+2.
    return QDateTime(value.toLocalTime().date(), QTime(hour, minute), Qt::LocalTime);
}

QStringList adminChoiceOptions(const QStringList &options, const QString &value)
{
    QStringList choices = options;
    if (!choices.contains(value))
        choices.append(value);
    return choices;
}

} // namespace melodeck
