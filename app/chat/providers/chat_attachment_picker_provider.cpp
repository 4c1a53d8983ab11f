/*
 * Supplies the songs, set lists and songbooks of one organisation to the attach menu. Set lists
 * and songbooks are loaded by coroutines that watch the session first and then ask their
 * repository. Songs reuse the paged song notifier, behind a check of the query's scope.
 */
#include "chat/providers/chat_attachment_picker_provider.h"

#include "features/auth/application/auth_notifier.h"
#include "features/library/songbook_repository.h"
#include "features/setlists/data/setlist_repository.h"

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

bool signedIn(const AsyncValue<AuthState> &session)
{
    // A session without a value counts as signed out; value() is read only after hasValue() has
    // said there is one.
    return session.hasValue() && session.value().isAuthenticated;
}

// Signed out (or not yet known): an empty list and no request; it loads again once the
// session is known.
QCoro::Task<QList<SetlistResponse>> organizationSetlists(Ref &ref, const qint64 &organizationId)
{
    // Watched, not just read: a change of the session runs this again, which is how the empty list
    // gives way to the real one after sign-in.
    if (!signedIn(ref.watch(authProvider)))
        co_return {};
    const auto repository = ref.read(setlistRepositoryProvider);
    auto listing = repository->listSetlists(u"organization"_s, organizationId);
    co_return co_await listing;
}

QCoro::Task<QList<SongbookResponse>> organizationSongbooks(Ref &ref, const qint64 &organizationId)
{
    if (!signedIn(ref.watch(authProvider)))
        co_return {};
    const auto repository = ref.read(songbookRepositoryProvider);
    auto listing = repository->listSongbooks(u"organization"_s, organizationId);
    co_return co_await listing;
}

} // namespace

const NotifierFamily<PagedSongsQuery, PagedSongsNotifier> chatAttachmentSongsProvider(
    u"chatAttachmentSongsProvider"_s, [](const QString &name, const PagedSongsQuery &query) {
        return std::make_unique<NotifierProvider<PagedSongsNotifier>>(
            name,
            [query](Ref &ref) {
                // Checked inside the factory, so a wrong query fails when its notifier is made,
                // not when the key is looked up. Organisation scope without an id is refused too.
                if (query.scope != ApiSongScope::organization || !query.organizationId)
                    throw std::invalid_argument(
                        "Chat attachment songs require an organization-scoped query.");
                return std::make_unique<PagedSongsNotifier>(ref, query);
            },
            true);
    });

const Family<qint64, FutureProvider<QList<SetlistResponse>>> chatAttachmentSetlistsProvider =
    makeFutureFamily<qint64, QList<SetlistResponse>>(u"chatAttachmentSetlistsProvider"_s,
                                                     organizationSetlists);

const Family<qint64, FutureProvider<QList<SongbookResponse>>> chatAttachmentSongbooksProvider =
    makeFutureFamily<qint64, QList<SongbookResponse>>(u"chatAttachmentSongbooksProvider"_s,
                                                      organizationSongbooks);

} // namespace melodeck
