#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace melodeck {

// The console's texts: labels under "admin_dashboard.", a service code's name (the code as
// sent when the tables have no name for it), and dates, numbers and sizes in the interface
// locale (`intlLocaleName`, "pt_BR"; empty: the current one).
QString adminLabel(const QString &suffix);
QString adminEnum(const QString &code);
// "Label: value", joined as the language writes it (French "Label : value").
QString adminLabelValue(const QString &label, const QString &value);
QString adminDate(const std::optional<QDateTime> &date, const QString &intlLocaleName = {});
QString adminNumber(qint64 value, const QString &intlLocaleName = {});
QString adminBytes(qint64 bytes, const QString &intlLocaleName = {});
// "#,##0" of "en_US" whatever the interface language: the charts' and figures' counts.
QString adminCount(qint64 value);

// A size in binary units: at most four divisions by 1024, then the unit of that many.
struct AdminScaledBytes
{
    double value = 0;
    int divisions = 0;
    QString unit;
};
AdminScaledBytes adminScaledBytes(double bytes);

// What an animated figure shows: the integer part, then (with fraction digits) the locale's
// separator and the fraction with its leading zeros, then the suffix; and the label that
// stands for all of it.
struct AdminNumberParts
{
    qint64 integerPart = 0;
    int fractionDigits = 0;
    qint64 fractionPart = 0;
    QString decimalSeparator;
    // The integer part's grouping: the locale's with fraction digits, "," without.
    QString groupingSeparator;
    QString suffix;
    QString accessibleLabel;
};
AdminNumberParts adminNumberParts(double value, int fractionDigits, const QString &suffix,
                                  const QString &intlLocaleName = {});

} // namespace melodeck
