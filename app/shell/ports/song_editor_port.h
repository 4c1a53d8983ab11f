#pragma once

#include "models/api/song_response.h"
#include "registry/provider.h"

#include <QCoroTask>

#include <functional>
#include <optional>

namespace melodeck {

class ProviderContainer;

// What the song editor is to open: a song to edit, or a new song in a songbook and an
// organisation (none: the personal library).
struct SongEditRequest
{
    std::optional<SongResponse> song;
    std::optional<qint64> songbookId;
    std::optional<qint64> organizationId;
};

// The song editor as the shell reaches it.
struct SongEditorPort
{
    // Set by the editor when it fills the port; until then screens keep their write actions
    // disabled.
    bool available = false;
    // Pushes the create-or-edit screen on the root navigator; true when the song was saved.
    std::function<QCoro::Task<bool>(ProviderContainer &, SongEditRequest)> openSongEditor =
        [](auto &, auto) -> QCoro::Task<bool> { co_return false; };
};

extern const Provider<SongEditorPort> songEditorPortProvider;

} // namespace melodeck
