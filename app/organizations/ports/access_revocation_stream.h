#pragma once

#include "organizations/domain/realtime_access_revocation.h"
#include "registry/provider.h"

#include <QObject>

#include <memory>

namespace melodeck {

// A realtime socket's revocations, delivered synchronously to every listener. The set-list
// and chat socket clients publish what their "access_revoked" and refusal frames say here.
class AccessRevocationStream : public QObject
{
    Q_OBJECT
public:
    void publish(const RealtimeAccessRevocation &revocation) { Q_EMIT revoked(revocation); }

Q_SIGNALS:
    void revoked(const melodeck::RealtimeAccessRevocation &revocation);
};

extern const Provider<std::shared_ptr<AccessRevocationStream>> setlistAccessRevocationsProvider;
extern const Provider<std::shared_ptr<AccessRevocationStream>> chatAccessRevocationsProvider;

} // namespace melodeck
