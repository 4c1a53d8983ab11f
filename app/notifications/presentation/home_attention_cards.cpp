/*
 * Turns the digest's inputs into an ordered list of cards and picks the texts for import issues.
 * The order of the appends is the order of the cards. Each card has a key built from its kind and,
 * where several can exist, an id; live and notification cards also carry an index into their input
 * list.
 */
#include "notifications/presentation/home_attention_cards.h"

using namespace Qt::StringLiterals;

namespace melodeck {

QList<HomeAttentionCard> homeAttentionCards(const HomeAttentionDigestInputs &inputs)
{
    using Kind = HomeAttentionCard::Kind;
    QList<HomeAttentionCard> cards;
    if (inputs.updateId)
        cards.append({Kind::update, u"home-app-update-"_s + *inputs.updateId});
    if (inputs.hasHomeAnnouncements) {
        // The user id is part of the key, so another user's announcements make a different card.
        const QString user =
            inputs.announcementsUserId ? QString::number(*inputs.announcementsUserId) : u"none"_s;
        cards.append({Kind::announcements, u"home-attention-announcements-"_s + user});
    }
    if (inputs.importActive)
        cards.append({Kind::importActivity, u"home-import-activity"_s});
    if (inputs.unreadChatCount > 0)
        cards.append({Kind::chat, u"home-attention-chat"_s});
    for (int i = 0; i < inputs.liveSetlistIds.size(); ++i) {
        cards.append({Kind::live,
                      u"home-attention-live-set-"_s + QString::number(inputs.liveSetlistIds[i]),
                      i});
    }
    for (int i = 0; i < inputs.notificationIds.size(); ++i) {
        // value() gives an empty optional past the end, so a shorter list of import ids is
        // allowed.
        const std::optional<qint64> importId = inputs.notificationImportIds.value(i);
        // The running import already has its activity card. The first test matters: without it two
        // empty optionals would compare equal, and with no active import every notification
        // without an import id would be dropped.
        if (importId && importId == inputs.activeImportId)
            continue;
        // The index is the place in `notificationIds`, not among the cards, so skipped entries
        // still count.
        cards.append(
            {Kind::notification,
             u"home-attention-notification-"_s + QString::number(inputs.notificationIds[i]), i});
    }
    if (inputs.pendingInvitationCount > 0)
        cards.append({Kind::invitations, u"home-attention-invitations"_s});
    return cards;
}

QList<ImportIssueChip> importIssueChips(int importedSongCount, int reviewSongCount,
                                        int failedItemCount, int skippedItemCount)
{
    const QList<ImportIssueChip> all{
        {u"song_import.saved_songs_label"_s, importedSongCount, 0xFF4ADE80},
        {u"song_import.report_review"_s, reviewSongCount, 0xFF9D97FF},
        {u"song_import.report_failed"_s, failedItemCount, 0xFFFF5555},
        {u"song_import.report_skipped"_s, skippedItemCount, 0xFFFFB649},
    };
    QList<ImportIssueChip> shown;
    // Chips with a count of 0 are left out and the rest keep the order above: counts 5, 0, 2, 0
    // give saved and failed.
    for (const ImportIssueChip &chip : all) {
        if (chip.count > 0)
            shown.append(chip);
    }
    return shown;
}

QString importIssueActionLabelKey(int reviewSongCount)
{
    return reviewSongCount < 1 ? u"dashboard.attention_import_details_action"_s
                               : u"dashboard.attention_import_action"_s;
}

} // namespace melodeck
