/*
 * Decides what a tap on a chat attachment leads to. chatAttachmentOpenPlan makes the choice from
 * type, id, accessibility and window width without side effects; the QML singleton then sends the
 * navigation commands itself and returns the remaining actions as a map for QML to carry out.
 */
#include "chat/conversation/attachments/chat_attachment_opening.h"

#include "chat/conversation/attachments/chat_attachment_picker_state.h"
#include "chat/providers/chat_navigation_providers.h"
#include "registry/provider_container.h"
#include "registry/qml_holder.h"

#include <QLoggingCategory>
#include <QQmlEngine>

using namespace Qt::StringLiterals;

namespace melodeck {

// The threshold lets info messages through by default, such as the one in songPickerUrl, and keeps
// debug ones off.
Q_LOGGING_CATEGORY(lcChatAttachments, "melodeck.chat.attachments", QtInfoMsg)

ChatAttachmentOpenPlan chatAttachmentOpenPlan(const QString &type, std::optional<qint64> targetId,
                                              bool accessible, double windowWidth)
{
    using Action = ChatAttachmentOpenPlan::Action;
    if (!accessible || !targetId)
        return {};
    // The limit itself is wide: at 600 a set list is opened by command, at 599 by a page with its
    // id in the properties.
    const bool wide = windowWidth >= kChatWideWindow;
    const qint64 id = *targetId;
    if (type == u"setlist"_s) {
        if (wide)
            return {Action::setlistCommand, {}, {}};
        return {Action::page,
                QUrl(u"qrc:/Melodeck/Setlists/SetlistDetailScreen.qml"_s),
                {{u"setlistId"_s, id}}};
    }
    if (type == u"songbook"_s) {
        if (wide)
            return {Action::songbookCommand, {}, {}};
        return {Action::page,
                QUrl(u"qrc:/Melodeck/Songbooks/SongbookScreen.qml"_s),
                {{u"songbookId"_s, id}}};
    }
    // Any type other than the two above is treated as a song.
    if (wide)
        return {Action::songOverlay, {}, {{u"songId"_s, id}, {u"songs"_s, QVariantList()}}};
    return {Action::page,
            QUrl(u"qrc:/Melodeck/Viewer/SongPreviewScreen.qml"_s),
            {{u"songId"_s, id}, {u"hostMode"_s, u"route"_s}}};
}

QVariantMap ChatAttachmentOpening::plan(const QVariantMap &attachment, double windowWidth)
{
    using Action = ChatAttachmentOpenPlan::Action;
    bool ok = false;
    // A missing or non-numeric id leaves ok false and becomes nullopt, which yields the none
    // action. The command cases below can therefore use id directly.
    const qint64 id = attachment.value(u"targetId"_s).toLongLong(&ok);
    const ChatAttachmentOpenPlan plan = chatAttachmentOpenPlan(
        attachment.value(u"type"_s).toString(), ok ? std::optional(id) : std::nullopt,
        attachment.value(u"accessible"_s).toBool(), windowWidth);
    ProviderContainer *container = containerForEngine(qmlEngine(this));
    switch (plan.action) {
    case Action::none:
        return {{u"action"_s, u"none"_s}};
    case Action::setlistCommand:
        if (container)
            container->notifier(chatAttachmentNavigationProvider).openSetlist(id);
        return {{u"action"_s, u"command"_s}};
    case Action::songbookCommand:
        if (container)
            container->notifier(chatAttachmentNavigationProvider).openSongbook(id);
        return {{u"action"_s, u"command"_s}};
    case Action::songOverlay:
        return {{u"action"_s, u"songOverlay"_s}, {u"properties"_s, plan.properties}};
    case Action::page:
        return {{u"action"_s, u"page"_s},
                {u"page"_s, plan.page.toString()},
                {u"properties"_s, plan.properties}};
    }
    // Reached only by a value outside the enumerators, since each case returns.
    return {{u"action"_s, u"none"_s}};
}

} // namespace melodeck

namespace melodeck {

QString ChatAttachmentOpening::songPickerUrl()
{
    ProviderContainer *container = containerForEngine(qmlEngine(this));
    const QUrl url = container ? container->read(chatSongPickerDialogProvider) : QUrl();
    // An empty URL is an expected state, so it is logged as information and QML receives an empty
    // string.
    if (url.isEmpty())
        qCInfo(lcChatAttachments) << "the set lists' song picker is not there yet";
    return url.toString();
}

} // namespace melodeck
