/*
 * Holds the data of one custom slide (countdown, document or video) and converts it to the general
 * slide form. copyWith changes a copy of the fields and passes it through the constructor, so the
 * constructor's rules hold for copies too. displayText feeds the lyrics of the converted slide,
 * which is how a countdown's remaining time becomes its text.
 */
#include "features/lyrics_presentation/lyrics_presentation_custom_slide.h"

#include "features/lyrics_presentation/presentation_record_helpers.h"
#include "features/lyrics_presentation/presentation_time_formats.h"

using namespace Qt::StringLiterals;

namespace melodeck {

LyricsPresentationCustomSlide::LyricsPresentationCustomSlide(Fields fields)
    : m_fields(std::move(fields))
{
    // Both loop flags are switched off whatever the caller passed in, so setting them in the
    // fields has no effect.
    m_fields.videoLoopEnabled = false;
    m_fields.videoReverseLoopEnabled = false;
}

LyricsPresentationCustomSlide LyricsPresentationCustomSlide::copyWith(const Changes &c) const
{
    // The id and the type are not among the changes applied here, so a copy remains the same slide
    // to code that looks it up by id.
    Fields f = m_fields;
    applyChange(f.media, c.media);
    applyChange(f.documentFileName, c.documentFileName);
    applyChange(f.documentFit, c.documentFit);
    applyChange(f.videoFileName, c.videoFileName);
    applyChange(f.videoFit, c.videoFit);
    applyChange(f.videoCommand, c.videoCommand);
    applyChange(f.videoCommandNonce, c.videoCommandNonce);
    applyChange(f.isVideoPlaying, c.isVideoPlaying);
    applyChange(f.countdownDuration, c.countdownDuration);
    applyChange(f.countdownRemainingDuration, c.countdownRemainingDuration);
    applyChange(f.isCountdownRunning, c.isCountdownRunning);
    applyChange(f.hideCountdownHoursWhenZero, c.hideCountdownHoursWhenZero);
    applyChange(f.countdownLastSecondsHighlightEnabled, c.countdownLastSecondsHighlightEnabled);
    applyChange(f.countdownLastSecondsThreshold, c.countdownLastSecondsThreshold);
    applyChange(f.style, c.style);
    return LyricsPresentationCustomSlide(std::move(f));
}

std::optional<QString> LyricsPresentationCustomSlide::documentImageUrl() const
{
    // A video's media also has a public URL, which must not be taken for a document image.
    if (m_fields.media && m_fields.media->kind() != u"video"_s)
        return m_fields.media->publicUrl();
    return std::nullopt;
}

QString LyricsPresentationCustomSlide::displayText() const
{
    switch (m_fields.type) {
    case LyricsPresentationCustomSlideType::countdown:
        return formatCountdown(m_fields.countdownRemainingDuration,
                               m_fields.hideCountdownHoursWhenZero);
    case LyricsPresentationCustomSlideType::document:
        return m_fields.documentFileName.value_or(u"Document"_s);
    case LyricsPresentationCustomSlideType::video:
        return m_fields.videoFileName.value_or(u"Video"_s);
    }
    // Reached only for a value outside the enum's cases. As the switch has no default, compilers
    // can warn when a new type is not handled.
    return {};
}

LyricsPresentationSlide LyricsPresentationCustomSlide::toPresentationSlide(int count,
                                                                           int index) const
{
    LyricsPresentationSlide::Fields slide;
    // nextCustomSlideIdOf gives ids from 1 up, so the negated id is below zero and cannot equal a
    // positive song id: slide 3 becomes -3.
    slide.setlistSongId = -m_fields.id;
    slide.songId = -m_fields.id;
    switch (m_fields.type) {
    case LyricsPresentationCustomSlideType::countdown:
        // A fixed title, unlike the file names below, so it does not change with every second of
        // the countdown.
        slide.title = u"Countdown timer"_s;
        break;
    case LyricsPresentationCustomSlideType::document:
    case LyricsPresentationCustomSlideType::video:
        slide.title = displayText();
        break;
    }
    // No list position is -1, so the slide does not pass for one of the songs. The caller's index
    // and count fill the fields that otherwise describe a place within a song.
    slide.songIndex = -1;
    slide.slideIndexInSong = index;
    slide.slideCountInSong = count;
    // For a countdown this is the time left when the slide is converted, so each tick needs a new
    // conversion to show.
    slide.lyrics = displayText();
    slide.countdownLastSecondsHighlightEnabled = m_fields.countdownLastSecondsHighlightEnabled;
    slide.countdownLastSecondsThreshold = m_fields.countdownLastSecondsThreshold;
    slide.documentFileName = m_fields.documentFileName;
    slide.documentMimeType = m_fields.documentMimeType;
    slide.documentImageBase64 = m_fields.documentImageBase64;
    slide.documentImageUrl = documentImageUrl();
    slide.documentFit = presentationId(m_fields.documentFit);
    slide.videoFileName = m_fields.videoFileName;
    slide.videoMimeType = m_fields.videoMimeType;
    slide.videoPath = m_fields.videoPath;
    // Media is optional, so it is tested before its thumbnail is read.
    slide.videoThumbnailUrl = m_fields.media ? m_fields.media->thumbnailUrl() : std::nullopt;
    slide.videoFit = presentationId(m_fields.videoFit);
    // The command travels with its nonce, which is what distinguishes a repeated command from the
    // one before.
    slide.videoCommand = m_fields.videoCommand;
    slide.videoCommandNonce = m_fields.videoCommandNonce;
    return LyricsPresentationSlide(std::move(slide));
}

size_t qHash(const LyricsPresentationCustomSlide &slide, size_t seed)
{
    const auto &f = slide.fields();
    // Enums and durations are hashed as plain integers. Each step takes the seed of the one
    // before, so the order of the fields affects the result.
    seed = qHashMulti(seed, f.id, f.media.get(), int(f.type), int(f.documentFit),
                      f.isDocumentRendering, int(f.videoFit), f.videoCommandNonce, f.isVideoPlaying,
                      f.videoLoopEnabled, f.videoReverseLoopEnabled,
                      qint64(f.countdownDuration.count()),
                      qint64(f.countdownRemainingDuration.count()));
    seed = qHashMulti(seed, f.isCountdownRunning, f.hideCountdownHoursWhenZero,
                      f.countdownLastSecondsHighlightEnabled, f.countdownLastSecondsThreshold,
                      f.style);
    // The list holds pointers because an initializer list of the optionals themselves would copy
    // every string, and the Base64 image can be long.
    for (const std::optional<QString> *text :
         {&f.documentFileName, &f.documentMimeType, &f.documentGroupId, &f.documentSourceFileName,
          &f.documentImageBase64, &f.videoFileName, &f.videoMimeType, &f.videoPath,
          &f.videoCommand})
        seed = hashOptionalText(*text, seed);
    return seed;
}

} // namespace melodeck
