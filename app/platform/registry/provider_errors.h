#pragma once

#include <stdexcept>

namespace melodeck {

// Misuse of an API by the program itself ("must be overridden", "called twice"):
// fixed English texts, never retried by the registry.
class ProgrammingError : public std::logic_error
{
public:
    using std::logic_error::logic_error;
};

} // namespace melodeck
