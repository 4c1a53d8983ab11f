/*
 * Reloads the data behind the songs screens in two stages: the organisations alone, then four
 * reloads side by side. QCoro tasks start running when they are called, so the four overlap
 * although they are awaited one after another. Each step is wrapped in settle, which turns an
 * exception into a log line, so a failed step does not keep the later ones from being awaited.
 */
#include "features/library/library_refresh.h"

#include "core/failure_summary.h"
#include "features/library/paged_songs_notifier.h"
#include "features/library/songbook_providers.h"
#include "features/library/songbooks_notifier.h"
#include "organizations/application/organizations_notifier.h"
#include "registry/provider_container.h"
#include "shell/ports/setlists_port.h"

#include <QLoggingCategory>
#include <QPointer>

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcLibraryRefresh, "melodeck.library.refresh", QtInfoMsg)

namespace melodeck {

namespace {

// Waits for a step that was started beside others; its failure is only logged.
QCoro::Task<> settle(QCoro::Task<> step, QString what)
{
    try {
        co_await step;
    } catch (...) {
        qCWarning(lcLibraryRefresh).noquote() << u"Refreshing the library: %1 failed: %2"_s.arg(
            what, failureSummary(std::current_exception()));
    }
}

QCoro::Task<> reloadOrganizations(QPointer<ProviderContainer> container)
{
    // The list itself is not needed here; the call is awaited for the reload it makes.
    const QList<OrganizationResponse> organizations =
        co_await container->notifier(organizationsApiProvider).refresh();
}

QCoro::Task<> reloadAccessibleSongbooks(QPointer<ProviderContainer> container)
{
    // Invalidated first, so that the future awaited next belongs to a new load and not to the
    // value already held.
    container->invalidate(allAccessibleSongbooksProvider);
    const QList<SongbookResponse> songbooks =
        co_await container->notifier(allAccessibleSongbooksProvider).future();
}

} // namespace

QCoro::Task<> refreshSongsLibrary(ProviderContainer &container, PagedSongsQuery query)
{
    // The container can be destroyed during the first wait, which would leave the reference
    // dangling, so what follows goes through this guarded pointer.
    QPointer<ProviderContainer> registry(&container);
    auto organizations = settle(reloadOrganizations(registry), u"the organisations"_s);
    co_await organizations;
    if (!registry)
        co_return;
    // Started together, waited for together.
    auto songbooks =
        settle(registry->notifier(songbooksApiProvider).refreshSilently(), u"the songbooks"_s);
    auto accessibleSongbooks =
        settle(reloadAccessibleSongbooks(registry), u"the accessible songbooks"_s);
    const SetlistsPort setlists = registry->read(setlistsPortProvider);
    // The port is a local value in this frame, so its function object stays alive until the waits
    // below are over.
    auto setlistsReloaded = settle(setlists.refreshSilently(*registry), u"the set lists"_s);
    auto pages = settle(registry->notifier(pagedSongsProvider(query)).refreshLoadedPagesSilently(),
                        u"the loaded song pages"_s);
    // This function does not use the container from here on, so `registry` needs no second check.
    co_await songbooks;
    co_await accessibleSongbooks;
    co_await setlistsReloaded;
    co_await pages;
}

} // namespace melodeck
