#pragma once

#include "registry/provider_errors.h"

namespace melodeck {

// Something was used before start-up set it up (the configuration file, for one).
class NotInitializedError : public ProgrammingError
{
public:
    using ProgrammingError::ProgrammingError;
};

} // namespace melodeck
