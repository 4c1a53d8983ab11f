#pragma once

#include <QString>

namespace melodeck {

// Deprecated language and country codes replaced by their successors (as the IANA
// language subtag registry lists them). Codes are given and returned in their usual case.
QString canonicalLanguageCode(const QString &lowerCaseLanguage);
QString canonicalCountryCode(const QString &upperCaseCountry);

} // namespace melodeck
