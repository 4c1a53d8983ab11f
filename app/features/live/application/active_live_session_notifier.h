#pragma once

#include "features/live/domain/active_live_session_summary.h"
#include "registry/async_notifier.h"
#include "registry/family.h"

#include <QCoroTask>
#include <QPointer>

#include <memory>
#include <optional>

namespace melodeck {

class SharedRun;

using OptionalLiveSummary = std::optional<ActiveLiveSessionSummary>;

// One set list's running session as the lists outside the live view know it: a summary or
// none. Before a session is adopted as running or ended the lifecycle ledger is asked, and
// every local change moves a generation on, so that a lookup that started earlier is never
// applied over it.
class ActiveLiveSessionNotifier : public AsyncNotifier<OptionalLiveSummary>
{
    Q_OBJECT
public:
    ActiveLiveSessionNotifier(Ref &ref, qint64 setlistId);
    ~ActiveLiveSessionNotifier() override;

    // Reads the set list's session again. Without force it joins a lookup under way; with
    // force it drops the cached reply first and queues behind a lookup under way (calls
    // during one lookup share one more request). A failure reaches the caller only.
    QCoro::Task<OptionalLiveSummary> refresh(bool force = false);
    // Something outside learned whether the set list is live.
    QCoro::Task<OptionalLiveSummary> reconcile(std::optional<bool> expectedActive,
                                               std::optional<qint64> expectedSessionId);
    // None from now on, unless another session than the expected one is held.
    bool markInactive(std::optional<qint64> expectedSessionId = std::nullopt);
    // A snapshot the live state holder adopted; false when the ledger refuses it.
    bool setFromSession(const LiveSetlistSessionResponse &session);
    // An event of the held session patches it; false for any other.
    bool applyRealtimeEvent(const LiveSetlistEvent &event);
    // A lifecycle frame of this set list; false when invalid or refused.
    bool applyLifecycleEvent(const LiveSetlistLifecycleEvent &event);

    qint64 setlistId() const { return m_setlistId; }
    OptionalLiveSummary held() const;

protected:
    QCoro::Task<OptionalLiveSummary> build() override;

private:
    struct Flight
    {
        std::shared_ptr<SharedRun> run;
        OptionalLiveSummary answer;
    };

    std::shared_ptr<Flight> startLookup(bool publish);
    QCoro::Task<void> runLookup(std::shared_ptr<Flight> flight, int generation, bool publish);
    QCoro::Task<OptionalLiveSummary> waitFor(std::shared_ptr<Flight> flight);
    QCoro::Task<OptionalLiveSummary> queueForcedRefresh();
    static QCoro::Task<void> runQueued(QPointer<ActiveLiveSessionNotifier> self,
                                       std::shared_ptr<Flight> queued,
                                       std::shared_ptr<Flight> ahead);
    // The decision of a lookup's reply, asking the ledger.
    OptionalLiveSummary decide(const OptionalLiveSummary &incoming);
    void replace(const OptionalLiveSummary &summary);

    qint64 m_setlistId;
    std::shared_ptr<Flight> m_inFlightRefresh;
    std::shared_ptr<Flight> m_queuedForcedRefresh;
    int m_requestGeneration = 0;
};

// A refresh (forced by default), or a reconcile, that nobody waits for; a failure leaves the
// holder as it was.
void refreshInBackground(ActiveLiveSessionNotifier &holder, bool force = true);
void reconcileInBackground(ActiveLiveSessionNotifier &holder, std::optional<bool> expectedActive,
                           std::optional<qint64> expectedSessionId);

// One holder per set list, kept for the registry's life and rebuilt when the signed-in state
// changes.
extern const NotifierFamily<qint64, ActiveLiveSessionNotifier> activeLiveSessionStateProvider;

// Whether the set list's holder holds a session; fails when it fails.
extern const Family<qint64, Provider<AsyncValue<bool>>> setlistLiveStatusProvider;

} // namespace melodeck
