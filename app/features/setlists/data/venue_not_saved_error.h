#pragma once

#include "core/state_error.h"

namespace melodeck {

// The service saved a set list's other fields but not the venue it was sent.
class VenueNotSavedError : public StateError
{
public:
    VenueNotSavedError() : StateError("The server did not save the selected venue for this set.") {}
};

} // namespace melodeck
