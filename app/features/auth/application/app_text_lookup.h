#pragma once

#include "localization/app_text_lookup.h"

#include <QString>

#include <exception>

namespace melodeck {

// The translated message for a failure, or the generic error text when none applies.
QString apiFailureMessage(std::exception_ptr failure);

// The translation of `key` when the tables hold it, otherwise `fallback` unchanged, so
// that a missing key never shows the key itself.
QString authText(const QString &key, const QString &fallback);

} // namespace melodeck
