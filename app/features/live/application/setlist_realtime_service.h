#pragma once

#include "core/realtime_socket_client.h"
#include "features/live/domain/live_setlist_event.h"
#include "organizations/domain/realtime_access_revocation.h"
#include "registry/provider.h"

#include <QLoggingCategory>

#include <memory>

Q_DECLARE_LOGGING_CATEGORY(lcLiveRealtime)

namespace melodeck {

// The one socket for live set-list traffic ("/ws/setlist"): it exists only between
// connectForeground and disconnectForeground (the main screen's gate, which is announced on
// every change), carries the subscriptions of every watched set list, and turns frames into
// live events, lifecycle events (both de-duplicated in one window) and access revocations. A
// 4408 close reconnects at once; without a token it tries again after the back-off.
//
//   auto socket = container.read(setlistRealtimeServiceProvider);
//   connect(socket.get(), &SetlistRealtimeService::eventReceived, this, &X::apply);
//   socket->subscribe(setlistId);      // and unsubscribe when done
class SetlistRealtimeService : public RealtimeSocketClient
{
    Q_OBJECT
public:
    SetlistRealtimeService(RealtimeSocketSources sources, Clock &clock, QObject *parent = nullptr);

    // Turns the gate on (announcing it when it was off) and connects.
    void connectForeground();
    // Turns the gate off, announcing it, and closes the socket; the subscriptions stay.
    void disconnectForeground();
    // Also turns the gate off; every subscription is forgotten (sign-out).
    void disconnectAll() override;
    bool isForeground() const { return m_foreground; }

Q_SIGNALS:
    void eventReceived(const melodeck::LiveSetlistEvent &event);
    void lifecycleEventReceived(const melodeck::LiveSetlistLifecycleEvent &event);
    void foregroundChanged(bool foreground);
    void accessRevoked(const melodeck::RealtimeAccessRevocation &revocation);

protected:
    bool wantsConnection() const override { return m_foreground; }
    void handleFrame(const Json &frame) override;

private:
    void handleLifecycleFrame(const Json &frame);
    void handleEventFrame(const Json &frame);
    void handleControlFrame(const Json &frame);
    void revoke(const RealtimeAccessRevocation &revocation);

    bool m_foreground = false;
};

// Made on first use and kept for the registry's life: signing out disconnects it, signing in
// while the gate is on connects it, and its revocations go out on
// setlistAccessRevocationsProvider.
extern const Provider<std::shared_ptr<SetlistRealtimeService>> setlistRealtimeServiceProvider;

} // namespace melodeck
