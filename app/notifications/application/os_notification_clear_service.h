#pragma once

#include "registry/provider.h"

#include <memory>

namespace melodeck {

// Removes the system's notifications of an inbox item ("notification:" and the id) or of a
// conversation ("chat:conversation:" and the id). This desktop build posts none, so each
// call completes at once without effect.
class OsNotificationClearService
{
public:
    virtual ~OsNotificationClearService() = default;
    virtual void clearNotification(qint64) {}
    virtual void clearConversation(qint64) {}
    virtual void clearAll() {}
};

extern const Provider<std::shared_ptr<OsNotificationClearService>>
    osNotificationClearServiceProvider;

} // namespace melodeck
