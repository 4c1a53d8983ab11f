#pragma once

#include <QColor>
#include <QList>
#include <QString>

#include <optional>

namespace melodeck {

// One card of the homes' attention digest, in the digest's order.
struct HomeAttentionCard
{
    enum class Kind {
        update,
        announcements,
        importActivity,
        chat,
        live,
        notification,
        invitations
    };
    Kind kind = Kind::chat;
    QString key;
    // The live session's or the notification's index among the inputs; -1 for the others.
    int index = -1;

    bool operator==(const HomeAttentionCard &) const = default;
};

struct HomeAttentionDigestInputs
{
    std::optional<QString> updateId;
    bool hasHomeAnnouncements = false;
    std::optional<qint64> announcementsUserId;
    bool importActive = false;
    int unreadChatCount = 0;
    QList<qint64> liveSetlistIds;
    QList<qint64> notificationIds;
    // Each notification's import, in the same order.
    QList<std::optional<qint64>> notificationImportIds;
    std::optional<qint64> activeImportId;
    int pendingInvitationCount = 0;
};

// Update, announcements, import activity, chats, live sessions, notifications (without the
// running import's own), invitations; each under its own key.
QList<HomeAttentionCard> homeAttentionCards(const HomeAttentionDigestInputs &inputs);

// One metric chip of an import issue card.
struct ImportIssueChip
{
    QString labelKey;
    int count = 0;
    QRgb color = 0;

    bool operator==(const ImportIssueChip &) const = default;
};
// Saved, to review, failed and skipped, each only when above 0.
QList<ImportIssueChip> importIssueChips(int importedSongCount, int reviewSongCount,
                                        int failedItemCount, int skippedItemCount);
// "dashboard.attention_import_action", or the details action with nothing to review.
QString importIssueActionLabelKey(int reviewSongCount);

} // namespace melodeck
