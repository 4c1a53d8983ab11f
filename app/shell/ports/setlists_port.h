#pragma once

#include "models/api/setlist_detail_response.h"
#include "models/api/setlist_response.h"
#include "registry/family.h"
#include "shell/ports/tab_screens.h"

#include <QCoroTask>

#include <functional>
#include <optional>

namespace melodeck {

class ProviderContainer;
class Ref;

// The set lists as the shell reaches them.
//
// Tab 2, large: `selectionResetSignal`, `externalSelectionSignal`, `pendingSetlistId` (-1 for
// none), `pendingSetlist` (QVariant holding a SetlistResponse, invalid for none) and
// `active` (tab 2 on show and the main screen's route on top).
// Tab 2, phone: `selectionResetSignal`, `externalSelectionSignal`, `pendingSetlistId`.
// One set list is pushed with `setlistId` and `setlist` (QVariant, as above).
//
// What the homes draw and open of the set lists: until the set lists fill them the summary
// card and the create dialog are empty (the homes leave them out) and the hero surface is
// empty (the homes draw a plain gradient).
struct SetlistsPort
{
    TabScreens tab{shellScreenUrl(QStringLiteral("SetsWorkspacePlaceholder")),
                   shellScreenUrl(QStringLiteral("SetsPlaceholder"))};
    QUrl detailScreen = shellScreenUrl(QStringLiteral("SetlistDetailPlaceholder"));
    // The 94-high summary card: `setlist` (QVariant holding a SetlistResponse),
    // `organizationName`, `selected`, `showsSelectionIndicator`, `tapHandler`.
    QUrl summaryCard;
    // The next-set hero's artwork, drawn behind the hero's content and filling it:
    // `primaryColor`, `secondaryColor`, `radius`.
    QUrl nextSetHeroSurface;
    // Shown with showAppDialog: `setlist` (absent: a new one) and `initialOrganizationId`:
    // -1 personal, an organisation id, or absent for no choice yet. It saves the set itself.
    QUrl createEditDialog;
    // The cached set-list list discarded, so it loads again when next read.
    std::function<void(ProviderContainer &)> invalidateSetlists = [](auto &) {};
    // The number of songs of a set list: its record's count, else its detail's, else 0.
    // Called inside a provider, so what it watches through `Ref` keeps the count current.
    std::function<int(Ref &, qint64)> songCount = [](auto &, auto) { return 0; };
    // The cached set-list list reloaded without a loading state; ends when it is in (a
    // caller that need not wait leaves the task running).
    std::function<QCoro::Task<>(ProviderContainer &)> refreshSilently =
        [](auto &) -> QCoro::Task<> { co_return; };
    // The set list's detail (its cached entry, loaded when needed); fails with the
    // request's error.
    std::function<QCoro::Task<SetlistDetailResponse>(ProviderContainer &, qint64)> loadDetail =
        [](auto &, auto) -> QCoro::Task<SetlistDetailResponse> {
        throw AreaNotBuiltError("set lists");
        co_return SetlistDetailResponse();
    };
    // Joins the running session `sessionId` of the set list in the live performance and
    // waits until it closes; false (after its own notice) when the set list has no songs.
    std::function<QCoro::Task<bool>(ProviderContainer &, SetlistDetailResponse, qint64)>
        openLivePerformance = [](auto &, auto, auto) -> QCoro::Task<bool> { co_return false; };
};

extern const Provider<SetlistsPort> setlistsPortProvider;

// The route a set list's page is pushed under in the phone's form ("setlist-7"), so that a
// widened window can show that set in its large form instead; and the set list of a route.
QString setlistDetailRouteName(qint64 setlistId);
std::optional<qint64> setlistIdOfDetailRoute(const QString &routeName);

// The user's set lists as the homes watch them: none until the set lists fill it (the homes
// then take no room for set lists), else the cached list's asynchronous value. Watched.
extern const Provider<std::optional<AsyncValue<QList<SetlistResponse>>>> setlistsApiPortProvider;
// One set list's song count through `SetlistsPort::songCount`.
extern const Family<qint64, Provider<int>> setlistSongCountPortProvider;

// Every set list the user can reach, once loaded; none while loading and until the set
// lists fill it. Watched: the owner overrides it with a provider that watches its list.
extern const Provider<std::optional<QList<SetlistResponse>>> accessibleSetlistsPortProvider;

} // namespace melodeck
