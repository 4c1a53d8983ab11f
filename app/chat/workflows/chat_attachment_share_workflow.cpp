/*
 * Takes a song, songbook or set list to the picker where the user chooses a conversation. Each
 * public share function maps its item onto attachment fields, share has withOrganization complete
 * them, and openSharePicker then chooses between the modal and the threads screen. The
 * organisation look-up can suspend, and the calling screen or the container may be destroyed
 * meanwhile, so both are held through QPointer and tested before the picker opens.
 */
#include "chat/workflows/chat_attachment_share_workflow.h"

#include "components/app_toast_notifier.h"
#include "core/api_error_message.h"
#include "features/auth/application/app_text_lookup.h"
#include "localization/translator.h"
#include "organizations/application/organizations_notifier.h"

#include <QGuiApplication>
#include <QLoggingCategory>
#include <QPointer>
#include <QWindow>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace melodeck {

Q_LOGGING_CATEGORY(lcChatShare, "melodeck.chat.share", QtInfoMsg)

namespace {

// Windows at least this wide take the modal.
constexpr double kModalPickerWidth = 600;

// The match is copied out, so the result stays valid after the list is gone.
std::optional<OrganizationResponse> findOrganization(const QList<OrganizationResponse> &list,
                                                     qint64 organizationId)
{
    const auto found = std::ranges::find(list, organizationId, &OrganizationResponse::id);
    return found == list.end() ? std::nullopt : std::optional(*found);
}

// The organisation's name and image on the attachment; a personal item is refused. Nothing
// when the calling screen went during the look-up.
QCoro::Task<std::optional<ConversationMessageAttachment>>
withOrganization(ProviderContainer &container, QPointer<QObject> caller,
                 ConversationMessageAttachment::Fields fields)
{
    // Taken before the first suspension: the container reference may dangle after a co_await, so
    // from there on the container is reached through this pointer.
    const QPointer<ProviderContainer> guarded(&container);
    if (!fields.organizationId) {
        container.notifier(appToastProvider)
            .showErrorToast(Tr::t(u"chat.attachment_personal_item"_s));
        co_return std::nullopt;
    }
    std::optional<OrganizationResponse> organization;
    try {
        auto lookup = organizationFor(container, *fields.organizationId);
        organization = co_await lookup;
    } catch (...) {
        // With the screen or the container gone, the failure ends quietly. The message has to be
        // built inside the handler, because std::current_exception yields the error only while it
        // is being handled.
        if (guarded && caller) {
            guarded->notifier(appToastProvider)
                .showErrorToast(buildApiErrorMessage(std::current_exception(),
                                                     Tr::t(u"chat.load_error"_s), appTextLookup()));
        }
        co_return std::nullopt;
    }
    // The calling screen went, alone or with its registry.
    if (!guarded || !caller)
        co_return std::nullopt;
    // An organisation absent from the loaded list is no error: the share goes on with the name and
    // image left as they came.
    if (organization) {
        fields.organizationName = organization->name();
        fields.organizationImageUrl = organization->imageUrl();
    }
    fields.isAccessible = true;
    co_return ConversationMessageAttachment(std::move(fields));
}

double mainWindowWidth()
{
    // Windows with a transient parent, such as dialogs over another window, are passed over so
    // that their width does not decide. With no match the answer is 1280, which is above the modal
    // limit.
    const auto windows = QGuiApplication::topLevelWindows();
    const auto shown = std::ranges::find_if(
        windows, [](QWindow *window) { return window->isVisible() && !window->transientParent(); });
    return shown == windows.end() ? 1280 : (*shown)->width();
}

QCoro::Task<> share(ProviderContainer &container, QObject *caller,
                    ConversationMessageAttachment::Fields fields, bool useModalPicker)
{
    const QPointer<ProviderContainer> guarded(&container);
    const QPointer<QObject> screen(caller);
    auto building = withOrganization(container, screen, std::move(fields));
    const std::optional<ConversationMessageAttachment> attachment = co_await building;
    // An empty attachment means that the share was refused, failed or lost its screen;
    // withOrganization has by then shown whatever toast was due.
    if (attachment && guarded && screen)
        openSharePicker(*guarded, *attachment, useModalPicker);
}

} // namespace

const Provider<ChatSharePicker> chatSharePickerProvider{u"chatSharePickerProvider"_s,
                                                        [](Ref &) { return ChatSharePicker{}; }};

// The provider holds a function and not a number, so the width is measured at each share and
// follows later resizing.
const Provider<std::function<double()>> chatShareWindowWidthProvider{
    u"chatShareWindowWidthProvider"_s,
    [](Ref &) { return std::function<double()>(mainWindowWidth); }};

QCoro::Task<std::optional<OrganizationResponse>> organizationFor(ProviderContainer &container,
                                                                 qint64 organizationId)
{
    // A held list answers without suspending. When it lacks the organisation, the search is
    // repeated in the list the notifier's future delivers; an error from that future passes to the
    // caller.
    const auto held = loadedValue(container.read(organizationsApiProvider));
    if (held) {
        if (auto found = findOrganization(*held, organizationId))
            co_return found;
    }
    auto loading = container.notifier(organizationsApiProvider).future();
    const QList<OrganizationResponse> loaded = co_await loading;
    co_return findOrganization(loaded, organizationId);
}

void openSharePicker(ProviderContainer &container, const ConversationMessageAttachment &attachment,
                     bool useModalPicker)
{
    const ChatSharePicker picker = container.read(chatSharePickerProvider);
    // At 599 the threads screen is pushed, at 600 the modal opens. When useModalPicker is set, the
    // width is not asked for at all.
    const bool modal =
        useModalPicker || container.read(chatShareWindowWidthProvider)() >= kModalPickerWidth;
    // This refers into the local picker, which must therefore stay in scope until the call below
    // is done.
    const auto &open = modal ? picker.showModal : picker.pushThreadsPicker;
    // Calling an empty std::function would throw std::bad_function_call, so an unset picker is
    // logged instead.
    if (!open) {
        qCInfo(lcChatShare) << "the share picker comes with the chat screens";
        return;
    }
    open(container, attachment);
}

QCoro::Task<> shareSongInChat(ProviderContainer &container, QObject *caller, SongResponse song)
{
    // Songs take the modal at any width, as the final argument shows; set lists do the same.
    auto sharing = share(container, caller,
                         {.type = ConversationAttachmentType::song,
                          .songId = song.id(),
                          .title = song.title(),
                          .author = song.author(),
                          .originalKey = song.originalKey(),
                          .organizationId = song.organizationId()},
                         true);
    co_await sharing;
}

QCoro::Task<> shareSongbookInChat(ProviderContainer &container, QObject *caller,
                                  SongbookResponse songbook, bool useModalPicker)
{
    auto sharing = share(container, caller,
                         {.type = ConversationAttachmentType::songbook,
                          .songbookId = songbook.id(),
                          .title = songbook.name(),
                          .coverColor = songbook.coverColor(),
                          .coverIcon = songbook.coverIcon(),
                          .coverImageUrl = songbook.coverImageUrl(),
                          .songCount = songbook.songCount(),
                          .organizationId = songbook.organizationId()},
                         useModalPicker);
    co_await sharing;
}

QCoro::Task<> shareSetlistInChat(ProviderContainer &container, QObject *caller,
                                 SetlistDetailResponse setlist)
{
    // A missing song count falls back to the songs held in the detail: no count and 12 songs gives
    // 12, while a given count of 0 stays 0.
    auto sharing = share(
        container, caller,
        {.type = ConversationAttachmentType::setlist,
         .setlistId = setlist.id(),
         .title = setlist.title(),
         .songCount = setlist.songCount().value_or(static_cast<qint64>(setlist.songs().size())),
         .performanceDate = setlist.performanceDate(),
         .setType = wireForm(setlist.setType()),
         .organizationId = setlist.organizationId()},
        true);
    co_await sharing;
}

} // namespace melodeck
