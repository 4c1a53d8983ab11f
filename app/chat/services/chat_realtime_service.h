#pragma once

#include "chat/models/api/chat_realtime_event.h"
#include "core/realtime_socket_client.h"
#include "organizations/domain/realtime_access_revocation.h"
#include "registry/provider.h"

#include <QLoggingCategory>

#include <memory>

namespace melodeck {

class AccessRevocationStream;

Q_DECLARE_LOGGING_CATEGORY(lcChatSocket)

// The one chat socket ("/ws/chat"): conversations subscribe by "conversation_id", it pings
// every 30 s, refreshes the token only after close code 4401, and without a token backs off
// and tries again. Events reach eventReceived once per event id; revocations ("access_revoked"
// and refusals of one conversation) drop the conversations' subscriptions and go on the
// revocation stream, which the organisation cleanup and the timelines hear. A refused or
// malformed frame is dropped and logged with the socket kept open.
//
//   auto socket = ref.read(chatRealtimeServiceProvider);
//   connect(socket.get(), &ChatRealtimeService::eventReceived, this, &X::onEvent);
//   socket->subscribe(conversationId);   // counted; connects on the first subscription
class ChatRealtimeService : public RealtimeSocketClient
{
    Q_OBJECT
public:
    ChatRealtimeService(RealtimeSocketSources sources, Clock &clock,
                        std::shared_ptr<AccessRevocationStream> revocations);

Q_SIGNALS:
    void eventReceived(const melodeck::ChatRealtimeEvent &event);

protected:
    void handleFrame(const Json &frame) override;

private:
    void handleEvent(const Json &frame);
    void handleControl(const Json &frame);
    void revoke(const RealtimeAccessRevocation &revocation);

    std::shared_ptr<AccessRevocationStream> m_revocations;
};

// One per registry; it disconnects whenever the session is anything but signed in.
extern const Provider<std::shared_ptr<ChatRealtimeService>> chatRealtimeServiceProvider;

} // namespace melodeck
