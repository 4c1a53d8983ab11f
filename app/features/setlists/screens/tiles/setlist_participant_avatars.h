#pragma once

#include "models/api/participant_response.h"

#include <QList>
#include <QVariantList>

#include <optional>

namespace melodeck {

// The avatars a tile shows: the current user's first, then the others in the set's order;
// five at most, the rest counted.
struct SetlistParticipantAvatars
{
    QList<ParticipantResponse> visible;
    int overflow = 0;

    static constexpr int kVisible = 5;
    static SetlistParticipantAvatars forTile(const QList<ParticipantResponse> &participants,
                                             std::optional<qint64> currentUserId);
};

// The first character of the display name upper-cased; "?" for none.
QString participantInitial(const ParticipantResponse &participant);
// { userId, initial, photoUrl, themeValue } for each, in order.
QVariantList participantAvatarsVariant(const QList<ParticipantResponse> &participants);

} // namespace melodeck
