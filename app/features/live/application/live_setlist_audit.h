#pragma once

#include "features/live/domain/live_session_audit_entry.h"
#include "registry/family.h"

#include <QList>

namespace melodeck {

// A set list's session audit log: the service's first page, kept until refreshed, the
// signed-in state changes or the access cleanup invalidates it. Empty without a user.
extern const Family<qint64, FutureProvider<QList<LiveSessionAuditEntry>>> liveSetlistAuditProvider;

} // namespace melodeck
