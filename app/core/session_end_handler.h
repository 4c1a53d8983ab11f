#pragma once

#include "registry/provider.h"

#include <QCoroTask>

#include <memory>

namespace melodeck {

// How the shared client ends a session it cannot keep: sign the user out, then replace
// the whole navigation stack with the sign-in root. The session subsystem fills it in by
// overriding sessionEndHandlerProvider.
class SessionEndHandler
{
public:
    virtual ~SessionEndHandler() = default;
    virtual QCoro::Task<void> logout() = 0;
    virtual QCoro::Task<void> resetToAuthRoot() = 0;
};

// Until overridden, both operations fail with "sessionEndHandlerProvider must be
// overridden" (the client logs that and the request still ends with its error).
extern const Provider<std::shared_ptr<SessionEndHandler>> sessionEndHandlerProvider;

} // namespace melodeck
