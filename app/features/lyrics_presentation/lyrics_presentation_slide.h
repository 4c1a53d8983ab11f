/*
 * Carries what an output needs to draw one slide, in a single value type shared by lyrics,
 * countdowns, documents and videos. A caller fills a Fields aggregate, the constructor moves it
 * in, and from then on it is read through the accessors or as a whole through fields(). No member
 * names the kind of slide. Equality and the hash both cover the whole aggregate, so a slide that
 * differs in a single field counts as another slide.
 */
#pragma once

#include <QHashFunctions>
#include <QString>
#include <QStringList>

#include <optional>

namespace melodeck {

// One slide of a presentation: a piece of a song's lyrics or, converted from a custom slide, a
// countdown, a document page or a video (whose ids are the negated custom slide id and whose
// song index is −1). Immutable.
class LyricsPresentationSlide
{
public:
    // Each member has a default, so a designated initialiser can name just the ones it needs;
    // those names must follow the declaration order, which reordering the members would break.
    struct Fields
    {
        qint64 setlistSongId = 0;
        qint64 songId = 0;
        QString title = {};
        std::optional<QString> note = {};
        std::optional<QString> sectionLabel = {};
        int songIndex = 0;
        int slideIndexInSong = 0;
        int slideCountInSong = 0;
        QString lyrics = {};
        std::optional<QStringList> lyricColumns = {};
        bool isSongEndSlide = false;
        bool countdownLastSecondsHighlightEnabled = false;
        int countdownLastSecondsThreshold = 10;
        std::optional<QString> documentFileName = {};
        std::optional<QString> documentMimeType = {};
        std::optional<QString> documentImageBase64 = {};
        std::optional<QString> documentImageUrl = {};
        // Held as text here, whereas the notifier's setters take a LyricsPresentationDocumentFit
        // value; videoFit is the same.
        std::optional<QString> documentFit = {};
        std::optional<QString> videoFileName = {};
        std::optional<QString> videoMimeType = {};
        std::optional<QString> videoPath = {};
        std::optional<QString> videoThumbnailUrl = {};
        std::optional<QString> videoFit = {};
        std::optional<QString> videoCommand = {};
        // Takes part in equality, so the same videoCommand sent again with another number, say 4
        // after 3, gives a slide that no longer equals the previous one.
        qint64 videoCommandNonce = 0;
        bool videoLoopEnabled = false;
        bool videoReverseLoopEnabled = false;

        // Defaulted, so a new member is compared without further work, but qHash lists its members
        // by hand and needs the addition to tell such slides apart.
        bool operator==(const Fields &) const = default;
    };

    LyricsPresentationSlide() = default;
    explicit LyricsPresentationSlide(Fields fields) : m_fields(std::move(fields)) {}

    const Fields &fields() const { return m_fields; }

    qint64 setlistSongId() const { return m_fields.setlistSongId; }
    qint64 songId() const { return m_fields.songId; }
    // The accessors for texts, lists and optionals return references into this slide, valid only
    // as long as it lives; copy the value when calling on a temporary.
    const QString &title() const { return m_fields.title; }
    const std::optional<QString> &note() const { return m_fields.note; }
    const std::optional<QString> &sectionLabel() const { return m_fields.sectionLabel; }
    int songIndex() const { return m_fields.songIndex; }
    int slideIndexInSong() const { return m_fields.slideIndexInSong; }
    int slideCountInSong() const { return m_fields.slideCountInSong; }
    const QString &lyrics() const { return m_fields.lyrics; }
    const std::optional<QStringList> &lyricColumns() const { return m_fields.lyricColumns; }
    bool isSongEndSlide() const { return m_fields.isSongEndSlide; }
    bool countdownLastSecondsHighlightEnabled() const
    {
        return m_fields.countdownLastSecondsHighlightEnabled;
    }
    int countdownLastSecondsThreshold() const { return m_fields.countdownLastSecondsThreshold; }
    const std::optional<QString> &documentFileName() const { return m_fields.documentFileName; }
    const std::optional<QString> &documentMimeType() const { return m_fields.documentMimeType; }
    const std::optional<QString> &documentImageBase64() const
    {
        return m_fields.documentImageBase64;
    }
    const std::optional<QString> &documentImageUrl() const { return m_fields.documentImageUrl; }
    const std::optional<QString> &documentFit() const { return m_fields.documentFit; }
    const std::optional<QString> &videoFileName() const { return m_fields.videoFileName; }
    const std::optional<QString> &videoMimeType() const { return m_fields.videoMimeType; }
    const std::optional<QString> &videoPath() const { return m_fields.videoPath; }
    const std::optional<QString> &videoThumbnailUrl() const { return m_fields.videoThumbnailUrl; }
    const std::optional<QString> &videoFit() const { return m_fields.videoFit; }
    const std::optional<QString> &videoCommand() const { return m_fields.videoCommand; }
    qint64 videoCommandNonce() const { return m_fields.videoCommandNonce; }
    bool videoLoopEnabled() const { return m_fields.videoLoopEnabled; }
    bool videoReverseLoopEnabled() const { return m_fields.videoReverseLoopEnabled; }

    bool operator==(const LyricsPresentationSlide &other) const = default;

private:
    Fields m_fields;
};

// Takes a seed so that LyricsPresentationOutputSnapshot can chain the slide's hash with that of
// its style.
size_t qHash(const LyricsPresentationSlide &slide, size_t seed = 0);

} // namespace melodeck
