/*
 * Works out what an import result card shows from the import result, the song and the card's
 * flags. The song is chosen first, then its fields, then the review state, and last the badge and
 * the flags that depend on it, so the order of the steps matters. Nothing is kept between calls; a
 * changed input needs a new view.
 */
#include "features/song_import/presentation/import_result_card_rules.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace melodeck {

std::optional<ImportConfidence> importConfidence(std::optional<double> confidence)
{
    // NaN and infinity are dropped before the clamp, so an infinite value doesn't show as 100%.
    if (!confidence || !std::isfinite(*confidence))
        return std::nullopt;
    const double value = std::clamp(*confidence, 0.0, 1.0);
    const int percent = static_cast<int>(std::round(value * 100));
    QRgb color = importColors::amber;
    // The colour follows the unrounded value, not the shown percentage: 0.896 reads 90% but is
    // still violet.
    if (value >= 0.9)
        color = importColors::green;
    else if (value >= 0.75)
        color = importColors::softViolet;
    return ImportConfidence{QString::number(percent) + u'%', percent, color};
}

ImportResultCardView importResultCardView(const ImportResultCardInputs &inputs)
{
    ImportResultCardView view;
    // The saved copy wins over the song passed in. This must be set before the lines below, which
    // read it through a reference.
    view.currentSong = inputs.savedSong ? inputs.savedSong : inputs.song;
    const auto &result = inputs.result;
    const auto &song = view.currentSong;

    view.title = song ? song->title() : (result ? result->songTitle() : QString());
    view.songId = song ? song->id() : (result ? result->songId() : 0);
    if (song) {
        view.author = song->author().value_or(QString()).trimmed();
        if (song->originalKey() && !song->originalKey()->trimmed().isEmpty())
            view.originalKey = song->originalKey();
        view.validation = song->chordValidation();
        // A song without notation leaves the segments empty; the result's segments are not used in
        // its place.
        if (song->notation())
            view.segments = song->notation()->segments();
    } else if (result) {
        view.validation = result->chordValidation();
        view.segments = result->notationSegments().value_or(QList<SongNotationSegment>());
    }
    if (result) {
        view.confidence = importConfidence(result->aiConfidence());
        view.unmappedChords = result->unmappedChords();
        view.hasNotes = result->aiNotes() && !result->aiNotes()->trimmed().isEmpty();
    }
    // Once there is a song, its own validation decides and the result's flag is ignored, so an old
    // result can't keep the review open.
    view.chordReviewPending = (view.validation && view.validation->status() == "needs_review"_L1) ||
                              (!song && result && result->chordReviewRequired());
    view.hasIssues =
        view.chordReviewPending || (view.validation && !view.validation->issues().isEmpty());
    // A pending chord review outranks the badge passed in, even a reviewed one.
    if (view.chordReviewPending)
        view.shownBadge = SongImportBadgeType::review;
    else if (inputs.reviewedByNotationDecision && view.validation &&
             view.validation->status() == "valid"_L1)
        view.shownBadge = SongImportBadgeType::reviewed;
    else
        view.shownBadge = inputs.badgeType;
    // Marking as reviewed is not offered while chords are pending, although the badge is also
    // review then.
    view.canMarkReviewed = view.shownBadge == SongImportBadgeType::review &&
                           !view.chordReviewPending && inputs.hasMarkReviewed;
    view.expandable =
        !view.unmappedChords.isEmpty() || view.hasNotes || view.hasIssues || view.canMarkReviewed;
    return view;
}

std::optional<qint64> importResultCardOrganization(std::optional<qint64> organizationId,
                                                   const std::optional<SongResponse> &song)
{
    if (organizationId)
        return organizationId;
    return song ? song->organizationId() : std::nullopt;
}

} // namespace melodeck
