/*
 * Maps import badge types to and from their names, picks how each badge looks, and bounds the
 * progress of the focus card's bar.
 */
#include "features/song_import/presentation/import_status_badge.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace melodeck {

// Matching is exact and case-sensitive, so "Review" gives none. The names must stay in step with
// songImportBadgeTypeName() for a type to survive the round trip.
SongImportBadgeType songImportBadgeTypeFromName(const QString &name)
{
    if (name == "review"_L1)
        return SongImportBadgeType::review;
    if (name == "reviewed"_L1)
        return SongImportBadgeType::reviewed;
    if (name == "newImport"_L1)
        return SongImportBadgeType::newImport;
    return SongImportBadgeType::none;
}

QString songImportBadgeTypeName(SongImportBadgeType type)
{
    switch (type) {
    case SongImportBadgeType::review:
        return u"review"_s;
    case SongImportBadgeType::reviewed:
        return u"reviewed"_s;
    case SongImportBadgeType::newImport:
        return u"newImport"_s;
    case SongImportBadgeType::none:
        break;
    }
    return u"none"_s;
}

SongImportBadgeLook songImportBadgeLook(SongImportBadgeType type, bool hasMarkReviewed)
{
    switch (type) {
    case SongImportBadgeType::none:
        // The default look is invisible, with no text key and colour 0.
        return {};
    case SongImportBadgeType::review:
        if (hasMarkReviewed)
            return {true, true, u"songs.mark_reviewed"_s, importColors::amber};
        return {true, false, u"songs.review_import_badge"_s, importColors::amber};
    case SongImportBadgeType::reviewed:
        return {true, false, u"songs.reviewed_badge"_s, importColors::green};
    case SongImportBadgeType::newImport:
        return {true, false, u"songs.imported_badge"_s, importColors::green};
    }
    return {};
}

std::optional<double> importFocusProgress(std::optional<double> progress)
{
    // NaN is caught first because clamping can't bring it into range. Infinity does pass and
    // clamps to an end, so positive infinity gives a full bar, as 1.4 does.
    if (!progress || std::isnan(*progress))
        return std::nullopt;
    return std::clamp(*progress, 0.0, 1.0);
}

} // namespace melodeck
