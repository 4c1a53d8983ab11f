#pragma once

#include "features/library/copy_review_notifier.h"
#include "models/api/songbook_copy_preview.h"
#include "models/api/songbook_response.h"
#include "registry/family.h"

#include <QCoroTask>
#include <QString>
#include <QVariantList>

#include <optional>

namespace melodeck {

// A songbook copy being prepared: where it goes, the service's preview and the decision
// per previewed song.
struct SongbookCopyState : CopyReviewState<SongbookCopyPreviewData>
{
    std::optional<SongbookCopyTargetType> targetType;
    std::optional<qint64> targetOrganizationId;

    bool hasConflicts() const;
    QList<SongbookCopySongPreview> conflictSongs() const;
    QList<SongbookCopySongPreview> automaticCopySongs() const;
    // Songs still needing a decision first, then the decided ones, each in preview order.
    QList<SongbookCopySongPreview> conflictSongsForReview() const;
    bool canCommit() const;
};

// Prepares and commits the copy of one songbook. Kept alive, so the state lives from the
// target dialog to the preview dialog until the screen resets it.
class SongbookCopyNotifier : public CopyReviewNotifier<SongbookCopyState>
{
    Q_OBJECT
    Q_PROPERTY(bool hasPreview READ hasPreview NOTIFY stateChanged)
    Q_PROPERTY(QString sourceSongbookTitle READ sourceSongbookTitle NOTIFY stateChanged)
    Q_PROPERTY(QString targetSongbookTitle READ targetSongbookTitle NOTIFY stateChanged)
    Q_PROPERTY(bool hasConflicts READ hasConflicts NOTIFY stateChanged)
    // Rows as copyReviewRows gives them.
    Q_PROPERTY(QVariantList conflictSongsForReview READ conflictSongsForReview NOTIFY stateChanged)
    Q_PROPERTY(QVariantList automaticCopySongs READ automaticCopySongs NOTIFY stateChanged)
    Q_PROPERTY(bool canCommit READ canCommit NOTIFY stateChanged)
    Q_PROPERTY(bool isCommitLoading READ isCommitLoading NOTIFY stateChanged)
public:
    SongbookCopyNotifier(Ref &ref, qint64 sourceSongbookId);

    bool hasPreview() const { return state().preview.has_value(); }
    QString sourceSongbookTitle() const;
    QString targetSongbookTitle() const;
    bool hasConflicts() const { return state().hasConflicts(); }
    QVariantList conflictSongsForReview() const;
    QVariantList automaticCopySongs() const;
    bool canCommit() const { return state().canCommit(); }
    bool isCommitLoading() const { return state().isCommitLoading; }

    void selectTargetOrganization(qint64 organizationId);
    void selectCrossOrganizationTarget(qint64 organizationId);
    void selectPersonalTarget();
    // Nothing without a complete target.
    QCoro::Task<std::optional<SongbookCopyPreviewData>> loadPreview();

    Q_INVOKABLE void chooseNewCopy(qint64 sourceSongId) { decideNewCopy(sourceSongId); }
    // Asks for a candidate unless one is already chosen.
    Q_INVOKABLE void chooseOverwriteMode(qint64 sourceSongId);
    Q_INVOKABLE void chooseOverwrite(qint64 sourceSongId, qint64 overwriteSongId)
    {
        decideOverwrite(sourceSongId, overwriteSongId);
    }
    Q_INVOKABLE void chooseNewCopyForAllConflicts();
    Q_INVOKABLE void chooseOverwriteForAllConflicts();

    QCoro::Task<SongbookResponse> commit();

    qint64 sourceSongbookId() const { return m_sourceSongbookId; }

private:
    void selectTarget(SongbookCopyTargetType type, std::optional<qint64> organizationId);

    qint64 m_sourceSongbookId;
};

extern const NotifierFamily<qint64, SongbookCopyNotifier> songbookCopyNotifierProvider;

} // namespace melodeck
