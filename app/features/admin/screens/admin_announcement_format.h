#pragma once

#include <QDateTime>
#include <QObject>
#include <QVariant>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace melodeck {

// The announcement screens' dates, choices and picker arithmetic for QML:
// AdminAnnouncementFormat.date(value), AdminAnnouncementFormat.pickedDate(value, day), ...
class AdminAnnouncementFormat : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    // "yMMMd" and "Hm" of the interface language, in local time.
    Q_INVOKABLE static QString date(const QDateTime &time);
    // The date button's text: "common.date" without a value, else "yMd".
    Q_INVOKABLE static QString dayText(const QVariant &value);
    // The time button's text: "common.time" without a value, else the device's time format.
    Q_INVOKABLE static QString timeText(const QVariant &value);
    // {first, initial, last} dates for the picker; `now` from the registry's clock.
    Q_INVOKABLE static QVariantMap dateBounds(const QVariant &value, const QDateTime &now);
    Q_INVOKABLE static QDateTime pickedDate(const QVariant &value, const QDate &day,
                                            const QDateTime &now);
    Q_INVOKABLE static QDateTime pickedTime(const QDateTime &value, int hour, int minute);
    Q_INVOKABLE static QStringList choices(const QStringList &options, const QString &value);
    Q_INVOKABLE static bool hasValue(const QVariant &value);
};

} // namespace melodeck
