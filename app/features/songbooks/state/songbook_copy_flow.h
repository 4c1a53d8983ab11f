#pragma once

#include "components/screen_state.h"
#include "features/songbooks/rules/songbook_copy_targets.h"
#include "models/api/songbook_response.h"
#include "registry/provider_container.h"
#include "registry/subscription.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace melodeck {

class SongbookCopyNotifier;

// Copies a songbook with its songs into the personal library or an organisation: the target
// choice, the service's preview, a direct copy when nothing needs review, else the review of
// the conflicting songs. The dialogs are the view's; the copy state is the songbook's copy
// state holder, reset at the start and end of every run.
class SongbookCopyFlow : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int reviewWidth READ reviewWidth WRITE setReviewWidth NOTIFY changed)
    Q_PROPERTY(bool previewLoading READ previewLoading NOTIFY changed)
    Q_PROPERTY(bool hasPreview READ hasPreview NOTIFY changed)
    Q_PROPERTY(bool commitLoading READ commitLoading NOTIFY changed)
    Q_PROPERTY(bool canCommit READ canCommit NOTIFY changed)
    Q_PROPERTY(bool hasConflicts READ hasConflicts NOTIFY changed)
    Q_PROPERTY(QString sourceTitle READ sourceTitle NOTIFY changed)
    Q_PROPERTY(QString targetTitle READ targetTitle NOTIFY changed)
    Q_PROPERTY(QVariantList conflictSongs READ conflictSongs NOTIFY changed)
    Q_PROPERTY(QVariantList automaticSongs READ automaticSongs NOTIFY changed)
public:
    explicit SongbookCopyFlow(QObject *parent = nullptr);
    ~SongbookCopyFlow() override;

    int reviewWidth() const { return m_reviewWidth; }
    void setReviewWidth(int width);
    bool previewLoading() const;
    bool hasPreview() const;
    bool commitLoading() const;
    bool canCommit() const;
    bool hasConflicts() const;
    QString sourceTitle() const;
    QString targetTitle() const;
    // [{ sourceSongId, title, resolution ("newCopy", "overwrite"), overwriteSongId,
    //    candidates: [{ songId, title }] }], undecided ones first.
    QVariantList conflictSongs() const;
    // [{ sourceSongId, title }].
    QVariantList automaticSongs() const;

    // Starts a run for the songbook record.
    Q_INVOKABLE void copySongbook(const QVariant &songbook);
    // The target dialog's answer: an index into the offered targets.
    Q_INVOKABLE void chooseTarget(int index);
    Q_INVOKABLE void chooseNewCopy(qint64 sourceSongId);
    Q_INVOKABLE void chooseOverwriteMode(qint64 sourceSongId);
    Q_INVOKABLE void chooseOverwrite(qint64 sourceSongId, qint64 existingSongId);
    Q_INVOKABLE void keepAllConflicts();
    Q_INVOKABLE void overwriteAllConflicts();
    // The review's confirm button.
    Q_INVOKABLE void commitReview();
    // The review closed, with or without a copy.
    Q_INVOKABLE void finishReview();

Q_SIGNALS:
    void changed();
    // Open the target dialog with [{ title, personal, organization }].
    void targetsReady(const QVariantList &targets);
    // The blocking progress while the copy runs without review, and its end.
    void progressStarted();
    void progressFinished();
    // Open the review dialog; it closes on reviewCommitted.
    void reviewRequested();
    void reviewCommitted();

private:
    SongbookCopyNotifier *notifier() const;
    void watch(qint64 songbookId);
    void showSuccess(const SongbookResponse &created);
    static QCoro::Task<void> runStart(QPointer<SongbookCopyFlow> self,
                                      QPointer<ProviderContainer> container,
                                      SongbookResponse songbook);
    static QCoro::Task<void> runPreview(QPointer<SongbookCopyFlow> self,
                                        QPointer<ProviderContainer> container, qint64 songbookId);
    static QCoro::Task<void> runCommit(QPointer<SongbookCopyFlow> self,
                                       QPointer<ProviderContainer> container, qint64 songbookId,
                                       QString label, bool direct);

    Subscription m_subscription;
    int m_reviewWidth = 440;
    std::optional<qint64> m_songbookId;
    QList<SongbookCopyTargetSelection> m_targets;
    QString m_targetLabel;
};

} // namespace melodeck
