#pragma once

#include "features/song_import/domain/song_import_item.h"
#include "features/song_import/presentation/import_status_badge.h"
#include "models/api/song_response.h"

#include <QList>
#include <QRgb>
#include <QString>

#include <optional>

namespace melodeck {

// What one result card is given and has learnt so far.
struct ImportResultCardInputs
{
    std::optional<SongImportResultItem> result;
    std::optional<SongResponse> song;
    // The latest copy the card fetched or received.
    std::optional<SongResponse> savedSong;
    SongImportBadgeType badgeType = SongImportBadgeType::none;
    bool reviewedByNotationDecision = false;
    bool hasMarkReviewed = false;
};

// The service's confidence as the card shows it.
struct ImportConfidence
{
    QString text;
    int percent = 0;
    QRgb color = 0;
    bool operator==(const ImportConfidence &) const = default;
};

// None for an absent or infinite value; otherwise clamped, rounded half away from zero, with
// green from 0.9, violet from 0.75, amber below.
std::optional<ImportConfidence> importConfidence(std::optional<double> confidence);

// Everything the card derives from its inputs at each build.
struct ImportResultCardView
{
    std::optional<SongResponse> currentSong;
    QString title;
    // From the song only.
    QString author;
    std::optional<QString> originalKey;
    std::optional<SongChordValidation> validation;
    QList<SongNotationSegment> segments;
    std::optional<ImportConfidence> confidence;
    QList<SongImportUnmappedChord> unmappedChords;
    bool hasNotes = false;
    bool chordReviewPending = false;
    bool hasIssues = false;
    SongImportBadgeType shownBadge = SongImportBadgeType::none;
    bool canMarkReviewed = false;
    bool expandable = false;
    // The song id, else the result's.
    qint64 songId = 0;
};

ImportResultCardView importResultCardView(const ImportResultCardInputs &inputs);

// The organisation whose right applies: the given one, else the song's own.
std::optional<qint64> importResultCardOrganization(std::optional<qint64> organizationId,
                                                   const std::optional<SongResponse> &song);

} // namespace melodeck
