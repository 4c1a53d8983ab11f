#pragma once

#include <QColor>
#include <QDate>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace melodeck {

// The wheels' steps and the calendar's month arithmetic and locale texts for the pickers.
// `locale` is the date-format locale name of the interface language (Tr.locale's intl name).
class PickerMetrics : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    // The index after a step of -1 or +1, or -1 when the step is not allowed.
    Q_INVOKABLE int wheelStep(int selectedIndex, int step, int itemCount, bool looping,
                              bool canSelectPrevious, bool canSelectNext) const;
    Q_INVOKABLE bool wheelCanStep(int selectedIndex, int step, int itemCount, bool looping,
                                  bool canSelectPrevious, bool canSelectNext) const;
    // Text on a fill: black when its relative luminance is above 0.5, else white.
    Q_INVOKABLE QColor textOn(const QColor &fill) const;
    Q_INVOKABLE QString twoDigits(int value) const;

    Q_INVOKABLE int firstDayIndex(const QString &locale) const;
    Q_INVOKABLE QStringList weekdayLabels(const QString &locale) const;
    Q_INVOKABLE QString monthTitle(const QDate &month, const QString &locale) const;
    Q_INVOKABLE bool uses24Hour(const QString &locale) const;
    Q_INVOKABLE QString amText(const QString &locale) const;
    Q_INVOKABLE QString pmText(const QString &locale) const;
    // Whether the locale writes its AM/PM marker before the hour ("오후 5:00"), not after.
    Q_INVOKABLE bool periodFirst(const QString &locale) const;

    Q_INVOKABLE QDate firstOfMonth(const QDate &date) const;
    Q_INVOKABLE QDate nextMonth(const QDate &month) const;
    Q_INVOKABLE QDate previousMonth(const QDate &month) const;
    Q_INVOKABLE bool canGoPrevious(const QDate &month, const QDate &firstDate) const;
    Q_INVOKABLE bool canGoNext(const QDate &month, const QDate &lastDate) const;
    // The 42 cells: [{ day, enabled, selected, today }], day 0 for an empty cell.
    Q_INVOKABLE QVariantList calendarCells(const QDate &month, int firstDayIndex,
                                           const QDate &selected, const QDate &firstDate,
                                           const QDate &lastDate) const;
    Q_INVOKABLE QDate today() const { return QDate::currentDate(); }
};

} // namespace melodeck
