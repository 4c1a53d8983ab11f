#pragma once

#include "registry/provider.h"

#include <QHash>
#include <QSet>

#include <memory>

namespace melodeck {

// The one arbiter of which session of a set list may be shown as running or as ended: REST
// snapshots, realtime events, lifecycle frames and local actions arrive in any order, and the
// ledger refuses whatever is older than what it has seen. A newer session always wins, an
// older one is never adopted, and an ended session never runs again.
//
//   if (ledger->acceptActive(setlistId, session.id())) show(session);
class LiveSetlistLifecycleLedger
{
public:
    // May this session be shown as running? Records it so when accepted.
    bool acceptActive(qint64 setlistId, qint64 sessionId);
    // May this session be shown as ended? Records it so when accepted.
    bool acceptTerminal(qint64 setlistId, qint64 sessionId);
    // The service reported no running session: an active record becomes inactive.
    void confirmInactive(qint64 setlistId);
    bool isCurrentActiveSession(qint64 setlistId, qint64 sessionId) const;
    bool isDeleted(qint64 setlistId) const;
    // Every acceptance for the set list is refused from now on, until clear().
    void markDeleted(qint64 setlistId);
    void clear();

private:
    struct Record
    {
        qint64 sessionId = 0;
        bool active = false;
    };

    bool accept(qint64 setlistId, qint64 sessionId, bool active);

    QHash<qint64, Record> m_records;
    QSet<qint64> m_deletedSetlistIds;
};

// One per registry, emptied when the signed-in user changes or signs out.
extern const Provider<std::shared_ptr<LiveSetlistLifecycleLedger>>
    liveSetlistLifecycleLedgerProvider;

} // namespace melodeck
