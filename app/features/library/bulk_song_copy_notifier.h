#pragma once

#include "features/library/copy_review_notifier.h"
#include "models/api/bulk_song_copy_preview_response.h"
#include "models/api/song_copy_target.h"
#include "models/api/song_response.h"
#include "registry/provider.h"

#include <QCoroTask>
#include <QList>
#include <QString>
#include <QVariantList>

#include <optional>

namespace melodeck {

// A copy of chosen songs being prepared: the songs, the target, the service's preview and
// the decision per previewed song.
struct BulkSongCopyState : CopyReviewState<BulkSongCopyPreviewResponse>
{
    QList<qint64> sourceSongIds;
    std::optional<SongCopyTarget> target;

    bool canCommit() const;
};

// Prepares and commits a song copy; one for the whole application, reset by the screens
// before and after each use.
class BulkSongCopyNotifier : public CopyReviewNotifier<BulkSongCopyState>
{
    Q_OBJECT
    Q_PROPERTY(bool hasPreview READ hasPreview NOTIFY stateChanged)
    Q_PROPERTY(bool isPreviewLoading READ isPreviewLoading NOTIFY stateChanged)
    Q_PROPERTY(bool canCommit READ canCommit NOTIFY stateChanged)
    // The previewed songs with their decisions (copyReviewRows).
    Q_PROPERTY(QVariantList songs READ songs NOTIFY stateChanged)
    Q_PROPERTY(int conflictCount READ conflictCount NOTIFY stateChanged)
    // The target organisation; undefined for the personal library.
    Q_PROPERTY(QVariant targetOrganizationId READ targetOrganizationId NOTIFY stateChanged)
public:
    explicit BulkSongCopyNotifier(Ref &ref);

    bool hasPreview() const { return state().preview.has_value(); }
    bool isPreviewLoading() const { return state().isPreviewLoading; }
    bool canCommit() const { return state().canCommit(); }
    QVariantList songs() const;
    int conflictCount() const;
    QVariant targetOrganizationId() const;

    void start(QList<qint64> sourceSongIds, SongCopyTarget target);
    // Nothing without a target or songs.
    QCoro::Task<std::optional<BulkSongCopyPreviewResponse>> loadPreview();
    Q_INVOKABLE void chooseNewCopy(qint64 sourceSongId) { decideNewCopy(sourceSongId); }
    Q_INVOKABLE void chooseOverwrite(qint64 sourceSongId, qint64 overwriteSongId)
    {
        decideOverwrite(sourceSongId, overwriteSongId);
    }
    // The songs the service created or overwrote, already carried into every list.
    QCoro::Task<QList<SongResponse>> commit();
};

extern const NotifierProvider<BulkSongCopyNotifier> bulkSongCopyNotifierProvider;

} // namespace melodeck
