/*
 * Turns a set's participants into the avatar row of a tile. forTile orders and cuts the list, and
 * participantAvatarsVariant flattens a list into maps that QML can read, with each initial taken
 * from participantInitial. They work on their arguments alone and keep no state.
 */
#include "features/setlists/screens/tiles/setlist_participant_avatars.h"

#include <QVariantMap>

using namespace Qt::StringLiterals;

namespace melodeck {

SetlistParticipantAvatars
SetlistParticipantAvatars::forTile(const QList<ParticipantResponse> &participants,
                                   std::optional<qint64> currentUserId)
{
    QList<ParticipantResponse> ordered;
    for (const ParticipantResponse &participant : participants) {
        // Two passes keep the others in their given order. Without a user id this pass matches
        // nobody and the next one takes everyone.
        if (currentUserId && participant.userId() == *currentUserId)
            ordered.prepend(participant);
    }
    for (const ParticipantResponse &participant : participants) {
        if (!currentUserId || participant.userId() != *currentUserId)
            ordered.append(participant);
    }
    SetlistParticipantAvatars avatars;
    avatars.visible = ordered.mid(0, kVisible);
    // Seven participants give five visible and an overflow of 2. With three, mid stops at the end
    // and the overflow is 0.
    avatars.overflow = int(ordered.size() - avatars.visible.size());
    return avatars;
}

QString participantInitial(const ParticipantResponse &participant)
{
    const QString name = participant.displayName();
    // displayName says "Unknown" for a nameless participant, whose initial is that "U".
    return name.isEmpty() ? u"?"_s : name.left(1).toUpper();
}

QVariantList participantAvatarsVariant(const QList<ParticipantResponse> &participants)
{
    QVariantList avatars;
    for (const ParticipantResponse &participant : participants) {
        avatars.append(
            QVariantMap{{u"userId"_s, participant.userId()},
                        {u"initial"_s, participantInitial(participant)},
                        {u"photoUrl"_s, participant.profilePhotoUrl().value_or(QString())},
                        {u"themeValue"_s, participant.appThemeIndex().value_or(QString())}});
    }
    return avatars;
}

} // namespace melodeck
