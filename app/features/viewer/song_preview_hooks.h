#pragma once

#include "models/api/song_response.h"
#include "registry/provider.h"

#include <QCoroTask>
#include <QPointer>

#include <functional>

namespace melodeck {

class ProviderContainer;

// The viewer's song commands that other areas carry out. Each is empty until its area
// fills it with an override; the viewer leaves the menu item of an empty hook out.

// Opens the song editor on the song on the nearest navigator of the viewer's item (over the
// dialog that shows the viewer, if any); true when the editor saved.
using SongPreviewEditHook =
    std::function<QCoro::Task<bool>(ProviderContainer &, SongResponse, QPointer<QObject>)>;
extern const Provider<SongPreviewEditHook> songPreviewEditHookProvider;

// What the share page shows: the song as the viewer transposes it, at its chord scale.
struct SongPreviewShareRequest
{
    SongResponse song;
    int transposeSteps = 0;
    std::optional<bool> preferFlats;
    double chordScale = 1.08;
};
// Pushes the export and share page.
using SongPreviewShareHook =
    std::function<QCoro::Task<>(ProviderContainer &, SongPreviewShareRequest)>;
extern const Provider<SongPreviewShareHook> songPreviewShareHookProvider;

// Lets the user pick a conversation and sends the song there as an attachment, unless the
// calling screen (the QObject) has gone meanwhile.
using SongPreviewChatShareHook =
    std::function<QCoro::Task<>(ProviderContainer &, QObject *, SongResponse)>;
extern const Provider<SongPreviewChatShareHook> songPreviewChatShareHookProvider;

// The chord scale of the share page for the viewer's chord size level.
double shareChordScale(int chordSizeLevel);

} // namespace melodeck
