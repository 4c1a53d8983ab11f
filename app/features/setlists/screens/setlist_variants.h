#pragma once

#include "models/api/setlist_detail_response.h"
#include "models/api/setlist_response.h"

#include <QVariant>

#include <optional>

namespace melodeck {

// A set list as QML hands it over: a SetlistResponse or a SetlistDetailResponse; none for
// anything else.
std::optional<SetlistResponse> setlistFromVariant(const QVariant &value);
std::optional<SetlistDetailResponse> setlistDetailFromVariant(const QVariant &value);

} // namespace melodeck
