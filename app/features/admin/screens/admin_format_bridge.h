#pragma once

#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace melodeck {

// The console's formats and layout arithmetic for QML: AdminFormat.initial(name),
// AdminFormat.summaryGridColumns(width, 150, scale), ... Its texts are looked up with Tr
// (Tr.t("admin_dashboard.users")), so that they follow a switch of the language.
class AdminFormat : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    // The first user-perceived character of `name`, upper-cased; "?" for an empty name.
    Q_INVOKABLE static QString initial(const QString &name);
    Q_INVOKABLE static QString count(double value);
    Q_INVOKABLE static QString bytes(double value);
    Q_INVOKABLE static QString decimal(double value, int fractionDigits);
    // {integerPart, fractionDigits, fractionPart, decimalSeparator, groupingSeparator, suffix,
    // accessibleLabel}
    Q_INVOKABLE static QVariantMap numberParts(double value, int fractionDigits,
                                               const QString &suffix);

    Q_INVOKABLE static double textScale(double scaledFourteen);
    // A negative minimum stands for an infinite one (phones).
    Q_INVOKABLE static int summaryGridColumns(double width, double minItemWidth, double scale);
    Q_INVOKABLE static int sectionColumns(double width, double minColumnWidth, int maxColumns,
                                          double spacing, double scale);
    Q_INVOKABLE static int attentionColumns(double width, double scale);
    Q_INVOKABLE static int tileColumns(double width, int tiles, double scale);
    Q_INVOKABLE static int rowColumns(double width, int maxColumns, double scale);
    Q_INVOKABLE static double cellWidth(double width, int columns, double spacing);
    // {pickerWidth, switchWidth, switchHeight, totalWidth, totalInline}
    Q_INVOKABLE static QVariantMap growthHeader(double width, bool phone, double widestMetric,
                                                double widestRange, double tallestRange,
                                                double totalMinimumWidth);
};

} // namespace melodeck
