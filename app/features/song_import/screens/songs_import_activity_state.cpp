/*
 * Turns the state of imports, review batches and notifications into cards, and runs what a card's
 * button asks for. SongsImportActivityState draws the current import from a remembered copy and
 * lists the ids of stored cards; StoredImportCardState loads one such import's detail and draws it
 * through the same compactImportCardMap. Both work out an action kind first, and that kind decides
 * the card's look as well as the workflow behind its button. The workflows are detached
 * coroutines, so they test the state and the container after a wait before they use them again.
 */
#include "features/song_import/screens/songs_import_activity_state.h"

#include "features/library/paged_songs_notifier.h"
#include "features/song_import/application/import_review_workflows.h"
#include "features/song_import/application/imported_songs_notifier.h"
#include "features/song_import/application/song_import_history_notifier.h"
#include "features/song_import/application/song_import_notifier.h"
#include "features/song_import/screens/import_page_navigation.h"
#include "localization/translator.h"
#include "notifications/application/notifications_notifier.h"
#include "notifications/domain/home_attention_rules.h"
#include "registry/provider_container.h"
#include "shell/main_screen/detached.h"

#include <QColor>

using namespace Qt::StringLiterals;

namespace melodeck {

QVariantMap compactImportCardMap(const CompactImportCardView &view, HomeImportActionKind kind)
{
    return {{u"running"_s, view.running},
            {u"attention"_s, view.attention},
            {u"color"_s, QColor::fromRgba(view.color)},
            {u"progress"_s, view.progress},
            {u"progressText"_s, view.progressText},
            {u"title"_s, view.title},
            {u"actionLabel"_s, view.actionLabel},
            {u"kind"_s, homeImportActionKindName(kind)}};
}

// --- the area -----------------------------------------------------------------------------

SongsImportActivityState::SongsImportActivityState(QObject *parent) : ScreenState(parent) {}

SongsImportActivityState::~SongsImportActivityState() = default;

void SongsImportActivityState::attached()
{
    auto bump = [this](auto &, auto &) {
        // The copy has to be updated before the signal, because bindings read compact() in answer
        // to it.
        remember();
        emit changed();
    };
    listen(songImportProvider, bump);
    listen(importedSongsProvider, bump);
    listen(notificationsProvider, bump);
    // Takes in an import that was already under way when the screen attached.
    remember();
    emit changed();
}

void SongsImportActivityState::remember()
{
    if (!registry())
        return;
    const SongImportState state = registry()->read(songImportProvider);
    // Idle is skipped on purpose: the last active state stays, so compact() can still fill the
    // card after the provider has been reset.
    if (state.status != SongImportUiStatus::idle)
        m_lastActive = state;
}

bool SongsImportActivityState::shown() const
{
    // Reads the live status and not the remembered copy, so this turns false on idle while
    // compact() still returns the last card.
    return registry() && registry()->read(songImportProvider).status != SongImportUiStatus::idle;
}

HomeImportActionKind SongsImportActivityState::compactKind(const SongImportState &state) const
{
    // The import's own review ids are only the starting point. If a review batch exists, its
    // pending ids replace them and are not merged: with three ids in the state and one song still
    // pending in the batch, the rule gets that one id. A batch with nothing pending therefore
    // gives an empty list.
    QList<qint64> reviewIds = songsImportReviewIds(state);
    if (registry()) {
        if (const auto id = state.currentImportId()) {
            const ImportedSongsState imported = registry()->read(importedSongsProvider);
            if (const ImportReviewBatch *batch = imported.reviewBatches.find(*id))
                reviewIds = batch->pendingSongIds().values();
        }
    }
    return songsImportActionKind(state, reviewIds);
}

QVariantMap SongsImportActivityState::compact() const
{
    if (!m_lastActive)
        return {};
    const HomeImportActionKind kind = compactKind(*m_lastActive);
    return compactImportCardMap(compactImportCardView(*m_lastActive, kind, {}), kind);
}

QVariantList SongsImportActivityState::storedIds() const
{
    QVariantList ids;
    if (!registry())
        return ids;
    const ImportedSongsState imported = registry()->read(importedSongsProvider);
    QList<qint64> batchIds;
    // The same ids as in batchIds, kept as a set for choosing among the notifications.
    QSet<qint64> batchKeys;
    for (const ImportReviewBatch &batch : imported.reviewBatches.values()) {
        batchIds.append(batch.importId());
        batchKeys.insert(batch.importId());
    }
    const NotificationsState inbox = registry()->read(notificationsProvider);
    QList<std::optional<qint64>> notificationImports;
    for (const NotificationResponse &notification :
         selectHomeAttentionNotifications(inbox.notifications(), batchKeys))
        notificationImports.append(homeAttentionImportId(notification));
    const SongImportState running = registry()->read(songImportProvider);
    // The current import already has the compact card, so its id is passed along with the others.
    // When the provider is idle no id is passed, even if the state still holds one.
    for (const qint64 id : storedImportCardIds(
             batchIds, notificationImports,
             running.status == SongImportUiStatus::idle ? std::nullopt : running.currentImportId()))
        ids.append(id);
    return ids;
}

void SongsImportActivityState::compactAction()
{
    if (!m_lastActive)
        return;
    // The kind is worked out from the same copy that the workflow receives, so the action fits the
    // card that was pressed even if a new import begins meanwhile.
    const SongImportState state = *m_lastActive;
    runDetached(handleCompactImportAction(state, compactKind(state)));
}

// Both parameters are taken by value because the coroutine outlives the call that started it; a
// reference to the caller's state would dangle after the first wait.
QCoro::Task<> SongsImportActivityState::handleCompactImportAction(SongImportState state,
                                                                  HomeImportActionKind kind)
{
    QPointer<SongsImportActivityState> self(this);
    QPointer<ProviderContainer> container = registry();
    if (!container)
        co_return;
    const ImportWorkflowCaller caller = ImportWorkflowCaller::of(*container, this);
    const std::optional<qint64> importId = state.currentImportId();
    switch (kind) {
    case HomeImportActionKind::review: {
        if (!state.detail)
            co_return;
        const qint64 id = state.detail->id();
        // 0 stands for no notification; ids count from 1.
        qint64 notificationId = 0;
        {
            // The batch pointer leads into this local copy, so it must not be used beyond the
            // block. Only the number is carried out, before any wait.
            const ImportedSongsState imported = container->read(importedSongsProvider);
            const ImportReviewBatch *batch = imported.reviewBatches.find(id);
            if (batch && batch->notificationId() >= 1)
                notificationId = batch->notificationId();
        }
        if (notificationId < 1) {
            auto resolving = resolveImportNotificationId(caller, id);
            notificationId = co_await resolving;
        }
        // Stands outside the lookup so that it covers both ways of getting the id, with and
        // without a wait.
        if (!self || !container)
            co_return;
        auto showing =
            openImportResultsPage(*container, id, songsImportSourceName(state), notificationId);
        co_await showing;
        // The review is closed only once the awaited results page has finished, since opening that
        // page makes the import the active review.
        if (self && container)
            container->notifier(importedSongsProvider).closeImportReview();
        co_return;
    }
    case HomeImportActionKind::retry: {
        // Nothing is touched after this wait, so it needs no test of the pointers.
        auto retrying = container->notifier(songImportProvider).retry();
        co_await retrying;
        co_return;
    }
    case HomeImportActionKind::details: {
        if (!importId)
            co_return;
        auto acknowledging = acknowledgeImportNotification(caller, *importId);
        co_await acknowledging;
        if (!self || !container)
            co_return;
        // The dismissal and the reset come before the wait on the page, so they take effect even
        // if this state is destroyed while the details are open. The id was copied at the start
        // and is not affected by the reset.
        container->notifier(importedSongsProvider).dismissImportIssue(*importId);
        container->notifier(songImportProvider).reset();
        auto showing = openImportDetailsPage(*container, *importId);
        co_await showing;
        co_return;
    }
    case HomeImportActionKind::viewSongs: {
        // Without an id there is no notification to acknowledge, but the songs are still shown.
        if (importId) {
            auto acknowledging = acknowledgeImportNotification(caller, *importId);
            co_await acknowledging;
            if (!self || !container)
                co_return;
        }
        // The detail's organisation takes precedence, then the import's; with neither, no
        // organisation is passed.
        const auto organization = state.detail   ? state.detail->organizationId()
                                  : state.import ? state.import->organizationId()
                                                 : std::nullopt;
        // The ids come from the copied state, so resetting the provider below cannot empty them.
        container->notifier(importedSongsProvider)
            .showImportedSongs(songsImportSongIds(state), organization,
                               songsImportReviewIds(state));
        // Song lists loaded before the import lack its songs, so the whole family is invalidated
        // and not just one list.
        container->invalidateFamily(&pagedSongsProvider);
        container->notifier(songImportProvider).reset();
        co_return;
    }
    case HomeImportActionKind::dismiss:
        if (importId) {
            auto acknowledging = acknowledgeImportNotification(caller, *importId);
            co_await acknowledging;
            if (!self || !container)
                co_return;
        }
        // The reset runs without an id too, so a card for an import that never got one can still
        // be dismissed.
        container->notifier(songImportProvider).reset();
        co_return;
    }
}

// --- a stored card ------------------------------------------------------------------------

StoredImportCardState::StoredImportCardState(QObject *parent) : ScreenState(parent) {}

StoredImportCardState::~StoredImportCardState() = default;

// The detail listener is bound to the id held at this moment, so the import id has to be set
// before the state attaches.
void StoredImportCardState::attached()
{
    auto bump = [this](auto &, auto &) { emit changed(); };
    listen(importedSongsProvider, bump);
    // Watching loads the detail from the service.
    listen(songImportDetailProvider(m_importId), bump);
    emit changed();
}

namespace {

std::optional<SongImportDetailResponse> loadedDetail(ProviderContainer &container, qint64 id)
{
    const auto detail = container.read(songImportDetailProvider(id));
    // A detail that reports an error counts as not loaded, even if it also holds a value.
    return detail.hasValue() && !detail.hasError() ? std::optional(detail.value()) : std::nullopt;
}

} // namespace

bool StoredImportCardState::needsReview() const
{
    if (!registry())
        return true;
    const ImportedSongsState imported = registry()->read(importedSongsProvider);
    // The batch may be null and the detail empty while it loads; the rule receives both and
    // decides. The batch pointer stays valid for the call because imported lives until the method
    // returns.
    return storedImportNeedsReview(imported.reviewBatches.find(m_importId),
                                   loadedDetail(*registry(), m_importId));
}

QString StoredImportCardState::label() const
{
    if (!registry())
        return {};
    const ImportedSongsState imported = registry()->read(importedSongsProvider);
    // The batch's name wins over the file name, even when it is empty. With no batch and no loaded
    // detail the label is empty, and runAction puts a translated title in its place.
    if (const ImportReviewBatch *batch = imported.reviewBatches.find(m_importId))
        return batch->importName();
    const auto detail = loadedDetail(*registry(), m_importId);
    return detail ? detail->sourceFilename().value_or(QString()) : QString();
}

QVariantMap StoredImportCardState::card() const
{
    if (!registry())
        return {};
    // Stored imports have no live state, so a completed one is built around the loaded detail to
    // reuse the compact card's rules. The name goes in separately through label(), and the kind
    // can only be review or details, the two cases that runAction handles.
    SongImportState state;
    state.status = SongImportUiStatus::completed;
    state.detail = loadedDetail(*registry(), m_importId);
    const HomeImportActionKind kind =
        needsReview() ? HomeImportActionKind::review : HomeImportActionKind::details;
    return compactImportCardMap(compactImportCardView(state, kind, label()), kind);
}

void StoredImportCardState::action()
{
    runDetached(runAction());
}

QCoro::Task<> StoredImportCardState::runAction()
{
    QPointer<StoredImportCardState> self(this);
    QPointer<ProviderContainer> container = registry();
    if (!container)
        co_return;
    const ImportWorkflowCaller caller = ImportWorkflowCaller::of(*container, this);
    // The id, the review decision and the name are fixed before the first wait. A batch or detail
    // that changes during the lookup then cannot switch the action away from the one that was
    // pressed.
    const qint64 importId = m_importId;
    const bool review = needsReview();
    QString name = label().trimmed();
    // Trimming comes first, so a name of only blanks also gets the translated title.
    if (name.isEmpty())
        name = Tr::t(u"dashboard.attention_import_title"_s);
    qint64 notificationId = 0;
    {
        // The copy and the pointer into it end with this block, and only the notification id is
        // kept.
        const ImportedSongsState imported = container->read(importedSongsProvider);
        const ImportReviewBatch *batch = imported.reviewBatches.find(importId);
        if (batch && batch->notificationId() >= 1)
            notificationId = batch->notificationId();
    }
    if (notificationId < 1) {
        // A batch that recorded no notification looks it up first.
        auto resolving = resolveImportNotificationId(caller, importId);
        notificationId = co_await resolving;
    }
    if (!self || !container)
        co_return;
    if (!review) {
        auto acknowledging = acknowledgeImportNotification(caller, importId);
        co_await acknowledging;
        if (!self || !container)
            co_return;
        // Dismissed before the page is awaited, so the issue is gone even if this card does not
        // survive until the page closes.
        container->notifier(importedSongsProvider).dismissImportIssue(importId);
        auto showing = openImportDetailsPage(*container, importId);
        co_await showing;
    } else {
        auto showing = openImportResultsPage(*container, importId, name, notificationId);
        co_await showing;
    }
    // Runs after either page, unlike in SongsImportActivityState, where only the review case
    // closes the review.
    if (self && container)
        container->notifier(importedSongsProvider).closeImportReview();
}

} // namespace melodeck
