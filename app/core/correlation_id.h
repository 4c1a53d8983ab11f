#pragma once

#include <QString>

namespace melodeck {

// "mobile-", the UTC time in microseconds since 1970 in base 36, "-", and a process-wide
// sequence number in base 36 that grows with every id.
QString nextCorrelationId();

} // namespace melodeck
