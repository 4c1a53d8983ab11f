#pragma once

#include <stdexcept>

namespace melodeck {

// The desktop client is not configured, or Google rejected it as a client.
class GoogleIdentityConfigurationException : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The browser did not come back to the loopback listener in time.
class GoogleIdentityTimeoutException : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// A step of the browser sign-in ended in a state it cannot go on from (fixed English texts).
class GoogleIdentityStateError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// A token that is not made of three dot-separated parts.
class GoogleIdentityFormatError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

} // namespace melodeck
