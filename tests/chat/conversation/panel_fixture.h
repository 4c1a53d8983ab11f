/*
 * Puts a conversation panel on top of the timeline fixture, with a fake clipboard and a fake URL
 * opener in place of the real ones. A test calls open() first, which serves a page, loads the
 * conversations and attaches the panel; the panel pointer is null until then. After that frame(),
 * quiet() and waitUntil() move the work along.
 */
#pragma once

#include "../timeline_fixture.h"

#include "chat/conversation/list/chat_message_rows_model.h"
#include "chat/conversation/panel/conversation_chat_panel_state.h"
#include "components/app_toast_notifier.h"
#include "fake_url_opener.h"

#include <QSignalSpy>

#include <memory>

namespace melodeck::test {

// A separate base, listed before TimelineFixture, because withDevices() runs while that base's
// arguments are built and already needs both pointers. As plain members of PanelFixture they would
// not exist yet.
struct PanelDevices
{
    std::shared_ptr<FakeClipboard> clipboard = std::make_shared<FakeClipboard>();
    std::shared_ptr<FakeUrlOpener> urls = std::make_shared<FakeUrlOpener>();
};

// A conversation's panel on the fake service: user 7 signed in, another user 9 writing.
struct PanelFixture : PanelDevices, TimelineFixture
{
    explicit PanelFixture(ConversationChatTarget chatTarget = {3, ConversationType::org,
                                                               std::nullopt, 3},
                          std::vector<Override> extra = {})
        : TimelineFixture(chatTarget, withDevices(std::move(extra)))
    {
        // Accepts the chat socket before any panel can be active and try to connect.
        service.acceptWebSockets(QStringLiteral("/ws/chat"));
    }

    std::vector<Override> withDevices(std::vector<Override> overrides)
    {
        overrides.push_back(
            clipboardProvider.overrideWithValue(std::static_pointer_cast<Clipboard>(clipboard)));
        overrides.push_back(
            urlOpenerProvider.overrideWithValue(std::static_pointer_cast<UrlOpener>(urls)));
        return overrides;
    }

    // Builds the panel (active or not) over `page` and waits for the first load.
    bool open(Json page, bool active = true)
    {
        // The page is served before anything is loaded, and the toast host is attached before the
        // panel. Target and active state are set before attach(), so the panel starts with both
        // known.
        serveOnePage(std::move(page));
        if (!loadThreads())
            return false;
        container().notifier(appToastProvider).attachHost();
        panel = std::make_unique<ConversationChatPanelState>();
        panel->setTarget(target);
        panel->setActive(active);
        panel->attach(container());
        return waitUntil([&] { return panel->hasData(); }) && frame();
    }
    // The next frame, and the turns of the event loop it queues.
    bool frame()
    {
        // The first settle lets pending events queue their work, flush() runs the queued frame,
        // and the second settle handles what that frame set off.
        registry.settle();
        container().scheduler().flush();
        registry.settle();
        return true;
    }
    // Until the requests under way have reached the service.
    bool quiet()
    {
        // Starts at -1, which no count equals, so at least one round runs. If 3 requests become 4
        // during the first round and stay at 4 in the second, the loop ends after two. It gives up
        // after 200 rounds.
        qsizetype seen = -1;
        for (int turns = 0; turns < 200 && seen != service.requests().size(); ++turns) {
            seen = service.requests().size();
            for (int i = 0; i < 5; ++i)
                frame();
        }
        return true;
    }
    bool subscribed()
    {
        // Does not wait for a socket to appear: one must already be open when this is called. It
        // then waits for the panel's first frame to arrive there.
        return !service.webSockets().isEmpty() &&
               waitUntil([&] { return !service.webSockets().first()->received().isEmpty(); });
    }
    void send(const Json &frame) { service.webSockets().last()->sendJson(frame); }
    int reads() { return count(QStringLiteral("POST"), readPath()); }
    std::optional<qint64> activeId() { return container().read(activeConversationIdProvider); }
    ChatMessageRowsModel &rows() { return *panel->rows(); }
    QVariant row(int index, int role) { return rows().data(rows().index(index), role); }
    QString toast()
    {
        const auto state = container().read(appToastProvider);
        return state.toast ? state.toast->message : QString();
    }

    // Declared in the derived fixture, so it is destroyed before the registry and the service in
    // the bases, which it uses.
    std::unique_ptr<ConversationChatPanelState> panel;
};

} // namespace melodeck::test
