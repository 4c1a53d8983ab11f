#pragma once

#include "core/text_lookup.h"

#include <QString>

#include <exception>
#include <optional>

namespace melodeck {

// The text a media failure shows the operator, by the first rule that applies: a media or
// image preparation failure by its key; nothing for an invalid slideshow item (already
// logged); "presentation.media_read_only" for missing rights; else the service's message,
// with "presentation.media_request_failed" as the fallback.
std::optional<QString> presentationMediaErrorMessage(std::exception_ptr failure,
                                                     const TextLookup &lookup);

} // namespace melodeck
