/*
 * Answers questions over lists with plain functions that keep no state, so each result depends on
 * the arguments alone. The set-list song ids and the song ids are parallel lists matched by
 * position, and an index is checked against the list it reads before use. liveTargetIndexInContext
 * finds a place by id, and its result, -1 included, can go straight into liveTargetSetlistSongId.
 * Missing values and empty lists have defined results, such as an empty list, -1, the end index or
 * a height of one row.
 */
#include "features/live/controls/live_viewer_lists.h"

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace melodeck {

QList<LiveSessionPresenceResponse>
liveParticipants(const std::optional<LiveSetlistSessionResponse> &session,
                 const QList<ParticipantResponse> &setlistParticipants,
                 std::optional<qint64> currentUserId,
                 const std::optional<LiveSessionPresenceResponse> &currentUser)
{
    QList<LiveSessionPresenceResponse> kept;
    if (!session)
        return kept;
    // A linear search that gives -1 for a user not kept yet. It captures the list by reference, so
    // it also sees entries appended after this point.
    const auto placeOf = [&kept](qint64 userId) {
        for (qsizetype i = 0; i < kept.size(); ++i) {
            if (kept.at(i).userId() == userId)
                return i;
        }
        return qsizetype(-1);
    };
    for (const LiveSessionPresenceResponse &entry : session->presence()) {
        if (entry.userId() <= 0 || !entry.isActive())
            continue;
        // A repeated user replaces the entry in place, so the order of first appearance stays:
        // users 5, 7, 5 become 5, 7, with the second entry's data for 5.
        const qsizetype place = placeOf(entry.userId());
        if (place >= 0)
            kept[place] = entry;
        else
            kept.append(entry);
    }
    // No leader becomes 0, so the check below treats it like an id that is not positive and adds
    // nobody.
    const qint64 leader = session->leaderUserId().value_or(0);
    if (leader <= 0 || placeOf(leader) >= 0)
        return kept;
    // An active entry of the leader would already be in the list, so a match here is an inactive
    // one. It is appended as it is and stays marked inactive.
    for (const LiveSessionPresenceResponse &entry : session->presence()) {
        if (entry.userId() == leader) {
            kept.append(entry);
            return kept;
        }
    }
    // Without a presence entry the leader is built from the id alone and marked active. The names
    // and the photo stay unset unless one of the two sources below has them.
    LiveSessionPresenceResponse::Fields made{.userId = leader, .isActive = true};
    for (const ParticipantResponse &participant : setlistParticipants) {
        if (participant.userId() == leader) {
            made.firstName = participant.firstName();
            made.lastName = participant.lastName();
            made.profilePhotoUrl = participant.profilePhotoUrl();
            break;
        }
    }
    // An empty currentUserId never equals the leader, so this is skipped for an unknown user. Each
    // field is filled on its own, and what the participant supplied is kept.
    if (currentUserId == leader && currentUser) {
        if (!made.firstName)
            made.firstName = currentUser->firstName();
        if (!made.lastName)
            made.lastName = currentUser->lastName();
        if (!made.profilePhotoUrl)
            made.profilePhotoUrl = currentUser->profilePhotoUrl();
    }
    kept.append(LiveSessionPresenceResponse(made));
    return kept;
}

int liveTargetIndexInContext(const LiveSetlistSessionResponse &session,
                             const QList<qint64> &setlistSongIds, const QList<qint64> &songIds)
{
    // The set-list song comes first because a song can occur twice in a set: with entries 11, 12
    // and songs 5, 5, entry 12 gives 1, while song 5 alone would give 0. An entry missing from the
    // context falls through to the song.
    if (const auto entry = session.currentSetlistSongId()) {
        const qsizetype index = setlistSongIds.indexOf(*entry);
        if (index >= 0)
            return int(index);
    }
    if (const auto song = session.currentSongId())
        return int(songIds.indexOf(*song));
    return -1;
}

std::optional<qint64> liveTargetSetlistSongId(const LiveSetlistSessionResponse &session,
                                              int targetIndex, const QList<qint64> &setlistSongIds)
{
    // The session's own id is returned even when the viewer's list does not contain it. The index
    // counts only when the session has none.
    if (session.currentSetlistSongId())
        return session.currentSetlistSongId();
    if (targetIndex >= 0 && targetIndex < setlistSongIds.size())
        return setlistSongIds.at(targetIndex);
    return std::nullopt;
}

int liveAddInsertIndex(std::optional<qint64> anchorSetlistSongId, LiveSongRequestPosition position,
                       const QList<qint64> &otherSetlistSongIds)
{
    const int end = int(otherSetlistSongIds.size());
    if (position != LiveSongRequestPosition::now && position != LiveSongRequestPosition::next)
        return end;
    if (!anchorSetlistSongId)
        return end;
    // Among 11, 12, 13 the anchor 12 gives 2, and an anchor of 99, which is not there, gives 3,
    // the end.
    const qsizetype anchor = otherSetlistSongIds.indexOf(*anchorSetlistSongId);
    return anchor >= 0 ? int(anchor) + 1 : end;
}

QList<LiveSongRequestGroup> groupLiveSongRequestsByPosition(const QList<SongRequestInfo> &requests)
{
    QList<LiveSongRequestGroup> groups;
    // This list fixes the order of the groups. A position left out of it would have its requests
    // missing from the result.
    for (const LiveSongRequestPosition position :
         {LiveSongRequestPosition::now, LiveSongRequestPosition::next, LiveSongRequestPosition::end,
          LiveSongRequestPosition::unknown}) {
        LiveSongRequestGroup group{position, {}};
        for (const SongRequestInfo &request : requests) {
            if (request.position() == position)
                group.requests.append(request);
        }
        if (!group.requests.isEmpty())
            groups.append(group);
    }
    return groups;
}

std::optional<SongRequestInfo> newestLiveSongRequest(const QList<SongRequestInfo> &requests)
{
    std::optional<SongRequestInfo> newest;
    for (const SongRequestInfo &request : requests) {
        if (!newest) {
            newest = request;
            continue;
        }
        // One missing time is enough to compare by id: request 8 without a time replaces request 7
        // with one.
        const bool bothTimed = newest->createdAt() && request.createdAt();
        const bool later =
            bothTimed ? *request.createdAt() > *newest->createdAt() : request.id() > newest->id();
        if (later)
            newest = request;
    }
    return newest;
}

bool hasSameLiveSongSnapshot(const std::optional<SongResponse> &shown, const SongResponse &next)
{
    if (!shown || shown->id() != next.id())
        return false;
    // Two copies that share their data are equal, which saves comparing the fields, long content
    // included.
    if (shown->sharesDataWith(next))
        return true;
    // A field left out of this chain can change without the snapshot counting as different, so a
    // new field that readers see belongs here too.
    return shown->title() == next.title() && shown->alternativeTitle() == next.alternativeTitle() &&
           shown->content() == next.content() && shown->author() == next.author() &&
           shown->tempoBpm() == next.tempoBpm() && shown->timeSignature() == next.timeSignature() &&
           shown->description() == next.description() &&
           shown->originalKey() == next.originalKey() &&
           shown->toneRangeLow() == next.toneRangeLow() &&
           shown->toneRangeHigh() == next.toneRangeHigh() && shown->audioUrl() == next.audioUrl() &&
           shown->recordingsCount() == next.recordingsCount() &&
           shown->organizationId() == next.organizationId() &&
           shown->updatedAt() == next.updatedAt() && shown->version() == next.version() &&
           shown->tags() == next.tags();
}

std::chrono::milliseconds leadershipRequestRemaining(const LeadershipRequestInfo &request,
                                                     const QDateTime &now)
{
    if (const auto &expires = request.expiresAt()) {
        // The difference is negative once the expiry has passed, and the result stops at 0.
        const qint64 left = now.msecsTo(*expires);
        return std::chrono::milliseconds(std::max<qint64>(0, left));
    }
    // This fallback ignores `now`, so each call gives the full countdown again and the caller has
    // to count it down. A value of -5 gives 0 s and 5000 gives 999 s.
    const qint64 seconds = std::clamp<qint64>(request.countdownSeconds().value_or(10), 0, 999);
    return std::chrono::seconds(seconds);
}

bool liveToolOpensAsDialog(const QString &form)
{
    return form == u"dialog"_s || form == u"popover"_s;
}

double liveSongDialogBodyHeight(int songCount, double screenHeight)
{
    // On a screen 800 high, 3 songs take 174 and 10 songs stop at 432. An empty list still gets
    // the height of one row.
    return std::min(0.54 * screenHeight, std::max(58.0 * songCount, 58.0));
}

double liveSongPanelBodyHeight(int songCount, double screenHeight)
{
    // The fixed limit of 360 takes over on high screens: 10 songs at 800 would be allowed 368 and
    // get 360.
    return std::min({0.46 * screenHeight, std::max(58.0 * songCount, 58.0), 360.0});
}

double liveSongRevealOffset(int selectedIndex, double viewportHeight, double minExtent,
                            double maxExtent)
{
    const double row = selectedIndex > 0 ? selectedIndex * liveSongRowPitch : 0;
    // Row 10 in a viewport of 400 gives 560 - 120 = 440, and row 1 gives -64, which is raised to
    // minExtent. The inner max keeps the bounds in order, since std::clamp is undefined when the
    // upper one is below the lower.
    return std::clamp(row - 0.3 * viewportHeight, minExtent, std::max(minExtent, maxExtent));
}

QString liveSetContextSummary(const QList<qint64> &setlistSongIds, const QList<qint64> &songIds)
{
    QStringList entries;
    for (qsizetype i = 0; i < songIds.size(); ++i) {
        // A set-list id list shorter than the songs gives "null" for the rest. Two empty lists
        // give "0[]".
        const QString entry =
            i < setlistSongIds.size() ? QString::number(setlistSongIds.at(i)) : u"null"_s;
        entries.append(u"%1:%2:%3"_s.arg(i).arg(entry).arg(songIds.at(i)));
    }
    return u"%1[%2]"_s.arg(songIds.size()).arg(entries.join(u','));
}

} // namespace melodeck
