#pragma once

#include <QColor>
#include <QString>

namespace melodeck {

// The user's accent: the gradient pair, a very light tint and the name's translation key.
struct ButtonThemeColors
{
    QColor primary;
    QColor secondary;
    QColor specular;
    QString labelKey;

    friend bool operator==(const ButtonThemeColors &, const ButtonThemeColors &) = default;
};

} // namespace melodeck
