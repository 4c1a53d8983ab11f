/*
 * Supplies chord catalogue snapshots from three sources: a built-in asset, a cached entry in
 * preferences and an HTTP service. A caller first takes a snapshot from loadLocal, then passes it
 * to refresh, which returns either a newer one or the same one back. Overlapping refreshes share
 * one request through m_inFlight, and an accepted reply is written to the cache that loadLocal
 * reads. Nothing here is locked, so calls belong on one thread. The object must be owned by a
 * shared_ptr, because the coroutines use weak_from_this to learn whether it outlived their wait.
 */
#include "features/chords/chord_catalog_repository.h"

#include "features/chords/chord_catalog_canonical_text.h"
#include "features/chords/chord_catalog_format_error.h"
#include "preferences/preferences_store.h"
#include "json/bounded_json.h"

#include <QFile>

#include <coroutine>
#include <vector>

using namespace Qt::StringLiterals;

namespace melodeck {

// One running request together with the coroutines suspended on it. Coroutines hold it by
// shared_ptr, so it can outlive the repository.
struct ChordCatalogRepository::PendingRefresh
{
    bool done = false;
    ChordCatalogSnapshotPtr result;
    std::vector<std::coroutine_handle<>> waiters;

    auto operator co_await()
    {
        struct Awaiter
        {
            PendingRefresh *pending;
            // A wait that begins after finish continues at once instead of queueing for a resume
            // that would not come.
            bool await_ready() const noexcept { return pending->done; }
            void await_suspend(std::coroutine_handle<> handle)
            {
                pending->waiters.push_back(handle);
            }
            void await_resume() const noexcept {}
        };
        return Awaiter{this};
    }

    // The result and flag are set before anyone resumes, since handles run inline and read them
    // immediately. The list is moved out first, so a resumed coroutine cannot alter the vector
    // being walked. A null snapshot tells waiters to fall back to their own.
    void finish(ChordCatalogSnapshotPtr snapshot)
    {
        result = std::move(snapshot);
        done = true;
        for (std::coroutine_handle<> handle : std::exchange(waiters, {}))
            handle.resume();
    }
};

namespace {

ChordCatalogHttpClient::Query catalogQuery()
{
    return {{u"schema_version"_s, u"1"_s}};
}

ChordCatalogHttpClient::Headers catalogHeaders(const ChordCatalogSnapshot &current)
{
    ChordCatalogHttpClient::Headers headers;
    // Without an etag, as with a snapshot built from the asset, the request is unconditional.
    if (current.etag)
        headers.append({QByteArrayLiteral("If-None-Match"), current.etag->toUtf8()});
    return headers;
}

} // namespace

QByteArray readBuiltInChordCatalog()
{
    QFile file(u":/assets/chords/catalog.json"_s);
    if (!file.open(QIODevice::ReadOnly))
        throw ChordCatalogFormatError(u"The built-in chord catalog is missing"_s);
    return file.readAll();
}

ChordCatalogRepository::ChordCatalogRepository(std::unique_ptr<ChordCatalogHttpClient> client,
                                               PreferencesStore *preferences, AssetReader readAsset)
    : m_client(std::move(client)), m_preferences(preferences), m_readAsset(std::move(readAsset))
{
}

ChordCatalogRepository::~ChordCatalogRepository()
{
    // Callers waiting on a request that can no longer finish get the snapshot
    // they started from.
    if (m_inFlight && !m_inFlight->done)
        m_inFlight->finish(nullptr);
}

QString ChordCatalogRepository::cacheKey() const
{
    // The base URL is part of the key, so catalogues from different servers do not overwrite each
    // other.
    return u"chord_catalog_v1:"_s + m_client->baseUrl();
}

QCoro::Task<ChordCatalogSnapshotPtr> ChordCatalogRepository::loadLocal()
{
    // Decoded outside the try block: a broken asset raises to the caller, while a broken cache
    // entry does not.
    const ChordCatalog asset = ChordCatalog::decode(m_readAsset());
    try {
        const std::optional<QString> entry = m_preferences->getString(cacheKey());
        if (entry) {
            const CatalogJson cached = parseJson(entry->toUtf8());
            const ChordCatalog catalog = ChordCatalog::fromJson(cached.at("catalog"));
            // With asset revision 8, a cached 7 loses to the asset, while a cached 8 wins and
            // brings its etag along.
            if (catalog.revision() >= asset.revision()) {
                const CatalogJson &etag = cached.at("etag");
                co_return std::make_shared<const ChordCatalogSnapshot>(ChordCatalogSnapshot{
                    catalog, etag.is_string() ? std::optional(text(etag)) : std::nullopt});
            }
        }
    } catch (...) {
        // A corrupt or stale cache entry gives way to the asset.
    }
    co_return std::make_shared<const ChordCatalogSnapshot>(ChordCatalogSnapshot{asset, {}});
}

QCoro::Task<ChordCatalogSnapshotPtr>
ChordCatalogRepository::refresh(ChordCatalogSnapshotPtr current)
{
    if (std::shared_ptr<PendingRefresh> pending = m_inFlight) {
        co_await *pending;
        // A copy: every caller that joined reads the same shared result.
        co_return ChordCatalogSnapshotPtr(pending->result ? pending->result : current);
    }
    const auto pending = std::make_shared<PendingRefresh>();
    m_inFlight = pending;
    // Taken before suspending, because this may be destroyed by the time fetch returns.
    const std::weak_ptr<ChordCatalogRepository> self = weak_from_this();
    ChordCatalogSnapshotPtr result = co_await fetch(current);
    if (pending->done) // the repository went away meanwhile
        co_return current;
    // Cleared before finish, so a resumed waiter that calls refresh again starts a new request
    // rather than joining this finished one.
    if (const auto alive = self.lock(); alive && alive->m_inFlight == pending)
        alive->m_inFlight.reset();
    pending->finish(result);
    co_return result;
}

QCoro::Task<ChordCatalogSnapshotPtr> ChordCatalogRepository::fetch(ChordCatalogSnapshotPtr current)
{
    const std::weak_ptr<ChordCatalogRepository> self = weak_from_this();
    ChordCatalogSnapshotPtr accepted;
    try {
        const ChordCatalogHttpReply reply =
            co_await m_client->get(u"/chord-catalog"_s, catalogQuery(), catalogHeaders(*current));
        // 304 means the current catalogue is still the service's.
        if (reply.status != 200 || reply.etags.size() > 1)
            co_return current;
        const CatalogJson body = parseJson(reply.body);
        const ChordCatalog catalog = ChordCatalog::fromJson(body.at("content"));
        const int revision = current->catalog.revision();
        // With current revision 5, a reply of 4 is dropped and 6 is accepted. A 5 is accepted only
        // if its canonical text matches, which can still bring in a new etag.
        if (catalog.revision() < revision)
            co_return current;
        // A changed catalogue must carry a new revision.
        if (catalog.revision() == revision &&
            chordCatalogCanonicalText(catalog.document()) !=
                chordCatalogCanonicalText(current->catalog.document()))
            co_return current;
        std::optional<QString> etag;
        if (!reply.etags.isEmpty())
            etag = QString::fromUtf8(reply.etags.first());
        accepted =
            std::make_shared<const ChordCatalogSnapshot>(ChordCatalogSnapshot{catalog, etag});
    } catch (...) {
        co_return current;
    }
    // After the await, members are reached only through this lock; a snapshot accepted after the
    // repository is gone is returned but not cached.
    if (const auto alive = self.lock())
        alive->writeCache(*accepted);
    co_return accepted;
}

void ChordCatalogRepository::writeCache(const ChordCatalogSnapshot &snapshot)
{
    CatalogJson entry = CatalogJson::object();
    entry["catalog"] = snapshot.catalog.document();
    // A missing etag is stored as JSON null, which loadLocal reads back as no etag.
    entry["etag"] = snapshot.etag ? CatalogJson(snapshot.etag->toStdString()) : CatalogJson();
    try {
        m_preferences->setString(cacheKey(), QString::fromStdString(entry.dump()));
    } catch (...) {
        // The catalogue is in use either way; the next start fetches it again.
    }
}

} // namespace melodeck
