#pragma once

#include "models/api/setlist_detail_response.h"
#include "models/api/setlist_response.h"
#include "registry/provider.h"
#include "shell/ports/tab_screens.h"

#include <QCoroTask>

#include <functional>

namespace melodeck {

class ProviderContainer;

// The set lists as the shell reaches them.
//
// Tab 2, large: `selectionResetSignal`, `externalSelectionSignal`, `pendingSetlistId` (-1 for
// none), `pendingSetlist` (QVariant holding a SetlistResponse, invalid for none) and
// `active` (tab 2 on show and the main screen's route on top).
// Tab 2, phone: `selectionResetSignal`, `externalSelectionSignal`, `pendingSetlistId`.
struct SetlistsPort
{
    TabScreens tab{shellScreenUrl(QStringLiteral("SetsWorkspacePlaceholder")),
                   shellScreenUrl(QStringLiteral("SetsPlaceholder"))};
    // The cached set-list list reloaded without a loading state.
    std::function<void(ProviderContainer &)> refreshSilently = [](auto &) {};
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

// Every set list the user can reach, once loaded; none while loading and until the set
// lists fill it. Watched: the owner overrides it with a provider that watches its list.
extern const Provider<std::optional<QList<SetlistResponse>>> accessibleSetlistsPortProvider;

} // namespace melodeck
