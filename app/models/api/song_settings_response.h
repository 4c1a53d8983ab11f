/*
 * Holds one song's display settings as a value that offers getters and no setters. The initial
 * values in Fields serve twice: they make up a default-constructed object, and fromJson uses them
 * for keys the service leaves out. Changing one therefore changes both what the viewer starts from
 * and how incomplete replies are read.
 */
#pragma once

#include <QDateTime>
#include <QString>

#include <nlohmann/json.hpp>

#include <optional>

namespace melodeck {

// The display settings of one song in the viewer, as the service keeps them per song.
class SongSettingsResponse
{
public:
    // fromJson names these members in designated initializers, so a reordering here has to be
    // repeated there. A new member also needs its key read there, or it keeps its initial value
    // for every reply.
    struct Fields
    {
        double songPreviewFontSize = 18.0;
        double songPreviewDiagramZoom = 1.0;
        qint64 songPreviewGuitarDifficulty = 1;
        qint64 songPreviewChordSizeLevel = 1;
        qint64 songPreviewTextAlign = 0;
        bool songPreviewUppercaseLyrics = false;
        bool songPreviewDimLyrics = false;
        bool songPreviewShowLyrics = true;
        bool songPreviewShowChords = true;
        qint64 songPreviewColumns = 1;
        qint64 songPreviewChordColorIndex = 0;
        double songPreviewChordColorHue = 255.0;
        bool songPreviewChordColorIsWhite = true;
        double songPreviewChordOpacity = 1.0;
        // Settings built without a reply carry this text too, so "default" does not prove that the
        // service sent it.
        QString source = QStringLiteral("default");
        // Empty when the reply had no time, and in default-constructed settings.
        std::optional<QDateTime> updatedAt = {};
    };

    // Gives usable settings at once, for example font size 18.0, one column, and lyrics and chords
    // shown.
    SongSettingsResponse() = default;
    explicit SongSettingsResponse(Fields fields) : m_fields(std::move(fields)) {}
    static SongSettingsResponse fromJson(const nlohmann::ordered_json &json);

    double songPreviewFontSize() const { return m_fields.songPreviewFontSize; }
    double songPreviewDiagramZoom() const { return m_fields.songPreviewDiagramZoom; }
    qint64 songPreviewGuitarDifficulty() const { return m_fields.songPreviewGuitarDifficulty; }
    qint64 songPreviewChordSizeLevel() const { return m_fields.songPreviewChordSizeLevel; }
    qint64 songPreviewTextAlign() const { return m_fields.songPreviewTextAlign; }
    bool songPreviewUppercaseLyrics() const { return m_fields.songPreviewUppercaseLyrics; }
    bool songPreviewDimLyrics() const { return m_fields.songPreviewDimLyrics; }
    bool songPreviewShowLyrics() const { return m_fields.songPreviewShowLyrics; }
    bool songPreviewShowChords() const { return m_fields.songPreviewShowChords; }
    qint64 songPreviewColumns() const { return m_fields.songPreviewColumns; }
    qint64 songPreviewChordColorIndex() const { return m_fields.songPreviewChordColorIndex; }
    double songPreviewChordColorHue() const { return m_fields.songPreviewChordColorHue; }
    bool songPreviewChordColorIsWhite() const { return m_fields.songPreviewChordColorIsWhite; }
    double songPreviewChordOpacity() const { return m_fields.songPreviewChordOpacity; }
    // The reference points into this object and must not outlive it.
    const QString &source() const { return m_fields.source; }
    const std::optional<QDateTime> &updatedAt() const { return m_fields.updatedAt; }

private:
    Fields m_fields;
};

} // namespace melodeck
