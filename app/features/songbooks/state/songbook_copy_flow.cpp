/*
 * Drives one songbook copy from the choice of a target to the commit. copySongbook points the flow
 * at the copy notifier of that songbook and resets it, runStart offers the targets, and
 * chooseTarget records the choice and starts runPreview, which either commits directly or asks for
 * a review that commitReview completes. The steps share m_songbookId, m_targets and m_targetLabel,
 * so a target can be chosen only after a run has been started. The coroutines are static and hold
 * QPointers, because the flow and the container can both be destroyed while they are suspended.
 */
#include "features/songbooks/state/songbook_copy_flow.h"

#include "components/app_toast_notifier.h"
#include "core/api_error_message.h"
#include "core/date_formatting.h"
#include "core/qml_ids.h"
#include "features/auth/application/app_text_lookup.h"
#include "features/library/songbook_copy_notifier.h"
#include "features/songbooks/state/screen_values.h"
#include "localization/translator.h"
#include "organizations/application/organization_access_policy_providers.h"

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

QString failureText(std::exception_ptr failure, const QString &fallbackKey)
{
    return buildApiErrorMessage(failure, Tr::t(fallbackKey), appTextLookup());
}

} // namespace

SongbookCopyFlow::SongbookCopyFlow(QObject *parent) : ScreenState(parent) {}

SongbookCopyFlow::~SongbookCopyFlow() = default;

void SongbookCopyFlow::setReviewWidth(int width)
{
    m_reviewWidth = width;
    // Emitted even when the width is unchanged. The signal is shared by the other properties, so
    // bindings on those are read again too.
    Q_EMIT changed();
}

// Null until a songbook is watched and while there is no registry, which is why the getters below
// test it before they read any state.
SongbookCopyNotifier *SongbookCopyFlow::notifier() const
{
    if (!registry() || !m_songbookId)
        return nullptr;
    return &registry()->notifier(songbookCopyNotifierProvider(*m_songbookId));
}

// Moves all getters to this songbook's copy state, since notifier() resolves through m_songbookId.
void SongbookCopyFlow::watch(qint64 songbookId)
{
    m_songbookId = songbookId;
    m_subscription = registry()->listen(
        songbookCopyNotifierProvider(songbookId), [this](const auto &, const auto &) {
            // Queued, so that changed() goes out from the event loop and not from inside the
            // provider's notification. With `this` as the context object, a call still pending is
            // dropped when the flow is destroyed.
            QMetaObject::invokeMethod(
                this, [this] { Q_EMIT changed(); }, Qt::QueuedConnection);
        });
}

bool SongbookCopyFlow::previewLoading() const
{
    return notifier() && notifier()->state().isPreviewLoading;
}

bool SongbookCopyFlow::hasPreview() const
{
    return notifier() && notifier()->state().preview.has_value();
}

bool SongbookCopyFlow::commitLoading() const
{
    return notifier() && notifier()->state().isCommitLoading;
}

bool SongbookCopyFlow::canCommit() const
{
    // The loading test keeps a second commit from starting while one is running.
    return notifier() && notifier()->state().canCommit() && !commitLoading();
}

bool SongbookCopyFlow::hasConflicts() const
{
    return notifier() && notifier()->state().hasConflicts();
}

QString SongbookCopyFlow::sourceTitle() const
{
    return hasPreview() ? notifier()->state().preview->sourceSongbookTitle() : QString();
}

QString SongbookCopyFlow::targetTitle() const
{
    return hasPreview() ? notifier()->state().preview->targetSongbookTitle() : QString();
}

QVariantList SongbookCopyFlow::conflictSongs() const
{
    QVariantList list;
    if (!notifier())
        return list;
    const SongbookCopyState &state = notifier()->state();
    for (const SongbookCopySongPreview &song : state.conflictSongsForReview()) {
        // Decisions are kept in the copy state and not in the preview, so each song's resolution
        // is looked up by its source id.
        const SongbookCopySongResolutionInput resolution = state.resolutionOf(song.sourceSongId());
        QVariantList candidates;
        for (const ConflictCandidate &candidate : song.conflicts())
            candidates.append(QVariantMap{
                {u"songId"_s, candidate.songId()},
                {u"title"_s, candidate.title()},
                {u"updatedAt"_s, toFormattedShortDate(candidate.updatedAt(),
                                                      Translator::instance().intlLocaleName())}});
        // Any resolution other than overwrite is reported as newCopy, so the view has just two
        // strings to handle.
        list.append(
            QVariantMap{{u"sourceSongId"_s, song.sourceSongId()},
                        {u"title"_s, song.title()},
                        {u"resolution"_s, resolution.resolution() == SongCopyResolution::overwrite
                                              ? u"overwrite"_s
                                              : u"newCopy"_s},
                        {u"overwriteSongId"_s, idToVariant(resolution.overwriteSongId())},
                        {u"conflicts"_s, candidates}});
    }
    return list;
}

QVariantList SongbookCopyFlow::automaticSongs() const
{
    QVariantList list;
    if (!notifier())
        return list;
    for (const SongbookCopySongPreview &song : notifier()->state().automaticCopySongs())
        list.append(
            QVariantMap{{u"sourceSongId"_s, song.sourceSongId()}, {u"title"_s, song.title()}});
    return list;
}

void SongbookCopyFlow::copySongbook(const QVariant &songbook)
{
    const auto record = songbookFromVariant(songbook);
    if (!record || !registry())
        return;
    // watch has to come before the reset: notifier() finds its instance through m_songbookId, and
    // with the old id the reset would hit the previous songbook's state or meet a null pointer.
    watch(record->id());
    notifier()->reset();
    runStart(QPointer(this), registry(), *record);
}

QCoro::Task<void> SongbookCopyFlow::runStart(QPointer<SongbookCopyFlow> self,
                                             QPointer<ProviderContainer> container,
                                             SongbookResponse songbook)
{
    QList<OrganizationResponse> organizations;
    try {
        organizations =
            co_await container->notifier(editableSongbookOrganizationsProvider).future();
    } catch (...) {
        // Without the list only the personal library can be offered.
    }
    // Either object may have gone during the await, and both are used from here on.
    if (!self || !container)
        co_return;
    // A personal songbook with no organisation to go to has no target left. A songbook that
    // belongs to an organisation carries on even with an empty list.
    if (!songbook.organizationId() && organizations.isEmpty()) {
        container->notifier(appToastProvider)
            .showErrorToast(Tr::t(u"songbook.copy_no_organizations"_s));
        co_return;
    }
    // Kept in the same order as the list emitted below, because chooseTarget receives an index
    // into it.
    self->m_targets =
        songbookCopyTargets(songbook.organizationId(), organizations, Tr::t(u"common.personal"_s));
    QVariantList targets;
    for (const SongbookCopyTargetSelection &target : self->m_targets) {
        QVariantMap entry{{u"title"_s, target.label},
                          {u"personal"_s, target.type == SongbookCopyTargetType::personal}};
        for (const OrganizationResponse &organization : organizations) {
            // A target without an organisation id matches nothing here, so its map has no
            // `organization` key.
            if (target.organizationId == organization.id())
                entry.insert(u"organization"_s, organizationToVariant(organization));
        }
        targets.append(entry);
    }
    Q_EMIT self->targetsReady(targets);
}

void SongbookCopyFlow::chooseTarget(int index)
{
    // Indexes outside the offered targets are ignored: with three targets, 0 to 2 pass while -1
    // and 3 do nothing.
    if (!notifier() || index < 0 || index >= m_targets.size())
        return;
    const SongbookCopyTargetSelection target = m_targets.at(index);
    // Remembered now because the success toast names the target once the preview and the commit
    // are over.
    m_targetLabel = target.label;
    switch (target.type) {
    case SongbookCopyTargetType::personal:
        notifier()->selectPersonalTarget();
        break;
    case SongbookCopyTargetType::crossOrganization:
        notifier()->selectCrossOrganizationTarget(*target.organizationId);
        break;
    case SongbookCopyTargetType::organization:
        notifier()->selectTargetOrganization(*target.organizationId);
        break;
    }
    runPreview(QPointer(this), registry(), *m_songbookId);
}

QCoro::Task<void> SongbookCopyFlow::runPreview(QPointer<SongbookCopyFlow> self,
                                               QPointer<ProviderContainer> container,
                                               qint64 songbookId)
{
    auto &copy = container->notifier(songbookCopyNotifierProvider(songbookId));
    std::optional<SongbookCopyPreviewData> preview;
    try {
        preview = co_await copy.loadPreview();
    } catch (...) {
        if (self && container)
            container->notifier(appToastProvider)
                .showErrorToast(
                    failureText(std::current_exception(), u"songbook.copy_preview_failed"_s));
        // Looked up again through the checked container, not through `copy`, whose container may
        // have gone during the await.
        if (container)
            container->notifier(songbookCopyNotifierProvider(songbookId)).reset();
        co_return;
    }
    if (!container)
        co_return;
    if (!preview || !self) {
        container->notifier(appToastProvider)
            .showErrorToast(Tr::t(u"songbook.copy_preview_failed"_s));
        container->notifier(songbookCopyNotifierProvider(songbookId)).reset();
        co_return;
    }
    bool conflicts = false;
    // A single song with conflicts is enough for a review: songs with 0, 2 and 0 conflicts lead to
    // the dialog, while 0, 0 and 0 go straight to the commit.
    for (const SongbookCopySongPreview &song : preview->songs())
        conflicts = conflicts || !song.conflicts().isEmpty();
    if (conflicts) {
        Q_EMIT self->reviewRequested();
        co_return;
    }
    // Not awaited: a QCoro task starts at once and goes on by itself after this coroutine has
    // ended.
    runCommit(self, container, songbookId, self->m_targetLabel, true);
}

// `direct` tells the two callers apart. Without a review the commit is bracketed by the progress
// signals and the copy state is reset here; after a review the state is left alone until
// finishReview, so the user's decisions outlast a failure.
QCoro::Task<void> SongbookCopyFlow::runCommit(QPointer<SongbookCopyFlow> self,
                                              QPointer<ProviderContainer> container,
                                              qint64 songbookId, QString label, bool direct)
{
    if (direct && self)
        Q_EMIT self->progressStarted();
    std::optional<SongbookResponse> created;
    std::exception_ptr failure;
    try {
        created = co_await container->notifier(songbookCopyNotifierProvider(songbookId)).commit();
    } catch (...) {
        // Stored and reported further down, so that the reset and progressFinished take place
        // after a failure as well as after a success.
        failure = std::current_exception();
    }
    if (!container)
        co_return;
    if (direct) {
        container->notifier(songbookCopyNotifierProvider(songbookId)).reset();
        if (self)
            Q_EMIT self->progressFinished();
    }
    // Without the flow the result is not announced, though the commit itself has already finished
    // by now.
    if (!self)
        co_return;
    auto &toasts = container->notifier(appToastProvider);
    if (failure) {
        // From the review the dialog stays open with the user's decisions.
        toasts.showErrorToast(failureText(failure, u"songbook.copy_commit_failed"_s));
        co_return;
    }
    if (!direct)
        Q_EMIT self->reviewCommitted();
    toasts.showSuccessToast(Tr::t(u"songbook.copy_success"_s,
                                  {{u"songbook"_s, created->name()}, {u"target"_s, label}}));
}

// This method and the next four pass the decision on to the notifier and keep nothing here.
// Whatever it changes in its state reaches the view through the subscription made in watch.
void SongbookCopyFlow::chooseNewCopy(qint64 sourceSongId)
{
    if (notifier())
        notifier()->chooseNewCopy(sourceSongId);
}

void SongbookCopyFlow::chooseOverwriteMode(qint64 sourceSongId)
{
    if (notifier())
        notifier()->chooseOverwriteMode(sourceSongId);
}

void SongbookCopyFlow::chooseOverwrite(qint64 sourceSongId, qint64 existingSongId)
{
    if (notifier())
        notifier()->chooseOverwrite(sourceSongId, existingSongId);
}

void SongbookCopyFlow::keepAllConflicts()
{
    if (notifier())
        notifier()->chooseNewCopyForAllConflicts();
}

void SongbookCopyFlow::overwriteAllConflicts()
{
    if (notifier())
        notifier()->chooseOverwriteForAllConflicts();
}

void SongbookCopyFlow::commitReview()
{
    // canCommit is true only with a notifier, and that needs a songbook id, so dereferencing
    // m_songbookId is valid here. The label is passed by value and stays the same for the whole
    // commit.
    if (canCommit())
        runCommit(QPointer(this), registry(), *m_songbookId, m_targetLabel, false);
}

void SongbookCopyFlow::finishReview()
{
    if (notifier())
        notifier()->reset();
}

} // namespace melodeck
