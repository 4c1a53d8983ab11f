#pragma once

#include "theme/linear_gradient_spec.h"

#include <QString>

#include <optional>

namespace melodeck {

// The disc behind a person's initials, from a stored accent value (any text).
LinearGradientSpec avatarThemeGradient(const QString &themeValue);
// Black or white initials for the same value.
QColor avatarThemeForeground(const QString &themeValue);

// The one initial shown for a person: the first name's first letter, else the last
// name's; names missing altogether are taken from the e-mail's local part ("jane.doe"
// gives J); "?" when nothing is left.
QString avatarInitials(const QString &firstName, const QString &lastName,
                       const std::optional<QString> &email);

} // namespace melodeck
