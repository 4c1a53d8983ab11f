/*
 * Gives each hook provider an empty function as its default, which a caller can test before
 * offering the command, and maps chord size levels to fixed scales.
 */
#include "features/viewer/song_preview_hooks.h"

using namespace Qt::StringLiterals;

namespace melodeck {

const Provider<SongPreviewEditHook> songPreviewEditHookProvider{
    u"songPreviewEditHookProvider"_s, [](Ref &) { return SongPreviewEditHook(); }};
const Provider<SongPreviewShareHook> songPreviewShareHookProvider{
    u"songPreviewShareHookProvider"_s, [](Ref &) { return SongPreviewShareHook(); }};
const Provider<SongPreviewChatShareHook> songPreviewChatShareHookProvider{
    u"songPreviewChatShareHookProvider"_s, [](Ref &) { return SongPreviewChatShareHook(); }};

double shareChordScale(int chordSizeLevel)
{
    switch (chordSizeLevel) {
    case 0:
        return 0.9;
    case 2:
        return 1.26;
    case 3:
        return 1.44;
    // Level 1 lands here, and so does any level outside 0 to 3.
    default:
        return 1.08;
    }
}

} // namespace melodeck
