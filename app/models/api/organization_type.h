#pragma once

#include <nlohmann/json.hpp>

namespace melodeck {

// The kind of group an organisation is.
enum class OrganizationType { church, band, choir, school, event, studio, other };

// Reads any JSON value: null or blank gives church, a known name (any case, trimmed) its member,
// anything else other. Never fails.
OrganizationType organizationTypeFromApi(const nlohmann::ordered_json &value);

} // namespace melodeck
