#pragma once

#include <QLoggingCategory>

// The device registration and push handling: "[notification_devices] ..." debug lines and
// their failures.
Q_DECLARE_LOGGING_CATEGORY(lcDeviceRegistration)
