#pragma once

#include "core/text_lookup.h"

#include <QString>

#include <exception>

namespace melodeck {

// The interface language's translation lookup, as the error messages of the shared client use it.
TextLookup appTextLookup();

// The translated message for a failure, or the generic error text when none applies.
QString apiFailureMessage(std::exception_ptr failure);

// The translation of `key` when the tables hold it, otherwise `fallback` unchanged, so
// that a missing key never shows the key itself.
QString authText(const QString &key, const QString &fallback);

} // namespace melodeck
