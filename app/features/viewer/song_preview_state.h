#pragma once

#include "features/viewer/preview_text_align.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace melodeck {

// What one viewer shows: the song and set-list entry, its transposition and the
// fourteen display settings (font size to chord opacity, without the transposition).
struct SongPreviewState
{
    qint64 currentSongId = 0;
    std::optional<qint64> currentSetlistSongId;
    double fontSize = 18;
    double diagramZoom = 1;
    int guitarDifficulty = 1;
    PreviewTextAlign textAlign = PreviewTextAlign::left;
    int chordSizeLevel = 1;
    int transposeSteps = 0;
    std::optional<bool> preferFlats;
    std::optional<QString> transposeTargetKey;
    bool showLyrics = true;
    bool showChords = true;
    bool uppercaseLyrics = false;
    bool dimLyrics = false;
    bool isSelectionMode = false;
    int columns = 1;
    int chordColorIndex = 0;
    double chordColorHue = 255;
    bool chordColorIsWhite = true;
    double chordOpacity = 1;
    QString settingsSource = QStringLiteral("global");
    std::optional<QDateTime> settingsUpdatedAt;

    bool operator==(const SongPreviewState &other) const = default;

    // A copy with a new transposition; an absent target key or accidental choice empties it.
    SongPreviewState withTranspose(int steps, std::optional<bool> flats = std::nullopt,
                                   std::optional<QString> targetKey = std::nullopt) const;
    // A copy whose display settings are those of `source`.
    SongPreviewState withDisplaySettingsOf(const SongPreviewState &source) const;
    // The settings applied when an override is dropped.
    SongPreviewState withResetDisplaySettings() const;
};

} // namespace melodeck
