#pragma once

#include <QString>

#include <exception>

namespace melodeck {

// A short text of a failure for log lines: the kind, status and error code of a client
// error (never a body), or the message of any other error with tokens redacted.
QString failureSummary(std::exception_ptr failure);

} // namespace melodeck
