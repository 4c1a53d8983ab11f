#pragma once

#include "async/clock.h"
#include "features/lyrics_presentation/lyrics_presentation_slide.h"
#include "features/lyrics_presentation/lyrics_presentation_style.h"
#include "models/api/media_response.h"

#include <memory>

namespace melodeck {

// A slide of the presentation besides the song slides: a countdown, a document page (or image)
// or a video, each with its own style. Fields that do not belong to the slide's kind keep their
// neutral values. The media record is shared and compares by identity: two slides hold the
// same media only when they hold the same record.
class LyricsPresentationCustomSlide
{
public:
    using Media = std::shared_ptr<const MediaResponse>;

    struct Fields
    {
        qint64 id = 0;
        Media media = {};
        LyricsPresentationCustomSlideType type = LyricsPresentationCustomSlideType::countdown;
        std::optional<QString> documentFileName = {};
        std::optional<QString> documentMimeType = {};
        std::optional<QString> documentGroupId = {};
        std::optional<QString> documentSourceFileName = {};
        std::optional<QString> documentImageBase64 = {};
        LyricsPresentationDocumentFit documentFit = LyricsPresentationDocumentFit::fill;
        bool isDocumentRendering = false;
        std::optional<QString> videoFileName = {};
        std::optional<QString> videoMimeType = {};
        std::optional<QString> videoPath = {};
        LyricsPresentationDocumentFit videoFit = LyricsPresentationDocumentFit::fill;
        std::optional<QString> videoCommand = {};
        qint64 videoCommandNonce = 0;
        bool isVideoPlaying = false;
        bool videoLoopEnabled = false;
        bool videoReverseLoopEnabled = false;
        Milliseconds countdownDuration{0};
        Milliseconds countdownRemainingDuration{0};
        bool isCountdownRunning = false;
        bool hideCountdownHoursWhenZero = false;
        bool countdownLastSecondsHighlightEnabled = false;
        int countdownLastSecondsThreshold = 10;
        LyricsPresentationStyle style = {};

        bool operator==(const Fields &) const = default;
    };

    // The fields a copy may change; the id, kind, content and source fields never change.
    struct Changes
    {
        std::optional<Media> media = {};
        std::optional<QString> documentFileName = {};
        std::optional<LyricsPresentationDocumentFit> documentFit = {};
        std::optional<QString> videoFileName = {};
        std::optional<LyricsPresentationDocumentFit> videoFit = {};
        std::optional<QString> videoCommand = {};
        std::optional<qint64> videoCommandNonce = {};
        std::optional<bool> isVideoPlaying = {};
        std::optional<Milliseconds> countdownDuration = {};
        std::optional<Milliseconds> countdownRemainingDuration = {};
        std::optional<bool> isCountdownRunning = {};
        std::optional<bool> hideCountdownHoursWhenZero = {};
        std::optional<bool> countdownLastSecondsHighlightEnabled = {};
        std::optional<int> countdownLastSecondsThreshold = {};
        std::optional<LyricsPresentationStyle> style = {};
    };

    LyricsPresentationCustomSlide() = default;
    // Both loop flags are always false.
    explicit LyricsPresentationCustomSlide(Fields fields);

    LyricsPresentationCustomSlide copyWith(const Changes &changes) const;
    const Fields &fields() const { return m_fields; }

    qint64 id() const { return m_fields.id; }
    const Media &media() const { return m_fields.media; }
    LyricsPresentationCustomSlideType type() const { return m_fields.type; }
    bool isCountdown() const { return type() == LyricsPresentationCustomSlideType::countdown; }
    bool isDocument() const { return type() == LyricsPresentationCustomSlideType::document; }
    bool isVideo() const { return type() == LyricsPresentationCustomSlideType::video; }
    const std::optional<QString> &documentFileName() const { return m_fields.documentFileName; }
    const std::optional<QString> &documentMimeType() const { return m_fields.documentMimeType; }
    const std::optional<QString> &documentGroupId() const { return m_fields.documentGroupId; }
    const std::optional<QString> &documentSourceFileName() const
    {
        return m_fields.documentSourceFileName;
    }
    const std::optional<QString> &documentImageBase64() const
    {
        return m_fields.documentImageBase64;
    }
    LyricsPresentationDocumentFit documentFit() const { return m_fields.documentFit; }
    bool isDocumentRendering() const { return m_fields.isDocumentRendering; }
    const std::optional<QString> &videoFileName() const { return m_fields.videoFileName; }
    const std::optional<QString> &videoMimeType() const { return m_fields.videoMimeType; }
    const std::optional<QString> &videoPath() const { return m_fields.videoPath; }
    LyricsPresentationDocumentFit videoFit() const { return m_fields.videoFit; }
    const std::optional<QString> &videoCommand() const { return m_fields.videoCommand; }
    qint64 videoCommandNonce() const { return m_fields.videoCommandNonce; }
    bool isVideoPlaying() const { return m_fields.isVideoPlaying; }
    bool videoLoopEnabled() const { return m_fields.videoLoopEnabled; }
    bool videoReverseLoopEnabled() const { return m_fields.videoReverseLoopEnabled; }
    Milliseconds countdownDuration() const { return m_fields.countdownDuration; }
    Milliseconds countdownRemainingDuration() const { return m_fields.countdownRemainingDuration; }
    bool isCountdownRunning() const { return m_fields.isCountdownRunning; }
    bool hideCountdownHoursWhenZero() const { return m_fields.hideCountdownHoursWhenZero; }
    bool countdownLastSecondsHighlightEnabled() const
    {
        return m_fields.countdownLastSecondsHighlightEnabled;
    }
    int countdownLastSecondsThreshold() const { return m_fields.countdownLastSecondsThreshold; }
    const LyricsPresentationStyle &style() const { return m_fields.style; }

    // The media's public URL when a media item that is not a video is attached.
    std::optional<QString> documentImageUrl() const;
    // A countdown's remaining time, or the document's or video's name.
    QString displayText() const;
    // The slide as the output and the previews show it, at `index` of `count` custom slides.
    LyricsPresentationSlide toPresentationSlide(int count, int index) const;

    bool operator==(const LyricsPresentationCustomSlide &other) const = default;

private:
    Fields m_fields;
};

size_t qHash(const LyricsPresentationCustomSlide &slide, size_t seed = 0);

} // namespace melodeck
