#include "chat/conversation/conversation_overrides.h"

#include "chat/conversation/attachments/chat_attachment_picker_state.h"
#include "chat/models/conversation_chat_target.h"
#include "chat/providers/conversation_resolution_provider.h"
#include "chat/workflows/chat_attachment_share_workflow.h"
#include "features/setlists/ports/setlist_chat_pane_port.h"
#include "features/setlists/ports/setlist_chat_port.h"
#include "features/setlists/screens/setlists_screens_overrides.h"
#include "shell/main_screen/shell_navigator.h"

#include <QCoroSignal>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

// Resolves the set's conversation and shows it on a page, until the page goes.
QCoro::Task<void> openSetConversation(ProviderContainer &container, SetlistDetailResponse set)
{
    const auto resolver = container.read(conversationResolverProvider);
    auto resolving = resolver->resolveSetlist(set.id());
    const ConversationSummaryResponse summary = co_await resolving;
    const ConversationChatTarget target = ConversationChatTarget::fromSummary(summary);
    const QVariantMap properties{
        {u"target"_s,
         QVariantMap{{u"conversationId"_s, target.conversationId},
                     {u"type"_s, conversationTypeApiValue(target.type)},
                     {u"setlistId"_s, target.setlistId.value_or(set.id())},
                     {u"organizationId"_s,
                      target.organizationId ? QVariant(*target.organizationId) : QVariant()}}},
        {u"title"_s, summary.title().trimmed().isEmpty() ? set.title() : summary.title()}};
    QPointer<QObject> page =
        container.read(shellNavigatorProvider)
            ->push(QUrl(u"qrc:/Melodeck/Conversation/ConversationPanelPage.qml"_s), properties);
    if (!page)
        co_return;
    auto closed = qCoro(page.data(), &QObject::destroyed);
    co_await std::move(closed);
}

QCoro::Task<void> shareSetInConversation(ProviderContainer &container, SetlistDetailResponse set)
{
    auto sharing = shareSetlistInChat(container, std::move(set));
    co_await sharing;
}

} // namespace

std::vector<Override> conversationProviderOverrides()
{
    return {chatSongPickerDialogProvider.overrideWithValue(
                setlistsScreenUrl(u"AddSongsToSetlistDialog"_s)),
            // The set-list chat pane embeds this view.
            setlistConversationPanelProvider.overrideWithValue(
                QUrl(u"qrc:/Melodeck/Conversation/ConversationChatPanel.qml"_s)),
            setlistChatPortProvider.overrideWith([](Ref &ref) {
                SetlistChatPort port;
                port.openConversation = openSetConversation;
                // Sharing needs a conversation picker, which the chat screens bring.
                const ChatSharePicker picker = ref.watch(chatSharePickerProvider);
                if (picker.showModal || picker.pushThreadsPicker)
                    port.shareSetlist = shareSetInConversation;
                return port;
            })};
}

} // namespace melodeck
