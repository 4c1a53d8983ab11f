/*
 * Hashes a slide for hashed containers and for the hash of an output snapshot, folding in every
 * field that equality compares.
 */
#include "features/lyrics_presentation/lyrics_presentation_slide.h"
#include "features/lyrics_presentation/presentation_record_helpers.h"

namespace melodeck {

size_t qHash(const LyricsPresentationSlide &slide, size_t seed)
{
    const auto &f = slide.fields();
    seed = qHashMulti(seed, f.setlistSongId, f.songId, f.title, f.songIndex, f.slideIndexInSong,
                      f.slideCountInSong, f.lyrics, f.isSongEndSlide,
                      f.countdownLastSecondsHighlightEnabled, f.countdownLastSecondsThreshold,
                      f.videoCommandNonce, f.videoLoopEnabled, f.videoReverseLoopEnabled);
    // A slide without columns mixes in -1 instead of a range, so that absent columns and a present
    // but empty list feed the hash differently.
    seed = f.lyricColumns ? qHashRange(f.lyricColumns->begin(), f.lyricColumns->end(), seed)
                          : qHashMulti(seed, -1);
    for (const std::optional<QString> *text :
         {&f.note, &f.sectionLabel, &f.documentFileName, &f.documentMimeType,
          &f.documentImageBase64, &f.documentImageUrl, &f.documentFit, &f.videoFileName,
          &f.videoMimeType, &f.videoPath, &f.videoThumbnailUrl, &f.videoFit, &f.videoCommand})
        seed = hashOptionalText(*text, seed);
    return seed;
}

} // namespace melodeck
