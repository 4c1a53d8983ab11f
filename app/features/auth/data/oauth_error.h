#pragma once

#include <QString>

namespace melodeck {

// An OAuth error code as the diagnostics may name it: one of the codes RFC 6749
// defines for these endpoints, else "unknown", so nothing the peer sent is logged.
QString oauthError(const QString &code);

} // namespace melodeck
