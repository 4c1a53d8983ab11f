#include "core/api_log.h"

Q_LOGGING_CATEGORY(lcApi, "melodeck.api", QtInfoMsg)
