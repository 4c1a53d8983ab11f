#pragma once

#include <QString>

namespace melodeck {

enum class CatalogParseStatus { valid, ambiguous, invalid };

// "CatalogParseStatus." followed by the member name.
QString toString(CatalogParseStatus status);

} // namespace melodeck
