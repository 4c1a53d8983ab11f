/*
 * Keeps, for each set list, the highest session id accepted so far and whether that session still
 * runs, and decides from this whether another report may be shown. Starts and ends go through the
 * same check and are recorded only when it passes. Deleted set lists are held apart and refused
 * until the ledger is emptied, which the provider does when the signed-in user is not kept.
 */
#include "features/live/application/live_setlist_lifecycle_ledger.h"

#include "features/auth/application/auth_notifier.h"
#include "features/auth/application/signed_in_user.h"

using namespace Qt::StringLiterals;

namespace melodeck {

bool LiveSetlistLifecycleLedger::acceptActive(qint64 setlistId, qint64 sessionId)
{
    return accept(setlistId, sessionId, true);
}

bool LiveSetlistLifecycleLedger::acceptTerminal(qint64 setlistId, qint64 sessionId)
{
    return accept(setlistId, sessionId, false);
}

// With session 12 recorded as running, 11 is refused either way and 12 may be confirmed again.
// Once 12 has ended, both another start and another end of 12 are refused, while 13 is accepted.
bool LiveSetlistLifecycleLedger::accept(qint64 setlistId, qint64 sessionId, bool active)
{
    if (setlistId <= 0 || sessionId <= 0 || m_deletedSetlistIds.contains(setlistId))
        return false;
    const auto found = m_records.constFind(setlistId);
    if (found != m_records.cend()) {
        if (sessionId < found->sessionId)
            return false;
        // The same session: only repeated confirmations while running, and its one end.
        if (sessionId == found->sessionId && !found->active)
            return false;
    }
    m_records.insert(setlistId, Record{sessionId, active});
    return true;
}

void LiveSetlistLifecycleLedger::confirmInactive(qint64 setlistId)
{
    const auto found = m_records.find(setlistId);
    // The session id stays in the record, so a late start of that same session is still refused.
    // No record is made where none exists.
    if (found != m_records.end())
        found->active = false;
}

bool LiveSetlistLifecycleLedger::isCurrentActiveSession(qint64 setlistId, qint64 sessionId) const
{
    const auto found = m_records.constFind(setlistId);
    return found != m_records.cend() && found->active && found->sessionId == sessionId;
}

bool LiveSetlistLifecycleLedger::isDeleted(qint64 setlistId) const
{
    return m_deletedSetlistIds.contains(setlistId);
}

void LiveSetlistLifecycleLedger::markDeleted(qint64 setlistId)
{
    m_records.remove(setlistId);
    m_deletedSetlistIds.insert(setlistId);
}

void LiveSetlistLifecycleLedger::clear()
{
    m_records.clear();
    m_deletedSetlistIds.clear();
}

const Provider<std::shared_ptr<LiveSetlistLifecycleLedger>> liveSetlistLifecycleLedgerProvider{
    u"liveSetlistLifecycleLedgerProvider"_s, [](Ref &ref) {
        auto ledger = std::make_shared<LiveSetlistLifecycleLedger>();
        // The listener holds a weak pointer so that it does not itself keep the ledger alive; once
        // the ledger is gone, it does nothing.
        const std::weak_ptr<LiveSetlistLifecycleLedger> weak = ledger;
        ref.listen(authProvider, [weak](const auto &previous, const auto &next) {
            if (auto held = weak.lock(); held && !keepsSignedInUser(previous, next))
                held->clear();
        });
        return ledger;
    }};

} // namespace melodeck
