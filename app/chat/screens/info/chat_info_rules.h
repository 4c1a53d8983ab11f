#pragma once

#include "models/api/participant_response.h"
#include "models/api/setlist_song_response.h"
#include "organizations/domain/member_response.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace melodeck {

// The rules of a conversation's information page.

// Owners (by role or the organisation's owner id) first, then the signed-in user, then the
// others by display name in code-unit order.
QList<MemberResponse> sortedInfoMembers(QList<MemberResponse> members,
                                        std::optional<qint64> currentUserId, qint64 ownerId);
// "You", "Owner", else the membership's status.
QString infoMemberSubtitle(const MemberResponse &member, std::optional<qint64> currentUserId,
                           qint64 ownerId);
// The signed-in user first, then by display name in code-unit order.
QList<ParticipantResponse> sortedParticipants(QList<ParticipantResponse> participants,
                                              std::optional<qint64> currentUserId);
QList<SetlistSongResponse> songsInOrder(QList<SetlistSongResponse> songs);
// The song row's second line: the trimmed key and the transposition joined by " · ".
QString setSongDetailLine(const SetlistSongResponse &song);
// Before today's calendar day; an undated set is never past.
bool isPastChatSet(const std::optional<QDateTime> &date, QDate today);
// Whether the open and leave buttons share one row of `width`: each label measured on one
// line at the text scale, plus their inner space and icon.
bool infoActionsShareRow(double width, double textScale);

} // namespace melodeck
