/*
 * Defines the provider whose default is the base recorder, which reports no recorder, player or
 * take.
 */
#include "features/viewer/song_preview_recorder.h"

using namespace Qt::StringLiterals;

namespace melodeck {

const Provider<std::shared_ptr<SongPreviewRecorder>> songPreviewRecorderProvider{
    u"songPreviewRecorderProvider"_s,
    [](Ref &) { return std::make_shared<SongPreviewRecorder>(); }};

} // namespace melodeck
