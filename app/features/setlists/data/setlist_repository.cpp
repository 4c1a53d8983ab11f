/*
 * Sends set-list requests to the service and turns the replies into records. Reads of one detail
 * are shared through m_pending, which maps a set list's id to the request under way; finished
 * details are not cached in it. A successful write to an existing set list drops that set list's
 * entry, so a later read does not join a request sent before the write. The provider at the end
 * also empties the map when the session changes.
 */
#include "features/setlists/data/setlist_repository.h"

#include "async/shared_run.h"
#include "core/api_client_provider.h"
#include "features/auth/application/auth_notifier.h"
#include "features/setlists/data/venue_not_saved_error.h"
#include "organizations/data/reply_content.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

using Json = nlohmann::ordered_json;

QString setlistPath(qint64 setlistId)
{
    return u"/setlist/%1"_s.arg(setlistId);
}

QString songsPath(qint64 setlistId)
{
    return setlistPath(setlistId) + u"/songs"_s;
}

QString participantsPath(qint64 setlistId)
{
    return setlistPath(setlistId) + u"/participants"_s;
}

Json optionalJson(const std::optional<qint64> &value)
{
    return value ? Json(*value) : Json(nullptr);
}

Json dateJson(const std::optional<QDateTime> &date)
{
    return date ? Json(setlistDateText(*date).toStdString()) : Json(nullptr);
}

Json songEntry(qint64 songId)
{
    // Songs from a batch start untransposed, like those from the single add.
    return Json{{"song_id", songId}, {"transpose_steps", 0}};
}

// The session's e-mail when the state holds one; a signed-out or unsettled state has none.
std::optional<QString> sessionEmail(const std::optional<AsyncValue<AuthState>> &session)
{
    if (!session || !session->valueOrNull())
        return std::nullopt;
    return session->valueOrNull()->email;
}

} // namespace

QString setlistDateText(const QDateTime &time)
{
    // The Z is literal text in the format, so the time must be in UTC before it is printed: 20:30
    // at two hours ahead of UTC becomes 18:30:00.000Z.
    return time.toUTC().toString(u"yyyy-MM-ddTHH:mm:ss.zzz'Z'"_s);
}

// The map sits behind a shared pointer so that a request that ends late can tell, through a weak
// one, whether it still exists.
SetlistRepository::SetlistRepository(std::shared_ptr<ApiClient> client)
    : m_client(std::move(client)), m_pending(std::make_shared<PendingMap>())
{
}

QCoro::Task<QList<SetlistResponse>> SetlistRepository::listSetlists(QString scope,
                                                                    std::optional<qint64> org)
{
    QList<QPair<QString, QString>> query{{u"scope"_s, scope}};
    if (org)
        query.append({u"organization_id"_s, QString::number(*org)});
    co_return contentRecordList<SetlistResponse>(
        co_await m_client->get(u"/setlist"_s, std::move(query)));
}

QCoro::Task<SetlistDetailResponse>
SetlistRepository::fetchSetlist(std::shared_ptr<ApiClient> client, qint64 setlistId)
{
    // Uses its arguments and no member, so a shared request can finish after the repository is
    // gone.
    co_return contentRecord<SetlistDetailResponse>(co_await client->get(setlistPath(setlistId)));
}

QCoro::Task<SetlistDetailResponse> SetlistRepository::getSetlist(qint64 setlistId)
{
    const auto found = m_pending->constFind(setlistId);
    // A copy of the entry. Its shared pointers keep the run and the result alive for this reader,
    // even when the entry is removed from the map during the wait.
    Pending pending = found != m_pending->cend() ? *found : Pending{};
    if (!pending.run) {
        pending = Pending{std::make_shared<SharedRun>(),
                          std::make_shared<std::optional<SetlistDetailResponse>>()};
        // Stored before it starts: a request that fails at once still finds its entry.
        m_pending->insert(setlistId, pending);
        // Weak on purpose: the end callback belongs to the run, so a strong pointer to the run
        // would have it hold itself, and a strong one to the map would outlive the repository.
        std::weak_ptr<PendingMap> weakMap = m_pending;
        std::weak_ptr<SharedRun> weakRun = pending.run;
        auto detail = pending.detail;
        pending.run->start(
            [client = m_client, setlistId, detail]() -> QCoro::Task<void> {
                *detail = co_await fetchSetlist(client, setlistId);
            },
            [weakMap, weakRun, setlistId] {
                // A newer request stored after an invalidation stays.
                const auto map = weakMap.lock();
                if (map && map->value(setlistId).run == weakRun.lock())
                    map->remove(setlistId);
            });
    }
    auto run = pending.run;
    co_await run->wait();
    // A copy: every reader of the shared request takes the same record.
    SetlistDetailResponse detail = **pending.detail;
    co_return detail;
}

QCoro::Task<SetlistResponse> SetlistRepository::createSetlist(std::optional<qint64> organizationId,
                                                              SetlistWriteFields fields)
{
    // Fields that are absent are left out of this body, whereas updateSetlist names each of them.
    Json body{{"title", fields.title.toStdString()}};
    if (fields.performanceDate)
        body["performance_date"] = dateJson(fields.performanceDate);
    if (fields.reminderMinutesBefore)
        body["reminder_minutes_before"] = *fields.reminderMinutesBefore;
    if (fields.venueId)
        body["venue_id"] = *fields.venueId;
    if (organizationId)
        body["organization_id"] = *organizationId;
    body["set_type"] = wireForm(fields.setType).toStdString();
    co_return contentRecord<SetlistResponse>(
        co_await m_client->post(u"/setlist"_s, std::move(body)));
}

QCoro::Task<SetlistResponse> SetlistRepository::updateSetlist(qint64 setlistId,
                                                              SetlistWriteFields fields)
{
    // An absent value is sent as null. Leaving its key out would not tell the service that the
    // date, reminder or venue was taken away.
    Json body{{"title", fields.title.toStdString()},
              {"performance_date", dateJson(fields.performanceDate)},
              {"reminder_minutes_before", optionalJson(fields.reminderMinutesBefore)},
              {"venue_id", optionalJson(fields.venueId)},
              {"set_type", wireForm(fields.setType).toStdString()}};
    const SetlistResponse updated = contentRecord<SetlistResponse>(
        co_await m_client->put(setlistPath(setlistId), std::move(body)));
    // The reply shows what was really stored. Asking for venue 7 and getting none back raises the
    // error, while asking for none and getting none passes.
    if (updated.venueId() != fields.venueId)
        throw VenueNotSavedError();
    invalidateSetlist(setlistId);
    co_return updated;
}

QCoro::Task<void> SetlistRepository::deleteSetlist(qint64 setlistId)
{
    co_await m_client->deleteRequest(setlistPath(setlistId));
    // Reached only when the request did not raise; a refused delete leaves the shared detail
    // request in place.
    invalidateSetlist(setlistId);
}

QCoro::Task<SetlistSongResponse>
SetlistRepository::addSongToSetlist(qint64 setlistId, qint64 songId, qint64 orderIndex)
{
    // Here the caller picks the place. The batch call sends no order_index and leaves the places
    // to the service.
    Json body{{"song_id", songId}, {"order_index", orderIndex}, {"transpose_steps", 0}};
    const SetlistSongResponse added = contentRecord<SetlistSongResponse>(
        co_await m_client->post(songsPath(setlistId), std::move(body)));
    invalidateSetlist(setlistId);
    co_return added;
}

QCoro::Task<QList<SetlistSongResponse>> SetlistRepository::addSongsToSetlist(qint64 setlistId,
                                                                             QList<qint64> songIds)
{
    // An empty batch sends no request and leaves the pending detail alone.
    if (songIds.isEmpty())
        co_return QList<SetlistSongResponse>();
    Json songs = Json::array();
    for (const qint64 songId : std::as_const(songIds))
        songs.push_back(songEntry(songId));
    Json body{{"songs", std::move(songs)}};
    const QList<SetlistSongResponse> added = contentRecordList<SetlistSongResponse>(
        co_await m_client->post(songsPath(setlistId) + u"/batch"_s, std::move(body)));
    invalidateSetlist(setlistId);
    co_return added;
}

QCoro::Task<QList<SetlistSongResponse>>
SetlistRepository::addSongsToSetlistPreservingDuplicates(qint64 setlistId, QList<qint64> songIds,
                                                         QList<SetlistSongResponse> existingSongs)
{
    QList<SetlistSongResponse> added;
    if (songIds.isEmpty())
        co_return added;
    // Songs already in the set are added singly, the others in one batch at the end. With songs 5
    // and 6 held at places 0 and 3 and the ids 5, 8, 6 asked for, 5 goes to place 4, 6 to place 5,
    // and 8 follows in the batch; the result lists them in that order.
    QSet<qint64> present;
    std::optional<qint64> highestOrder;
    for (const SetlistSongResponse &entry : std::as_const(existingSongs)) {
        present.insert(entry.songId());
        highestOrder = std::max(highestOrder.value_or(entry.orderIndex()), entry.orderIndex());
    }
    // One past the highest place and not the number of entries, since places may have gaps. The 0
    // for an empty set goes unused, because no song is present then.
    qint64 nextOrder = highestOrder ? *highestOrder + 1 : 0;
    QList<qint64> absent;
    for (const qint64 songId : std::as_const(songIds)) {
        // The set is not extended in this loop, so an id that is asked for twice and not held goes
        // into the batch twice.
        if (!present.contains(songId)) {
            absent.append(songId);
            continue;
        }
        // One after another: each takes the next place.
        auto single = addSongToSetlist(setlistId, songId, nextOrder);
        // When one add fails, the earlier ones stay added and the batch is not sent.
        added.append(co_await single);
        ++nextOrder;
    }
    if (!absent.isEmpty()) {
        auto batch = addSongsToSetlist(setlistId, absent);
        added.append(co_await batch);
    }
    co_return added;
}

QCoro::Task<void> SetlistRepository::removeSongFromSetlist(qint64 setlistId, qint64 setlistSongId)
{
    // The path names the entry and not the song, so one of several entries of the same song can go
    // alone.
    co_await m_client->deleteRequest(songsPath(setlistId) + u"/%1"_s.arg(setlistSongId));
    invalidateSetlist(setlistId);
}

QCoro::Task<void> SetlistRepository::removeSongsFromSetlist(qint64 setlistId,
                                                            QList<qint64> setlistSongIds)
{
    if (setlistSongIds.isEmpty())
        co_return;
    Json ids = Json::array();
    for (const qint64 id : std::as_const(setlistSongIds))
        ids.push_back(id);
    Json body{{"setlist_song_ids", std::move(ids)}};
    co_await m_client->deleteRequest(songsPath(setlistId) + u"/batch"_s, std::move(body));
    invalidateSetlist(setlistId);
}

QCoro::Task<void> SetlistRepository::reorderSetlistSongs(qint64 setlistId,
                                                         QList<qint64> setlistSongIds)
{
    Json songs = Json::array();
    // Places follow the list from 0: the entry ids 12, 9, 30 get 0, 1, 2. The caller therefore has
    // to pass them in their final order.
    qint64 position = 0;
    for (const qint64 id : std::as_const(setlistSongIds))
        songs.push_back({{"setlist_song_id", id}, {"order_index", position++}});
    Json body{{"songs", std::move(songs)}};
    co_await m_client->put(songsPath(setlistId) + u"/reorder"_s, std::move(body));
    invalidateSetlist(setlistId);
}

QCoro::Task<SetlistSongResponse>
SetlistRepository::updateSetlistSong(qint64 setlistId, qint64 setlistSongId, int transposeSteps)
{
    Json body{{"transpose_steps", transposeSteps}};
    const SetlistSongResponse updated = contentRecord<SetlistSongResponse>(co_await m_client->put(
        songsPath(setlistId) + u"/%1"_s.arg(setlistSongId), std::move(body)));
    invalidateSetlist(setlistId);
    co_return updated;
}

QCoro::Task<ParticipantResponse> SetlistRepository::postParticipant(qint64 setlistId, Json body)
{
    const ApiResponse reply = co_await m_client->post(participantsPath(setlistId), std::move(body));
    // The detail is stale once the service has answered, whatever the reply holds.
    invalidateSetlist(setlistId);
    co_return contentRecord<ParticipantResponse>(reply);
}

QCoro::Task<ParticipantResponse> SetlistRepository::addParticipant(qint64 setlistId, qint64 userId)
{
    Json body{{"user_id", userId}};
    co_return co_await postParticipant(setlistId, std::move(body));
}

QCoro::Task<ParticipantResponse> SetlistRepository::joinSetlist(qint64 setlistId)
{
    // An empty object that names no user, unlike the body of addParticipant.
    Json body = Json::object();
    co_return co_await postParticipant(setlistId, std::move(body));
}

QCoro::Task<void> SetlistRepository::removeParticipant(qint64 setlistId, qint64 userId)
{
    co_await m_client->deleteRequest(participantsPath(setlistId) + u"/%1"_s.arg(userId));
    invalidateSetlist(setlistId);
}

void SetlistRepository::invalidateSetlist(qint64 setlistId)
{
    // Forgets the request without stopping it. Readers already waiting still get its detail, while
    // the next getSetlist starts a new one.
    m_pending->remove(setlistId);
}

void SetlistRepository::clearPendingRequests()
{
    m_pending->clear();
}

int SetlistRepository::pendingRequestCount() const
{
    return int(m_pending->size());
}

const Provider<std::shared_ptr<SetlistRepository>> setlistRepositoryProvider{
    u"setlistRepositoryProvider"_s, [](Ref &ref) {
        // Watching the client means that a new client brings a new repository, with an empty map.
        auto repository = std::make_shared<SetlistRepository>(ref.watch(apiClientProvider));
        // Weak, so the listener does not keep the repository alive.
        std::weak_ptr<SetlistRepository> weak = repository;
        ref.listen(authProvider, [weak](const std::optional<AsyncValue<AuthState>> &previous,
                                        const AsyncValue<AuthState> &next) {
            // Pending requests stay only while the same e-mail is signed in before and after. A
            // state without a value counts as a change too, so the next reader asks anew and does
            // not join a request of the former session.
            const auto kept = sessionEmail(previous) == sessionEmail(next) && next.valueOrNull() &&
                              next.valueOrNull()->isAuthenticated;
            if (const auto repository = weak.lock(); repository && !kept)
                repository->clearPendingRequests();
        });
        return repository;
    }};

} // namespace melodeck
