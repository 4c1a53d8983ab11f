/*
 * Pure functions that turn a song's nullable fields and flags into what a list row shows. Nothing
 * is translated here: the organisation line and the badge come back as text keys, and an empty
 * optional means there is no key or badge.
 */
#include "features/songs/workspace_row_texts.h"

using namespace Qt::StringLiterals;

namespace melodeck {

QString workspaceRangeLabel(const std::optional<QString> &low, const std::optional<QString> &high)
{
    const QString from = low.value_or(QString()).trimmed();
    const QString to = high.value_or(QString()).trimmed();
    // Both ends are trimmed first, so a blank string counts as missing: low " " with high "G4"
    // gives "--G4".
    if (from.isEmpty() && to.isEmpty())
        return u"-"_s;
    return (from.isEmpty() ? u"-"_s : from) + u'-' + (to.isEmpty() ? u"-"_s : to);
}

std::optional<QString> workspaceOrganizationLineKey(std::optional<qint64> organizationId,
                                                    const std::optional<QString> &name)
{
    if (!organizationId)
        return u"common.personal"_s;
    if (name)
        return std::nullopt;
    return u"common.organization"_s;
}

std::optional<SongStatusBadge> songStatusBadge(bool isImported, bool isReviewPending,
                                               bool canMarkReviewed)
{
    const QColor amber(0xFF, 0xB6, 0x49);
    // The order decides: a pending review hides the imported badge, and the tappable form needs
    // both flags.
    if (isReviewPending && canMarkReviewed)
        return SongStatusBadge{u"songs.mark_reviewed"_s, amber, true};
    if (isReviewPending)
        return SongStatusBadge{u"songs.review_import_badge"_s, amber, false};
    if (isImported)
        return SongStatusBadge{u"songs.imported_badge"_s, QColor(0x4A, 0xDE, 0x80), false};
    return std::nullopt;
}

} // namespace melodeck
