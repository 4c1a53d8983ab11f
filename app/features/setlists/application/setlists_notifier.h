#pragma once

#include "features/setlists/data/setlist_write_fields.h"
#include "models/api/participant_response.h"
#include "models/api/setlist_response.h"
#include "registry/async_notifier.h"
#include "registry/provider.h"

#include <QCoroTask>
#include <QList>

#include <functional>
#include <memory>
#include <optional>

namespace melodeck {

class SetlistLiveOverrides;

// Every set list the signed-in user may see, as one cached list that the rest of the program
// patches in place: live sessions that start and end (kept over reloads until the service
// catches up), chat marks, participants, created, edited, deleted and purged set lists. The
// last started fetch wins.
class SetlistsNotifier : public AsyncNotifier<QList<SetlistResponse>>
{
    Q_OBJECT
public:
    explicit SetlistsNotifier(Ref &ref);

    // Reloads without a loading state; a failure becomes the error state, never raised.
    QCoro::Task<> refreshSilently();
    // Reloads one set list's detail and puts it into its rows; raises the load's failure.
    QCoro::Task<> refreshSetlist(qint64 setlistId);
    void markLiveStatusLocally(qint64 setlistId, bool isActive);

    QCoro::Task<SetlistResponse> createSetlist(std::optional<qint64> organizationId,
                                               SetlistWriteFields fields);
    // Saves, patches the row and reloads the list (a failed reload is not raised). When the
    // service kept the other fields but not the venue, the detail and the list reload before
    // the failure is raised.
    QCoro::Task<> updateSetlist(qint64 setlistId, SetlistWriteFields fields);
    // The row goes at once and comes back in its place, with its live override, when the
    // service refuses; the failure is raised.
    QCoro::Task<> deleteSetlist(qint64 setlistId);
    void removeCachedSetlist(qint64 setlistId);
    void removeCachedSetlistsByOrganization(qint64 organizationId);
    // The organisation's rows in list order.
    QList<qint64> cachedSetlistIds(qint64 organizationId) const;

    void markChatReadLocally(qint64 setlistId);
    void markChatUnreadLocally(qint64 setlistId);

    // The current user's own id joins instead.
    QCoro::Task<ParticipantResponse> addParticipant(qint64 setlistId, qint64 userId);
    QCoro::Task<ParticipantResponse> joinSetlist(qint64 setlistId, bool invalidateDetail = true);
    QCoro::Task<> removeParticipant(qint64 setlistId, qint64 userId, bool invalidateDetail = true);

protected:
    QCoro::Task<QList<SetlistResponse>> build() override;

private:
    struct FetchResult
    {
        std::optional<QList<SetlistResponse>> rows;
        std::exception_ptr failure;
    };

    // The accessible set lists, or an empty list without a request when signed out.
    QCoro::Task<QList<SetlistResponse>> fetch(bool watchSession);
    // A fetch that does not raise; its rows carry the live overrides newer than its start.
    QCoro::Task<FetchResult> fetchCaptured(int baseline);
    QCoro::Task<> reloadAfterUpdate(std::optional<SetlistResponse> updated);
    std::optional<QList<SetlistResponse>> heldList() const;
    void setList(QList<SetlistResponse> list);
    // Every row with the id passed through `change`; nothing when no list is held.
    void patchRows(qint64 setlistId,
                   const std::function<SetlistResponse(const SetlistResponse &)> &change);
    void cacheAddedParticipant(qint64 setlistId, const ParticipantResponse &participant,
                               bool markChatParticipant);

    std::shared_ptr<SetlistLiveOverrides> m_overrides;
};

// The same list loaded plainly, without live patches, for pickers.
class AllAccessibleSetlistsNotifier : public AsyncNotifier<QList<SetlistResponse>>
{
    Q_OBJECT
public:
    explicit AllAccessibleSetlistsNotifier(Ref &ref) : AsyncNotifier(ref) {}

protected:
    QCoro::Task<QList<SetlistResponse>> build() override;
};

extern const NotifierProvider<SetlistsNotifier> setlistsApiProvider;
// Dropped when nobody watches it.
extern const NotifierProvider<AllAccessibleSetlistsNotifier> allAccessibleSetlistsProvider;

} // namespace melodeck
