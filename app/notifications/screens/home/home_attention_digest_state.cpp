/*
 * Gathers the digest's cards in one pass, update(), which reads its providers and the home's
 * inputs afresh instead of patching single cards. Changes of an input, a listened provider, a
 * followed import's details or the language request that pass through m_recompute; attached() runs
 * it directly. The pass fills HomeAttentionDigestInputs, lets homeAttentionCards choose the cards
 * and their order, and then builds a map for each. Live and notification cards point back into the
 * input lists by index, so the lists handed over must stay in step with m_liveSessions and
 * m_notifications.
 */
#include "notifications/screens/home/home_attention_digest_state.h"

#include "async/coalesced_call.h"
#include "features/song_import/application/imported_songs_notifier.h"
#include "features/song_import/application/song_import_history_notifier.h"
#include "localization/translator.h"
#include "notifications/application/announcements_notifier.h"
#include "notifications/domain/home_attention_rules.h"
#include "notifications/ports/home_attention_ports.h"
#include "notifications/presentation/home_attention_cards.h"
#include "notifications/screens/home/import_issue_content.h"
#include "shell/ports/import_port.h"

#include <QColor>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

QString cardKind(HomeAttentionCard::Kind kind)
{
    using Kind = HomeAttentionCard::Kind;
    // No default case, so a compiler that warns about unhandled enum values points out a new kind;
    // without a case it would go out as "invitations".
    switch (kind) {
    case Kind::update:
        return u"update"_s;
    case Kind::announcements:
        return u"announcements"_s;
    case Kind::importActivity:
        return u"importActivity"_s;
    case Kind::chat:
        return u"chat"_s;
    case Kind::live:
        return u"live"_s;
    case Kind::notification:
        return u"notification"_s;
    case Kind::invitations:
        break;
    }
    return u"invitations"_s;
}

std::optional<NotificationResponse> notificationOf(const QVariant &value)
{
    if (!value.canConvert<NotificationResponse>())
        return std::nullopt;
    return value.value<NotificationResponse>();
}

QVariantMap reminderTexts(const NotificationResponse &notification)
{
    // A message of blanks only counts as empty and gives way to the general description.
    const QString message = notification.message().trimmed();
    return {{u"attentionKind"_s, u"setReminder"_s},
            {u"title"_s, Tr::t(u"dashboard.attention_reminder_title"_s)},
            {u"description"_s,
             message.isEmpty() ? Tr::t(u"dashboard.attention_reminder_desc"_s) : message},
            {u"windowLabel"_s, reminderWindowLabel(notification.type())},
            {u"actionLabel"_s, Tr::t(u"dashboard.attention_reminder_action"_s)}};
}

QVariantMap importTexts(const ImportIssueContent &content)
{
    QVariantList chips;
    // Without loaded details the counts are zero because they are unknown, so no chip is made from
    // them.
    if (content.hasLoadedDetails) {
        for (const ImportIssueChip &chip :
             importIssueChips(content.importedSongCount, content.reviewSongCount,
                              content.failedItemCount, content.skippedItemCount)) {
            chips.append(QVariantMap{{u"key"_s, chip.labelKey},
                                     {u"text"_s, Tr::plural(chip.labelKey, chip.count)},
                                     {u"color"_s, QColor::fromRgba(chip.color)}});
        }
    }
    return {{u"attentionKind"_s, u"importIssue"_s},
            {u"title"_s, content.title},
            {u"description"_s, content.description},
            {u"actionLabel"_s, content.actionLabel},
            {u"reviewSongCount"_s, content.reviewSongCount},
            {u"hasLoadedDetails"_s, content.hasLoadedDetails},
            {u"chips"_s, chips}};
}

} // namespace

HomeAttentionDigestState::HomeAttentionDigestState(QObject *parent)
    : ScreenState(parent), m_recompute(std::make_unique<CoalescedCall>(this, [this] { update(); }))
{
    // The input properties are MEMBER properties without setters of their own, so the notify
    // signal sent when a value changes is the place to catch it.
    connect(this, &HomeAttentionDigestState::inputsChanged, this,
            [this] { m_recompute->request(); });
}

// Defined here, where CoalescedCall is complete, because the header only declares it and the
// unique_ptr needs its destructor.
HomeAttentionDigestState::~HomeAttentionDigestState() = default;

void HomeAttentionDigestState::attached()
{
    const auto onChange = [this](const auto &, const auto &) { m_recompute->request(); };
    listen(announcementsProvider, onChange);
    listen(homeAttentionUpdateProvider, onChange);
    listen(homeAttentionImportCardsProvider, onChange);
    listen(songImportStatusPortProvider, onChange);
    listen(importReviewImportIdsPortProvider, onChange);
    listen(importedSongsProvider, onChange);
    update();
}

QVariantMap HomeAttentionDigestState::notificationCard(const QVariant &value,
                                                       const QSet<qint64> &reviewImportIds)
{
    const auto notification = notificationOf(value);
    // An empty map tells update() to leave the card out.
    if (!notification)
        return {};
    const auto kind = homeAttentionKindFor(*notification, reviewImportIds);
    QVariantMap card;
    if (kind == HomeAttentionNotificationKind::setReminder) {
        card = reminderTexts(*notification);
    } else {
        // A notification without an import id can still end up here; it gets the generic texts.
        const std::optional<qint64> importId = homeAttentionImportId(*notification);
        card = importTexts(importId ? contentOf(*importId) : genericImportIssueContent());
    }
    card.insert(u"notification"_s, value);
    return card;
}

// The generic texts while the details load or after they failed.
ImportIssueContent HomeAttentionDigestState::contentOf(qint64 importId)
{
    const auto detail = registry()->read(songImportDetailProvider(importId));
    // Details that have both a value and an error are treated as failed.
    if (!detail.hasValue() || detail.hasError())
        return genericImportIssueContent();
    const ImportedSongsState songs = registry()->read(importedSongsProvider);
    return importIssueContent(detail.value(), songs.reviewBatches.find(importId));
}

void HomeAttentionDigestState::followImports(const QSet<qint64> &importIds)
{
    // With 3 and 5 followed and 5 and 8 wanted, 3 is erased, 5 keeps its subscription untouched
    // and 8 gets a new one. erase() returns the next entry, so the iterator stays valid.
    for (auto it = m_importContents.begin(); it != m_importContents.end();) {
        if (importIds.contains(it->first))
            ++it;
        else
            it = m_importContents.erase(it);
    }
    for (qint64 id : importIds) {
        if (m_importContents.contains(id))
            continue;
        m_importContents.emplace(
            id, registry()->listen(songImportDetailProvider(id),
                                   [this](const auto &, const auto &) { m_recompute->request(); }));
    }
}

void HomeAttentionDigestState::update()
{
    // An input set early can request a pass before there is a registry; attached() makes up for
    // it.
    if (!registry())
        return;
    ProviderContainer &container = *registry();
    const AnnouncementsState announcements = container.read(announcementsProvider);
    const std::optional<HomeAttentionUpdate> offered = container.read(homeAttentionUpdateProvider);
    const HomeAttentionImportCards importCards = container.read(homeAttentionImportCardsProvider);
    const RunningSongImport running = container.read(songImportStatusPortProvider);
    const QSet<qint64> reviewImportIds = container.read(importReviewImportIdsPortProvider);

    HomeAttentionDigestInputs inputs;
    // An offer without a card to draw does not count. The update case below dereferences offered,
    // so it relies on getting that card only when updateId is set.
    if (offered && !offered->card.isEmpty())
        inputs.updateId = offered->id;
    inputs.hasHomeAnnouncements = !announcements.homeItems().isEmpty();
    inputs.announcementsUserId = announcements.userId;
    inputs.importActive = running.active && !importCards.activityCard.isEmpty();
    inputs.unreadChatCount = m_unreadChatCount;
    for (const QVariant &session : m_liveSessions)
        inputs.liveSetlistIds.append(session.toMap().value(u"setlistId"_s).toLongLong());
    QSet<qint64> followed;
    for (const QVariant &value : m_notifications) {
        const auto notification = notificationOf(value);
        // A value that is no notification still takes its place, with id 0 and no import id, so
        // that card.index names the same entry in m_notifications.
        inputs.notificationIds.append(notification ? notification->id() : 0);
        const std::optional<qint64> importId =
            notification ? homeAttentionImportId(*notification) : std::nullopt;
        inputs.notificationImportIds.append(importId);
        // The running import is left out, and so are reminders: with import 7 running and issues
        // for 7 and 9, followed is {9}. It is a set, since several notifications may name one
        // import.
        if (importId && importId != running.currentImportId &&
            homeAttentionKindFor(*notification, reviewImportIds) ==
                HomeAttentionNotificationKind::importIssue)
            followed.insert(*importId);
    }
    inputs.activeImportId = running.currentImportId;
    inputs.pendingInvitationCount = m_pendingInvitationCount;
    // Done before the cards are built, so that contentOf reads followed details that are already
    // being listened to.
    followImports(followed);

    QVariantList cards;
    for (const HomeAttentionCard &card : homeAttentionCards(inputs)) {
        QVariantMap map;
        switch (card.kind) {
        case HomeAttentionCard::Kind::update:
            map = {{u"update"_s, offered->update}, {u"card"_s, offered->card}};
            break;
        case HomeAttentionCard::Kind::announcements:
            break;
        case HomeAttentionCard::Kind::importActivity:
            map = {{u"card"_s, importCards.activityCard}};
            break;
        case HomeAttentionCard::Kind::chat:
            map = {{u"count"_s, m_unreadChatCount},
                   {u"bubble"_s, attentionCountBubble(m_unreadChatCount)},
                   {u"title"_s,
                    Tr::plural(u"dashboard.what_changed_unread_chats"_s, m_unreadChatCount)},
                   {u"description"_s, Tr::t(u"dashboard.what_changed_unread_chats_desc"_s)}};
            break;
        case HomeAttentionCard::Kind::live: {
            // An index out of range gives an empty session here, and with it the general title.
            const QVariantMap session = m_liveSessions.value(card.index).toMap();
            const QString title = session.value(u"setlistTitle"_s).toString().trimmed();
            map = {
                {u"session"_s, session},
                {u"title"_s, title.isEmpty() ? Tr::t(u"dashboard.attention_live_title"_s) : title},
                {u"description"_s, Tr::t(u"dashboard.attention_live_desc"_s)}};
            break;
        }
        case HomeAttentionCard::Kind::notification:
            map = notificationCard(m_notifications.value(card.index), reviewImportIds);
            // This continue belongs to the for loop: the card is dropped before it gets a key and
            // kind.
            if (map.isEmpty())
                continue;
            break;
        case HomeAttentionCard::Kind::invitations:
            map = {{u"count"_s, m_pendingInvitationCount},
                   {u"title"_s, Tr::plural(u"dashboard.what_changed_pending_invitations"_s,
                                           m_pendingInvitationCount)},
                   {u"description"_s, Tr::t(u"dashboard.what_changed_pending_invitations_desc"_s)}};
            break;
        }
        map.insert(u"key"_s, card.key);
        map.insert(u"kind"_s, cardKind(card.kind));
        cards.append(map);
    }
    // An unchanged result sends no signal, so the view is left alone. Otherwise both members are
    // set before cardsChanged, as cards and importIssueCard share it.
    if (cards == m_cards && importCards.issueCard == m_importIssueCard)
        return;
    m_cards = cards;
    m_importIssueCard = importCards.issueCard;
    Q_EMIT cardsChanged();
}

} // namespace melodeck
