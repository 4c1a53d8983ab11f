#pragma once

#include "core/api_headers.h"

#include <QByteArray>

#include <nlohmann/json.hpp>

namespace melodeck {

// A reply of the service. `data` is the body decoded as JSON when the reply declares
// JSON (an object, a list, ...), the body as a JSON text otherwise, and null when empty.
struct ApiResponse
{
    int status = 0;
    ApiHeaders headers;
    nlohmann::ordered_json data;
    QByteArray rawBody;
};

} // namespace melodeck
