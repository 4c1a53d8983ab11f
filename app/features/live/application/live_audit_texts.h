#pragma once

#include "features/live/domain/live_session_audit_entry.h"

#include <QString>

namespace melodeck {

// The glyph groups of audit entries; generic also marks the empty log and its menu entry.
enum class LiveAuditIconGroup {
    sessionStarted,
    sessionEnded,
    participantJoined,
    participantLeft,
    leadership,
    currentSong,
    setlistSongs,
    pause,
    generic,
};

// The entry's type, trimmed and in upper case: "session_started" is SESSION_STARTED.
QString liveAuditType(const LiveSessionAuditEntry &entry);
// A translated label, else one made of the type's words ("Song Skipped").
QString liveAuditLabel(const LiveSessionAuditEntry &entry);
LiveAuditIconGroup liveAuditIconGroup(const LiveSessionAuditEntry &entry);
// The trimmed actor name, else the unknown actor's text.
QString liveAuditActorName(const LiveSessionAuditEntry &entry);
// "<short date> <time> • <actor>", without the time when the entry has none.
QString liveAuditMetaLine(const LiveSessionAuditEntry &entry);
// The one-line summary; never fails on missing or ill-typed payload values.
QString liveAuditSummary(const LiveSessionAuditEntry &entry);

} // namespace melodeck
