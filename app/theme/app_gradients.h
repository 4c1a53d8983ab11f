#pragma once

#include "theme/linear_gradient_spec.h"

#include <QString>

namespace melodeck::AppGradients {

// A songbook cover from its stored colour text: two colours joined by ";" make a
// diagonal two-colour gradient, one colour fades to itself at 60 % opacity.
LinearGradientSpec getSongbookGradient(const QString &coverColor);
LinearGradientSpec coverGradient(const QColor &color);

} // namespace melodeck::AppGradients
