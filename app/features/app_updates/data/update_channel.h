#pragma once

#include "method_channel/method_channel.h"

#include <QCoroTask>
#include <QString>
#include <QVariant>

namespace melodeck {

inline constexpr auto kAppUpdatesChannelName = "com.brightkelp.melodeck/app_updates";

// Calls `method` without arguments on the update channel and yields the answer's value.
// Throws PlatformChannelError for an error answer and MissingPluginError when the platform
// does not implement the channel.
QCoro::Task<QVariant> callUpdateChannel(std::shared_ptr<MethodMessenger> messenger, QString method);

} // namespace melodeck
