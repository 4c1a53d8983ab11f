#pragma once

#include <QLoggingCategory>

// The shared client's diagnostic lines. No line carries a token value.
Q_DECLARE_LOGGING_CATEGORY(lcApi)
