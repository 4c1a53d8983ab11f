/*
 * Supplies the default contents of the ports through which the organisation screens reach other
 * areas. Three single-part providers hold an empty address or function; the combined port starts
 * from the shell-backed default and watches them, so a new value in one part rebuilds the port
 * with the other parts kept. The busy family then asks the port's function about one organisation.
 */
#include "organizations/screens/organization_neighbours_port.h"

#include "registry/provider_container.h"
#include "registry/ref.h"
#include "shell/ports/setlists_port.h"
#include "shell/ports/song_library_port.h"

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

OrganizationNeighboursPort defaultPort()
{
    OrganizationNeighboursPort port;
    // Captures nothing: both ports are read from the container passed in, at the time of each
    // call, so it uses whatever they hold then.
    port.invalidateMembershipContent = [](ProviderContainer &container) {
        const SongLibraryPort library = container.read(songLibraryPortProvider);
        library.refreshSongbooksSilently(container);
        library.refreshLoadedSongPagesSilently(container);
        library.discardRecentlyOpenedSongs(container);
        container.read(setlistsPortProvider).refreshSilently(container);
        container.read(chatPortProvider).refreshThreads(container);
    };
    return port;
}

} // namespace

const Provider<QUrl> organizationVenueDialogProvider{u"organizationVenueDialogProvider"_s,
                                                     [](Ref &) { return QUrl(); }};

const Provider<QUrl> organizationPresentationPanelProvider{
    u"organizationPresentationPanelProvider"_s, [](Ref &) { return QUrl(); }};

const Provider<std::function<bool(Ref &, qint64)>> organizationMediaBusyPortProvider{
    u"organizationMediaBusyPortProvider"_s,
    [](Ref &) { return std::function<bool(Ref &, qint64)>(); }};

const Provider<OrganizationNeighboursPort> organizationNeighboursPortProvider{
    u"organizationNeighboursPortProvider"_s, [](Ref &ref) {
        // The three watched parts are laid over the default, while `invalidateMembershipContent`
        // is not watched from anywhere: replacing it means overriding this provider.
        OrganizationNeighboursPort port = defaultPort();
        port.venueDialog = ref.watch(organizationVenueDialogProvider);
        port.mediaBusy = ref.watch(organizationMediaBusyPortProvider);
        port.presentationPanel = ref.watch(organizationPresentationPanelProvider);
        return port;
    }};

const Provider<OrganizationChatPort> organizationChatPortProvider{
    u"organizationChatPortProvider"_s, [](Ref &) { return OrganizationChatPort{}; }};

const Provider<OrganizationDeletionMarks> organizationDeletionMarksProvider{
    u"organizationDeletionMarksProvider"_s, [](Ref &) { return OrganizationDeletionMarks{}; }};

const Family<qint64, Provider<bool>> organizationMediaBusyProvider =
    makeProviderFamily<qint64, bool>(
        u"organizationMediaBusyProvider"_s, [](Ref &ref, const qint64 &organizationId) {
            // The function gets this provider's own `ref`, so its dependencies are tracked per
            // organisation id. An empty function gives false before the call is tried; calling it
            // would throw.
            const auto port = ref.watch(organizationNeighboursPortProvider);
            return port.mediaBusy && port.mediaBusy(ref, organizationId);
        });

} // namespace melodeck
