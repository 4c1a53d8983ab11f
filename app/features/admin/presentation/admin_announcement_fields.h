#pragma once

#include <QDate>
#include <QDateTime>
#include <QStringList>

#include <optional>

namespace melodeck {

// What the date picker of an admin date and time field offers: from 1 January of the earlier
// of the value's year and 2000 to 31 December of the later of it and 2100, opening on the
// value (or now).
struct AdminDatePickerBounds
{
    QDate first;
    QDate initial;
    QDate last;
};
AdminDatePickerBounds adminDatePickerBounds(const std::optional<QDateTime> &value,
                                            const QDateTime &now);

// A picked day keeps the value's hour and minute (now's for an empty field); a picked time
// keeps the value's day. Both in local time, seconds and below zero.
QDateTime adminPickedDate(const std::optional<QDateTime> &value, const QDate &picked,
                          const QDateTime &now);
QDateTime adminPickedTime(const QDateTime &value, int hour, int minute);

// The choices of a choice field: its options, then the current value when it is not one.
QStringList adminChoiceOptions(const QStringList &options, const QString &value);

} // namespace melodeck
