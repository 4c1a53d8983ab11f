#pragma once

#include <stdexcept>

namespace melodeck {

// An operation that cannot run in the present state ("Missing refresh token").
class StateError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

} // namespace melodeck
