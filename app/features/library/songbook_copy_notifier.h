#pragma once

#include "features/library/copy_resolutions.h"
#include "models/api/songbook_copy_preview.h"
#include "models/api/songbook_response.h"
#include "registry/family.h"
#include "registry/notifier.h"

#include <QCoroTask>
#include <QString>
#include <QVariantList>

#include <optional>

namespace melodeck {

// A songbook copy being prepared: where it goes, the service's preview and the decision
// per previewed song.
struct SongbookCopyState
{
    std::optional<SongbookCopyTargetType> targetType;
    std::optional<qint64> targetOrganizationId;
    std::optional<SongbookCopyPreviewData> preview;
    CopyResolutions resolutionsBySourceSongId;
    bool isPreviewLoading = false;
    bool isCommitLoading = false;
    std::optional<QString> error;

    bool hasConflicts() const;
    QList<SongbookCopySongPreview> conflictSongs() const;
    QList<SongbookCopySongPreview> automaticCopySongs() const;
    // Songs still needing a decision first, then the decided ones, each in preview order.
    QList<SongbookCopySongPreview> conflictSongsForReview() const;
    bool canCommit() const;
    QList<SongbookCopySongResolutionInput> commitPayload() const;
    SongbookCopySongResolutionInput resolutionOf(qint64 sourceSongId) const;
};

// Prepares and commits the copy of one songbook. Kept alive, so the state lives from the
// target dialog to the preview dialog until the screen resets it.
class SongbookCopyNotifier : public Notifier<SongbookCopyState>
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

    Q_INVOKABLE void chooseNewCopy(qint64 sourceSongId);
    // Asks for a candidate unless one is already chosen.
    Q_INVOKABLE void chooseOverwriteMode(qint64 sourceSongId);
    Q_INVOKABLE void chooseOverwrite(qint64 sourceSongId, qint64 overwriteSongId);
    Q_INVOKABLE void chooseNewCopyForAllConflicts();
    Q_INVOKABLE void chooseOverwriteForAllConflicts();

    QCoro::Task<SongbookResponse> commit();
    void reset();

    qint64 sourceSongbookId() const { return m_sourceSongbookId; }

private:
    void selectTarget(SongbookCopyTargetType type, std::optional<qint64> organizationId);
    void decide(qint64 sourceSongId, SongbookCopySongResolutionInput resolution);

    qint64 m_sourceSongbookId;
};

extern const NotifierFamily<qint64, SongbookCopyNotifier> songbookCopyNotifierProvider;

} // namespace melodeck
