#pragma once

#include "chat/models/api/conversation_summary_response.h"
#include "models/api/organization_response.h"
#include "models/api/setlist_response.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QVariantList>
#include <QVariantMap>

#include <optional>

namespace melodeck {

// What a thread's card or tile shows, beside its summary.
struct ChatThreadRowContext
{
    std::optional<qint64> currentUserId;
    QDateTime now;
    QString intlLocale;
    QList<OrganizationResponse> organizations;
    QList<SetlistResponse> setlists;
    // The workspace's tiles: previews of 4 and 2 lines and the set's date as held; the
    // phone's cards: 2 and 1 lines and the date in local time.
    bool workspace = false;
    // The same rows: `now` counts by its local day only.
    bool sameRows(const ChatThreadRowContext &other) const;
};

// The conversation's avatar: { kind "dm" | "org" | "set", names, photo and theme of the peer;
// the organisation's image and initial; the set's month and day }.
QVariantMap chatThreadAvatar(const ConversationSummaryResponse &summary,
                             const ChatThreadRowContext &context);
// One row: id, title, time, sender, preview, previewLines, unread, badge, avatar,
// participants (the first four: initials, photoUrl, theme), extraParticipants, target,
// dmAvailability.
QVariantMap chatThreadRow(const ConversationSummaryResponse &summary,
                          const ChatThreadRowContext &context);
// The panel's and screens' forms of a summary's target and availability.
QVariantMap chatTargetMap(const ConversationSummaryResponse &summary);
QVariantMap dmAvailabilityMap(const DmAvailabilityResponse &availability);

// The rows of a threads list, each made again only when its summary or the context changed.
class ChatThreadRows
{
public:
    QVariantList rows(const QList<ConversationSummaryResponse> &threads,
                      const ChatThreadRowContext &context);

private:
    struct Held
    {
        ConversationSummaryResponse summary;
        QVariantMap row;
    };
    QHash<qint64, Held> m_held;
    ChatThreadRowContext m_context;
};

} // namespace melodeck
