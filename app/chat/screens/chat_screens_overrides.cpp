/*
 * Connects the chat screens to the rest of the app by building a list of provider overrides,
 * through which other features reach chat by ports and hooks without including its screens. The
 * helpers in the unnamed namespace are the functions behind those ports: one resolves and pushes a
 * set's conversation, three forward to the share workflow, and one pushes the thread picker. Most
 * are coroutines that take their data by value, as they may still run after the caller has
 * returned.
 */
#include "chat/screens/chat_screens_overrides.h"

#include "chat/chat_overrides.h"
#include "chat/conversation/panel/composer_draft_carry.h"
#include "chat/models/conversation_chat_target.h"
#include "chat/providers/conversation_resolution_provider.h"
#include "chat/screens/conversation/conversation_target_input.h"
#include "chat/screens/share/chat_share_modal_state.h"
#include "chat/screens/threads/chat_screen_sources.h"
#include "chat/workflows/chat_attachment_share_workflow.h"
#include "features/setlists/ports/setlist_chat_pane_port.h"
#include "features/setlists/ports/setlist_chat_port.h"
#include "features/songbooks/songbook_chat_share.h"
#include "features/viewer/song_preview_hooks.h"
#include "shell/main_screen/shell_navigator.h"
#include "shell/ports/chat_screens_port.h"

#include <QCoroSignal>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace melodeck {

QUrl chatScreenUrl(const QString &name)
{
    return QUrl(u"qrc:/Melodeck/Chat/%1.qml"_s.arg(name));
}

namespace {

// Resolves the set's conversation and pushes its page, until the page goes. From the set's
// own page the information offers no way back to the set.
QCoro::Task<void> openSetConversation(ProviderContainer &container, SetlistDetailResponse set)
{
    const auto resolver = container.read(conversationResolverProvider);
    auto resolving = resolver->resolveSetlist(set.id());
    const ConversationSummaryResponse summary = co_await resolving;
    QVariantMap properties =
        conversationScreenProperties(summary, set.title(), std::nullopt, false);
    // The page needs the set's id even if the summary does not carry one, so the id of the set
    // that was asked for fills the gap.
    if (!summary.setlistId())
        properties.insert(u"setlistId"_s, set.id());
    // Held in a QPointer because the navigator's page can be destroyed independently of this
    // coroutine.
    QPointer<QObject> page = container.read(shellNavigatorProvider)
                                 ->pushNamed(chatScreenUrl(u"ConversationChatScreen"_s), properties,
                                             chatConversationRouteName(summary.conversationId()));
    // Without a page there is no signal to wait for, so the task ends right away.
    if (!page)
        co_return;
    // Waiting for the page's destruction keeps the task unfinished for as long as the conversation
    // is open, so whoever awaits it continues only after the page has gone.
    auto closed = qCoro(page.data(), &QObject::destroyed);
    co_await std::move(closed);
}

// Gives the share workflow the shape the set list port expects. Awaiting the inner task makes this
// one end, or fail, together with it.
QCoro::Task<void> shareSetInConversation(ProviderContainer &container, QObject *caller,
                                         SetlistDetailResponse set)
{
    auto sharing = shareSetlistInChat(container, caller, std::move(set));
    co_await sharing;
}

QCoro::Task<> shareSong(ProviderContainer &container, QObject *caller, SongResponse song)
{
    auto sharing = shareSongInChat(container, caller, std::move(song));
    co_await sharing;
}

// `modal` is passed straight on to the workflow. The songbook is a copy that belongs to this frame
// and can be moved from.
QCoro::Task<> shareSongbook(ProviderContainer &container, QObject *caller,
                            SongbookResponse songbook, bool modal)
{
    auto sharing = shareSongbookInChat(container, caller, std::move(songbook), modal);
    co_await sharing;
}

// The attachment is wrapped in a QVariant because page properties travel as a variant map; the key
// has to match the name of a property on the threads screen.
void pushThreadsPicker(ProviderContainer &container,
                       const ConversationMessageAttachment &attachment)
{
    container.read(shellNavigatorProvider)
        ->push(chatScreenUrl(u"ChatThreadsScreen"_s),
               {{u"initialAttachment"_s, QVariant::fromValue(attachment)}});
}

} // namespace

std::vector<Override> chatScreensProviderOverrides()
{
    std::vector<Override> overrides;
    ChatScreensPort screens;
    screens.workspace = chatScreenUrl(u"ChatsWorkspaceScreen"_s);
    screens.threadsScreen = chatScreenUrl(u"ChatThreadsScreen"_s);
    screens.conversationScreen = chatScreenUrl(u"ConversationChatScreen"_s);
    // Finds the conversation to carry over in two steps: the carry provider names an id, then the
    // thread is looked up by it. The result is empty if there is no id or no thread is found for
    // it, so an id alone is not enough.
    screens.carryOver = [](ProviderContainer &container) -> std::optional<ConversationSummary> {
        const std::optional<qint64> shown = container.read(composerDraftCarryProvider)->carryOver();
        const auto summary = shown ? findChatThread(container, *shown) : std::nullopt;
        return summary ? std::optional(shellSummaryOf(*summary)) : std::nullopt;
    };
    overrides.push_back(chatScreensPortProvider.overrideWithValue(screens));

    ChatSharePicker picker;
    picker.showModal = showChatShareModal;
    picker.pushThreadsPicker = pushThreadsPicker;
    overrides.push_back(chatSharePickerProvider.overrideWithValue(picker));
    overrides.push_back(
        songPreviewChatShareHookProvider.overrideWithValue(SongPreviewChatShareHook(shareSong)));
    // The hook returns nothing, so the lambda starts the coroutine and drops its task, which runs
    // on. It receives the songbook by reference, but shareSongbook takes it by value, and that
    // copy is what remains once this call has returned.
    overrides.push_back(shareSongbookInChatProvider.overrideWithValue(
        ShareSongbookInChat([](ProviderContainer &container, QObject *caller,
                               const SongbookResponse &songbook, bool modalPicker) {
            auto sharing = shareSongbook(container, caller, songbook, modalPicker);
            static_cast<void>(sharing);
        })));

    // Built by a function and not given as a fixed value, because it depends on the share picker
    // in force. Sharing a set is offered if the picker has at least one of its two ways to choose
    // a conversation; with neither, shareSetlist is left unassigned, while opening a conversation
    // is available regardless.
    overrides.push_back(setlistChatPortProvider.overrideWith([](Ref &ref) {
        SetlistChatPort port;
        port.openConversation = openSetConversation;
        const ChatSharePicker sharing = ref.watch(chatSharePickerProvider);
        if (sharing.showModal || sharing.pushThreadsPicker)
            port.shareSetlist = shareSetInConversation;
        return port;
    }));
    overrides.push_back(setlistChatInfoViewsProvider.overrideWithValue(SetlistChatInfoViews{
        chatScreenUrl(u"ChatInfoPane"_s), chatScreenUrl(u"ChatInfoButtonAvatar"_s)}));
    return overrides;
}

} // namespace melodeck
