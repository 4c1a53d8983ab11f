#pragma once

#include "core/api_client_error.h"

#include <optional>

namespace melodeck {

// The organisation a refusal is about: looked up in the reply body, its `params`, the
// query, the JSON or form body and finally an "/organization/<id>" path.
std::optional<qint64> organizationIdFromError(const ApiClientError &error);
// Reports a 403 "ORG_FORBIDDEN" or a 404 "ORG_NOT_FOUND" to the forbidden-organisation
// stream; any other error is left alone. Never changes the error.
void reportLostOrganizationAccessIfNeeded(const ApiClientError &error);

} // namespace melodeck
