#pragma once

#include <QString>

namespace melodeck {

// The e-mail address inside a Melodeck access token (trimmed, lower-cased). Throws
// GoogleIdentityFormatError "Invalid Melodeck token" or "Missing Melodeck email".
QString melodeckTokenEmail(const QString &accessToken);

} // namespace melodeck
