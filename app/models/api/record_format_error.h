#pragma once

#include <stdexcept>
#include <string>

namespace melodeck {

// Raised when a reply does not have the shape a record requires; no record is built.
class RecordFormatError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

} // namespace melodeck
