#pragma once

#include "features/live/domain/active_live_session_summary.h"
#include "registry/async_notifier.h"
#include "registry/provider.h"

#include <QCoroTask>
#include <QList>

#include <memory>
#include <optional>

namespace melodeck {

class SharedRun;

// The running sessions the user can see, as the home dashboards list them: at most one per
// set list, a locally inserted or replaced entry first. Every session kept is one the
// lifecycle ledger accepts as running, and a fetch that started before a local change is
// never applied over it.
class LiveSetlistsNotifier : public AsyncNotifier<QList<ActiveLiveSessionSummary>>
{
    Q_OBJECT
public:
    explicit LiveSetlistsNotifier(Ref &ref);
    ~LiveSetlistsNotifier() override;

    // Fetches again without a loading state; failures are swallowed. Calls during a fetch
    // share one more fetch after it.
    QCoro::Task<void> refreshSilently();
    // Drops the set list's entry (only the expected session's, when given).
    void markInactiveLocally(qint64 setlistId, std::optional<qint64> expectedSessionId = {});
    void applyLifecycleEvent(const LiveSetlistLifecycleEvent &event);
    // The live state holder adopted a session of a set list that belongs here.
    void upsertFromSession(const LiveSetlistSessionResponse &session,
                           const std::optional<QString> &title = std::nullopt);

protected:
    QCoro::Task<QList<ActiveLiveSessionSummary>> build() override;

private:
    struct Fetch
    {
        std::shared_ptr<SharedRun> run;
        QList<ActiveLiveSessionSummary> sessions;
    };

    QCoro::Task<QList<ActiveLiveSessionSummary>> fetch();
    QCoro::Task<void> runFetch(std::shared_ptr<Fetch> fetch);
    static QCoro::Task<void> runQueued(QPointer<LiveSetlistsNotifier> self,
                                       std::shared_ptr<Fetch> ahead);
    QList<ActiveLiveSessionSummary> accepted(const QList<ActiveLiveSessionSummary> &fetched);
    QList<ActiveLiveSessionSummary> heldList() const;
    std::optional<ActiveLiveSessionSummary> entryOf(qint64 setlistId) const;
    void upsert(const ActiveLiveSessionSummary &summary);
    void replaceList(QList<ActiveLiveSessionSummary> list);

    std::shared_ptr<Fetch> m_inFlightFetch;
    std::shared_ptr<SharedRun> m_queuedRefresh;
    int m_generation = 0;
};

// One per registry, rebuilt when the signed-in state changes (signed out: empty).
extern const NotifierProvider<LiveSetlistsNotifier> liveSetlistsProvider;

} // namespace melodeck
