/*
 * Turns previewed songs and the resolutions chosen so far into plain variant maps for QML.
 * copyReviewRows walks the songs once, in order, and nests each song's conflict candidates in its
 * row, with their dates already made into text by copyCandidateDateText, so the view has nothing
 * to format. Nothing is kept between calls: the rows show the resolutions as they were passed in.
 */
#include "features/library/copy_review_rows.h"

#include "localization/app_language.h"
#include "localization/locale_format.h"
#include "localization/translator.h"

using namespace Qt::StringLiterals;

namespace melodeck {

QString copyCandidateDateText(const QDateTime &updatedAt)
{
    // Read on each call, so a change of language shows only in texts built after it.
    const QString locale = intlLocaleNameFor(Translator::instance().locale());
    return formatDateSkeleton(updatedAt, u"yMMMd"_s, locale) + u' ' +
           formatDateSkeleton(updatedAt, u"Hm"_s, locale);
}

QVariantList copyReviewRows(const QList<BulkSongCopySongPreview> &songs,
                            const CopyResolutions &resolutions)
{
    QVariantList rows;
    for (const BulkSongCopySongPreview &song : songs) {
        QVariantList conflicts;
        for (const ConflictCandidate &candidate : song.conflicts()) {
            conflicts.append(
                QVariantMap{{u"songId"_s, candidate.songId()},
                            {u"title"_s, candidate.title()},
                            {u"updatedAt"_s, copyCandidateDateText(candidate.updatedAt())}});
        }
        // The lookup below runs for every song, stored or not, so only this flag tells a choice
        // held in the map from the answer given without one.
        const bool stored = resolutions.contains(song.sourceSongId());
        QVariantMap row{{u"sourceSongId"_s, song.sourceSongId()},
                        {u"title"_s, song.title()},
                        {u"conflicts"_s, conflicts},
                        {u"hasResolution"_s, stored}};
        const BulkSongCopyResolutionInput resolution =
            copyResolutionOf(resolutions, song.sourceSongId());
        // Anything other than overwrite reads as "newCopy".
        row.insert(u"resolution"_s, resolution.resolution() == SongCopyResolution::overwrite
                                        ? u"overwrite"_s
                                        : u"newCopy"_s);
        row.insert(u"overwriteSongId"_s, resolution.overwriteSongId()
                                             ? QVariant(*resolution.overwriteSongId())
                                             : QVariant());
        rows.append(row);
    }
    return rows;
}

} // namespace melodeck
