/*
 * Connects the editor to the ports that the shell and the viewer call, so they can reach it
 * without naming its notifier or its open function. editorProviderOverrides() supplies the
 * replacement values, and registerEditorQmlHolders() makes the suggestion setting available by
 * name.
 */
#include "features/editor/editor_overrides.h"

#include "features/editor/inline_chord_autocomplete.h"
#include "features/editor/open_song_editor.h"
#include "features/editor/song_notifier.h"
#include "features/viewer/ports/song_notifier_port.h"
#include "features/viewer/song_preview_hooks.h"
#include "registry/qml_holder.h"
#include "shell/ports/song_editor_port.h"

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

// The viewer's song calls, carried out by the editor's song notifier.
class EditorSongNotifierPort final : public SongNotifierPort
{
public:
    QCoro::Task<SongResponse> getSongById(ProviderContainer &container, qint64 songId) override
    {
        // The container is used only before the co_await. The named local lives in the coroutine's
        // frame, so what is awaited stays alive while this call is suspended.
        auto load = container.notifier(editorSongNotifierProvider).getSongById(songId);
        co_return co_await std::move(load);
    }
    QCoro::Task<SongResponse> updateSong(ProviderContainer &container, qint64 songId,
                                         SongUpdateFields fields) override
    {
        // fields is taken by value, so the coroutine owns its copy across the suspension.
        auto update = container.notifier(editorSongNotifierProvider).updateSong(songId, fields);
        co_return co_await std::move(update);
    }
};

} // namespace

std::vector<Override> editorProviderOverrides()
{
    SongEditorPort port;
    port.available = true;
    port.openSongEditor = [](ProviderContainer &container, SongEditRequest request) {
        // The request arrives by value and is moved on, which saves a second copy of the song
        // data.
        return openSongEditor(container, std::move(request), true);
    };
    // The notifier port has no fields, so one shared instance can serve calls for different
    // containers.
    return {
        songEditorPortProvider.overrideWithValue(port),
        songNotifierProvider.overrideWithValue(
            std::shared_ptr<SongNotifierPort>(std::make_shared<EditorSongNotifierPort>())),
        songPreviewEditHookProvider.overrideWithValue(SongPreviewEditHook(
            [](ProviderContainer &container, SongResponse song, QPointer<QObject> viewer) {
                // The viewer is held in a QPointer, which turns null if that object is destroyed
                // in the meantime.
                return openSongEditor(container, SongEditRequest{song, {}, {}}, false, viewer);
            })),
    };
}

void registerEditorQmlHolders()
{
    // The string is the lookup key and repeats the name given to the provider where it is defined;
    // keep the two equal.
    QmlHolderCatalog::addProvider(u"inlineChordAutocompleteProvider"_s,
                                  inlineChordAutocompleteProvider);
}

} // namespace melodeck
