#pragma once

#include <stdexcept>
#include <string>

namespace melodeck {

// A catalogue value of the wrong JSON kind, or a key that is missing.
class CatalogTypeError : public std::runtime_error
{
public:
    explicit CatalogTypeError(const std::string &what) : std::runtime_error(what) {}
};

} // namespace melodeck
