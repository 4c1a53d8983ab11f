#pragma once

#include <QString>

namespace melodeck {

// The translation of `key`, or `fallback` when the table has no entry for it.
QString trFallback(const QString &key, const QString &fallback);

} // namespace melodeck
