#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <cmath>
#include <limits>

namespace melodeck {

// A role text style. Unset properties (empty family, size or weight 0, NaN spacing,
// line height 0, invalid colour) are inherited from the surrounding text.
struct TextStyle
{
    Q_GADGET
    QML_VALUE_TYPE(textStyle)
    Q_PROPERTY(QString family MEMBER family)
    Q_PROPERTY(double size MEMBER size)
    Q_PROPERTY(int weight MEMBER weight)
    Q_PROPERTY(double letterSpacing READ letterSpacingOrZero)
    Q_PROPERTY(double lineHeight MEMBER lineHeight)
    Q_PROPERTY(QColor color MEMBER color)
    Q_PROPERTY(QFont font READ font)
public:
    QString family;
    double size = 0;
    int weight = 0;
    double letterSpacing = std::numeric_limits<double>::quiet_NaN();
    double lineHeight = 0; // a multiple of the size
    QColor color;

    bool hasLetterSpacing() const { return !std::isnan(letterSpacing); }
    double letterSpacingOrZero() const { return hasLetterSpacing() ? letterSpacing : 0; }
    // The set properties as a font (pixel size, weight, absolute letter spacing).
    QFont font() const;

    TextStyle withColor(const QColor &value) const;
    TextStyle withSize(double value) const;
    TextStyle withWeight(int value) const;
    TextStyle withLetterSpacing(double value) const;
    TextStyle withLineHeight(double value) const;

    friend bool operator==(const TextStyle &a, const TextStyle &b);
};

} // namespace melodeck
